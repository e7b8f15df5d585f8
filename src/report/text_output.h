// The text output engine: reports are written line by line and the engine decides where the
// lines go (screen, text printer, files, system printer, external program, tab-separated and
// HTML files) and how they look (72-column pages with a framed header, or their tab-separated
// and HTML renderings).
#pragma once

#include <string>
#include <vector>

namespace doza {

struct AppContext;
struct Settings;

// Output targets.
inline constexpr int kTargetScreen = 1;
inline constexpr int kTargetTextPrinter = 2;
inline constexpr int kTargetFile = 3;
inline constexpr int kTargetSystemPrinter = 4;
inline constexpr int kTargetTextProgram = 5;
inline constexpr int kTargetSpreadsheet = 6;
inline constexpr int kTargetHtml = 7;
inline constexpr int kTargetDosFile = 8;
inline constexpr int kTargetBatchFile = 9;

// The marker that stands for a separator in style 4; every line operation drops it.
inline constexpr const char* kDroppedLine = "$!$";
inline constexpr const char* kWindowFileName = "outwin.txt";

bool IsTabSeparatedTarget(int target);  // 6 and 9
// The names of the seven targets a user may choose, in target order ("Bildschirm", ...).
const std::vector<std::string>& OutputTargetNames();
bool IsHtmlTarget(int target);          // 7

// Lines per page as the page checks use it (values below 5 mean 66).
int EffectiveLinesPerPage(const Settings& settings);

// Separator and frame texts of the separator style (70 characters; "$!$" in style 4).
std::string SingleSeparator(const Settings& settings);
std::string DoubleSeparator(const Settings& settings);
std::string TopBorder(const Settings& settings);
std::string MiddleBorder(const Settings& settings);
std::string BottomBorder(const Settings& settings);
char FrameChar(const Settings& settings);

// A 72-character line: the name from column 1, "Nr.: " and the number from column 40.
std::string NameNumberLine(const std::string& name, const std::string& number);

// Sets the five header lines (each cut to 65 characters; an empty title becomes the program
// title and version) and the page total, and resets the page counters.
void SetReportHeader(AppContext& ctx, const std::string& title, const std::string& line2,
                     const std::string& line3, int pageTotal, const std::string& line5,
                     const std::string& line4);

// Chooses the target (`kind` 0: the configured one, asked for when so configured) and creates
// the file; `name` (empty: the project name; ".txt" added when it has no ".") is the proposal
// for the save dialog. Cancel and failures set AbortFlag.
void OpenOutput(AppContext& ctx, int kind, const std::string& name);

// The page header in the form of the target: page `page` (0 = the next), `rowMode` 1 when the
// table heading follows.
void WritePageHeader(AppContext& ctx, int page, int rowMode);

// An indented body line with the page overflow check (dropped or rendered per target).
void BodyLine(AppContext& ctx, const std::string& text);
// A line written as it is (converted to the Windows code page for HTML), with and without end.
void RawLine(AppContext& ctx, const std::string& text);
void RawText(AppContext& ctx, const std::string& text);
// HTML: a one-cell table row; other targets: a body line.
void RowLine(AppContext& ctx, const std::string& text);
// A four-column row: label, symbol, unit and value.
void ValueRow(AppContext& ctx, const std::string& label, const std::string& symbol, const std::string& unit,
              const std::string& value);
// A long text cut into rows of at most 64 characters (one row for HTML, tab-separated
// targets and texts of at most 72 characters); nothing for an empty text.
void WrappedRows(AppContext& ctx, const std::string& text);
// HTML tables: opening closes an open one first.
void OpenTable(AppContext& ctx);
void CloseTable(AppContext& ctx);

// A new page when the current one already holds more than max(lines per page - 10, 10) lines.
void CheckPageRoom(AppContext& ctx, int rowMode);
// The end of a page for the target.
void EndPage(AppContext& ctx);
// Finishes the output: closes the file and shows, prints, converts or hands it on.
void CloseOutput(AppContext& ctx);

// Column tables of up to seven columns; the columns in use are 1, 2 and the following ones up
// to the first width of 0. Titles and values are cut to 60 characters.
void ColumnTableBegin(AppContext& ctx, const std::vector<std::string>& titles,
                      const std::vector<int>& widths);
void ColumnTableRow(AppContext& ctx, const std::vector<std::string>& values);
void ColumnTableEnd(AppContext& ctx);

// Prints a text file on the system printer; a line beginning with a form feed starts a page.
void PrintTextFile(AppContext& ctx, const std::string& name);

// The window file "outwin.txt" in the temporary directory.
std::string WindowFilePath(const Settings& settings);

}  // namespace doza
