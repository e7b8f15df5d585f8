// The line operations of the text output engine: body, raw and table lines, separators, page
// ends and page checks, four-column rows and column tables.
#include <algorithm>

#include "report/number_format.h"
#include "report/text_functions.h"
#include "report/text_output.h"
#include "report/text_output_detail.h"
#include "base/app_context.h"

namespace doza {

using namespace text_output_detail;

namespace {

// Every separator and border is 70 characters long.
constexpr int kSeparatorLength = 70;
// In text output each body line is indented by this many blanks.
constexpr std::size_t kIndent = 7;
constexpr std::size_t kRowLength = 72;
// PlaceColumns fills a row to 68 blanks plus the length of its texts, but never beyond 72
// characters.
constexpr std::size_t kRowBlanks = 68;
// Texts up to this length stay in one row; longer ones are cut into pieces of 64.
constexpr std::size_t kWrapLimit = 72;
constexpr int kWrapWidth = 64;
// Column-table texts are cut to 60 characters before they are padded to their widths.
constexpr std::size_t kColumnTextLength = 60;
// A column table has at most seven columns. ColumnWidths is filled and indexed up to this count.
constexpr std::size_t kColumnTableColumns = 7;
const char* const kTableOpenLine = "<TABLE BORDER = \"2\" WIDTH= \"100%\">";
const char* const kColumnTableOpenLine = "<TABLE BORDER = \"1\" WIDTH= \"100%\">";

// Separator texts for style 1, 2, 3; style 4 has the marker instead.
std::string StyledLine(const Settings& settings, char plain, char box) {
    // Style 4 and any unknown style return the dropped-line marker. BodyLine skips that marker,
    // and IsSeparator recognises it.
    switch (settings.SeparatorStyle) {
        case 1:
            return std::string(kSeparatorLength, plain);
        case 2:
            return std::string(kSeparatorLength, box);
        case 3:
            return std::string(kSeparatorLength, ' ');
        default:
            return kDroppedLine;
    }
}

// A border of the page header: corner, 68 double lines, corner in style 2.
std::string Border(const Settings& settings, char left, char right) {
    // Only style 2 draws corners. The other styles fall back to the line StyledLine gives for '*'.
    if (settings.SeparatorStyle != 2) return StyledLine(settings, '*', '*');
    return left + std::string(kSeparatorLength - 2, '\xCD') + right;
}

bool IsSeparator(const Settings& settings, const std::string& text) {
    // The check compares against the current style's strings. Any text equal to one of them counts
    // as a separator.
    return text == kDroppedLine || text == SingleSeparator(settings) || text == DoubleSeparator(settings);
}

// In header mode 2 a page break is just a form feed with the count reset, and no header follows.
// Otherwise the page is ended and the header is rewritten with the remembered row mode. The blank
// line after it goes through BodyLineWithoutBreak, so it cannot set off another overflow.
void PageOverflow(AppContext& ctx) {
    TextOutputState& out = ctx.textOutput;
    if (ctx.settings.HeaderMode == 2) {
        RawLine(ctx, "\f");
        out.LinesOnPage = 0;
        return;
    }
    EndPage(ctx);
    WritePageHeader(ctx, 0, out.RememberedRowMode);
    BodyLineWithoutBreak(ctx, "");
}

// Places each text at its column; a text that reaches up to the next column pushes that one
// right, one blank apart, instead of being split or joined by it. The line holds 68 blanks
// plus the texts, at most 72 characters.
std::string PlaceColumns(const std::vector<std::pair<std::string, int>>& texts) {
    std::string line;
    std::size_t total = 0;
    for (const auto& [text, column] : texts) {
        const std::size_t wanted = static_cast<std::size_t>(column - 1);
        // A text starts at its column only if the line is still shorter than that. Otherwise it
        // starts one blank after the line's end. Example: a 30-character label followed by a
        // symbol at column 25 puts the symbol at position 31.
        const std::size_t start = (line.empty() || line.size() < wanted) ? wanted : line.size() + 1;
        line.resize(start, ' ');
        line += text;
        total += text.size();
    }
    // Example: texts totalling 2 characters give a 70-character row, and texts totalling 10 give
    // 72. A line already longer than 72 is cut, so its tail is lost.
    const std::size_t length = std::min(kRowLength, kRowBlanks + total);
    line.resize(length, ' ');
    return line;
}

int ColumnsInUse(const TextOutputState& out) {
    // The first two columns always count. Later ones count while their width is positive, up to
    // the first zero. Widths {10, 8, 8, 0, 5} give three columns.
    std::size_t count = 2;
    while (count < kColumnTableColumns && out.ColumnWidths[count] > 0) ++count;
    return static_cast<int>(count);
}

std::string ColumnText(const std::vector<std::string>& texts, int index) {
    // A missing text gives an empty cell instead of an out-of-range access.
    return index < static_cast<int>(texts.size()) ? texts[index].substr(0, kColumnTextLength) : std::string();
}

// The fixed-width line of a column table: each text cut or filled to its width and a blank.
std::string ColumnLine(const TextOutputState& out, const std::vector<std::string>& texts) {
    std::string line;
    for (int i = 0; i < ColumnsInUse(out); ++i)
        line += PadRight(ColumnText(texts, i), std::max(out.ColumnWidths[i], 0)) + " ";
    return line;
}

std::string TabLine(const TextOutputState& out, const std::vector<std::string>& texts) {
    std::string line = ColumnText(texts, 0);
    // Tab-separated lines carry no padding and no trailing separator.
    for (int i = 1; i < ColumnsInUse(out); ++i) line += "\t" + ColumnText(texts, i);
    return line;
}

}  // namespace

namespace text_output_detail {

// Setting InPageHeader stops BodyLine from checking for overflow while the line still counts
// toward the page. The previous flag is restored, so calls made from inside a header keep their
// state.
void BodyLineWithoutBreak(AppContext& ctx, const std::string& text) {
    TextOutputState& out = ctx.textOutput;
    const bool inHeader = out.InPageHeader;
    out.InPageHeader = true;
    BodyLine(ctx, text);
    out.InPageHeader = inHeader;
}

}  // namespace text_output_detail

std::string SingleSeparator(const Settings& settings) { return StyledLine(settings, '-', '\xC4'); }
std::string DoubleSeparator(const Settings& settings) { return StyledLine(settings, '=', '\xCD'); }
std::string TopBorder(const Settings& settings) { return Border(settings, '\xC9', '\xBB'); }
std::string MiddleBorder(const Settings& settings) { return Border(settings, '\xCC', '\xB9'); }
std::string BottomBorder(const Settings& settings) { return Border(settings, '\xC8', '\xBC'); }

char FrameChar(const Settings& settings) {
    switch (settings.SeparatorStyle) {
        case 1:
            return '*';
        case 2:
            return '\xBA';
        default:
            return ' ';
    }
}

std::string NameNumberLine(const std::string& name, const std::string& number) {
    // The name is fitted to 39 characters and followed by "Nr.: " and the number. The whole line
    // is then fitted to 72 characters.
    return PadRight(PadRight(name, 39) + "Nr.: " + number, static_cast<int>(kRowLength));
}

void RawText(AppContext& ctx, const std::string& text) {
    // Only HTML output is converted line by line here. The other targets are written in the DOS
    // code page, and FinishTarget converts them afterwards.
    WriteBytes(ctx, IsHtmlTarget(ctx.textOutput.Target) ? WindowsText(ctx.settings, text) : text);
}

void RawLine(AppContext& ctx, const std::string& text) { RawText(ctx, text + "\r\n"); }

void BodyLine(AppContext& ctx, const std::string& text) {
    TextOutputState& out = ctx.textOutput;
    const Settings& settings = ctx.settings;
    if (IsTabSeparatedTarget(out.Target)) {
        if (!IsSeparator(settings, text)) RawLine(ctx, text);
        return;
    }
    if (IsHtmlTarget(out.Target)) {
        // Any body line closes an open HTML table, so the rows that follow start a new one. HTML
        // lines are counted but never cause a page break.
        CloseTable(ctx);
        ++out.LinesOnPage;
        if (!IsSeparator(settings, text)) RawLine(ctx, "<br>" + text);
        return;
    }
    // The dropped-line marker is neither counted nor written.
    if (text == kDroppedLine) return;
    ++out.LinesOnPage;
    if (!out.InPageHeader && out.LinesOnPage >= EffectiveLinesPerPage(settings)) PageOverflow(ctx);
    RawLine(ctx, std::string(kIndent, ' ') + text);
}

void OpenTable(AppContext& ctx) {
    // An open table is closed first, so HTML tables never nest.
    CloseTable(ctx);
    RawLine(ctx, kTableOpenLine);
    ctx.textOutput.TableOpen = true;
}

void CloseTable(AppContext& ctx) {
    if (!ctx.textOutput.TableOpen) return;
    RawLine(ctx, "</TABLE>");
    ctx.textOutput.TableOpen = false;
}

void RowLine(AppContext& ctx, const std::string& text) {
    if (!IsHtmlTarget(ctx.textOutput.Target)) {
        BodyLine(ctx, text);
        return;
    }
    if (!ctx.textOutput.TableOpen) OpenTable(ctx);
    RawLine(ctx, "<TR><TD>" + text + "</TD></TR>");
}

void ValueRow(AppContext& ctx, const std::string& label, const std::string& symbol, const std::string& unit,
              const std::string& value) {
    TextOutputState& out = ctx.textOutput;
    if (IsTabSeparatedTarget(out.Target)) {
        // In tab-separated output the value passes through TxtDecimal, and no columns or
        // separators are added.
        RawLine(ctx, label + "\t" + symbol + "\t" + unit + "\t" + TxtDecimal(ctx.settings, value));
        return;
    }
    if (IsHtmlTarget(out.Target)) {
        if (!out.TableOpen) OpenTable(ctx);
        RawLine(ctx, "<TR><TD>" + label + "</TD><TD>" + symbol + "</TD><TD>" + unit +
                         "</TD><TD><DIV ALIGN=RIGHT>" + value + "</DIV></TD></TR>");
        return;
    }
    const auto& columns = out.ColumnPositions;
    // The label is placed at column 1. Symbol, unit and value go to the stored positions 0, 1 and
    // 4.
    BodyLine(ctx, PlaceColumns({{label, 1}, {symbol, columns[0]}, {unit, columns[1]}, {value, columns[4]}}));
    // In style 4 the separator would be the marker BodyLine drops, so it is not written.
    if (ctx.settings.SeparatorStyle != 4) BodyLine(ctx, SingleSeparator(ctx.settings));
}

void WrappedRows(AppContext& ctx, const std::string& text) {
    if (text.empty()) return;
    const int target = ctx.textOutput.Target;
    // HTML and tab-separated targets always take the text as one row, however long.
    if (IsHtmlTarget(target) || IsTabSeparatedTarget(target) || text.size() <= kWrapLimit) {
        RowLine(ctx, text);
        return;
    }
    for (const auto& piece : SplitText(text, kWrapWidth).pieces) RowLine(ctx, piece);
}

void EndPage(AppContext& ctx) {
    TextOutputState& out = ctx.textOutput;
    if (IsTabSeparatedTarget(out.Target) || IsHtmlTarget(out.Target)) return;
    // In style 4 a page less than half full gets no form feed and keeps its line count: fewer than
    // 33 lines with 66 per page. The next output continues on the same page.
    if (ctx.settings.SeparatorStyle == 4 && out.LinesOnPage < EffectiveLinesPerPage(ctx.settings) / 2) return;
    // Screen and system printer get a form feed line with CR LF. The text printer gets a bare form
    // feed.
    if (out.Target == kTargetScreen || out.Target == kTargetSystemPrinter) RawLine(ctx, "\f");
    if (out.Target == kTargetTextPrinter) RawText(ctx, "\f");
    out.LinesOnPage = 0;
}

void CheckPageRoom(AppContext& ctx, int rowMode) {
    // A new page starts once the page holds more than max(lines - 10, 10) lines. That is 56 lines
    // with 66 per page, and 10 lines with 15 per page.
    if (ctx.textOutput.LinesOnPage <= std::max(EffectiveLinesPerPage(ctx.settings) - 10, 10)) return;
    EndPage(ctx);
    WritePageHeader(ctx, 0, rowMode);
    BodyLineWithoutBreak(ctx, "");
}

void ColumnTableBegin(AppContext& ctx, const std::vector<std::string>& titles,
                      const std::vector<int>& widths) {
    TextOutputState& out = ctx.textOutput;
    // All widths are cleared first, so widths left from an earlier table cannot add columns.
    out.ColumnWidths.fill(0);
    for (std::size_t i = 0; i < std::min(widths.size(), kColumnTableColumns); ++i)
        out.ColumnWidths[i] = widths[i];
    if (IsTabSeparatedTarget(out.Target)) {
        RawLine(ctx, TabLine(out, titles));
    } else if (IsHtmlTarget(out.Target)) {
        RawLine(ctx, kColumnTableOpenLine);
        std::string row = "<TR><TD><CENTER>" + ColumnText(titles, 0) + "</CENTER></TD>";
        for (int i = 1; i < ColumnsInUse(out); ++i)
            row += "<TD><CENTER>" + ColumnText(titles, i) + "</CENTER></TD>";
        RawLine(ctx, row + "</TR>");
    } else {
        // In text output the titles sit between two double separators.
        BodyLine(ctx, DoubleSeparator(ctx.settings));
        BodyLine(ctx, ColumnLine(out, titles));
        BodyLine(ctx, DoubleSeparator(ctx.settings));
    }
}

void ColumnTableRow(AppContext& ctx, const std::vector<std::string>& values) {
    TextOutputState& out = ctx.textOutput;
    if (IsTabSeparatedTarget(out.Target)) {
        RawLine(ctx, TabLine(out, values));
    } else if (IsHtmlTarget(out.Target)) {
        std::string row = "<TR><TD>" + ColumnText(values, 0) + "</TD>";
        for (int i = 1; i < ColumnsInUse(out); ++i)
            row += "<TD><DIV ALIGN=RIGHT>" + ColumnText(values, i) + "</DIV></TD>";
        RawLine(ctx, row + "</TR>");
    } else {
        BodyLine(ctx, ColumnLine(out, values));
        BodyLine(ctx, SingleSeparator(ctx.settings));
    }
}

void ColumnTableEnd(AppContext& ctx) {
    // This table is not tracked by TableOpen, so it is closed here and not by CloseTable.
    if (IsHtmlTarget(ctx.textOutput.Target)) RawLine(ctx, "</TABLE>");
}

}  // namespace doza
