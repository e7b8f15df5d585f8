// Entry of doza13: the help screen and the batch runs stay here; the window is a module
// loaded on demand so that batch runs never load the GUI toolkit.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "base/app_context.h"
#include "base/batch_ui.h"
#include "shell/command_line.h"
#include "shell/exit_codes.h"
#include "shell/startup.h"

namespace {

using doza::kExitNoDisplay;

// /proc/self/exe names the real binary even when it was started through PATH or a link; only if it
// cannot be read is argv[0] made absolute against the working folder.
std::string ProgramDirectory(const char* argv0) {
    std::error_code error;
    auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) self = std::filesystem::absolute(argv0, error);
    return self.parent_path().string();
}

int RunBatch(const std::vector<std::string>& parameters, const doza::CommandLine& commandLine,
             const std::string& programDirectory) {
    // Messages of the run go to standard error, and any question the run would ask is answered as
    // Cancel.
    doza::BatchUi ui(std::cerr);
    doza::AppContext ctx(ui);
    ctx.ProgramDirectory = programDirectory;
    doza::PrepareStart(ctx, parameters);
    // A startup sequence that ends without an explicit exit code counts as success.
    return doza::RunStartupSequence(ctx, commandLine).value_or(0);
}

// A window needs a display; without one the toolkit would abort the process.
bool HasDisplay() {
    // Any one of the variables being non-empty is enough; empty values count as unset.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value && *value) return true;
    }
    return false;
}

int ExplainNoDisplay(const doza::CommandLine& commandLine) {
    // A name without extension ends the start before any window, display or not.
    doza::BatchUi ui(std::cerr);
    doza::AppContext ctx(ui);
    // The project file name is checked first, so a bad name ends with its own exit code instead of
    // the display message.
    if (auto exitCode = doza::CheckProjectFileName(ctx, commandLine)) return *exitCode;
    std::cerr << "doza13: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                 "Batch runs need none:  doza13 ring.z13 /I /NOGUI   (report ring.txt)\n"
                 "                       doza13 ring.z13 /CAD1:4      (production drawing ring.dxf)\n"
                 "                       doza13 /?                    (all switches)\n";
    return kExitNoDisplay;
}

using GuiEntry = int (*)(int, char**, const char*);

int RunWindow(int argc, char** argv, const std::string& programDirectory) {
    const std::string modulePath = programDirectory + "/libdoza13_gui.so";
    // The library must lie beside the program binary. RTLD_LOCAL keeps its symbols out of the
    // global namespace, and RTLD_LAZY binds them on first use.
    void* module = dlopen(modulePath.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!module) {
        std::cerr << "doza13: the window module cannot be loaded: " << dlerror() << '\n';
        return 1;
    }
    auto entry = reinterpret_cast<GuiEntry>(dlsym(module, "doza13_run_gui"));
    if (!entry) {
        std::cerr << "doza13: " << modulePath << " has no entry point\n";
        return 1;
    }
    // The module receives the unchanged argc and argv together with the program folder, and its
    // return value becomes the exit code.
    return entry(argc, argv, programDirectory.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    // argv[0] is left out; only the user's parameters are parsed.
    std::vector<std::string> parameters(argv + 1, argv + argc);
    const doza::CommandLine commandLine = doza::ParseCommandLine(parameters);
    // Help is printed before the program folder is looked up or any context is built.
    if (commandLine.Form == doza::StartForm::Help) {
        for (const auto& line : doza::HelpScreenLines()) std::cout << line << '\n';
        return 0;
    }
    const std::string programDirectory = ProgramDirectory(argv[0]);
    // Batch forms return here, so dlopen is never reached and the GUI library never loads.
    if (doza::RunsWithoutWindow(commandLine.Form)) return RunBatch(parameters, commandLine, programDirectory);
    if (!HasDisplay()) return ExplainNoDisplay(commandLine);
    return RunWindow(argc, argv, programDirectory);
}
