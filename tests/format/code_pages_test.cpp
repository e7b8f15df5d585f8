// Code page conversions: ASCII spellings, both tables against iconv, nearest signs, the length limit.
#include "report/code_pages.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <algorithm>
#include <string>
#include <vector>

namespace doza {
namespace {

// WithModes builds settings with the given character mode and CAD text mode, which defaults to 1.
Settings WithModes(int characterMode, int cadTextMode = 1) {
    Settings settings;
    settings.CharacterMode = characterMode;
    settings.CadTextMode = cadTextMode;
    return settings;
}

// Bytes in DosToAscii's list are spelled out in ASCII, bytes outside it pass through unchanged,
// and an empty text stays empty.
TEST(DosToAsciiTest, SpellsEveryListedCharacter) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"H\x94he", "Hoehe"},
        {"\xF1"
         "0,1",
         "+/-0,1"},
        {"\x81\x82\x84\x8E\x94\x99\x9A", "ueeaeAeoeOeUe"},
        {"\xA0\xA3\xA4\xC4\xCD\xE1\xE6\xF1\xF8\xFD", "aun--ssu+/-deg2"},
        {"\x86|\xB3\xFC", "\x86|\xB3\xFC"},
        {"", ""},
    };
    for (const auto& [dos, ascii] : cases) EXPECT_EQ(DosToAscii(dos), ascii);
}

// In character mode 1, letters are spelled out as in DosToAscii, most box drawing becomes +, - and
// |, and some other bytes are mapped through the table.
TEST(DosToWindowsTest, PlainCharacterModeDrawsBoxesInAscii) {
    const Settings plain = WithModes(1);
    EXPECT_EQ(DosToWindows(plain,
                           "Gr\x94\xe1"
                           "e"),
              "Groesse");
    EXPECT_EQ(DosToWindows(plain, "\xDA\xC4\xC2\xBF"), "+-\xC2+");
    EXPECT_EQ(DosToWindows(plain, "\xB3\xBA\xC5\xCE\xC9\xCD\xBC"), "|||++-+");
    EXPECT_EQ(DosToWindows(plain, "\x86\x8F\xA1\xA2\xFC"), "\xE5\xC5\xED\xF3\xB3");
    // The vertical bar separates fields in project files and reports; it stays.
    EXPECT_EQ(DosToWindows(plain, "a|b"), "a|b");
}

// In character mode 0 every byte is mapped through the table, including box and block bytes, which
// get their nearest sign.
TEST(DosToWindowsTest, OtherCharacterModesConvertEveryCharacter) {
    const Settings full = WithModes(0);
    EXPECT_EQ(DosToWindows(full,
                           "Gr\x94\xe1"
                           "e \xF8 \xE6m \xFD |"),
              "Gr\xF6\xDF"
              "e \xB0 \xB5m \xB2 |");
    EXPECT_EQ(DosToWindows(full, "\xDA\xC4\xBF\xB3\xDB"), "+-+|#");
}

// The C library's conversion of one byte, or "" when the target lacks the character.
std::string IconvByte(int byte, const char* from, const char* to) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return "";
    char in[1] = {static_cast<char>(byte)};
    char out[8];
    char* inPtr = in;
    char* outPtr = out;
    std::size_t inLeft = 1;
    std::size_t outLeft = sizeof out;
    const std::size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (rc == static_cast<std::size_t>(-1)) return "";
    return std::string(out, static_cast<std::size_t>(outPtr - out));
}

// For every high byte iconv can move from CP850 to CP1252, both directions must agree with iconv.
// Windows-to-DOS is also checked wherever iconv maps CP1252 to CP850. Requiring more than 90
// shared bytes stops the loop from passing without checking anything when iconv lacks the pages.
TEST(CodePageTablesTest, AgreeWithIconvWhereBothPagesHoldTheCharacter) {
    const Settings full = WithModes(0);
    int shared = 0;
    for (int byte = 128; byte < 256; ++byte) {
        const std::string one(1, static_cast<char>(byte));
        const std::string windows = IconvByte(byte, "CP850", "CP1252");
        if (!windows.empty()) {
            ++shared;
            EXPECT_EQ(DosToWindows(full, one), windows) << "DOS byte " << byte;
            EXPECT_EQ(WindowsToDos(windows), one) << "DOS byte " << byte;
        }
        const std::string dos = IconvByte(byte, "CP1252", "CP850");
        if (!dos.empty()) {
            EXPECT_EQ(WindowsToDos(one), dos) << "Windows byte " << byte;
        }
    }
    EXPECT_GT(shared, 90) << "iconv lacks CP850 or CP1252";
}

// The DOS characters the Windows code page lacks, each group with its nearest sign: shades and
// blocks keep a dark sign, box lines keep their direction.
TEST(CodePageTablesTest, DosCharactersWindowsLacksTakeTheirNearestSign) {
    struct Group {
        const char* what;
        std::string dos;
        std::string windows;
    };
    const std::vector<Group> groups = {
        {"shades, blocks and the square", "\xB0\xB1\xB2\xDB\xDC\xDF\xFE", "#######"},
        {"vertical box lines", "\xB3\xB4\xB9\xBA", "||||"},
        {"horizontal box lines", "\xC4\xCD", "--"},
        {"corners and junctions", "\xBB\xBC\xBF\xC0\xC1\xC2\xC3\xC5\xC8\xC9\xCA\xCB\xCC\xCE\xD9\xDA",
         "++++++++++++++++"},
        {"dotless i", "\xD5", "i"},
        {"double low line", "\xF2", "_"},
    };
    const Settings full = WithModes(0);
    std::string listed;
    for (const Group& group : groups) {
        SCOPED_TRACE(group.what);
        EXPECT_EQ(DosToWindows(full, group.dos), group.windows);
        listed += group.dos;
    }
    // The groups hold exactly the bytes the C library cannot convert.
    std::string lacking;
    // lacking is built in ascending unsigned byte order. listed is sorted as unsigned because
    // plain char may be signed and would otherwise put bytes from 128 up first.
    for (int byte = 128; byte < 256; ++byte)
        if (IconvByte(byte, "CP850", "CP1252").empty()) lacking += static_cast<char>(byte);
    std::sort(listed.begin(), listed.end(),
              [](char a, char b) { return static_cast<unsigned char>(a) < static_cast<unsigned char>(b); });
    EXPECT_EQ(listed, lacking);
}

// Windows-to-DOS maps characters CP850 holds directly, gives the nearest sign for the others, and
// keeps the vertical bar.
TEST(WindowsToDosTest, NearestSignWhereCp850LacksTheCharacter) {
    EXPECT_EQ(WindowsToDos("Gr\xF6\xDF"
                           "e \xE4\xFC"),
              "Gr\x94\xe1"
              "e \x84\x81");
    EXPECT_EQ(WindowsToDos("\x80 \x84x\x93 \x96 \x85"), "E \"x\" - .");
    EXPECT_EQ(WindowsToDos("a|b"), "a|b");
}

// CAD text mode 1 leaves the text as it is, and mode 2 maps it to Windows following the character
// mode. Mode 3 spells letters in ASCII but keeps the box byte, and an unlisted mode such as 9
// leaves the text as it is.
TEST(CadTextConvertTest, ByCadTextMode) {
    const std::string text = "H\x94he \xDA";
    EXPECT_EQ(CadTextConvert(WithModes(0, 1), text), text);
    EXPECT_EQ(CadTextConvert(WithModes(0, 2), text), "H\xF6he +");
    EXPECT_EQ(CadTextConvert(WithModes(1, 2), text), "Hoehe +");
    EXPECT_EQ(CadTextConvert(WithModes(0, 3), text), "Hoehe \xDA");
    EXPECT_EQ(CadTextConvert(WithModes(0, 9), text), text);
}

// Every conversion accepts a text of exactly kCodePageTextLimit characters and returns "" for one
// character more.
TEST(CodePageLimitTest, TextsOf255CharactersOrMoreGiveNothing) {
    const std::string longest(kCodePageTextLimit, 'a');
    const std::string tooLong(kCodePageTextLimit + 1, 'a');
    for (int cadTextMode : {1, 2, 3}) {
        SCOPED_TRACE(cadTextMode);
        const Settings settings = WithModes(0, cadTextMode);
        EXPECT_EQ(CadTextConvert(settings, longest), longest);
        EXPECT_EQ(CadTextConvert(settings, tooLong), "");
    }
    EXPECT_EQ(DosToWindows(WithModes(0), longest), longest);
    EXPECT_EQ(DosToWindows(WithModes(0), tooLong), "");
    EXPECT_EQ(DosToWindows(WithModes(1), tooLong), "");
    EXPECT_EQ(WindowsToDos(longest), longest);
    EXPECT_EQ(WindowsToDos(tooLong), "");
    EXPECT_EQ(DosToAscii(tooLong), "");
    // The limit is on the input; spelled-out umlauts may make the result longer.
    EXPECT_EQ(DosToAscii(std::string(kCodePageTextLimit, '\x81')).size(), 2 * kCodePageTextLimit);
}

// Both directions between code page 850 and UTF-8 must agree for the German letters and signs.
TEST(Cp850Utf8Test, RoundTripOfGermanLetters) {
    const std::string dos = "\x84\x94\x81\x8E\x99\x9A\xE1\xF8\xFD\xE6\xF1";
    EXPECT_EQ(Cp850ToUtf8(dos), "äöüÄÖÜß°²µ±");
    EXPECT_EQ(Utf8ToCp850("äöüÄÖÜß°²µ±"), dos);
}

}  // namespace
}  // namespace doza
