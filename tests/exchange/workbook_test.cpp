// Workbook files: what is written reads back, cells as other spreadsheet programs save them
// (shared strings with runs and phonetic hints, inline strings, numbers, prefixed names), and
// damaged or foreign files refused with a reason.
#include "exchange/workbook.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <zip.h>

#include <filesystem>
#include <iterator>
#include <utility>
#include <vector>

#include "support/external_tools.h"
#include "support/test_context.h"
#include "support/write_faults.h"

namespace doza {
namespace {

using Parts = std::vector<std::pair<std::string, std::string>>;

// A zip archive of the given parts.
void WriteZip(const std::string& path, const Parts& parts) {
    // WriteZip creates or truncates the archive and adds each part from a buffer. Because the
    // buffers are not handed over to libzip, the part strings must live until zip_close, which
    // writes them. An ASSERT failure returns from this helper early.
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    for (const auto& [name, content] : parts) {
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        ASSERT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE), 0);
    }
    ASSERT_EQ(zip_close(archive), 0);
}

// The sheets use a prefixed namespace, and "Data" is listed first although its sheetId is 7. The
// expected cells come from data.xml, so the reader must take the first listed sheet rather than
// sheetId 1.
const char* kWorkbookXml =
    R"(<?xml version="1.0"?><x:workbook xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
    R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><x:sheets>)"
    R"(<x:sheet name="Data" sheetId="7" r:id="rId3"/><x:sheet name="Other" sheetId="1" r:id="rId1"/></x:sheets></x:workbook>)";
// One target is relative to xl/ and one is absolute with a leading slash. The shared strings are
// reached only through their relationship, at a non-default name.
const char* kRelsXml =
    R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://x/worksheet" Target="worksheets/other.xml"/>)"
    R"(<Relationship Id="rId3" Type="http://x/worksheet" Target="/xl/worksheets/data.xml"/>)"
    R"(<Relationship Id="rId9" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="strings.xml"/>)"
    R"(</Relationships>)";
// The three shared strings are, in order: a plain text, formatted runs with an entity whose
// phonetic hint is not part of the value, and a non-ASCII text.
const char* kStringsXml =
    R"(<?xml version="1.0"?><sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
    R"(<si><t>plain</t></si><si><r><t>Fe</t></r><r><rPr><b/></rPr><t xml:space="preserve">der &amp; Ring</t></r>)"
    R"(<rPh sb="0" eb="1"><t>hint</t></rPh></si><si><t>Über</t></si></sst>)";
// Row 1 skips B1 and row 2 is missing. In row 3 some cells have no reference and take the next
// column. The last row has no number and follows as row 4. The cells also show padded inline
// strings, a formula result, an exponent number and a boolean.
const char* kDataXml =
    R"(<?xml version="1.0"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)"
    R"(<row r="1"><c r="A1" t="s"><v>0</v></c><c r="C1" t="s"><v>1</v></c></row>)"
    R"(<row r="3"><c r="A3"><v>29.5</v></c><c t="inlineStr">  <is> <t>inline</t>  </is> </c><c t="str"><v>formula</v></c></row>)"
    R"(<row><c r="A4"><v>3.0000000000000001E-3</v></c><c r="B4" t="b"><v>1</v></c><c r="C4" t="s"><v>2</v></c></row>)"
    R"(</sheetData></worksheet>)";

TEST(ReadWorkbook, CellsAsOtherProgramsSaveThem) {
    test::TempFolder folder;
    const std::string path = folder / "other.xlsx";
    WriteZip(path, {{"xl/workbook.xml", kWorkbookXml},
                    {"xl/_rels/workbook.xml.rels", kRelsXml},
                    {"xl/strings.xml", kStringsXml},
                    {"xl/worksheets/other.xml", "<worksheet/>"},
                    {"xl/worksheets/data.xml", kDataXml}});
    std::string error;
    const auto grid = ReadWorkbook(path, error);
    ASSERT_TRUE(grid) << error;
    // Four rows are expected: the missing row 2 is kept as an empty row.
    ASSERT_EQ(grid->size(), 4u);
    EXPECT_EQ((*grid)[0][0].text, "plain");
    // The skipped B1 reads as an empty text cell so that C1 stays at index 2.
    EXPECT_EQ((*grid)[0][1].text, "");
    EXPECT_EQ((*grid)[0][2].text, "Feder & Ring");
    EXPECT_TRUE((*grid)[1].empty());
    EXPECT_TRUE((*grid)[2][0].isNumber);
    EXPECT_EQ((*grid)[2][0].number, 29.5);
    // A number cell also carries plain text: 29.5, and 3.0000000000000001E-3 reads as "0.003".
    EXPECT_EQ((*grid)[2][0].text, "29.5");
    EXPECT_EQ((*grid)[2][1].text, "inline");
    EXPECT_EQ((*grid)[2][2].text, "formula");
    EXPECT_EQ((*grid)[3][0].text, "0.003");
    // A boolean 1 reads as the text TRUE.
    EXPECT_EQ((*grid)[3][1].text, "TRUE");
    EXPECT_EQ((*grid)[3][2].text,
              "\xC3\x9C"
              "ber");
}

// Each broken or foreign file must give no grid and a non-empty error holding the case's reason.
// The empty reason of NotAnArchive matches any error.
TEST(ReadWorkbook, RefusesDamagedAndForeignFiles) {
    test::TempFolder folder;
    const std::string sheetStart =
        R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)";
    struct Case {
        const char* name;
        // With no parts, the file begins like a zip archive but has nothing after that start.
        Parts parts;  // empty: not a zip archive at all
        const char* reason;
    };
    const Case cases[] = {
        {"NotAnArchive", {}, ""},
        {"NoWorkbookPart", {{"word/document.xml", "<document/>"}}, "xl/workbook.xml"},
        {"BrokenXml", {{"xl/workbook.xml", "<workbook><sheets>"}}, "xl/workbook.xml"},
        {"DoctypeDeclaration",
         {{"xl/workbook.xml", "<!DOCTYPE x [<!ENTITY a \"b\">]><workbook/>"}},
         "document type"},
        {"SharedIndexBeyondTheStrings",
         {{"xl/workbook.xml", "<workbook/>"},
          {"xl/worksheets/sheet1.xml",
           sheetStart + R"(<row r="1"><c r="A1" t="s"><v>5</v></c></row></sheetData></worksheet>)"}},
         "shared string"},
        {"CellOutsideItsRow",
         {{"xl/workbook.xml", "<workbook/>"},
          {"xl/worksheets/sheet1.xml",
           sheetStart + R"(<row r="1"><c r="A2"><v>1</v></c></row></sheetData></worksheet>)"}},
         "outside"},
        {"FarAwayRow",
         {{"xl/workbook.xml", "<workbook/>"},
          {"xl/worksheets/sheet1.xml",
           sheetStart + R"(<row r="99999999"><c><v>1</v></c></row></sheetData></worksheet>)"}},
         "row number"},
        {"NumberThatIsNone",
         {{"xl/workbook.xml", "<workbook/>"},
          {"xl/worksheets/sheet1.xml",
           sheetStart + R"(<row r="1"><c r="A1"><v>12abc</v></c></row></sheetData></worksheet>)"}},
         "number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder / (std::string(c.name) + ".xlsx");
        // The damaged case is written as plain bytes instead of through WriteZip.
        if (c.parts.empty())
            folder.Write(std::string(c.name) + ".xlsx", "PK\x03\x04 but nothing after it");
        else
            WriteZip(path, c.parts);
        std::string error;
        EXPECT_FALSE(ReadWorkbook(path, error));
        EXPECT_FALSE(error.empty());
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

// A grid with UTF-8 text, a number, an empty row, an empty cell and a tab inside a cell must read
// back unchanged. The extent passed in, 4 rows by 3 columns, makes the checker print four lines of
// three cells each, and the checker shows the tab as a backslash and t.
TEST(WriteWorkbook, ReadsBackAndPassesTheIndependentJudge) {
    test::TempFolder folder;
    const std::string path = folder / "book.xlsx";
    WorkbookGrid grid = {{WorkbookCell::Text("Wellfeder \xC3\xBC"), WorkbookCell::Number(29.25)},
                         {},
                         {WorkbookCell::Text(""), WorkbookCell::Text("tab\there")}};
    // An empty string return means the write succeeded.
    ASSERT_EQ(WriteWorkbook(path, grid, 4, 3), "");
    std::string error;
    const auto read = ReadWorkbook(path, error);
    ASSERT_TRUE(read) << error;
    ASSERT_EQ(read->size(), 3u);
    EXPECT_EQ((*read)[0][0].text, "Wellfeder \xC3\xBC");
    EXPECT_TRUE((*read)[0][1].isNumber);
    EXPECT_EQ((*read)[0][1].number, 29.25);
    EXPECT_EQ((*read)[2][1].text, "tab\there");

    const std::string checker = test::Checker("xlsx-check");
    if (checker.empty()) GTEST_SKIP() << "xlsx-check not installed";
    const auto judged = test::RunCommand(checker + " --strict " + test::Quoted(path) + " 2>/dev/null");
    EXPECT_EQ(judged.exitCode, 0);
    // The extent reaches four rows and three columns.
    EXPECT_EQ(judged.out, "Wellfeder \xC3\xBC\t29.25\t\n\t\t\n\ttab\\there\t\n\t\t\n");
}

// Two failing writes, one to a read-only file and one under a 1000-byte file size limit, must each
// return an error. Each must leave the old content and no other file in the folder.
TEST(WriteWorkbook, FailedWritesKeepTheOldFileAndLeaveNothingBeside) {
    test::TempFolder folder;
    const std::string path = folder.Write("kept.xlsx", "old");
    // The large text cell makes the write need more room.
    const WorkbookGrid grid = {{WorkbookCell::Text(std::string(20000, 'x'))}, {WorkbookCell::Number(1)}};
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    {
        // A read-only target is refused.
        test::OrdinaryUserRights ordinary;
        EXPECT_NE(WriteWorkbook(path, grid), "");
    }
    // Write permission is restored before the second case, so only the size limit can make it
    // fail.
    std::filesystem::permissions(path,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(test::ReadFile(path), "old");
    {
        // A disk that fills up during the write.
        test::FileSizeLimit full(1000);
        EXPECT_NE(WriteWorkbook(path, grid), "");
    }
    EXPECT_EQ(test::ReadFile(path), "old");
    // No file named after the hidden .kept.xlsx is left, and the folder holds only kept.xlsx.
    EXPECT_TRUE(test::FilesBeside(folder / ".kept.xlsx").empty());
    const auto entries = std::distance(std::filesystem::directory_iterator(folder.Path()), {});
    EXPECT_EQ(entries, 1);
}

// NumberOfText accepts only a whole text that is a number, allowing surrounding spaces and using
// the given decimal separator. A wrong separator, a date, two separators, blank text and a lone
// minus give none. PlainNumberText writes without trailing zeros and writes negative zero as "0".
TEST(NumberOfText, OnlyWholeNumbers) {
    EXPECT_EQ(NumberOfText("  12.50", '.'), 12.5);
    EXPECT_EQ(NumberOfText("-3,25 ", ','), -3.25);
    EXPECT_FALSE(NumberOfText("3,25", '.'));
    EXPECT_FALSE(NumberOfText("2026/01/01", '.'));
    EXPECT_FALSE(NumberOfText("1.2.3", '.'));
    EXPECT_FALSE(NumberOfText(" ", '.'));
    EXPECT_FALSE(NumberOfText("-", '.'));
    EXPECT_EQ(PlainNumberText(30), "30");
    EXPECT_EQ(PlainNumberText(0.00125), "0.00125");
    EXPECT_EQ(PlainNumberText(-0.0), "0");
}

}  // namespace
}  // namespace doza
