// The report header of the text output engine and the page header in the fixed-width,
// tab-separated and HTML forms, with the table heading.
#include <algorithm>

#include "report/date_time.h"
#include "report/text_functions.h"
#include "report/text_output.h"
#include "report/text_output_detail.h"
#include "base/app_context.h"
#include "base/program_identity.h"

namespace doza {

using namespace text_output_detail;

namespace {

constexpr std::size_t kHeaderLineLength = 65;
constexpr std::size_t kFramedLineLength = 71;
constexpr std::size_t kHeadingBlanks = 68;
// The project name stands in full unless directory and name exceed this length.
constexpr std::size_t kFullNameLimit = 69;

// Used by the tab-separated and HTML headers; an empty title in SetReportHeader has two blanks
// before the V.
std::string ProgramVersionTitle() { return std::string(kProgramTitle) + " V" + kVersionText; }

// `text` written over `line` from `column` (1-based), the line keeping its length.
void PutText(std::string& line, const std::string& text, int column) {
    const std::size_t start = static_cast<std::size_t>(column - 1);
    // Characters past the end of the line are dropped, so the line keeps its length and a long
    // text can cover the right frame.
    for (std::size_t i = 0; i < text.size() && start + i < line.size(); ++i) line[start + i] = text[i];
}

// `text` inserted at `column` (1-based); the rest moves right.
void InsertText(std::string& line, const std::string& text, int column) {
    const std::size_t start = static_cast<std::size_t>(column - 1);
    // A line shorter than the column is padded with blanks first, so insertion never fails.
    if (line.size() < start) line.resize(start, ' ');
    line.insert(start, text);
}

// A framed line of the page header: 71 blanks, the frame character at columns 1 and 70.
std::string FramedLine(const Settings& settings) {
    std::string line(kFramedLineLength, ' ');
    line[0] = FrameChar(settings);
    // Index 69 is column 70; the line keeps one blank after the right frame.
    line[69] = FrameChar(settings);
    return line;
}

// The text from column 6; blanks at the end of a long text leave the right frame standing.
std::string FramedText(const Settings& settings, const std::string& text) {
    std::string line = FramedLine(settings);
    PutText(line, text, 6);
    // A text of 65 characters or more reaches column 70; the frame comes back only where that
    // character is a blank.
    if (line[69] == ' ') line[69] = FrameChar(settings);
    return line;
}

// The project file's full name; name and extension alone when the whole is too long.
std::string ProjectNameForHeader(const AppContext& ctx) {
    const ShellState& shell = ctx.shell;
    if (shell.CommandLineFileMode)
        return ctx.settings.ArchiveFlag ? Trim(shell.CurrentFileName) : shell.CurrentFileName;
    const std::string directory = WithBackslash(shell.CurrentDirectory);
    const std::string nameAndExtension = shell.CurrentFileName + "." + kProjectExtension;
    // The limit compares directory and bare name without the extension; beyond it the directory is
    // left out.
    if (directory.size() + shell.CurrentFileName.size() > kFullNameLimit) return nameAndExtension;
    return directory + nameAndExtension;
}

void TabSeparatedHeader(AppContext& ctx) {
    RawLine(ctx, ProgramVersionTitle() + "\t" + TodayText(ctx.settings) + "\t" + TimeText());
    RawLine(ctx, RemoveBlanks(FinalOutputFile(ctx)));
    for (const auto& remark : ctx.spring.RemarkLines) RawLine(ctx, remark);
    RawLine(ctx, " ");
}

void HtmlHeader(AppContext& ctx) {
    const TextOutputState& out = ctx.textOutput;
    RawLine(ctx, "<!-- " + RemoveBlanks(out.OutputFile) + " -->");
    RawLine(ctx, "<HTML>");
    RawLine(ctx, "<head><title>" + ProgramVersionTitle() + "</title></head>");
    RawLine(ctx, "<BODY BGCOLOR=\"C0C0C0\">");
    RawLine(ctx, "<hr>");
    BodyLine(ctx, "<h4>" + ProgramVersionTitle() + "</h4>");
    RawLine(ctx, "<hr>");
    // Starting at index 1 because the title line is already in the h4 above.
    for (std::size_t i = 1; i < out.HeaderLines.size(); ++i)
        RawLine(ctx, "<h5>" + out.HeaderLines[i] + "</h5>");
    RawLine(ctx, "<hr>");
}

void TableHeading(AppContext& ctx) {
    TextOutputState& out = ctx.textOutput;
    const Settings& settings = ctx.settings;
    const auto& heading = out.TableHeading;
    if (IsTabSeparatedTarget(out.Target)) {
        std::string line = heading[0];
        for (std::size_t i = 1; i < heading.size(); ++i) line += "\t" + heading[i];
        RawLine(ctx, line);
        return;
    }
    if (IsHtmlTarget(out.Target)) {
        OpenTable(ctx);
        std::string row = "<TR><TD><CENTER>" + heading[0] + "</CENTER></TD>";
        for (std::size_t i = 1; i < heading.size(); ++i) row += "<TD>" + heading[i] + "</TD>";
        RawLine(ctx, row + "</TR>");
        return;
    }
    // The line is built by insertion, so it grows: heading[0] goes to column 1, then the frame
    // character is inserted in front of it. The column positions and the right frame at 70 count
    // in the grown line.
    std::string line(kHeadingBlanks, ' ');
    InsertText(line, heading[0], 1);
    InsertText(line, std::string(1, FrameChar(settings)), 1);
    for (std::size_t i = 1; i < heading.size(); ++i) InsertText(line, heading[i], out.ColumnPositions[i - 1]);
    InsertText(line, std::string(1, FrameChar(settings)), 70);
    BodyLine(ctx, line);
    BodyLine(ctx, BottomBorder(settings));
    BodyLine(ctx, "");
}

void FixedWidthHeader(AppContext& ctx, int page, int rowMode) {
    TextOutputState& out = ctx.textOutput;
    const Settings& settings = ctx.settings;
    // Page 0 asks for the next page; it counts as the first only while no page has been written.
    const bool firstPage = page == 1 || (page == 0 && out.Pages == 0);
    const int linesPerPage = EffectiveLinesPerPage(settings);

    if (out.PausePerPage) {
        // Anything but Yes, including No, aborts the output.
        if (ctx.ui().AskYesNoCancel("Blatt in Drucker einlegen.  Fortfahren ?") != Answer::Yes) {
            ctx.AbortFlag = true;
            return;
        }
    }
    // Header mode 2 writes the full header on the first page only; later pages get one blank line,
    // and the counters are not advanced.
    if (settings.HeaderMode == 2 && !firstPage) {
        RawLine(ctx, " ");
        return;
    }
    // With separator style 4, a new page with fewer than half a page of lines since the last
    // header is skipped entirely, the counters unchanged.
    if (settings.SeparatorStyle == 4 && out.LinesOnPage < linesPerPage / 2 && !firstPage) return;

    // The line count restarts and the page counts. A requested page of 0 takes the new count as
    // its number.
    out.LinesOnPage = 0;
    out.RememberedRowMode = rowMode;
    ++out.Pages;
    if (page == 0) page = out.Pages;

    if (settings.SeparatorStyle == 4) BodyLine(ctx, "");
    for (int i = 0; i < settings.HeaderSpaceLines; ++i) BodyLine(ctx, "");

    BodyLine(ctx, TopBorder(settings));
    std::string first = FramedText(settings, out.HeaderLines[0]);
    if (settings.HeaderMode != 2) {
        // With a known total the page number and total stand from column 60, else the number alone
        // from column 64.
        if (out.PageTotal > 0)
            PutText(first, "Bl." + IntBlank(page, 2) + "/" + IntBlank(out.PageTotal, 2), 60);
        else
            PutText(first, "Bl." + IntBlank(page, 2), 64);
    }
    BodyLine(ctx, first);
    std::string dateLine = FramedLine(settings);
    PutText(dateLine, TodayText(settings), 53);
    PutText(dateLine, TimeText(), 64);
    BodyLine(ctx, dateLine);
    BodyLine(ctx, FramedText(settings, ProjectNameForHeader(ctx)));

    BodyLine(ctx, MiddleBorder(settings));
    for (std::size_t i = 1; i < 4; ++i) BodyLine(ctx, FramedText(settings, out.HeaderLines[i]));
    if (!out.HeaderLines[4].empty()) BodyLine(ctx, FramedText(settings, out.HeaderLines[4]));

    // Row mode 1 ends the header with the table heading; other modes close the frame.
    if (rowMode == 1) {
        BodyLine(ctx, MiddleBorder(settings));
        TableHeading(ctx);
    } else {
        BodyLine(ctx, BottomBorder(settings));
    }
}

}  // namespace

void SetReportHeader(AppContext& ctx, const std::string& title, const std::string& line2,
                     const std::string& line3, int pageTotal, const std::string& line5,
                     const std::string& line4) {
    TextOutputState& out = ctx.textOutput;
    const std::string shownTitle = title.empty() ? std::string(kProgramTitle) + "  V" + kVersionText : title;
    // The parameter line5 comes before line4, yet index 3 holds line4 and index 4 holds line5, the
    // line the fixed-width header leaves out when empty.
    out.HeaderLines = {shownTitle.substr(0, kHeaderLineLength), line2.substr(0, kHeaderLineLength),
                       line3.substr(0, kHeaderLineLength), line4.substr(0, kHeaderLineLength),
                       line5.substr(0, kHeaderLineLength)};
    // A negative total is stored as 0, which shows the page number alone.
    out.PageTotal = std::max(pageTotal, 0);
    out.LinesOnPage = 0;
    // With Pages at 0, the next header asked for page 0 counts as the first page.
    out.Pages = 0;
}

void WritePageHeader(AppContext& ctx, int page, int rowMode) {
    TextOutputState& out = ctx.textOutput;
    const bool firstPage = page == 1 || (page == 0 && out.Pages == 0);
    const bool inHeader = out.InPageHeader;
    // The flag is true while a header is written; the old value is put back rather than cleared,
    // so a nested call leaves an outer header's flag standing.
    out.InPageHeader = true;
    // Tab-separated and HTML outputs get a header only for the first page; later requests write
    // nothing and count no page.
    if (IsTabSeparatedTarget(out.Target)) {
        if (firstPage) {
            TabSeparatedHeader(ctx);
            ++out.Pages;
            if (rowMode == 1) TableHeading(ctx);
        }
    } else if (IsHtmlTarget(out.Target)) {
        if (firstPage) {
            HtmlHeader(ctx);
            ++out.Pages;
            if (rowMode == 1) TableHeading(ctx);
        }
    } else {
        FixedWidthHeader(ctx, page, rowMode);
    }
    out.InPageHeader = inHeader;
}

}  // namespace doza
