// The change entry, drawing information and document setup dialogs.
#include "documentation_dialogs.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "qt_ui.h"
#include "shared_dialogs.h"

namespace doza {

namespace {

// Builds a named line edit that holds the converted text. A maxLength of zero or less skips
// setMaxLength and keeps Qt's default limit; a positive one truncates text that is already longer,
// so a 25-character value with a limit of 20 shows only its first 20 characters.
QLineEdit* Edit(const std::string& text, int maxLength, const QString& name, QWidget* parent) {
    auto* edit = new QLineEdit(FromDos(text), parent);
    edit->setObjectName(name);
    if (maxLength > 0) edit->setMaxLength(maxLength);
    return edit;
}

// The caption's mnemonic, the letter after '&', moves focus to `buddy`, so Alt+T in
// "Änderungs&text" jumps straight to the edit.
QLabel* BuddyLabel(const QString& caption, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setBuddy(buddy);
    return label;
}

// With autoDefault off, pressing Enter in a field does not fire this button in place of the
// dialog's default button.
QPushButton* SmallButton(const QString& caption, const QString& name, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

// Reads a cell without crashing when it has no item; that cell counts as an empty string, which
// Form() then stores as an empty field.
QString CellText(const QTableWidget* table, int row, int column) {
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

}  // namespace

// Lays the change entry out on a three-column grid: captions in column 0, the edits spanning
// columns 1 and 2, and the date row sharing that span with the button that inserts today's date.
// form_ keeps the whole form so that Form() can hand back the fields this dialog does not edit.
ChangeEntryDialog::ChangeEntryDialog(const Ui::ChangeEntryForm& form, QWidget* parent)
    : ProgramDialog(parent), form_(form) {
    setObjectName(QStringLiteral("TForm_aenderung"));
    SetHelpNumber(form.helpNumber);  // F1
    setWindowTitle(QString::fromUtf8("Änderung ") + QString::number(form.number));
    auto* grid = new QGridLayout(this);
    // The limits 20, 10 and 5 cap what can be typed, and they also cut stored texts that are
    // longer than the limit.
    changeText_ = Edit(form.changeText, 20, QStringLiteral("Edit_aenderungstext"), this);
    date_ = Edit(form.date, 10, QStringLiteral("Edit_datum"), this);
    editor_ = Edit(form.editor, 5, QStringLiteral("Edit_bearbeiter"), this);
    description_ = new QPlainTextEdit(this);
    description_->setObjectName(QStringLiteral("Memo_beschreibung"));
    // The stored description ends its lines with CR LF, and the edit only needs LF, so each pair
    // becomes one LF here. Form() turns them back, so "a\r\nb" shows as two lines with no stray CR
    // characters.
    description_->setPlainText(FromDos(form.description).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // The caption "&<" plus the date gives this button the mnemonic '<'.
    auto* today = SmallButton(QStringLiteral("&<") + FromDos(form.today), QStringLiteral("Button_today"), this);
    grid->addWidget(BuddyLabel(QString::fromUtf8("Änderungs&text"), changeText_, this), 0, 0);
    grid->addWidget(changeText_, 0, 1, 1, 2);
    grid->addWidget(BuddyLabel(QStringLiteral("&Datum"), date_, this), 1, 0);
    grid->addWidget(date_, 1, 1);
    grid->addWidget(today, 1, 2);
    grid->addWidget(BuddyLabel(QStringLiteral("Bearbei&ter"), editor_, this), 2, 0);
    grid->addWidget(editor_, 2, 1);
    grid->addWidget(BuddyLabel(QStringLiteral("Be&schreibung"), description_, this), 3, 0, Qt::AlignTop);
    grid->addWidget(description_, 3, 1, 1, 2);
    auto* buttons = OkCancelButtons(this);
    auto* help = buttons->addButton(QStringLiteral("&Hilfe"), QDialogButtonBox::HelpRole);
    help->setObjectName(QStringLiteral("Button_help"));
    // The help button leaves the dialog open; it only emits the form's help number so the owner
    // can show the text.
    connect(help, &QPushButton::clicked, this, [this] { emit HelpTextRequested(form_.helpNumber); });
    grid->addWidget(buttons, 4, 0, 1, 3);
    // The button copies form_.today, the date the caller put in the form, and does not read the
    // clock, so the button's caption and what it inserts always agree.
    connect(today, &QPushButton::clicked, this, [this] { date_->setText(FromDos(form_.today)); });
    resize(460, 320);
}

// Starts from the saved copy, so members with no widget here (number, help number, today) come
// back as they were passed in; then it overwrites the four edited texts.
Ui::ChangeEntryForm ChangeEntryDialog::Form() const {
    Ui::ChangeEntryForm form = form_;
    form.changeText = ToDos(changeText_->text());
    form.date = ToDos(date_->text());
    form.editor = ToDos(editor_->text());
    QString description = description_->toPlainText();
    form.description = ToDos(description.replace(QStringLiteral("\n"), QStringLiteral("\r\n")));
    return form;
}

// Stacks three parts: the two replacement edits, the 4×2 approval table with a column of today
// buttons beside it, and the 8×5 free text table, which takes the spare height.
DrawingInfoDialog::DrawingInfoDialog(const Ui::DrawingInfoForm& form, QWidget* parent)
    : ProgramDialog(parent), form_(form) {
    setObjectName(QStringLiteral("TForm_zeichnungsinfo"));
    SetHelpNumber(form.helpNumber);  // F1
    setWindowTitle(QStringLiteral("Zeichnungsinfo"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QGridLayout;
    replaces_ = Edit(form.replaces, 15, QStringLiteral("Edit_ersatzfuer"), this);
    replacedBy_ = Edit(form.replacedBy, 15, QStringLiteral("Edit_ersetztdurch"), this);
    top->addWidget(BuddyLabel(QString::fromUtf8("&Ersatz für"), replaces_, this), 0, 0);
    top->addWidget(replaces_, 0, 1);
    top->addWidget(BuddyLabel(QStringLiteral("Erset&zt durch"), replacedBy_, this), 1, 0);
    top->addWidget(replacedBy_, 1, 1);
    layout->addLayout(top);

    // The approval rows, each with its button that puts today's date into the row.
    auto* approvalRow = new QHBoxLayout;
    approvals_ = new QTableWidget(4, 2, this);
    approvals_->setObjectName(QStringLiteral("StringGrid_freigabe"));
    approvals_->setHorizontalHeaderLabels({QStringLiteral("Datum"), QStringLiteral("Name")});
    // The first three row captions are fixed; only the fourth comes from the form.
    approvals_->setVerticalHeaderLabels({QStringLiteral("Bearb."), QStringLiteral("Gepr."), QStringLiteral("Norm"),
                                         FromDos(form.fourthLabel)});
    auto* todayButtons = new QVBoxLayout;
    // A spacer as tall as the table header puts the first today button level with the first data
    // row, not with the header.
    todayButtons->addSpacing(approvals_->horizontalHeader()->sizeHint().height());
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 2; ++column)
            approvals_->setItem(row, column, new QTableWidgetItem(FromDos(form.approvals[row][column])));
        auto* today = SmallButton(QStringLiteral("< ") + FromDos(form.today),
                                  QStringLiteral("Button_today%1").arg(row + 1), this);
        // The lambda captures `row` by value, so each button writes into column 0 of its own row;
        // a reference to the loop variable would dangle once the loop ends.
        connect(today, &QPushButton::clicked, this,
                [this, row] { approvals_->item(row, 0)->setText(FromDos(form_.today)); });
        todayButtons->addWidget(today);
    }
    todayButtons->addStretch(1);
    approvals_->horizontalHeader()->setStretchLastSection(true);
    // Fixes the table at header height plus four default row heights plus 4 pixels, so all four
    // approval rows show without a scroll bar and the free text table gets the remaining height.
    approvals_->setFixedHeight(approvals_->horizontalHeader()->sizeHint().height() +
                               4 * approvals_->verticalHeader()->defaultSectionSize() + 4);
    approvalRow->addWidget(approvals_, 1);
    approvalRow->addLayout(todayButtons);
    layout->addLayout(approvalRow);

    freeTexts_ = new QTableWidget(8, 5, this);
    freeTexts_->setObjectName(QStringLiteral("StringGrid_texte"));
    freeTexts_->setHorizontalHeaderLabels({QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("h"),
                                           QStringLiteral("phi"), QStringLiteral("Text")});
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 5; ++column)
            freeTexts_->setItem(row, column, new QTableWidgetItem(FromDos(form.freeTexts[row][column])));
    // The four narrow columns x, y, h and phi get 60 pixels each, and the Text column stretches
    // over the rest.
    for (int column = 0; column < 4; ++column) freeTexts_->setColumnWidth(column, 60);
    freeTexts_->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(freeTexts_, 1);

    auto* buttons = OkCancelButtons(this);
    layout->addWidget(buttons);
    resize(620, 520);
}

// Reads back exactly the 4×2 and 8×5 cells made in the constructor; the other members keep their
// values from the saved copy.
Ui::DrawingInfoForm DrawingInfoDialog::Form() const {
    Ui::DrawingInfoForm form = form_;
    form.replaces = ToDos(replaces_->text());
    form.replacedBy = ToDos(replacedBy_->text());
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 2; ++column)
            form.approvals[row][column] = ToDos(CellText(approvals_, row, column));
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 5; ++column)
            form.freeTexts[row][column] = ToDos(CellText(freeTexts_, row, column));
    return form;
}

// Builds five identical groups, each with a program edit, a file edit and a "..." chooser button
// for each. No copy of the form is kept, because Form() rebuilds everything from the ten edits.
DocumentSetupDialog::DocumentSetupDialog(const Ui::DocumentSetupForm& form, QWidget* parent)
    : ProgramDialog(parent) {
    setObjectName(QStringLiteral("TForm_docsetup"));
    setWindowTitle(QStringLiteral("Document Setup"));
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < 5; ++i) {
        const QString n = QString::number(i + 1);
        auto* group = new QGroupBox(QStringLiteral(" Document ") + n + QStringLiteral(" "), this);
        group->setObjectName(QStringLiteral("GroupBox_document") + n);
        auto* grid = new QGridLayout(group);
        programs_[i] = Edit(form.programs[i], 50, QStringLiteral("Edit_program") + n, group);
        files_[i] = Edit(form.files[i], 50, QStringLiteral("Edit_file") + n, group);
        auto* programPick = SmallButton(QStringLiteral("..."), QStringLiteral("Button_program") + n, group);
        auto* filePick = SmallButton(QStringLiteral("..."), QStringLiteral("Button_file") + n, group);
        // Mnemonics: the digit for the program, the letters of "File" in turn for the files
        // (the fifth has none left).
        grid->addWidget(BuddyLabel(QStringLiteral("Program &") + n, programs_[i], group), 0, 0);
        grid->addWidget(programs_[i], 0, 1);
        grid->addWidget(programPick, 0, 2);
        // The mnemonic moves through F, i, l, e so that the first four file captions get different
        // keys; index i runs 0 to 4 and matches the five entries.
        static const char* kFileCaptions[5] = {"&File 1", "F&ile 2", "Fi&le 3", "Fil&e 4", "File 5"};
        grid->addWidget(BuddyLabel(QString::fromLatin1(kFileCaptions[i]), files_[i], group), 1, 0);
        grid->addWidget(files_[i], 1, 1);
        grid->addWidget(filePick, 1, 2);
        // Copying the pointers into locals lets each lambda capture its own edit by value, not the
        // loop index.
        QLineEdit* program = programs_[i];
        QLineEdit* file = files_[i];
        connect(programPick, &QPushButton::clicked, this, [this, program] {
            const QString chosen = QFileDialog::getOpenFileName(this, QStringLiteral("Program"), program->text(),
                                                                QStringLiteral("Programme (*)"));
            // An empty result means the chooser was cancelled, and the edit then keeps its text.
            if (!chosen.isEmpty()) program->setText(chosen);
        });
        connect(filePick, &QPushButton::clicked, this, [this, file] {
            const QString chosen = QFileDialog::getOpenFileName(this, QStringLiteral("File"), file->text(),
                                                                QStringLiteral("*.* (*)"));
            if (!chosen.isEmpty()) file->setText(chosen);
        });
        layout->addWidget(group);
    }
    layout->addWidget(OkCancelButtons(this));
    // A height of 0 lets the layout raise the dialog to its minimum height, while the width starts
    // at 520.
    resize(520, 0);
}

// Returns a default-constructed form with only the programs and files set; any other member keeps
// its default.
Ui::DocumentSetupForm DocumentSetupDialog::Form() const {
    Ui::DocumentSetupForm form;
    for (std::size_t i = 0; i < 5; ++i) {
        form.programs[i] = ToDos(programs_[i]->text());
        form.files[i] = ToDos(files_[i]->text());
    }
    return form;
}

}  // namespace doza
