// The browse window's operations: the window through the UI port, search, appending from
// tables and delimited text, pack, HTML export and the print layout.
#include <gtest/gtest.h>

#include "support/test_context.h"
#include "support/write_faults.h"
#include "base/text_file.h"
#include "tables/dbf_browse.h"
#include "tables/dbf_table.h"
#include "table_fixtures.h"

namespace doza::test {
namespace {

// Tests the browse window's operations on a numbered table that each test creates in its own
// temporary context. OpenTable builds the table with MakeNumberedTable, opens it and sets the list
// and record titles that the captions and printed headings use. The scripted UI stands in for the
// window: it records each shown text in Shown and answers from BrowseScripts, TextInputs and
// FileChoices queued before the call. Failure cases put a FileSizeLimit around the write and then
// compare the file with its earlier bytes. The expected values follow the numbered rows: name "Row
// n", amount n × 1.50, count n.
struct OpenTable {
    TestContext t;
    std::string path = t.folder / "items.dbf";
    explicit OpenTable(int count) {
        EXPECT_TRUE(MakeNumberedTable(t.ctx, path, count));
        EXPECT_TRUE(DbfOpenPath(t.ctx, path));
        DbfSetTitles(t.ctx, "Liste", "Artikel");
    }
};

TEST(DbfBrowse, CaptionsOkAndCancel) {
    OpenTable o(5);
    // Mode 1 puts the record title first with three blanks before the list title; mode 0 uses two
    // blanks and adds the table's path in parentheses.
    EXPECT_EQ(DbfBrowseCaption(o.t.ctx, 1), "Artikel   Liste");
    EXPECT_EQ(DbfBrowseCaption(o.t.ctx, 0), "Artikel  Liste  (" + o.path + ")");

    // The script runs in place of the user while the window is open: it checks that deleted
    // records are hidden, moves to record 4 and returns true for OK. Afterwards record 4 stays
    // current and HideDeleted is false again.
    o.t.ui.BrowseScripts.push_back([](AppContext& c) {
        EXPECT_TRUE(c.table.HideDeleted);
        DbfGoto(c, 4);
        return true;
    });
    EXPECT_TRUE(DbfBrowse(o.t.ctx, "", 1));
    EXPECT_FALSE(o.t.ctx.AbortFlag);
    EXPECT_EQ(DbfRecNo(o.t.ctx), 4);
    EXPECT_FALSE(o.t.ctx.table.HideDeleted);

    EXPECT_FALSE(DbfBrowse(o.t.ctx, "", 0));  // no script: the window is cancelled
    // With the script queue empty the scripted UI cancels the window, so DbfBrowse returns false
    // and sets AbortFlag; the window is still recorded with its mode-0 caption.
    EXPECT_TRUE(o.t.ctx.AbortFlag);
    EXPECT_EQ(o.t.ui.Shown.back(), "browse: Artikel  Liste  (" + o.path + ")");
}

// The term is found anywhere in the text, so "row 1" matches Row 1 and then Row 10, 11 and 12,
// each search going on after the current record. A search that finds nothing more keeps record 12
// current and shows a message.
TEST(DbfSearch, FindsFromTheStartThenAfterTheCurrentRecord) {
    OpenTable o(12);
    ASSERT_TRUE(DbfSearch(o.t.ctx, "row 1"));  // case ignored
    EXPECT_EQ(DbfRecNo(o.t.ctx), 1);
    ASSERT_TRUE(DbfSearchNext(o.t.ctx));
    EXPECT_EQ(DbfRecNo(o.t.ctx), 10);
    ASSERT_TRUE(DbfSearchNext(o.t.ctx));
    EXPECT_EQ(DbfRecNo(o.t.ctx), 11);
    ASSERT_TRUE(DbfSearchNext(o.t.ctx));
    EXPECT_EQ(DbfRecNo(o.t.ctx), 12);
    EXPECT_FALSE(DbfSearchNext(o.t.ctx));
    EXPECT_EQ(DbfRecNo(o.t.ctx), 12);
    EXPECT_EQ(o.t.ui.Shown.back(), "message: row 1 nicht gefunden");

    // DbfSearchAsk takes its term from the queued input; 16.50 is the amount of row 11 (11 ×
    // 1.50), so number fields are matched by their stored text too.
    o.t.ui.TextInputs.push_back("16.50");  // a number field is searched as well
    ASSERT_TRUE(DbfSearchAsk(o.t.ctx));
    EXPECT_EQ(DbfRecNo(o.t.ctx), 11);
    EXPECT_EQ(o.t.ui.Shown[o.t.ui.Shown.size() - 1], "input: ZEL13");
}

// Records 1 and 3 are marked deleted, so pack keeps 2 of 4. Byte 4 of the header is the low byte
// of the record count and reads 2, and the file still ends with the 0x1A end mark; after
// reopening, records 1 and 2 are the former Row 2 and Row 4.
TEST(DbfPack, RemovesDeletedRecordsAndRewritesTheHeader) {
    OpenTable o(4);
    for (long n : {1L, 3L}) {
        DbfGoto(o.t.ctx, n);
        ASSERT_TRUE(DbfSetDeleted(o.t.ctx, true));
    }
    ASSERT_TRUE(DbfPack(o.t.ctx));
    EXPECT_EQ(DbfRecordCount(o.t.ctx), 2);
    DbfClose(o.t.ctx);
    const std::string bytes = ReadFile(o.path);
    EXPECT_EQ(bytes[4], 2);
    EXPECT_EQ(bytes.back(), '\x1A');
    ASSERT_TRUE(DbfOpenPath(o.t.ctx, o.path));
    EXPECT_EQ(DbfGetText(o.t.ctx, 1), "Row 2               ");
    DbfGoto(o.t.ctx, 2);
    EXPECT_EQ(DbfGetText(o.t.ctx, 1), "Row 4               ");
}

TEST(DbfPack, AFailedPackKeepsEveryRecord) {
    OpenTable o(3);
    DbfGoto(o.t.ctx, 2);
    ASSERT_TRUE(DbfSetDeleted(o.t.ctx, true));
    const std::string before = ReadFile(o.path);
    {
        // Any write past 16 bytes fails while this object lives; the block ends it before the
        // checks, which show the file byte-for-byte unchanged and all three records, the deleted
        // one included, still counted.
        FileSizeLimit fullDisk(16);
        EXPECT_FALSE(DbfPack(o.t.ctx));
    }
    EXPECT_EQ(ReadFile(o.path), before);
    EXPECT_EQ(DbfRecordCount(o.t.ctx), 3);
}

// The source table has COUNT and NAME in another order, plus EXTRA, which the target lacks; its
// record 2 is deleted and is not copied, so 2 + 2 = 4 records. Fields are matched by name: NAME is
// cut to 20 characters, COUNT is written again for the 5-wide integer field (9.50 becomes 10), and
// AMOUNT, which the source lacks, stays blank.
TEST(DbfAppendTable, CopiesValidRecordsByFieldName) {
    OpenTable o(2);
    TestContext other;
    const std::string otherPath = other.folder / "other.dbf";
    ASSERT_TRUE(DbfCreate(other.ctx, otherPath, {{"COUNT", 'N', 10, 2}, {"NAME", 'C', 30, 0}, {"EXTRA", 'C', 3, 0}}));
    ASSERT_TRUE(DbfOpenPath(other.ctx, otherPath));
    for (const auto& [name, count] : std::vector<std::pair<std::string, double>>{{"copied", 7}, {"gone", 8}, {"long name that is cut here", 9.5}}) {
        ASSERT_TRUE(DbfAppend(other.ctx));
        ASSERT_TRUE(DbfSetText(other.ctx, "NAME", name));
        ASSERT_TRUE(DbfSetReal(other.ctx, "COUNT", count));
    }
    DbfGoto(other.ctx, 2);
    ASSERT_TRUE(DbfSetDeleted(other.ctx, true));
    DbfClose(other.ctx);

    ASSERT_TRUE(DbfAppendTable(o.t.ctx, otherPath));
    EXPECT_EQ(DbfRecordCount(o.t.ctx), 4);
    DbfClose(o.t.ctx);
    ASSERT_TRUE(DbfOpenPath(o.t.ctx, o.path));
    DbfGoto(o.t.ctx, 3);
    EXPECT_EQ(DbfGetText(o.t.ctx, 1), "copied              ");
    EXPECT_EQ(DbfGetText(o.t.ctx, 3), "    7");  // 7.00 formatted again for an integer field
    EXPECT_EQ(DbfGetText(o.t.ctx, 2), "        ");
    DbfGoto(o.t.ctx, 4);
    EXPECT_EQ(DbfGetText(o.t.ctx, 1), "long name that is cu");
    EXPECT_EQ(DbfGetText(o.t.ctx, 3), "   10");

    // A file that is not a table is refused and no record is appended.
    EXPECT_FALSE(DbfAppendTable(o.t.ctx, o.t.folder.Write("bad.dbf", "no table")));
    EXPECT_EQ(DbfRecordCount(o.t.ctx), 4);
}

TEST(DbfDelimited, SavedTextAppendsBackToTheSameRecords) {
    OpenTable o(3);
    DbfGoto(o.t.ctx, 2);
    // The name holds quotes, a comma and a byte above 127, the cases the text format must quote,
    // double or convert.
    ASSERT_TRUE(DbfSetText(o.t.ctx, "NAME", "say \"hi\", \xE4"));
    ASSERT_TRUE(DbfPost(o.t.ctx));
    const std::string text = o.t.folder / "items.txt";
    ASSERT_TRUE(DbfSaveDelimited(o.t.ctx, text));
    // Each line holds the name in quotes with inner quotes doubled, the amount with its two
    // decimals, the count, the flag as T or F, and ends with CR LF.
    EXPECT_EQ(ReadFile(text),
              "\"Row 1\",1.50,1,F\r\n\"say \"\"hi\"\", \x84\",3.00,2,T\r\n\"Row 3\",4.50,3,F\r\n");

    TestContext fresh;
    const std::string copy = fresh.folder / "copy.dbf";
    ASSERT_TRUE(DbfCreate(fresh.ctx, copy, {{"NAME", 'C', 20, 0}, {"AMOUNT", 'N', 8, 2}, {"COUNT", 'N', 5, 0}, {"FLAG", 'L', 1, 0}}));
    ASSERT_TRUE(DbfOpenPath(fresh.ctx, copy));
    ASSERT_TRUE(DbfAppendDelimited(fresh.ctx, text));
    DbfClose(fresh.ctx);
    // A record of the numbered table is 35 bytes (deletion flag 1 + NAME 20 + AMOUNT 8 + COUNT 5 +
    // FLAG 1), so the last 3 × 35 + 1 bytes are the three records and the end mark; they match the
    // source exactly, which shows the text converts back to the same bytes.
    EXPECT_EQ(ReadFile(copy).substr(ReadFile(copy).size() - 3 * 35 - 1), ReadFile(o.path).substr(ReadFile(o.path).size() - 3 * 35 - 1));

    ASSERT_TRUE(DbfOpenPath(fresh.ctx, copy));
    // 123456789 has nine digits and does not fit the 8-wide AMOUNT field; the line is refused and
    // no partial record is added.
    EXPECT_FALSE(DbfAppendDelimited(fresh.ctx, fresh.folder.Write("wide.txt", "\"x\",123456789\r\n")));
    EXPECT_EQ(DbfRecordCount(fresh.ctx), 3);
}

// Export takes the file name from FileChoices, writes a page of 14 lines whose title is the file
// name without its extension, and opens it with xdg-open. Each data cell holds the stored field
// text with its padding, with < and & escaped and the byte above 127 left as it is.
TEST(DbfExportHtml, WritesThePageAndStartsTheBrowser) {
    OpenTable o(2);
    DbfGoto(o.t.ctx, 1);
    ASSERT_TRUE(DbfSetText(o.t.ctx, "NAME", "t<=1 & \xFC"));
    o.t.ui.FileChoices.push_back(o.t.folder / "out.htm");
    ASSERT_TRUE(DbfExportHtmlCommand(o.t.ctx));
    const std::vector<std::string> lines = SplitLines(ReadFile(o.t.folder / "out.htm"));
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[0], "<HTML>");
    EXPECT_EQ(lines[1], "<head><title>out</title></head>");
    EXPECT_EQ(lines[2], "<BODY BGCOLOR=\"C0C0C0\">");
    EXPECT_EQ(lines[3], "<P>ZEL13 - Wellfedern V1.8</P>");
    EXPECT_EQ(lines[7], "<TABLE BORDER = \"1\" WIDTH= \"100%\">");
    EXPECT_EQ(lines[8], "<TR><TD><CENTER>NAME</CENTER></TD><TD><CENTER>AMOUNT</CENTER></TD>"
                        "<TD><CENTER>COUNT</CENTER></TD><TD><CENTER>FLAG</CENTER></TD></TR>");
    EXPECT_EQ(lines[9], "<TR><TD>t&lt;=1 &amp; \xFC            </TD><TD>    1.50</TD><TD>    1</TD><TD>F</TD></TR>");
    EXPECT_EQ(lines[13], "</HTML>");
    ASSERT_EQ(o.t.ui.StartedPrograms.size(), 1u);
    EXPECT_EQ(o.t.ui.StartedPrograms[0], (std::vector<std::string>{"xdg-open", o.t.folder / "out.htm"}));
}

TEST(DbfPrint, LayoutHoldsTheFirstSevenFields) {
    TestContext t;
    std::vector<DbfField> fields;
    // Nine character fields F1 to F9 with widths 1 to 9; the layout keeps only the first seven.
    for (int i = 1; i <= 9; ++i) fields.push_back({"F" + std::to_string(i), 'C', i, 0});
    const std::string path = t.folder / "wide.dbf";
    ASSERT_TRUE(DbfCreate(t.ctx, path, fields));
    ASSERT_TRUE(DbfOpenPath(t.ctx, path));
    ASSERT_TRUE(DbfAppend(t.ctx));
    ASSERT_TRUE(DbfSetText(t.ctx, "F7", "seven"));
    const DbfPrintLayout layout = DbfPrintTable(t.ctx);
    EXPECT_EQ(layout.Titles, (std::vector<std::string>{"F1", "F2", "F3", "F4", "F5", "F6", "F7"}));
    // Each column width is the field width plus one, for example 8 for F7.
    EXPECT_EQ(layout.Widths, (std::vector<int>{2, 3, 4, 5, 6, 7, 8}));
    ASSERT_EQ(layout.Rows.size(), 1u);
    // A cell holds the stored field text at the field's own width: "seven" in the 7-wide F7 gets
    // two trailing blanks.
    EXPECT_EQ(layout.Rows[0][6], "seven  ");
}

}  // namespace
}  // namespace doza::test
