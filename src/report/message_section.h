// The messages section of a report: each message line with its cause and remedy.
#pragma once

namespace doza {

struct AppContext;

// Writes the section through the text output engine; nothing when the log is empty.
void WriteMessageSection(AppContext& ctx);

}  // namespace doza
