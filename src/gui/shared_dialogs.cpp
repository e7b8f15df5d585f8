// The small modal dialogs of the UI port: choice, yes/no, text, error window, text viewer.
#include "shared_dialogs.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <filesystem>

#include "base/app_context.h"
#include "base/text_file.h"
#include "qt_ui.h"
#include "report/code_pages.h"
#include "report/text_output.h"

namespace doza {

// The flag is never cleared, so callers read it after exec to tell the close box from Abbrechen or
// Escape.
void FormDialog::closeEvent(QCloseEvent* event) {
    // accept() and reject() end the dialog without a close event; this is the close box (or
    // Alt+F4), which ends a modal dialog as rejected.
    closedByWindow_ = true;
    QDialog::closeEvent(event);
}

QDialogButtonBox* OkCancelButtons(QDialog* dialog) {
    // The box is owned by the dialog through its parent; the caller still has to add it to a
    // layout.
    auto* buttons = new QDialogButtonBox(dialog);
    auto* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("Button_ok"));
    // OK is the default button, so Enter accepts.
    ok->setDefault(true);
    buttons->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("Button_cancel"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

namespace {

QLabel* Prompt(const std::string& prompt, QWidget* parent) {
    auto* label = new QLabel(FromDos(prompt), parent);
    // Wrapping keeps a long prompt from widening the dialog.
    label->setWordWrap(true);
    return label;
}

}  // namespace

ChoiceDialog::ChoiceDialog(const std::string& prompt, const std::vector<std::string>& entries, int current,
                           QWidget* parent)
    : ProgramDialog(parent) {
    setWindowTitle(QStringLiteral("Auswahl"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Prompt(prompt, this));
    const int count = static_cast<int>(entries.size());
    // current is 1-based; out of range, including for an empty list, it becomes 1. Example: 3
    // entries with current 0 or 5 select the first entry.
    if (current < 1 || current > count) current = 1;
    // Seven entries or fewer become radio buttons with ids 1 to count; more become a list, so the
    // list always has at least eight rows.
    if (count <= 7) {
        setObjectName(QStringLiteral("Tin_radiodialog"));
        radios_ = new QButtonGroup(this);
        for (int i = 0; i < count; ++i) {
            // Each entry is cut to its first 65 CP850 bytes before conversion; CP850 is one byte
            // per character, so that is 65 characters.
            auto* radio = new QRadioButton(FromDos(entries[static_cast<std::size_t>(i)].substr(0, 65)), this);
            radios_->addButton(radio, i + 1);
            layout->addWidget(radio);
        }
        // With no entries there is no button 1, so nothing is checked.
        if (auto* button = radios_->button(current)) button->setChecked(true);
    } else {
        setObjectName(QStringLiteral("Tin_codedialog"));
        list_ = new QListWidget(this);
        for (const auto& entry : entries) list_->addItem(FromDos(entry.substr(0, 65)));
        list_->setCurrentRow(current - 1);
        // A double-click accepts like OK.
        connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
        layout->addWidget(list_);
    }
    auto* buttons = OkCancelButtons(this);
    AddHelpButtons(buttons);
    layout->addWidget(buttons);
}

int ChoiceDialog::Chosen() const {
    // checkedId is -1 when nothing is checked, which gives 1; the list gives its row plus one.
    if (radios_) return std::max(1, radios_->checkedId());
    return list_->currentRow() + 1;
}

YesNoDialog::YesNoDialog(const std::string& prompt, bool current, QWidget* parent) : ProgramDialog(parent) {
    setObjectName(QStringLiteral("Tin_janeindialog"));
    setWindowTitle(QStringLiteral("Eingabe"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Prompt(prompt, this));
    options_ = new QButtonGroup(this);
    auto* yes = new QRadioButton(QStringLiteral("ja"), this);
    auto* no = new QRadioButton(QStringLiteral("nein"), this);
    options_->addButton(yes, 1);
    // The ids make Yes() a plain id test; the group is exclusive and one button is checked from
    // the start, so one is always checked.
    options_->addButton(no, 0);
    (current ? yes : no)->setChecked(true);
    layout->addWidget(yes);
    layout->addWidget(no);
    auto* buttons = OkCancelButtons(this);
    AddHelpButtons(buttons);
    layout->addWidget(buttons);
}

bool YesNoDialog::Yes() const { return options_->checkedId() == 1; }

TextDialog::TextDialog(const std::string& prompt, const std::string& proposal, int maxLength, QWidget* parent)
    : ProgramDialog(parent) {
    setObjectName(QStringLiteral("Tin_textdialog"));
    // The text input dialog opens where the toolkit puts it.
    SetPlacement(Placement::NotCentred);
    setWindowTitle(QStringLiteral("Eingabe"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Prompt(prompt, this));
    edit_ = new QLineEdit(FromDos(proposal), this);
    edit_->setObjectName(QStringLiteral("Edit_text"));
    // A maxLength of zero or less leaves the field unlimited.
    if (maxLength > 0) edit_->setMaxLength(maxLength);
    layout->addWidget(edit_);
    auto* buttons = OkCancelButtons(this);
    AddHelpButtons(buttons);
    layout->addWidget(buttons);
}

std::string TextDialog::Text() const { return ToDos(edit_->text()); }

// There is only an OK button, so a rejected result comes only from Escape or the close box.
ErrorWindow::ErrorWindow(const std::string& message, const std::string& cause, const std::string& remedy,
                         QWidget* parent)
    : ProgramDialog(parent) {
    setObjectName(QStringLiteral("Thelperr"));
    setWindowTitle(QStringLiteral("Fehlermeldung"));
    auto* layout = new QVBoxLayout(this);
    auto addLabel = [&](const char* name, const QString& text) {
        auto* label = new QLabel(text, this);
        label->setObjectName(QString::fromLatin1(name));
        layout->addWidget(label);
    };
    addLabel("Label_meldung", QStringLiteral("Fehlermeldung"));
    auto* messageEdit = new QLineEdit(FromDos(message), this);
    messageEdit->setObjectName(QStringLiteral("Edit_meldung"));
    // The message can be selected and copied but not edited; only cause and remedy are editable.
    messageEdit->setReadOnly(true);
    layout->addWidget(messageEdit);
    auto addMemo = [&](const char* name, const std::string& text) {
        auto* memo = new QPlainTextEdit(FromDos(text), this);
        memo->setObjectName(QString::fromLatin1(name));
        // Four lines plus 12 pixels for the frame. Example: a line spacing of 16 gives a height of
        // 76.
        memo->setFixedHeight(memo->fontMetrics().lineSpacing() * 4 + 12);
        layout->addWidget(memo);
        // Any edit counts; the caller asks whether to save.
        connect(memo, &QPlainTextEdit::textChanged, this, [this] { changed_ = true; });
        return memo;
    };
    addLabel("Label_ursache", QStringLiteral("Ursache"));
    cause_ = addMemo("Memo_ursache", cause);
    addLabel("Label_abhilfe", QStringLiteral("Abhilfe"));
    remedy_ = addMemo("Memo_abhilfe", remedy);
    auto* buttons = new QDialogButtonBox(this);
    auto* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("Button_ok"));
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    SetHelpNumber(kErrorWindowHelpNumber);
    AddHelpButton(buttons, "Button_help", QStringLiteral("&Hilfe"));
    layout->addWidget(buttons);
    // A fixed width of 520 with the height taken from the layout.
    resize(520, sizeHint().height());
}

std::string ErrorWindow::Cause() const { return ToDos(cause_->toPlainText()); }
std::string ErrorWindow::Remedy() const { return ToDos(remedy_->toPlainText()); }

namespace {

// The printing font: family, size in points and style bits (bold, italic, underline,
// strike-through); a fixed-pitch face stands in when the family is not installed.
QFont PrintingFont(const Settings& settings) {
    // Defaults are Courier New at 10 points. The style bits are 1 bold, 2 italic, 4 underline, 8
    // strike-through; for example style 5 gives bold and underline.
    QFont font(QString::fromStdString(settings.PrintFont.empty() ? "Courier New" : settings.PrintFont));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSize(settings.PrintFontSize > 0 ? settings.PrintFontSize : 10);
    const int style = settings.PrintFontStyle;
    font.setBold(style & 1);
    font.setItalic(style & 2);
    font.setUnderline(style & 4);
    font.setStrikeOut(style & 8);
    return font;
}

// A text file of the Windows code page as print pages in the DOS code page: a line beginning
// with a form feed ends a page; lines after the last one make the last page.
Ui::TextPrintJob PrintJobOfWindowsFile(const AppContext& ctx, const std::string& path,
                                       const std::string& content) {
    Ui::TextPrintJob job;
    job.fileName = path;
    std::vector<std::string> page;
    for (const auto& line : SplitLines(content)) {
        // The whole form-feed line is dropped, including any text after the form feed. Example:
        // lines "a", "b", "\fx", "c" give the pages ["a","b"] and ["c"]; a form feed on the first
        // line pushes an empty first page.
        if (!line.empty() && line.front() == '\f') {
            job.pages.push_back(std::move(page));
            page.clear();
        } else {
            page.push_back(WindowsToDos(line));
        }
    }
    // A trailing form feed adds no empty last page.
    if (!page.empty()) job.pages.push_back(std::move(page));
    const Settings& settings = ctx.settings;
    job.linesPerPage = EffectiveLinesPerPage(settings);
    // The same font defaults as PrintingFont, so print and screen agree.
    job.font = settings.PrintFont.empty() ? "Courier New" : settings.PrintFont;
    job.fontSize = settings.PrintFontSize > 0 ? settings.PrintFontSize : 10;
    job.fontStyle = settings.PrintFontStyle;
    return job;
}

QAction* AddMenuItem(QMenu* menu, const char* name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

QMenu* AddMenu(QMenuBar* bar, const char* name, const QString& caption) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    // The menu's action gets the same name, so either object can be found by it.
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
}

}  // namespace

TextViewer::TextViewer(const std::string& path, const std::string& caption, AppContext* ctx, QWidget* parent)
    : ProgramDialog(parent), path_(path), ctx_(ctx) {
    setObjectName(QStringLiteral("TForm_showtextfile"));
    setWindowTitle(FromDos(caption));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("MainMenu"));
    QMenu* file = AddMenu(bar, "mi_Datei", QStringLiteral("&Datei"));
    QAction* exportItem = AddMenuItem(file, "mi_dateiExportNotepad", QStringLiteral("Export &Notepad"));
    QAction* printItem = AddMenuItem(file, "mi_DateiDrucken", QStringLiteral("&Drucken..."));
    file->addSeparator();
    QAction* quitItem = AddMenuItem(file, "mi_dateiBeenden", QStringLiteral("&Beenden       "));
    QMenu* edit = AddMenu(bar, "mi_Edit", QStringLiteral("&Bearbeiten"));
    QAction* markAll = AddMenuItem(edit, "mi_EditMarkAll", QString::fromUtf8("Alles aus&wählen"));
    QAction* copy = AddMenuItem(edit, "mi_EditCopy", QStringLiteral("&Kopieren"));
    layout->setMenuBar(bar);

    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("Memo_text"));
    text_->setReadOnly(true);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text_->setFont(ctx_ ? PrintingFont(ctx_->settings) : QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // The file is read as Windows code page text and its CRLF endings are reduced to LF; a file
    // that cannot be read shows its path with " not found !" instead.
    const auto content = ReadWholeFile(path);
    text_->setPlainText(content ? QString::fromStdString(Cp1252ToUtf8(*content))
                                      .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                                : FromDos(path) + QStringLiteral(" not found !"));
    layout->addWidget(text_);

    // Handing the file on and printing need the settings and the UI port.
    exportItem->setEnabled(ctx_ != nullptr);
    // Export needs only a context, while printing also needs a file that could be read.
    printItem->setEnabled(ctx_ != nullptr && content.has_value());
    connect(exportItem, &QAction::triggered, this, &TextViewer::ExportToTextProgram);
    connect(printItem, &QAction::triggered, this, &TextViewer::Print);
    connect(quitItem, &QAction::triggered, this, &QDialog::reject);
    connect(markAll, &QAction::triggered, text_, &QPlainTextEdit::selectAll);
    connect(copy, &QAction::triggered, text_, &QPlainTextEdit::copy);

    resize(700, 600);
    // Saved geometry is used only when width and height are both positive; OwnPlace then keeps the
    // dialog placer from moving the window.
    if (ctx_ && ctx_->settings.TextWindowWidth > 0 && ctx_->settings.TextWindowHeight > 0) {
        const Settings& settings = ctx_->settings;
        move(settings.TextWindowLeft, settings.TextWindowTop);
        resize(settings.TextWindowWidth, settings.TextWindowHeight);
        SetPlacement(Placement::OwnPlace);
    }
}

// Every ending passes here, since the close box rejects through done, so the geometry is saved
// however the viewer is closed.
void TextViewer::done(int result) {
    if (ctx_) {
        Settings& settings = ctx_->settings;
        settings.TextWindowLeft = x();
        settings.TextWindowTop = y();
        settings.TextWindowWidth = width();
        settings.TextWindowHeight = height();
    }
    ProgramDialog::done(result);
}

void TextViewer::ExportToTextProgram() {
    const std::string& program = ctx_->settings.TextProgram;
    // Reached only with a context, because the menu item is disabled without one.
    if (!ctx_->ui().StartProgram({program, path_})) ctx_->ui().ShowError(program + " not found");
}

void TextViewer::Print() {
    // A report shown on the screen is printed from its DOS file, which lives as long as the
    // viewer; any other file from what is shown.
    const std::string& dosFile = ctx_->textOutput.OutputFile;
    std::error_code error;
    // The error_code overload keeps a failing file check from throwing; a failure simply falls
    // through to printing the shown file.
    if (path_ == WindowFilePath(ctx_->settings) && std::filesystem::is_regular_file(dosFile, error)) {
        PrintTextFile(*ctx_, dosFile);
        return;
    }
    // The file is read again, so the printout reflects its content at printing time rather than at
    // opening time.
    if (const auto content = ReadWholeFile(path_))
        ctx_->ui().PrintTextPages(PrintJobOfWindowsFile(*ctx_, path_, *content));
    else
        ctx_->ui().ShowMessage(path_ + " not found !");
}

}  // namespace doza
