// Code page conversions: CP850 and CP1252 tables, ASCII spellings, UTF-8 through iconv.
#include "report/code_pages.h"

#include <iconv.h>

#include <array>
#include <cerrno>

namespace doza {

namespace {

// Converts with the C library's iconv; a character the target cannot hold becomes "?".
std::string Convert(const std::string& text, const char* from, const char* to) {
    // Opens the converter; when iconv cannot convert between the two names, the text comes back
    // unchanged.
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return text;
    std::string out;
    out.reserve(text.size() * 2);
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    char buffer[256];
    // Converts through a 256-byte buffer in rounds. E2BIG only means the buffer is full: it is
    // flushed and the loop goes on where iconv stopped.
    while (inLeft > 0) {
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        std::size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        // The bytes converted in this round are appended before errors are handled, so nothing
        // converted so far is lost.
        out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
        if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) {
            // EILSEQ or EINVAL: skip one input byte (a whole UTF-8 sequence when reading UTF-8).
            out.push_back('?');
            std::size_t skip = 1;
            if (std::string(from) == "UTF-8") {
                while (skip < inLeft && (static_cast<unsigned char>(in[skip]) & 0xC0) == 0x80) ++skip;
            }
            in += skip;
            inLeft -= skip;
        }
    }
    // The output's state is not flushed before closing. The three names used below are stateless
    // encodings.
    iconv_close(cd);
    return out;
}

// Bytes 128..255 of CP850 in CP1252. Box drawings, shades and blocks have no CP1252
// character and take the nearest ASCII sign, as the system's best-fit conversion does.
// clang-format off
constexpr std::array<unsigned char, 128> kDosToWindows{
    0xC7, 0xFC, 0xE9, 0xE2, 0xE4, 0xE0, 0xE5, 0xE7,  // 128..135
    0xEA, 0xEB, 0xE8, 0xEF, 0xEE, 0xEC, 0xC4, 0xC5,  // 136..143
    0xC9, 0xE6, 0xC6, 0xF4, 0xF6, 0xF2, 0xFB, 0xF9,  // 144..151
    0xFF, 0xD6, 0xDC, 0xF8, 0xA3, 0xD8, 0xD7, 0x83,  // 152..159
    0xE1, 0xED, 0xF3, 0xFA, 0xF1, 0xD1, 0xAA, 0xBA,  // 160..167
    0xBF, 0xAE, 0xAC, 0xBD, 0xBC, 0xA1, 0xAB, 0xBB,  // 168..175
    0x23, 0x23, 0x23, 0x7C, 0x7C, 0xC1, 0xC2, 0xC0,  // 176..183
    0xA9, 0x7C, 0x7C, 0x2B, 0x2B, 0xA2, 0xA5, 0x2B,  // 184..191
    0x2B, 0x2B, 0x2B, 0x2B, 0x2D, 0x2B, 0xE3, 0xC3,  // 192..199
    0x2B, 0x2B, 0x2B, 0x2B, 0x2B, 0x2D, 0x2B, 0xA4,  // 200..207
    0xF0, 0xD0, 0xCA, 0xCB, 0xC8, 0x69, 0xCD, 0xCE,  // 208..215
    0xCF, 0x2B, 0x2B, 0x23, 0x23, 0xA6, 0xCC, 0x23,  // 216..223
    0xD3, 0xDF, 0xD4, 0xD2, 0xF5, 0xD5, 0xB5, 0xFE,  // 224..231
    0xDE, 0xDA, 0xDB, 0xD9, 0xFD, 0xDD, 0xAF, 0xB4,  // 232..239
    0xAD, 0xB1, 0x5F, 0xBE, 0xB6, 0xA7, 0xF7, 0xB8,  // 240..247
    0xB0, 0xA8, 0xB7, 0xB9, 0xB3, 0xB2, 0x23, 0xA0,  // 248..255
};
// clang-format on

// Bytes 128..255 of CP1252 in CP850; signs CP850 lacks become their nearest ASCII sign,
// the five undefined bytes "?".
// clang-format off
constexpr std::array<unsigned char, 128> kWindowsToDos{
    0x45, 0x3F, 0x2C, 0x9F, 0x22, 0x2E, 0x2B, 0x2B,  // 128..135
    0x5E, 0x25, 0x53, 0x3C, 0x4F, 0x3F, 0x5A, 0x3F,  // 136..143
    0x3F, 0x27, 0x27, 0x22, 0x22, 0xFA, 0x2D, 0x2D,  // 144..151
    0x7E, 0x54, 0x73, 0x3E, 0x6F, 0x3F, 0x7A, 0x59,  // 152..159
    0xFF, 0xAD, 0xBD, 0x9C, 0xCF, 0xBE, 0xDD, 0xF5,  // 160..167
    0xF9, 0xB8, 0xA6, 0xAE, 0xAA, 0xF0, 0xA9, 0xEE,  // 168..175
    0xF8, 0xF1, 0xFD, 0xFC, 0xEF, 0xE6, 0xF4, 0xFA,  // 176..183
    0xF7, 0xFB, 0xA7, 0xAF, 0xAC, 0xAB, 0xF3, 0xA8,  // 184..191
    0xB7, 0xB5, 0xB6, 0xC7, 0x8E, 0x8F, 0x92, 0x80,  // 192..199
    0xD4, 0x90, 0xD2, 0xD3, 0xDE, 0xD6, 0xD7, 0xD8,  // 200..207
    0xD1, 0xA5, 0xE3, 0xE0, 0xE2, 0xE5, 0x99, 0x9E,  // 208..215
    0x9D, 0xEB, 0xE9, 0xEA, 0x9A, 0xED, 0xE8, 0xE1,  // 216..223
    0x85, 0xA0, 0x83, 0xC6, 0x84, 0x86, 0x91, 0x87,  // 224..231
    0x8A, 0x82, 0x88, 0x89, 0x8D, 0xA1, 0x8C, 0x8B,  // 232..239
    0xD0, 0xA4, 0x95, 0xA2, 0x93, 0xE4, 0x94, 0xF6,  // 240..247
    0x9B, 0x97, 0xA3, 0x96, 0x81, 0xEC, 0xE7, 0x98,  // 248..255
};
// clang-format on

std::string MapHighBytes(const std::string& text, const std::array<unsigned char, 128>& table) {
    // Works on a copy. Bytes 0..127 stay as they are, and each higher byte is looked up at its
    // offset from 128. For example, byte 200 takes table entry 72.
    std::string out = text;
    for (char& c : out) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 128) c = static_cast<char>(table[byte - 128]);
    }
    return out;
}

// The limit is inclusive: a text of 254 characters is converted, and one of 255 makes the caller
// return "".
bool TooLong(const std::string& text) { return text.size() > kCodePageTextLimit; }

struct Spelling {
    unsigned char dos;
    const char* ascii;
};

// DOS characters spelled in plain ASCII.
constexpr Spelling kAsciiSpellings[] = {
    {129, "ue"}, {130, "e"}, {132, "ae"},  {142, "Ae"},  {148, "oe"}, {153, "Oe"},
    {154, "Ue"}, {160, "a"}, {163, "u"},   {164, "n"},   {196, "-"},  {205, "-"},
    {225, "ss"}, {230, "u"}, {241, "+/-"}, {248, "deg"}, {253, "2"},
};

// A linear search over the seventeen entries. A byte that is not listed gives nullptr, and
// DosToAscii then copies it as it is.
const char* AsciiSpelling(unsigned char byte) {
    for (const Spelling& spelling : kAsciiSpellings)
        if (spelling.dos == byte) return spelling.ascii;
    return nullptr;
}

// Character mode 1: the few letters CP1252 holds, box drawings as "|", "+" and "-".
// The vertical bar itself stays: project files and reports use it as a separator.
char PlainBoxCharacter(unsigned char byte) {
    // Looks up the vertical and corner sets first, then the switch. Any byte found in none of them
    // is returned unchanged.
    static constexpr unsigned char kVerticals[] = {179, 180, 181, 182, 185, 186, 195,
                                                   197, 198, 199, 204, 209, 215};
    static constexpr unsigned char kCorners[] = {184, 187, 188, 190, 191, 192, 200,
                                                 201, 206, 211, 214, 217, 218};
    auto contains = [byte](const auto& set) {
        for (unsigned char member : set)
            if (member == byte) return true;
        return false;
    };
    // The two sets share no byte, so the order of these tests does not change the result.
    if (contains(kVerticals)) return '|';
    if (contains(kCorners)) return '+';
    switch (byte) {
        case 134:
            return static_cast<char>(0xE5);  // å
        case 143:
            return static_cast<char>(0xC5);  // Å
        case 161:
            return static_cast<char>(0xED);  // í
        case 162:
            return static_cast<char>(0xF3);  // ó
        case 252:
            return static_cast<char>(0xB3);  // ³
        case 196:
        case 205:
            return '-';
        default:
            return static_cast<char>(byte);
    }
}

}  // namespace

// These three are not held to kCodePageTextLimit; they pass the iconv name of each code page to
// Convert.
std::string Cp850ToUtf8(const std::string& dosText) { return Convert(dosText, "CP850", "UTF-8"); }
std::string Utf8ToCp850(const std::string& utf8Text) { return Convert(utf8Text, "UTF-8", "CP850"); }
std::string Cp1252ToUtf8(const std::string& windowsText) { return Convert(windowsText, "CP1252", "UTF-8"); }

// Each byte that has a spelling is replaced by it, so the result can be longer than the input. For
// example, "gr\x81n" becomes "gruen".
std::string DosToAscii(const std::string& dosText) {
    if (TooLong(dosText)) return {};
    std::string out;
    // The reserve only saves reallocations; the string still grows for any number of multi-letter
    // spellings.
    out.reserve(dosText.size() + 8);
    for (char c : dosText) {
        if (const char* spelling = AsciiSpelling(static_cast<unsigned char>(c)))
            out += spelling;
        else
            out += c;
    }
    return out;
}

std::string DosToWindows(const Settings& settings, const std::string& dosText) {
    if (TooLong(dosText)) return {};
    // In every character mode but 1, each high byte is mapped through kDosToWindows.
    if (settings.CharacterMode != 1) return MapHighBytes(dosText, kDosToWindows);
    // Mode 1 works in two passes. Umlauts and signs are first spelled in ASCII, then every
    // remaining byte goes through PlainBoxCharacter. For example, byte 179 becomes "|".
    std::string out = DosToAscii(dosText);
    for (char& c : out) c = PlainBoxCharacter(static_cast<unsigned char>(c));
    return out;
}

std::string WindowsToDos(const std::string& windowsText) {
    if (TooLong(windowsText)) return {};
    // Bytes below 128 are copied, and every higher byte takes its kWindowsToDos entry.
    return MapHighBytes(windowsText, kWindowsToDos);
}

std::string CadTextConvert(const Settings& settings, const std::string& dosText) {
    if (TooLong(dosText)) return {};
    // CAD text mode 2 goes through DosToWindows, so the character mode still decides between the
    // table and the plain spelling. Any mode other than 2 or 3 returns the text unchanged.
    switch (settings.CadTextMode) {
        case 2:
            return DosToWindows(settings, dosText);
        case 3:
            return DosToAscii(dosText);
        default:
            return dosText;
    }
}

std::string CadFileTextConvert(const Settings& settings, const std::string& dosText) {
    if (TooLong(dosText)) return {};
    // Any mode other than 3 uses the table directly, whatever the character mode is.
    if (settings.CadTextMode == 3) return DosToAscii(dosText);
    return MapHighBytes(dosText, kDosToWindows);
}

}  // namespace doza
