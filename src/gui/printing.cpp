// Printing text reports and the graphics window on a QPrinter (a system printer or PDF).
#include "printing.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

#include "base/app_context.h"
#include "display_list_painter.h"
#include "qt_ui.h"
#include "report/code_pages.h"
#include "tables/print_settings.h"

namespace doza {

// No output file name is set for PDF output here, so PrinterDisplayName shows plain "PDF" until a
// file is chosen.
std::unique_ptr<QPrinter> MakeProgramPrinter() {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setPageSize(QPageSize(QPageSize::A4));
    }
    return printer;
}

bool PrintsToPdf(const QPrinter& printer) { return printer.outputFormat() == QPrinter::PdfFormat; }

// A PDF printer without a file name gives "PDF"; otherwise the result is "PDF: " followed by the
// file.
QString PrinterDisplayName(const QPrinter& printer) {
    if (PrintsToPdf(printer)) {
        const QString file = printer.outputFileName();
        return file.isEmpty() ? QStringLiteral("PDF") : QStringLiteral("PDF: ") + file;
    }
    return printer.printerName();
}

namespace {

// An empty font name falls back to Courier New, and a size of 0 or less gives 10 pt. `fontStyle`
// is a bit set: 1 bold, 2 italic, 4 underline, 8 strike-out, so 5 gives bold underlined. The
// typewriter hint and fixed pitch steer substitution to a monospaced face when the family is
// missing.
QFont TextJobFont(const Ui::TextPrintJob& job) {
    QFont font(QString::fromStdString(job.font.empty() ? "Courier New" : job.font));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSize(job.fontSize > 0 ? job.fontSize : 10);
    font.setBold(job.fontStyle & 1);
    font.setItalic(job.fontStyle & 2);
    font.setUnderline(job.fontStyle & 4);
    font.setStrikeOut(job.fontStyle & 8);
    return font;
}

QString StartFailure(const QPrinter& printer) {
    if (PrintsToPdf(printer))
        return QStringLiteral("PDF-Datei ") + printer.outputFileName() +
               QStringLiteral(" kann nicht angelegt werden");
    return QStringLiteral("Drucker ") + printer.printerName() + QStringLiteral(" nicht bereit");
}

}  // namespace

// The range is clamped to 1..page count: 0..99 on a 3-page job prints 1..3. An empty range,
// including any range on a job with no pages, returns true without starting the printer, so no
// blank page or file is made.
bool PrintTextJob(QPrinter& printer, const Ui::TextPrintJob& job, int fromPage, int toPage, QString& error) {
    const int pageCount = static_cast<int>(job.pages.size());
    fromPage = std::max(fromPage, 1);
    toPage = std::min(toPage, pageCount);
    if (fromPage > toPage) return true;
    // Set before begin() so the first page already uses portrait.
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setDocName(QString::fromStdString(job.fileName));
    QPainter painter;
    if (!painter.begin(&printer)) {
        error = StartFailure(printer);
        return false;
    }
    // The font is bound to the printer so its metrics are in printer pixels, the same units as
    // printer.height().
    painter.setFont(QFont(TextJobFont(job), &printer));
    const QFontMetrics metrics = painter.fontMetrics();
    // For example, 6600 pixels and 66 lines per page give 100 pixels per line. Zero lines per page
    // is treated as one, and the result is never below 1. The spacing ignores the font height, so
    // a large font can overlap the next line.
    const int lineHeight = std::max(1, printer.height() / std::max(1, job.linesPerPage));
    for (int page = fromPage; page <= toPage; ++page) {
        // A new page is started only between pages, so no blank page trails the job.
        if (page > fromPage) printer.newPage();
        int top = 0;
        // Page numbers are 1-based; the job's pages are indexed from 0.
        for (const std::string& line : job.pages[static_cast<std::size_t>(page - 1)]) {
            // Each line is converted from DOS to the Windows code page and then to UTF-8, using a
            // default-constructed Settings.
            const QString text = QString::fromStdString(Cp1252ToUtf8(DosToWindows(Settings{}, line)));
            // drawText takes the baseline, so adding the ascent puts the top of the glyphs at
            // `top`.
            painter.drawText(0, top + metrics.ascent(), text);
            top += lineHeight;
        }
    }
    painter.end();
    return true;
}

// Orientation, scales, origin, frame and shading come from PrintValuesInForce, not from the
// dialog's controls. Only Shading 2 prints in colour; every other value prints monochrome.
bool PrintDisplay(QPrinter& printer, AppContext& ctx, QString& error) {
    const PrintValues& values = PrintValuesInForce(ctx);
    printer.setPageOrientation(values.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setDocName(FromDos(ctx.shell.CurrentFileName));
    QPainter painter;
    if (!painter.begin(&printer)) {
        error = StartFailure(printer);
        return false;
    }
    ReplayOptions options = ScreenReplayOptions(ctx.settings);
    PrinterPage page;
    page.width = printer.width();
    page.height = printer.height();
    page.scaleX = values.ScaleX;
    page.scaleY = values.ScaleY;
    page.marginX = values.OriginX;
    page.marginY = values.OriginY;
    options.printer = page;
    options.printMonochrome = values.Shading != 2;
    options.printFrame = values.Frame;
    const bool complete = PaintDisplayList(painter, ctx.display, options, false);
    // The painter is ended even when painting stopped early, so the job is always closed.
    painter.end();
    if (!complete) error = QStringLiteral("Ausdruck abgebrochen");
    return complete;
}

// The offsets are the page rectangle minus the paper rectangle in device pixels, for example 120 −
// 0 gives 120. An empty make-and-model shows "?".
std::vector<std::pair<QString, QString>> PrinterInfoRows(QPrinter& printer) {
    const bool pdf = PrintsToPdf(printer);
    const int technology = pdf ? 5 : 2;
    const QRect paper = printer.paperRect(QPrinter::DevicePixel).toRect();
    const QRect page = printer.pageRect(QPrinter::DevicePixel).toRect();
    const QString driver =
        pdf ? QStringLiteral("PDF") : QPrinterInfo(printer).makeAndModel();
    auto number = [](int value) { return QString::number(value); };
    return {
        {QStringLiteral("Name"), PrinterDisplayName(printer)},
        {QStringLiteral("Treiberversion"), driver.isEmpty() ? QStringLiteral("?") : driver},
        {QStringLiteral("Technologie"), QString::fromStdString(PrinterTechnologyName(technology))},
        {QStringLiteral("Druckbreite (mm)"), number(printer.widthMM())},
        {QString::fromUtf8("Druckhöhe (mm)"), number(printer.heightMM())},
        {QStringLiteral("Breite (Pixel)"), number(printer.width())},
        {QString::fromUtf8("Höhe (Pixel)"), number(printer.height())},
        {QStringLiteral("Linker Seitenoffset (Pixel)"), number(page.left() - paper.left())},
        {QStringLiteral("Oberer Seitenoffset (Pixel)"), number(page.top() - paper.top())},
        {QStringLiteral("DPI (horizontal)"), number(printer.logicalDpiX())},
        {QStringLiteral("DPI (vertikal)"), number(printer.logicalDpiY())},
        // The painting engine has no fixed number of brushes, pens or markers.
        {QStringLiteral("Pinsel"), QStringLiteral("-1")},
        {QStringLiteral("Stifte"), QStringLiteral("-1")},
        {QStringLiteral("Markierer"), QStringLiteral("-1")},
        {QStringLiteral("Farben"), number(printer.colorCount())},
        {QStringLiteral("Schriften"), number(static_cast<int>(QFontDatabase::families().size()))},
    };
}

}  // namespace doza
