// The material table: the delivered materials, the lookup without a window and the material
// command through the scripted browse window.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "spring/material_table.h"
#include "support/test_context.h"
#include "tables/dbf_table.h"

namespace doza::test {
namespace {

namespace fs = std::filesystem;

// A context whose DBF folder holds a copy of the delivered material table.
struct MaterialFolder {
    // t is declared first because dbf is derived from its folder.
    TestContext t;
    std::string dbf = t.folder / "dbf";
    // The delivered table is copied into the DBF folder, so tests can change or replace it without
    // touching the delivered file.
    MaterialFolder() {
        fs::create_directories(dbf);
        fs::copy_file(SourceDataFile("zel9wst.dbf"), dbf + "/zel9wst.dbf");
        t.ctx.settings.DbfDirectory = dbf;
    }
};

TEST(MaterialTable, DeliveredRowsHoldTheResearchedValues) {
    // One expected row: the record number and the values that record must hold.
    struct Expected {
        std::uint16_t recNo;
        const char* name;
        int E;
        Real rho;
        int Rm0;
        Real DR0;
        int RmMax;
        int RmSlope;
        Real factor;
    } rows[] = {
        {1, "C75S +QT", 206000, 7.85L, 1430, 1, 1900, 250, 0.75L},
        {2, "C67S +QT", 206000, 7.85L, 1430, 1, 1700, 250, 0.75L},
        {5, "1.4310 +C1300", 179000, 7.90L, 1300, 1, 0, 0, 0.55L},
        {8, "17-7PH C/CH900", 203000, 7.80L, 1380, 1, 0, 0, 0.75L},
        {13, "CuSn8 spring hard", 110000, 8.80L, 720, 1, 0, 0, 0.55L},
    };
    TestContext t;  // the table next to the built program, as delivered
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // LookupMaterial reads the record named by MaterialRecNo into MaterialRow.
        t.ctx.spring.MaterialRecNo = row.recNo;
        ASSERT_TRUE(LookupMaterial(t.ctx));
        const MaterialTableRow& m = t.ctx.spring.MaterialRow;
        // Name is padded to 20 characters, so only the expected prefix is compared.
        EXPECT_EQ(m.Name.substr(0, std::string(row.name).size()), row.name);
        EXPECT_EQ(m.Name.size(), 20u);
        EXPECT_EQ(m.E, row.E);
        // Real values are compared as double within 1e-9.
        EXPECT_NEAR(static_cast<double>(m.rho), static_cast<double>(row.rho), 1e-9);
        EXPECT_EQ(m.Rm0, row.Rm0);
        EXPECT_NEAR(static_cast<double>(m.DR0), static_cast<double>(row.DR0), 1e-9);
        EXPECT_EQ(m.RmMax, row.RmMax);
        EXPECT_EQ(m.RmSlope, row.RmSlope);
        EXPECT_NEAR(static_cast<double>(m.SigZulFactor), static_cast<double>(row.factor), 1e-9);
        EXPECT_EQ(m.Field29, row.recNo);  // the section of the sources
    }
    // No row logged a line, and no table is left open after the lookups.
    EXPECT_TRUE(t.ctx.messages.Lines.empty());
    EXPECT_FALSE(t.ctx.table.IsOpen);
}

TEST(MaterialTable, EveryDeliveredRowIsUsable) {
    MaterialFolder f;
    ASSERT_TRUE(DbfOpen(f.t.ctx, "zel9wst"));
    // The delivered table has 29 fields; the record count is read again on each pass.
    EXPECT_EQ(DbfFieldCount(f.t.ctx), 29);
    EXPECT_GE(DbfRecordCount(f.t.ctx), 12);
    for (long n = 1; n <= DbfRecordCount(f.t.ctx); ++n) {
        DbfGoto(f.t.ctx, n);
        // ReadMaterialRow converts the current record of the open table.
        const MaterialTableRow m = ReadMaterialRow(f.t.ctx);
        SCOPED_TRACE(m.Name);
        EXPECT_GT(m.E, 100000);
        EXPECT_GT(m.rho, 7);
        EXPECT_GT(m.Rm0, 500);
        EXPECT_GT(m.DR0, 0);  // 0 would stop the strength law
        EXPECT_GT(m.SigZulFactor, 0.5L);
        // Every row also has to carry text in Text28.
        EXPECT_FALSE(m.Text28.empty());
    }
}

TEST(MaterialLookup, BeyondTheEndTakesTheLastRowAndLogsIt) {
    MaterialFolder f;
    f.t.ctx.spring.MaterialRecNo = 1000;
    // Record 1000 is past the last row; the lookup still succeeds with the last row and logs the
    // requested number, and MaterialRecNo keeps 1000.
    ASSERT_TRUE(LookupMaterial(f.t.ctx));
    EXPECT_EQ(f.t.ctx.spring.MaterialRow.Name, "CuSn8 spring hard   ");
    EXPECT_EQ(f.t.ctx.messages.Lines, std::vector<std::string>{"DBF #1000 not found."});
    EXPECT_EQ(f.t.ctx.spring.MaterialRecNo, 1000);
}

TEST(MaterialLookup, AMissingOrBrokenTableKeepsTheMaterial) {
    // Two cases: no file at all, and a text file longer than a dBase header's 32 bytes.
    for (const char* content : {"", "not a table at all, but longer than thirty-two bytes"}) {
        SCOPED_TRACE(content);
        TestContext t;
        t.ctx.settings.DbfDirectory = t.folder.Path().string();
        // An empty content writes no file at all.
        if (*content) t.folder.Write("zel9wst.dbf", content);
        t.ctx.spring.MaterialRow.Name = "kept";
        // Either way the lookup fails, raises AbortFlag, logs the single fatal line and keeps the
        // earlier MaterialRow.
        EXPECT_FALSE(LookupMaterial(t.ctx));
        EXPECT_TRUE(t.ctx.AbortFlag);
        EXPECT_EQ(t.ctx.spring.MaterialRow.Name, "kept");
        EXPECT_EQ(t.ctx.messages.Lines, std::vector<std::string>{"Fatal  : zel9wst DBF error"});
        EXPECT_FALSE(t.ctx.table.IsOpen);
    }
}

// Loading thousands of projects in one process reads the table once: it is kept while the file
// has the same identity, size and modification time, and read again when any of them changes.
TEST(MaterialLookup, TableIsKeptUntilItsFileChanges) {
    MaterialFolder f;
    const std::string path = f.dbf + "/zel9wst.dbf";
    const std::string delivered = test::ReadFile(path);
    const std::string first = "C75S +QT";
    const std::size_t name = delivered.find(first);
    ASSERT_NE(name, std::string::npos);
    std::string edited = delivered;
    // Both names are 8 characters long, so the edited file has the same size.
    edited.replace(name, first.size(), "EDITED 1");
    f.t.ctx.spring.MaterialRecNo = 1;

    // The first lookup reads the table and keeps it.
    ASSERT_TRUE(LookupMaterial(f.t.ctx));
    EXPECT_EQ(f.t.ctx.spring.MaterialRow.Name, "C75S +QT            ");

    // Same bytes count, same time: the kept table answers, the file is not read.
    const auto time = fs::last_write_time(path);
    {
        // Opened with in and out together, the file is overwritten in place rather than truncated,
        // so it keeps its identity and size.
        std::ofstream out(path, std::ios::binary | std::ios::in | std::ios::out);
        out.write(edited.data(), static_cast<std::streamsize>(edited.size()));
    }
    // Putting the old time back makes the edited file match the kept table in identity, size and
    // time.
    fs::last_write_time(path, time);
    ASSERT_TRUE(LookupMaterial(f.t.ctx));
    EXPECT_EQ(f.t.ctx.spring.MaterialRow.Name, "C75S +QT            ");

    // A new modification time alone makes it read again.
    fs::last_write_time(path, time + std::chrono::seconds(1));
    ASSERT_TRUE(LookupMaterial(f.t.ctx));
    EXPECT_EQ(f.t.ctx.spring.MaterialRow.Name, "EDITED 1            ");

    // So does a file replaced by another one, whatever its time.
    const std::string replacement = f.t.folder.Write("replacement.dbf", delivered);
    fs::last_write_time(replacement, time + std::chrono::seconds(1));
    fs::rename(replacement, path);
    ASSERT_TRUE(LookupMaterial(f.t.ctx));
    EXPECT_EQ(f.t.ctx.spring.MaterialRow.Name, "C75S +QT            ");

    // And a table taken away is missed at once.
    fs::remove(path);
    // Once the file is removed, the lookup fails, shows the not-found error and logs the fatal
    // line last.
    EXPECT_FALSE(LookupMaterial(f.t.ctx));
    EXPECT_TRUE(f.t.ui.Saw("error: Datei " + path + " nicht gefunden oder kein Zugriffsrecht !"));
    ASSERT_FALSE(f.t.ctx.messages.Lines.empty());
    EXPECT_EQ(f.t.ctx.messages.Lines.back(), "Fatal  : zel9wst DBF error");
}

// A lookup reads only: the open table stays open, and nothing is written beside the table.
TEST(MaterialLookup, LeavesTheOpenTableAndTheFolderAlone) {
    MaterialFolder f;
    const std::string other = f.dbf + "/other.dbf";
    fs::copy_file(f.dbf + "/zel9wst.dbf", other);
    // other.dbf is open as the current table and stands on record 4 during the lookup.
    ASSERT_TRUE(DbfOpen(f.t.ctx, "other"));
    DbfGoto(f.t.ctx, 4);
    f.t.ctx.spring.MaterialRecNo = 2;
    ASSERT_TRUE(LookupMaterial(f.t.ctx));
    EXPECT_EQ(f.t.ctx.spring.MaterialRow.Name, "C67S +QT            ");
    // The lookup leaves that table open on the same source and the same record.
    EXPECT_TRUE(f.t.ctx.table.IsOpen);
    EXPECT_EQ(f.t.ctx.table.SourcePath, other);
    EXPECT_EQ(DbfRecNo(f.t.ctx), 4);
    DbfClose(f.t.ctx);
    std::vector<std::string> names;
    // After closing, the folder holds only the two tables: the lookup wrote no index or other file
    // there.
    for (const auto& entry : fs::directory_iterator(f.dbf)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"other.dbf", "zel9wst.dbf"}));
}

TEST(SelectMaterial, PickingARowTakesItIntoTheSpring) {
    MaterialFolder f;
    // Record 9 is the one the browse window must stand on when it opens.
    f.t.ctx.spring.MaterialRecNo = 9;
    long preselected = 0, firstInOrder = 0;
    // The browse script records the preselected record and the first record in the window's order,
    // then moves to record 12 and answers OK.
    f.t.ui.BrowseScripts.push_back([&](AppContext& c) {
        preselected = DbfRecNo(c);
        DbfFirst(c);
        firstInOrder = DbfRecNo(c);
        DbfGoto(c, 12);
        return true;
    });
    // With mode 1, the row picked and confirmed is taken into the spring.
    ASSERT_TRUE(SelectMaterial(f.t.ctx, 1));
    EXPECT_EQ(preselected, 9);
    EXPECT_EQ(firstInOrder, 5);  // ordered by name: "1.4310 +C1300" comes first
    EXPECT_EQ(f.t.ctx.spring.MaterialRecNo, 12);
    EXPECT_EQ(f.t.ctx.spring.MaterialRow.Name, "CuBe2 TH04          ");
    EXPECT_EQ(f.t.ctx.spring.MaterialRow.Rm0, 1172);
    EXPECT_EQ(f.t.ui.Shown.back(), "browse: Material   ");
    // The name index is written as zel9wst.ndx into the test folder, not into the DBF folder.
    EXPECT_TRUE(fs::exists(f.t.folder / "zel9wst.ndx"));
    // Afterwards the table is closed and HelpTopic is reset to 0.
    EXPECT_FALSE(f.t.ctx.table.IsOpen);
    EXPECT_EQ(f.t.ctx.table.HelpTopic, 0);
}

TEST(SelectMaterial, CancelAndEditingModeLeaveTheSpringAlone) {
    MaterialFolder f;
    f.t.ctx.spring.MaterialRecNo = 2;
    f.t.ctx.spring.MaterialRow.Name = "before";
    EXPECT_FALSE(SelectMaterial(f.t.ctx, 1));  // no script: cancelled
    EXPECT_TRUE(f.t.ctx.AbortFlag);
    EXPECT_EQ(f.t.ctx.spring.MaterialRecNo, 2);
    EXPECT_EQ(f.t.ctx.spring.MaterialRow.Name, "before");

    f.t.ctx.AbortFlag = false;
    int helpTopic = 0;
    // In mode 0 the script records the help topic set for the window, then edits and posts record
    // 3's name.
    f.t.ui.BrowseScripts.push_back([&](AppContext& c) {
        helpTopic = c.table.HelpTopic;
        DbfGoto(c, 3);
        return DbfSetText(c, "NAME", "edited") && DbfPost(c);
    });
    // In this mode the title also shows the table's path, and nothing is taken into the spring,
    // although the script returned true.
    EXPECT_TRUE(SelectMaterial(f.t.ctx, 0));
    EXPECT_EQ(helpTopic, 9590);
    EXPECT_EQ(f.t.ui.Shown.back(), "browse: Material    (" + f.dbf + "/zel9wst.dbf)");
    EXPECT_EQ(f.t.ctx.spring.MaterialRecNo, 2);
    EXPECT_EQ(f.t.ctx.spring.MaterialRow.Name, "before");
    f.t.ctx.spring.MaterialRecNo = 3;
    // The lookup after the edit returns the edited name, so the post reached the file.
    ASSERT_TRUE(LookupMaterial(f.t.ctx));
    EXPECT_EQ(f.t.ctx.spring.MaterialRow.Name, "edited              ");
}

TEST(SelectMaterial, AMissingTableIsLogged) {
    TestContext t;
    t.ctx.settings.DbfDirectory = t.folder.Path().string();
    EXPECT_FALSE(SelectMaterial(t.ctx, 1));
    // With no table in the DBF folder, the selection fails, raises AbortFlag, logs only the fatal
    // line and shows the not-found error.
    EXPECT_TRUE(t.ctx.AbortFlag);
    EXPECT_EQ(t.ctx.messages.Lines, std::vector<std::string>{"Fatal  : zel9wst DBF error"});
    EXPECT_TRUE(t.ui.Saw("error: Datei " + (t.folder / "zel9wst.dbf") + " nicht gefunden oder kein Zugriffsrecht !"));
}

}  // namespace
}  // namespace doza::test
