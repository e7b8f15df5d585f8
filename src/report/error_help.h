// Cause and remedy of each message line, from the error description file; the dialogues that
// lead the user through the messages after a calculation.
#pragma once

#include <cstddef>
#include <string>

namespace doza {

struct AppContext;
struct Settings;

// How many leading characters of a message line decide which description it gets.
inline constexpr std::size_t kMessageKeyLength = 14;
// The description file holds a few kilobytes; it is read at the first lookup and kept in the
// context until it changes. A file larger than this is treated as missing.
inline constexpr std::size_t kErrorDescriptionSizeLimit = 1 << 20;

// Full name of the error description file in the help directory.
std::string ErrorDescriptionFileName(const Settings& settings);

// Cause of message line `lineNumber` (1-based): empty when the file is missing, a fixed
// sentence when the file has no description for it.
std::string GetMessageCause(AppContext& ctx, int lineNumber);
// Remedy of message line `lineNumber`: empty when the file is missing or has no description.
std::string GetMessageRemedy(AppContext& ctx, int lineNumber);

// Opens the error window for message line `lineNumber`; edits may be saved back into the file.
// A missing file, a cancelled window or a cancelled save question set AbortFlag.
void ShowErrorHelp(AppContext& ctx, int lineNumber);

// Rewrites the cause and remedy lines of the group of `message` in the error description file.
// Line breaks in the texts become blanks (the file holds one line per text).
void SaveErrorDescription(AppContext& ctx, const std::string& message, const std::string& cause,
                          const std::string& remedy);

// After a calculation: "no messages", or a choice of the messages leading through their cause
// and remedy. Runs started with "/NOGUI" open nothing.
void ShowMessageSummary(AppContext& ctx);

// The messages command of the main window.
void ShowMessageList(AppContext& ctx);

}  // namespace doza
