// Text helpers: number parsing, separators, switches, filling, cutting and splitting.
#include "report/text_functions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace doza {
namespace {

struct ParseCase {
    std::string text;
    Real value;
};

TEST(ParseRealTest, CommaAcceptedAnythingElseIsZero) {
    // The whole trimmed text must be one number. A second comma, a unit, nan, inf, hex, an
    // overflowing exponent or a byte after an embedded NUL all give 0.
    const std::vector<ParseCase> cases = {
        {"1.5", 1.5L},     {"1,5", 1.5L},  {" 2.5 ", 2.5L},
        {"-0,25", -0.25L}, {"+3", 3},      {"1e3", 1000},
        {"", 0},           {"   ", 0},     {"abc", 0},
        {"1,5,3", 0},      {"1.5mm", 0},   {".", 0},
        {"-", 0},          {"nan", 0},     {"inf", 0},
        {"0x1A", 0},       {"1e99999", 0}, {std::string("1\0x", 3), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        EXPECT_EQ(ParseReal(c.text), c.value);
    }
}

TEST(ParseRealTest, ReadsInExtendedPrecision) {
    EXPECT_EQ(ParseReal("0,1"), 0.1L);
    // The text is read straight into Real, so the result differs from the double nearest 0.1
    // widened to Real.
    EXPECT_NE(ParseReal("0.1"), static_cast<Real>(0.1));
}

TEST(ParseIntTest, IntegersOnly) {
    // Decimals and values outside int give 0, while 2147483647 still parses.
    const std::vector<std::pair<std::string, int>> cases = {
        {"12", 12},
        {" -7 ", -7},
        {"1.5", 0},
        {"", 0},
        {"x1", 0},
        {"99999999999", 0},
        {"2147483647", 2147483647},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(ParseInt(text), value) << "\"" << text << "\"";
    }
}

TEST(WithBackslashTest, SeparatorAfterNameCharactersOnly) {
    // Blanks are trimmed, and '/' is added only after a letter, digit, ')' or '_'. An ending slash
    // or backslash, ':', '.', '[' or '~' is left as it is, and blank text gives empty text.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"/home/data", "/home/data/"},
        {"/home/data/", "/home/data/"},
        {"C:\\DATA", "C:\\DATA/"},
        {"C:\\", "C:\\"},
        {"C:", "C:"},
        {"  data  ", "data/"},
        {"", ""},
        {"   ", ""},
        {"dir.", "dir."},
        {"dir[", "dir["},
        {"dir)", "dir)/"},
        {"dir_", "dir_/"},
        {"dir~", "dir~"},
    };
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(WithBackslash(input), expected) << "\"" << input << "\"";
}

TEST(HasSwitchTest, ComparesWithoutCase) {
    const std::vector<std::string> parameters = {"ring.z13", "/i"};
    EXPECT_TRUE(HasSwitch(parameters, "/I"));
    EXPECT_TRUE(HasSwitch(parameters, "RING.Z13"));
    // Whole parameters are compared, and a trailing blank in the switch is not trimmed away.
    EXPECT_FALSE(HasSwitch(parameters, "/I "));
    EXPECT_FALSE(HasSwitch({}, "/I"));
}

TEST(TextFunctionsTest, FillingAndCutting) {
    // PadRight cuts or fills to exactly n characters, and a negative n gives empty text.
    EXPECT_EQ(PadRight("abc", 5), "abc  ");
    EXPECT_EQ(PadRight("abcdef", 3), "abc");
    EXPECT_EQ(PadRight("abc", -1), "");
    // PadLeft trims first, then right-aligns the text or keeps only its first n characters.
    EXPECT_EQ(PadLeft("  ab  ", 5), "   ab");
    EXPECT_EQ(PadLeft(" abcdef", 3), "abc");
    EXPECT_EQ(PadLeft("ab", 0), "");
    EXPECT_EQ(IntText(-42), "-42");
    EXPECT_EQ(IntZero(7, 3), "007");
    EXPECT_EQ(IntZero(1234, 3), "1234");
    // The sign counts toward the width of IntZero, and longer numbers are not cut.
    EXPECT_EQ(IntZero(-5, 3), "-05");
    EXPECT_EQ(IntBlank(7, 3), "  7");
    EXPECT_EQ(IntBlank(-7, 0), "-7");
    EXPECT_EQ(LeftPart("abc", 2), "ab");
    EXPECT_EQ(LeftPart("abc", 5), "abc");
    EXPECT_EQ(LeftPart("abc", -1), "");
    EXPECT_EQ(RightPart("abc", 2), "bc");
    EXPECT_EQ(RightPart("abc", 5), "abc");
    EXPECT_EQ(RightPart("abc", 0), "");
}

TEST(TextFunctionsTest, BlanksCaseAndCharacters) {
    // Only ASCII whitespace is trimmed.
    EXPECT_EQ(Trim(" \t a b \r\n"), "a b");
    EXPECT_EQ(Trim("   "), "");
    // DOS letters above 127 are not blanks.
    EXPECT_EQ(Trim("\x81 "), "\x81");
    EXPECT_EQ(RemoveBlanks(" a b  c "), "abc");
    EXPECT_EQ(ReplaceChar("a.b.c", '.', ','), "a,b,c");
    // Only a-z and A-Z change case, while bytes above 127 and the neighbours '@' and '[' stay as
    // they are.
    EXPECT_EQ(UpperAscii("gr\x94\xe1"
                         "e z"),
              "GR\x94\xe1"
              "E Z");
    EXPECT_EQ(LowerAscii("\x8E"
                         "BC@["),
              "\x8E"
              "bc@[");
}

TEST(SplitTextTest, BreaksAfterTheLastBreakCharacter) {
    // In "Das ist ei" the last blank within the first 9 characters is at index 7, so the first
    // piece is "Das ist ". Then come "ein " and "langer ", and "Text" fits whole.
    const SplitTextResult words = SplitText("Das ist ein langer Text", 10, ' ');
    EXPECT_EQ(words.pieces, (std::vector<std::string>{"Das ist ", "ein ", "langer ", "Text"}));
    EXPECT_EQ(words.count, 4);
    EXPECT_EQ(words.longest, 8);

    // A break character in the last position of the width does not count.
    EXPECT_EQ(SplitText("123456789 abc", 10, ' ').pieces, (std::vector<std::string>{"123456789 ", "abc"}));
    // Without a break character the text is cut at the width. A remainder no longer than the width
    // stays whole, as "b;c" does.
    EXPECT_EQ(SplitText("abcdefghijkl", 5, ' ').pieces, (std::vector<std::string>{"abcde", "fghij", "kl"}));
    EXPECT_EQ(SplitText("abcde", 5, ' ').pieces, (std::vector<std::string>{"abcde"}));
    EXPECT_EQ(SplitText("a;b;c", 3, ';').pieces, (std::vector<std::string>{"a;", "b;c"}));

    const SplitTextResult none = SplitText("", 10, ' ');
    EXPECT_EQ(none.count, 0);
    EXPECT_EQ(none.longest, 0);
}

TEST(SplitTextTest, WideOrBadWidthsLoseNothing) {
    const std::string text(130, 'x');
    const SplitTextResult wide = SplitText(text, 100, ' ');
    EXPECT_EQ(wide.count, 3);
    // Pieces never exceed kSplitPieceLength, so width 100 still gives 3 pieces, and joined
    // together they rebuild the text.
    EXPECT_EQ(wide.longest, kSplitPieceLength);
    EXPECT_EQ(wide.pieces[0] + wide.pieces[1] + wide.pieces[2], text);

    // Width 0 falls back to one character per piece.
    const SplitTextResult zero = SplitText("abc", 0, ' ');
    EXPECT_EQ(zero.pieces, (std::vector<std::string>{"a", "b", "c"}));
}

}  // namespace
}  // namespace doza
