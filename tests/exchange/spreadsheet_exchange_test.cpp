// The spreadsheet commands through the scripted UI: Start with an unsaved and a saved spring,
// Export after a change, Import of a workbook another program edited and re-saved, refused
// workbooks, Printout with and without a fatal calculation, and the table export.
#include "exchange/spreadsheet_exchange.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "base/text_file.h"
#include "exchange/workbook.h"
#include "report/code_pages.h"
#include "report/message_log.h"
#include "report/text_functions.h"
#include "shell/commands.h"
#include "shell/project_table.h"
#include "shell/startup.h"
#include "spring/project_file.h"
#include "support/external_tools.h"
#include "support/test_context.h"

namespace doza {
namespace {

namespace fs = std::filesystem;

// Desk is the fixture for every test in this file. It copies one data file into a fresh dbf folder
// and points the settings at it, then starts the desktop. It then writes the example project into
// a springs folder and loads it as the current, unchanged spring named ring, so the menu commands
// act on a saved project.
struct Desk {
    test::TestContext t;
    std::string dir;
    Desk() {
        const std::string dbf = t.folder / "dbf";
        fs::create_directories(dbf);
        fs::copy_file(test::SourceDataFile("zel9wst.dbf"), dbf + "/zel9wst.dbf");
        t.ctx.settings.DbfDirectory = dbf;
        dir = t.folder / "springs";
        fs::create_directories(dir);
        // The desktop is started before the project file is written and loaded, and the fixture
        // requires this start to return no value.
        EXPECT_FALSE(StartDesktop(t.ctx, {}).has_value());
        // The example project is copied into the springs folder, so the load below and later saves
        // both work on this copy.
        t.folder.Write("springs/ring.z13", test::ReadFile(test::SourceDataFile("examples/ring.z13")));
        // The current directory is kept in its WithBackslash form, and the project is loaded from
        // that directory by its name without extension.
        t.ctx.shell.CurrentDirectory = WithBackslash(dir);
        EXPECT_TRUE(LoadProject(t.ctx, "ring"));
        // The name and the cleared flag are set after loading, so the spring counts as saved and
        // unchanged; a test that wants an unsaved spring clears the name again.
        t.ctx.shell.CurrentFileName = "ring";
        t.ctx.shell.ModifiedFlag = false;
        // Messages shown during setup are dropped, so each test's checks of shown messages see
        // only what its own command showed.
        t.ui.Shown.clear();
    }
    std::string ProjectPath() const { return dir + "/ring.z13"; }
    // ColumnA reads the workbook and fails the test if it cannot be read. It returns the text of
    // the first cell of each row, and "" for an empty row, so index i lines up with row i+1 of the
    // sheet.
    std::vector<std::string> ColumnA(const std::string& path) const {
        std::string error;
        const auto grid = ReadWorkbook(path, error);
        EXPECT_TRUE(grid) << error;
        std::vector<std::string> cells;
        if (grid)
            for (const auto& row : *grid) cells.push_back(row.empty() ? "" : row.front().text);
        return cells;
    }
    // ProjectLinesUtf8 gives the project file's lines in the form the workbook holds them,
    // converted from code page 850 to UTF-8, so whole columns can be compared at once.
    std::vector<std::string> ProjectLinesUtf8() const {
        std::vector<std::string> lines;
        // Lines end in CR LF; the bare LF inside a change note stays in its cell.
        const std::string content = test::ReadFile(ProjectPath());
        // start moves two bytes past each CR LF. For "a\r\nb" the lines are "a" and "b". For
        // "a\r\n" the loop stops when start reaches the size, so no empty last line is added.
        for (std::size_t start = 0, end; start < content.size(); start = end + 2) {
            end = content.find("\r\n", start);
            // A last line without CR LF runs to the end of the content; start then passes the size
            // and the loop ends.
            if (end == std::string::npos) end = content.size();
            lines.push_back(Cp850ToUtf8(content.substr(start, end - start)));
        }
        return lines;
    }
};

// A spring with no file name cannot be started in a spreadsheet. The command shows a message and
// sets the abort flag, opens no exchange, launches no program, and leaves export and import
// disabled.
TEST(OleStartExcel, UnsavedSpringOnlyAsksToSaveFirst) {
    Desk d;
    // An empty current file name is how the shell sees a spring that was never saved.
    d.t.ctx.shell.CurrentFileName.clear();
    EXPECT_TRUE(RunMenuCommand(d.t.ctx, "mi_OleStartExcel"));
    EXPECT_TRUE(d.t.ui.Saw("message: Zuerst m"));
    EXPECT_TRUE(d.t.ctx.AbortFlag);
    EXPECT_FALSE(d.t.ctx.exchange.Started);
    EXPECT_FALSE(MenuItemEnabled(d.t.ctx, "mi_OleExportExcel"));
    EXPECT_FALSE(MenuItemEnabled(d.t.ctx, "mi_OleImportExcel"));
    EXPECT_TRUE(d.t.ui.StartedPrograms.empty());
}

// Starting with a saved spring writes a workbook and opens it with xdg-open. Column A then holds
// each project file line, in order, as UTF-8 text.
TEST(OleStartExcel, ProjectFileFillsColumnA) {
    Desk d;
    RunMenuCommand(d.t.ctx, "mi_OleStartExcel");
    EXPECT_TRUE(d.t.ctx.exchange.Started);
    EXPECT_TRUE(MenuItemEnabled(d.t.ctx, "mi_OleImportExcel"));
    const std::string book = d.t.ctx.exchange.WorkbookPath;
    ASSERT_EQ(d.t.ui.StartedPrograms.size(), 1u);
    // Exactly one program is started, with the opener as its first argument and the workbook path
    // as its second.
    EXPECT_EQ(d.t.ui.StartedPrograms[0], (std::vector<std::string>{"xdg-open", book}));
    const auto cells = d.ColumnA(book);
    EXPECT_EQ(cells, d.ProjectLinesUtf8());
    // At least 23 rows are needed before rows 11 and 23 are indexed.
    ASSERT_GE(cells.size(), 23u);
    // Numbers go into column A as the project file's text with seven decimals, not as spreadsheet
    // numbers.
    EXPECT_EQ(cells[10], "29.0000000");         // A11: Dm
    EXPECT_EQ(cells[22], "\xC3\x84NDERUNGEN");  // the DOS text as Unicode

    // The external strict checker runs last, so a missing tool skips only this part and the checks
    // above still count.
    const std::string checker = test::Checker("xlsx-check");
    if (checker.empty()) GTEST_SKIP() << "xlsx-check not installed";
    EXPECT_EQ(test::RunCommand(checker + " --strict " + test::Quoted(book) + " >/dev/null 2>&1").exitCode, 0);
}

// When the spreadsheet program cannot be launched, the user is told and given the path, and the
// workbook stays on disk for opening by hand.
TEST(OleStartExcel, WithoutASpreadsheetProgramTheWorkbookIsStillWritten) {
    Desk d;
    // This UI differs from the scripted one only in that every program start fails.
    struct NoProgramUi : ScriptedUi {
        bool StartProgram(const std::vector<std::string>&) override { return false; }
    } ui;
    // After SetUi the shown messages are recorded in ui, not in d.t.ui, so the check below reads
    // ui.
    d.t.ctx.SetUi(ui);
    RunMenuCommand(d.t.ctx, "mi_OleStartExcel");
    EXPECT_TRUE(ui.Saw("message: Excel kann nicht gestartet werden\n" + d.t.ctx.exchange.WorkbookPath));
    EXPECT_TRUE(fs::is_regular_file(d.t.ctx.exchange.WorkbookPath));
}

// Export of a changed spring asks before overwriting the project file. After Yes, column A is
// rewritten from the saved file and the modified flag is left alone.
TEST(OleExportExcel, SavesAChangedSpringAndRewritesColumnA) {
    Desk d;
    RunMenuCommand(d.t.ctx, "mi_OleStartExcel");
    // The workbook's row 9 holds De, so changing De is visible at cells[8].
    d.t.ctx.spring.De = 34;
    d.t.ctx.shell.ModifiedFlag = true;
    // The queued Yes answers the overwrite question. No answer is queued for the second export,
    // and the test treats that as refusing the overwrite.
    d.t.ui.Answers.push_back(Answer::Yes);  // overwrite the project file
    RunMenuCommand(d.t.ctx, "mi_OleExportExcel");
    EXPECT_TRUE(d.t.ui.Saw("question: "));
    EXPECT_TRUE(d.t.ctx.shell.ModifiedFlag);  // left as it was
    const auto cells = d.ColumnA(d.t.ctx.exchange.WorkbookPath);
    EXPECT_EQ(cells, d.ProjectLinesUtf8());
    EXPECT_EQ(cells[8], "34.0000000");

    // Refusing to overwrite leaves the workbook as it was.
    d.t.ctx.spring.De = 36;
    // The workbook must still show 34 although De is now 36, because the refused export wrote
    // nothing.
    RunMenuCommand(d.t.ctx, "mi_OleExportExcel");
    EXPECT_EQ(d.ColumnA(d.t.ctx.exchange.WorkbookPath)[8], "34.0000000");
}

// Another program writes 34 as a true number into A9, and, if gnumeric is present, re-saves the
// workbook in its own form. Import must show no error, take De = 34, keep the drawing number, mark
// the spring modified and fill the result view.
TEST(OleImportExcel, TakesTheValueChangedByAnotherProgram) {
    Desk d;
    // Without openpyxl the outside edit cannot be made, so the test is skipped.
    if (test::RunCommand("/usr/bin/python3 -c 'import openpyxl' 2>/dev/null").exitCode != 0)
        GTEST_SKIP() << "no openpyxl";
    RunMenuCommand(d.t.ctx, "mi_OleStartExcel");
    const std::string book = d.t.ctx.exchange.WorkbookPath;
    // Another program types 34 as a number into the De line and saves the workbook.
    ASSERT_EQ(
        test::RunCommand("/usr/bin/python3 -c 'import openpyxl,sys; b=openpyxl.load_workbook(sys.argv[1]); "
                         "b.active[\"A9\"]=34; b.save(sys.argv[1])' " +
                         test::Quoted(book))
            .exitCode,
        0);
    // gnumeric re-saves it with its own shared strings when it is installed.
    if (test::RunCommand("command -v ssconvert >/dev/null").exitCode == 0) {
        // ssconvert writes to a second file, which is then renamed over the workbook, so the
        // import reads the re-saved form at the path the exchange knows.
        const std::string resaved = d.t.folder / "resaved.xlsx";
        ASSERT_EQ(test::RunCommand("ssconvert -T Gnumeric_Excel:xlsx2 " + test::Quoted(book) + " " +
                                   test::Quoted(resaved) + " >/dev/null 2>&1")
                      .exitCode,
                  0);
        fs::rename(resaved, book);
    }
    // The flag is cleared here, so the true value checked after import can only come from the
    // import.
    d.t.ctx.shell.ModifiedFlag = false;
    RunMenuCommand(d.t.ctx, "mi_OleImportExcel");
    // Every shown message is checked, and any one that holds an error is printed.
    for (const auto& shown : d.t.ui.Shown) EXPECT_EQ(shown.find("error: "), std::string::npos) << shown;
    EXPECT_EQ(d.t.ctx.spring.De, 34);
    // The drawing number is a text line the outside program did not touch, so it must survive the
    // edit and the re-save.
    EXPECT_EQ(d.t.ctx.spring.DrawingNo, "WF-32-26");
    EXPECT_TRUE(d.t.ctx.shell.ModifiedFlag);
    EXPECT_FALSE(d.t.ctx.display.Records.empty());  // the result view
}

// Four kinds of broken workbook each have to be refused with an error naming the workbook and the
// given reason. The spring and the modified flag must stay exactly as they were.
TEST(OleImportExcel, RefusedWorkbookChangesNothing) {
    struct Case {
        const char* name;
        std::function<void(const std::string& book)> damage;
        const char* message;
    };
    const Case cases[] = {
        {"Damaged", [](const std::string& book) { std::ofstream(book, std::ios::trunc) << "PK garbage"; },
         "keine lesbare Arbeitsmappe"},
        {"Foreign", [](const std::string& book) { WriteWorkbook(book, {{WorkbookCell::Text("Umsatz")}}); },
         "keine Projektdatei"},
        {"CutShort",
         [](const std::string& book) {
             // CutShort reads the workbook as the start wrote it and keeps only its first 14 rows,
             // which leaves a project file with too few lines.
             std::string error;
             auto grid = *ReadWorkbook(book, error);
             grid.resize(14);
             WriteWorkbook(book, grid);
         },
         "unvollst"},
        {"DamagedNumber",
         [](const std::string& book) {
             // DamagedNumber puts non-numeric text into the De line, row 9, which the error must
             // name.
             std::string error;
             auto grid = *ReadWorkbook(book, error);
             grid[8][0] = WorkbookCell::Text("viel");
             WriteWorkbook(book, grid);
         },
         "(Zeile 9)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh Desk for each case keeps workbooks and spring state from leaking between cases.
        Desk d;
        RunMenuCommand(d.t.ctx, "mi_OleStartExcel");
        c.damage(d.t.ctx.exchange.WorkbookPath);
        // De is changed after the workbook was written, so the spring in memory differs from the
        // one the workbook came from.
        d.t.ctx.spring.De = 33;
        // The whole spring is captured as project file text, so a change to any field from a
        // refused import shows up in the comparison below.
        const std::string before = ProjectFileText(d.t.ctx.settings, d.t.ctx.spring, d.t.ctx.docs);
        RunMenuCommand(d.t.ctx, "mi_OleImportExcel");
        EXPECT_TRUE(d.t.ui.Saw(std::string("error: Datei ") + d.t.ctx.exchange.WorkbookPath));
        EXPECT_TRUE(d.t.ui.Saw(c.message));
        EXPECT_EQ(ProjectFileText(d.t.ctx.settings, d.t.ctx.spring, d.t.ctx.docs), before);
        EXPECT_FALSE(d.t.ctx.shell.ModifiedFlag);
    }
}

// With a fatal calculation the printout writes no workbook to the temp directory and starts no
// program. It only shows messages.
TEST(OlePrintoutExcel, AfterAFatalCalculationOnlyTheSummary) {
    Desk d;
    d.t.ctx.messages.FatalFlag = true;
    RunMenuCommand(d.t.ctx, "mi_OlePrintoutExcel");
    EXPECT_TRUE(d.t.ui.StartedPrograms.empty());
    EXPECT_FALSE(fs::exists(d.t.ctx.settings.TempDirectory + "/$$1.xlsx"));
    EXPECT_FALSE(d.t.ui.Shown.empty());
}

// The printout temporarily changes the text output device and must restore it, write the report as
// a workbook with real numbers, and open that workbook.
TEST(OlePrintoutExcel, ReportAsWorkbookWithNumbers) {
    Desk d;
    d.t.ctx.settings.TextDevice = 1;
    RunMenuCommand(d.t.ctx, "mi_OlePrintoutExcel");
    EXPECT_EQ(d.t.ctx.settings.TextDevice, 1);  // restored
    ASSERT_EQ(d.t.ui.StartedPrograms.size(), 1u);
    // The workbook path is the second argument of the started program.
    const std::string book = d.t.ui.StartedPrograms[0][1];
    EXPECT_EQ(fs::path(book).filename(), "$$1.xlsx");
    std::string error;
    const auto grid = ReadWorkbook(book, error);
    ASSERT_TRUE(grid) << error;
    std::size_t numbers = 0;
    bool sawDe = false;
    // Numeric cells are counted over all rows. More than ten are required, and one of them must
    // equal 32.
    for (const auto& row : *grid)
        for (std::size_t c = 0; c < row.size(); ++c) {
            numbers += row[c].isNumber;
            if (row[c].isNumber && row[c].number == 32) sawDe = true;
        }
    EXPECT_GT(numbers, 10u);
    EXPECT_TRUE(sawDe);

    const std::string checker = test::Checker("xlsx-check");
    if (checker.empty()) GTEST_SKIP() << "xlsx-check not installed";
    const auto judged = test::RunCommand(checker + " --strict " + test::Quoted(book) + " 2>/dev/null");
    EXPECT_EQ(judged.exitCode, 0);
    EXPECT_NE(judged.out.find("Wellfeder"), std::string::npos);
}

// Two copies next to ring.z13 give three project files and three table rows. The workbook then
// holds a header row plus three data rows with up to 32 columns.
TEST(ExportProjectTable, ThreeFilesFillRowsOneToFiveAndColumnsOneToThirtyTwo) {
    Desk d;
    for (const char* name : {"a.z13", "b.z13"}) fs::copy_file(d.ProjectPath(), d.dir + "/" + name);
    ProjectTable table;
    BeginProjectTable(d.t.ctx, table);
    ScanProjectTable(d.t.ctx, table);
    ASSERT_EQ(table.RowCount(), 3u);
    ExportProjectTable(d.t.ctx, table);
    ASSERT_EQ(d.t.ui.StartedPrograms.size(), 1u);
    const std::string book = d.t.ui.StartedPrograms[0][1];
    std::string error;
    const auto grid = ReadWorkbook(book, error);
    ASSERT_TRUE(grid) << error;
    ASSERT_EQ(grid->size(), 4u);
    EXPECT_EQ((*grid)[0][0].text, "File");
    // Index 30 is column 31 of the header row.
    EXPECT_EQ((*grid)[0][30].text, "sig.c");
    EXPECT_EQ((*grid)[1][0].text, table.ShownRow(0)[0]);
    // Column 4 of the first data row must be written as a number, not as text.
    EXPECT_TRUE((*grid)[1][3].isNumber);
    EXPECT_EQ((*grid)[1][3].number, 32);

    const std::string checker = test::Checker("xlsx-check");
    if (checker.empty()) GTEST_SKIP() << "xlsx-check not installed";
    const auto judged = test::RunCommand(checker + " --strict " + test::Quoted(book) + " 2>/dev/null");
    EXPECT_EQ(judged.exitCode, 0);
    // The checker prints one line per row of the sheet's extent, with cells separated by tabs, so
    // 31 tabs mean 32 columns. The fifth line is a row with no cells, and a line ending in a tab
    // has an empty column 32.
    const auto lines = SplitLines(judged.out);
    ASSERT_EQ(lines.size(), 5u);  // five rows
    EXPECT_EQ(std::count(lines[0].begin(), lines[0].end(), '\t'), 31);
    EXPECT_EQ(lines[4], std::string(31, '\t'));
    EXPECT_EQ(lines[1].back(), '\t');  // column 32 empty
}

}  // namespace
}  // namespace doza
