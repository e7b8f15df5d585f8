// The header checks of the dBase reader: every refusal with its message, the accepted layouts,
// and truncated or garbled copies of a real table.
#include <gtest/gtest.h>

#include <ctime>
#include <random>

#include "support/test_context.h"
#include "tables/dbf_file.h"
#include "tables/dbf_table.h"
#include "table_fixtures.h"

namespace doza::test {
namespace {

// Tests ParseDbf and SerializeDbf on byte images built by RawTable, and DbfOpenPath on files its
// header checks refuse. TwoFieldTable gives a small valid table, a 6-character NAME and a 4-wide
// VALUE with one decimal in two records, and most cases change one of its header values. A refused
// open must show exactly one message, set AbortFlag and leave the table closed; an accepted image
// is checked through DbfFieldBytes, whose record and field numbers count from 0. Last, every
// shortened copy of a real table and 5000 randomly garbled ones must be refused with an error or
// read with all records and fields inside the record length.
RawTable TwoFieldTable() {
    RawTable raw;
    raw.fields = {{"NAME", 'C', 6}, {"VALUE", 'N', 4, 1}};
    raw.records = {"first  1.5", "second22.0"};
    return raw;
}

// The whole error line the scripted UI records for a refused header, with the reason in
// parentheses.
std::string Refused(const std::string& file, const std::string& reason) {
    return "error: " + file + " ist keine dBASE-Datenbank. (" + reason + ") [USE/OpenDBF]";
}

TEST(DbfHeader, RefusalsCarryTheirMessageAndLeaveTheTableClosed) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string reason;  // refusal reason, or "" for a read error, or the whole message
        bool wholeMessage = false;
    };
    std::vector<Case> cases;
    // 31 bytes is one short of the 32-byte prolog; the empty file fails the same check.
    cases.push_back({"shorter than the prolog", TwoFieldTable().Bytes().substr(0, 31), "Prolog ist kleiner als 32 Bytes"});
    cases.push_back({"empty file", "", "Prolog ist kleiner als 32 Bytes"});
    {
        RawTable raw = TwoFieldTable();
        raw.version = 0x30;
        cases.push_back({"unknown version byte", raw.Bytes(), "Versions-Byte ung\x81ltig"});
    }
    {
        RawTable raw = TwoFieldTable();
        // A header length of 33 leaves no room for one 32-byte field entry, and the reason given
        // is the same as for 256 fields.
        raw.headerLength = 33;
        cases.push_back({"no field", raw.Bytes(), "Zu viele Datenfelder"});
    }
    {
        RawTable raw;
        // 256 one-byte fields are one more than the 255 the reader accepts in the test of field
        // limits.
        for (int i = 0; i < 256; ++i) raw.fields.push_back({"F" + std::to_string(i), 'C', 1});
        cases.push_back({"256 fields", raw.Bytes(), "Zu viele Datenfelder"});
    }
    {
        RawTable raw = TwoFieldTable();
        // The header length claims 40 field entries and runs past the end of the file, which is
        // reported as a read error, not as a refusal.
        raw.headerLength = 32 + 32 * 40 + 1;
        cases.push_back({"header length past the end", raw.Bytes(), ""});
    }
    {
        RawTable raw = TwoFieldTable();
        raw.recordLength = 0;
        cases.push_back({"record length zero", raw.Bytes(), "Satzl\x84nge ung\x81ltig"});
    }
    {
        RawTable raw = TwoFieldTable();
        raw.recordLength = 5;
        cases.push_back({"record shorter than its fields", raw.Bytes(), "Satzl\x84nge ung\x81ltig"});
    }
    {
        RawTable raw = TwoFieldTable();
        // A count above the two records the file holds, and also the largest 32-bit count, give
        // the read error.
        raw.recordCount = 3;
        cases.push_back({"more records than the file holds", raw.Bytes(), ""});
    }
    {
        RawTable raw = TwoFieldTable();
        raw.recordCount = 0xFFFFFFFFL;
        cases.push_back({"hostile record count", raw.Bytes(), ""});
    }
    {
        RawTable raw = TwoFieldTable();
        // A bad field type gets its own message naming the field, checked as a whole line below.
        raw.fields[1].type = 'X';
        cases.push_back({"type X", raw.Bytes(), "", true});
    }

    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh context for each case, so Shown holds only this case's message.
        TestContext t;
        const std::string path = t.folder.Write("t.dbf", c.bytes);
        EXPECT_FALSE(DbfOpenPath(t.ctx, path));
        EXPECT_TRUE(t.ctx.AbortFlag);
        EXPECT_FALSE(t.ctx.table.IsOpen);
        ASSERT_EQ(t.ui.Shown.size(), 1u);
        if (c.wholeMessage)
            EXPECT_EQ(t.ui.Shown[0], "error: Field: VALUE] in " + path + " ist kein g\x81ltiger Feldtyp [USE/OpenDBF]");
        else if (c.reason.empty())
            EXPECT_EQ(t.ui.Shown[0], "error: Fehler beim Lesen von " + path + " [Use/OpenDbf]");
        else
            EXPECT_EQ(t.ui.Shown[0], Refused(path, c.reason));
    }
}

TEST(DbfHeader, AcceptsEveryListedVersionAndLayout) {
    // SCOPED_TRACE prints the version as a number because a byte would print as a character.
    for (std::uint8_t version : {0x02, 0x03, 0x04, 0x83, 0x8B, 0x8C, 0xF5}) {
        SCOPED_TRACE(static_cast<int>(version));
        RawTable raw = TwoFieldTable();
        raw.version = version;
        DbfReadResult read = ParseDbf(raw.Bytes(), "t.dbf");
        ASSERT_TRUE(read.Image) << read.Error;
        ASSERT_EQ(read.Image->Fields.size(), 2u);
        EXPECT_EQ(read.Image->Fields[1].Name, "VALUE");
        EXPECT_EQ(read.Image->Fields[1].Length, 4);
        EXPECT_EQ(read.Image->Fields[1].Decimals, 1);
        // Record 1, field 0: the second record's NAME.
        EXPECT_EQ(DbfFieldBytes(*read.Image, 1, 0), "second");
        EXPECT_EQ(DbfFieldBytes(*read.Image, 1, 1), "22.0");
    }
}

TEST(DbfHeader, FieldTypesMemoLettersAndLimits) {
    RawTable raw;
    raw.fields = {{"G", 'G', 10}, {"B", 'b', 10}, {"P", 'P', 10}, {"D", 'D', 8}, {"F", 'F', 5, 2},
                  {"L", 'L', 1}, {"M", 'M', 10}, {"C", 'C', 1}};
    raw.records = {std::string(54, ' ') + "T" + std::string(10, ' ') + "x"};
    DbfReadResult read = ParseDbf(raw.Bytes(), "t.dbf");
    ASSERT_TRUE(read.Image) << read.Error;
    std::string types;
    for (const auto& f : read.Image->Fields) types += f.Type;
    // G, b and P are read as memo fields; D, F, L, M and C keep their letter.
    EXPECT_EQ(types, "MMMDFLMC");

    RawTable wide;
    for (int i = 0; i < 255; ++i) wide.fields.push_back({"F" + std::to_string(i), 'C', 1});
    read = ParseDbf(wide.Bytes(), "t.dbf");
    ASSERT_TRUE(read.Image) << read.Error;
    EXPECT_EQ(read.Image->Fields.size(), 255u);
}

TEST(DbfHeader, NamesEndAtTheirZeroAndAreCutToTen) {
    RawTable raw;
    // Names are cut to ten characters and end at their zero byte, so SHORT is read whole.
    raw.version = 0x04;  // 32-byte names
    raw.fields = {{"AVERYLONGFIELDNAME", 'C', 3}, {"SHORT", 'N', 2}};
    raw.records = {"abc12"};
    DbfReadResult read = ParseDbf(raw.Bytes(), "t.dbf");
    ASSERT_TRUE(read.Image) << read.Error;
    EXPECT_EQ(read.Image->Fields[0].Name, "AVERYLONGF");
    EXPECT_EQ(read.Image->Fields[1].Name, "SHORT");
    EXPECT_EQ(DbfFieldBytes(*read.Image, 0, 1), "12");
}

// Today's date as the three date bytes of a dBase header: years since 1900, month 1..12, day.
std::string TodayInHeader() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year already counts years since 1900, and tm_mon counts from 0, hence the + 1.
    return {static_cast<char>(local.tm_year), static_cast<char>(local.tm_mon + 1),
            static_cast<char>(local.tm_mday)};
}

std::string DateBytes(const std::string& date) {
    std::string text;
    // Each byte as its unsigned decimal value, so a failed date check prints readable numbers.
    for (char byte : date) text += std::to_string(static_cast<unsigned char>(byte)) + " ";
    return text;
}

TEST(DbfHeader, WritingBackRefreshesCountAndDateAndEndsWithTheMark) {
    DbfReadResult read = ParseDbf(TwoFieldTable().Bytes(), "t.dbf");
    ASSERT_TRUE(read.Image);
    read.Image->Records.push_back(" third  3.0");
    // Without stamping, bytes 1 to 3 keep the date of the source and bytes 4 to 7 hold the new
    // count 3, low byte first; the end mark follows the records.
    const std::string unchanged = SerializeDbf(*read.Image, false);
    EXPECT_EQ(unchanged.substr(1, 3), std::string("\x7C\x05\x11"));
    EXPECT_EQ(unchanged.substr(4, 4), std::string("\x03\0\0\0", 4));
    EXPECT_EQ(unchanged.back(), '\x1A');
    // The date of the last update is today's: year - 1900, month 1..12, day. Should midnight
    // pass during the write, the day after counts too.
    const std::string before = TodayInHeader();
    const std::string stamped = SerializeDbf(*read.Image, true);
    const std::string after = TodayInHeader();
    const std::string date = stamped.substr(1, 3);
    EXPECT_TRUE(date == before || date == after)
        << "stamped " << DateBytes(date) << ", today " << DateBytes(before);
    DbfReadResult again = ParseDbf(stamped, "t.dbf");
    ASSERT_TRUE(again.Image);
    // The appended record starts with its blank deletion flag, so field 0 reads "third " padded to
    // six.
    EXPECT_EQ(DbfFieldBytes(*again.Image, 2, 0), "third ");
}

// Every truncation and thousands of garbled headers of a real table are refused or read
// within bounds; none may crash or hang.
TEST(DbfHeader, TruncatedAndGarbledFilesAreRefusedCleanly) {
    // The delivered data file from the source tree, so the header is a real one and not built by
    // RawTable.
    const std::string original = ReadFile(SourceDataFile("zel9wst.dbf"));
    ASSERT_GT(original.size(), 1000u);
    auto checkBounds = [](const DbfReadResult& read) {
        if (!read.Image) {
            EXPECT_FALSE(read.Error.empty());
            return;
        }
        for (const auto& record : read.Image->Records) ASSERT_EQ(record.size(), read.Image->RecordLength);
        for (const auto& field : read.Image->Fields)
            ASSERT_LE(field.Offset + static_cast<std::size_t>(field.Length), read.Image->RecordLength);
    };
    for (std::size_t size = 0; size < original.size(); ++size) {
        DbfReadResult read = ParseDbf(original.substr(0, size), "t.dbf");
        // Only the end mark may be missing for the table to open.
        EXPECT_EQ(static_cast<bool>(read.Image), size == original.size() - 1) << size;
        checkBounds(read);
    }
    std::mt19937 random(13);
    // The header length is bytes 8 and 9, low byte first; it limits where odd rounds may change
    // bytes.
    const std::size_t headerLength = static_cast<unsigned char>(original[8]) | (static_cast<unsigned char>(original[9]) << 8);
    for (int round = 0; round < 5000; ++round) {
        std::string garbled = original;
        // 1 to 6 random bytes per round; the fixed seed 13 makes every run change the same bytes.
        const int flips = 1 + static_cast<int>(random() % 6);
        for (int i = 0; i < flips; ++i)
            garbled[random() % (round % 2 ? headerLength : 32)] = static_cast<char>(random() % 256);
        checkBounds(ParseDbf(garbled, "t.dbf"));
    }
    TestContext t;
    std::string garbled = original;
    // Bytes 10 and 11 hold the record length, and a length of 0 must make the open fail.
    garbled[10] = garbled[11] = 0;
    EXPECT_FALSE(DbfOpenPath(t.ctx, t.folder.Write("g.dbf", garbled)));
}

}  // namespace
}  // namespace doza::test
