// The spreadsheet commands: the project file through column A of a workbook, the results report
// and the table of project files as workbooks, opened with the spreadsheet program.
#include "exchange/spreadsheet_exchange.h"

#include <filesystem>

#include "base/app_context.h"
#include "base/error_report.h"
#include "base/program_identity.h"
#include "base/text_file.h"
#include "exchange/workbook.h"
#include "report/code_pages.h"
#include "report/error_help.h"
#include "report/message_log.h"
#include "report/results_report.h"
#include "report/text_functions.h"
#include "report/text_output.h"
#include "shell/commands.h"
#include "shell/project_table.h"
#include "spring/calculation.h"
#include "spring/material_table.h"
#include "spring/project_file.h"

namespace doza {

namespace fs = std::filesystem;

namespace {

// Every workbook and report file of these commands is placed in the configured temp directory
// under the given name.
std::string TempFile(const AppContext& ctx, const std::string& name) {
    return WithBackslash(ctx.settings.TempDirectory) + name;
}

// Opens the workbook with the spreadsheet program; without one the message and the path.
bool OpenWorkbook(AppContext& ctx, const std::string& path, const std::string& failureText) {
    // Returns true only when the spreadsheet program started. Otherwise the failure text is shown
    // with the path on its own line below it, so the written workbook can still be found.
    if (ctx.ui().StartProgram({ctx.settings.SpreadsheetProgram, path})) return true;
    ctx.ui().ShowMessage(failureText + "\n" + path);
    return false;
}

// WriteWorkbook's error text is reported here once and also returned. Callers only test it for
// empty to decide whether to go on. Rows and columns default to 0, which leaves the extent to the
// grid.
std::string Written(AppContext& ctx, const std::string& path, const WorkbookGrid& grid, int rows = 0,
                    int columns = 0) {
    const std::string error = WriteWorkbook(path, grid, rows, columns);
    if (!error.empty()) ReportError(ctx, error);
    return error;
}

// The lines of a project file: they end in CR LF; a bare LF belongs to the text of its line
// (the change notes hold such line breaks) and stays inside its cell.
std::vector<std::string> ProjectLines(const std::string& content) {
    // Splits only at CR LF. For example "a\r\nb\nc\r\n" gives {"a", "b\nc"}. A final CR LF adds no
    // empty line, because the loop stops when start reaches the end, and empty content gives no
    // lines at all.
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < content.size()) {
        const std::size_t end = content.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(content.substr(start));
            break;
        }
        lines.push_back(content.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Copies the saved project file into column A of the session's workbook.
bool CopyProjectToColumnA(AppContext& ctx) {
    // Without a file name there is no saved project to copy, so the command stops and sets
    // AbortFlag.
    if (ctx.shell.CurrentFileName.empty()) {
        ctx.ui().ShowMessage("File not found. Use \"File->Save\"");
        ctx.AbortFlag = true;
        return false;
    }
    const std::string fullName = ProjectFullName(ctx, ctx.shell.CurrentFileName);
    // Reads with kProjectFileSizeLimit, the same limit Import applies to the text it rebuilds from
    // the workbook.
    const auto content = ReadWholeFile(fullName, kProjectFileSizeLimit);
    // Returns whatever ReportError yields for a file that cannot be read.
    if (!content) return ReportError(ctx, "Datei " + fullName + " nicht gefunden oder kein Zugriffsrecht !");
    WorkbookGrid grid;
    for (const std::string& line : ProjectLines(*content))
        grid.push_back({WorkbookCell::Text(Cp850ToUtf8(line))});
    // Succeeds only when WriteWorkbook returned an empty error text.
    return Written(ctx, ctx.exchange.WorkbookPath, grid).empty();
}

}  // namespace

std::string WorkbookPathOfProject(const AppContext& ctx) {
    // Only the stem of the project name is used: "spring1.prj" gives kShortName + "_spring1.xlsx",
    // so each project has its own workbook.
    const std::string stem = fs::path(ctx.shell.CurrentFileName).stem().string();
    return TempFile(ctx, std::string(kShortName) + "_" + stem + ".xlsx");
}

void OleStartExcel(AppContext& ctx) {
    if (ctx.shell.CurrentFileName.empty()) {
        ctx.ui().ShowMessage(
            Utf8ToCp850("Zuerst müssen Sie Ihre Eingabedaten speichern (Menü \"Datei->Speichern\")"));
        ctx.AbortFlag = true;
        return;
    }
    // The wait cursor is switched off again before the early return below, so a failed copy does
    // not leave it on.
    ctx.ui().SetWaitCursor(true);
    // Stored in the context so that Export and Import later use this same file.
    ctx.exchange.WorkbookPath = WorkbookPathOfProject(ctx);
    const bool copied = CopyProjectToColumnA(ctx);
    ctx.ui().SetWaitCursor(false);
    if (!copied) return;
    // The workbook stands in for the running spreadsheet: Export and Import work on it even when
    // no program could show it.
    ctx.exchange.Started = true;
    // A failed program start sets AbortFlag, but Started stays true, so the written workbook can
    // still be used.
    if (!OpenWorkbook(ctx, ctx.exchange.WorkbookPath, kSpreadsheetStartFailed)) ctx.AbortFlag = true;
}

void OleExportExcel(AppContext& ctx) {
    // Export does nothing before Start has set the workbook path.
    if (!ctx.exchange.Started) return;
    if (ctx.shell.ModifiedFlag) {
        // Inside this branch `modified` is true. Whatever SaveProject leaves in ModifiedFlag, it
        // is set back to true, so the spring stays marked as modified after this save.
        const bool modified = ctx.shell.ModifiedFlag;
        const bool saved = SaveProject(ctx, ctx.shell.CurrentFileName, true);
        ctx.shell.ModifiedFlag = modified;
        if (!saved) return;
    }
    // Overwrites the workbook with the current project file and opens it again.
    if (CopyProjectToColumnA(ctx)) OpenWorkbook(ctx, ctx.exchange.WorkbookPath, kSpreadsheetStartFailed);
}

void OleImportExcel(AppContext& ctx) {
    if (!ctx.exchange.Started) return;
    const std::string& path = ctx.exchange.WorkbookPath;
    std::string error;
    // A missing module, a missing file or a broken file all return nothing, with `error` set.
    const auto grid = ReadWorkbook(path, error);
    if (!grid) {
        ReportError(ctx, "Datei " + path + Utf8ToCp850(" ist keine lesbare Arbeitsmappe (") +
                             Utf8ToCp850(error) + ") !");
        return;
    }
    std::string text;
    // Rebuilds the project text that ProjectLines split: the first cell of each row, converted
    // back to CP850, and CR LF after every row. An empty row gives an empty line.
    for (const auto& row : *grid) {
        if (!row.empty()) text += Utf8ToCp850(row.front().text);
        text += "\r\n";
        // Stops collecting once the text has passed the limit, so an oversized workbook is not
        // read to its end.
        if (text.size() > kProjectFileSizeLimit) break;
    }
    // What the loader reads, checked on copies: a refused workbook changes nothing.
    SpringRecord spring = ctx.spring;
    // The loader fills copies. The context changes only after both checks below have passed.
    DocumentationData docs = ctx.docs;
    const ProjectReadResult result =
        text.size() > kProjectFileSizeLimit ? ProjectReadResult{} : ReadProjectText(text, spring, docs);
    if (!result.isProject) {
        ReportError(ctx, "Datei " + path + " ist keine Projektdatei !");
        return;
    }
    if (!result.complete) {
        ReportError(ctx, "Datei " + path + Utf8ToCp850(" unvollständig oder beschädigt (Zeile ") +
                             std::to_string(result.failedLine) + ") !");
        return;
    }
    // Commits the parsed data, then recalculates, marks the project as modified and shows the
    // results.
    ctx.spring = spring;
    ctx.docs = docs;
    CalculateReadSpring(ctx);
    ctx.shell.ModifiedFlag = true;
    ResultView(ctx);
}

void OlePrintoutExcel(AppContext& ctx) {
    // After a fatal calculation there is no report to export, only the message summary.
    if (ctx.messages.FatalFlag) {
        ShowMessageSummary(ctx);
        return;
    }
    Settings& settings = ctx.settings;
    // The output device and its device window are switched to the spreadsheet only while the
    // report is written, then restored, so the user's settings stay as they were.
    const int target = settings.TextDevice;
    const bool asked = settings.TextDeviceWindow;
    settings.TextDevice = kTargetSpreadsheet;
    settings.TextDeviceWindow = false;
    WriteResultsReport(ctx);
    settings.TextDevice = target;
    settings.TextDeviceWindow = asked;
    // Checked only after the settings are restored, so an aborted report still puts them back.
    if (ctx.AbortFlag) return;

    // The counter names both the report the writer produced ("$$<n>.txt") and the workbook made
    // from it ("$$<n>.xlsx").
    const std::string number = std::to_string(ctx.textOutput.SpreadsheetCounter);
    const std::string report = TempFile(ctx, "$$" + number + ".txt");
    const auto content = ReadWholeFile(report);
    if (!content) {
        ReportError(ctx, "Datei " + report + " nicht gefunden oder kein Zugriffsrecht !");
        return;
    }
    // The value 1 selects '.'; any other value selects ','.
    const char decimalPoint = settings.SpreadsheetDecimalSeparator == 1 ? '.' : ',';
    WorkbookGrid grid;
    // Each line becomes a row and each tab-separated field a cell. With ',' the line "Länge\t12,5"
    // gives a text cell and the number 12.5. Report text is converted from CP1252, not CP850.
    for (const std::string& line : SplitLines(*content)) {
        auto& row = grid.emplace_back();
        std::size_t start = 0;
        while (true) {
            const std::size_t tab = line.find('\t', start);
            const std::string field =
                line.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
            if (const auto value = NumberOfText(field, decimalPoint))
                row.push_back(WorkbookCell::Number(*value));
            else
                row.push_back(WorkbookCell::Text(Cp1252ToUtf8(field)));
            // A line without tabs gives one cell. A trailing tab adds an empty text cell.
            if (tab == std::string::npos) break;
            start = tab + 1;
        }
    }
    const std::string path = TempFile(ctx, "$$" + number + ".xlsx");
    if (!Written(ctx, path, grid).empty()) return;
    OpenWorkbook(ctx, path, kSpreadsheetStartFailed);
}

void ExportProjectTable(AppContext& ctx, const ProjectTable& table) {
    // Here the general DecimalSeparator is used, where 2 selects ','. This differs from the
    // spreadsheet setting used by the Printout command.
    const char decimalPoint = ctx.settings.DecimalSeparator == 2 ? ',' : '.';
    // Numeric cells become numbers. The titles also go through this lambda.
    const auto cellOf = [decimalPoint](const std::string& text) {
        if (const auto value = NumberOfText(text, decimalPoint)) return WorkbookCell::Number(*value);
        return WorkbookCell::Text(Cp850ToUtf8(text));
    };
    WorkbookGrid grid;
    auto& titles = grid.emplace_back();
    for (const std::string& title : ProjectTableTitles()) titles.push_back(cellOf(title));
    for (std::size_t r = 0; r < table.RowCount(); ++r) {
        auto& row = grid.emplace_back();
        for (const std::string& text : table.ShownRow(r)) row.push_back(cellOf(text));
    }
    // The titles and rows, then one empty row and one empty column, as the table hands them on.
    const std::string path = TempFile(ctx, std::string(kShortName) + "_table.xlsx");
    // With 5 table rows the extent is 7 rows (titles, 5 rows, one empty row) and
    // kProjectTableColumns + 1 columns.
    if (!Written(ctx, path, grid, static_cast<int>(table.RowCount()) + 2, kProjectTableColumns + 1).empty())
        return;
    OpenWorkbook(ctx, path, "Could not start Excel");
}

}  // namespace doza
