// Opening and finishing the output targets of the text output engine, and its file writes.
#include "report/text_output.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

#include "report/code_pages.h"
#include "report/input_dialogs.h"
#include "report/text_functions.h"
#include "report/text_output_detail.h"
#include "base/app_context.h"
#include "base/error_report.h"
#include "base/program_identity.h"
#include "base/replacing_file.h"
#include "base/text_file.h"

namespace doza {

namespace fs = std::filesystem;
using namespace text_output_detail;

namespace {

// The seven targets the user may choose from, in target order.
const std::vector<std::string> kTargetNames{
    "Bildschirm",
    "Textdrucker",
    "Datei",
    "Windows-Drucker",
    "externes Textprogramm",
    "TXT File (Excel, QPRO ...)",
    "HTML File (Netscape, Internet Explorer ...)",
};

constexpr int kTargetHelpNumber = 1050;
constexpr int kPauseHelpNumber = 1060;
constexpr int kSaveDialogHelpNumber = 1070;
constexpr int kOverwriteHelpNumber = 3055;
// "$OUT1.TMP" to "$OUT11.TMP"; the same number of tries for the spreadsheet files.
constexpr int kTemporaryNameTries = 11;

std::string TempPath(const Settings& settings, const std::string& name) {
    return WithBackslash(settings.TempDirectory) + name;
}

// Opens `path` for writing into it directly; `exclusive` takes only a name that does not
// exist yet. Returns 0 or the error number.
int OpenFile(TextOutputState& out, const std::string& path, bool exclusive) {
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), exclusive ? "wbx" : "wb");
    if (!file) return errno != 0 ? errno : EIO;
    out.File.reset(file);
    return 0;
}

bool CreateOutputFile(AppContext& ctx, const std::string& path) {
    if (int error = OpenFile(ctx.textOutput, path, false); error != 0)
        return ReportError(ctx, IoErrorText(error, path));
    ctx.textOutput.OutputFile = path;
    return true;
}

// The first of `count` names, numbered from `first`, that can be created in the temp
// directory. Taking only new names keeps two runs sharing the folder apart.
bool CreateNumberedFile(AppContext& ctx, const std::string& prefix, int first, const std::string& suffix) {
    TextOutputState& out = ctx.textOutput;
    int error = 0;
    for (int n = first; n < first + kTemporaryNameTries; ++n) {
        out.OutputFile = TempPath(ctx.settings, prefix + std::to_string(n) + suffix);
        error = OpenFile(out, out.OutputFile, true);
        if (error == 0) return true;
    }
    return ReportError(ctx, IoErrorText(error, out.OutputFile));
}

std::string DialogDirectory(const AppContext& ctx) {
    return ctx.shell.CurrentDirectory.empty() ? ctx.settings.DataDirectory : ctx.shell.CurrentDirectory;
}

// The save dialog and the tests of the chosen name. The report is written beside the file
// and replaces it when complete (CloseOutput).
bool CreateChosenFile(AppContext& ctx, const std::string& extension, const std::string& proposal) {
    ctx.shell.CurrentHelpNumber = kSaveDialogHelpNumber;
    const std::string filter = "*." + extension + "|*." + extension;
    std::optional<std::string> chosen = ctx.ui().ChooseSaveFile(extension == "htm" ? "HTML File" : "Datei",
                                                                filter, DialogDirectory(ctx), proposal);
    if (!chosen || chosen->empty()) {
        ctx.AbortFlag = true;
        return false;
    }
    const std::string path = *chosen;
    std::error_code error;
    if (fs::exists(path, error)) {
        ctx.shell.CurrentHelpNumber = kOverwriteHelpNumber;
        const std::string question = path + " " + "existiert bereits" + ".   " +
                                     "\x81"
                                     "berschreiben" +
                                     " ?";
        if (ctx.ui().AskYesNoCancel(question) != Answer::Yes) {
            ctx.AbortFlag = true;
            return false;
        }
    }
    if (fs::is_directory(path, error) || !ctx.textOutput.Replacing.Open(path))
        return ReportError(ctx, std::string("Ung\x81ltiger Dateiname") + " \"" + path + "\" " + "!");
    ctx.textOutput.OutputFile = path;
    return true;
}

// The text printer: the parallel port device, or the file the settings redirect it to.
bool OpenTextPrinter(AppContext& ctx) {
    const Settings& settings = ctx.settings;
    const std::string device = !settings.PrinterPortDevice.empty()
                                   ? settings.PrinterPortDevice
                                   : "/dev/lp" + std::to_string(std::max(settings.PrinterPort, 1) - 1);
    if (!CreateOutputFile(ctx, device)) return false;
    ctx.shell.CurrentHelpNumber = kPauseHelpNumber;
    switch (ctx.ui().AskYesNoCancel("Pause nach jeder Seite ?")) {
        case Answer::Yes:
            ctx.textOutput.PausePerPage = true;
            break;
        case Answer::No:
            break;
        case Answer::Cancel:
            ctx.textOutput.File.reset();
            ctx.AbortFlag = true;
            return false;
    }
    // Printer set-up sequences kept in the working folder go out first.
    if (std::optional<std::string> setup = ReadWholeFile("TEXT.HXP")) WriteBytes(ctx, *setup);
    return true;
}

std::string ProposalWithExtension(const std::string& name, const std::string& extension) {
    return fs::path(name).replace_extension("." + extension).string();
}

// A program named without a folder is looked for along PATH.
bool ProgramFileExists(const std::string& program) {
    std::error_code error;
    if (program.empty()) return false;
    if (program.find('/') != std::string::npos) return fs::is_regular_file(program, error);
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::string folders = path;
    std::size_t start = 0;
    while (start <= folders.size()) {
        std::size_t end = folders.find(':', start);
        if (end == std::string::npos) end = folders.size();
        const std::string folder = end > start ? folders.substr(start, end - start) : ".";
        const std::string candidate = folder + "/" + program;
        if (fs::is_regular_file(candidate, error) && ::access(candidate.c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

// Starts the configured program on `file`; an error when the program does not exist.
void StartProgramOn(AppContext& ctx, const std::string& program, const std::string& file) {
    if (!ProgramFileExists(program)) {
        ReportError(ctx, program + " not found");
        return;
    }
    if (!ctx.ui().StartProgram({program, file})) ReportError(ctx, program + " not found");
}

void RemoveFile(const std::string& path) {
    std::error_code error;
    fs::remove(path, error);
}

// Puts `content` in place of `path`; a failed write keeps the old file. Reports can be made
// again, so unlike the project file it is not forced to the disk first: that wait would take
// longer than writing the whole report.
bool ReplaceFile(AppContext& ctx, const std::string& path, const std::string& content) {
    ReplacingFile file;
    if (file.Open(path)) {
        file.Write(content);
        if (file.Commit(Durability::RenameOnly)) return true;
    }
    return ReportError(ctx, file.Error());
}

// Every line of the DOS file in the Windows code page into `target`.
bool ConvertToWindowsFile(AppContext& ctx, const std::string& source, const std::string& target) {
    std::optional<std::string> content = ReadWholeFile(source);
    if (!content) {
        ReportError(ctx, "file read error  (" + source + ")");
        return false;
    }
    std::vector<std::string> lines = SplitLines(*content);
    for (auto& line : lines) line = WindowsText(ctx.settings, line);
    return ReplaceFile(ctx, target, JoinCrLf(lines));
}

// The tab-separated report of a batch run: the project name with ".txt". The current name is
// without extension, so a point in it belongs to the name ("ring.v2"); only a name typed on
// the command line carries the project extension, which it loses.
std::string BatchReportName(const AppContext& ctx) {
    const ShellState& shell = ctx.shell;
    if (shell.CommandLineFileMode) return fs::path(shell.CurrentFileName).replace_extension(".txt").string();
    return WithBackslash(shell.CurrentDirectory) + shell.CurrentFileName + ".txt";
}

// The file the spreadsheet export reads: "$$" and the number of the report.
std::string SpreadsheetFileName(const AppContext& ctx, int number) {
    return TempPath(ctx.settings, "$$" + std::to_string(number) + ".txt");
}

void FinishTarget(AppContext& ctx) {
    TextOutputState& out = ctx.textOutput;
    const Settings& settings = ctx.settings;
    const std::string windowFile = WindowFilePath(settings);
    switch (out.Target) {
        case kTargetTextPrinter:
            break;
        case kTargetFile:
            if (ConvertToWindowsFile(ctx, out.OutputFile, windowFile))
                ctx.ui().ShowInformation(out.OutputFile + " " + "und Windows-Datei" + " " + kWindowFileName +
                                         " " + "wurden angelegt." + ".");
            ctx.shell.ErrorBoxesEnabled = true;
            break;
        case kTargetSystemPrinter:
            PrintTextFile(ctx, out.OutputFile);
            RemoveFile(out.OutputFile);
            break;
        case kTargetTextProgram:
            // The program opens the window file; the temporary file is no longer needed.
            if (ConvertToWindowsFile(ctx, out.OutputFile, windowFile))
                StartProgramOn(ctx, settings.TextProgram, windowFile);
            RemoveFile(out.OutputFile);
            break;
        case kTargetSpreadsheet:
            ++out.SpreadsheetCounter;
            ConvertToWindowsFile(ctx, out.OutputFile, SpreadsheetFileName(ctx, out.SpreadsheetCounter));
            if (out.DeleteWhenDone) RemoveFile(out.OutputFile);
            break;
        case kTargetHtml:
            // Without a browser the file was chosen in the save dialog and stays as it is.
            if (!settings.HtmlBrowser.empty()) StartProgramOn(ctx, settings.HtmlBrowser, out.OutputFile);
            break;
        case kTargetDosFile:
            ConvertToWindowsFile(ctx, out.OutputFile, windowFile);
            ctx.shell.ErrorBoxesEnabled = true;
            break;
        case kTargetBatchFile:
            ++out.SpreadsheetCounter;
            ConvertToWindowsFile(ctx, out.OutputFile, BatchReportName(ctx));
            if (out.DeleteWhenDone) RemoveFile(out.OutputFile);
            break;
        default:  // the screen
            if (ConvertToWindowsFile(ctx, out.OutputFile, windowFile))
                ctx.ui().ShowTextFile(windowFile, std::string(kApplicationTitle) + " - " + windowFile);
            RemoveFile(out.OutputFile);
            break;
    }
}

}  // namespace

namespace text_output_detail {

void WriteBytes(AppContext& ctx, const std::string& bytes) {
    TextOutputState& out = ctx.textOutput;
    if (out.Replacing.IsOpen()) {
        out.Replacing.Write(bytes);
        if (!out.Replacing.Error().empty()) ctx.AbortFlag = true;
        return;
    }
    if (!out.File || out.WriteError != 0) {
        ctx.AbortFlag = true;
        return;
    }
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), out.File.get()) != bytes.size()) {
        out.WriteError = errno != 0 ? errno : EIO;
        ctx.AbortFlag = true;
    }
}

std::string WindowsText(const Settings& settings, const std::string& dosText) {
    if (dosText.size() <= kCodePageTextLimit) return DosToWindows(settings, dosText);
    // The conversion works character by character, so pieces convert like the whole.
    std::string converted;
    for (std::size_t start = 0; start < dosText.size(); start += kCodePageTextLimit)
        converted += DosToWindows(settings, dosText.substr(start, kCodePageTextLimit));
    return converted;
}

std::string FinalOutputFile(const AppContext& ctx) {
    const TextOutputState& out = ctx.textOutput;
    if (out.TargetAsked) return out.OutputFile;
    if (out.Target == kTargetBatchFile) return BatchReportName(ctx);
    if (out.Target == kTargetSpreadsheet) return SpreadsheetFileName(ctx, out.SpreadsheetCounter + 1);
    return out.OutputFile;
}

}  // namespace text_output_detail

bool IsTabSeparatedTarget(int target) { return target == kTargetSpreadsheet || target == kTargetBatchFile; }
bool IsHtmlTarget(int target) { return target == kTargetHtml; }

int EffectiveLinesPerPage(const Settings& settings) {
    return settings.LinesPerPage < 5 ? 66 : settings.LinesPerPage;
}

const std::vector<std::string>& OutputTargetNames() { return kTargetNames; }

std::string WindowFilePath(const Settings& settings) { return TempPath(settings, kWindowFileName); }

void OpenOutput(AppContext& ctx, int kind, const std::string& name) {
    TextOutputState& out = ctx.textOutput;
    const Settings& settings = ctx.settings;
    out.File.reset();
    out.Replacing.Discard();
    out.TargetAsked = false;
    out.DeleteWhenDone = false;
    out.WriteError = 0;
    out.TableOpen = false;
    out.PausePerPage = false;
    out.LinesOnPage = 0;
    out.Pages = 0;

    std::string fileName = name.empty() ? ctx.shell.CurrentFileName : name;
    if (fileName.find('.') == std::string::npos) fileName += ".txt";

    int target = settings.TextDevice;
    if (kind != 0) {
        target = kind;
    } else if (settings.TextDeviceWindow) {
        ctx.shell.CurrentHelpNumber = kTargetHelpNumber;
        std::optional<int> chosen = ChoiceDialog(ctx, "Ausgabe auf ..", kTargetNames, target);
        if (!chosen) return;
        target = *chosen;
        out.TargetAsked = true;
    }
    if (target < kTargetScreen || target > kTargetBatchFile) target = kTargetScreen;
    out.Target = target;

    switch (target) {
        case kTargetTextPrinter:
            OpenTextPrinter(ctx);
            break;
        case kTargetFile:
            CreateChosenFile(ctx, "txt", ProposalWithExtension(fileName, "txt"));
            break;
        case kTargetSpreadsheet:
        case kTargetBatchFile:
            if (out.TargetAsked) {
                CreateChosenFile(ctx, "txt", ProposalWithExtension(fileName, "txt"));
            } else if (CreateNumberedFile(ctx, "$$$", out.SpreadsheetCounter + 1, ".txt")) {
                out.DeleteWhenDone = true;
            }
            break;
        case kTargetHtml:
            if (!settings.HtmlBrowser.empty())
                CreateOutputFile(ctx, TempPath(settings, std::string(kShortName) + ".htm"));
            else
                CreateChosenFile(ctx, "htm", ProposalWithExtension(fileName, "htm"));
            break;
        case kTargetDosFile:
            CreateOutputFile(ctx, TempPath(settings, "OUTDOS.TXT"));
            break;
        default:
            CreateNumberedFile(ctx, "$OUT", 1, ".TMP");
            break;
    }
    out.LinesOnPage = 0;
    out.Pages = 0;
}

void CloseOutput(AppContext& ctx) {
    TextOutputState& out = ctx.textOutput;
    const Settings& settings = ctx.settings;
    if (!out.File && !out.Replacing.IsOpen()) return;  // nothing was opened (cancelled or failed)

    const int target = out.Target;
    if ((target == kTargetScreen || target == kTargetTextPrinter || target == kTargetSystemPrinter) &&
        out.LinesOnPage > 0 && (settings.HeaderMode == 2 || settings.SeparatorStyle == 4))
        WriteBytes(ctx, "\f");
    if (IsHtmlTarget(target)) {
        CloseTable(ctx);
        RawLine(ctx, "</BODY>");
        RawLine(ctx, "</HTML>");
    }

    if (out.Replacing.IsOpen()) {
        // A failed report leaves the user's file as it was.
        if (!out.Replacing.Commit(Durability::RenameOnly)) {
            ReportError(ctx, out.Replacing.Error());
            return;
        }
    } else {
        errno = 0;
        if (std::fclose(out.File.release()) != 0 && out.WriteError == 0)
            out.WriteError = errno != 0 ? errno : EIO;
        // What was written stays where it was written.
        if (out.WriteError != 0) {
            ReportError(ctx, IoErrorText(out.WriteError, out.OutputFile));
            return;
        }
    }
    FinishTarget(ctx);
}

}  // namespace doza
