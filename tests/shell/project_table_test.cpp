// The table of project files through the scripted UI: the scan with a failing file, stopping it,
// the order of the rows after sorting, and opening the file of a chosen row.
#include "shell/project_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "graphics/display_list.h"
#include "report/text_functions.h"
#include "shell/commands.h"
#include "shell/startup.h"
#include "spring/project_file.h"
#include "support/test_context.h"

namespace doza {
namespace {

namespace fs = std::filesystem;

// A started desktop whose current directory holds springs that differ in De and drawing number.
struct Folder {
    // The context, with its temporary folder and scripted UI, is built first, so the constructor
    // below can use both.
    test::TestContext t;
    std::string dir;
    Folder() {
        // The material table is copied into a private dbf folder, and the settings point there
        // before the desktop is started.
        const std::string dbf = t.folder / "dbf";
        fs::create_directories(dbf);
        fs::copy_file(test::SourceDataFile("zel9wst.dbf"), dbf + "/zel9wst.dbf");
        t.ctx.settings.DbfDirectory = dbf;
        dir = t.folder / "springs";
        fs::create_directories(dir);
        // An empty result means the start did not end with an exit code. The loaded ring.z13 then
        // supplies the spring that AddSpring copies for every file.
        EXPECT_FALSE(StartDesktop(t.ctx, {}).has_value());
        EXPECT_TRUE(LoadProject(t.ctx, test::SourceDataFile("examples/ring.z13")));
        // After loading, the shell is moved to the empty springs folder with a trailing backslash.
        // The file name, modified flag and shown texts are cleared so each test sees only its own
        // effects.
        t.ctx.shell.CurrentDirectory = WithBackslash(dir);
        t.ctx.shell.CurrentFileName.clear();
        t.ctx.shell.ModifiedFlag = false;
        t.ui.Shown.clear();
    }
    // A spring like the example with outer diameter `de` and drawing number `number`.
    void AddSpring(const std::string& fileName, Real de, const std::string& number) {
        // Starting from a copy of the loaded spring keeps every other field equal to the example.
        // ProjectFileText turns the spring into project file text, which is written under
        // springs/.
        SpringRecord spring = t.ctx.spring;
        spring.De = de;
        spring.DrawingNo = number;
        t.folder.Write("springs/" + fileName, ProjectFileText(t.ctx.settings, spring, t.ctx.docs));
    }
    // Walks Rows in storage order and matches column 0 exactly. It returns nullptr when no row has
    // that name, so callers assert before dereferencing.
    const ProjectTableCells* RowOf(const ProjectTable& table, const std::string& fileName) const {
        for (const auto& row : table.Rows)
            if (row[0] == fileName) return &row;
        return nullptr;
    }
};

// Reads through ShownRow, so the texts come in display order after the Order permutation, unlike
// RowOf, which sees storage order.
std::vector<std::string> Column(const ProjectTable& table, int column) {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < table.RowCount(); ++i) texts.push_back(table.ShownRow(i)[column]);
    return texts;
}

TEST(ProjectTable, TitlesAreTheThirtyOneColumns) {
    const auto& titles = ProjectTableTitles();
    EXPECT_EQ(titles.front(), "File");
    EXPECT_EQ(titles[1], "Date  y/m/d");
    EXPECT_EQ(titles[16], "Fn");
    EXPECT_EQ(titles[18], "Material");
    EXPECT_EQ(titles.back(), "sig.c");
    // "L0" is the title of two different columns, so a title cannot serve as a unique column key.
    EXPECT_EQ(std::count(titles.begin(), titles.end(), "L0"), 2);
}

// Only a.z13 and B.Z13 may become rows. The text file and the directory named old.z13 are both
// skipped, and an upper-case extension still counts.
TEST(ProjectTable, ScanReadsEveryProjectFileOfTheFolderOnly) {
    Folder f;
    f.AddSpring("a.z13", 40, "A-1");
    f.AddSpring("B.Z13", 50, "B-2");
    f.t.folder.Write("springs/notes.txt", "no spring");
    fs::create_directories(f.dir + "/old.z13");
    ProjectTable table;
    BeginProjectTable(f.t.ctx, table);
    ScanProjectTable(f.t.ctx, table);
    ASSERT_EQ(table.RowCount(), 2u);
    const auto* a = f.RowOf(table, "a.z13");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ((*a)[2], "A-1");
    // De is written six wide with two decimals, so 40 becomes " 40.00".
    EXPECT_EQ((*a)[3], " 40.00");
    EXPECT_EQ((*a)[9], "3");  // waves
    EXPECT_EQ((*a)[18], f.t.ctx.spring.MaterialRow.Name);
    // The date cell is ten characters with a slash at index 4, as in 2026/01/01.
    EXPECT_EQ((*a)[1].size(), 10u);  // yyyy/mm/dd
    EXPECT_EQ((*a)[1][4], '/');
    ASSERT_NE(f.RowOf(table, "B.Z13"), nullptr);
    EXPECT_FALSE(f.t.ctx.AbortFlag);
    EXPECT_FALSE(f.t.ui.Saw("error: "));
}

// A file that cannot be read is reported with "keine Projektdatei" but does not set AbortFlag. Its
// row is still added.
TEST(ProjectTable, FailingFileKeepsItsRowWithThePreviousSpring) {
    Folder f;
    f.AddSpring("good.z13", 45, "G-45");
    f.t.folder.Write("springs/bad.z13", "not a project file\r\n");
    ProjectTable table;
    BeginProjectTable(f.t.ctx, table);
    // Read the good file first, whatever order the folder lists them in.
    std::sort(table.Files.begin(), table.Files.end(), std::greater<>());
    // The descending sort puts "good.z13" before "bad.z13", because 'g' sorts after 'b'. The
    // failing file is therefore read second.
    ScanProjectTable(f.t.ctx, table);
    ASSERT_EQ(table.RowCount(), 2u);
    const auto* good = f.RowOf(table, "good.z13");
    const auto* bad = f.RowOf(table, "bad.z13");
    ASSERT_TRUE(good && bad);
    EXPECT_TRUE(f.t.ui.Saw("keine Projektdatei"));
    EXPECT_FALSE(f.t.ctx.AbortFlag);
    // Everything but the name and date is the spring read before it.
    EXPECT_TRUE(std::equal(good->begin() + 2, good->end(), bad->begin() + 2));
}

TEST(ProjectTable, StoppedScanKeepsTheRowsRead) {
    Folder f;
    for (int i = 0; i < 5; ++i) f.AddSpring("s" + std::to_string(i) + ".z13", 30 + i, "");
    ProjectTable table;
    BeginProjectTable(f.t.ctx, table);
    std::vector<std::size_t> seen;
    // The callback gets the count of files done and the total after each file, and returning false
    // stops the scan. Here done < 2 is true after the first file and false after the second, so
    // the scan stops with two rows.
    ScanProjectTable(f.t.ctx, table, [&seen](std::size_t done, std::size_t total) {
        EXPECT_EQ(total, 5u);
        seen.push_back(done);
        return done < 2;
    });
    EXPECT_EQ(seen, (std::vector<std::size_t>{1, 2}));
    EXPECT_EQ(table.RowCount(), 2u);
    EXPECT_FALSE(table.ScanDone());
    // A second call continues the unfinished scan and adds the remaining three rows. It does not
    // read the first two again, which would give seven rows.
    ScanProjectTable(f.t.ctx, table);
    EXPECT_EQ(table.RowCount(), 5u);
}

TEST(ProjectTable, SortsByTheTextOfAColumnKeepingEqualRowsInOrder) {
    Folder f;
    ProjectTable table;
    const Real des[] = {50, 9.5, 120, 50, 30};
    const char* numbers[] = {"first50", "b", "c", "second50", "e"};
    for (int i = 0; i < 5; ++i) {
        f.t.ctx.spring.De = des[i];
        // Rows are built by hand, so Order must receive each row's index before the push. Order[i]
        // = i is the unsorted display order.
        table.Order.push_back(table.Rows.size());
        table.Rows.push_back(ProjectTableRowOf(f.t.ctx, "f" + std::to_string(i), "2026/01/01"));
        table.Rows.back()[2] = numbers[i];
    }
    // Sorting compares cell text, not numbers. This works for De because the six-wide field pads
    // with blanks, and a blank sorts before any digit.
    SortProjectTable(table, 3);
    // The blanks in front make the character order the order of the numbers.
    EXPECT_EQ(Column(table, 3), (std::vector<std::string>{"  9.50", " 30.00", " 50.00", " 50.00", "120.00"}));
    // The two 50.00 rows keep their insertion order (first50 before second50), which shows the
    // sort is stable.
    EXPECT_EQ(Column(table, 2)[2], "first50");
    EXPECT_EQ(Column(table, 2)[3], "second50");
    SortProjectTable(table, 2);
    EXPECT_EQ(Column(table, 2), (std::vector<std::string>{"b", "c", "e", "first50", "second50"}));
    // An index equal to the column count is out of range, so the call leaves Order untouched.
    SortProjectTable(table, kProjectTableColumns);  // no such column: nothing moves
    EXPECT_EQ(Column(table, 2).front(), "b");
}

TEST(FileOpenTable, ChoosingARowOpensItsFile) {
    Folder f;
    f.AddSpring("small.z13", 35, "S");
    f.AddSpring("large.z13", 60, "L");
    f.t.ctx.shell.CurrentFileName = "previous";
    // The scripted UI runs this function when the table would be shown. Sorting by Fn (column 16)
    // ascending makes the last row the spring with the largest Fn, which here is large.z13.
    f.t.ui.ProjectTableScripts.push_back([](AppContext& ctx, ProjectTable& table) {
        ScanProjectTable(ctx, table);
        SortProjectTable(table, 16);  // Fn: the larger spring is the stronger one here
        EXPECT_EQ(ProjectTableCaption(ctx), "ZEL13  " + ctx.shell.CurrentDirectory);
        OpenProjectTableRow(ctx, table, table.RowCount() - 1);
    });
    // Clearing the display first means any records found afterwards were drawn by opening the
    // chosen row.
    Clear(f.t.ctx.display);
    EXPECT_TRUE(RunMenuCommand(f.t.ctx, "mi_fileOpenTable"));
    EXPECT_TRUE(f.t.ui.Saw("project table"));
    // The opened file replaces "previous" as the current name, without its .z13 extension. Its De
    // and drawing number show that its spring was loaded, and it starts unmodified.
    EXPECT_EQ(f.t.ctx.shell.CurrentFileName, "large");
    EXPECT_EQ(f.t.ctx.spring.De, 60);
    EXPECT_EQ(f.t.ctx.spring.DrawingNo, "L");
    EXPECT_FALSE(f.t.ctx.shell.ModifiedFlag);
    EXPECT_FALSE(f.t.ctx.AbortFlag);
    EXPECT_FALSE(f.t.ctx.display.Records.empty());  // the result view
}

// A modified, named project makes the command ask to save first.
TEST(FileOpenTable, CancelledSavePromptShowsNoTable) {
    Folder f;
    f.t.ctx.shell.CurrentFileName = "ring";
    f.t.ctx.shell.ModifiedFlag = true;
    // Cancelling that question must end the command before any table is shown and leave the
    // current name as it was.
    RunMenuCommand(f.t.ctx, "mi_fileOpenTable");  // the save question answers Cancel
    EXPECT_TRUE(f.t.ui.Saw("question: Datei speichern"));
    EXPECT_FALSE(f.t.ui.Saw("project table"));
    EXPECT_EQ(f.t.ctx.shell.CurrentFileName, "ring");
}

}  // namespace
}  // namespace doza
