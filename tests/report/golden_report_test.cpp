// The results report of the worked example, byte for byte, in every form a user gets it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "report_support.h"

namespace doza::test {
namespace {

// Each case fixes the output target, separator style and unit system; `name` becomes the test name
// suffix, and `golden` names the fixture compared byte for byte.
struct GoldenCase {
    const char* name;
    int target;
    int separatorStyle;
    int units;  // 0 metric, 1 English
    const char* golden;
};

// Writes the report of the worked example in the case's form; returns the file written.
std::string WriteReport(ReportContext& t, const GoldenCase& c) {
    // These must be set before writing, since WriteReportFile picks the file to return by
    // TextDevice.
    t.ctx.settings.TextDevice = c.target;
    t.ctx.settings.SeparatorStyle = c.separatorStyle;
    t.ctx.settings.Units = c.units;
    return WriteReportFile(t, "report.txt");
}

class GoldenReport : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenReport, MatchesTheGoldenFile) {
    const GoldenCase& c = GetParam();
    ReportContext t;
    ASSERT_FALSE(t.ctx.messages.FatalFlag);
    // Date, time and temporary folder are replaced by marks, and the write is repeated when the
    // minute changes, so the fixture can hold fixed bytes.
    const std::string text =
        WriteNormalized(t.ctx, t.folder.Path().string(), [&] { return WriteReport(t, c); });
    ExpectMatchesFixture(text, ReportFixture(c.golden));
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExample, GoldenReport,
    ::testing::Values(GoldenCase{"file_style1", kTargetFile, 1, 0, "report_style1.txt"},
                      GoldenCase{"file_style2", kTargetFile, 2, 0, "report_style2.txt"},
                      GoldenCase{"file_style3", kTargetFile, 3, 0, "report_style3.txt"},
                      GoldenCase{"file_style4", kTargetFile, 4, 0, "report_style4.txt"},
                      GoldenCase{"file_english", kTargetFile, 1, 1, "report_english.txt"},
                      GoldenCase{"tab_separated", kTargetBatchFile, 2, 0, "report_tab.txt"},
                      GoldenCase{"tab_separated_english", kTargetBatchFile, 2, 1, "report_tab_english.txt"},
                      GoldenCase{"html", kTargetHtml, 2, 0, "report.htm"},
                      GoldenCase{"html_english", kTargetHtml, 2, 1, "report_english.htm"}),
    [](const auto& info) { return std::string(info.param.name); });

// The HTML report as a browser's parser sees it: no parse error beyond the missing document
// type, and every table closed.
TEST(HtmlReport, ParsesWithoutErrors) {
    // The check runs only where python3 with html5lib is present; without them the test is
    // skipped, not failed.
    const char* python = "/usr/bin/python3";
    if (std::system("/usr/bin/python3 -c 'import html5lib' 2>/dev/null") != 0)
        GTEST_SKIP() << "python3-html5lib is not installed";
    ReportContext t;
    // With only 20 lines per page, page breaks fall inside the report, so the markup written at
    // each break is parsed too.
    t.ctx.settings.LinesPerPage = 20;  // the page checks fire in between
    const std::string path = WriteReport(t, {"html", kTargetHtml, 2, 0, "report.htm"});
    // The script prints six counts and then the error list: parse errors other than the missing
    // doctype, whole lines equal to <HTML> and </HTML> when split on CRLF, opened and closed TABLE
    // tags in the raw bytes, and tables in the parsed tree.
    const std::string script = t.folder.Write("check.py", R"(
import sys, html5lib
data = open(sys.argv[1], 'rb').read()
parser = html5lib.HTMLParser(namespaceHTMLElements=False)
doc = parser.parse(data, transport_encoding='windows-1252')
errors = [e[1] for e in parser.errors if not e[1].startswith('expected-doctype')]
lines = data.split(b'\r\n')
print(len(errors), lines.count(b'<HTML>'), lines.count(b'</HTML>'),
      data.count(b'<TABLE'), data.count(b'</TABLE>'), len(doc.findall('.//table')), errors)
)");
    const std::string out = t.Temp("check.out");
    ASSERT_EQ(std::system((std::string(python) + " " + script + " " + path + " > " + out).c_str()), 0);
    std::istringstream result(ReadFile(out));
    // errors starts at -1, so if the script printed nothing the zero-error check fails instead of
    // passing.
    int errors = -1, htmlOpen = 0, htmlClose = 0, tablesOpened = 0, tablesClosed = 0, tablesParsed = 0;
    result >> errors >> htmlOpen >> htmlClose >> tablesOpened >> tablesClosed >> tablesParsed;
    EXPECT_EQ(errors, 0) << ReadFile(out);
    EXPECT_EQ(htmlOpen, 1);
    EXPECT_EQ(htmlClose, 1);
    EXPECT_GT(tablesOpened, 0);
    EXPECT_EQ(tablesOpened, tablesClosed);
    // Equal raw and parsed counts show that the parser neither opened an extra table nor lost one.
    EXPECT_EQ(tablesParsed, tablesOpened);
}

}  // namespace
}  // namespace doza::test
