// Text helpers: parsing, filling, trimming, splitting, case folding, command-line switches.
#include "report/text_functions.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace doza {

namespace {
// Only blank, tab, CR and LF are stripped here, whereas Trim strips every byte up to the space.
// Text of nothing but these characters gives an empty string.
std::string TrimBlanks(const std::string& text) {
    std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    std::size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}
}  // namespace

std::string UpperAscii(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

std::string LowerAscii(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

Real ParseReal(const std::string& text) {
    std::string number = TrimBlanks(text);
    // Only the first comma becomes a point. "1,5" gives 1.5. "1,234,5" keeps its second comma, so
    // strtold stops early and the result is 0.
    if (auto comma = number.find(','); comma != std::string::npos) number[comma] = '.';
    if (number.empty()) return 0;
    const char* begin = number.c_str();
    char* end = nullptr;
    // errno is reset so that an ERANGE seen below can only come from this conversion.
    errno = 0;
    Real value = std::strtold(begin, &end);
    // All of the trimmed text must be used up: "12abc" gives 0. An overflow also gives 0 instead
    // of a huge value.
    if (end == begin || *end != '\0' || errno == ERANGE) return 0;
    // Only plain decimal numbers: no hexadecimal, infinity or NaN texts.
    for (char c : number)
        if (!(c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E' || (c >= '0' && c <= '9'))) return 0;
    return value;
}

int ParseInt(const std::string& text) {
    std::string number = TrimBlanks(text);
    if (number.empty()) return 0;
    const char* begin = number.c_str();
    char* end = nullptr;
    errno = 0;
    long value = std::strtol(begin, &end, 10);
    // long may be wider than int. Where it is, "3000000000" fits in long but exceeds INT_MAX and
    // gives 0.
    if (end == begin || *end != '\0' || errno == ERANGE || value > INT_MAX || value < INT_MIN) return 0;
    return static_cast<int>(value);
}

std::string WithBackslash(const std::string& directory) {
    std::string trimmed = TrimBlanks(directory);
    if (trimmed.empty()) return trimmed;
    // The byte is read unsigned, so bytes above 127 fall outside every range and get no separator.
    // "data" becomes "data/". "data/", "C:" and "dir-" stay as they are.
    const unsigned char last = static_cast<unsigned char>(trimmed.back());
    const bool wantsSeparator = (last >= '!' && last <= ')') || (last >= '0' && last <= '9') ||
                                (last >= ';' && last <= 'Z') || (last >= '_' && last <= 'z');
    if (wantsSeparator) trimmed += '/';
    return trimmed;
}

bool HasSwitch(const std::vector<std::string>& parameters, const std::string& name) {
    // Only ASCII letters are folded, so "/d" matches "/D".
    const std::string wanted = UpperAscii(name);
    for (const auto& parameter : parameters)
        if (UpperAscii(parameter) == wanted) return true;
    return false;
}

namespace {
// Tab, CR, LF, NUL and every other byte up to the space count as blank. Bytes above 127 do not.
bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string PrintInteger(const char* format, int n, long long value) {
    // The clamp keeps the width out of the negative range, which printf would read as left
    // alignment. It also bounds the size of the result.
    n = std::clamp(n, 0, 1000);
    // The first call only measures. The second writes into the string, and its size + 1 leaves
    // room for the terminating NUL.
    int size = std::snprintf(nullptr, 0, format, n, value);
    std::string text(static_cast<std::size_t>(size), '\0');
    std::snprintf(text.data(), text.size() + 1, format, n, value);
    return text;
}
}  // namespace

std::string PadRight(const std::string& text, int n) {
    const std::size_t size = static_cast<std::size_t>(std::max(n, 0));
    // The text is cut first and then filled. "abc" with n = 5 gives "abc  ", "abcdef" with n = 3
    // gives "abc", and a negative n gives "".
    std::string out = text.substr(0, size);
    out.resize(size, ' ');
    return out;
}

std::string PadLeft(const std::string& text, int n) {
    const std::size_t size = static_cast<std::size_t>(std::max(n, 0));
    // The text is trimmed before it is right-aligned. If it is still too long, its first n
    // characters are kept: "12345" with n = 3 gives "123".
    std::string out = Trim(text);
    if (out.size() >= size) return out.substr(0, size);
    return std::string(size - out.size(), ' ') + out;
}

std::string IntText(long long value) { return std::to_string(value); }

// The minus sign takes one of the n places: IntZero(-7, 4) gives "-007".
std::string IntZero(long long value, int n) { return PrintInteger("%0*lld", n, value); }

std::string IntBlank(long long value, int n) { return PrintInteger("%*lld", n, value); }

std::string Trim(const std::string& text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && IsBlankOrControl(text[first])) ++first;
    while (last > first && IsBlankOrControl(text[last - 1])) --last;
    return text.substr(first, last - first);
}

std::string RemoveBlanks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != ' ') out += c;
    return out;
}

std::string ReplaceChar(std::string text, char from, char to) {
    std::replace(text.begin(), text.end(), from, to);
    return text;
}

std::string LeftPart(const std::string& text, int n) {
    return text.substr(0, static_cast<std::size_t>(std::max(n, 0)));
}

std::string CutTo(std::string text, std::size_t limit) {
    if (text.size() > limit) text.resize(limit);
    return text;
}

std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\r' || c == '\n') c = ' ';
    return text;
}

std::string RightPart(const std::string& text, int n) {
    const std::size_t size = static_cast<std::size_t>(std::max(n, 0));
    // If n reaches or exceeds the length, the whole text is returned unchanged.
    if (size >= text.size()) return text;
    return text.substr(text.size() - size);
}

SplitTextResult SplitText(const std::string& text, int width, char breakCharacter) {
    // Pieces are held in 64 characters; a wider width would cut text off, so it is narrowed.
    const std::size_t limit = static_cast<std::size_t>(std::clamp(width, 1, kSplitPieceLength));
    SplitTextResult result;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t left = text.size() - start;
        std::size_t length = std::min(left, limit);
        // The search ends at start + limit - 2, so a break lies within the first limit - 1
        // characters. The test found >= start ignores breaks in earlier pieces. Example: width 10
        // and "aaaa bbbbbbbbbb" give "aaaa " and then the ten b's whole. Without a break, a piece
        // is cut at full width mid-word. The test limit > 1 keeps start + limit - 2 from wrapping
        // around at start 0.
        if (left > limit && limit > 1) {
            const std::size_t found = text.find_last_of(breakCharacter, start + limit - 2);
            if (found != std::string::npos && found >= start) length = found - start + 1;
        }
        result.pieces.push_back(text.substr(start, length));
        result.longest = std::max(result.longest, static_cast<int>(length));
        start += length;
    }
    // An empty text gives no pieces, with count and longest both 0.
    result.count = static_cast<int>(result.pieces.size());
    return result;
}

}  // namespace doza
