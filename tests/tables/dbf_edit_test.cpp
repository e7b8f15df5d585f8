// What the browse window needs from the table layer: typed values checked against their field,
// whole records stored safely, the file read again, and the table printed.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "report/text_output.h"
#include "support/test_context.h"
#include "support/write_faults.h"
#include "table_fixtures.h"
#include "tables/dbf_browse.h"
#include "tables/dbf_table.h"
#include "tables/dbf_text.h"

namespace doza::test {
namespace {

namespace fs = std::filesystem;

// Tests the checks between the browse window and the table file. The InputCase table drives
// DbfFieldInput, which turns typed text into the stored bytes of its field or refuses it with a
// message, and each accepted value must come back unchanged through DbfShownText. The other tests
// open a numbered table with OpenTable to store whole records with DbfStoreRecord, also while a
// FileSizeLimit makes writes fail, to read the file again after another context changed it, and to
// print the table to the DOS text file.
struct InputCase {
    const char* name;
    DbfField field;
    const char* typed;
    std::optional<std::string> stored;  // nothing: refused
};

TEST(DbfFieldInput, TypedValuesFitTheirFieldOrAreRefused) {
    const DbfField text{"NAME", 'C', 5, 0}, amount{"AMOUNT", 'N', 8, 2}, count{"COUNT", 'N', 5, 0},
        date{"DAY", 'D', 8, 0}, flag{"FLAG", 'L', 1, 0};
    // Numbers are stored right-aligned with the field's decimals; a comma counts as a point, and
    // extra decimals are dropped only when they are zero. Dates accept day.month.year, with
    // one-digit parts, or the stored year-month-day form, and must be a real day. For the logical
    // field t and J store T and n stores F.
    const InputCase cases[] = {
        {"text", text, "abc", "abc  "},
        {"text_keeps_leading_blanks", text, " ab", " ab  "},
        {"text_too_long", text, "abcdef", std::nullopt},
        {"empty_blanks_the_field", amount, "", "        "},
        {"comma_as_point", amount, "1,5", "    1.50"},
        {"negative", amount, "-12.25", "  -12.25"},
        {"blanks_around", amount, " 7 ", "    7.00"},
        {"trailing_zero_decimals", amount, "1.230", "    1.23"},
        {"more_decimals_than_kept", amount, "1.234", std::nullopt},
        {"whole_width_without_decimals", amount, "99999999", "99999999"},
        {"too_wide", amount, "123456789", std::nullopt},
        {"not_a_number", amount, "12a", std::nullopt},
        {"exponent", amount, "1e5", std::nullopt},
        {"two_points", amount, "1.2.3", std::nullopt},
        {"sign_only", amount, "-", std::nullopt},
        {"integer_with_zero_fraction", count, "12.0", "   12"},
        {"integer_with_fraction", count, "12.5", std::nullopt},
        {"german_date", date, "24.12.2023", "20231224"},
        {"short_german_date", date, "1.2.2024", "20240201"},
        {"stored_date", date, "20240229", "20240229"},
        {"no_such_day", date, "31.02.2023", std::nullopt},
        {"no_leap_day", date, "29.02.2023", std::nullopt},
        {"logical_true", flag, "t", "T"},
        {"logical_ja", flag, "J", "T"},
        {"logical_no", flag, "n", "F"},
        {"logical_other", flag, "x", std::nullopt},
    };
    for (const InputCase& c : cases) {
        SCOPED_TRACE(c.name);
        const DbfInput input = DbfFieldInput(c.field, c.typed);
        EXPECT_EQ(input.Stored, c.stored);
        if (c.stored) {
            EXPECT_TRUE(input.Problem.empty());
            // What the window shows can be typed back unchanged.
            EXPECT_EQ(DbfFieldInput(c.field, DbfShownText(c.field, *c.stored)).Stored, c.stored);
        } else {
            // A refused value has no stored bytes, which the comparison above already checks, and
            // a message that starts with "Wert ".
            EXPECT_EQ(input.Problem.rfind("Wert ", 0), 0u) << input.Problem;
        }
    }
    // The message names the value and the field with its type, width and decimals; a memo field is
    // never edited.
    EXPECT_EQ(DbfFieldInput(amount, "1.234").Problem,
              "Wert 1.234 passt nicht in Feld AMOUNT (Zahl, 8 Stellen, 2 Dezimalen)");
    EXPECT_EQ(DbfFieldInput(text, "abcdef").Problem,
              "Wert abcdef passt nicht in Feld NAME (Text, 5 Zeichen)");
    EXPECT_EQ(DbfFieldInput({"MEMO", 'M', 10, 0}, "x").Problem,
              "Feld MEMO ist ein Memofeld und wird hier nicht bearbeitet");
    EXPECT_EQ(DbfShownText(date, "20231224"), "24.12.2023");
    // A memo field holding the stored number 0 is shown in small letters and one holding 12 in
    // capitals.
    EXPECT_EQ(DbfShownText({"MEMO", 'M', 10, 0}, "         0"), "(memo)");
    EXPECT_EQ(DbfShownText({"MEMO", 'M', 10, 0}, "        12"), "(MEMO)");
}

// This OpenTable sets no titles. Record builds a whole record of the table's record length: a
// blank deletion flag at position 0 and the name from offset 1, where NAME begins.
struct OpenTable {
    TestContext t;
    std::string path = t.folder / "items.dbf";
    explicit OpenTable(int count) {
        EXPECT_TRUE(MakeNumberedTable(t.ctx, path, count));
        EXPECT_TRUE(DbfOpenPath(t.ctx, path));
    }
    std::string Record(const std::string& name) const {
        std::string record(t.ctx.table.Image.RecordLength, ' ');
        record.replace(1, name.size(), name);
        return record;
    }
};

// Storing at number 2 replaces that record; storing at 4, one past the last of three, appends it,
// makes it current and adds it to the end of Order.
TEST(DbfStoreRecord, ReplacesOrAppendsAndKeepsEverythingWhenTheWriteFails) {
    OpenTable o(3);
    ASSERT_TRUE(DbfStoreRecord(o.t.ctx, 2, o.Record("second")));
    EXPECT_EQ(DbfRecNo(o.t.ctx), 2);
    ASSERT_TRUE(DbfStoreRecord(o.t.ctx, 4, o.Record("fourth")));
    EXPECT_EQ(DbfRecNo(o.t.ctx), 4);
    EXPECT_EQ(o.t.ctx.table.Order.back(), 4u);

    const std::string before = ReadFile(o.path);
    // Held in an optional so that reset can lift the limit in the middle of the test.
    std::optional<FileSizeLimit> full(std::in_place, 100);  // the disk is full
    // With the disk full both a replace and an append fail and set AbortFlag; the file, the count
    // and record 1 in memory stay as they were.
    EXPECT_FALSE(DbfStoreRecord(o.t.ctx, 1, o.Record("lost")));
    EXPECT_FALSE(DbfStoreRecord(o.t.ctx, 5, o.Record("lost")));
    EXPECT_TRUE(o.t.ctx.AbortFlag);
    EXPECT_EQ(ReadFile(o.path), before);
    EXPECT_EQ(DbfRecordCount(o.t.ctx), 4);
    DbfGoto(o.t.ctx, 1);
    EXPECT_EQ(DbfGetText(o.t.ctx, 1), "Row 1               ");
    full.reset();

    // With the limit lifted, number 6 would leave a gap after four records and "short" is not a
    // whole record, so both are refused; reopening still shows 4 records and "fourth".
    EXPECT_FALSE(DbfStoreRecord(o.t.ctx, 6, o.Record("gap")));
    EXPECT_FALSE(DbfStoreRecord(o.t.ctx, 1, "short"));
    DbfClose(o.t.ctx);
    ASSERT_TRUE(DbfOpenPath(o.t.ctx, o.path));
    EXPECT_EQ(DbfRecordCount(o.t.ctx), 4);
    DbfGoto(o.t.ctx, 4);
    EXPECT_EQ(DbfGetText(o.t.ctx, 1), "fourth              ");
}

// Another context changes record 3 on disk. DbfReread reads the file again, keeps record 3 current
// with its new name, keeps the index key AMOUNT and builds Order again from it, replacing the
// reversed order set by hand; amounts rise with the row number, so the order is 1 to 4.
TEST(DbfReread, TakesTheFileAgainWithOrderAndCurrentRecord) {
    OpenTable o(4);
    ASSERT_TRUE(DbfIndex(o.t.ctx, "AMOUNT", "items"));
    o.t.ctx.table.Order = {4, 3, 2, 1};  // stands for an order the file no longer has
    DbfGoto(o.t.ctx, 3);
    {
        AppContext other(o.t.ui);  // someone else changes the file meanwhile
        ASSERT_TRUE(DbfOpenPath(other, o.path));
        DbfGoto(other, 3);
        ASSERT_TRUE(DbfSetText(other, "NAME", "changed"));
        DbfClose(other);
    }
    ASSERT_TRUE(DbfReread(o.t.ctx));
    EXPECT_EQ(DbfRecNo(o.t.ctx), 3);
    EXPECT_EQ(DbfGetText(o.t.ctx, 1), "changed             ");
    EXPECT_EQ(o.t.ctx.table.IndexKey, "AMOUNT");
    EXPECT_EQ(o.t.ctx.table.Order, (std::vector<std::size_t>{1, 2, 3, 4}));

    // A damaged file is refused with the error message, and the table in memory keeps its 4
    // records and the changed name.
    o.t.folder.Write("items.dbf", "damaged");
    EXPECT_FALSE(DbfReread(o.t.ctx));
    EXPECT_TRUE(o.t.ui.Saw("error: " + o.path + " ist keine dBASE-Datenbank."));
    EXPECT_EQ(DbfRecordCount(o.t.ctx), 4);
    EXPECT_EQ(DbfGetText(o.t.ctx, 1), "changed             ");
}

TEST(DbfPrintCommand, PrintsTheTableAsColumnsThroughTheTextOutput) {
    OpenTable o(3);
    DbfSetTitles(o.t.ctx, "Liste", "Artikel");
    // The '*' in the first byte marks record 2 as deleted.
    ASSERT_TRUE(DbfStoreRecord(o.t.ctx, 2, std::string("*") + o.Record("gone").substr(1)));
    // This device sends the printout to OUTDOS.TXT in the folder, which is read back below.
    o.t.ctx.settings.TextDevice = kTargetDosFile;
    DbfPrintCommand(o.t.ctx);
    EXPECT_FALSE(o.t.ctx.AbortFlag);
    const std::string printed = ReadFile(o.t.folder / "OUTDOS.TXT");
    // The printout holds the caption, the path, a heading line of field names and one line for
    // each record that is not deleted.
    EXPECT_NE(printed.find("Artikel  Liste"), std::string::npos) << printed;
    EXPECT_NE(printed.find(o.path), std::string::npos);
    EXPECT_NE(printed.find("       NAME                  AMOUNT    COUNT  FL "), std::string::npos)
        << printed;
    EXPECT_NE(printed.find("       Row 3                     4.50      3  F  "), std::string::npos)
        << printed;
    EXPECT_EQ(printed.find("gone"), std::string::npos);  // deleted records are not printed
}

}  // namespace
}  // namespace doza::test
