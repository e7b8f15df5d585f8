// The text output engine: page breaks, page headers and row layout in the settings that change
// them, and how each target is opened and finished.
#include "report/text_output.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "report/code_pages.h"
#include "report_support.h"
#include "base/text_file.h"
#include "support/write_faults.h"

namespace doza::test {
namespace {

namespace fs = std::filesystem;

// Seven blanks open every line of the fixed-width report, so each expected fixed-width line in
// these tests starts with this indent.
const std::string kIndent(7, ' ');

// Splits a whole file's text into its lines, so the expectations below compare single lines
// without their line ends.
std::vector<std::string> Lines(const std::string& content) { return SplitLines(content); }

// Counts the lines the predicate accepts; the paging checks use it to count numbered headers, form
// feeds, title lines and frame lines.
int CountLines(const std::vector<std::string>& lines, const std::function<bool(const std::string&)>& test) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), test));
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Looks only at the direct entries of the folder and keeps the order the directory yields; callers
// compare against an empty list or a one-name list, where that order cannot matter.
std::vector<std::string> FilesStartingWith(const fs::path& folder, const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix)) names.push_back(name);
    }
    return names;
}

// The report of the worked example in the fixed-width file "OUTDOS.TXT", tab-separated or HTML.
std::vector<std::string> ReportLines(ReportContext& t) {
    // WriteReportFile hands back the path it wrote, as the replace test asserts, so the finished
    // file is read whole and split here.
    return Lines(ReadFile(WriteReportFile(t, "OUTDOS.TXT")));
}

// One paging scenario: the four numbers go into the settings before the report is written, and
// check judges the resulting lines; name becomes the test name, so it may hold only letters,
// digits and underscores.
struct PagingCase {
    const char* name;
    int target;
    int linesPerPage;
    int headerMode;
    int separatorStyle;
    std::function<void(const std::vector<std::string>&)> check;
};

const std::string kStarBorder = kIndent + std::string(70, '*');

// A page header carries its page number after "Bl.", so counting these lines counts the pages that
// got a numbered header.
bool IsPageNumberLine(const std::string& line) { return Contains(line, "Bl."); }

class Paging : public ::testing::TestWithParam<PagingCase> {};

TEST_P(Paging, BreaksPagesAsConfigured) {
    const PagingCase& c = GetParam();
    ReportContext t;
    // The settings must be in place before ReportLines, which writes the report with them.
    t.ctx.settings.TextDevice = c.target;
    t.ctx.settings.LinesPerPage = c.linesPerPage;
    t.ctx.settings.HeaderMode = c.headerMode;
    t.ctx.settings.SeparatorStyle = c.separatorStyle;
    const auto lines = ReportLines(t);
    c.check(lines);
}

INSTANTIATE_TEST_SUITE_P(
    Report, Paging,
    ::testing::Values(
        // The page check fires above 10 lines: these three sections each open a new page, after
        // the empty line of the page check and their own.
        PagingCase{"twenty_lines_per_page", kTargetDosFile, 20, 1, 1,
                   [](const std::vector<std::string>& lines) {
                       // Each heading must have two indent-only lines above it, and above those
                       // the star border that closes the new page's header.
                       for (const std::string heading : {"Federweg", "Federl\x84nge", "Biegespannung"}) {
                           auto at = std::find(lines.begin(), lines.end(), kIndent + heading);
                           ASSERT_NE(at, lines.end()) << heading;
                           // Guards the three look-backs below from stepping before the first
                           // line.
                           ASSERT_GE(at - lines.begin(), 3);
                           EXPECT_EQ(*(at - 1), kIndent) << heading;
                           EXPECT_EQ(*(at - 2), kIndent) << heading;
                           EXPECT_EQ(*(at - 3), kStarBorder) << heading;
                       }
                       // The first page plus the three sections that each open a page give at
                       // least four numbered headers.
                       EXPECT_GE(CountLines(lines, IsPageNumberLine), 4);
                   }},
        // Header mode 2: one header without page number; later pages begin with a form feed
        // line (overflow) or a line holding one blank (page check).
        PagingCase{"header_mode_2", kTargetDosFile, 20, 2, 1,
                   [](const std::vector<std::string>& lines) {
                       // No line carries a page number and the title appears once, so only the
                       // first page got a header.
                       EXPECT_EQ(CountLines(lines, IsPageNumberLine), 0);
                       EXPECT_EQ(CountLines(lines, [](const auto& l) { return Contains(l, "Wellfedern"); }),
                                 1);
                       // Whole-line matches: the form feed and the single blank each stand as a
                       // line of their own.
                       EXPECT_GT(CountLines(lines, [](const auto& l) { return l == "\f"; }), 0);
                       EXPECT_GT(CountLines(lines, [](const auto& l) { return l == " "; }), 0);
                   }},
        // Style 4: no separator or frame lines, a header on the first page only.
        PagingCase{"style_4", kTargetDosFile, 20, 1, 4,
                   [](const std::vector<std::string>& lines) {
                       // Exactly one numbered header, the first page's.
                       EXPECT_EQ(CountLines(lines, IsPageNumberLine), 1);
                       EXPECT_EQ(CountLines(lines,
                                            [](const auto& l) {
                                                // These are the markers of the separator and frame
                                                // styles; none of them may appear in style 4.
                                                return Contains(l, "$!$") || Contains(l, "----") ||
                                                       Contains(l, "****") || Contains(l, "====");
                                            }),
                                 0);
                       // The section headings are still written, with the usual indent.
                       EXPECT_TRUE(std::find(lines.begin(), lines.end(), kIndent + "Federweg") !=
                                   lines.end());
                   }},
        // Below 5 lines per page a page holds 66 lines: the report takes two pages, the second
        // one opened by the page check after more than 56 lines, before Federlaenge.
        PagingCase{"lines_per_page_below_5", kTargetDosFile, 3, 1, 1,
                   [](const std::vector<std::string>& lines) {
                       // Two pages, so exactly two numbered headers.
                       EXPECT_EQ(CountLines(lines, IsPageNumberLine), 2);
                       const auto second = std::find_if(lines.begin(), lines.end(),
                                                        [](const auto& l) { return Contains(l, "Bl. 2"); });
                       ASSERT_NE(second, lines.end());
                       // The break comes only after more than 56 lines of the first page.
                       EXPECT_GT(second - lines.begin(), 56);
                       // The heading stands a fixed 11 lines below the second page's number line,
                       // so that page opened right before it.
                       EXPECT_EQ(*(second + 11), kIndent + "Federl\x84nge");
                   }},
        // Five lines per page are fewer than a header: every line gets its own page, and the
        // report still ends.
        PagingCase{"five_lines_per_page", kTargetDosFile, 5, 1, 1,
                   [](const std::vector<std::string>& lines) {
                       // More than 20 headers: the page check breaks after nearly every line.
                       EXPECT_GT(CountLines(lines, IsPageNumberLine), 20);
                       // The last line is a dashed separator (indent plus nine dashes make 16
                       // characters), so the report reached its end despite the breaks.
                       EXPECT_EQ(lines.back().substr(0, 16), kIndent + "---------");
                   }},
        // Tab-separated: one header, no page breaks whatever the page length.
        PagingCase{"tab_separated_never_breaks", kTargetBatchFile, 5, 1, 1,
                   [](const std::vector<std::string>& lines) {
                       EXPECT_EQ(CountLines(lines,
                                            [](const auto& l) {
                                                // The title line opens the tab-separated output and
                                                // appears only once, even with 5 lines per page.
                                                return l.starts_with("ZEL13 - Wellfedern V1.8\t");
                                            }),
                                 1);
                       // Searched inside lines too, not only as whole lines.
                       EXPECT_EQ(CountLines(lines, [](const auto& l) { return Contains(l, "\f"); }), 0);
                   }},
        // HTML: the page checks fire but the document stays one document.
        PagingCase{"html_one_document", kTargetHtml, 20, 1, 1,
                   [](const std::vector<std::string>& lines) {
                       // Page checks must not repeat the document frame: one opening tag and one
                       // closing tag, the closing one last.
                       EXPECT_EQ(CountLines(lines, [](const auto& l) { return l == "<HTML>"; }), 1);
                       EXPECT_EQ(CountLines(lines, [](const auto& l) { return l == "</HTML>"; }), 1);
                       EXPECT_EQ(lines.back(), "</HTML>");
                       // Every table that opens is closed, even across page checks.
                       EXPECT_EQ(CountLines(lines, [](const auto& l) { return l.starts_with("<TABLE"); }),
                                 CountLines(lines, [](const auto& l) { return l == "</TABLE>"; }));
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// Four-column rows in the fixed-width form: each text at its column, a long label pushing the
// following texts right, the line cut at 72 characters.
TEST(ValueRowLayout, PlacesTextsInTheirColumns) {
    // The expected line is given without the indent, which the loop adds.
    struct Case {
        std::string label, symbol, unit, value, expected;
    };
    // First case traced: label at 0, symbol at 34 (10 + 24), unit at 43 (34 + 1 + 8), value at 55
    // (43 + 2 + 10), blanks to 72 (55 + 4 + 13).
    const std::vector<Case> cases{
        {"Ringbreite", "b", "mm", "3.00",
         "Ringbreite" + std::string(24, ' ') + "b" + std::string(8, ' ') + "mm" + std::string(10, ' ') +
             "3.00" + std::string(13, ' ')},
        {std::string(40, 'L'), "sym", "mm", "1.00",
         std::string(40, 'L') + " sym mm" + std::string(8, ' ') + "1.00" + std::string(13, ' ')},
        {std::string(34, 'L'), "sym", "in", "1.00",
         std::string(34, 'L') + " sym     in" + std::string(10, ' ') + "1.00" + std::string(13, ' ')},
        {std::string(66, 'L'), "sym", "mm", "1.00", std::string(66, 'L') + " sym m"},
    };
    // A 40-character label pushes symbol and unit right with one blank before each, yet the value
    // stays at 55 (40 + 1 + 3 + 1 + 2 + 8); a 34-character label moves only the symbol, to 35,
    // while the unit keeps 43; a 66-character label leaves room for just one letter of the unit
    // before the cut at 72.
    for (const auto& c : cases) {
        TestContext t;
        // Style 4 writes no separator or frame lines, so the file holds only the row.
        t.ctx.settings.SeparatorStyle = 4;
        OpenOutput(t.ctx, kTargetDosFile, "x");
        ValueRow(t.ctx, c.label, c.symbol, c.unit, c.value);
        // The file is read only after CloseOutput has finished it.
        CloseOutput(t.ctx);
        const auto lines = Lines(ReadFile(t.folder / "OUTDOS.TXT"));
        ASSERT_EQ(lines.size(), 1u) << c.label;
        EXPECT_EQ(lines[0], kIndent + c.expected) << c.label;
        // 7 indent characters plus 72 row characters in every case, trailing blanks included.
        EXPECT_EQ(lines[0].size(), 79u);
    }
}

// Column tables in the three forms; the columns end before the first width of 0.
TEST(ColumnTable, WritesEachForm) {
    struct Case {
        int target;
        std::string finished;  // the file to read, in the temporary folder
        std::vector<std::string> expected;
    };
    // Rules of 70 characters, the same width as the star border.
    const std::string dashes(70, '-');
    const std::string equals(70, '=');
    // Fixed-width form traced: each column takes its width plus one blank, text left-aligned, so
    // "Nr" fills 4 (3 + 1), "Name" 10 and "Wert" 6; the headings sit between two equals rules and
    // a dashed rule closes the table.
    const std::vector<Case> cases{
        {kTargetDosFile,
         "OUTDOS.TXT",
         {kIndent + equals, kIndent + "Nr  Name      Wert  ", kIndent + equals,
          kIndent + "1   Feder\x84    12.5  ", kIndent + dashes}},
        // The finished spreadsheet file is in the Windows code page.
        {kTargetSpreadsheet, "$$1.txt", {"Nr\tName\tWert", "1\tFeder\xE4\t12.5"}},
        {kTargetHtml,
         "table.htm",
         {"<TABLE BORDER = \"1\" WIDTH= \"100%\">",
          "<TR><TD><CENTER>Nr</CENTER></TD><TD><CENTER>Name</CENTER></TD><TD><CENTER>Wert</CENTER></TD></TR>",
          "<TR><TD>1</TD><TD><DIV ALIGN=RIGHT>Feder\xE4</DIV></TD><TD><DIV ALIGN=RIGHT>12.5</DIV></TD></TR>",
          "</TABLE>", "</BODY>", "</HTML>"}},
    };
    // In HTML the headings are centred, the first column's cells plain and the others
    // right-aligned; closing the output adds the body and document ends after the table.
    for (const auto& c : cases) {
        ReportContext t;
        t.ctx.settings.SeparatorStyle = 1;
        // With no browser set, the HTML goes to the file queued in FileChoices, which is read back
        // as table.htm.
        t.ctx.settings.HtmlBrowser.clear();
        t.ui.FileChoices.push_back(t.Temp("table.htm"));
        OpenOutput(t.ctx, c.target, "x");
        // Widths end at the first 0, so only three columns exist: the heading "unused", the cell
        // "x" and the width 8 never reach any output.
        ColumnTableBegin(t.ctx, {"Nr", "Name", "Wert", "unused"}, {3, 9, 5, 0, 8});
        ColumnTableRow(t.ctx, {"1", "Feder\x84", "12.5", "x"});
        ColumnTableEnd(t.ctx);
        CloseOutput(t.ctx);
        // The target number labels a failing case.
        EXPECT_EQ(Lines(ReadFile(t.Temp(c.finished))), c.expected) << c.target;
    }
}

// ---- Targets ----

TEST(TextPrinter, WritesToTheRedirectedPortWithFormFeeds) {
    ReportContext t;
    // The printer port is redirected to a file so the printed bytes can be read back.
    const std::string port = t.Temp("lpt1.out");
    t.ctx.settings.PrinterPortDevice = port;
    t.ctx.settings.TextDevice = kTargetTextPrinter;
    t.ctx.settings.LinesPerPage = 20;
    t.ctx.settings.SeparatorStyle = 1;
    t.ui.Answers = {Answer::No};  // no pause per page
    WriteResultsReport(t.ctx);
    EXPECT_FALSE(t.ctx.AbortFlag);
    EXPECT_TRUE(t.ui.Saw("question: Pause nach jeder Seite ?"));
    const std::string printed = ReadFile(port);
    // The output begins straight with the header's star border, with no line before it.
    EXPECT_TRUE(printed.starts_with(kIndent + "*****"));
    // Each page ends with a form feed that has no line end; the next header follows at once.
    EXPECT_TRUE(Contains(printed, "\f" + kIndent + "*****"));
    // One form feed per page, the last page included.
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\f'), t.ctx.textOutput.Pages);
}

TEST(TextPrinter, PauseAsksForEachSheetAndNoStops) {
    ReportContext t;
    t.ctx.settings.PrinterPortDevice = t.Temp("lpt1.out");
    t.ctx.settings.TextDevice = kTargetTextPrinter;
    t.ui.Answers = {Answer::Yes, Answer::No};  // pause; then no sheet
    WriteResultsReport(t.ctx);
    // Declining the sheet question aborts the run.
    EXPECT_TRUE(t.ctx.AbortFlag);
    EXPECT_TRUE(t.ui.Saw("question: Blatt in Drucker einlegen.  Fortfahren ?"));
    // The "ABMESSUNGEN" section is never printed once the run stops at the sheet question.
    EXPECT_FALSE(Contains(ReadFile(t.Temp("lpt1.out")), "ABMESSUNGEN"));
}

TEST(TextPrinter, WriteErrorIsReported) {
    ReportContext t;
    // Every write to /dev/full fails for lack of space, so printing fails at once.
    t.ctx.settings.PrinterPortDevice = "/dev/full";
    t.ctx.settings.TextDevice = kTargetTextPrinter;
    t.ui.Answers = {Answer::No};
    WriteResultsReport(t.ctx);
    EXPECT_TRUE(t.ctx.AbortFlag);
    // The error names the port that could not be written.
    EXPECT_TRUE(t.ui.Saw("error: Diskette/Platte voll  (/dev/full)"));
}

TEST(ScreenTarget, ShowsTheWindowFileAndRemovesTheTemporaryFile) {
    ReportContext t;
    t.ctx.settings.TextDevice = kTargetScreen;
    WriteResultsReport(t.ctx);
    // The window file's path comes from the settings; the text file dialog joins the program title
    // and this path.
    const std::string windowFile = WindowFilePath(t.ctx.settings);
    EXPECT_TRUE(t.ui.Saw("text file: ZEL13 - " + windowFile));
    const std::string shown = ReadFile(windowFile);
    EXPECT_TRUE(Contains(shown,
                         "Au\xDF"
                         "endurchmesser"));             // Windows code page
    EXPECT_TRUE(Contains(shown, "\xC9\xCD") == false);  // box drawing converted too
    // No $OUT file is left behind from writing the report.
    EXPECT_TRUE(FilesStartingWith(t.folder.Path(), "$OUT").empty());
}

TEST(SystemPrinterTarget, PrintsPagesAndTakesTheNextFreeTemporaryName) {
    ReportContext t;
    // An existing $OUT1.TMP takes the first name, so this run must use $OUT2.TMP.
    t.folder.Write("$OUT1.TMP", "another run's report");
    t.ctx.settings.TextDevice = kTargetSystemPrinter;
    t.ctx.settings.LinesPerPage = 20;
    WriteResultsReport(t.ctx);
    ASSERT_EQ(t.ui.PrintJobs.size(), 1u);
    const auto& job = t.ui.PrintJobs[0];
    EXPECT_EQ(job.fileName, t.Temp("$OUT2.TMP"));
    // One printed page for each page the output counted.
    EXPECT_EQ(static_cast<int>(job.pages.size()), t.ctx.textOutput.Pages);
    EXPECT_EQ(job.linesPerPage, 20);
    EXPECT_EQ(job.font, "Courier New");
    // The second page's second line holds its page number, so each printed page keeps its own
    // header.
    EXPECT_TRUE(job.pages[1].size() > 10 && Contains(job.pages[1][1], "Bl. 2"));
    EXPECT_EQ(ReadFile(t.Temp("$OUT1.TMP")), "another run's report");
    // The job's own $OUT2.TMP is gone after printing; the other run's file stays.
    EXPECT_EQ(FilesStartingWith(t.folder.Path(), "$OUT"), std::vector<std::string>{"$OUT1.TMP"});
}

TEST(SystemPrinterTarget, NoFreeTemporaryNameIsAnError) {
    ReportContext t;
    // Names 1 to 11 are all taken.
    for (int n = 1; n <= 11; ++n) t.folder.Write("$OUT" + std::to_string(n) + ".TMP", "busy");
    t.ctx.settings.TextDevice = kTargetSystemPrinter;
    WriteResultsReport(t.ctx);
    EXPECT_TRUE(t.ctx.AbortFlag);
    // The error carries EEXIST and names $OUT11.TMP, the last name tried.
    EXPECT_TRUE(t.ui.Saw("error: I/O-Error " + std::to_string(EEXIST) + "  (" + t.Temp("$OUT11.TMP") + ")"));
    EXPECT_TRUE(t.ui.PrintJobs.empty());
    // The busy file keeps its content.
    EXPECT_EQ(ReadFile(t.Temp("$OUT11.TMP")), "busy");
}

TEST(ExternalProgramTarget, StartsTheProgramOnTheWindowFile) {
    ReportContext t;
    // The script must be executable to count as found.
    const std::string program = t.folder.Write("editor", "#!/bin/sh\n");
    fs::permissions(program, fs::perms::owner_exec, fs::perm_options::add);
    t.ctx.settings.TextDevice = kTargetTextProgram;
    t.ctx.settings.TextProgram = program;
    WriteResultsReport(t.ctx);
    ASSERT_EQ(t.ui.StartedPrograms.size(), 1u);
    // The program gets the window file's path as its one argument.
    EXPECT_EQ(t.ui.StartedPrograms[0], (std::vector<std::string>{program, WindowFilePath(t.ctx.settings)}));
    EXPECT_TRUE(FilesStartingWith(t.folder.Path(), "$OUT").empty());
}

TEST(ExternalProgramTarget, MissingProgramIsReported) {
    ReportContext t;
    t.ctx.settings.TextDevice = kTargetTextProgram;
    t.ctx.settings.TextProgram = "/nonexistent/editor";
    WriteResultsReport(t.ctx);
    EXPECT_TRUE(t.ui.Saw("error: /nonexistent/editor not found"));
    EXPECT_TRUE(t.ui.StartedPrograms.empty());
    // The window file is written before the program check fails, so it remains.
    EXPECT_TRUE(fs::exists(WindowFilePath(t.ctx.settings)));
}

TEST(HtmlTarget, WithABrowserWritesToTheTemporaryFolderAndStartsIt) {
    ReportContext t;
    t.ctx.settings.TextDevice = kTargetHtml;
    t.ctx.settings.HtmlBrowser = "sh";  // found along PATH
    WriteResultsReport(t.ctx);
    // With a browser the page goes to zel13.htm in the temporary folder rather than to a chosen
    // file.
    const std::string page = t.Temp("zel13.htm");
    EXPECT_TRUE(Contains(ReadFile(page), "</HTML>"));
    ASSERT_EQ(t.ui.StartedPrograms.size(), 1u);
    // The browser gets the page path as its one argument.
    EXPECT_EQ(t.ui.StartedPrograms[0], (std::vector<std::string>{"sh", page}));
}

TEST(FileTarget, AsksBeforeReplacingAndKeepsTheOldFileOnNo) {
    ReportContext t;
    const std::string path = t.folder.Write("bericht.txt", "old");
    t.ctx.settings.TextDevice = kTargetFile;
    t.ui.FileChoices = {path};
    // Refuses the overwrite question.
    t.ui.Answers = {Answer::No};
    WriteResultsReport(t.ctx);
    EXPECT_TRUE(t.ctx.AbortFlag);
    EXPECT_TRUE(t.ui.Saw("question: " + path +
                         " existiert bereits.   \x81"
                         "berschreiben ?"));
    // Refusing keeps the old content and leaves nothing beside the file.
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_TRUE(FilesBeside(path).empty());

    // The refused run left AbortFlag set; clearing it lets the second run's outcome be read from
    // it.
    t.ctx.AbortFlag = false;
    t.ui.FileChoices = {path};
    t.ui.Answers = {Answer::Yes};
    WriteResultsReport(t.ctx);
    EXPECT_FALSE(t.ctx.AbortFlag);
    EXPECT_TRUE(Contains(ReadFile(path), "ABMESSUNGEN"));
    EXPECT_TRUE(FilesBeside(path).empty());
    // The closing notice names both the chosen file and the Windows file outwin.txt.
    EXPECT_TRUE(t.ui.Saw("info: " + path + " und Windows-Datei outwin.txt wurden angelegt.."));
}

// Every report file is written beside its place and put there when complete: another name of
// the old file (a hard link) still reads the old bytes, which a write into the file would change.
TEST(ReportFiles, ReplaceTheirFileInsteadOfWritingIntoIt) {
    const struct {
        const char* name;
        int target;
        const char* file;
    } cases[] = {
        {"chosen file", kTargetFile, "bericht.txt"},
        {"HTML file", kTargetHtml, "report.htm"},
        {"batch report", kTargetBatchFile, "ring.txt"},
        {"window file", kTargetScreen, "outwin.txt"},
    };
    for (const auto& c : cases) {
        // Labels failures with the case name.
        SCOPED_TRACE(c.name);
        ReportContext t;
        const std::string path = t.folder.Write(c.file, "old");
        // A second name for the old file, made before the report is written.
        fs::create_hard_link(path, t.Temp("old-link"));
        t.ctx.settings.TextDevice = c.target;
        t.ui.Answers = {Answer::Yes};  // replace the existing file
        // The written path must be the existing file, not a new name.
        ASSERT_EQ(WriteReportFile(t, c.file), path);
        EXPECT_TRUE(Contains(ReadFile(path), "ABMESSUNGEN"));
        EXPECT_EQ(ReadFile(t.Temp("old-link")), "old");
        EXPECT_TRUE(FilesBeside(path).empty());
    }
}

TEST(FileTarget, NameThatCannotBeCreatedIsRefused) {
    ReportContext t;
    // The folder "missing" does not exist, so the file cannot be created there.
    const std::string path = t.Temp("missing/bericht.txt");
    t.ctx.settings.TextDevice = kTargetFile;
    t.ui.FileChoices = {path};
    WriteResultsReport(t.ctx);
    EXPECT_TRUE(t.ctx.AbortFlag);
    // The refusal quotes the name, and AbortFlag is set.
    EXPECT_TRUE(t.ui.Saw("error: Ung\x81ltiger Dateiname \"" + path + "\" !"));
}

TEST(AskedTarget, TheChoiceDialogOffersSevenTargetsAndCancelStops) {
    ReportContext t;
    t.ctx.settings.TextDevice = kTargetHtml;
    // TextDeviceWindow makes the run ask for the target first; no choice is queued here, and the
    // run stops as on cancel.
    t.ctx.settings.TextDeviceWindow = true;
    WriteResultsReport(t.ctx);
    EXPECT_TRUE(t.ctx.AbortFlag);
    ASSERT_EQ(t.ui.ChoicesShown.size(), 1u);
    // Seven targets offered, the current one (HTML) preselected, and help topic 1050 set while
    // asking.
    EXPECT_EQ(t.ui.ChoicesShown[0].entries.size(), 7u);
    EXPECT_EQ(t.ui.ChoicesShown[0].current, kTargetHtml);
    EXPECT_EQ(t.ctx.shell.CurrentHelpNumber, 1050);
    EXPECT_TRUE(t.ui.Saw("choice: Ausgabe auf .."));
    // Stopping at the dialog writes no page.
    EXPECT_FALSE(fs::exists(t.Temp("zel13.htm")));
}

TEST(AskedTarget, SpreadsheetChosenInTheDialogGoesToTheChosenFile) {
    ReportContext t;
    t.ctx.settings.TextDeviceWindow = true;
    // Spreadsheet is picked in the dialog, and its file comes from FileChoices.
    t.ui.Choices = {kTargetSpreadsheet};
    const std::string path = t.Temp("tabelle.txt");
    t.ui.FileChoices = {path};
    WriteResultsReport(t.ctx);
    EXPECT_FALSE(t.ctx.AbortFlag);
    // The chosen file holds the tab-separated rows.
    EXPECT_TRUE(Contains(ReadFile(path), "Ringbreite\tb\tmm\t"));
    // The numbered intermediate $$1.txt stays beside it.
    EXPECT_TRUE(fs::exists(t.Temp("$$1.txt")));
}

TEST(SpreadsheetTarget, NumbersItsFilesAndRemovesTheIntermediateOnes) {
    ReportContext t;
    t.ctx.settings.TextDevice = kTargetSpreadsheet;
    WriteResultsReport(t.ctx);
    WriteResultsReport(t.ctx);
    // Each run takes the next number.
    EXPECT_EQ(t.ctx.textOutput.SpreadsheetCounter, 2);
    // The value is written with a decimal comma, right-aligned in eight places.
    EXPECT_TRUE(Contains(ReadFile(t.Temp("$$1.txt")),
                         "Au\xDF"
                         "endurchmesser\tDe\tmm\t   32,00"));
    EXPECT_TRUE(fs::exists(t.Temp("$$2.txt")));
    // No file starting with "$$$" remains after the runs.
    EXPECT_TRUE(FilesStartingWith(t.folder.Path(), "$$$").empty());
    // The second line names the file the report is read from, not the intermediate one.
    for (const char* name : {"$$1.txt", "$$2.txt"})
        EXPECT_EQ(SplitLines(ReadFile(t.Temp(name)))[1], t.Temp(name));
}

TEST(PrintTextFile, MissingFileIsNamed) {
    TestContext t;
    PrintTextFile(t.ctx, t.folder / "gone.txt");
    // The message names the full path of the missing file.
    EXPECT_TRUE(t.ui.Saw("message: " + (t.folder / "gone.txt") + " not found !"));
    EXPECT_TRUE(t.ui.PrintJobs.empty());
}

TEST(PrintTextFile, FormFeedLinesSeparatePages) {
    TestContext t;
    t.ctx.settings.PrintFontSize = 12;
    // CRLF lines; a line holding only a form feed ends a page.
    const std::string path = t.folder.Write("r.txt", "a\r\nb\r\n\f\r\nc\r\n\f\r\ntail\r\n");
    PrintTextFile(t.ctx, path);
    ASSERT_EQ(t.ui.PrintJobs.size(), 1u);
    const auto& job = t.ui.PrintJobs[0];
    // "a" and "b" fill page 1, "c" page 2.
    EXPECT_EQ(job.pages, (std::vector<std::vector<std::string>>{{"a", "b"}, {"c"}}));
    // The font size from the settings goes to the print job.
    EXPECT_EQ(job.fontSize, 12);
}

TEST(ReportHeader, CutsLinesAndFillsAnEmptyTitle) {
    TestContext t;
    SetReportHeader(t.ctx, "", std::string(80, 'x'), "3", 2, "5", "4");
    const auto& header = t.ctx.textOutput.HeaderLines;
    // An empty title is replaced by the program title.
    EXPECT_EQ(header[0], "ZEL13 - Wellfedern  V1.8");
    // 80 characters cut to 65.
    EXPECT_EQ(header[1], std::string(65, 'x'));
    EXPECT_EQ(header[3], "4");
    EXPECT_EQ(header[4], "5");
    // Traced: "Feder" padded to 39 (5 + 34), then "Nr.: 12", then blanks to 72 (39 + 7 + 26).
    EXPECT_EQ(NameNumberLine("Feder", "12"),
              "Feder" + std::string(34, ' ') + "Nr.: 12" + std::string(26, ' '));
}

// A page total shows as "Bl. n/total"; the table heading follows in row mode 1.
TEST(PageHeader, PageTotalAndTableHeading) {
    TestContext t;
    t.ctx.settings.SeparatorStyle = 1;
    // A name without extension; the header shows it with ".z13" added.
    t.ctx.shell.CurrentFileName = "ring";
    // The fourth argument, 3, is the page total shown in the header.
    SetReportHeader(t.ctx, "Titel", "", "", 3, "", "");
    OpenOutput(t.ctx, kTargetDosFile, "x");
    // Page 2 in row mode 1, which adds the table heading between two star borders.
    WritePageHeader(t.ctx, 2, 1);
    CloseOutput(t.ctx);
    const auto lines = Lines(ReadFile(t.folder / "OUTDOS.TXT"));
    ASSERT_EQ(lines.size(), 12u);
    // The total is right-aligned in two places, giving "Bl. 2/ 3"; after the indent the line is 1
    // + 4 + 5 + 49 + 12 = 71 characters.
    EXPECT_EQ(lines[1], kIndent + "*    Titel" + std::string(49, ' ') + "Bl. 2/ 3  * ");
    EXPECT_EQ(lines[3], kIndent + "*    ring.z13" + std::string(56, ' ') + "* ");
    EXPECT_EQ(lines[8], kStarBorder);
    // Only the first 77 characters of the heading row are compared.
    EXPECT_EQ(lines[9].substr(0, 77),
              kIndent + "*" + std::string(33, ' ') + "Zeichen  Einheit1          2       *");
    EXPECT_EQ(lines[10], kStarBorder);
    // The header ends with an indent-only line.
    EXPECT_EQ(lines[11], kIndent);
}

}  // namespace
}  // namespace doza::test
