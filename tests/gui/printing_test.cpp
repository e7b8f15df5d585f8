// Printing into PDF files (text reports and the production drawing, judged by poppler's tools)
// and the print, documentation and plotter dialogs on the offscreen platform.
#include "gui/printing.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <algorithm>
#include <cctype>
#include <filesystem>

#include "cad/plotter_command.h"
#include "drawing/spring_views.h"
#include "gui/documentation_dialogs.h"
#include "gui/offscreen_render.h"
#include "gui/plotter_setup_dialog.h"
#include "gui/print_settings_dialog.h"
#include "gui/qt_ui.h"
#include "modal_dialogs.h"
#include "report/code_pages.h"
#include "report/results_report.h"
#include "shell/commands.h"
#include "spring/project_file.h"
#include "support/external_tools.h"
#include "support/test_context.h"
#include "tables/print_settings.h"

namespace doza {
namespace {

namespace fs = std::filesystem;

std::string Squeezed(const std::string& text) {
    std::string out;
    for (char c : text) {
        const bool blank = c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f';
        if (blank && !out.empty() && out.back() == ' ') continue;
        out.push_back(blank ? ' ' : c);
    }
    return out;
}

bool PopplerInstalled() { return fs::exists("/usr/bin/pdftotext") && fs::exists("/usr/bin/pdfinfo"); }

// The text of a PDF with every run of white space made one blank (the layout spaces words by
// their place on the page).
std::string PdfText(const std::string& pdf) {
    return Squeezed(test::RunCommand("/usr/bin/pdftotext -layout " + test::Quoted(pdf) + " -").out);
}
std::string PdfInfo(const std::string& pdf) { return test::RunCommand("/usr/bin/pdfinfo " + test::Quoted(pdf)).out; }

std::unique_ptr<QPrinter> PdfPrinter(const std::string& path) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setOutputFileName(QString::fromStdString(path));
    return printer;
}

// Each page of the job is a list of text lines, and the report must produce at least two pages so
// that printing pages 1 to 2 leaves the rest out.
TEST(PrintText, AReportOnThePrinterTargetBecomesAPdfOfTheChosenPages) {
    if (!PopplerInstalled()) GTEST_SKIP() << "poppler-utils missing";
    test::TestContext t;
    ASSERT_TRUE(LoadProject(t.ctx, test::SourceDataFile("examples/ring.z13")));
    // With this device the report is not written anywhere; it becomes an entry in t.ui.PrintJobs,
    // as the next assertion checks.
    t.ctx.settings.TextDevice = 4;  // the system printer
    // Forty lines per page breaks the ring report into at least two pages.
    t.ctx.settings.LinesPerPage = 40;
    WriteResultsReport(t.ctx);
    ASSERT_EQ(t.ui.PrintJobs.size(), 1u);
    const Ui::TextPrintJob& job = t.ui.PrintJobs[0];
    ASSERT_GE(job.pages.size(), 2u);

    const std::string pdf = t.folder / "report.pdf";
    auto printer = PdfPrinter(pdf);
    QString error;
    // Pages 1 and 2 are the first two entries of job.pages, which the loop below compares against
    // the PDF; pdfinfo must count exactly two pages.
    ASSERT_TRUE(PrintTextJob(*printer, job, 1, 2, error)) << error.toStdString();
    const std::string info = PdfInfo(pdf);
    EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
    EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
    const std::string text = PdfText(pdf);
    EXPECT_NE(text.find("ZEL13 V1.8 Wellfedern"), std::string::npos) << text;
    // Every plain text line of the two pages is there as the report wrote it, and none of page 3.
    const auto plain = [](const std::string& line) {
        // A line is compared only if it has at least three letters and no byte at or above 0x80,
        // so lines of rules or bare numbers and lines in the report's single-byte code page, which
        // would not match the UTF-8 output of pdftotext, are skipped.
        return std::count_if(line.begin(), line.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }) >= 3 &&
               std::none_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    };
    int checked = 0;
    for (std::size_t page = 0; page < 2; ++page)
        for (const std::string& line : job.pages[page])
            if (plain(line)) {
                // Squeezing leaves a single space for any indentation, and substr(1) drops the
                // first character, so the match does not depend on how pdftotext starts the line;
                // for an unindented line the rest is still a substring of the page text.
                EXPECT_NE(text.find(Squeezed(line).substr(1)), std::string::npos) << line;
                ++checked;
            }
    // More than twenty compared lines keep the loop from passing when the filter rejects nearly
    // everything.
    EXPECT_GT(checked, 20);
}

// A target inside a folder that does not exist makes PrintTextJob return false and put a German
// message into error.
TEST(PrintText, AFileThatCannotBeWrittenIsAFailure) {
    test::TempFolder folder;
    // The folder "missing" is never created.
    auto printer = PdfPrinter(folder / "missing/report.pdf");
    Ui::TextPrintJob job;
    job.pages = {{"eins"}};
    QString error;
    EXPECT_FALSE(PrintTextJob(*printer, job, 1, 1, error));
    EXPECT_TRUE(error.contains(QStringLiteral("kann nicht angelegt werden")));
}

TEST(PrintDrawing, TheProductionDrawingFillsAnA4PageWithItsTitleBlock) {
    if (!PopplerInstalled()) GTEST_SKIP() << "poppler-utils missing";
    test::TestContext t;
    ASSERT_TRUE(LoadProject(t.ctx, test::SourceDataFile("examples/ring.z13")));
    // The approval and the change entry give the title block known values, which the search below
    // finds in the PDF text.
    t.ctx.docs.Info.Approved = {"05.06.2026", "Schulze"};
    t.ctx.docs.Changes.push_back({"Dicke neu", "07.06.2026", "KM", ""});
    // Rendering view 4 leaves the context in drawing kind 2, the state that PrintDisplay and the
    // print defaults below depend on.
    ASSERT_FALSE(RenderSpringView(t.ctx, 4, 1024, 768).isNull());
    ASSERT_EQ(t.ctx.cad.DrawingKind, 2);
    // What OK in the print dialog applies after a production drawing.
    PrintValuesInForce(t.ctx) = PrintValuesOfForm(PrintFormDefaults(t.ctx, false, true));

    const std::string pdf = t.folder / "drawing.pdf";
    auto printer = PdfPrinter(pdf);
    QString error;
    // PrintDisplay draws the current view with the print values in force; one A4 page is expected.
    ASSERT_TRUE(PrintDisplay(*printer, t.ctx, error)) << error.toStdString();
    const std::string info = PdfInfo(pdf);
    EXPECT_NE(info.find("Pages:           1"), std::string::npos) << info;
    EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
    const std::string text = PdfText(pdf);
    // These are the fixed labels of the title block together with the values entered above.
    for (const char* expected : {"Bearb.", "Gepr.", "Norm", "Blatt", "Datum", "Name", "Schulze", "05.06.2026",
                                 "Dicke neu", "07.06.2026", "KM"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    const SpringRecord& spring = t.ctx.spring;
    // The drawing number is converted with Cp850ToUtf8 before the search, because the text from
    // pdftotext is UTF-8.
    EXPECT_NE(text.find(Cp850ToUtf8(spring.DrawingNo)), std::string::npos) << spring.DrawingNo;
}

TEST(PrintDialog, ShowsTheFormAndStoresWhatWasChanged) {
    test::TestContext t;
    // Each test gets its own copy of the printout table, so storing a named entry below changes
    // only that copy.
    fs::copy_file(test::SourceDataFile("printout.dbf"), t.folder / "printout.dbf");
    // This is the drawing kind a production drawing leaves, for which the defaults give the x
    // scale of 1.9 checked below.
    t.ctx.cad.DrawingKind = 2;
    const PrintSettingsForm form = PrintFormDefaults(t.ctx, false, true);
    auto printer = PdfPrinter(t.folder / "out.pdf");
    PrintSettingsDialog dialog(t.ctx, form, *printer);
    EXPECT_EQ(dialog.objectName(), "TForm_printconf");
    EXPECT_EQ(dialog.windowTitle(), "Ausdruck");
    auto* scaleX = dialog.findChild<QLineEdit*>("Edit_scalex");
    ASSERT_TRUE(scaleX);
    EXPECT_EQ(scaleX->text(), "1.9");
    EXPECT_EQ(dialog.findChild<QLineEdit*>("Edit_scaley")->text(), "1");
    EXPECT_EQ(dialog.findChild<QLineEdit*>("Edit_xorigin")->text(), "0");
    EXPECT_FALSE(dialog.findChild<QCheckBox*>("CheckBox_umrandung")->isChecked());
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("RadioButton_portrait")->isChecked());
    EXPECT_TRUE(dialog.findChild<QLabel*>("Label_printer")->text().endsWith("out.pdf"));
    for (const char* name : {"Button_printer", "Button_db", "Button_append", "Button_help", "Button_ok", "Button_cancel"})
        EXPECT_TRUE(dialog.findChild<QPushButton*>(name)) << name;

    // The x scale is typed with a decimal comma; Form() later reports "2.5000", so the dialog
    // accepts the comma and writes four decimals.
    scaleX->setText("2,5");
    dialog.findChild<QRadioButton*>("RadioButton_landscape")->setChecked(true);
    dialog.findChild<QCheckBox*>("CheckBox_anpassen")->setChecked(true);
    // "Übernehmen Datenbank" stores it under a name; "Datenbank" brings a stored one back.
    t.ui.TextInputs = {"breit"};
    dialog.findChild<QPushButton*>("Button_append")->click();
    // Changing the scale after storing means only the stored entry can bring 2.5 back.
    scaleX->setText("7");
    // The browse step selects record 1; the values expected below are the ones stored just before.
    t.ui.BrowseScripts.push_back([](AppContext& ctx) {
        DbfGoto(ctx, 1);
        return true;
    });
    dialog.findChild<QPushButton*>("Button_db")->click();
    // Landscape and fit come back as well, so the stored entry keeps more than the scale.
    const PrintSettingsForm edited = dialog.Form();
    EXPECT_EQ(edited.ScaleX, "2.5000");
    EXPECT_TRUE(edited.Landscape);
    EXPECT_TRUE(edited.Fit);
}

TEST(PrintDialog, PrinterInfoListsTheDeviceCapabilities) {
    test::TempFolder folder;
    auto printer = PdfPrinter(folder / "info.pdf");
    PrinterInfoWindow window(*printer);
    EXPECT_EQ(window.windowTitle(), "Printer Info");
    auto* grid = window.findChild<QTableWidget*>("StringGrid_info");
    ASSERT_TRUE(grid);
    // The grid has sixteen rows of label and value: row 2 is the technology, row 3 the printable
    // width and row 9 the resolution.
    ASSERT_EQ(grid->rowCount(), 16);
    EXPECT_EQ(grid->item(2, 0)->text(), "Technologie");
    EXPECT_EQ(grid->item(2, 1)->text(), "Metafile");
    // The printable width of an A4 page.
    EXPECT_GT(grid->item(3, 1)->text().toInt(), 150);
    // An A4 sheet is 210 mm wide, so the printable width must fall at or below that once margins
    // are taken off.
    EXPECT_LE(grid->item(3, 1)->text().toInt(), 210);
    // This is the 1200 dpi that QPrinter::HighResolution gives PDF output.
    EXPECT_EQ(grid->item(9, 1)->text(), "1200");
}

TEST(DocumentationDialogs, ChangeEntryTakesTodayAndKeepsLineBreaks) {
    Ui::ChangeEntryForm form;
    form.number = 3;
    form.date = "01.01.2026";
    form.today = "12.12.2026";
    // The description is stored with CR LF; the memo shows plain line breaks, and Form() gives CR
    // LF back.
    form.description = "eins\r\nzwei";
    ChangeEntryDialog dialog(form);
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Änderung 3"));
    EXPECT_EQ(dialog.findChild<QPlainTextEdit*>("Memo_beschreibung")->toPlainText(), "eins\nzwei");
    // Button_today copies form.today into the date field.
    dialog.findChild<QPushButton*>("Button_today")->click();
    dialog.findChild<QLineEdit*>("Edit_aenderungstext")->setText(QString::fromUtf8("Größe"));
    const Ui::ChangeEntryForm edited = dialog.Form();
    EXPECT_EQ(edited.date, "12.12.2026");
    EXPECT_EQ(edited.description, "eins\r\nzwei");
    // Text typed in UTF-8 comes back from Form() converted by Utf8ToCp850.
    EXPECT_EQ(edited.changeText, Utf8ToCp850("Größe"));
}

TEST(DocumentationDialogs, DrawingInfoGridsRoundTrip) {
    Ui::DrawingInfoForm form;
    // fourthLabel becomes the title of the fourth approval row, vertical header index 3.
    form.fourthLabel = "Freig.";
    form.today = "12.12.2026";
    form.approvals[1] = {"01.01.2026", "Meier"};
    form.freeTexts[0] = {"10", "20", "3.5", "0", "Text"};
    DrawingInfoDialog dialog(form);
    auto* approvals = dialog.findChild<QTableWidget*>("StringGrid_freigabe");
    ASSERT_TRUE(approvals);
    EXPECT_EQ(approvals->verticalHeaderItem(3)->text(), "Freig.");
    // Button_today1 puts today's date into the first approval row, approvals[0][0].
    dialog.findChild<QPushButton*>("Button_today1")->click();
    // Grid row 1, column 4 maps to freeTexts[1][4]; rows left untouched, such as row 0, keep their
    // values.
    dialog.findChild<QTableWidget*>("StringGrid_texte")->item(1, 4)->setText("zweite");
    const Ui::DrawingInfoForm edited = dialog.Form();
    EXPECT_EQ(edited.approvals[0][0], "12.12.2026");
    EXPECT_EQ(edited.approvals[1][1], "Meier");
    EXPECT_EQ(edited.freeTexts[0][2], "3.5");
    EXPECT_EQ(edited.freeTexts[1][4], "zweite");
}

TEST(PlotterSetupDialog, TheLineFollowsTheControls) {
    Ui::PlotterSetupForm form;
    form.programPath = "c:\\kalipen\\wkalipen";
    form.outputFolder = "/tmp/plot";
    form.tempDirectory = "/tmp/plot";
    PlotterSetupDialog dialog(form);
    auto* line = dialog.findChild<QLabel*>("Label_commandline");
    ASSERT_TRUE(line);
    // With the default controls the line is the program path, then the output folder joined with
    // "kalipen", then /CHPL.
    EXPECT_EQ(line->text(), "c:\\kalipen\\wkalipen /tmp/plot/kalipen /CHPL");
    // With these settings the folder field starts disabled.
    EXPECT_FALSE(dialog.findChild<QLineEdit*>("Edit_folder")->isEnabled());
    dialog.findChild<QRadioButton*>("RadioButton_format2")->setChecked(true);
    dialog.findChild<QRadioButton*>("RadioButton_interface3")->setChecked(true);
    dialog.findChild<QCheckBox*>("CheckBox_fit")->setChecked(true);
    // Checking fit disables the scale field.
    EXPECT_FALSE(dialog.findChild<QLineEdit*>("Edit_scale")->isEnabled());
    // The label is rebuilt on each control change, without any button being pressed.
    EXPECT_EQ(line->text(), "c:\\kalipen\\wkalipen /tmp/plot/kalipen /CPS /D3 /F/tmp/plot/kalipen /M* /T");
    // The label and PlotterDialogLine agree for the dialog's current form.
    EXPECT_EQ(dialog.Line(), PlotterDialogLine(dialog.Form()));
}

}  // namespace
}  // namespace doza

namespace doza {
namespace {

// The window's way: File -> Drucken with the dialog confirmed, on a machine without a printer.
TEST(PrintFromTheWindow, TheProductionDrawingGoesIntoAPdfFile) {
    if (!PopplerInstalled()) GTEST_SKIP() << "poppler-utils missing";
    test::TempFolder folder;
    // This uses the real QtUi, bound to its context in both directions, with the program and table
    // folders taken from the build's program directory.
    QtUi ui;
    AppContext ctx(ui);
    ui.SetContext(&ctx);
    ctx.ProgramDirectory = DOZA_PROGRAM_DIR;
    ctx.settings.TempDirectory = folder.Path().string();
    ctx.settings.DbfDirectory = DOZA_PROGRAM_DIR;
    ASSERT_TRUE(LoadProject(ctx, test::SourceDataFile("examples/ring.z13")));
    ASSERT_FALSE(RenderSpringView(ctx, 4, 1024, 768).isNull());
    const std::string pdf = folder / "sheet.pdf";
    // ui.Printer() is the printer the menu command uses; its output file is set here before the
    // command runs.
    QPrinter& printer = ui.Printer();
    // The test goes on only when the printer writes PDF, that is, on a machine without a print
    // queue.
    if (!PrintsToPdf(printer)) GTEST_SKIP() << "a system printer is installed";
    printer.setOutputFileName(QString::fromStdString(pdf));
    // The menu command opens the print settings dialog modally; this check confirms it is that
    // form with the 1.9 default and accepts it.
    test::OnNextDialog([](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), "TForm_printconf");
        EXPECT_EQ(dialog.findChild<QLineEdit*>("Edit_scalex")->text(), "1.9");
        dialog.accept();
    });
    ASSERT_TRUE(RunMenuCommand(ctx, "mi_fileprint"));
    // With the dialog accepted, the command must not set AbortFlag.
    EXPECT_FALSE(ctx.AbortFlag);
    EXPECT_NE(PdfInfo(pdf).find("(A4)"), std::string::npos);
    EXPECT_NE(PdfText(pdf).find("Bearb."), std::string::npos);
}

// The text viewer's Drucken: the system's print dialog, then the pages into the PDF file.
TEST(PrintFromTheWindow, TextPagesThroughThePrintDialog) {
    if (!PopplerInstalled()) GTEST_SKIP() << "poppler-utils missing";
    test::TempFolder folder;
    QtUi ui;
    QPrinter& printer = ui.Printer();
    if (!PrintsToPdf(printer)) GTEST_SKIP() << "a system printer is installed";
    const std::string pdf = folder / "text.pdf";
    printer.setOutputFileName(QString::fromStdString(pdf));
    Ui::TextPrintJob job;
    job.fileName = "liste.txt";
    // Two pages must give two PDF pages, and the second page's text must come through.
    job.pages = {{"Seite eins"}, {"Seite zwei", "Gr\x94\xE1" "e"}};
    // The system print dialog is accepted unchanged.
    test::OnNextDialog([](QDialog& dialog) { dialog.accept(); });
    ui.PrintTextPages(job);
    EXPECT_NE(PdfInfo(pdf).find("Pages:           2"), std::string::npos);
    const std::string text = PdfText(pdf);
    EXPECT_NE(text.find("Seite zwei"), std::string::npos) << text;
    EXPECT_NE(text.find("Größe"), std::string::npos) << text;
}

}  // namespace
}  // namespace doza
