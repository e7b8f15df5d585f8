// The messages section in each form, with causes and remedies from the error description file.
#include "report/message_section.h"

#include <gtest/gtest.h>

#include "report/error_help.h"
#include "report/message_log.h"
#include "report_support.h"
#include "base/text_file.h"

namespace doza::test {
namespace {

// The seven-blank indent that starts every fixed-width line.
const std::string kIndent(7, ' ');
const char* const kNoDescription = "keine Beschreibung dieser Fehlermeldung vorhanden.";

struct SectionCase {
    const char* name;
    int target;
    int separatorStyle;
    // These are compared with the raw bytes of the written file, split into lines.
    std::vector<std::string> expected;  // the lines written, in the DOS code page
};

// Two messages: one described with a cause longer than 72 characters and a remedy, one
// without a description.
std::vector<std::string> WriteSection(ReportContext& t, int target, int style) {
    // The log is cleared first so only these two messages appear; the first has an entry in the
    // fixture error file under HelpDirectory, and the second has none.
    ClearMessageLog(t.ctx.messages);
    PostMessageLine(t.ctx.messages, "Fehler : sig.2 > sig.zul !");
    PostMessageLine(t.ctx.messages, "Warnung: neu");
    t.ctx.settings.SeparatorStyle = style;
    OpenOutput(t.ctx, target, "x");
    WriteMessageSection(t.ctx);
    // The path is kept before the file is released, since it is read after that.
    const std::string written = t.ctx.textOutput.OutputFile;
    t.ctx.textOutput.File.reset();  // read the DOS text as written, before any finishing
    return SplitLines(ReadFile(written));
}

class MessageSection : public ::testing::TestWithParam<SectionCase> {};

TEST_P(MessageSection, WritesEachMessageWithCauseAndRemedy) {
    const SectionCase& c = GetParam();
    ReportContext t;
    t.ctx.settings.HtmlBrowser = "sh";
    EXPECT_EQ(WriteSection(t, c.target, c.separatorStyle), c.expected);
}

// The whole cause text is used as is only in tab-separated lines; the fixed-width forms break it
// after "als die ", which puts 72 characters or fewer on the first line.
const std::string kCause =
    "Die Biegespannung bei der Einbaul\x84nge L2 ist gr\x94\xE1"
    "er als die zul\x84ssige Biegespannung des Werkstoffs.";
const std::string kRemedy =
    "Einbaul\x84nge L2 vergr\x94\xE1"
    "ern oder Federst\x84rke t verkleinern.";

// Style 1 frames the section with 70 '=' and puts 70 '-' between messages, style 4 drops both
// rules, the spreadsheet form puts message, cause and remedy on one tab line, and HTML gives each
// message its own table with different bytes for the umlauts, ending with an empty table.
INSTANTIATE_TEST_SUITE_P(
    Targets, MessageSection,
    ::testing::Values(
        SectionCase{"fixed_width",
                    kTargetDosFile,
                    1,
                    {"", kIndent + "BEMERKUNGEN, WARNUNGEN, FEHLERMELDUNGEN", kIndent + std::string(70, '='),
                     "", kIndent + std::string(70, '-'), kIndent + "Fehler : sig.2 > sig.zul !",
                     kIndent + "Die Biegespannung bei der Einbaul\x84nge L2 ist gr\x94\xE1"
                               "er als die ",
                     kIndent + "zul\x84ssige Biegespannung des Werkstoffs.", kIndent + kRemedy,
                     kIndent + std::string(70, '-'), kIndent + "Warnung: neu", kIndent + kNoDescription,
                     kIndent + std::string(70, '-')}},
        SectionCase{"style_4",
                    kTargetDosFile,
                    4,
                    {"", kIndent + "BEMERKUNGEN, WARNUNGEN, FEHLERMELDUNGEN", "",
                     kIndent + "Fehler : sig.2 > sig.zul !",
                     kIndent + "Die Biegespannung bei der Einbaul\x84nge L2 ist gr\x94\xE1"
                               "er als die ",
                     kIndent + "zul\x84ssige Biegespannung des Werkstoffs.", kIndent + kRemedy,
                     kIndent + "Warnung: neu", kIndent + kNoDescription}},
        SectionCase{"tab_separated",
                    kTargetSpreadsheet,
                    1,
                    {"", "BEMERKUNGEN, WARNUNGEN, FEHLERMELDUNGEN",
                     "Fehler : sig.2 > sig.zul !\t" + kCause + "\t" + kRemedy,
                     std::string("Warnung: neu\t") + kNoDescription + "\t"}},
        SectionCase{
            "html",
            kTargetHtml,
            1,
            {"", "<br>BEMERKUNGEN, WARNUNGEN, FEHLERMELDUNGEN", "", "<TABLE BORDER = \"2\" WIDTH= \"100%\">",
             "<TR><TD>Fehler : sig.2 > sig.zul !</TD></TR>",
             "<TR><TD>Die Biegespannung bei der Einbaul\xE4nge L2 ist gr\xF6\xDF"
             "er als die zul\xE4ssige Biegespannung des Werkstoffs.</TD></TR>",
             "<TR><TD>Einbaul\xE4nge L2 vergr\xF6\xDF"
             "ern oder Federst\xE4rke t verkleinern.</TD></TR>",
             "</TABLE>", "<br>", "<TABLE BORDER = \"2\" WIDTH= \"100%\">", "<TR><TD>Warnung: neu</TD></TR>",
             std::string("<TR><TD>") + kNoDescription + "</TD></TR>", "</TABLE>", "<br>",
             "<TABLE BORDER = \"2\" WIDTH= \"100%\">", "</TABLE>"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Opening and closing with an empty log leaves the file empty, without even the header or a blank
// line.
TEST(MessageSectionEdges, EmptyLogWritesNothing) {
    ReportContext t;
    ClearMessageLog(t.ctx.messages);
    OpenOutput(t.ctx, kTargetDosFile, "x");
    WriteMessageSection(t.ctx);
    CloseOutput(t.ctx);
    EXPECT_EQ(ReadFile(t.Temp("OUTDOS.TXT")), "");
}

// With the help folder pointing at a missing path, even the no-description text is left out, so
// the line ends in two empty tab fields.
TEST(MessageSectionEdges, WithoutTheDescriptionFileCauseAndRemedyAreEmpty) {
    ReportContext t;
    t.ctx.settings.HelpDirectory = t.Temp("nowhere");
    const auto lines = WriteSection(t, kTargetSpreadsheet, 1);
    EXPECT_EQ(lines.back(), "Warnung: neu\t\t");
}

// A report whose calculation only posted errors and warnings ends with the section; one without
// messages ends with the weight.
TEST(MessageSectionEdges, ReportEndsWithTheSectionOnlyWhenThereAreMessages) {
    ReportContext t;
    t.ctx.settings.TextDevice = kTargetDosFile;
    t.ctx.settings.SeparatorStyle = 4;
    ASSERT_FALSE(t.ctx.messages.FatalFlag);
    // This first report still carries the messages posted by the constructor's calculation.
    WriteResultsReport(t.ctx);
    EXPECT_NE(ReadFile(t.Temp("OUTDOS.TXT")).find("BEMERKUNGEN"), std::string::npos);

    // With the log cleared, no section follows and the report's last line is the weight line.
    ClearMessageLog(t.ctx.messages);
    WriteResultsReport(t.ctx);
    const auto lines = SplitLines(ReadFile(t.Temp("OUTDOS.TXT")));
    EXPECT_TRUE(lines.back().starts_with(kIndent + "Gewicht")) << lines.back();
}

TEST(MessageSectionEdges, FatalSpringShowsTheSummaryInsteadOfAReport) {
    ReportContext t;
    t.ctx.spring.L0 = 0;
    // The calculation is repeated because the constructor calculated with L0 3; only this run
    // posts the fatal result.
    CalculateSpring(t.ctx);
    t.ctx.settings.TextDevice = kTargetDosFile;
    WriteResultsReport(t.ctx);
    EXPECT_TRUE(t.ui.Saw("choice: Berechnungsmodul meldet Warnungen oder Fehler, siehe Ursache und Abhilfe."));
    // Instead of writing a file, the user is offered the summary choice.
    EXPECT_FALSE(std::filesystem::exists(t.Temp("OUTDOS.TXT")));
}

}  // namespace
}  // namespace doza::test

namespace doza::test {
namespace {

// The messages command: a screen report of the messages under the "Error Messages" header.
TEST(MessageList, ShowsTheMessagesAsAScreenReport) {
    ReportContext t;
    t.ctx.settings.SeparatorStyle = 1;
    // The list is written to the window file, and the user interface is asked to show it under the
    // "ZEL13 - " title.
    ShowMessageList(t.ctx);
    const std::string windowFile = WindowFilePath(t.ctx.settings);
    EXPECT_TRUE(t.ui.Saw("text file: ZEL13 - " + windowFile));
    const auto lines = SplitLines(ReadFile(windowFile));
    ASSERT_GT(lines.size(), 12u);
    EXPECT_TRUE(lines[1].starts_with(kIndent + "*    ZEL13 V1.8" + std::string(44, ' ') + "Bl. 1/ 1"))
        << lines[1];
    // 26 characters cover the 7-blank indent plus the 19 of "*    Error Messages".
    EXPECT_EQ(lines[5].substr(0, 26), kIndent + "*    Error Messages");
    // The log is not cleared, so the worked example's own warning must be listed.
    EXPECT_NE(std::find(lines.begin(), lines.end(), kIndent + "Warnung: sig.c > sig.zul !"), lines.end());
}

}  // namespace
}  // namespace doza::test
