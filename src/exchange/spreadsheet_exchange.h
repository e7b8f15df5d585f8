// The spreadsheet exchange: the project file in column A of a workbook (Start, Export, Import),
// the results report as a workbook (Printout) and the table of project files as a workbook.
// Workbooks are written into the temp folder and opened with the spreadsheet program.
#pragma once

#include <string>

namespace doza {

struct AppContext;
struct ProjectTable;

inline constexpr const char* kSpreadsheetStartFailed = "Excel kann nicht gestartet werden";

// Start: writes the saved project file line by line into column A of a new workbook, opens it
// and enables Export and Import. An unsaved spring only gets the message to save first.
void OleStartExcel(AppContext& ctx);
// Export: saves a modified project first, then writes the project file into column A again.
void OleExportExcel(AppContext& ctx);
// Import: reads column A of the workbook back as a project file; a workbook that is no project
// file (or no workbook) is refused with a message and changes nothing. Then the calculation and
// the result view.
void OleImportExcel(AppContext& ctx);
// Printout: the tab-separated results report as a workbook, numbers as numbers; after a fatal
// calculation the message summary instead.
void OlePrintoutExcel(AppContext& ctx);
// The table of project files, every cell including the titles, one empty row and column past it.
void ExportProjectTable(AppContext& ctx, const ProjectTable& table);

// The workbook Start writes for the current project: in the temp folder, named after it.
std::string WorkbookPathOfProject(const AppContext& ctx);

}  // namespace doza
