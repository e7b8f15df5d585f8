// The print dialog and the printer information window.
#include "print_settings_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "base/app_context.h"
#include "printing.h"
#include "qt_ui.h"
#include "shared_dialogs.h"

namespace doza {

namespace {

// Puts the caption in column 0 and the edit in column 1 of `row`. The buddy link makes the
// caption's & mnemonic move focus to the edit. Both widgets are parented to `parent`, so the
// dialog owns them.
QLineEdit* LabelledEdit(QGridLayout* grid, int row, const QString& caption, const char* name, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    label->setBuddy(edit);
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1);
    return edit;
}

// Adds the radio button to the box's layout, so the box must already have a layout; the
// constructor sets one before each call. Registering it in `group` keeps only one button of the
// box checked, and `id` is its number there.
QRadioButton* Radio(QGroupBox* box, QButtonGroup* group, const QString& caption, const char* name, int id) {
    auto* radio = new QRadioButton(caption, box);
    radio->setObjectName(QString::fromLatin1(name));
    group->addButton(radio, id);
    box->layout()->addWidget(radio);
    return radio;
}

// With auto-default off, a focused button does not become the default. Enter therefore does not
// click it, and these buttons never take over from OK.
QPushButton* Button(const QString& caption, const char* name, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

}  // namespace

// Builds the rows top to bottom: the printer name and button; the scale and origin grid beside the
// shading and orientation groups; the database and help buttons; and OK/Cancel. The controls are
// filled from `form` only at the end. `printer_` and `ctx_` are references, so both must outlive
// the dialog.
PrintSettingsDialog::PrintSettingsDialog(AppContext& ctx, const PrintSettingsForm& form, QPrinter& printer,
                                         QWidget* parent)
    : ProgramDialog(parent), ctx_(ctx), form_(form), printer_(printer) {
    setObjectName(QStringLiteral("TForm_printconf"));
    SetHelpNumber(form.HelpNumber);  // F1
    setWindowTitle(QStringLiteral("Ausdruck"));
    auto* layout = new QVBoxLayout(this);

    auto* printerRow = new QHBoxLayout;
    printerName_ = new QLabel(this);
    printerName_->setObjectName(QStringLiteral("Label_printer"));
    printerName_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Room for about 40 average characters, the same count that ShowPrinterName keeps of the name.
    printerName_->setMinimumWidth(printerName_->fontMetrics().averageCharWidth() * 40);
    auto* printerButton = Button(QStringLiteral("&Drucker..."), "Button_printer", this);
    printerRow->addWidget(printerName_, 1);
    printerRow->addWidget(printerButton);
    layout->addLayout(printerRow);

    auto* grid = new QGridLayout;
    scaleX_ = LabelledEdit(grid, 0, QString::fromUtf8("Maßstab &x"), "Edit_scalex", this);
    scaleY_ = LabelledEdit(grid, 1, QString::fromUtf8("Maßstab &y"), "Edit_scaley", this);
    // The origins take mnemonics of their own: "x" and "y" belong to the scales.
    originX_ = LabelledEdit(grid, 2, QStringLiteral("U&rsprung x"), "Edit_xorigin", this);
    originY_ = LabelledEdit(grid, 3, QStringLiteral("Ursprun&g y"), "Edit_yorigin", this);
    frame_ = new QCheckBox(QStringLiteral("&Umrandung"), this);
    frame_->setObjectName(QStringLiteral("CheckBox_umrandung"));
    fit_ = new QCheckBox(QStringLiteral("&anpassen"), this);
    fit_->setObjectName(QStringLiteral("CheckBox_anpassen"));
    grid->addWidget(frame_, 4, 0, 1, 2);
    grid->addWidget(fit_, 5, 0, 1, 2);

    auto* shading = new QGroupBox(QStringLiteral("Schattierung"), this);
    shading->setObjectName(QStringLiteral("RadioGroup_printmono"));
    shading->setLayout(new QVBoxLayout);
    // Parented to the box, so the group is deleted with it. It keeps each pair exclusive: checking
    // one radio unchecks the other, which Show relies on.
    auto* shadingGroup = new QButtonGroup(shading);
    mono_ = Radio(shading, shadingGroup, QStringLiteral("&Monochrom"), "RadioButton_mono", 0);
    colour_ = Radio(shading, shadingGroup, QStringLiteral("&Color / Graustufen"), "RadioButton_color", 1);
    auto* orientation = new QGroupBox(QStringLiteral("Ausdruck"), this);
    orientation->setObjectName(QStringLiteral("RadioGroup_hochquer"));
    orientation->setLayout(new QVBoxLayout);
    auto* orientationGroup = new QButtonGroup(orientation);
    portrait_ = Radio(orientation, orientationGroup, QStringLiteral("Hochf&ormat"), "RadioButton_portrait", 0);
    landscape_ = Radio(orientation, orientationGroup, QStringLiteral("&Querformat"), "RadioButton_landscape", 1);
    auto* groups = new QVBoxLayout;
    groups->addWidget(shading);
    groups->addWidget(orientation);
    auto* middle = new QHBoxLayout;
    middle->addLayout(grid);
    middle->addLayout(groups);
    layout->addLayout(middle);

    auto* tableRow = new QHBoxLayout;
    auto* dbButton = Button(QStringLiteral("Date&nbank"), "Button_db", this);
    auto* appendButton = Button(QString::fromUtf8("Ü&bernehmen Datenbank"), "Button_append", this);
    auto* helpButton = Button(QStringLiteral("&Hilfe"), "Button_help", this);
    tableRow->addWidget(dbButton);
    tableRow->addWidget(appendButton);
    tableRow->addStretch(1);
    tableRow->addWidget(helpButton);
    layout->addLayout(tableRow);
    layout->addWidget(OkCancelButtons(this));

    connect(printerButton, &QPushButton::clicked, this, &PrintSettingsDialog::ChoosePrinter);
    connect(dbButton, &QPushButton::clicked, this, &PrintSettingsDialog::ChooseStored);
    connect(appendButton, &QPushButton::clicked, this, &PrintSettingsDialog::StoreCurrent);
    // The help number comes from the form given at construction, not from the controls.
    connect(helpButton, &QPushButton::clicked, this, [this] { emit HelpTextRequested(form_.HelpNumber); });

    // Show checks one radio of each pair, so Form() never finds both of a pair unchecked.
    Show(form_);
    ShowPrinterName();
}

// Changes only the controls and never `form_`. After ChooseStored, the fields that have no control
// still come from the construction-time form. Text fields pass through FromDos because the form
// holds DOS code-page strings.
void PrintSettingsDialog::Show(const PrintSettingsForm& form) {
    scaleX_->setText(FromDos(form.ScaleX));
    scaleY_->setText(FromDos(form.ScaleY));
    originX_->setText(FromDos(form.OriginX));
    originY_->setText(FromDos(form.OriginY));
    frame_->setChecked(form.Frame);
    fit_->setChecked(form.Fit);
    (form.Monochrome ? mono_ : colour_)->setChecked(true);
    (form.Landscape ? landscape_ : portrait_)->setChecked(true);
}

// Starts from the stored copy so fields without a control, such as HelpNumber, pass through
// unchanged. Only the edited fields are overwritten. Colour and portrait are not read, because
// exclusivity makes them the opposite of `mono_` and `landscape_`.
PrintSettingsForm PrintSettingsDialog::Form() const {
    PrintSettingsForm form = form_;
    form.ScaleX = ToDos(scaleX_->text());
    form.ScaleY = ToDos(scaleY_->text());
    form.OriginX = ToDos(originX_->text());
    form.OriginY = ToDos(originY_->text());
    form.Frame = frame_->isChecked();
    form.Fit = fit_->isChecked();
    form.Monochrome = mono_->isChecked();
    form.Landscape = landscape_->isChecked();
    return form;
}

void PrintSettingsDialog::ShowPrinterName() {
    // right(40) keeps the last 40 characters. A 50-character "PDF: …" name loses its first 10, so
    // the file name at the end stays visible.
    printerName_->setText(PrinterDisplayName(printer_).right(40));
}

// The radio choice is pushed into the printer first, so the system dialog opens with it. This
// stays in the printer even if the dialog is cancelled. On accept, the dialog may have changed
// printer and orientation, so both are read back and the radios are made to match.
void PrintSettingsDialog::ChoosePrinter() {
    printer_.setPageOrientation(landscape_->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPrintDialog dialog(&printer_, this);
    // Leaves out the page range choice.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted) return;
    ShowPrinterName();
    const bool landscape = printer_.pageLayout().orientation() == QPageLayout::Landscape;
    (landscape ? landscape_ : portrait_)->setChecked(true);
}

// The chooser starts from what the controls show. They are refilled only when it returns true,
// with the form it changed.
void PrintSettingsDialog::ChooseStored() {
    PrintSettingsForm form = Form();
    if (ChooseStoredPrintSetting(ctx_, form)) Show(form);
}

// Stores what the controls show, not the form the dialog was opened with.
void PrintSettingsDialog::StoreCurrent() { StorePrintSetting(ctx_, Form()); }

// The printer is read once here, so later changes to it are not reflected. Each row of
// PrinterInfoRows becomes a label cell and a value cell.
PrinterInfoWindow::PrinterInfoWindow(QPrinter& printer, QWidget* parent) : ProgramDialog(parent) {
    setObjectName(QStringLiteral("TForm_printerinfo"));
    setWindowTitle(QStringLiteral("Printer Info"));
    auto* layout = new QVBoxLayout(this);
    const auto rows = PrinterInfoRows(printer);
    auto* grid = new QTableWidget(static_cast<int>(rows.size()), 2, this);
    grid->setObjectName(QStringLiteral("StringGrid_info"));
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    // No edit triggers, so the table is read-only.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        grid->setItem(row, 0, new QTableWidgetItem(rows[static_cast<std::size_t>(row)].first));
        grid->setItem(row, 1, new QTableWidgetItem(rows[static_cast<std::size_t>(row)].second));
    }
    // Column widths are fitted first, so the label column matches its longest label. Then the last
    // section stretches over the rest of the width.
    grid->resizeColumnsToContents();
    grid->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(grid);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("Button_ok"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    resize(420, 520);
}

}  // namespace doza
