// Numbered help texts: the two help text files, the lookup of a number and the help boxes.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace doza {

struct AppContext;
struct Settings;

// A help text holds at most five lines.
inline constexpr int kHelpTextLines = 5;
// Numbers from here on live in the short name's file, below in "zoltrem.hlp".
inline constexpr int kProgramHelpFileFrom = 4000;
// Help text files are short; one far larger is not read.
inline constexpr std::size_t kHelpTextSizeLimit = 4 * 1024 * 1024;

struct HelpText {
    std::vector<std::string> lines;  // DOS code page, at most five
    std::string picture = "NULL";    // picture name after ":" on the number line
    bool found = false;              // false: the lines say why there is no text
};

// The file name of the help text file of `number` (no folder).
std::string HelpTextFileName(int number);
// The help text file of `number` in the help folder, as it lies there (letter case ignored).
std::string HelpTextFilePath(const Settings& settings, int number);

// The first four characters as a number, when they make one (blanks in front allowed).
std::optional<int> HelpNumberOfLine(const std::string& line);

// Looks `number` up in the content of a help text file; not found leaves `found` false and
// no lines.
HelpText FindHelpText(const std::string& content, int number);

// Looks `number` (0: the current help number) up in its file; a missing file or number gives
// the text that says so and no picture.
HelpText LookUpHelpText(AppContext& ctx, int number);

// The help text's lines joined with blanks (for hints and labels).
std::string HelpTextString(AppContext& ctx, int number);

// The caption of the help text box: "HILFETEXT NR." and the number.
std::string HelpTextCaption(int number);

// Shows the help of `number` (0: the current one): mode 0 text and picture, 1 the text only,
// 2 the picture only. AbortFlag is clear afterwards.
void ShowHelp(AppContext& ctx, int number, int mode);

}  // namespace doza
