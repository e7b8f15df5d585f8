// The plotting program's command line: the set-up dialog's line, the parameter questions, the
// batch file for long lines, the slot choice and the start of a stand-in plotting program.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>

#include "cad/cad_layer.h"
#include "cad/plotter_command.h"
#include "support/test_context.h"

extern char** environ;

namespace doza::test {
namespace {

namespace fs = std::filesystem;

// Runs started programs to their end, so a test can read what they did.
class WaitingUi : public ScriptedUi {
public:
    // Records the arguments in StartedPrograms as the scripted base does, then starts the program
    // and blocks until it ends. It returns false only when the spawn itself fails; the child's
    // exit status is read but not used.
    bool StartProgram(const std::vector<std::string>& argv) override {
        StartedPrograms.push_back(argv);
        std::vector<char*> arguments;
        // posix_spawnp wants non-const char pointers. The strings stay alive because argv is held
        // by reference for the whole call.
        for (const auto& argument : argv) arguments.push_back(const_cast<char*>(argument.c_str()));
        // The argument array must end with a null pointer, as exec-style calls require.
        arguments.push_back(nullptr);
        pid_t pid = 0;
        // posix_spawnp searches PATH only when the first word has no slash. The test paths are
        // absolute, so they are used as given.
        if (posix_spawnp(&pid, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) return false;
        int status = 0;
        // Waiting here means the record file is complete before the test reads it.
        waitpid(pid, &status, 0);
        return true;
    }
};

// A stand-in for the plotting program: writes its arguments, one a line, to `record`.
std::string WriteStandIn(const TempFolder& folder, const std::string& name, const std::string& record) {
    // The script echoes each argument on its own line and redirects once after the loop, so each
    // run rewrites the record. The single quotes keep a record path with blanks in one piece. $0
    // is not in "$@", so the program path itself is never recorded.
    const std::string path = folder.Write(name, "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '" + record + "'\n");
    // Mode 0755 makes the script executable so it can be started.
    chmod(path.c_str(), 0755);
    return path;
}

// One row of the dialog table: a label for failures, the form to turn into a line, and the
// expected words.
struct DialogCase {
    const char* name;
    Ui::PlotterSetupForm form;
    const char* expectedTail;  // the line after the program path and a blank
};

// Only the program, format, interface and folder are set; every other control keeps the form's
// default, so each row changes just what it tests.
Ui::PlotterSetupForm Form(int format, int interface, const char* folder) {
    Ui::PlotterSetupForm form;
    form.programPath = kPlotterDialogProgram;
    form.format = format;
    form.interface = interface;
    form.outputFolder = folder;
    return form;
}

// Worked rows: lptPort 2 gives /P3 and comPort 3 gives /P4, one above the control's value.
// Interface 0 adds /D1, interface 2 adds /D3, and interface 1 adds no /D. Scale "2,5" is copied as
// typed, comma included. fitScale writes /M* in place of a scale value.
TEST(PlotterDialogLine, SwitchesFollowTheControls) {
    Ui::PlotterSetupForm postscript = Form(1, 2, "/data/out");
    postscript.fitScale = true;
    postscript.font = "Courier";
    Ui::PlotterSetupForm port2 = Form(0, 1, "/tmp");
    port2.lptPort = 2;
    Ui::PlotterSetupForm com3 = Form(2, 0, "/tmp");
    com3.comPort = 3;
    Ui::PlotterSetupForm values = Form(3, 1, "/tmp");
    values.scale = "2,5";
    values.shiftX = "3";
    values.shiftY = "-4";
    values.widthFactor = "0.8";
    values.rotate = true;
    // Values equal to the neutral ones are dropped even when written differently. Scale "1.0",
    // shift "0.0" and width "1" add no switch, leaving only /CART.
    Ui::PlotterSetupForm unchanged = Form(4, 1, "/tmp");
    unchanged.scale = "1.0";
    unchanged.shiftX = "0.0";
    unchanged.widthFactor = "1";
    const DialogCase cases[] = {
        {"postscript_file_fit", postscript, "/data/out/kalipen /CPS /D3 /F/data/out/kalipen /M* /TCourier"},
        {"parallel_port_2", port2, "/tmp/kalipen /CHPL /P3"},
        {"serial_port_3", com3, "/tmp/kalipen /CPLT /D1 /P4"},
        {"scale_shift_factor_rotation", values, "/tmp/kalipen /CPL2 /M2,5 /X3 /Y-4 /B0.8 /R"},
        {"neutral_values_add_nothing", unchanged, "/tmp/kalipen /CART"},
        {"file_without_folder", Form(0, 2, ""), "kalipen /CHPL /D3"},
    };
    // The row's name is streamed into the failure message so a failing row can be told apart.
    for (const auto& c : cases)
        EXPECT_EQ(PlotterDialogLine(c.form), std::string(kPlotterDialogProgram) + " " + c.expectedTail) << c.name;
}

TEST(PlotterSetup, DefaultsWriteTheTempFolder) {
    TestContext t;
    const Ui::PlotterSetupForm form = PlotterSetupDefaults(t.ctx);
    EXPECT_EQ(form.outputFolder, t.ctx.settings.TempDirectory);
    EXPECT_EQ(form.interface, 1);
    EXPECT_EQ(form.scale, "1");
    EXPECT_EQ(PlotterDialogLine(form),
              std::string(kPlotterDialogProgram) + " " + (t.folder.Path() / "kalipen").string() + " /CHPL");
}

// The answers of the questions in the order they are asked: program, folder, format,
// interface, port, scale, rotation, shifts, width factor.
void QueueAnswers(ScriptedUi& ui, const std::string& folder, int format, int interface, const std::string& port) {
    // Choice 1 picks the program WKALIPEN and 2 picks KALIPEN, as the tests below show. The text
    // answers are folder, port, scale, shift X, shift Y and width factor. The single yes/no is the
    // rotation.
    ui.Choices = {1, format, interface};
    ui.TextEntries = {folder, port, "0.5", "12", "0", "1.2"};
    ui.YesNoChoices = {true};
}

TEST(PlotterQuestions, ComposeTheLineAndAskAgainForAFolderWithoutTheProgram) {
    TestContext t;
    WriteStandIn(t.folder, "WKALIPEN", t.folder / "args.txt");
    // The first folder answer names a folder without the program. The real folder is inserted as
    // the second text entry to answer the repeated question.
    QueueAnswers(t.ui, t.folder / "missing", 3, 2, "2");
    t.ui.TextEntries.insert(t.ui.TextEntries.begin() + 1, t.folder.Path().string());
    const auto line = AskPlotterParameters(t.ctx);
    ASSERT_TRUE(line);
    // The message must match exactly, including the folder that was tried.
    EXPECT_TRUE(t.ui.Saw("error: Datei " + t.folder / "missing" + "/WKALIPEN.EXE nicht gefunden oder kein Zugriffsrecht !"));
    const std::string base = t.folder.Path().string() + "/";
    // Question format 3 gives /CPLT, as dialog format 2 does, so question answers run one above
    // the dialog's format index. The port answer "2" is written as /P2 unchanged. Shift Y "0" adds
    // no /Y.
    EXPECT_EQ(*line, base + "WKALIPEN " + base + "kalipen /CPLT /P2 /M0.5 /X12 /R /B1.2");
}

// Choices are KALIPEN, format 2 (/CPS) and interface 3, which asks an extra file name ("out.ps",
// giving /D3 /Fout.ps). Scale "0" yields /M*, width "1" and no rotation add nothing, and the font
// is asked last and gives /TCourier.
TEST(PlotterQuestions, FileOutputAndPostscriptFont) {
    TestContext t;
    WriteStandIn(t.folder, "KALIPEN", t.folder / "args.txt");
    t.ui.Choices = {2, 2, 3};
    t.ui.TextEntries = {t.folder.Path().string(), "out.ps", "0", "0", "0", "1", "Courier"};
    t.ui.YesNoChoices = {false};
    const auto line = AskPlotterParameters(t.ctx);
    ASSERT_TRUE(line);
    const std::string base = t.folder.Path().string() + "/";
    EXPECT_EQ(*line, base + "KALIPEN " + base + "kalipen /CPS /D3 /Fout.ps /M* /TCourier");
}

TEST(PlotterQuestions, CancelEndsWithoutALine) {
    TestContext t;
    // Only the program choice is queued. The next question gets no answer, which ends the
    // questions with no line and sets AbortFlag.
    t.ui.Choices = {1};
    EXPECT_FALSE(AskPlotterParameters(t.ctx));
    EXPECT_TRUE(t.ctx.AbortFlag);
}

// The limit is strict: exactly 60 characters come back unchanged with no prompt, while 61
// characters cause a batch file to be written.
TEST(PlotterBatchFile, OnlyLinesLongerThanSixtyCharactersGoIntoIt) {
    TestContext t;
    const std::string sixty(60, 'a');
    EXPECT_EQ(PutLongLineIntoBatchFile(t.ctx, sixty), sixty);
    EXPECT_FALSE(t.ui.Saw("Batch-Datei"));

    const std::string long61 = sixty + "b";
    // "plot.x" is refused because it has a point, so the name is asked twice. "PLOT" then becomes
    // PLOT.BAT in the start folder.
    t.ui.TextEntries = {"plot.x", "PLOT"};
    EXPECT_EQ(PutLongLineIntoBatchFile(t.ctx, long61), "PLOT.BAT");
    EXPECT_TRUE(t.ui.Saw("info: Kommandozeile zu lang, Es wird eine Batch-Datei erzeugt."));
    // A name with a point is asked again.
    EXPECT_EQ(std::count(t.ui.Shown.begin(), t.ui.Shown.end(), "text: Name der Batch-Datei (ohne .bat)"), 2);
    // The batch file holds the line followed by a single "\n".
    EXPECT_EQ(ReadFile(t.folder / "PLOT.BAT"), long61 + "\n");

    // Cancel keeps the long line.
    EXPECT_EQ(PutLongLineIntoBatchFile(t.ctx, long61), long61);
}

// The start folder does not exist, so creating PLOT.BAT fails and the error names the file. The
// question is asked again, finds no answer, and the long line is returned unchanged.
TEST(PlotterBatchFile, AFileThatCannotBeMadeIsNamedAndAskedAgain) {
    TestContext t;
    t.ctx.shell.StartDirectory = t.folder / "no such folder";
    t.ui.TextEntries = {"PLOT"};
    EXPECT_EQ(PutLongLineIntoBatchFile(t.ctx, std::string(70, 'a')), std::string(70, 'a'));
    EXPECT_TRUE(t.ui.Saw("error: Datei PLOT.BAT kann nicht angelegt werden"));
}

// Three slots give a list of three entries. The 70-character line in slot 3 is shown cut to 65
// characters. Choice 3 stores PlotterLineSelected as 3 but writes to index 2. The dialog script
// accepts the form unchanged, and the final input box supplies the stored text.
TEST(PlotterSelection, ChoosesASlotAndStoresTheEditedLine) {
    TestContext t;
    Settings& s = t.ctx.settings;
    s.PlotterCommandLineCount = 3;
    s.PlotterCommandLines[2] = std::string(70, 'x');
    t.ui.Choices = {3};
    t.ui.PlotterSetupScripts.push_back([](Ui::PlotterSetupForm&) { return true; });
    t.ui.TextInputs = {"edited line"};
    SelectPlotterCommandLine(t.ctx);
    ASSERT_FALSE(t.ctx.AbortFlag);
    ASSERT_EQ(t.ui.ChoicesShown.size(), 1u);
    EXPECT_EQ(t.ui.ChoicesShown[0].entries.size(), 3u);
    EXPECT_EQ(t.ui.ChoicesShown[0].entries[2], std::string(65, 'x'));
    EXPECT_EQ(t.ctx.cad.PlotterLineSelected, 3);
    EXPECT_EQ(s.PlotterCommandLines[2], "edited line");
}

// With the default count of one line no slot list is asked, so the three choices go to the
// questions: WKALIPEN, format 1 (/CHPL) and interface 2. Port 1, scale 1, zero shifts, width 1 and
// no rotation are all neutral, so only /CHPL follows the output path.
TEST(PlotterSelection, ZeroInTheInputBoxStartsTheQuestions) {
    TestContext t;
    WriteStandIn(t.folder, "WKALIPEN", t.folder / "args.txt");
    t.ui.PlotterSetupScripts.push_back([](Ui::PlotterSetupForm&) { return true; });
    t.ui.TextInputs = {"0"};
    t.ui.Choices = {1, 1, 2};
    t.ui.TextEntries = {t.folder.Path().string(), "1", "1", "0", "0", "1"};
    t.ui.YesNoChoices = {false};
    SelectPlotterCommandLine(t.ctx);
    ASSERT_FALSE(t.ctx.AbortFlag);
    const std::string base = t.folder.Path().string() + "/";
    EXPECT_EQ(t.ctx.settings.PlotterCommandLines[0], base + "WKALIPEN " + base + "kalipen /CHPL");
}

// No dialog script is queued, so the plotter setup dialog cancels. AbortFlag is set and slot 0
// keeps the default line.
TEST(PlotterSelection, CancelInTheDialogKeepsTheOldLine) {
    TestContext t;
    SelectPlotterCommandLine(t.ctx);
    EXPECT_TRUE(t.ctx.AbortFlag);
    EXPECT_TRUE(t.ui.Saw("plotter setup"));
    EXPECT_EQ(t.ctx.settings.PlotterCommandLines[0], kDefaultPlotterCommandLine);
}

// A whole plot: the device chosen, the dialog's line made short or put into a batch file, the
// plot file written and the stand-in started with the line's words.
TEST(PlotterStart, TheStandInGetsTheLineOfEachSlot) {
    struct Case {
        const char* name;
        const char* standIn;  // file name of the stand-in in the test folder
        const char* batchName;  // answered when the line is too long; empty for none
    };
    const Case cases[] = {{"short_line", "p", ""}, {"long_line_through_batch_file", "a_plotting_program_with_a_long_name", "PLOT"}};
    for (const auto& c : cases) {
        TestContext t;
        WaitingUi ui;
        t.ctx.SetUi(ui);
        const std::string record = t.folder / "args.txt";
        const std::string standIn = WriteStandIn(t.folder, c.standIn, record);
        // Two slots make a slot list appear, so the second choice picks slot 2, which is index 1.
        t.ctx.settings.PlotterCommandLineCount = 2;
        ui.Choices = {4, 2};  // device 4, slot 2
        std::string line;
        // The script runs inside the dialog. It fills the form, keeps the resulting line, and
        // queues the answer for the confirming input box. In the long case that box shows the
        // batch file's name, so the name is what is confirmed.
        ui.PlotterSetupScripts.push_back([&](Ui::PlotterSetupForm& form) {
            form.programPath = standIn;
            // The relative folder "o" keeps the line well under 60 characters for the short name.
            form.outputFolder = "o";  // a short line, unless the program's name is long
            form.format = 1;
            form.font = "Courier";
            line = PlotterDialogLine(form);
            // The final input box confirms what it shows.
            ui.TextInputs.push_back(*c.batchName ? std::string(c.batchName) + ".BAT" : line);
            return true;
        });
        if (*c.batchName) ui.TextEntries = {c.batchName};
        CadOpenDrawing(t.ctx, CadDevice::Ask);
        ASSERT_FALSE(t.ctx.AbortFlag) << c.name;
        const std::string stored = t.ctx.settings.PlotterCommandLines[1];
        // The slot stores the batch file's name when one was made, and otherwise the dialog's
        // line.
        EXPECT_EQ(stored, *c.batchName ? std::string(c.batchName) + ".BAT" : line) << c.name;
        // A single line entity gives the plot file some content before closing starts the program.
        CadSetExtents(t.ctx, 0, 0, 10, 10);
        CadBeginEntities(t.ctx);
        CadLine(t.ctx, 0, 0, 10, 10);
        CadCloseDrawing(t.ctx);
        EXPECT_FALSE(ui.Saw("error:")) << c.name;
        EXPECT_TRUE(fs::is_regular_file(t.folder / "kalipen.dxf")) << c.name;
        EXPECT_EQ(ReadFile(record), "o/kalipen\n/CPS\n/TCourier\n") << c.name;
    }
}

TEST(PlotterStart, AMissingProgramIsNamedAndThePlotFileStays) {
    TestContext t;
    // The slot's first word names no file, so starting fails.
    t.ctx.settings.PlotterCommandLines[0] = t.folder / "no-plotter" + " kalipen";
    t.ui.StartedPrograms.clear();
    WaitingUi ui;
    t.ctx.SetUi(ui);
    CadOpenDrawing(t.ctx, CadDevice::Plotter);
    CadSetExtents(t.ctx, 0, 0, 10, 10);
    CadBeginEntities(t.ctx);
    CadLine(t.ctx, 0, 0, 10, 10);
    CadCloseDrawing(t.ctx);
    // The start failure is reported, but the plot file written before the start is kept.
    EXPECT_TRUE(ui.Saw("error: file not found"));
    EXPECT_TRUE(fs::is_regular_file(t.folder / "kalipen.dxf"));
}

}  // namespace
}  // namespace doza::test
