// Test helpers: a temporary folder, a fresh application context with a scripted UI, and a
// way to run the real program.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/app_context.h"
#include "base/scripted_ui.h"

namespace doza::test {

// A folder that exists for the life of the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }
    // Writes bytes to a file in the folder and returns its full name.
    std::string Write(const std::string& name, const std::string& content) const;

private:
    std::filesystem::path path_;
};

// A fresh context whose directories all point into its own temporary folder and whose
// program folder is the build's folder of delivered data files.
struct TestContext {
    TestContext();
    TempFolder folder;
    ScriptedUi ui;
    AppContext ctx{ui};
};

struct ProgramRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the built program with `arguments` in `workingDirectory`; each extra environment entry
// "NAME=value" sets a variable, a bare "NAME" removes it.
ProgramRun RunProgram(const std::vector<std::string>& arguments, const std::string& workingDirectory,
                      const std::vector<std::string>& extraEnvironment = {});

// Starts one run of the built program for each list of arguments, all before any is waited for,
// so that they run at the same time; the results in the order of `argumentLists`.
std::vector<ProgramRun> RunProgramsAtOnce(const std::vector<std::vector<std::string>>& argumentLists,
                                          const std::string& workingDirectory,
                                          const std::vector<std::string>& extraEnvironment = {});

// Reads a whole file (empty when missing).
std::string ReadFile(const std::string& path);

// Path of a file under the source tree's data folder.
std::string SourceDataFile(const std::string& name);

// The example spring of the program's data (32/26, t 0.3, N 3, L0 4, L1 3.5, L2 3) with a steel
// material of known values, without the material table.
void SetExampleSpring(SpringRecord& s);

}  // namespace doza::test
