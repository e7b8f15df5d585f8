// The table browse window's operations: search, append, text files, pack, HTML export, print.
#include "tables/dbf_browse.h"

#include <filesystem>
#include <optional>

#include "report/code_pages.h"
#include "report/date_time.h"
#include "report/text_output.h"
#include "report/text_functions.h"
#include "base/app_context.h"
#include "base/error_report.h"
#include "base/program_identity.h"
#include "base/text_file.h"
#include "tables/dbf_table.h"
#include "tables/dbf_text.h"

namespace doza {

namespace fs = std::filesystem;

namespace {

// Only the first seven fields are printed; a table with fewer fields prints all of them, through
// the min in DbfPrintTable.
constexpr int kPrintedFields = 7;
// This limit is handed to InputText together with the search question.
constexpr int kSearchTextLimit = 50;

// Only trailing blanks are dropped; tabs and other bytes stay. Character fields use this so that
// their leading blanks survive.
std::string TrimRight(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// A value of blanks only becomes empty, which StoredValue takes as no number.
std::string TrimBoth(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return TrimRight(text.substr(first));
}

// `record` is 0-based. A record counts as deleted when its byte 0, the flag byte in front of the
// first field, is '*'.
bool Deleted(const DbfImage& image, std::size_t record) { return image.Records[record][0] == '*'; }

// Whether any field of the record holds `wanted` (already upper-cased).
bool RecordHolds(const DbfImage& image, std::size_t record, const std::string& wanted) {
    // Each field is upper-cased and tested on its own, so a match can never run across two fields.
    for (std::size_t f = 0; f < image.Fields.size(); ++f)
        if (UpperAscii(DbfFieldBytes(image, record, f)).find(wanted) != std::string::npos) return true;
    return false;
}

// Looks from position `start` of the browse order on.
bool SearchFrom(AppContext& ctx, std::size_t start) {
    DbfTable& table = ctx.table;
    // The text is upper-cased once here, the same way RecordHolds treats each field, so both sides
    // compare in one case.
    const std::string wanted = UpperAscii(table.SearchText);
    for (std::size_t i = start; i < table.Order.size(); ++i) {
        // Order holds 1-based record numbers in browse order, hence recNo - 1 for the image.
        // Deleted records are passed over only while the browse hides them.
        const std::size_t recNo = table.Order[i];
        if (table.HideDeleted && Deleted(table.Image, recNo - 1)) continue;
        if (RecordHolds(table.Image, recNo - 1, wanted)) {
            DbfGoto(ctx, static_cast<long>(recNo));
            return true;
        }
    }
    // This is reached when no record from `start` on holds the text; the current record is not
    // moved.
    ctx.ui().ShowMessage(table.SearchText + " nicht gefunden");
    return false;
}

// The stored form of a value for `field`; numbers take the field's decimal count.
std::optional<std::string> StoredValue(const DbfField& field, const std::string& dosText) {
    // A numeric field holding only blanks goes through EncodeDbfText instead of ParseReal. A
    // nullopt result means the value does not fit, which the caller reports.
    if ((field.Type == 'N' || field.Type == 'F') && !TrimBoth(dosText).empty())
        return EncodeDbfNumber(field, ParseReal(dosText));
    return EncodeDbfText(field, dosText);
}

// Adds `rows` (values per field of the open table, DOS code page) to a copy of the table and
// writes it; the open table changes only when the file was written.
bool AppendRows(AppContext& ctx, const std::vector<std::vector<std::optional<std::string>>>& rows) {
    DbfTable& table = ctx.table;
    // DbfPost runs before the image is copied, and a false result stops the append with nothing
    // written.
    if (!DbfPost(ctx)) return false;
    DbfImage image = table.Image;
    for (const auto& row : rows) {
        // Each new record starts as blanks, the flag byte included, so it is not deleted. A field
        // whose value is nullopt stays blank.
        std::string record(image.RecordLength, ' ');
        // A row shorter than the field list leaves the remaining fields blank; values past the
        // last field are dropped.
        for (std::size_t f = 0; f < image.Fields.size() && f < row.size(); ++f) {
            if (!row[f]) continue;
            const DbfField& field = image.Fields[f];
            std::optional<std::string> stored = StoredValue(field, *row[f]);
            // One value that does not fit ends the whole append before writing, so both the file
            // and the open table stay as they were.
            if (!stored)
                return ReportError(ctx, "Wert " + TrimBoth(*row[f]) + " passt nicht in Feld " + field.Name);
            record.replace(field.Offset, static_cast<std::size_t>(field.Length), *stored);
        }
        image.Records.push_back(std::move(record));
    }
    // The file is written before the open table is replaced, so a failed write leaves memory and
    // file matching each other.
    if (!WriteFileReplacing(ctx, table.Path, SerializeDbf(image, true))) return false;
    const std::size_t before = table.Image.Records.size();
    table.Image = std::move(image);
    // New records go to the end of the browse order, whatever index is set. Example: 3 records
    // plus 2 appended add the entries 4 and 5.
    for (std::size_t r = before + 1; r <= table.Image.Records.size(); ++r) table.Order.push_back(r);
    // An empty table had no current record, so after its first append record 1 becomes current.
    if (table.RecNo == 0 && !table.Image.Records.empty()) table.RecNo = 1;
    return true;
}

// One line of a delimited text file split into its values.
std::vector<std::string> SplitDelimited(const std::string& line) {
    std::vector<std::string> values;
    std::size_t at = 0;
    // Example: `"a""b", 12 ,x` gives a"b, then `12 ` (leading blanks are skipped, trailing ones
    // kept), then x. An empty line yields one empty value.
    for (;;) {
        std::string value;
        while (at < line.size() && line[at] == ' ') ++at;
        if (at < line.size() && line[at] == '"') {
            ++at;
            while (at < line.size()) {
                if (line[at] == '"') {
                    // Inside quotes, a doubled quote is one literal quote, and a single quote
                    // closes the value.
                    if (at + 1 < line.size() && line[at + 1] == '"') {
                        value.push_back('"');
                        at += 2;
                        continue;
                    }
                    ++at;
                    break;
                }
                value.push_back(line[at++]);
            }
            while (at < line.size() && line[at] != ',') ++at;
        } else {
            while (at < line.size() && line[at] != ',') value.push_back(line[at++]);
        }
        // Text between a closing quote and the next comma is dropped, and a quote that is never
        // closed takes the rest of the line.
        values.push_back(value);
        // The loop stops only at the end of the line and after a push, so n commas give n + 1
        // values; a trailing comma adds a last empty value.
        if (at >= line.size()) break;
        ++at;  // the comma
    }
    return values;
}

// Only &, < and > are replaced; the values are placed between tags, never into attributes.
std::string HtmlEscaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else out.push_back(c);
    }
    return out;
}

// A bare table name has no folder, so the configured DBF directory is offered instead.
std::string TableFolder(const AppContext& ctx) {
    const fs::path path(ctx.table.Path);
    return path.has_parent_path() ? path.parent_path().string() : ctx.settings.DbfDirectory;
}

// This is the table's file name without folder and extension, which the save dialogs offer as the
// default name.
std::string TableStem(const AppContext& ctx) { return fs::path(ctx.table.Path).stem().string(); }

}  // namespace

std::string DbfBrowseCaption(const AppContext& ctx, int mode) {
    const DbfTable& table = ctx.table;
    if (mode == 1) return table.Title2 + "   " + table.Title1;
    return table.Title2 + "  " + table.Title1 + "  (" + table.Path + ")";
}

std::string DbfBrowseNotice(const AppContext& ctx) {
    const DbfTable& table = ctx.table;
    // A notice that is already set always wins. Without one, a table whose Path differs from
    // SourcePath gets the fixed read-only text (DOS code page).
    if (!table.Notice.empty() || table.Path == table.SourcePath) return table.Notice;
    return "Tabelle schreibgesch\x81tzt !  Bearbeitung im Tempor\x84r-Ordner.";
}

bool DbfBrowse(AppContext& ctx, const std::string& closeOption, int mode) {
    DbfTable& table = ctx.table;
    if (!table.IsOpen)
        return ReportError(ctx,
                           "Keine Tabelle ge\x94"
                           "ffnet");
    // Deleted records are hidden only in selection mode.
    table.HideDeleted = mode == 1;
    // When the current record is deleted, the cursor moves to the next one; when none follows,
    // DbfFirst is called.
    if (table.HideDeleted && DbfIsDeleted(ctx) && !DbfNext(ctx)) DbfFirst(ctx);
    const bool ok = ctx.ui().BrowseTable(ctx, DbfBrowseCaption(ctx, mode), closeOption, mode);
    // The flag is cleared again once the window closes, so search and the other operations run
    // with it off unless a browse is showing.
    ctx.table.HideDeleted = false;
    if (!ok) ctx.AbortFlag = true;
    return ok;
}

bool DbfSearch(AppContext& ctx, const std::string& text) {
    if (!ctx.table.IsOpen) return false;
    ctx.table.SearchText = text;
    // A new search always starts at the first position of the browse order, not at the current
    // record.
    return SearchFrom(ctx, 0);
}

bool DbfSearchNext(AppContext& ctx) {
    DbfTable& table = ctx.table;
    if (!table.IsOpen) return false;
    // When no text is remembered yet, the question is asked first.
    if (table.SearchText.empty()) return DbfSearchAsk(ctx);
    std::size_t position = 0;
    while (position < table.Order.size() && table.Order[position] != table.RecNo) ++position;
    return SearchFrom(ctx, position + 1);
}

bool DbfSearchAsk(AppContext& ctx) {
    std::string text = ctx.table.SearchText;
    // The question opens with the last search text; cancelling returns false without searching.
    if (!ctx.ui().InputText(kApplicationTitle, "Suchbegriff eingeben", text, kSearchTextLimit)) return false;
    return DbfSearch(ctx, text);
}

bool DbfAppendTable(AppContext& ctx, const std::string& path) {
    if (!ctx.table.IsOpen) return false;
    DbfReadResult read;
    std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) return ReportError(ctx, "Fehler beim Lesen von " + path + " [Use/OpenDbf]");
    read = ParseDbf(*bytes, path);
    if (!read.Image) return ReportError(ctx, read.Error);
    const DbfImage& other = *read.Image;
    const auto& fields = ctx.table.Image.Fields;
    // source[f] is the index of the other table's field with the same DbfNameKey, or -1. Case and
    // trailing blanks do not matter, and the first match wins.
    std::vector<int> source(fields.size(), -1);
    for (std::size_t f = 0; f < fields.size(); ++f)
        for (std::size_t g = 0; g < other.Fields.size(); ++g)
            if (DbfNameKey(other.Fields[g].Name) == DbfNameKey(fields[f].Name)) {
                source[f] = static_cast<int>(g);
                break;
            }
    std::vector<std::vector<std::optional<std::string>>> rows;
    for (std::size_t r = 0; r < other.Records.size(); ++r) {
        // Records that are deleted in the other table are not carried over.
        if (Deleted(other, r)) continue;
        std::vector<std::optional<std::string>> row(fields.size());
        for (std::size_t f = 0; f < fields.size(); ++f) {
            // A field the other table lacks stays nullopt and is left blank by AppendRows.
            if (source[f] < 0) continue;
            std::string value = DbfFieldBytes(other, r, static_cast<std::size_t>(source[f]));
            // Character values keep their leading blanks and lose the trailing ones. All other
            // types are trimmed on both sides before StoredValue encodes them.
            row[f] = fields[f].Type == 'C' ? TrimRight(value) : TrimBoth(value);
        }
        rows.push_back(std::move(row));
    }
    return AppendRows(ctx, rows);
}

bool DbfAppendDelimited(AppContext& ctx, const std::string& path) {
    if (!ctx.table.IsOpen) return false;
    std::optional<std::string> content = ReadWholeFile(path);
    if (!content) return ReportError(ctx, "Fehler beim Lesen von " + path);
    std::vector<std::vector<std::optional<std::string>>> rows;
    for (const std::string& line : SplitLines(*content)) {
        // Empty lines are skipped, and so is a line holding only the end mark byte.
        if (line.empty() || line == std::string(1, kDbfEndMark)) continue;
        std::vector<std::optional<std::string>> row;
        // The values stay untrimmed and are assigned to the fields by position in AppendRows.
        for (std::string& value : SplitDelimited(line)) row.emplace_back(std::move(value));
        rows.push_back(std::move(row));
    }
    return AppendRows(ctx, rows);
}

bool DbfSaveDelimited(AppContext& ctx, const std::string& path) {
    const DbfTable& table = ctx.table;
    if (!table.IsOpen) return false;
    std::vector<std::string> lines;
    // Records are written in browse order. Deleted ones are always left out, whatever the browse
    // mode.
    for (std::size_t recNo : table.Order) {
        if (Deleted(table.Image, recNo - 1)) continue;
        std::string line;
        for (std::size_t f = 0; f < table.Image.Fields.size(); ++f) {
            if (f > 0) line += ',';
            const DbfField& field = table.Image.Fields[f];
            const std::string value = DbfFieldBytes(table.Image, recNo - 1, f);
            // Character and memo values are quoted with their inner quotes doubled, which
            // SplitDelimited reads back. Example: ab"c becomes "ab""c".
            if (field.Type == 'C' || field.Type == 'M') {
                line += '"';
                for (char c : TrimRight(value)) line += c == '"' ? std::string("\"\"") : std::string(1, c);
                line += '"';
            } else if (field.Type == 'L') {
                // DbfLogicalValue decides the truth of the stored byte, and the result is written
                // as T or F.
                line += DbfLogicalValue(value) ? "T" : "F";
            } else {
                // Numbers, dates and other types are written bare after trimming.
                line += TrimBoth(value);
            }
        }
        lines.push_back(std::move(line));
    }
    return WriteFileReplacing(ctx, path, JoinCrLf(lines));
}

bool DbfPack(AppContext& ctx) {
    DbfTable& table = ctx.table;
    if (!table.IsOpen) return false;
    if (!DbfPost(ctx)) return false;
    DbfImage image = table.Image;
    image.Records.clear();
    // Only records without the '*' flag are copied, and they keep their file order.
    for (std::size_t r = 0; r < table.Image.Records.size(); ++r)
        if (!Deleted(table.Image, r)) image.Records.push_back(table.Image.Records[r]);
    if (!WriteFileReplacing(ctx, table.Path, SerializeDbf(image, true))) return false;
    table.Image = std::move(image);
    table.Order.clear();
    // After packing, the browse order is plain file order 1..n, and the index path and key are
    // cleared because the record numbers have changed.
    for (std::size_t r = 1; r <= table.Image.Records.size(); ++r) table.Order.push_back(r);
    // The first record becomes current, or none when every record was deleted.
    table.RecNo = table.Image.Records.empty() ? 0 : 1;
    table.IndexPath.clear();
    table.IndexKey.clear();
    return true;
}

bool DbfExportHtml(AppContext& ctx, const std::string& path) {
    const DbfTable& table = ctx.table;
    if (!table.IsOpen) return false;
    // Field bytes are converted from the DOS code page by DbfToWindows first and escaped
    // afterwards.
    auto windows = [&](const std::string& dosText) { return HtmlEscaped(DbfToWindows(dosText)); };
    std::vector<std::string> lines{
        "<HTML>",
        "<head><title>" + fs::path(path).stem().string() + "</title></head>",
        "<BODY BGCOLOR=\"C0C0C0\">",
        std::string("<P>") + kProgramTitle + " V" + kVersionText + "</P>",
        "<P>" + UpperAscii(path) + "</P>",
        "<P>" + TodayText(ctx.settings) + " - " + TimeText() + "</P>",
        "<HR>",
        "<TABLE BORDER = \"1\" WIDTH= \"100%\">",
    };
    std::string titles = "<TR>";
    for (const DbfField& field : table.Image.Fields) titles += "<TD><CENTER>" + windows(field.Name) + "</CENTER></TD>";
    lines.push_back(titles + "</TR>");
    for (std::size_t recNo : table.Order) {
        if (Deleted(table.Image, recNo - 1)) continue;
        std::string row = "<TR>";
        for (std::size_t f = 0; f < table.Image.Fields.size(); ++f)
            row += "<TD>" + windows(DbfFieldBytes(table.Image, recNo - 1, f)) + "</TD>";
        lines.push_back(row + "</TR>");
    }
    lines.insert(lines.end(), {"</TABLE>", "</BODY>", "</HTML>"});
    // The page is written before the browser is started.
    if (!WriteFileReplacing(ctx, path, JoinCrLf(lines))) return false;
    // A browser that fails to start only shows an error; the export still returns true because the
    // file exists.
    if (!ctx.ui().StartProgram({ctx.settings.HtmlBrowser, path}))
        ctx.ui().ShowError(ctx.settings.HtmlBrowser + " nicht gefunden !");
    return true;
}

bool DbfAppendTableCommand(AppContext& ctx) {
    // A cancelled dialog gives no path, and the command returns false without doing any work.
    auto path = ctx.ui().ChooseOpenFile("Tabelle anh\x84ngen", "*.dbf|*.dbf", TableFolder(ctx));
    return path && DbfAppendTable(ctx, *path);
}

bool DbfAppendDelimitedCommand(AppContext& ctx) {
    auto path = ctx.ui().ChooseOpenFile("Textdatei anh\x84ngen", "*.txt|*.txt", TableFolder(ctx));
    return path && DbfAppendDelimited(ctx, *path);
}

bool DbfSaveDelimitedCommand(AppContext& ctx) {
    auto path = ctx.ui().ChooseSaveFile("Als Textdatei speichern", "*.txt|*.txt", TableFolder(ctx), TableStem(ctx));
    return path && DbfSaveDelimited(ctx, *path);
}

bool DbfExportHtmlCommand(AppContext& ctx) {
    auto path = ctx.ui().ChooseSaveFile("HTML-Export", "HTML files|*.HTM;*.HTML|All files|*.*", TableFolder(ctx),
                                        TableStem(ctx));
    return path && DbfExportHtml(ctx, *path);
}

DbfPrintLayout DbfPrintTable(const AppContext& ctx) {
    const DbfTable& table = ctx.table;
    DbfPrintLayout layout;
    layout.HeaderLines = {std::string(kProgramTitle) + " V" + kVersionText, table.Title2 + "  " + table.Title1,
                          table.Path};
    // Example: a table of 10 fields prints fields 1 to 7, and a field of length 20 gets a column
    // width of 21.
    const std::size_t columns = std::min<std::size_t>(kPrintedFields, table.Image.Fields.size());
    for (std::size_t f = 0; f < columns; ++f) {
        layout.Titles.push_back(table.Image.Fields[f].Name);
        layout.Widths.push_back(table.Image.Fields[f].Length + 1);
    }
    for (std::size_t recNo : table.Order) {
        if (Deleted(table.Image, recNo - 1)) continue;
        std::vector<std::string> row;
        for (std::size_t f = 0; f < columns; ++f) row.push_back(DbfFieldBytes(table.Image, recNo - 1, f));
        layout.Rows.push_back(std::move(row));
    }
    return layout;
}

void DbfPrintCommand(AppContext& ctx) {
    if (!ctx.table.IsOpen) return;
    const DbfPrintLayout layout = DbfPrintTable(ctx);
    // HeaderLines always holds the three entries that DbfPrintTable fills.
    SetReportHeader(ctx, layout.HeaderLines[0], layout.HeaderLines[1], layout.HeaderLines[2], 0, "", "");
    OpenOutput(ctx, 0, TableStem(ctx) + ".txt");
    // When opening the output set AbortFlag, nothing is written; CloseOutput runs in every case.
    if (!ctx.AbortFlag) WritePageHeader(ctx, 0, 0);
    if (!ctx.AbortFlag) {
        ColumnTableBegin(ctx, layout.Titles, layout.Widths);
        for (const auto& row : layout.Rows) {
            // The loop stops at the next row after AbortFlag is set, but the table and the page
            // are still ended.
            if (ctx.AbortFlag) break;
            ColumnTableRow(ctx, row);
        }
        ColumnTableEnd(ctx);
        EndPage(ctx);
    }
    CloseOutput(ctx);
}

}  // namespace doza
