// Text helpers shared by every subsystem: parsing, filling, trimming, splitting, case folding,
// command-line switches.
#pragma once

#include <string>
#include <vector>

#include "base/real.h"

namespace doza {

// Only A-Z and a-z change.
std::string UpperAscii(std::string text);
std::string LowerAscii(std::string text);

// The first "," becomes "."; text that is not a number gives 0.
Real ParseReal(const std::string& text);
// Text that is not an integer gives 0.
int ParseInt(const std::string& text);

// Trims the name and appends the path separator after a letter, digit or similar character;
// nothing after a separator, colon, point or bracket, and nothing to an empty name.
std::string WithBackslash(const std::string& directory);

// True when any parameter equals `name` after both are upper-cased.
bool HasSwitch(const std::vector<std::string>& parameters, const std::string& name);

// Cut to n characters, or blanks appended up to n.
std::string PadRight(const std::string& text, int n);
// Trimmed, cut to the first n characters, or blanks put in front up to n.
std::string PadLeft(const std::string& text, int n);
std::string IntText(long long value);
// Leading zeros up to n characters ("007"; a minus sign counts as one of them).
std::string IntZero(long long value, int n);
// Leading blanks up to n characters.
std::string IntBlank(long long value, int n);
// Removes blanks and control characters at both ends.
std::string Trim(const std::string& text);
// Deletes every blank.
std::string RemoveBlanks(const std::string& text);
// Every `from` becomes `to`.
std::string ReplaceChar(std::string text, char from, char to);
// The first / last n characters (all of the text when it is shorter).
std::string LeftPart(const std::string& text, int n);
// The first `limit` characters: texts are length-limited byte strings.
[[nodiscard]] std::string CutTo(std::string text, std::size_t limit);
// Line breaks become blanks, so a text written on a line of its own stays on it.
[[nodiscard]] std::string OneLine(std::string text);
std::string RightPart(const std::string& text, int n);

// Longest piece SplitText stores.
inline constexpr int kSplitPieceLength = 64;

struct SplitTextResult {
    std::vector<std::string> pieces;
    int count = 0;
    int longest = 0;  // length of the longest piece
};

// Cuts a text into pieces of at most `width` characters (at most 64), each ending after the
// last break character that lies among its first width - 1 characters when there is one.
SplitTextResult SplitText(const std::string& text, int width, char breakCharacter = ' ');

}  // namespace doza
