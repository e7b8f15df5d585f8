// The message log of the calculation: short lines whose first nine characters give the severity.
#pragma once

#include <string>
#include <vector>

namespace doza {

inline constexpr std::size_t kMessageLineLength = 36;
inline constexpr std::size_t kMessageLineSlots = 11;

struct MessageLog {
    std::vector<std::string> Lines;  // at most 11, each at most 36 characters
    bool FatalFlag = false;
};

// Adds the first 36 characters of `text` unless that line is already held; the 12th and every
// later distinct line are dropped.
void PostMessageLine(MessageLog& log, const std::string& text);

// Empties the log and clears the fatal flag.
void ClearMessageLog(MessageLog& log);

}  // namespace doza
