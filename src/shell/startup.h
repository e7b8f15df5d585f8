// Start and end of the program: the start-up sequence, the batch runs, the close request.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shell/command_line.h"

namespace doza {

struct AppContext;

// Steps of the main window's creation that belong to the core: the configuration, the
// recent-file list. `parameters` excludes the program name.
void PrepareStart(AppContext& ctx, const std::vector<std::string>& parameters);

// The start-up sequence: directory checks, user login, the command line, the template project
// "null", one calculation. Returns an exit code when the program ends here (help, batch runs,
// a refused login, a file name without extension); nothing when the window is to be shown.
std::optional<int> RunStartupSequence(AppContext& ctx, const CommandLine& commandLine);

// The start of the desktop before its window is built: PrepareStart, the start-up sequence and
// the configured menu language. Returns an exit code when the program ends without a window.
std::optional<int> StartDesktop(AppContext& ctx, const std::vector<std::string>& parameters);

// A start with a project file whose name has no extension ends with a message and exit code 0.
std::optional<int> CheckProjectFileName(AppContext& ctx, const CommandLine& commandLine);

// Asks to save a modified spring (before New, Open and closing). Sets AbortFlag on Cancel.
void SavePrompt(AppContext& ctx);

// The close request: the save prompt, then the temporary drawing files are deleted.
// Returns false when the user cancelled and the window stays open.
bool CloseRequest(AppContext& ctx);

// Deletes the temporary block files "$*.dx$" this program wrote.
void DeleteTemporaryDrawingFiles(AppContext& ctx);

// End of the run: writes the recent-file list.
void FinishProgram(AppContext& ctx);

// The full name of the current project file as the save prompt shows it.
std::string CurrentProjectFullName(const AppContext& ctx);

}  // namespace doza
