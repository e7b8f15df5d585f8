// The texts of failed file operations and the one way a command reports an error.
#pragma once

#include <string>

namespace doza {

struct AppContext;

// The message for a failed file operation, from the platform's error number: write protection,
// missing medium, full disk, or "I/O-Error " and the number.
std::string IoErrorText(int error);
// The message followed by two blanks and the file in parentheses.
std::string IoErrorText(int error, const std::string& path);

// Shows `text` in an error box while error boxes are on; while they are off (a project file
// named on the command line is being loaded) the text goes to standard error instead. Sets
// AbortFlag. Returns false, so a failing step can end with `return ReportError(ctx, text);`.
bool ReportError(AppContext& ctx, const std::string& text);

}  // namespace doza
