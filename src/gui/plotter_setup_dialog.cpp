// The plotter set-up dialog: controls, file and folder pickers, and the live command line.
#include "plotter_setup_dialog.h"

#include <QCheckBox>
#include <algorithm>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "cad/plotter_command.h"
#include "qt_ui.h"
#include "shared_dialogs.h"

namespace doza {

namespace {

// The choices of the editable font box, in this order; the last entry is an extra choice for other
// fonts.
constexpr const char* kPostscriptFonts[] = {
    "Times-Roman", "Times-Italic", "Times-Bold", "Times-BoldItalic", "Helvetica", "Helvetica-Oblique",
    "Helvetica-Bold", "Helvetica-BoldOblique", "Helvetica-Narrow", "Helvetica-Narrow-Oblique",
    "Helvetica-Narrow-Bold", "Helvetica-Narrow-BoldOblique", "Courier", "Courier-Oblique", "Courier-Bold",
    "Courier-BoldOblique", "Palatino-Roman", "Palatino-Italic", "Palatino-Bold", "Palatino-BoldItalic",
    "AvantGarde-Book", "AvantGarde-Demi", "AvantGarde-BookOblique", "AvantGarde-DemiOblique", "Bookman-Light",
    "Bookman-Demi", "Bookman-LightItalic", "Bookman-DemiItalic", "NewCenturySchlbk-Roman", "NewCenturySchlbk-Bold",
    "NewCenturySchlbk-Italic", "NewCenturySchlbk-BoldItalic", "ZapfChancery-MediumItalic", "Symbol",
    "andere Schriften"};

QLineEdit* NamedEdit(const std::string& text, const char* name, QWidget* parent) {
    auto* edit = new QLineEdit(FromDos(text), parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

// The mnemonic in the caption moves focus to the buddy control.
QLabel* BuddyLabel(const QString& caption, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setBuddy(buddy);
    return label;
}

// Auto-default is off so focusing these buttons never makes them the default, leaving Enter to the
// dialog's default button.
QPushButton* SmallButton(const QString& caption, const char* name, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

}  // namespace

// form_ keeps the form as given: Form starts from this copy, so its fields with no control pass
// through unchanged, and the '<' button reads its temp directory.
PlotterSetupDialog::PlotterSetupDialog(const Ui::PlotterSetupForm& form, QWidget* parent)
    : ProgramDialog(parent), form_(form) {
    setObjectName(QStringLiteral("TForm_kalipen"));
    SetHelpNumber(form.helpNumber);  // F1
    setWindowTitle(QStringLiteral("KALIPEN"));
    // The dialog is a column: the program row, the format and interface boxes side by side, the
    // grid of plot values, and the command line above the buttons.
    auto* layout = new QVBoxLayout(this);

    auto* programRow = new QHBoxLayout;
    program_ = NamedEdit(form.programPath, "Edit_program", this);
    auto* programPick = SmallButton(QStringLiteral("..."), "Button_program", this);
    programRow->addWidget(BuddyLabel(QStringLiteral("KALIPEN &Programmverzeichnis"), program_, this));
    programRow->addWidget(program_, 1);
    programRow->addWidget(programPick);
    layout->addLayout(programRow);

    auto* middle = new QHBoxLayout;
    auto* formatBox = new QGroupBox(QStringLiteral("Ausgabeformat"), this);
    formatBox->setObjectName(QStringLiteral("RadioGroup_format"));
    auto* formatLayout = new QVBoxLayout(formatBox);
    const char* formatCaptions[5] = {"HP-GL &Laserjet (HPL)", "Post&script (PS)", "HP-GL Pl&otter (PLT)",
                                     "HP-GL/&2 (PL2)", "&Aristo (ART)"};
    for (int i = 0; i < 5; ++i) {
        formats_[i] = new QRadioButton(QString::fromLatin1(formatCaptions[i]), formatBox);
        formats_[i]->setObjectName(QStringLiteral("RadioButton_format%1").arg(i + 1));
        formatLayout->addWidget(formats_[i]);
    }
    // Out-of-range values are clamped so one format is always checked: 7 gives 4, and -1 gives 0.
    formats_[std::clamp(form.format, 0, 4)]->setChecked(true);
    middle->addWidget(formatBox);

    auto* interfaceBox = new QGroupBox(QStringLiteral("Ausgabeschnittstelle"), this);
    interfaceBox->setObjectName(QStringLiteral("RadioGroup_interface"));
    auto* interfaceGrid = new QGridLayout(interfaceBox);
    const char* interfaceCaptions[3] = {"s&eriell", "pa&rallel", "&Datei"};
    for (int i = 0; i < 3; ++i) {
        interfaces_[i] = new QRadioButton(QString::fromLatin1(interfaceCaptions[i]), interfaceBox);
        interfaces_[i]->setObjectName(QStringLiteral("RadioButton_interface%1").arg(i + 1));
        interfaceGrid->addWidget(interfaces_[i], i, 0);
    }
    // The interface is clamped to 0..2 in the same way.
    interfaces_[std::clamp(form.interface, 0, 2)]->setChecked(true);
    comPort_ = new QSpinBox(interfaceBox);
    comPort_->setObjectName(QStringLiteral("Spin_com"));
    // The ports run from 1 to 4; on setValue, QSpinBox clamps a stored 0 or 9 to 1 or 4.
    comPort_->setRange(1, 4);
    comPort_->setValue(form.comPort);
    comPort_->setPrefix(QStringLiteral("COM"));
    lptPort_ = new QSpinBox(interfaceBox);
    lptPort_->setObjectName(QStringLiteral("Spin_lpt"));
    lptPort_->setRange(1, 4);
    lptPort_->setValue(form.lptPort);
    lptPort_->setPrefix(QStringLiteral("LPT"));
    folder_ = NamedEdit(form.outputFolder, "Edit_folder", interfaceBox);
    auto* folderPick = SmallButton(QStringLiteral("D&ir..."), "Button_folder", interfaceBox);
    auto* folderBack = SmallButton(QStringLiteral("<"), "Button_tempfolder", interfaceBox);
    interfaceGrid->addWidget(comPort_, 0, 1);
    interfaceGrid->addWidget(lptPort_, 1, 1);
    interfaceGrid->addWidget(folder_, 2, 1);
    interfaceGrid->addWidget(folderPick, 2, 2);
    interfaceGrid->addWidget(folderBack, 2, 3);
    interfaceGrid->setColumnStretch(1, 1);
    middle->addWidget(interfaceBox, 1);
    layout->addLayout(middle);

    auto* grid = new QGridLayout;
    scale_ = NamedEdit(form.scale, "Edit_scale", this);
    // The fit check box replaces the scale with 0; see Update and Form.
    fitScale_ = new QCheckBox(QString::fromUtf8("Maßstab a&npassen ?"), this);
    fitScale_->setObjectName(QStringLiteral("CheckBox_fit"));
    fitScale_->setChecked(form.fitScale);
    rotate_ = new QCheckBox(QStringLiteral("Plot um &90 Grad drehen ?"), this);
    rotate_->setObjectName(QStringLiteral("CheckBox_rotate"));
    rotate_->setChecked(form.rotate);
    shiftX_ = NamedEdit(form.shiftX, "Edit_shiftx", this);
    shiftY_ = NamedEdit(form.shiftY, "Edit_shifty", this);
    widthFactor_ = NamedEdit(form.widthFactor, "Edit_widthfactor", this);
    font_ = new QComboBox(this);
    font_->setObjectName(QStringLiteral("ComboBox_font"));
    // The box is editable, so a font outside the list can be typed, and setCurrentText shows the
    // stored name even when it is not in the list.
    font_->setEditable(true);
    for (const char* name : kPostscriptFonts) font_->addItem(QString::fromLatin1(name));
    font_->setCurrentText(FromDos(form.font));
    grid->addWidget(BuddyLabel(QString::fromUtf8("&Maßstab"), scale_, this), 0, 0);
    grid->addWidget(scale_, 0, 1);
    grid->addWidget(fitScale_, 0, 2);
    grid->addWidget(rotate_, 1, 2);
    grid->addWidget(BuddyLabel(QStringLiteral("Nullpunktverschiebung in &x-Richtung"), shiftX_, this), 1, 0);
    grid->addWidget(shiftX_, 1, 1);
    grid->addWidget(BuddyLabel(QStringLiteral("Nullpunktverschiebung in &y-Richtung"), shiftY_, this), 2, 0);
    grid->addWidget(shiftY_, 2, 1);
    grid->addWidget(BuddyLabel(QStringLiteral("&Textbreitenfaktor"), widthFactor_, this), 3, 0);
    grid->addWidget(widthFactor_, 3, 1);
    grid->addWidget(BuddyLabel(QStringLiteral("Postscript-&Zeichensatz"), font_, this), 4, 0);
    grid->addWidget(font_, 4, 1, 1, 2);
    layout->addLayout(grid);

    layout->addWidget(new QLabel(QStringLiteral("Command Line:"), this));
    // The label text can be selected so the command line can be copied.
    line_ = new QLabel(this);
    line_->setObjectName(QStringLiteral("Label_commandline"));
    line_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    line_->setWordWrap(true);
    layout->addWidget(line_);
    layout->addWidget(OkCancelButtons(this));

    // The signals are connected only after every control has its starting value, so building the
    // dialog does not run Update; it runs once at the end. From then on each change recomputes the
    // line.
    for (auto* radio : formats_) connect(radio, &QRadioButton::toggled, this, &PlotterSetupDialog::Update);
    for (auto* radio : interfaces_) connect(radio, &QRadioButton::toggled, this, &PlotterSetupDialog::Update);
    for (QLineEdit* edit : {program_, folder_, scale_, shiftX_, shiftY_, widthFactor_})
        connect(edit, &QLineEdit::textChanged, this, &PlotterSetupDialog::Update);
    connect(comPort_, &QSpinBox::valueChanged, this, &PlotterSetupDialog::Update);
    connect(lptPort_, &QSpinBox::valueChanged, this, &PlotterSetupDialog::Update);
    connect(fitScale_, &QCheckBox::toggled, this, &PlotterSetupDialog::Update);
    connect(rotate_, &QCheckBox::toggled, this, &PlotterSetupDialog::Update);
    connect(font_, &QComboBox::currentTextChanged, this, &PlotterSetupDialog::Update);
    connect(programPick, &QPushButton::clicked, this, [this] {
        const QString chosen = QFileDialog::getOpenFileName(
            this, QStringLiteral("KALIPEN"), QString(),
            QStringLiteral("KALIPEN for Windows (wkalipen.exe);;KALIPEN for MS-DOS (kalipen.exe);;* (*)"));
        // A cancelled dialog returns an empty string, which leaves the path as it was.
        if (!chosen.isEmpty()) program_->setText(chosen);
    });
    connect(folderPick, &QPushButton::clicked, this, [this] {
        // The folder picker starts at the folder in the edit.
        const QString chosen = QFileDialog::getExistingDirectory(this, QStringLiteral("Dir"), folder_->text());
        if (!chosen.isEmpty()) folder_->setText(chosen);
    });
    // '<' restores the temp directory of the form the dialog was opened with, not an edited value.
    connect(folderBack, &QPushButton::clicked, this, [this] { folder_->setText(FromDos(form_.tempDirectory)); });
    Update();
}

// Each radio loop keeps the last checked index; if none is checked, the value from form_ stays.
// With fitting on, the scale is "0" whatever the edit holds.
Ui::PlotterSetupForm PlotterSetupDialog::Form() const {
    Ui::PlotterSetupForm form = form_;
    form.programPath = ToDos(program_->text());
    for (int i = 0; i < 5; ++i)
        if (formats_[i]->isChecked()) form.format = i;
    for (int i = 0; i < 3; ++i)
        if (interfaces_[i]->isChecked()) form.interface = i;
    form.comPort = comPort_->value();
    form.lptPort = lptPort_->value();
    form.outputFolder = ToDos(folder_->text());
    form.fitScale = fitScale_->isChecked();
    form.scale = form.fitScale ? std::string("0") : ToDos(scale_->text());
    form.rotate = rotate_->isChecked();
    form.shiftX = ToDos(shiftX_->text());
    form.shiftY = ToDos(shiftY_->text());
    form.widthFactor = ToDos(widthFactor_->text());
    form.font = ToDos(font_->currentText());
    return form;
}

std::string PlotterSetupDialog::Line() const { return ToDos(line_->text()); }

// Reads the controls through Form. It then enables only the control of the chosen interface (COM
// for 0, LPT for 1, folder for 2), and the font box only for Postscript (format 1).
void PlotterSetupDialog::Update() {
    const Ui::PlotterSetupForm form = Form();
    comPort_->setEnabled(form.interface == 0);
    lptPort_->setEnabled(form.interface == 1);
    folder_->setEnabled(form.interface == 2);
    if (form.fitScale) {
        // Signals are blocked so that setting the text does not call Update again from inside
        // itself; the line is right anyway because Form already gives "0". Unchecking fit leaves
        // the 0 in the edit.
        const QSignalBlocker quiet(scale_);
        scale_->setText(QStringLiteral("0"));
    }
    scale_->setEnabled(!form.fitScale);
    font_->setEnabled(form.format == 1);
    // The line shown is built by PlotterDialogLine from the same form read above, so it matches
    // the controls.
    line_->setText(FromDos(PlotterDialogLine(form)));
}

}  // namespace doza
