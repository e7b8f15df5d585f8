// The operations of the table browse window on the open table, as core functions the window
// calls: showing it, search, appending, delimited text files, pack, HTML export, print layout.
#pragma once

#include <string>
#include <vector>

namespace doza {

struct AppContext;

// The caption: selection mode title 2, three blanks, title 1; full editing title 2, two
// blanks, title 1 and the file name in brackets. DOS code page.
std::string DbfBrowseCaption(const AppContext& ctx, int mode);

// What the browse window says about where the edits go: the folder notice when the DBF folder
// is not writable, a like notice when only the table file is read-only; empty otherwise.
std::string DbfBrowseNotice(const AppContext& ctx);

// Shows the browse window (mode 1 selection only, other full editing; `closeOption` "CLOSE"
// closes it after the first cell click or search). Cancel sets AbortFlag; returns true for OK.
bool DbfBrowse(AppContext& ctx, const std::string& closeOption, int mode);

// Looks for a record holding `text` (DOS code page, case ignored) in any field, from the
// first record; "Weitersuchen" goes on after the current one. A record found becomes current;
// otherwise the message "<text> nicht gefunden" is shown.
bool DbfSearch(AppContext& ctx, const std::string& text);
bool DbfSearchNext(AppContext& ctx);
// "&Suchen" with its question for the text.
bool DbfSearchAsk(AppContext& ctx);

// Appends the valid records of another table; fields are matched by name.
bool DbfAppendTable(AppContext& ctx, const std::string& path);
// Delimited text: one record per line, texts in double quotes (a quote inside doubled),
// numbers, dates (YYYYMMDD) and logicals (T/F) bare, separated by commas; DOS code page, CR LF.
// Appending assigns the values of a line to the fields in order.
bool DbfAppendDelimited(AppContext& ctx, const std::string& path);
bool DbfSaveDelimited(AppContext& ctx, const std::string& path);
// Removes the records marked as deleted and rewrites the file.
bool DbfPack(AppContext& ctx);
// Writes the table as an HTML page and starts the configured browser on it.
bool DbfExportHtml(AppContext& ctx, const std::string& path);

// The menu commands: each asks for its file through the UI port, then does the work above.
bool DbfAppendTableCommand(AppContext& ctx);
bool DbfAppendDelimitedCommand(AppContext& ctx);
bool DbfSaveDelimitedCommand(AppContext& ctx);
bool DbfExportHtmlCommand(AppContext& ctx);

// What the print command hands to the text output engine: the first seven fields of every
// record, column titles from the field names, widths from the field lengths plus one.
struct DbfPrintLayout {
    std::vector<std::string> HeaderLines;  // program and version, the titles, the file name
    std::vector<std::string> Titles;
    std::vector<int> Widths;
    std::vector<std::vector<std::string>> Rows;  // DOS code page
};
DbfPrintLayout DbfPrintTable(const AppContext& ctx);
// "Drucken": the layout above as a column table through the text output engine (the target
// is chosen as for every report).
void DbfPrintCommand(AppContext& ctx);

}  // namespace doza
