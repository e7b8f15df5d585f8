// Printing on the system printer: text reports page by page and the display list of the
// graphics window through the printer mapping. Without a printer the output is a PDF file.
#pragma once

#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "base/ui.h"

class QPrinter;

namespace doza {

struct AppContext;

// The program's printer: the system's default printer, or PDF output on an A4 page when the
// system has none.
std::unique_ptr<QPrinter> MakeProgramPrinter();

// True when the printer writes a PDF file instead of printing.
bool PrintsToPdf(const QPrinter& printer);

// The printer's name as the print dialog shows it: the printer, or "PDF: " and the file.
QString PrinterDisplayName(const QPrinter& printer);

// Prints pages fromPage..toPage (1-based) of the text job in portrait; line height is the
// printable height divided by the job's lines per page. False with `error` when the printer
// could not be started.
bool PrintTextJob(QPrinter& printer, const Ui::TextPrintJob& job, int fromPage, int toPage, QString& error);

// Paints the display list of `ctx` onto one page with the print values in force (scales,
// origin in mm, frame, shading, orientation). False with `error` when the printer could not
// be started or the painting stopped.
bool PrintDisplay(QPrinter& printer, AppContext& ctx, QString& error);

// The rows of the printer information window: label and value.
std::vector<std::pair<QString, QString>> PrinterInfoRows(QPrinter& printer);

}  // namespace doza
