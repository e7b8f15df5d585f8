// The message log: posting with the repeat and count rules, and clearing.
#include "report/message_log.h"

namespace doza {

void PostMessageLine(MessageLog& log, const std::string& text) {
    const std::string line = text.substr(0, kMessageLineLength);
    for (const auto& held : log.Lines)
        if (held == line) return;
    if (log.Lines.size() >= kMessageLineSlots) return;
    log.Lines.push_back(line);
}

void ClearMessageLog(MessageLog& log) {
    log.Lines.clear();
    log.FatalFlag = false;
}

}  // namespace doza
