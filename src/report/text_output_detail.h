// Pieces the files of the text output engine share among themselves.
#pragma once

#include <string>

namespace doza {

struct AppContext;
struct Settings;

namespace text_output_detail {

// Writes bytes to the open output; a failed write sets AbortFlag and marks the output failed.
void WriteBytes(AppContext& ctx, const std::string& bytes);
// BodyLine without the page overflow check, for the lines of a page header and the empty
// line after it (a header longer than the page would otherwise break pages without end).
void BodyLineWithoutBreak(AppContext& ctx, const std::string& text);
// DOS to Windows code page for texts of any length.
std::string WindowsText(const Settings& settings, const std::string& dosText);
// The file the open report ends up in: for the tab-separated targets not the intermediate file
// being written but the file it becomes when the output is finished.
std::string FinalOutputFile(const AppContext& ctx);

}  // namespace text_output_detail
}  // namespace doza
