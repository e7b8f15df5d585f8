// Start and end of the program: start-up sequence, batch runs, user login and close request.
#include "shell/startup.h"

#include <filesystem>
#include <system_error>

#include "analysis/analysis_table.h"
#include "cad/cad_layer.h"
#include "cad/cad_state.h"
#include "config/configuration_file.h"
#include "config/directory_check.h"
#include "drawing/spring_views.h"
#include "graphics/display_list.h"
#include "graphics/start_picture.h"
#include "report/code_pages.h"
#include "report/error_help.h"
#include "report/results_report.h"
#include "report/text_functions.h"
#include "base/app_context.h"
#include "base/program_identity.h"
#include "shell/commands.h"
#include "shell/exit_codes.h"
#include "shell/recent_files.h"
#include "spring/calculation.h"
#include "spring/project_file.h"

namespace doza {

namespace fs = std::filesystem;

namespace {

// The name without directory and extension; only the last extension goes ("ring.v2").
std::string BaseName(const std::string& name) { return fs::path(name).stem().string(); }

// The user login: the typed name is the user's sub-directory of the data directory.
// Returns false when the program has to end.
bool UserLogin(AppContext& ctx) {
    std::string user;
    // A cancelled input box ends the program; the typed name is limited to 8 characters.
    if (!ctx.ui().InputText("Passwort (User) eingeben ...", "", user, 8)) return false;
    const std::string dataDirectory = ctx.settings.DataDirectory;
    std::error_code error;
    // A missing data directory is only reported here; the login still fails below, because no user
    // folder can exist inside a directory that does not exist.
    if (!fs::is_directory(dataDirectory, error)) ctx.ui().ShowError("Invalid Directory " + dataDirectory);
    // These tests keep the name from pointing somewhere other than a folder below the data
    // directory: empty, "..", a lone slash or backslash, and a drive letter such as "C:" are
    // refused outright. Any other name must be an existing sub-directory of the data directory.
    const bool refused = user.empty() || user == ".." || user == "\\" || user == "/" ||
                         (user.size() > 1 && user[1] == ':') ||
                         !fs::is_directory(fs::path(WithBackslash(dataDirectory) + user), error);
    if (refused) {
        ctx.ui().ShowError(Utf8ToCp850("Ungültiges Passwort ") + user + " !");
        return false;
    }
    // Only the user's name is stored; RunStartupSequence puts the data directory in front of it
    // later.
    ctx.shell.CurrentDirectory = user;
    return true;
}

// The exit code of a batch run after its output. A fatal calculation wrote nothing; with
// "/NOGUI" its summary stayed shut, but the messages still say why.
int BatchOutcome(AppContext& ctx, bool requestExists) {
    if (ctx.messages.FatalFlag) {
        if (HasSwitch(ctx.shell.Parameters, "/NOGUI"))
            for (const auto& line : ctx.messages.Lines) ctx.ui().ShowMessage(line);
        return kExitFatalCalculation;
    }
    if (!requestExists) return kExitNothingToWrite;
    // Every failure of the output went through ReportError, which sets AbortFlag.
    return ctx.AbortFlag ? kExitNotWritten : kExitWritten;
}

int BatchReportRun(AppContext& ctx, const CommandLine& commandLine) {
    if (!LoadProject(ctx, commandLine.FileName)) return kExitNotLoaded;
    // BaseName keeps only the stem, e.g. "C:\data\ring.z13" gives "ring".
    ctx.shell.CurrentFileName = BaseName(commandLine.FileName);
    // The report goes to text device 9 with its window switched off.
    ctx.settings.TextDevice = 9;
    ctx.settings.TextDeviceWindow = false;
    WriteResultsReport(ctx);
    return BatchOutcome(ctx, true);
}

// The analysis beside the report: "<name>-analyse.txt", tab-separated in the Windows code page.
int BatchAnalysisRun(AppContext& ctx, const CommandLine& commandLine) {
    if (!LoadProject(ctx, commandLine.FileName)) return kExitNotLoaded;
    ctx.shell.CurrentFileName = BaseName(commandLine.FileName);
    if (ctx.messages.FatalFlag) {
        // As the report: without "/NOGUI" the summary says why nothing was written.
        ShowMessageSummary(ctx);
        return BatchOutcome(ctx, true);
    }
    WriteAnalysisFile(ctx);
    return BatchOutcome(ctx, true);
}

int BatchCadRun(AppContext& ctx, const CommandLine& commandLine) {
    if (!LoadProject(ctx, commandLine.FileName)) return kExitNotLoaded;
    ctx.shell.CurrentFileName = BaseName(commandLine.FileName);
    // BatchMode is set only around this one drawing, so later screen drawing runs normally.
    ctx.cad.BatchMode = true;
    DrawSpringViews(ctx, CadDeviceOfNumber(commandLine.CadDevice), commandLine.CadView);
    ctx.cad.BatchMode = false;
    // A view or device of 0 asks for a choice, which a batch run cannot make.
    const bool requestExists = commandLine.CadDevice >= CadDeviceNumber(CadDevice::Dxf) &&
                               commandLine.CadDevice <= CadDeviceNumber(CadDevice::TextList) &&
                               commandLine.CadView >= kViewPlain && commandLine.CadView <= kViewForceLength;
    return BatchOutcome(ctx, requestExists);
}

// Start with a project file named on the command line. Returns an exit code when the
// program ends.
std::optional<int> ProjectFileStart(AppContext& ctx, const CommandLine& commandLine) {
    if (auto exitCode = CheckProjectFileName(ctx, commandLine)) return exitCode;
    // Error boxes stay off while the file loads and the quick view is drawn; they come back on
    // afterwards.
    ctx.shell.ErrorBoxesEnabled = false;
    const bool loaded = LoadProject(ctx, commandLine.FileName);
    // The view is drawn even when loading failed, showing whatever the record now holds.
    DrawSpringViews(ctx, CadDevice::Screen, kViewQuick);
    // This mode makes RunStartupSequence clear the current directory and skip the login and the
    // template project.
    ctx.shell.CommandLineFileMode = true;
    ctx.shell.ErrorBoxesEnabled = true;
    // After a failed load, CheckSaveTarget decides whether the program goes on with this name.
    // When it refuses, the program ends with exit code 0.
    if (!loaded) {
        ctx.AbortFlag = false;
        if (!CheckSaveTarget(ctx, commandLine.FileName, true)) return 0;
    }
    return std::nullopt;
}

}  // namespace

std::optional<int> CheckProjectFileName(AppContext& ctx, const CommandLine& commandLine) {
    // Only a start with a project file is checked, and only for a point anywhere in the name:
    // "ring.v2" passes, "ring" ends the program.
    if (commandLine.Form != StartForm::ProjectFile || commandLine.FileName.find('.') != std::string::npos)
        return std::nullopt;
    ctx.ui().ShowMessage(std::string("Erweiterung .") + kProjectExtension + " " +
                         Utf8ToCp850("muß mit angegeben werden"));
    return 0;
}

void PrepareStart(AppContext& ctx, const std::vector<std::string>& parameters) {
    std::error_code error;
    // An earlier start directory is kept. If the working directory cannot be read, the error
    // overload yields an empty path.
    if (ctx.shell.StartDirectory.empty()) ctx.shell.StartDirectory = fs::current_path(error).string();
    ctx.shell.Parameters = parameters;
    // The configuration is read before the recent list because RecentListPath depends on
    // ConfigDirectory. AbortFlag is cleared after each step so that a failure there does not
    // cancel the start.
    ReadConfiguration(ctx);
    // The screen adapter takes the drawing area and the graphics settings.
    ResetView(ctx.display, ctx.settings);
    ctx.AbortFlag = false;
    ReadRecentList(ctx);
    ctx.AbortFlag = false;
}

std::optional<int> RunStartupSequence(AppContext& ctx, const CommandLine& commandLine) {
    ctx.AbortFlag = false;
    ctx.shell.ErrorBoxesEnabled = true;
    CheckDirectories(ctx);
    // Without a password the user part is empty, so the current directory becomes the data
    // directory itself.
    if (!ctx.settings.EnterPassword) ctx.shell.CurrentDirectory.clear();

    // Every start that names a file uses that name as given, with no user sub-directory.
    if (commandLine.Form != StartForm::Normal && commandLine.Form != StartForm::Help) {
        ctx.shell.CurrentFileName = commandLine.FileName;
        ctx.shell.CurrentDirectory.clear();
    }
    // Help ends with 0 and each batch run returns its own exit code. The other forms fall through
    // to the window start.
    switch (commandLine.Form) {
        case StartForm::Help:
            return 0;
        case StartForm::BatchReport:
            return BatchReportRun(ctx, commandLine);
        case StartForm::BatchCad:
            return BatchCadRun(ctx, commandLine);
        case StartForm::BatchAnalysis:
            return BatchAnalysisRun(ctx, commandLine);
        case StartForm::ProjectFile:
            if (auto exitCode = ProjectFileStart(ctx, commandLine)) return exitCode;
            break;
        case StartForm::Normal:
        case StartForm::EditName:
        case StartForm::GraphicName:
            break;
    }

    // In command-line file mode, names are used exactly as given; CurrentProjectFullName returns
    // them unchanged.
    if (ctx.shell.CommandLineFileMode) {
        ctx.shell.CurrentDirectory.clear();
    } else {
        if (ctx.settings.EnterPassword && !UserLogin(ctx)) return 0;
        ctx.shell.CurrentDirectory = WithBackslash(ctx.settings.DataDirectory) + ctx.shell.CurrentDirectory;
        DrawStartPicture(ctx.display);
        // The template "null" fills the record, then its name is dropped. The window therefore
        // starts with an unnamed spring, and a save cannot go to the template.
        if (auto templateFile = FindTemplateProject(ctx.shell.CurrentDirectory, "null")) {
            LoadProject(ctx, *templateFile);
            ctx.shell.CurrentFileName.clear();
        }
    }
    // One calculation of whatever the record holds. Clearing ModifiedFlag keeps a loaded or
    // template spring from triggering the save prompt.
    ctx.AbortFlag = false;
    CalculateSpring(ctx);
    ctx.AbortFlag = false;
    ctx.shell.ModifiedFlag = false;
    return std::nullopt;
}

std::optional<int> StartDesktop(AppContext& ctx, const std::vector<std::string>& parameters) {
    PrepareStart(ctx, parameters);
    if (auto exitCode = RunStartupSequence(ctx, ParseCommandLine(parameters))) return exitCode;
    ctx.AbortFlag = false;
    // The menu language is switched only for a configured number above 0.
    if (ctx.settings.LanguageNumber > 0) SwitchLanguage(ctx, ctx.settings.LanguageNumber);
    return std::nullopt;
}

std::string CurrentProjectFullName(const AppContext& ctx) {
    // In command-line file mode the current name is already the full name as typed.
    if (ctx.shell.CommandLineFileMode) return ctx.shell.CurrentFileName;
    return ProjectFullName(ctx, ctx.shell.CurrentFileName);
}

void SavePrompt(AppContext& ctx) {
    ShellState& shell = ctx.shell;
    // A command-line file with the archive setting drops its changes without asking.
    if (shell.CommandLineFileMode && ctx.settings.ArchiveFlag) {
        shell.ModifiedFlag = false;
        return;
    }
    if (!shell.ModifiedFlag) return;
    // A named spring: Yes saves under the current name, No discards, and Cancel sets AbortFlag
    // while leaving ModifiedFlag set. An unnamed spring can only be discarded by Yes; any other
    // answer aborts.
    if (!shell.CurrentFileName.empty()) {
        switch (ctx.ui().AskYesNoCancel("Datei speichern (" + CurrentProjectFullName(ctx) + ") ?")) {
            case Answer::Yes:
                SaveProject(ctx, shell.CurrentFileName, false);
                shell.ModifiedFlag = false;
                break;
            case Answer::No:
                shell.ModifiedFlag = false;
                break;
            case Answer::Cancel:
                ctx.AbortFlag = true;
                break;
        }
    } else if (ctx.ui().AskYesNoCancel("Bisherige Eingaben verwerfen ?") == Answer::Yes) {
        shell.ModifiedFlag = false;
    } else {
        ctx.AbortFlag = true;
    }
}

void DeleteTemporaryDrawingFiles(AppContext& ctx) {
    ctx.ui().ShowStatus(Utf8ToCp850("Lösche temporäre Dateien ..."));
    DeleteBlockFiles(ctx);
    ctx.ui().ShowStatus("");
}

bool CloseRequest(AppContext& ctx) {
    // AbortFlag is cleared first, so only a Cancel in this prompt keeps the window open.
    ctx.AbortFlag = false;
    SavePrompt(ctx);
    if (ctx.AbortFlag) return false;
    DeleteTemporaryDrawingFiles(ctx);
    return true;
}

void FinishProgram(AppContext& ctx) { WriteRecentList(ctx); }

}  // namespace doza
