// The plotting program's command line: slot, set-up dialog, questions, batch file, start.
#include "cad/plotter_command.h"

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <system_error>

#include "base/app_context.h"
#include "base/replacing_file.h"
#include "base/text_file.h"
#include "report/code_pages.h"
#include "report/number_format.h"
#include "report/text_functions.h"

namespace doza {

namespace fs = std::filesystem;

namespace {

// Indexed by the zero-based output format, in the order the format question lists them, so format
// 1 gives "PS", the one format that gets a font switch in both line builders.
constexpr const char* kFormatCodes[5] = {"HPL", "PS", "PLT", "PL2", "ART"};
constexpr int kSerial = 0, kParallel = 1, kFile = 2;

// Out-of-range formats are clamped rather than rejected, e.g. -2 gives "HPL" and 7 gives "ART".
const char* FormatCode(int format) { return kFormatCodes[std::clamp(format, 0, 4)]; }

// " /D" and 1 for serial, 3 for a file; nothing for the parallel port.
std::string InterfaceSwitch(int interface) {
    // The parallel port and any other value add no switch.
    if (interface == kSerial) return " /D1";
    if (interface == kFile) return " /D3";
    return "";
}

// Prompts with non-ASCII characters, such as the scale question, are converted from UTF-8 to code
// page 850 before they are shown.
std::string Dos(const char* utf8) { return Utf8ToCp850(utf8); }

// An empty start directory falls back to ".", so batch files are written to and started from the
// process's current directory.
std::string WorkingFolder(const AppContext& ctx) {
    return ctx.shell.StartDirectory.empty() ? std::string(".") : ctx.shell.StartDirectory;
}

// A number question: asked again until the answer is a number within the range.
std::optional<Real> AskNumber(AppContext& ctx, const std::string& prompt, Real proposal, Real low, Real high) {
    // After each rejected answer the original proposal is shown again, not the rejected text; only
    // cancel leaves the loop. Both bounds are inclusive, so for the port question 1 and 4 are
    // accepted.
    for (;;) {
        const auto answer = ctx.ui().EnterText(prompt, FormatAuto(ctx.settings, proposal), 20,
                                               ctx.shell.CurrentHelpNumber);
        if (!answer) return std::nullopt;
        const Real value = ParseReal(*answer);
        if (value >= low && value <= high) return value;
    }
}

std::optional<int> AskChoice(AppContext& ctx, const std::string& prompt, const std::vector<std::string>& entries,
                             int current) {
    const auto choice = ctx.ui().ChooseEntry(prompt, entries, current, ctx.shell.CurrentHelpNumber);
    // A cancelled dialog and an index outside 1..entries.size() both count as cancel; the returned
    // choice stays one-based.
    if (!choice || *choice < 1 || *choice > static_cast<int>(entries.size())) return std::nullopt;
    return *choice;
}

// The plotting program in the folder, by its name with or without ".EXE" in any letter case.
bool ProgramInFolder(const std::string& folder, const std::string& fileName) {
    // The part before the first dot, e.g. "PLOT.EXE" gives "PLOT"; a name without a dot is
    // searched twice under the same text.
    const std::string bare = fileName.substr(0, fileName.find('.'));
    return FindFileIgnoringCase(folder, fileName).has_value() || FindFileIgnoringCase(folder, bare).has_value();
}

bool EndsWithBat(const std::string& word) {
    // The length test excludes a bare ".BAT", and the comparison ignores case, so "run.bat"
    // counts.
    return word.size() > 4 && UpperAscii(word.substr(word.size() - 4)) == ".BAT";
}

}  // namespace

// Only these four fields are set; every other control starts at the form's own member defaults.
Ui::PlotterSetupForm PlotterSetupDefaults(const AppContext& ctx) {
    Ui::PlotterSetupForm form;
    form.programPath = kPlotterDialogProgram;
    form.outputFolder = ctx.settings.TempDirectory;
    form.tempDirectory = ctx.settings.TempDirectory;
    form.helpNumber = ctx.shell.CurrentHelpNumber;
    return form;
}

std::string PlotterDialogLine(const Ui::PlotterSetupForm& form) {
    // The plot file has a fixed base name in the output folder. With the file interface the same
    // path follows /F, e.g. format 2 with interface 2 gives " /CPLT /D3 /F" plus that path.
    std::string line = form.programPath + " " + WithBackslash(form.outputFolder) + "kalipen";
    line += std::string(" /C") + FormatCode(form.format);
    line += InterfaceSwitch(form.interface);
    if (form.interface == kSerial || form.interface == kParallel) {
        // A port value of 1 adds nothing; any other value is written one higher, e.g. comPort 2
        // gives " /P3".
        const int port = form.interface == kSerial ? form.comPort : form.lptPort;
        if (port != 1) line += " /P" + std::to_string(port + 1);
    } else if (!form.outputFolder.empty()) {
        line += " /F" + WithBackslash(form.outputFolder) + "kalipen";
    }
    // Fit-to-page forces the text "0" so it takes the " /M*" branch. Values are compared after
    // parsing but copied as typed, so " /M" carries the user's own text, e.g. "2.50".
    const std::string scale = form.fitScale ? std::string("0") : form.scale;
    const Real scaleValue = ParseReal(scale);
    if (scaleValue == 0)
        line += " /M*";
    else if (scaleValue != 1)
        line += " /M" + scale;
    // The shift and width switches appear only when they differ from their neutral values 0, 0 and
    // 1.
    if (ParseReal(form.shiftX) != 0) line += " /X" + form.shiftX;
    if (ParseReal(form.shiftY) != 0) line += " /Y" + form.shiftY;
    if (ParseReal(form.widthFactor) != 1) line += " /B" + form.widthFactor;
    if (form.rotate) line += " /R";
    if (form.format == 1) line += " /T" + form.font;
    return line;
}

std::string PlotterQuestionsLine(const AppContext& ctx, const PlotterAnswers& answers) {
    const Settings& settings = ctx.settings;
    // Here the program is named by the chosen folder and executable, and the plot file always lies
    // in the configured temp folder.
    std::string line = WithBackslash(answers.programFolder) + (answers.windowsProgram ? "WKALIPEN " : "KALIPEN ") +
                       WithBackslash(settings.TempDirectory) + "kalipen";
    line += std::string(" /C") + FormatCode(answers.format);
    line += InterfaceSwitch(answers.interface);
    if (answers.interface == kFile) {
        if (!Trim(answers.outputFile).empty()) line += " /F" + answers.outputFile;
    } else if (answers.port != 1) {
        line += " /P" + std::to_string(answers.port);
    }
    // Numbers go through FormatAuto with the user's settings, e.g. scale 0 gives " /M*" and scale
    // 2 gives " /M" plus its formatted text.
    if (answers.scale == 0)
        line += " /M*";
    else if (answers.scale != 1)
        line += " /M" + FormatAuto(settings, answers.scale);
    if (answers.shiftX != 0) line += " /X" + FormatAuto(settings, answers.shiftX);
    // In this line /R stands between /X and /Y, unlike in the dialog line.
    if (answers.rotate) line += " /R";
    if (answers.shiftY != 0) line += " /Y" + FormatAuto(settings, answers.shiftY);
    if (answers.widthFactor != 1) line += " /B" + FormatAuto(settings, answers.widthFactor);
    if (answers.format == 1) line += " /T" + answers.font;
    return line;
}

std::optional<std::string> AskPlotterParameters(AppContext& ctx) {
    Ui& ui = ctx.ui();
    // Every cancelled question ends the whole sequence through this helper, which sets AbortFlag
    // so callers can tell cancel from success.
    const auto fail = [&ctx]() -> std::optional<std::string> {
        ctx.AbortFlag = true;
        return std::nullopt;
    };
    PlotterAnswers answers;
    // Proposal 2 preselects the DOS program; only choice 1 selects the Windows executable.
    const auto program = AskChoice(ctx, "KALIPEN/WKALIPEN", {"WKALIPEN.EXE (Windows)", "KALIPEN.EXE (MS-DOS)"}, 2);
    if (!program) return fail();
    answers.windowsProgram = *program == 1;
    const std::string fileName = answers.windowsProgram ? "WKALIPEN.EXE" : "KALIPEN.EXE";
    std::string folder = "c:\\kalipen";
    // The folder question repeats, starting from the last typed folder, until the executable is
    // found there with or without extension and in any letter case.
    for (;;) {
        const auto answer = ui.EnterText("Programmverzeichnis von " + fileName, folder, 40, ctx.shell.CurrentHelpNumber);
        if (!answer) return fail();
        folder = *answer;
        if (ProgramInFolder(folder, fileName)) break;
        ui.ShowError("Datei " + WithBackslash(folder) + fileName + " nicht gefunden oder kein Zugriffsrecht !");
    }
    answers.programFolder = folder;
    const auto format = AskChoice(ctx, "Ausgabeformat",
                                  {"HP-GL Laserjet (HPL)", "Postscript  (PS)", "HP-GL (PLT)", "HP-GL/2  (PL2)",
                                   "Aristo  (ART)"},
                                  1);
    if (!format) return fail();
    // Choices are one-based; subtracting 1 matches kFormatCodes and the 0/1/2 interface constants.
    answers.format = *format - 1;
    const auto interface = AskChoice(ctx, "Ausgabeschnittstelle", {"seriell", "parallel", "Datei"}, 2);
    if (!interface) return fail();
    answers.interface = *interface - 1;
    if (answers.interface == kFile) {
        const auto name = ui.EnterText("Name der Ausgabedatei", "", 30, ctx.shell.CurrentHelpNumber);
        if (!name) return fail();
        answers.outputFile = *name;
    } else {
        // The port is bounded to 1..4 and truncated, so an answer of 2.7 becomes port 2.
        const auto port = AskNumber(ctx, answers.interface == kSerial ? "COM-Port" : "LPT-Port", 1, 1, 4);
        if (!port) return fail();
        answers.port = static_cast<int>(*port);
    }
    // A scale of 0 means fit to page and becomes " /M*" in the line.
    const auto scale = AskNumber(ctx, Dos("Maßstab (0=anpassen)"), 1, 0, 1000);
    if (!scale) return fail();
    answers.scale = *scale;
    const auto rotate = ui.ChooseYesNo("Plot um 90 Grad drehen ?", false, ctx.shell.CurrentHelpNumber);
    if (!rotate) return fail();
    answers.rotate = *rotate;
    const auto shiftX = AskNumber(ctx, "Nullpunktverschiebung in x-Richtung", 0, -1e8L, 1e8L);
    if (!shiftX) return fail();
    const auto shiftY = AskNumber(ctx, "Nullpunktverschiebung in y-Richtung", 0, -1e8L, 1e8L);
    if (!shiftY) return fail();
    answers.shiftX = *shiftX;
    answers.shiftY = *shiftY;
    const auto factor = AskNumber(ctx, "Textbreitenfaktor", 1, 0.1L, 10);
    if (!factor) return fail();
    answers.widthFactor = *factor;
    // Only format 1 ("PS") asks for a font.
    if (answers.format == 1) {
        const auto font = ui.EnterText("Postscript-Zeichensatz", "", 28, ctx.shell.CurrentHelpNumber);
        if (!font) return fail();
        answers.font = *font;
    }
    return PlotterQuestionsLine(ctx, answers);
}

std::string PutLongLineIntoBatchFile(AppContext& ctx, const std::string& line) {
    // Lines of up to kPlotterLineLimit characters come back unchanged, without any dialog.
    if (line.size() <= kPlotterLineLimit) return line;
    Ui& ui = ctx.ui();
    ui.ShowInformation("Kommandozeile zu lang, Es wird eine Batch-Datei erzeugt.");
    for (;;) {
        const auto name = ui.EnterText("Name der Batch-Datei (ohne .bat)", "", 20, ctx.shell.CurrentHelpNumber);
        // Cancel returns the long line itself, not a file name.
        if (!name) return line;
        // Empty names and names with a dot are asked again, because ".BAT" is appended here.
        if (name->empty() || name->find('.') != std::string::npos) continue;
        const std::string file = *name + ".BAT";
        ReplacingFile out;
        // The file counts only once Commit succeeds; any failure shows an error and asks for
        // another name.
        if (out.Open((fs::path(WorkingFolder(ctx)) / file).string())) {
            out.Write(line);
            out.Write('\n');
            // Only the bare file name, e.g. "PLOT.BAT", is returned; StartPlotterProgram later
            // resolves it against the working folder.
            if (out.Commit()) return file;
        }
        ui.ShowError("Datei " + file + " kann nicht angelegt werden");
    }
}

void SelectPlotterCommandLine(AppContext& ctx) {
    Settings& settings = ctx.settings;
    // The stored count is clamped to the slot array, so a count of 0 still gives one slot and no
    // choice list.
    const int count = std::clamp(settings.PlotterCommandLineCount, 1, static_cast<int>(settings.PlotterCommandLines.size()));
    int slot = 1;
    if (count >= 2) {
        std::vector<std::string> entries;
        // Entries are cut to 65 characters for display only; the stored lines stay whole.
        for (int i = 0; i < count; ++i) entries.push_back(CutTo(settings.PlotterCommandLines[static_cast<std::size_t>(i)], 65));
        const auto choice = AskChoice(ctx, "KALIPEN Command Line", entries, ctx.cad.PlotterLineSelected);
        if (!choice) {
            ctx.AbortFlag = true;
            return;
        }
        slot = *choice;
    }
    // The slot is remembered before the dialog, so a later cancel keeps the new selection but
    // leaves that slot's line unchanged.
    ctx.cad.PlotterLineSelected = slot;
    // This is a reference into the settings, and nothing is assigned to it until the very end.
    std::string& stored = settings.PlotterCommandLines[static_cast<std::size_t>(slot - 1)];
    Ui::PlotterSetupForm form = PlotterSetupDefaults(ctx);
    if (!ctx.ui().EditPlotterSetup(form)) {
        ctx.AbortFlag = true;
        return;
    }
    // The dialog's line goes through the batch-file step first, so the input box, limited to
    // kPlotterLineLimit characters, receives a line that fits.
    std::string line = PutLongLineIntoBatchFile(ctx, PlotterDialogLine(form));
    if (!ctx.ui().InputText("KALIPEN", "KALIPEN-Kommandozeile (0=Parameter)", line, static_cast<int>(kPlotterLineLimit))) {
        ctx.AbortFlag = true;
        return;
    }
    // A blank line, or one whose first non-blank character is '0', starts the questions;
    // cancelling them returns before the slot is changed.
    if (Trim(line).empty() || Trim(line).front() == '0') {
        const auto asked = AskPlotterParameters(ctx);
        if (!asked) return;
        line = PutLongLineIntoBatchFile(ctx, *asked);
    }
    stored = line;
}

void StartPlotterProgram(AppContext& ctx) {
    Settings& settings = ctx.settings;
    // A stored selection outside the slot range is clamped, e.g. 0 runs slot 1.
    const int slot = std::clamp(ctx.cad.PlotterLineSelected, 1, static_cast<int>(settings.PlotterCommandLines.size()));
    std::vector<std::string> words;
    std::istringstream in(settings.PlotterCommandLines[static_cast<std::size_t>(slot - 1)]);
    // The line is split on whitespace, so no argument can contain a space; the first word is the
    // program.
    for (std::string word; in >> word;) words.push_back(word);
    // A batch file is a shell script here, found in the working folder unless it names its own.
    if (!words.empty() && EndsWithBat(words.front())) {
        if (fs::path(words.front()).is_relative()) words.front() = (fs::path(WorkingFolder(ctx)) / words.front()).string();
        words.insert(words.begin(), "/bin/sh");
    }
    // An empty line and a failed start both report "file not found".
    if (words.empty() || !ctx.ui().StartProgram(words)) ctx.ui().ShowError("file not found");
}

}  // namespace doza
