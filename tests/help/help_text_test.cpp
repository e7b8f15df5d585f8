// Help texts: the lookup in the help text files, the missing-file and missing-number texts and
// the help boxes.
#include <gtest/gtest.h>

#include "help/help_text.h"
#include "support/test_context.h"

namespace doza {
namespace {

// A help text file in the DOS code page with texts of one to six lines.
const std::string kHelpFile =
    "1000\r\n"
    "Erste Zeile von 1000\r\n"
    "1005\r\n"
    "Eine Zeile\r\n"
    "1010:springa\r\n"
    "Zeile 1\r\n"
    "Zeile 2 allein\r\n"
    "1011\r\n"
    "Zeile 3 von 1011\r\n"
    "1015\r\n"
    "Text von 1015\r\n"
    "Zeile 2\r\n"
    "Zeile 3\r\n"
    "Zeile 4\r\n"
    "Zeile 5\r\n"
    "Zeile 6 gehoert nicht dazu\r\n"
    "1050:bild1\r\n"
    "Ausgabe auf\r\n"
    "1060\r\n"
    "Nummer allein\r\n"
    "1061:x\r\n"
    "zweite\r\n"
    "  65\r\n"
    "Mit Blanks\r\n";

// One row of the lookup table: the number looked up, the text lines and picture name it must
// yield, and whether it is found at all.
struct LookupCase {
    const char* name;
    int number;
    std::vector<std::string> lines;
    std::string picture;
    // Defaults to true, so only the missing cases need to state it.
    bool found = true;
};

class HelpTextLookup : public testing::TestWithParam<LookupCase> {};

TEST_P(HelpTextLookup, FindsTheLinesAndThePicture) {
    const LookupCase& c = GetParam();
    const HelpText text = FindHelpText(kHelpFile, c.number);
    EXPECT_EQ(text.found, c.found);
    EXPECT_EQ(text.lines, c.lines);
    // The picture is compared only for found numbers; the missing cases carry an empty name that
    // is not checked.
    if (c.found) {
        EXPECT_EQ(text.picture, c.picture);
    }
}

// The rows trace the rules of kHelpFile. A text runs from the line after its number line until the
// next number that is a multiple of five, number lines inside it are skipped, and at most five
// lines are kept. So 1010 collects Zeile 1 and Zeile 2 allein, then Zeile 3 von 1011 past the 1011
// line. 1060 continues past 1061 and stops at 65, and 1015 drops its sixth line. Number 1 is
// missing because no line begins with it, and 1055 because it has no line at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, HelpTextLookup,
    testing::Values(
        LookupCase{"OneLineBeforeTheNextNumber", 1005, {"Eine Zeile"}, "NULL"},
        LookupCase{"ThreeLinesEndAtTheNextMultipleOfFive",
                   1010,
                   {"Zeile 1", "Zeile 2 allein", "Zeile 3 von 1011"},
                   "springa"},
        LookupCase{"FiveLinesAtMost", 1015, {"Text von 1015", "Zeile 2", "Zeile 3", "Zeile 4", "Zeile 5"}, "NULL"},
        LookupCase{"NumberWithPicture", 1050, {"Ausgabe auf"}, "bild1"},
        LookupCase{"NumberNotAMultipleOfFiveContinues", 1060, {"Nummer allein", "zweite"}, "NULL"},
        LookupCase{"InnerNumberLineIsItsOwnEntry", 1011, {"Zeile 3 von 1011"}, "NULL"},
        LookupCase{"BlanksBeforeTheDigits", 65, {"Mit Blanks"}, "NULL"},
        LookupCase{"TextLineIsNoNumber", 1, {}, "", false},
        LookupCase{"MissingNumber", 1055, {}, "", false}),
    [](const testing::TestParamInfo<LookupCase>& info) { return info.param.name; });

// Only the first four characters decide: leading blanks are allowed and digits past the fourth are
// ignored, so "12345" reads 1234. Fewer than four characters, an inner blank, all blanks, letters
// or a minus sign give no number.
TEST(HelpNumberOfLine, TakesTheFirstFourCharacters) {
    EXPECT_EQ(HelpNumberOfLine("1050:bild"), 1050);
    EXPECT_EQ(HelpNumberOfLine("  70"), 70);
    EXPECT_EQ(HelpNumberOfLine("12345"), 1234);
    EXPECT_EQ(HelpNumberOfLine("105"), std::nullopt);
    EXPECT_EQ(HelpNumberOfLine("10 5"), std::nullopt);
    EXPECT_EQ(HelpNumberOfLine("    "), std::nullopt);
    EXPECT_EQ(HelpNumberOfLine("Text"), std::nullopt);
    EXPECT_EQ(HelpNumberOfLine("-100"), std::nullopt);
}

// Numbers up to 3995 read zoltrem.hlp and 4000 onward read zel13.hlp; 0 falls into the first file.
TEST(HelpTextFile, FourThousandAndAboveAreInTheProgramsOwnFile) {
    EXPECT_EQ(HelpTextFileName(0), "zoltrem.hlp");
    EXPECT_EQ(HelpTextFileName(3995), "zoltrem.hlp");
    EXPECT_EQ(HelpTextFileName(4000), "zel13.hlp");
    EXPECT_EQ(HelpTextFileName(8260), "zel13.hlp");
}

class HelpLookup : public testing::Test {
protected:
    // Each test writes its own help files into the temporary folder the context provides.
    HelpLookup() { t.ctx.settings.HelpDirectory = t.folder.Path().string(); }
    test::TestContext t;
};

TEST_F(HelpLookup, EachRangeReadsItsFile) {
    // Each file also holds the other range's number with the text "falsche Datei", so reading the
    // wrong file would show it. The second file is written in upper case and still has to be
    // found.
    t.folder.Write("zoltrem.hlp", "3995\r\nunten\r\n4000\r\nfalsche Datei\r\n");
    t.folder.Write("ZEL13.HLP", "3995\r\nfalsche Datei\r\n4000\r\noben\r\n");
    EXPECT_EQ(HelpTextString(t.ctx, 3995), "unten");
    EXPECT_EQ(HelpTextString(t.ctx, 4000), "oben");
}

TEST_F(HelpLookup, MissingFileAndMissingNumberSayWhy) {
    const std::string path = t.folder / "zoltrem.hlp";
    // Without the file, the answer names its full path; once the file exists but lacks 1050, the
    // missing-number text is given instead.
    EXPECT_EQ(HelpTextString(t.ctx, 1050), "Datei " + path + " nicht gefunden !");
    t.folder.Write("zoltrem.hlp", "1000\r\nanders\r\n");
    EXPECT_EQ(HelpTextString(t.ctx, 1050), "Hilfetext Nr 1050: keine Hilfe vorhanden.");
    const HelpText text = LookUpHelpText(t.ctx, 1050);
    EXPECT_FALSE(text.found);
    // A missing number carries an empty picture name, not "NULL".
    EXPECT_EQ(text.picture, "");
}

TEST_F(HelpLookup, ZeroMeansTheCurrentNumberAndLinesAreJoinedWithBlanks) {
    t.folder.Write("zoltrem.hlp", kHelpFile);
    // Number 0 takes the shell's current help number, here 1010, whose three lines come back
    // joined by single blanks.
    t.ctx.shell.CurrentHelpNumber = 1010;
    EXPECT_EQ(HelpTextString(t.ctx, 0), "Zeile 1 Zeile 2 allein Zeile 3 von 1011");
}

TEST_F(HelpLookup, TextBoxHasTheUpperCaseCaptionAndEachLineFollowedByABlank) {
    t.folder.Write("zoltrem.hlp", kHelpFile);
    // The flag is set beforehand to show that ShowHelp clears it.
    t.ctx.AbortFlag = true;
    ShowHelp(t.ctx, 1010, 1);
    // Mode 1 shows only the text box. Its caption is HILFETEXT NR. with the number, and every line
    // is followed by one blank, which leaves a trailing blank.
    EXPECT_EQ(t.ui.Shown, (std::vector<std::string>{
                              "help text: HILFETEXT NR.1010 | Zeile 1 Zeile 2 allein Zeile 3 von 1011 "}));
    EXPECT_FALSE(t.ctx.AbortFlag);
}

int LinesDrawn(const AppContext& ctx) {
    int lines = 0;
    // Counts only line records; the window and pen records added when a picture is prepared don't
    // count.
    for (const auto& record : ctx.help.Picture.Records) lines += std::holds_alternative<LineRecord>(record);
    return lines;
}

TEST_F(HelpLookup, PictureOfTheNumberLineIsDrawnOnlyWhenNamed) {
    // One pen-down stroke from (0, 0) to (4000, 0) gives exactly one line record.
    t.folder.Write("bild1.plt", "IN;SP1;PU0,0;PD4000,0;");
    t.folder.Write("zoltrem.hlp", "1050:bild1\r\nmit Bild\r\n");
    ShowHelp(t.ctx, 1050, 0);
    EXPECT_EQ(t.ui.Shown, (std::vector<std::string>{"help text: HILFETEXT NR.1050 | mit Bild ", "help picture"}));
    // The picture path is the help directory plus the name from the number line with the extension
    // .plt.
    EXPECT_EQ(t.ctx.help.PictureFile, t.folder / "bild1.plt");
    EXPECT_EQ(LinesDrawn(t.ctx), 1);

    // The same number without a picture name clears the window and draws nothing.
    t.ui.Shown.clear();
    t.folder.Write("zoltrem.hlp", "1050\r\nohne Bild\r\n");
    ShowHelp(t.ctx, 1050, 0);
    EXPECT_EQ(t.ui.Shown, (std::vector<std::string>{"help text: HILFETEXT NR.1050 | ohne Bild ", "help picture"}));
    // Without a picture name the path is cleared, and the picture window is still shown, now
    // empty.
    EXPECT_EQ(t.ctx.help.PictureFile, "");
    EXPECT_EQ(LinesDrawn(t.ctx), 0);

    // Mode 2 shows the picture alone, mode 1 the text alone.
    t.ui.Shown.clear();
    // The shown order follows the calls: mode 2 shows only the picture, then mode 1 only the text.
    ShowHelp(t.ctx, 1050, 2);
    ShowHelp(t.ctx, 1050, 1);
    EXPECT_EQ(t.ui.Shown, (std::vector<std::string>{"help picture", "help text: HILFETEXT NR.1050 | ohne Bild "}));
}

TEST_F(HelpLookup, MissingPictureIsNamedAndTheFlagClearedAfterwards) {
    t.folder.Write("zoltrem.hlp", "1050:fehlt\r\nText\r\n");
    // The named picture fehlt.plt does not exist, so drawing it posts a message with its full
    // path.
    ShowHelp(t.ctx, 1050, 2);
    EXPECT_TRUE(t.ui.Saw("message: " + (t.folder / "fehlt.plt") + " nicht gefunden !"));
    // Drawing sets the abort flag on a missing file, as the picture tests show; after ShowHelp it
    // is cleared.
    EXPECT_FALSE(t.ctx.AbortFlag);
}

}  // namespace
}  // namespace doza
