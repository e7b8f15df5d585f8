// The project file: the known spring byte for byte, damaged files, dialogs and the shipped example.
#include "spring/project_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "config/configuration_file.h"
#include "report/number_format.h"
#include "shell/command_line.h"
#include "shell/startup.h"
#include "support/golden_file.h"
#include "support/test_context.h"
#include "support/write_faults.h"

namespace doza {
namespace {

namespace fs = std::filesystem;
using test::TestContext;

// The golden file of the known spring below, laid out line by line from the format's table.
std::string KnownSpringFixture() { return test::FixturePath("project", "ring.z13"); }

// Fills every input and documentation field of the spring the golden ring.z13 was laid out for; a
// change here must be matched in that file.
void FillKnownSpring(SpringRecord& spring, DocumentationData& docs) {
    spring.De = 32;
    spring.Di = 26;
    spring.Dm = 29;
    spring.b = 3;
    spring.t = 0.8L;
    spring.N = 4;
    spring.L0 = 4.5L;
    spring.L1 = 3.5L;
    spring.L2 = 2.5L;
    spring.Ldraw = 4.5L;
    spring.MaterialRecNo = 2;
    spring.DrawingName = "Ring";
    spring.DrawingNo = "4711";
    spring.DrawingName2 = "Wellfeder";
    // Three remark lines, the last one empty, so an empty line is also written and read back.
    spring.RemarkLines = {"Ring  Zeichn.Nr.: 4711",
                          "H\x94he gepr\x81"
                          "ft",
                          ""};

    // A fresh DocumentationData leaves every field not set below at its default, as the golden
    // file expects.
    docs = DocumentationData{};
    // The description holds CR LF pairs. In memory it keeps them; in the file each break is
    // preceded by a | mark, as the older-file test shows once it strips the carriage returns.
    docs.Changes.push_back({"Erstausgabe", "01.02.2024", "MK", "Zeile eins\r\nZeile zwei\r\nZeile drei"});
    docs.Changes.push_back({"Dicke 0,8", "05.03.2024", "AB", ""});
    docs.Info.Approved = {"02.02.2024", "Huber"};
    docs.Info.NormCheck = {"03.02.2024", "Meier"};
    docs.Info.Drawn = {"01.02.2024", "Schmidt"};
    docs.Info.Replaces = "R-100";
    // Only the first FreeTextCount slots are written and compared.
    docs.Info.FreeTextCount = 2;
    docs.Info.FreeTexts[0] = {12.5L, 40, 3.5L, 0, "Werkstoff siehe Tabelle"};
    docs.Info.FreeTexts[1] = {100, 7.25L, 2.5L, 90, "\x9D 32"};
    docs.Documents[0].File = "/home/x/ring.pdf";
}

// The golden file's bytes, used as input by the round-trip and damage tests.
std::string KnownSpringFile() { return test::ReadFile(KnownSpringFixture()); }

// Inputs are compared field by field, so a failure names the field.
void ExpectSameInputs(const SpringRecord& a, const SpringRecord& b) {
    EXPECT_EQ(a.De, b.De);
    EXPECT_EQ(a.Di, b.Di);
    EXPECT_EQ(a.t, b.t);
    EXPECT_EQ(a.N, b.N);
    EXPECT_EQ(a.L0, b.L0);
    EXPECT_EQ(a.L1, b.L1);
    EXPECT_EQ(a.L2, b.L2);
    EXPECT_EQ(a.Ldraw, b.Ldraw);
    EXPECT_EQ(a.MaterialRecNo, b.MaterialRecNo);
    EXPECT_EQ(a.DrawingName, b.DrawingName);
    EXPECT_EQ(a.DrawingName2, b.DrawingName2);
    EXPECT_EQ(a.DrawingNo, b.DrawingNo);
    EXPECT_EQ(a.RemarkLines, b.RemarkLines);
}

// The change count is asserted first so the indexed loop below stays within both vectors.
void ExpectSameDocs(const DocumentationData& a, const DocumentationData& b) {
    ASSERT_EQ(a.Changes.size(), b.Changes.size());
    for (std::size_t i = 0; i < a.Changes.size(); ++i) {
        EXPECT_EQ(a.Changes[i].ChangeText, b.Changes[i].ChangeText);
        EXPECT_EQ(a.Changes[i].Date, b.Changes[i].Date);
        EXPECT_EQ(a.Changes[i].Editor, b.Changes[i].Editor);
        EXPECT_EQ(a.Changes[i].Description, b.Changes[i].Description);
    }
    const DrawingInfo& x = a.Info;
    const DrawingInfo& y = b.Info;
    EXPECT_EQ(x.Replaces, y.Replaces);
    EXPECT_EQ(x.ReplacedBy, y.ReplacedBy);
    // Member pointers walk the four approval rows with one pair of checks.
    for (auto row :
         {&DrawingInfo::Drawn, &DrawingInfo::Approved, &DrawingInfo::NormCheck, &DrawingInfo::FourthRow}) {
        EXPECT_EQ((x.*row).Date, (y.*row).Date);
        EXPECT_EQ((x.*row).Name, (y.*row).Name);
    }
    // Free-text slots past FreeTextCount are not compared, so the counts must agree first.
    ASSERT_EQ(x.FreeTextCount, y.FreeTextCount);
    for (std::size_t i = 0; i < x.FreeTextCount; ++i) {
        EXPECT_EQ(x.FreeTexts[i].x, y.FreeTexts[i].x);
        EXPECT_EQ(x.FreeTexts[i].y, y.FreeTexts[i].y);
        EXPECT_EQ(x.FreeTexts[i].h, y.FreeTexts[i].h);
        EXPECT_EQ(x.FreeTexts[i].phi, y.FreeTexts[i].phi);
        EXPECT_EQ(x.FreeTexts[i].Text, y.FreeTexts[i].Text);
    }
    for (std::size_t i = 0; i < kDocumentCount; ++i) {
        EXPECT_EQ(a.Documents[i].Program, b.Documents[i].Program);
        EXPECT_EQ(a.Documents[i].File, b.Documents[i].File);
    }
}

TEST(ProjectFile, WritesTheKnownSpringByteForByteAndLoadsItBack) {
    TestContext t;
    FillKnownSpring(t.ctx.spring, t.ctx.docs);
    // The directory ends in a slash here and lacks one for the loader below; both forms reach the
    // same file.
    t.ctx.shell.CurrentDirectory = t.folder.Path().string() + "/";
    // With false the project is saved under the given name without a dialogue. "ring" has no
    // point, so the project extension is added.
    ASSERT_TRUE(SaveProject(t.ctx, "ring", false));
    test::ExpectMatchesFixture(test::ReadFile(t.folder / "ring.z13"), KnownSpringFixture());

    // The description in memory keeps its line breaks.
    EXPECT_EQ(t.ctx.docs.Changes[0].Description, "Zeile eins\r\nZeile zwei\r\nZeile drei");

    TestContext other;
    other.ctx.shell.CurrentDirectory = t.folder.Path().string();
    // The second context starts from defaults, so every compared field must come from the file.
    ASSERT_TRUE(LoadProject(other.ctx, "ring"));
    EXPECT_FALSE(other.ctx.AbortFlag);
    ExpectSameInputs(other.ctx.spring, t.ctx.spring);
    ExpectSameDocs(other.ctx.docs, t.ctx.docs);
    // Saving what was loaded gives the same bytes again.
    EXPECT_EQ(ProjectFileText(other.ctx.settings, other.ctx.spring, other.ctx.docs), KnownSpringFile());
}

TEST(ProjectFile, NumberLinesFollowOneRule) {
    struct Case {
        Real value;
        int separator;
        int decimals;
        std::string expected;
    };
    // Whole numbers not above zero are written bare, and every other value gets seven decimals
    // whatever DecimalPlaces says. So 0, -1 and -3 stay short, 1 becomes 1.0000000 and -0.5
    // becomes -0.5000000. DecimalSeparator 2 puts a comma in place of the point.
    const std::vector<Case> cases = {
        {32, 1, 3, "32.0000000"},  {0, 1, 3, "0"},
        {0.8L, 1, 3, "0.8000000"}, {-1, 1, 3, "-1"},
        {-3, 1, 3, "-3"},          {-0.5L, 1, 3, "-0.5000000"},
        {1, 1, 3, "1.0000000"},    {123.456L, 1, 3, "123.4560000"},
        {2.5L, 2, 3, "2,5000000"}, {0, 2, 3, "0"},
    };
    for (const Case& c : cases) {
        Settings s;
        s.DecimalSeparator = c.separator;
        s.DecimalPlaces = c.decimals;
        EXPECT_EQ(FormatNumberLine(s, c.value), c.expected) << static_cast<double>(c.value);
    }
    Settings s;
    // For positive values the rule equals FormatDecimals with seven places.
    EXPECT_EQ(FormatNumberLine(s, 32), FormatDecimals(s, 32, 7));
    EXPECT_EQ(FormatNumberLine(s, 0.8L), FormatDecimals(s, 0.8L, 7));
}

TEST(ProjectFile, CommaAndFewDecimalsStillReadBackExactly) {
    TestContext t;
    FillKnownSpring(t.ctx.spring, t.ctx.docs);
    // Six decimals fit in the seven always written, so 4.123456 appears as 4,1234560 even with
    // DecimalPlaces 1.
    t.ctx.spring.L0 = 4.123456L;
    t.ctx.settings.DecimalSeparator = 2;
    t.ctx.settings.DecimalPlaces = 1;
    const std::string text = ProjectFileText(t.ctx.settings, t.ctx.spring, t.ctx.docs);
    EXPECT_NE(text.find("\r\n4,1234560\r\n"), std::string::npos);
    // Free-text numbers are written without trailing zeros, 12.5 as 12,5 and 40 as 40, with the
    // same comma.
    EXPECT_NE(text.find("\r\n12,5|40|3,5|0|"), std::string::npos);
    SpringRecord spring;
    DocumentationData docs;
    // The reader accepts the comma and gives back the exact values.
    ASSERT_TRUE(ReadProjectText(text, spring, docs).complete);
    EXPECT_EQ(spring.L0, 4.123456L);
    EXPECT_EQ(docs.Info.FreeTexts[0].x, 12.5L);
}

TEST(ProjectFile, EmptySectionsAreStillWritten) {
    TestContext t;
    t.ctx.docs = DocumentationData{};
    const std::string text = ProjectFileText(t.ctx.settings, t.ctx.spring, t.ctx.docs);
    // An empty change log still writes its marker, a count of 0 and the dashed line. Empty drawing
    // info still writes its row of separators, with a free-text count of 0.
    EXPECT_NE(text.find("\r\n\x8E"
                        "NDERUNGEN\r\n0\r\n--------------------\r\n||||||0||\r\n"),
              std::string::npos);
    SpringRecord spring;
    DocumentationData docs;
    // The leftover entry shows that reading replaces the change log instead of appending to it.
    docs.Changes.push_back({"alt", "", "", ""});
    const auto result = ReadProjectText(text, spring, docs);
    EXPECT_TRUE(result.complete);
    EXPECT_TRUE(docs.Changes.empty());
    EXPECT_EQ(docs.Info.FreeTextCount, 0u);
}

TEST(ProjectFile, SeparatorsInsideTextsCannotBreakTheFile) {
    SpringRecord spring;
    DocumentationData docs;
    // The | character separates the fields of a line, so inside a text it is written as /, and a
    // CR LF in a one-line text becomes two spaces. "A|B" reads back as "A/B", and "zwei\r\nZeilen"
    // as "zwei  Zeilen".
    docs.Info.Approved.Name = "A|B";
    docs.Info.FreeTextCount = 1;
    docs.Info.FreeTexts[0].Text = "x|y";
    spring.DrawingName = "zwei\r\nZeilen";
    Settings s;
    const std::string text = ProjectFileText(s, spring, docs);
    SpringRecord readSpring;
    DocumentationData readDocs;
    ASSERT_TRUE(ReadProjectText(text, readSpring, readDocs).complete);
    EXPECT_EQ(readDocs.Info.Approved.Name, "A/B");
    EXPECT_EQ(readDocs.Info.FreeTexts[0].Text, "x/y");
    EXPECT_EQ(readSpring.DrawingName, "zwei  Zeilen");
}

TEST(ProjectFile, OlderFilesAreRead) {
    // Line feeds only, and a change log written in the Windows code page.
    std::string text = KnownSpringFile();
    std::string lfOnly;
    // Dropping every carriage return turns each CR LF line end into a line feed alone.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r')) lfOnly += text[i];
    // Without carriage returns the description's line feeds end lines, so leave it out.
    const std::string description = "Zeile eins|\nZeile zwei|\nZeile drei";
    // Without the carriage returns, the description's breaks would become real line ends and shift
    // every later line, so a one-line text keeps the line count.
    lfOnly.replace(lfOnly.find(description), description.size(), "eine Zeile");
    SpringRecord spring;
    DocumentationData docs;
    auto result = ReadProjectText(lfOnly, spring, docs);
    EXPECT_TRUE(result.complete) << result.failedLine;
    EXPECT_EQ(docs.Changes[0].Description, "eine Zeile");

    std::string windows = KnownSpringFile();
    // The marker is 10 bytes, its escaped first byte plus NDERUNGEN, and only that first byte is
    // swapped for the other code page's.
    windows.replace(windows.find("\x8E"
                                 "NDERUNGEN"),
                    10,
                    "\xC4"
                    "NDERUNGEN");
    // "Erstausgabe" is 11 bytes. The replacement starts with the other code page's byte, which the
    // reader turns into \x8E, as the expectation shows.
    windows.replace(windows.find("Erstausgabe"), 11, "\xC4nderung");
    result = ReadProjectText(windows, spring, docs);
    EXPECT_TRUE(result.complete);
    EXPECT_EQ(docs.Changes[0].ChangeText, "\x8Enderung");
}

// Lines of the known file: 1-based line k starts after k - 1 line ends.
std::string FirstLines(const std::string& text, int count) {
    // Advances past one CR LF per line, so count 0 gives an empty string and count k gives the
    // first k lines with their line ends.
    std::size_t at = 0;
    for (int i = 0; i < count; ++i) at = text.find("\r\n", at) + 2;
    return text.substr(0, at);
}

std::string ReplaceLine(const std::string& text, int line, const std::string& content) {
    const std::string before = FirstLines(text, line - 1);
    const std::string through = FirstLines(text, line);
    return before + content + "\r\n" + text.substr(through.size());
}

// Each case damages the golden file, expects the load to fail naming the first bad or missing
// 1-based line, and checks what the load kept.
TEST(ProjectFile, ShortenedOrDamagedFilesKeepWhatWasReadAndSaySo) {
    struct Case {
        const char* what;
        std::function<std::string(const std::string&)> damage;
        int failedLine;
        std::function<void(const AppContext&)> check;
    };
    const std::vector<Case> cases = {
        {"ends inside the spring data", [](const std::string& f) { return FirstLines(f, 12); }, 13,
         [](const AppContext& c) {
             EXPECT_EQ(c.spring.De, 32);
             EXPECT_EQ(c.spring.Di, 26);
             EXPECT_EQ(c.spring.t, 1.5L);  // the value before the load
             EXPECT_TRUE(c.docs.Changes.empty());
         }},
        {"damaged number", [](const std::string& f) { return ReplaceLine(f, 13, "0.8x"); }, 13,
         [](const AppContext& c) {
             EXPECT_EQ(c.spring.Di, 26);
             EXPECT_EQ(c.spring.t, 1.5L);
         }},
        {"material number out of range", [](const std::string& f) { return ReplaceLine(f, 19, "70000"); }, 19,
         [](const AppContext& c) { EXPECT_EQ(c.spring.Ldraw, 4.5L); }},
        {"ends inside the first change entry", [](const std::string& f) { return FirstLines(f, 28); }, 29,
         [](const AppContext& c) {
             EXPECT_EQ(c.spring.DrawingName2, "Wellfeder");
             ASSERT_EQ(c.docs.Changes.size(), 1u);
             EXPECT_EQ(c.docs.Changes[0].Editor, "MK");
             EXPECT_TRUE(c.docs.Changes[0].Description.empty());
         }},
        {"too many change entries", [](const std::string& f) { return ReplaceLine(f, 24, "26"); }, 24,
         [](const AppContext& c) { EXPECT_TRUE(c.docs.Changes.empty()); }},
        {"missing change marker", [](const std::string& f) { return ReplaceLine(f, 23, "AENDERUNGEN"); }, 23,
         [](const AppContext& c) { EXPECT_EQ(c.spring.DrawingNo, "4711"); }},
        {"ends after the change log", [](const std::string& f) { return FirstLines(f, 35); }, 36,
         [](const AppContext& c) {
             EXPECT_EQ(c.docs.Changes.size(), 2u);
             EXPECT_TRUE(c.docs.Info.Approved.Name.empty());
         }},
        {"too many free texts", [](const std::string& f) { return ReplaceLine(f, 36, "a|b|c|d|e|f|9||"); },
         36, [](const AppContext& c) { EXPECT_EQ(c.docs.Info.FreeTextCount, 0u); }},
        {"damaged free text", [](const std::string& f) { return ReplaceLine(f, 42, "1|2|x|4|Text||"); }, 42,
         [](const AppContext& c) {
             // The third field "x" of this free-text row is no number. The first free text and the
             // drawing info read before it stay.
             EXPECT_EQ(c.docs.Info.FreeTextCount, 1u);
             EXPECT_EQ(c.docs.Info.Drawn.Name, "Schmidt");
         }},
        {"ends before the documents", [](const std::string& f) { return FirstLines(f, 42); }, 43,
         [](const AppContext& c) {
             // Cut after 42 lines, both free texts are read and no document entry is.
             EXPECT_EQ(c.docs.Info.FreeTextCount, 2u);
             EXPECT_TRUE(c.docs.Documents[0].File.empty());
         }},
        // Finite numbers far beyond any spring would make every drawing a file of huge numbers.
        {"free height beyond any spring", [](const std::string& f) { return ReplaceLine(f, 15, "1e4900"); },
         15,
         [](const AppContext& c) {
             // The value is refused for its size, not its form, so L0 stays below the kilometre
             // limit while N from an earlier line is kept.
             EXPECT_EQ(c.spring.N, 4);
             EXPECT_LT(c.spring.L0, 1e6L);
         }},
        {"diameter beyond any spring", [](const std::string& f) { return ReplaceLine(f, 9, "-1e300"); }, 9,
         [](const AppContext& c) { EXPECT_GT(c.spring.De, -1e6L); }},
        {"free text far off the sheet",
         [](const std::string& f) { return ReplaceLine(f, 41, "12.5|1e4900|3.5|0|Text||"); }, 41,
         [](const AppContext& c) { EXPECT_EQ(c.docs.Info.FreeTextCount, 0u); }},
        {"last line missing", [](const std::string& f) { return FirstLines(f, 59); }, 60,
         [](const AppContext& c) {
             // Cut before the last line, the document entries read until then are kept.
             EXPECT_EQ(c.docs.Documents[0].File, "/home/x/ring.pdf");
             EXPECT_EQ(c.docs.Documents[4].Program, "xdg-open");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestContext t;
        // A t other than the golden 0.8 shows whether the load wrote it before failing.
        t.ctx.spring.t = 1.5L;
        const std::string path = t.folder.Write("broken.z13", c.damage(KnownSpringFile()));
        // Every damage fails the load, sets AbortFlag, and names the file and the failed line.
        EXPECT_FALSE(LoadProject(t.ctx, path));
        EXPECT_TRUE(t.ctx.AbortFlag);
        EXPECT_TRUE(t.ui.Saw("error: Datei " + path +
                             " unvollst\x84ndig oder besch\x84"
                             "digt (Zeile " +
                             std::to_string(c.failedLine) + ") !"));
        c.check(t.ctx);
    }
}

// A kilometre is the largest value a project file may hold; no spring or drawing comes near it.
TEST(ProjectFile, ValuesUpToAKilometreAreRead) {
    SpringRecord spring;
    DocumentationData docs;
    // 1000000 is the kilometre itself, so the limit is inclusive and the value is read exactly.
    const ProjectReadResult result =
        ReadProjectText(ReplaceLine(KnownSpringFile(), 15, "1000000"), spring, docs);
    EXPECT_TRUE(result.complete) << result.failedLine;
    EXPECT_EQ(spring.L0, 1e6L);
}

// A file far larger than any project is refused before it is read; so is one whose first line
// is no project's, however large it is.
TEST(ProjectFile, FilesFarLargerThanAnyProjectAreRefused) {
    const std::string project = KnownSpringFile();
    // Padding of kProjectFileSizeLimit bytes puts either file over the limit. In the second order
    // the first line is also empty, so that file fails on both counts.
    const std::string padding(kProjectFileSizeLimit, '\n');
    for (const std::string& content : {project + padding, padding + project}) {
        TestContext t;
        t.ctx.spring.De = 50;
        const std::string path = t.folder.Write("huge.z13", content);
        EXPECT_FALSE(LoadProject(t.ctx, path));
        EXPECT_TRUE(t.ctx.AbortFlag);
        EXPECT_EQ(t.ui.Shown, std::vector<std::string>{"error: Datei " + path + " ist keine Projektdatei !"});
        // The file is refused before reading, so De keeps its preset value.
        EXPECT_EQ(t.ctx.spring.De, 50);
    }
    TestContext t;
    // Project plus padding is exactly kProjectFileSizeLimit bytes and still loads: the limit
    // itself is allowed, and trailing empty lines do no harm.
    const std::string path =
        t.folder.Write("big.z13", project + std::string(kProjectFileSizeLimit - project.size(), '\n'));
    EXPECT_TRUE(LoadProject(t.ctx, path)) << (t.ui.Shown.empty() ? "" : t.ui.Shown.back());
}

TEST(ProjectFile, FilesThatAreNoProjectChangeNothing) {
    for (const std::string& content :
         {std::string(), std::string("hello\r\nworld\r\n"), std::string("\0\1\2", 3)}) {
        TestContext t;
        t.ctx.spring.De = 50;
        t.ctx.docs.Changes.push_back({"bleibt", "", "", ""});
        const std::string path = t.folder.Write("other.z13", content);
        EXPECT_FALSE(LoadProject(t.ctx, path));
        EXPECT_TRUE(t.ctx.AbortFlag);
        EXPECT_TRUE(t.ui.Saw("error: Datei " + path + " ist keine Projektdatei !"));
        EXPECT_EQ(t.ctx.spring.De, 50);
        // A file that is no project leaves both the spring and the documentation as they were.
        EXPECT_EQ(t.ctx.docs.Changes.size(), 1u);
    }
}

TEST(ProjectFile, MissingFileIsReportedAndQuietWhileErrorBoxesAreOff) {
    TestContext t;
    t.ctx.shell.CurrentDirectory = t.folder.Path().string();
    // A name without a point is looked for in CurrentDirectory with a slash between and .z13
    // added.
    EXPECT_FALSE(LoadProject(t.ctx, "fehlt"));
    EXPECT_TRUE(t.ctx.AbortFlag);
    EXPECT_TRUE(t.ui.Saw("error: Datei " + t.folder.Path().string() +
                         "/fehlt.z13 nicht gefunden oder kein Zugriffsrecht !"));

    TestContext quiet;
    // With error boxes off, the failure still sets AbortFlag but shows nothing.
    quiet.ctx.shell.ErrorBoxesEnabled = false;
    EXPECT_FALSE(LoadProject(quiet.ctx, quiet.folder / "fehlt.z13"));
    EXPECT_TRUE(quiet.ctx.AbortFlag);
    EXPECT_TRUE(quiet.ui.Shown.empty());

    TestContext cancelled;
    // An empty name opens the file dialogue. With no choice queued it is cancelled, which aborts
    // the load.
    EXPECT_FALSE(LoadProject(cancelled.ctx, ""));
    EXPECT_TRUE(cancelled.ctx.AbortFlag);
    EXPECT_EQ(cancelled.ui.Shown, std::vector<std::string>{"open: Projektdatei \x94"
                                                           "ffnen"});
}

TEST(ProjectFile, MissingMaterialTableFailsTheLoadAndStaysInTheLog) {
    TestContext source;
    FillKnownSpring(source.ctx.spring, source.ctx.docs);
    source.ctx.shell.CurrentDirectory = source.folder.Path().string() + "/";
    ASSERT_TRUE(SaveProject(source.ctx, "ring", false));

    TestContext t;
    t.ctx.settings.DbfDirectory = t.folder.Path().string();  // holds no material table
    EXPECT_FALSE(LoadProject(t.ctx, source.folder / "ring.z13"));
    EXPECT_TRUE(t.ctx.AbortFlag);
    // The missing table sets FatalFlag and leaves its line last in the log, and LoadProject
    // reports failure.
    EXPECT_TRUE(t.ctx.messages.FatalFlag);
    ASSERT_FALSE(t.ctx.messages.Lines.empty());
    EXPECT_EQ(t.ctx.messages.Lines.back(), "Fatal  : zel9wst DBF error");
    // The inputs were read all the same.
    ExpectSameInputs(t.ctx.spring, source.ctx.spring);
}

TEST(ProjectFile, OpenDialogChoosesFileDirectoryAndName) {
    TestContext t;
    FillKnownSpring(t.ctx.spring, t.ctx.docs);
    // Upper-case extension in a subfolder: the chosen path sets CurrentDirectory with a trailing
    // slash and CurrentFileName without the extension.
    const std::string path = t.folder.Write("sub/Feder.Z13", KnownSpringFile());
    t.ui.FileChoices.push_back(path);
    t.ctx.spring.De = 99;
    ASSERT_TRUE(LoadProject(t.ctx, ""));
    EXPECT_EQ(t.ctx.spring.De, 32);
    EXPECT_EQ(t.ctx.shell.CurrentDirectory, t.folder.Path().string() + "/sub/");
    EXPECT_EQ(t.ctx.shell.CurrentFileName, "Feder");
}

TEST(ProjectFile, SaveAsAlwaysGivesTheProjectExtension) {
    TestContext t;
    const std::string directory = t.folder / "D";
    fs::create_directory(directory);
    // The chosen extension is replaced, so ring.txt is written as ring.z13 and never created.
    t.ui.FileChoices.push_back(directory + "/ring.txt");
    ASSERT_TRUE(SaveProject(t.ctx, "", true));
    EXPECT_TRUE(fs::exists(directory + "/ring.z13"));
    EXPECT_FALSE(fs::exists(directory + "/ring.txt"));
    EXPECT_EQ(t.ctx.shell.CurrentFileName, "ring");
    EXPECT_EQ(t.ctx.shell.CurrentDirectory, directory + "/");

    // Cancel in the dialog saves nothing and keeps the current name.
    EXPECT_FALSE(SaveProject(t.ctx, "", true));
    EXPECT_TRUE(t.ctx.AbortFlag);
    EXPECT_EQ(t.ctx.shell.CurrentFileName, "ring");
}

TEST(ProjectFile, NamesWithAPointAreTakenAsTheyAre) {
    TestContext t;
    // No trailing slash here; ProjectFullName adds one.
    t.ctx.shell.CurrentDirectory = t.folder / "ignored";
    const std::string name = t.folder / "eigen.dat";
    // A name with a point is returned as given, whatever CurrentDirectory holds. One without a
    // point gets the directory, a slash and .z13, or just .z13 when the directory is empty.
    EXPECT_EQ(ProjectFullName(t.ctx, name), name);
    EXPECT_EQ(ProjectFullName(t.ctx, "ring"), t.folder / "ignored/ring.z13");
    t.ctx.shell.CurrentDirectory.clear();
    EXPECT_EQ(ProjectFullName(t.ctx, "ring"), "ring.z13");
    ASSERT_TRUE(SaveProject(t.ctx, name, false));
    EXPECT_TRUE(fs::exists(name));
}

TEST(ProjectFile, ArchiveModeRefusesSavingBeforeTheFileIsTouched) {
    TestContext t;
    // With CommandLineFileMode and ArchiveFlag set, saving is refused before the file is written
    // and before any dialogue, so no save prompt appears.
    t.ctx.shell.CommandLineFileMode = true;
    t.ctx.settings.ArchiveFlag = true;
    const std::string path = t.folder.Write("ring.z13", "alt");
    t.ctx.shell.CurrentFileName = path;
    EXPECT_FALSE(SaveProject(t.ctx, path, false));
    EXPECT_TRUE(t.ctx.AbortFlag);
    EXPECT_TRUE(t.ui.Saw("error: File- und User- Befehle sind im Archivierungsmodus nicht m\x94glich."));
    EXPECT_EQ(test::ReadFile(path), "alt");
    EXPECT_FALSE(SaveProject(t.ctx, "", true));
    EXPECT_FALSE(t.ui.Saw("save: "));

    // Only the name "aktuell" may still be written.
    t.ctx.AbortFlag = false;
    t.ctx.shell.CurrentDirectory = t.folder.Path().string();
    EXPECT_TRUE(SaveProject(t.ctx, "aktuell", false));
    EXPECT_TRUE(fs::exists(t.folder / "aktuell.z13"));
}

TEST(ProjectFile, SaveTargetTestAsksBeforeOverwritingAndLeavesTheFileAlone) {
    struct Case {
        const char* name;
        bool exists;
        bool askOverwrite;
        std::optional<Answer> answer;
        bool asked;
        bool accepted;
    };
    // Only an existing file with askOverwrite set asks, and only Yes accepts. aktuell.z13 is
    // overwritten without a question, and a new name is accepted without the file being created.
    const std::vector<Case> cases = {
        {"ring.z13", true, true, Answer::Yes, true, true},
        {"ring.z13", true, true, Answer::No, true, false},
        {"ring.z13", true, true, Answer::Cancel, true, false},
        {"ring.z13", true, false, std::nullopt, false, true},
        {"aktuell.z13", true, true, std::nullopt, false, true},
        {"neu.z13", false, true, std::nullopt, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.askOverwrite ? " ask" : " no question"));
        TestContext t;
        const std::string path = t.folder / c.name;
        if (c.exists) t.folder.Write(c.name, "alter Inhalt");
        // An answer is queued only where a question is expected.
        if (c.answer) t.ui.Answers.push_back(*c.answer);
        EXPECT_EQ(CheckSaveTarget(t.ctx, path, c.askOverwrite), c.accepted);
        // Every refusal sets AbortFlag and every acceptance leaves it clear.
        EXPECT_EQ(t.ctx.AbortFlag, !c.accepted);
        EXPECT_EQ(t.ui.Saw("question: " + path +
                           " existiert bereits.   \x81"
                           "berschreiben ?"),
                  c.asked);
        if (c.exists) {
            EXPECT_EQ(test::ReadFile(path), "alter Inhalt");
        } else {
            EXPECT_FALSE(fs::exists(path));
        }
        // The test leaves nothing else behind.
        EXPECT_EQ(std::distance(fs::directory_iterator(t.folder.Path()), fs::directory_iterator()),
                  c.exists ? 1 : 0);
    }

    // A folder that takes no files and a folder that does not exist both make the name invalid.
    for (const std::string& bad :
         {std::string("/proc/ring.z13"), std::string("/nonexistent-folder/ring.z13")}) {
        TestContext t;
        EXPECT_FALSE(CheckSaveTarget(t.ctx, bad, true));
        EXPECT_TRUE(t.ctx.AbortFlag);
        EXPECT_TRUE(t.ui.Saw("error: Ung\x81ltiger Dateiname \"" + bad + "\" !"));
    }
}

TEST(ProjectFile, FailedSaveKeepsThePreviousFile) {
    // A folder that takes no files.
    {
        TestContext t;
        // The target check stops a save into /proc with the invalid-name error before anything is
        // written.
        t.ctx.shell.CurrentDirectory = "/proc";
        EXPECT_FALSE(SaveProject(t.ctx, "ring", false));
        EXPECT_TRUE(t.ctx.AbortFlag);
        EXPECT_EQ(t.ui.Shown, std::vector<std::string>{"error: Ung\x81ltiger Dateiname \"/proc/ring.z13\" !"});
    }
    // The write itself fails half-way: a full disk, imitated by a file size limit.
    {
        TestContext t;
        t.ui.Interactive = false;
        t.ctx.shell.CurrentDirectory = t.folder.Path().string();
        FillKnownSpring(t.ctx.spring, t.ctx.docs);
        const std::string path = t.folder.Write("ring.z13", "vorherige Version");
        // Starts true, so only a failing save can make it false.
        bool savedOk = true;
        {
            // The limit lasts only for this scope, so the reads below are unaffected. The write
            // fails with EFBIG, whose number the message carries after "I/O-Error".
            test::FileSizeLimit fullDisk(100);
            savedOk = SaveProject(t.ctx, "ring", false);
        }
        EXPECT_FALSE(savedOk);
        EXPECT_TRUE(t.ctx.AbortFlag);
        EXPECT_TRUE(t.ui.Saw("error: I/O-Error " + std::to_string(EFBIG) + "  (" + path + ")"));
        // The previous content survives the failed write, and no partial file is left beside it.
        EXPECT_EQ(test::ReadFile(path), "vorherige Version");
        EXPECT_TRUE(test::FilesBeside(path).empty());
    }
}

TEST(ProjectFile, TemplatesAreFoundWithoutRegardToCase) {
    TestContext t;
    FillKnownSpring(t.ctx.spring, t.ctx.docs);
    const std::string text = ProjectFileText(t.ctx.settings, t.ctx.spring, t.ctx.docs);
    t.folder.Write("Null.Z13", text);
    // Name and extension are compared without regard to case, and an absent template gives no
    // value.
    EXPECT_EQ(FindTemplateProject(t.folder.Path().string(), "NULL"), t.folder / "Null.Z13");
    EXPECT_EQ(FindTemplateProject(t.folder.Path().string(), "null"), t.folder / "Null.Z13");
    EXPECT_FALSE(FindTemplateProject(t.folder.Path().string(), "ring").has_value());

    TestContext fresh;
    fresh.ctx.shell.CurrentDirectory = t.folder.Path().string() + "/";
    fresh.ctx.shell.CurrentFileName = "alt";
    // The Null.Z13 written above in the current directory is loaded, and the current file name is
    // cleared.
    EXPECT_TRUE(LoadNewProjectTemplate(fresh.ctx));
    EXPECT_EQ(fresh.ctx.spring.De, 32);
    EXPECT_EQ(fresh.ctx.docs.Changes.size(), 2u);
    EXPECT_TRUE(fresh.ctx.shell.CurrentFileName.empty());

    TestContext none;
    none.ctx.shell.CurrentDirectory = none.folder.Path().string();
    none.ctx.shell.CurrentFileName = "alt";
    none.ctx.spring.De = 77;
    // Without a template nothing is loaded or shown, yet the current file name is still cleared.
    EXPECT_FALSE(LoadNewProjectTemplate(none.ctx));
    EXPECT_EQ(none.ctx.spring.De, 77);
    EXPECT_TRUE(none.ctx.shell.CurrentFileName.empty());
    EXPECT_TRUE(none.ui.Shown.empty());
}

TEST(DocumentationData, NewProjectClearsNamesAndDatesAndStampsToday) {
    DocumentationData docs;
    SpringRecord spring;
    FillKnownSpring(spring, docs);
    docs.Info.FourthRow = {"04.02.2024", "Lang"};
    // A new project drops the change log and both replacement notes, stamps the drawn date with
    // the given day, and clears every name and the other dates. Free texts and documents stay.
    ResetForNewProject(docs, "24.12.2024");
    EXPECT_TRUE(docs.Changes.empty());
    EXPECT_TRUE(docs.Info.Replaces.empty());
    EXPECT_TRUE(docs.Info.ReplacedBy.empty());
    EXPECT_EQ(docs.Info.Drawn.Date, "24.12.2024");
    EXPECT_TRUE(docs.Info.Drawn.Name.empty());
    for (const ApprovalRow* row : {&docs.Info.Approved, &docs.Info.NormCheck, &docs.Info.FourthRow}) {
        EXPECT_TRUE(row->Date.empty());
        EXPECT_TRUE(row->Name.empty());
    }
    EXPECT_EQ(docs.Info.FreeTextCount, 2u);
    EXPECT_EQ(docs.Documents[0].File, "/home/x/ring.pdf");
}

}  // namespace
}  // namespace doza

namespace doza {
namespace {

// The example delivered with the program is exactly what SaveProject writes for it.
TEST(ProjectFile, ShippedExampleIsWrittenByTheProgram) {
    TestContext t;
    SpringRecord& s = t.ctx.spring;
    // These values must match the example in the source tree; a change to one must be made in the
    // other.
    s.De = 32;
    s.Di = 26;
    s.Dm = 29;
    s.b = 3;
    s.t = 0.3L;
    s.N = 3;
    s.L0 = 4;
    s.L1 = 3.5L;
    s.L2 = 3;
    s.Ldraw = 4;
    s.MaterialRecNo = 1;
    s.DrawingName = "Wellfeder 32x26";
    s.DrawingNo = "WF-32-26";
    s.DrawingName2 = "C75S, 3 Wellen";
    NormalizeDrawingTexts(s);
    // The second remark line is set after normalizing, so normalizing cannot rewrite it.
    s.RemarkLines[1] = "Beispiel: Lagervorspannung";
    DocumentationData& d = t.ctx.docs;
    d.Changes.push_back({"Erstausgabe", "15.01.2024", "DZ", "Neu angelegt\r\nnach Kundenzeichnung"});
    d.Info.Drawn = {"15.01.2024", "Zeller"};
    d.Info.Approved = {"16.01.2024", "Berger"};
    d.Info.FreeTextCount = 1;
    d.Info.FreeTexts[0] = {130, 65, 3.5L, 0, "Kanten entgratet"};

    // The comparison is against the example in the source tree, not the golden test file.
    test::ExpectMatchesFixture(ProjectFileText(t.ctx.settings, s, d), test::SourceDataFile("examples/ring.z13"));

    TestContext loaded;
    ASSERT_TRUE(LoadProject(loaded.ctx, test::SourceDataFile("examples/ring.z13")));
    // A clear FatalFlag shows the load found its material table. F2, which this test never sets,
    // is expected to be positive after loading.
    EXPECT_FALSE(loaded.ctx.messages.FatalFlag);
    EXPECT_GT(loaded.ctx.spring.F2, 0);
}

}  // namespace
}  // namespace doza

namespace doza {
namespace {

TEST(ProjectFile, StartupLoadsTheTemplateWhateverItsLetterCase) {
    TestContext source;
    FillKnownSpring(source.ctx.spring, source.ctx.docs);
    TestContext t;
    t.folder.Write("NULL.Z13", ProjectFileText(source.ctx.settings, source.ctx.spring, source.ctx.docs));
    // With no command-line arguments the startup returns no value and loads the upper-case
    // NULL.Z13 written above.
    EXPECT_FALSE(RunStartupSequence(t.ctx, ParseCommandLine({})).has_value());
    EXPECT_EQ(t.ctx.spring.De, 32);
    EXPECT_EQ(t.ctx.spring.L2, 2.5L);
    EXPECT_EQ(t.ctx.docs.Info.Drawn.Name, "Schmidt");
    // Loading the template leaves no current file name, even though a file was read.
    EXPECT_TRUE(t.ctx.shell.CurrentFileName.empty());
    EXPECT_FALSE(t.ctx.AbortFlag);
}

}  // namespace
}  // namespace doza
