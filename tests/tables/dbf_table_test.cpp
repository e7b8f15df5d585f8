// The table interface on real files: opening by name, read-only folders and files, moving,
// field names, assignments written back, appending and deleting.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>

#include "support/test_context.h"
#include "support/write_faults.h"
#include "tables/dbf_table.h"
#include "table_fixtures.h"

namespace doza::test {
namespace {

namespace fs = std::filesystem;

// A DBF folder inside the test folder holding one numbered table.
struct TableFolder {
    // TestContext supplies the scratch folder, the context and the recording UI; it must be
    // declared before dbf and temp, because members are initialized in declaration order and both
    // strings read t.folder.
    TestContext t;
    std::string dbf = t.folder / "dbf";
    std::string temp = t.folder / "temp";
    // Points the context's DBF and temp settings at fresh subfolders and writes a numbered table
    // with count records under name; if building the table fails, the test fails but construction
    // carries on.
    explicit TableFolder(int count = 20, const std::string& name = "printout.dbf") {
        fs::create_directories(dbf);
        fs::create_directories(temp);
        t.ctx.settings.DbfDirectory = dbf;
        t.ctx.settings.TempDirectory = temp;
        EXPECT_TRUE(MakeNumberedTable(t.ctx, dbf + "/" + name, count));
    }
    // An ordinary user may enter the folders and write into the temp folder.
    void OpenToOrdinaryUsers() const {
        // The modes are octal: 0755 lets other users read and enter the folders, and 0777 on temp
        // lets them create the working copy there.
        fs::permissions(t.folder.Path(), fs::perms(0755));
        fs::permissions(dbf, fs::perms(0755));
        fs::permissions(temp, fs::perms(0777));
    }
};

TEST(DbfOpen, AddsTheExtensionOnlyToANameWithoutPoint) {
    TableFolder f;
    // "printout" contains no point, so ".dbf" is appended and the file is looked up in the folder
    // named by DbfDirectory.
    ASSERT_TRUE(DbfOpen(f.t.ctx, "printout"));
    // The stored Path uses the lower-case spelling that exists in the folder, and the table holds
    // the 20 records written by the fixture.
    EXPECT_EQ(f.t.ctx.table.Path, f.dbf + "/printout.dbf");
    EXPECT_EQ(DbfRecordCount(f.t.ctx), 20);
    DbfClose(f.t.ctx);
    EXPECT_FALSE(f.t.ctx.table.IsOpen);

    ASSERT_TRUE(DbfOpen(f.t.ctx, "PRINTOUT.DBF"));  // the folder's spelling of the name is found
    DbfClose(f.t.ctx);

    // "printout.db" already contains a point, so nothing is appended and no such file exists; the
    // failure raises AbortFlag and shows the not-found error with the full path.
    EXPECT_FALSE(DbfOpen(f.t.ctx, "printout.db"));
    EXPECT_TRUE(f.t.ctx.AbortFlag);
    EXPECT_EQ(f.t.ui.Shown.back(), "error: Datei " + f.dbf + "/printout.db nicht gefunden oder kein Zugriffsrecht !");
    // Opening, whether it succeeds or fails, never leaves a file named TEST.$$$ in the folder.
    EXPECT_FALSE(fs::exists(f.dbf + "/TEST.$$$"));
}

TEST(DbfOpen, ReadOnlyFolderIsWorkedOnAsACopyWithItsNotice) {
    TableFolder f;
    // A memo file beside the table shows that its companion file is copied along with the table.
    f.t.folder.Write("dbf/printout.dbt", "memo");
    f.OpenToOrdinaryUsers();
    // Mode 0555 takes write permission on the folder away from everyone, so the ordinary user
    // cannot create files in it.
    fs::permissions(f.dbf, fs::perms(0555));
    bool opened = false;
    {
        // The open runs as the ordinary user only inside this scope; the permissions below are
        // reset after the scope ends.
        OrdinaryUserRights user;
        opened = DbfOpen(f.t.ctx, "printout");
    }
    // Owner rights are given back before any ASSERT can return early, so the folder can still be
    // removed afterwards.
    fs::permissions(f.dbf, fs::perms::owner_all);
    ASSERT_TRUE(opened);
    // Path names the working copy in the temp folder, while SourcePath keeps the file it was
    // copied from.
    EXPECT_EQ(f.t.ctx.table.Path, f.temp + "/printout.dbf");
    EXPECT_EQ(f.t.ctx.table.SourcePath, f.dbf + "/printout.dbf");
    EXPECT_EQ(f.t.ctx.table.Notice, "Kein Schreibrecht f\x81r dbf-Ordner !  Bearbeitung im Tempor\x84r-Ordner.");
    EXPECT_TRUE(fs::exists(f.temp + "/printout.dbt"));
    // The change is posted into the copy only; reopening the original by its full path shows its
    // first name unchanged.
    ASSERT_TRUE(DbfSetText(f.t.ctx, "NAME", "changed"));
    ASSERT_TRUE(DbfPost(f.t.ctx));
    DbfClose(f.t.ctx);
    ASSERT_TRUE(DbfOpenPath(f.t.ctx, f.dbf + "/printout.dbf"));
    EXPECT_EQ(DbfGetText(f.t.ctx, 1), "Row 1               ");  // the original is untouched
}

TEST(DbfOpen, ReadOnlyFileIsCopiedAndTheCopyIsWritable) {
    TableFolder f;
    // Only the file is read-only and the folder stays writable, so no Notice is set, yet the table
    // is still worked on as a copy in the temp folder.
    fs::permissions(f.dbf + "/printout.dbf", fs::perms::owner_read | fs::perms::group_read);
    ASSERT_TRUE(DbfOpen(f.t.ctx, "printout"));
    EXPECT_EQ(f.t.ctx.table.Path, f.temp + "/printout.dbf");
    EXPECT_EQ(f.t.ctx.table.Notice, "");
    // The copy gets owner write permission although the source had none, so later posts into it
    // can succeed.
    EXPECT_NE(fs::status(f.temp + "/printout.dbf").permissions() & fs::perms::owner_write, fs::perms::none);
    EXPECT_FALSE(fs::exists(f.dbf + "/TEST.$$$"));
}

TEST(DbfOpen, ACopyThatCannotBeMadeAborts) {
    TableFolder f;
    f.OpenToOrdinaryUsers();
    fs::permissions(f.dbf, fs::perms(0555));
    f.t.ctx.settings.TempDirectory = f.dbf;  // the copy would replace the original
    {
        OrdinaryUserRights user;
        // The copy's target would be the source itself, in a folder the user cannot write, so
        // opening fails, raises AbortFlag and leaves no table open.
        EXPECT_FALSE(DbfOpen(f.t.ctx, "printout"));
    }
    fs::permissions(f.dbf, fs::perms::owner_all);
    EXPECT_TRUE(f.t.ctx.AbortFlag);
    EXPECT_FALSE(f.t.ctx.table.IsOpen);
}

// Whether the folder takes new files is asked of the system: nothing is written into it, which
// matters because it is the program's own folder unless configured otherwise.
TEST(DbfOpen, TheFolderIsNotWrittenToFindOutWhetherItIsWritable) {
    TableFolder f;
    // A file of that name that belongs to the user must survive opening with its content
    // unchanged.
    const std::string own = f.t.folder.Write("dbf/TEST.$$$", "the user's own");
    // Creating and removing a file would set the folder's modification time to now.
    const auto lastYear = fs::file_time_type::clock::now() - std::chrono::hours(24 * 365);
    // The folder's time is set back a year, so any file created and deleted while opening would
    // show up as a changed time in the check below.
    fs::last_write_time(f.dbf, lastYear);
    ASSERT_TRUE(DbfOpen(f.t.ctx, "printout"));
    DbfClose(f.t.ctx);
    // An equal time shows that opening created and removed nothing in the folder.
    EXPECT_EQ(fs::last_write_time(f.dbf), lastYear);
    EXPECT_EQ(ReadFile(own), "the user's own");
}

TEST(DbfGoto, BeyondTheEndTakesTheLastRecordAndLogsIt) {
    TableFolder f;
    ASSERT_TRUE(DbfOpen(f.t.ctx, "printout"));
    // Records are numbered from 1; field 3 of record 7 holds 7, right-aligned in five characters.
    DbfGoto(f.t.ctx, 7);
    EXPECT_EQ(DbfRecNo(f.t.ctx), 7);
    EXPECT_EQ(DbfGetText(f.t.ctx, 3), "    7");
    EXPECT_TRUE(f.t.ctx.messages.Lines.empty());
    // A record past the last one is clamped to record 20, and exactly one line naming the
    // requested number is logged.
    DbfGoto(f.t.ctx, 1000);
    EXPECT_EQ(DbfRecNo(f.t.ctx), 20);
    EXPECT_EQ(DbfGetText(f.t.ctx, 1), "Row 20              ");
    EXPECT_EQ(f.t.ctx.messages.Lines, std::vector<std::string>{"DBF #1000 not found."});
    // Record 0 lies below the first record and moves to record 1.
    DbfGoto(f.t.ctx, 0);
    EXPECT_EQ(DbfRecNo(f.t.ctx), 1);
}

TEST(DbfFields, NamesNumbersAndTexts) {
    TableFolder f;
    ASSERT_TRUE(DbfOpen(f.t.ctx, "printout"));
    // Field numbers run from 1 to 4; both 0 and 5 give an empty name.
    EXPECT_EQ(DbfFieldName(f.t.ctx, 1), "NAME");
    EXPECT_EQ(DbfFieldName(f.t.ctx, 4), "FLAG");
    EXPECT_EQ(DbfFieldName(f.t.ctx, 0), "");
    EXPECT_EQ(DbfFieldName(f.t.ctx, 5), "");
    // The lookup by name ignores case, so "amount" finds AMOUNT as field 2, and an unknown name
    // gives 0.
    EXPECT_EQ(DbfFieldNumber(f.t.ctx, "amount"), 2);
    EXPECT_EQ(DbfFieldNumber(f.t.ctx, "missing"), 0);
    DbfGoto(f.t.ctx, 4);
    // AMOUNT grows by 1.50 per record, so record 4 shows 6.00 in eight characters with two
    // decimals.
    EXPECT_EQ(DbfGetText(f.t.ctx, 2), "    6.00");
    EXPECT_EQ(DbfGetText(f.t.ctx, 4), "T");
    // A field number past the last one gives empty text.
    EXPECT_EQ(DbfGetText(f.t.ctx, 9), "");
}

TEST(DbfFields, ElevenCharacterNamesAddressTheFieldOfTheirFirstTen) {
    TestContext t;
    const std::string path = t.folder / "w.dbf";
    // The stored name is cut to ten characters, and SIGZUL_FAC fills all ten; the numeric field is
    // 5 wide with 3 decimals.
    ASSERT_TRUE(DbfCreate(t.ctx, path, {{"SIGZUL_FAC", 'N', 5, 3}, {"NAME", 'C', 4, 0}}));
    ASSERT_TRUE(DbfOpenPath(t.ctx, path));
    ASSERT_TRUE(DbfAppend(t.ctx));
    // Only the first ten characters of the requested name are compared, ignoring case, so both
    // "SigZul_FacX" and "SIGZUL_FACTOR" reach field 1.
    EXPECT_EQ(DbfFieldNumber(t.ctx, "SigZul_FacX"), 1);
    ASSERT_TRUE(DbfSetReal(t.ctx, "SIGZUL_FACTOR", 0.75L));
    // 0.75 written into width 5 with 3 decimals becomes "0.750".
    EXPECT_EQ(DbfGetText(t.ctx, 1), "0.750");
}

TEST(DbfAssignments, PostedValuesSurviveReopeningInTheirStoredForm) {
    TableFolder f(3);
    ASSERT_TRUE(DbfOpen(f.t.ctx, "printout"));
    DbfGoto(f.t.ctx, 2);
    // The text is longer than the 20-character NAME field; only the first 20 characters are kept.
    ASSERT_TRUE(DbfSetText(f.t.ctx, "name", "Gr\xFC\xDF" "e \xD6l and a very long tail"));  // Windows code page
    ASSERT_TRUE(DbfSetReal(f.t.ctx, "AMOUNT", -1234.567L));
    ASSERT_TRUE(DbfSetInteger(f.t.ctx, "COUNT", 42));
    ASSERT_TRUE(DbfSetLogical(f.t.ctx, "FLAG", false));
    // The four assignments stay in the record buffer until DbfPost writes the record.
    ASSERT_TRUE(DbfPost(f.t.ctx));
    DbfClose(f.t.ctx);

    const std::string bytes = ReadFile(f.dbf + "/printout.dbf");
    EXPECT_NE(bytes.find("Gr\x81\xE1" "e \x99l and a very "), std::string::npos);  // DOS code page on disk
    // The file still ends with the dBase end-of-file byte 0x1A after the last record.
    EXPECT_EQ(bytes.back(), '\x1A');
    ASSERT_TRUE(DbfOpen(f.t.ctx, "printout"));
    DbfGoto(f.t.ctx, 2);
    // When read back, the text is in the Windows code page again and cut to the field's 20
    // characters.
    EXPECT_EQ(DbfGetText(f.t.ctx, 1), "Gr\xFC\xDF" "e \xD6l and a very ");
    // -1234.567 in a field 8 wide with 2 decimals is rounded to -1234.57.
    EXPECT_EQ(DbfGetText(f.t.ctx, 2), "-1234.57");
    EXPECT_EQ(DbfGetText(f.t.ctx, 3), "   42");
    EXPECT_EQ(DbfGetText(f.t.ctx, 4), "F");
    DbfGoto(f.t.ctx, 3);
    // Record 3 next to it keeps its own name.
    EXPECT_EQ(DbfGetText(f.t.ctx, 1), "Row 3               ");
}

TEST(DbfAssignments, RefusedAssignmentsChangeNothing) {
    TableFolder f(1);
    ASSERT_TRUE(DbfOpen(f.t.ctx, "printout"));
    // Each case pairs an assignment that must be refused with the start of the error it shows; the
    // table's path is appended in the check.
    struct Case {
        const char* what;
        bool (*assign)(AppContext&);
        std::string message;
    } cases[] = {
        {"unknown field", [](AppContext& c) { return DbfSetText(c, "NOSUCH", "x"); }, "error: Feld NOSUCH nicht gefunden in "},
        {"number too wide", [](AppContext& c) { return DbfSetReal(c, "AMOUNT", 123456789.0L); },
         "error: Wert passt nicht in Feld AMOUNT von "},
        {"integer too wide", [](AppContext& c) { return DbfSetInteger(c, "COUNT", 123456); },
         "error: Wert passt nicht in Feld COUNT von "},
        {"text in a number field", [](AppContext& c) { return DbfSetText(c, "COUNT", "1234567"); },
         "error: Wert passt nicht in Feld COUNT von "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // AbortFlag is cleared before every case, so each refusal is seen to raise it on its own.
        f.t.ctx.AbortFlag = false;
        EXPECT_FALSE(c.assign(f.t.ctx));
        EXPECT_TRUE(f.t.ctx.AbortFlag);
        EXPECT_EQ(f.t.ui.Shown.back(), c.message + f.dbf + "/printout.dbf");
    }
    // None of the refused assignments marked the record as changed, and AMOUNT still holds its
    // stored 1.50.
    EXPECT_FALSE(f.t.ctx.table.Changed);
    EXPECT_EQ(DbfGetText(f.t.ctx, 2), "    1.50");
    // Decimals give way before the integer part does.
    ASSERT_TRUE(DbfSetReal(f.t.ctx, "AMOUNT", 1234567.25L));
    // With two decimals 1234567.25 would need 10 characters, but the field holds only 8, so the
    // decimals are dropped and the integer part fills the field; 123456789 needs 9 characters even
    // without decimals and is refused.
    EXPECT_EQ(DbfGetText(f.t.ctx, 2), " 1234567");
}

TEST(DbfAppend, NewRecordsRaiseTheCountAndTheDate) {
    TableFolder f(2);
    std::string bytes = ReadFile(f.dbf + "/printout.dbf");
    // Byte 1 of the dBase header holds the year of the last change, counted from 1900.
    bytes[1] = 80;  // an old date: 1980
    f.t.folder.Write("dbf/printout.dbf", bytes);
    ASSERT_TRUE(DbfOpen(f.t.ctx, "printout"));
    // Appending moves the position to the new record, number 3.
    ASSERT_TRUE(DbfAppend(f.t.ctx));
    EXPECT_EQ(DbfRecNo(f.t.ctx), 3);
    ASSERT_TRUE(DbfSetText(f.t.ctx, "NAME", "appended"));
    DbfGoto(f.t.ctx, 1);  // leaving the new record writes it
    bytes = ReadFile(f.dbf + "/printout.dbf");
    // Byte 4 is the lowest byte of the header's record count, which is now 3, and the year byte
    // was raised above the old 80.
    EXPECT_EQ(bytes[4], 3);
    EXPECT_GT(static_cast<unsigned char>(bytes[1]), 80);
    DbfClose(f.t.ctx);
    ASSERT_TRUE(DbfOpen(f.t.ctx, "printout"));
    DbfGoto(f.t.ctx, 3);
    EXPECT_EQ(DbfGetText(f.t.ctx, 1), "appended            ");
}

TEST(DbfWrite, AFailedWriteLeavesTheFileAsItWas) {
    TableFolder f(2);
    const std::string before = ReadFile(f.dbf + "/printout.dbf");
    ASSERT_TRUE(DbfOpen(f.t.ctx, "printout"));
    ASSERT_TRUE(DbfSetText(f.t.ctx, "NAME", "lost?"));
    {
        // Inside this scope the post fails and must leave no partial record or header behind.
        FileSizeLimit fullDisk(16);
        EXPECT_FALSE(DbfPost(f.t.ctx));
    }
    EXPECT_TRUE(f.t.ctx.AbortFlag);
    EXPECT_EQ(ReadFile(f.dbf + "/printout.dbf"), before);
    EXPECT_TRUE(DbfPost(f.t.ctx));  // still pending, written now
    EXPECT_NE(ReadFile(f.dbf + "/printout.dbf"), before);
}

TEST(DbfIndex, OrdersTheWalkAndWritesTheIndexFile) {
    // The table starts empty, so the four names become records 1 to 4 in the listed order.
    TableFolder f(0);
    ASSERT_TRUE(DbfOpen(f.t.ctx, "printout"));
    for (const char* name : {"Delta", "alpha", "Charlie", "Bravo"}) {
        ASSERT_TRUE(DbfAppend(f.t.ctx));
        ASSERT_TRUE(DbfSetText(f.t.ctx, "NAME", name));
    }
    // Posting writes the last appended record before the index is built.
    ASSERT_TRUE(DbfPost(f.t.ctx));
    DbfGoto(f.t.ctx, 3);
    // The key field's name is matched ignoring case, and the index file names.ndx goes into the
    // temp folder, not next to the table.
    ASSERT_TRUE(DbfIndex(f.t.ctx, "name", "names"));
    EXPECT_EQ(DbfRecNo(f.t.ctx), 3);  // the current record stays
    EXPECT_TRUE(fs::exists(f.temp + "/names.ndx"));
    ASSERT_TRUE(DbfFirst(f.t.ctx));
    std::vector<long> walk{DbfRecNo(f.t.ctx)};
    while (DbfNext(f.t.ctx)) walk.push_back(DbfRecNo(f.t.ctx));
    // Bravo is record 4, Charlie 3, Delta 1 and alpha 2, since a lower-case letter sorts after
    // every capital.
    EXPECT_EQ(walk, (std::vector<long>{4, 3, 1, 2}));  // byte order: capitals first
    // The walk ended on record 2, and stepping back in index order reaches record 1.
    EXPECT_TRUE(DbfPrior(f.t.ctx));
    EXPECT_EQ(DbfRecNo(f.t.ctx), 1);
    // A key field that does not exist refuses the index.
    EXPECT_FALSE(DbfIndex(f.t.ctx, "nosuch", "names"));
}

TEST(DbfDelete, DeletedRecordsStayUntilPackAndHideInSelection) {
    TableFolder f(3);
    ASSERT_TRUE(DbfOpen(f.t.ctx, "printout"));
    DbfGoto(f.t.ctx, 2);
    // Setting the deletion mark keeps the record in the file, and closing writes it.
    ASSERT_TRUE(DbfSetDeleted(f.t.ctx, true));
    EXPECT_TRUE(DbfIsDeleted(f.t.ctx));
    DbfClose(f.t.ctx);
    const std::string bytes = ReadFile(f.dbf + "/printout.dbf");
    ASSERT_TRUE(DbfOpen(f.t.ctx, "printout"));
    // After reopening, the marked record is still counted.
    EXPECT_EQ(DbfRecordCount(f.t.ctx), 3);
    // With HideDeleted set, stepping on from record 1 skips the marked record 2 and lands on
    // record 3.
    f.t.ctx.table.HideDeleted = true;
    DbfFirst(f.t.ctx);
    EXPECT_TRUE(DbfNext(f.t.ctx));
    EXPECT_EQ(DbfRecNo(f.t.ctx), 3);
}

}  // namespace
}  // namespace doza::test
