// The project file (extension "z13"): saving and loading the spring with its texts, change log,
// drawing information and linked documents. One value per line, CP850 texts, CR LF line ends.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "config/settings.h"
#include "docs/documentation_data.h"
#include "spring/spring_record.h"

namespace doza {

struct AppContext;

// No project file comes near this size (they hold a few kilobytes); a larger file is refused
// before it is read.
inline constexpr std::size_t kProjectFileSizeLimit = 4 << 20;

// After a project was read into the record: fetches its material row and calculates. Without
// the material the table error is logged and the results marked fatal; returns whether the
// material was found.
bool CalculateReadSpring(AppContext& ctx);

// Loads the project file `name` (empty: ask with an open dialog), fetches the material row and
// calculates. Returns false and sets AbortFlag on failure; a file that breaks off or holds a
// damaged line keeps what was read before it and is reported with its line number.
bool LoadProject(AppContext& ctx, const std::string& name);

// Saves the spring under `name` (empty: Save As). Returns false and sets AbortFlag on failure;
// the previous file stays as it was unless the new one was written completely.
bool SaveProject(AppContext& ctx, const std::string& name, bool askOverwrite);

// Tests `fullName` as a save target: asks before overwriting an existing file (when
// `askOverwrite` and the name does not contain "aktuell"), then checks that the file can be
// written without touching an existing one. Returns false and sets AbortFlag on failure.
bool CheckSaveTarget(AppContext& ctx, const std::string& fullName, bool askOverwrite);

// The name a project is saved under or loaded from: a name without "." gets the current
// directory in front and ".z13" behind; any other name is taken as it is.
std::string ProjectFullName(const AppContext& ctx, const std::string& name);

// The current file name for a project file chosen by its path: the name without folder and
// extension, or the whole path when the name holds a point of its own ("ring.v2.z13"), so that
// saving and loading again address the same file.
std::string CurrentNameOfFile(const std::string& path);

// The template project `baseName`.z13 in `directory`, found without regard to letter case.
std::optional<std::string> FindTemplateProject(const std::string& directory, const std::string& baseName);

// File -> New: loads "NULL.z13" from the current directory when there is one (any letter case)
// and clears the current file name. True when a template was loaded.
bool LoadNewProjectTemplate(AppContext& ctx);

// The complete file text for the spring and its documentation.
std::string ProjectFileText(const Settings& settings, const SpringRecord& spring, const DocumentationData& docs);

// What reading a project text achieved.
struct ProjectReadResult {
    bool isProject = false;  // the first line is the file's dash line
    bool complete = false;   // every section was read
    int failedLine = 0;      // 1-based line that is missing or damaged when not complete
};

// Reads project text into `spring` and `docs` up to the first missing or damaged line. Nothing
// is changed when the text is not a project file. `docs` starts from its defaults.
ProjectReadResult ReadProjectText(const std::string& content, SpringRecord& spring, DocumentationData& docs);

}  // namespace doza
