// The small modal dialogs of the UI port: choice, yes/no, text, error window and text viewer.
#include "shared_dialogs.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "qt_ui.h"
#include "report/code_pages.h"
#include "base/text_file.h"

namespace doza {

QDialogButtonBox* OkCancelButtons(QDialog* dialog) {
    auto* buttons = new QDialogButtonBox(dialog);
    auto* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("Button_ok"));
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
    label->setWordWrap(true);
    return label;
}

}  // namespace

ChoiceDialog::ChoiceDialog(const std::string& prompt, const std::vector<std::string>& entries, int current,
                           QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Auswahl"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Prompt(prompt, this));
    const int count = static_cast<int>(entries.size());
    if (current < 1 || current > count) current = 1;
    if (count <= 7) {
        setObjectName(QStringLiteral("Tin_radiodialog"));
        radios_ = new QButtonGroup(this);
        for (int i = 0; i < count; ++i) {
            auto* radio = new QRadioButton(FromDos(entries[static_cast<std::size_t>(i)].substr(0, 65)), this);
            radios_->addButton(radio, i + 1);
            layout->addWidget(radio);
        }
        if (auto* button = radios_->button(current)) button->setChecked(true);
    } else {
        setObjectName(QStringLiteral("Tin_codedialog"));
        list_ = new QListWidget(this);
        for (const auto& entry : entries) list_->addItem(FromDos(entry.substr(0, 65)));
        list_->setCurrentRow(current - 1);
        connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
        layout->addWidget(list_);
    }
    layout->addWidget(OkCancelButtons(this));
}

int ChoiceDialog::Chosen() const {
    if (radios_) return std::max(1, radios_->checkedId());
    return list_->currentRow() + 1;
}

YesNoDialog::YesNoDialog(const std::string& prompt, bool current, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Tin_janeindialog"));
    setWindowTitle(QStringLiteral("Eingabe"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Prompt(prompt, this));
    options_ = new QButtonGroup(this);
    auto* yes = new QRadioButton(QStringLiteral("ja"), this);
    auto* no = new QRadioButton(QStringLiteral("nein"), this);
    options_->addButton(yes, 1);
    options_->addButton(no, 0);
    (current ? yes : no)->setChecked(true);
    layout->addWidget(yes);
    layout->addWidget(no);
    layout->addWidget(OkCancelButtons(this));
}

bool YesNoDialog::Yes() const { return options_->checkedId() == 1; }

TextDialog::TextDialog(const std::string& prompt, const std::string& proposal, int maxLength, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("Tin_textdialog"));
    setWindowTitle(QStringLiteral("Eingabe"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Prompt(prompt, this));
    edit_ = new QLineEdit(FromDos(proposal), this);
    edit_->setObjectName(QStringLiteral("Edit_text"));
    if (maxLength > 0) edit_->setMaxLength(maxLength);
    layout->addWidget(edit_);
    layout->addWidget(OkCancelButtons(this));
}

std::string TextDialog::Text() const { return ToDos(edit_->text()); }

ErrorWindow::ErrorWindow(const std::string& message, const std::string& cause, const std::string& remedy,
                         QWidget* parent)
    : QDialog(parent) {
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
    messageEdit->setReadOnly(true);
    layout->addWidget(messageEdit);
    auto addMemo = [&](const char* name, const std::string& text) {
        auto* memo = new QPlainTextEdit(FromDos(text), this);
        memo->setObjectName(QString::fromLatin1(name));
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
    layout->addWidget(buttons);
    resize(520, sizeHint().height());
}

std::string ErrorWindow::Cause() const { return ToDos(cause_->toPlainText()); }
std::string ErrorWindow::Remedy() const { return ToDos(remedy_->toPlainText()); }

TextViewer::TextViewer(const std::string& path, const std::string& caption, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("TextViewer"));
    setWindowTitle(FromDos(caption));
    auto* layout = new QVBoxLayout(this);
    auto* text = new QPlainTextEdit(this);
    text->setObjectName(QStringLiteral("Memo_text"));
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    const auto content = ReadWholeFile(path);
    text->setPlainText(content ? QString::fromStdString(Cp1252ToUtf8(*content))
                               : QStringLiteral("Datei ") + QString::fromStdString(path) +
                                     QStringLiteral(" nicht gefunden"));
    layout->addWidget(text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(700, 600);
}

}  // namespace doza
