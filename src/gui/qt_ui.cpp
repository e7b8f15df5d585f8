// The Qt implementation of the UI port: boxes, file dialogs, the shared dialogs and the forms.
#include "qt_ui.h"

#include <QApplication>
#include <QKeyEvent>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStatusBar>

#include "analysis_page.h"
#include "base/app_context.h"
#include "base/program_identity.h"
#include "configuration_dialog.h"
#include "coordinate_system_dialog.h"
#include "design_dialog.h"
#include "diagram_limits_dialog.h"
#include "documentation_dialogs.h"
#include "drawing_texts_dialog.h"
#include "geometry_dialog.h"
#include "plotter_setup_dialog.h"
#include "print_settings_dialog.h"
#include "printing.h"
#include "help/help_text.h"
#include "help_picture_window.h"
#include "report/code_pages.h"
#include "spring/turns_input.h"
#include "shared_dialogs.h"
#include "project_table_window.h"
#include "table_browse_window.h"

namespace doza {

QString FromDos(const std::string& dosText) { return QString::fromStdString(Cp850ToUtf8(dosText)); }
std::string ToDos(const QString& text) { return Utf8ToCp850(text.toStdString()); }

namespace {

// F1 in any program dialog shows its help; every program dialog shown gets its help buttons
// routed to the UI. Installed on the application while the UI has a context.
class HelpKeyFilter : public QObject {
public:
    // Installing on the application makes the filter see the Show and KeyPress events of every
    // object, not only of one dialog tree; it needs the application object to exist already.
    explicit HelpKeyFilter(QtUi& ui) : ui_(ui) { qApp->installEventFilter(this); }
    // The application may already be gone when the UI is destroyed, so removal is skipped when
    // there is no instance.
    ~HelpKeyFilter() override {
        if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
    }
    // The filter registers its own address with the application, so a copy would leave that
    // registration pointing at the wrong object.
    HelpKeyFilter(const HelpKeyFilter&) = delete;
    HelpKeyFilter& operator=(const HelpKeyFilter&) = delete;

protected:
    // A Show of a ProgramDialog wires its help buttons. F1 in any widget whose top-level window is
    // a ProgramDialog shows that dialog's help and is swallowed (true), so the focused widget
    // never sees the key. Every other event passes on unchanged.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (auto* dialog = qobject_cast<ProgramDialog*>(watched)) ui_.ConnectHelp(*dialog);
        } else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
            // The watched object need not be a widget; the cast then gives null and F1 is left
            // alone.
            auto* widget = qobject_cast<QWidget*>(watched);
            // window() climbs to the top-level widget, so F1 pressed in an edit field inside the
            // dialog still finds the dialog's help number.
            if (auto* dialog = widget ? qobject_cast<ProgramDialog*>(widget->window()) : nullptr) {
                ui_.HelpKey(dialog->HelpNumber());
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QtUi& ui_;
};

}  // namespace

QtUi::QtUi(QWidget* parent) : parent_(parent) {}
QtUi::~QtUi() = default;

// Placer and F1 filter are dropped before new ones are made, so at most one filter is ever
// installed; a null context leaves neither, while the help handler and hint source stay as they
// are.
void QtUi::SetContext(AppContext* ctx) {
    ctx_ = ctx;
    placer_.reset();
    helpKeys_.reset();
    if (!ctx_) return;
    placer_ = std::make_unique<DialogPlacer>(ctx_->settings);
    helpKeys_ = std::make_unique<HelpKeyFilter>(*this);
    // Defaults are set only when empty, so a handler or source given earlier is kept; the lambdas
    // hold the context pointer passed here.
    if (!helpHandler_)
        helpHandler_ = [ctx](int number, bool picture) { ShowHelp(*ctx, number, picture ? 2 : 1); };
    if (!hintSource_) hintSource_ = [ctx](int number) { return HelpTextString(*ctx, number); };
}

// An open modal dialog wins over parent_, so help boxes stand over the dialog that asked for them;
// with none, parent_ is used and may be null.
QWidget* QtUi::BoxParent() const {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return parent_;
}

void QtUi::Help(int helpNumber, bool picture) {
    // Without a handler, help requests are silently dropped.
    if (helpHandler_) helpHandler_(helpNumber, picture);
}

// The text is always shown first. The picture follows only with a context and only when the help
// entry names a picture that is neither empty nor "NULL".
void QtUi::HelpKey(int helpNumber) {
    Help(helpNumber, false);
    if (ctx_) {
        const HelpText text = LookUpHelpText(*ctx_, helpNumber);
        if (!text.picture.empty() && text.picture != "NULL") Help(helpNumber, true);
    }
}

// The property marks the dialog as wired, so the repeated calls from explicit use and from every
// Show event connect once. Without it, each showing would add a connection and one button press
// would open the help several times.
void QtUi::ConnectHelp(ProgramDialog& dialog) {
    static const char* const kConnected = "dozaHelpConnected";
    if (dialog.property(kConnected).toBool()) return;
    dialog.setProperty(kConnected, true);
    // The dialog is the connection's context, so the connection ends with the dialog; the lambda
    // holds this, so the UI must outlive the dialog.
    QObject::connect(&dialog, &ProgramDialog::HelpRequested, &dialog,
                     [this](int number, bool picture) { Help(number, picture); });
}

void QtUi::ShowHelpText(const std::string& caption, const std::string& text) {
    QMessageBox box(QMessageBox::Information, FromDos(caption), FromDos(text), QMessageBox::Ok, BoxParent());
    box.setObjectName(QStringLiteral("HelpTextBox"));
    box.exec();
}

void QtUi::ShowHelpPicture(AppContext& ctx) {
    HelpPictureWindow window(ctx, BoxParent());
    ConnectHelp(window);
    window.exec();
}

void QtUi::ManageHelpPictures(AppContext& ctx) {
    // Made over parent_, not BoxParent, unlike the single picture window.
    HelpPictureManagerWindow window(ctx, parent_);
    ConnectHelp(window);
    QWidget* const owner = parent_;
    // Boxes asked for while the manager is open stand over it; parent_ is put back after exec
    // returns.
    parent_ = &window;
    window.exec();
    parent_ = owner;
}

void QtUi::ShowMessage(const std::string& text) {
    // Titled with the program title; ShowError and ShowInformation below use fixed German titles
    // instead.
    QMessageBox::information(parent_, QString::fromUtf8(kProgramTitle), FromDos(text));
}

void QtUi::ShowError(const std::string& text) {
    QMessageBox::critical(parent_, QStringLiteral("Fehler : "), FromDos(text));
}

void QtUi::ShowInformation(const std::string& text) {
    QMessageBox::information(parent_, QStringLiteral("Meldung:"), FromDos(text));
}

Answer QtUi::AskYesNoCancel(const std::string& question) {
    // Yes is the default button.
    auto button =
        QMessageBox::question(parent_, QString::fromUtf8(kProgramTitle), FromDos(question),
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    // Any result but Yes or No, such as the Cancel button, gives Cancel.
    if (button == QMessageBox::Yes) return Answer::Yes;
    if (button == QMessageBox::No) return Answer::No;
    return Answer::Cancel;
}

// value is read as the proposal and is written only when the dialog is accepted; a maxLength of
// zero or less means no limit.
bool QtUi::InputText(const std::string& caption, const std::string& prompt, std::string& value,
                     int maxLength) {
    QInputDialog dialog(parent_);
    dialog.setWindowTitle(FromDos(caption));
    // An empty prompt shows the caption again as the label.
    dialog.setLabelText(FromDos(prompt.empty() ? caption : prompt));
    dialog.setTextValue(FromDos(value));
    if (maxLength > 0) {
        // The length limit goes on the dialog's inner line edit, found as a child, since
        // QInputDialog has no limit of its own.
        if (auto* edit = dialog.findChild<QLineEdit*>()) edit->setMaxLength(maxLength);
    }
    if (dialog.exec() != QDialog::Accepted) return false;
    value = ToDos(dialog.textValue());
    // The converted text is cut again, so value never holds more than maxLength bytes.
    if (maxLength > 0 && value.size() > static_cast<std::size_t>(maxLength)) value.resize(maxLength);
    return true;
}

namespace {
// "*.z13|*.z13" (description|pattern pairs) to a Qt filter "*.z13 (*.z13)".
QString QtFilter(const std::string& filter) {
    // Example: "Texte|*.txt;*.lst|Alle|*.*" gives "Texte (*.txt *.lst);;Alle (*.*)". A trailing
    // description without a pattern is dropped by the i + 1 test, and an empty filter gives an
    // empty Qt filter.
    const QStringList parts = FromDos(filter).split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        filters << parts[i] + QStringLiteral(" (") +
                       QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')) +
                       QStringLiteral(")");
    return filters.join(QStringLiteral(";;"));
}

std::optional<std::string> Chosen(const QString& name) {
    // Qt returns an empty name when the user cancels, which becomes nullopt.
    if (name.isEmpty()) return std::nullopt;
    return ToDos(name);
}
}  // namespace

std::optional<std::string> QtUi::ChooseOpenFile(const std::string& caption, const std::string& filter,
                                                const std::string& directory) {
    return Chosen(
        QFileDialog::getOpenFileName(parent_, FromDos(caption), FromDos(directory), QtFilter(filter)));
}

std::optional<std::string> QtUi::ChooseSaveFile(const std::string& caption, const std::string& filter,
                                                const std::string& directory, const std::string& proposal) {
    // Example: directory "C:/proj" and proposal "feder.pdf" start at "C:/proj/feder.pdf". Without
    // a directory the proposal is used alone; without a proposal only the directory is used.
    QString start = FromDos(directory);
    if (!proposal.empty())
        start = start.isEmpty() ? FromDos(proposal) : start + QLatin1Char('/') + FromDos(proposal);
    return Chosen(QFileDialog::getSaveFileName(parent_, FromDos(caption), start, QtFilter(filter)));
}

std::optional<std::string> QtUi::ChooseFolder(const std::string& caption, const std::string& directory) {
    return Chosen(QFileDialog::getExistingDirectory(parent_, FromDos(caption), FromDos(directory)));
}

std::optional<int> QtUi::ChooseEntry(const std::string& prompt, const std::vector<std::string>& entries,
                                     int current, int helpNumber) {
    // The result is the 1-based number from ChoiceDialog::Chosen, or nullopt on cancel.
    ChoiceDialog dialog(prompt, entries, current, parent_);
    dialog.SetHelpNumber(helpNumber);
    ConnectHelp(dialog);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Chosen();
}

std::optional<bool> QtUi::ChooseYesNo(const std::string& prompt, bool current, int helpNumber) {
    YesNoDialog dialog(prompt, current, parent_);
    dialog.SetHelpNumber(helpNumber);
    ConnectHelp(dialog);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Yes();
}

std::optional<std::string> QtUi::EnterText(const std::string& prompt, const std::string& proposal,
                                           int maxLength, int helpNumber) {
    TextDialog dialog(prompt, proposal, maxLength, parent_);
    dialog.SetHelpNumber(helpNumber);
    ConnectHelp(dialog);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Text();
}

// cause and remedy are overwritten only when the window ends with OK and a memo was edited; Escape
// or the close box gives Cancel.
ErrorWindowAnswer QtUi::ShowErrorWindow(const std::string& message, std::string& cause, std::string& remedy) {
    ErrorWindow window(message, cause, remedy, parent_);
    ConnectHelp(window);
    if (window.exec() != QDialog::Accepted) return ErrorWindowAnswer::Cancel;
    if (!window.Changed()) return ErrorWindowAnswer::Unchanged;
    cause = window.Cause();
    remedy = window.Remedy();
    return ErrorWindowAnswer::Changed;
}

void QtUi::ShowTextFile(const std::string& path, const std::string& caption) {
    // ctx_ may be null here; the viewer then falls back to a system font and disables export and
    // printing.
    TextViewer viewer(path, caption, ctx_, parent_);
    viewer.exec();
}

bool QtUi::BrowseTable(AppContext& ctx, const std::string& caption, const std::string& closeOption, int mode) {
    TableBrowseWindow window(ctx, caption, closeOption, mode, parent_);
    ConnectHelp(window);
    // Boxes asked for while the window is open stand over it.
    QWidget* const owner = parent_;
    parent_ = &window;
    const bool ok = window.exec() == QDialog::Accepted;
    parent_ = owner;
    return ok;
}

void QtUi::ShowProjectTable(AppContext& ctx, ProjectTable& table) {
    ProjectTableWindow::Hooks hooks;
    // Opening a row asks the main window to follow through mainRefresh_ when one is set; help from
    // the table always asks for the text, never the picture.
    hooks.afterOpen = [this] {
        if (mainRefresh_) mainRefresh_();
    };
    hooks.showHelp = [this](int helpNumber) {
        if (helpHandler_) helpHandler_(helpNumber, false);
    };
    ProjectTableWindow window(ctx, table, std::move(hooks), parent_);
    QWidget* const owner = parent_;
    // Boxes asked for while the table is open stand over it, as in BrowseTable.
    parent_ = &window;
    window.exec();
    parent_ = owner;
}

bool QtUi::EditDrawingTexts(DrawingTextsForm& form) {
    DrawingTextsDialog dialog(form, parent_);
    ConnectHelp(dialog);
    // The close box keeps the texts like OK; only Abbrechen and Escape drop them.
    if (dialog.exec() != QDialog::Accepted && !dialog.ClosedByWindow()) return false;
    dialog.Store(form);
    return true;
}

// The geometry dialog has its own text and picture signals instead of HelpRequested, so they are
// wired by hand, and only if a handler exists when the dialog is made.
FormEnd QtUi::EditGeometry(AppContext& ctx) {
    GeometryDialog dialog(ctx, parent_);
    if (helpHandler_) {
        QObject::connect(&dialog, &GeometryDialog::HelpTextRequested,
                         [this](int number) { helpHandler_(number, false); });
        QObject::connect(&dialog, &GeometryDialog::HelpPictureRequested,
                         [this](int number) { helpHandler_(number, true); });
    }
    // Texts and turns are stored only on OK; Closed and Cancel are told apart by whether the close
    // box ended the dialog.
    if (dialog.exec() == QDialog::Accepted) {
        StoreGeometryFields(ctx, dialog.Texts());
        StoreTurnsFields(ctx, dialog.Turns());
        return FormEnd::Ok;
    }
    return dialog.ClosedByWindow() ? FormEnd::Closed : FormEnd::Cancel;
}

bool QtUi::EditDiagramLimits(DiagramLimitsForm& form) {
    DiagramLimitsDialog dialog(form, parent_);
    ConnectHelp(dialog);
    if (dialog.exec() != QDialog::Accepted) return false;
    // Only the edits are taken back; the rest of the form stays as passed in.
    form.edits = dialog.Edits();
    return true;
}

bool QtUi::EditDesign(DesignForm& form) {
    DesignDialog dialog(form, parent_);
    if (helpHandler_)
        QObject::connect(&dialog, &DesignDialog::HelpTextRequested, [this](int number) { helpHandler_(number, false); });
    if (dialog.exec() != QDialog::Accepted) return false;
    form = dialog.Form();
    return true;
}

void QtUi::ShowAnalysis(const AnalysisPage& page) {
    AnalysisPageDialog dialog(page, parent_);
    if (helpHandler_)
        QObject::connect(&dialog, &AnalysisPageDialog::HelpTextRequested,
                         [this](int number) { helpHandler_(number, false); });
    dialog.exec();
}

bool QtUi::EditCoordinateSystem(CoordinateSystemForm& form) {
    CoordinateSystemDialog dialog(form, parent_);
    ConnectHelp(dialog);
    if (dialog.exec() != QDialog::Accepted) return false;
    // Only the angles are copied back into the form.
    form.angles = dialog.Angles();
    return true;
}

bool QtUi::EditConfiguration(AppContext& ctx) {
    ConfigurationDialog dialog(ctx, hintSource_, parent_);
    if (helpHandler_)
        QObject::connect(&dialog, &ConfigurationDialog::HelpTextRequested,
                         [this](int number) { helpHandler_(number, false); });
    return dialog.exec() == QDialog::Accepted;
}

QPrinter& QtUi::Printer() const {
    // Made at first use, even from const callers such as PrinterLandscape, which is why the member
    // is mutable.
    if (!printer_) printer_ = MakeProgramPrinter();
    return *printer_;
}

namespace {
// A PDF printer without a file asks for one; false when the user cancels.
bool EnsurePdfFile(Ui& ui, QPrinter& printer, const AppContext* ctx) {
    // Real printers pass, and so does a PDF printer that already has a file; that file is reused
    // for later printouts without asking again.
    if (!PrintsToPdf(printer) || !printer.outputFileName().isEmpty()) return true;
    const std::string directory = ctx ? ctx->shell.CurrentDirectory : std::string();
    // Example: current file "feder" proposes "feder.pdf"; without a context or a current file,
    // "ausdruck.pdf".
    const std::string proposal = ctx && !ctx->shell.CurrentFileName.empty() ? ctx->shell.CurrentFileName + ".pdf"
                                                                            : std::string("ausdruck.pdf");
    const auto file = ui.ChooseSaveFile("PDF", "PDF|*.pdf", directory, proposal);
    if (!file) return false;
    printer.setOutputFileName(FromDos(*file));
    return true;
}
}  // namespace

void QtUi::PrintTextPages(const TextPrintJob& job) {
    // An empty job opens no dialog at all.
    if (job.pages.empty()) return;
    QPrinter& printer = Printer();
    QPrintDialog dialog(&printer, parent_);
    // The dialog offers pages 1 to N of the job and starts with all of them selected.
    dialog.setMinMax(1, static_cast<int>(job.pages.size()));
    dialog.setFromTo(1, static_cast<int>(job.pages.size()));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    if (dialog.exec() != QDialog::Accepted) return;
    // The PDF file is asked for only after the print dialog, since the user may pick the PDF
    // printer there.
    if (!EnsurePdfFile(*this, printer, ctx_)) return;
    int from = 1, to = static_cast<int>(job.pages.size());
    // Example: with 5 pages and a chosen range of 2 to 3, only pages 2 and 3 are printed; any
    // other range choice prints 1 to 5.
    if (printer.printRange() == QPrinter::PageRange) {
        from = printer.fromPage();
        to = printer.toPage();
    }
    QString error;
    if (!PrintTextJob(printer, job, from, to, error)) ShowError(ToDos(error));
}

bool QtUi::EditPrintSettings(AppContext& ctx, PrintSettingsForm& form) {
    // The dialog gets the shared printer, so the setup chosen here is what later printouts use.
    PrintSettingsDialog dialog(ctx, form, Printer(), parent_);
    if (helpHandler_)
        QObject::connect(&dialog, &PrintSettingsDialog::HelpTextRequested,
                         [this](int number) { helpHandler_(number, false); });
    // Boxes and the browse window asked for while the dialog is open stand over it.
    QWidget* const owner = parent_;
    // Boxes and the browse window asked for while the dialog is open stand over it.
    parent_ = &dialog;
    const bool ok = dialog.exec() == QDialog::Accepted;
    parent_ = owner;
    if (ok) form = dialog.Form();
    return ok;
}

bool QtUi::PrinterLandscape() const {
    // Asking creates the printer if it does not exist yet.
    return Printer().pageLayout().orientation() == QPageLayout::Landscape;
}

bool QtUi::PrintGraphics(AppContext& ctx, std::string& error) {
    QPrinter& printer = Printer();
    // Graphics print straight to the current printer setup with no print dialog; only a PDF
    // printer without a file asks for one.
    if (!EnsurePdfFile(*this, printer, &ctx)) return false;
    QString failure;
    const bool printed = PrintDisplay(printer, ctx, failure);
    // error is overwritten with the failure text even when printing succeeds.
    error = ToDos(failure);
    return printed;
}

void QtUi::ShowPrinterInfo(AppContext&) {
    QPrinter& printer = Printer();
    // An empty job readies a real printer with the chosen setup; a PDF file is left alone.
    if (!PrintsToPdf(printer)) {
        QPainter painter;
        // Begin and end without drawing make the empty job; a failed begin is ignored and the
        // window is still shown.
        if (painter.begin(&printer)) painter.end();
    }
    PrinterInfoWindow window(printer, parent_);
    window.exec();
}

bool QtUi::EditChangeEntry(ChangeEntryForm& form) {
    ChangeEntryDialog dialog(form, parent_);
    if (helpHandler_)
        QObject::connect(&dialog, &ChangeEntryDialog::HelpTextRequested,
                         [this](int number) { helpHandler_(number, false); });
    if (dialog.exec() != QDialog::Accepted) return false;
    form = dialog.Form();
    return true;
}

bool QtUi::EditDrawingInfo(DrawingInfoForm& form) {
    DrawingInfoDialog dialog(form, parent_);
    if (dialog.exec() != QDialog::Accepted) return false;
    form = dialog.Form();
    return true;
}

bool QtUi::EditDocumentSetup(DocumentSetupForm& form) {
    DocumentSetupDialog dialog(form, parent_);
    if (dialog.exec() != QDialog::Accepted) return false;
    form = dialog.Form();
    return true;
}

bool QtUi::EditPlotterSetup(PlotterSetupForm& form) {
    PlotterSetupDialog dialog(form, parent_);
    if (dialog.exec() != QDialog::Accepted) return false;
    form = dialog.Form();
    return true;
}

void QtUi::ShowStatus(const std::string& text) {
    // Only a main window has a status bar; while parent_ is swapped to an open dialog, status
    // texts are dropped.
    if (auto* window = qobject_cast<QMainWindow*>(parent_)) window->statusBar()->showMessage(FromDos(text));
}

void QtUi::SetWaitCursor(bool on) {
    // Qt stacks override cursors, so each call with true needs its own call with false.
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

}  // namespace doza
