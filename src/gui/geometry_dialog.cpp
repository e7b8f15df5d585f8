// The geometry dialog on its model in spring/geometry_input: labels, edits, unit labels, the copy
// buttons and the unit switch.
#include "geometry_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/app_context.h"
#include "base/program_identity.h"
#include "qt_ui.h"

namespace doza {

namespace {

// The label with its mnemonic on the symbol at its end: "Außendurchmesser D&e", "Federstärke &t".
// Two-letter symbols take their second letter, so De, Di and L0, L1, L2 stay apart.
QString LabelWithMnemonic(const std::string& dosText) {
    // Literal ampersands are doubled first so they show as '&' and are not taken as mnemonics. The
    // symbol starts after the last space. For "Außendurchmesser De" it starts at index 17 and is 2
    // long, so '&' goes before 'e'; for "Federstärke &t" it is 1 long, so '&' goes before 't'. A
    // text without a space gives index 0.
    QString text = FromDos(dosText).replace(QLatin1Char('&'), QStringLiteral("&&"));
    const qsizetype symbol = text.lastIndexOf(QLatin1Char(' ')) + 1;
    const qsizetype symbolLength = text.size() - symbol;
    text.insert(symbol + (symbolLength > 1 ? 1 : 0), QLatin1Char('&'));
    return text;
}

// The label's object name follows from its edit's: only the "Edit_" prefix changes to "Label_", so
// "Edit_x" becomes "Label_x".
QString EditToLabelName(const char* editName) {
    return QString::fromLatin1(editName).replace(QStringLiteral("Edit_"), QStringLiteral("Label_"));
}

}  // namespace

// Builds one grid row per GeometryFields() entry, then rows for turns, arrangement, shims and
// bore, the two copy buttons in column 3 and the button column on the right. Tab order is set
// before the fields are filled from ctx_.
GeometryDialog::GeometryDialog(AppContext& ctx, QWidget* parent) : FormDialog(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("GeometryDialog"));
    setWindowTitle(QString::fromUtf8(kApplicationTitle));

    auto* fields = new QGridLayout;
    fields->setColumnStretch(1, 1);
    fields->setHorizontalSpacing(10);
    const auto& infos = GeometryFields();
    for (int i = 0; i < kGeometryFieldCount; ++i) {
        const GeometryFieldInfo& info = infos[static_cast<std::size_t>(i)];
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(info.editName));
        edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * 12);
        auto* label = new QLabel(LabelWithMnemonic(info.labelText), this);
        label->setObjectName(EditToLabelName(info.editName));
        label->setBuddy(edit);
        fields->addWidget(label, i, 0);
        fields->addWidget(edit, i, 1);
        // A field with an empty unit name gets no unit label; its units_ slot stays null, and
        // Fill() skips it.
        if (*info.unitName) {
            auto* unit = new QLabel(this);
            unit->setObjectName(QString::fromLatin1(info.unitName));
            units_[static_cast<std::size_t>(i)] = unit;
            fields->addWidget(unit, i, 2);
        }
        edits_[static_cast<std::size_t>(i)] = edit;
    }

    // Several turns and the bore the spring works in.
    const int turnsRow = kGeometryFieldCount;
    // The extra rows start just below the last geometry field, at row kGeometryFieldCount.
    turns_ = new QLineEdit(this);
    turns_->setObjectName(QStringLiteral("Edit_Z"));
    auto* turnsLabel = new QLabel(QStringLiteral("Anzahl Windungen &Z"), this);
    turnsLabel->setObjectName(QStringLiteral("Label_Z"));
    turnsLabel->setBuddy(turns_);
    fields->addWidget(turnsLabel, turnsRow, 0);
    fields->addWidget(turns_, turnsRow, 1);
    arrangement_ = new QComboBox(this);
    arrangement_->setObjectName(QStringLiteral("Combo_arrangement"));
    // Turns() returns the combo's current index, so the item order here must match
    // ArrangementNames().
    for (const std::string& name : ArrangementNames()) arrangement_->addItem(FromDos(name));
    auto* arrangementLabel = new QLabel(QStringLiteral("An&ordnung"), this);
    arrangementLabel->setObjectName(QStringLiteral("Label_arrangement"));
    arrangementLabel->setBuddy(arrangement_);
    fields->addWidget(arrangementLabel, turnsRow + 1, 0);
    fields->addWidget(arrangement_, turnsRow + 1, 1, 1, 3);
    shimEnds_ = new QCheckBox(QStringLiteral("Beila&gen an den Enden"), this);
    shimEnds_->setObjectName(QStringLiteral("Check_shims"));
    fields->addWidget(shimEnds_, turnsRow + 2, 1, 1, 3);
    bore_ = new QLineEdit(this);
    bore_->setObjectName(QStringLiteral("Edit_bore"));
    auto* boreLabel = new QLabel(QStringLiteral("Bohrung&sdurchmesser"), this);
    boreLabel->setObjectName(QStringLiteral("Label_bore"));
    boreLabel->setBuddy(bore_);
    boreUnit_ = new QLabel(this);
    boreUnit_->setObjectName(QStringLiteral("Label_boreu"));
    fields->addWidget(boreLabel, turnsRow + 3, 0);
    fields->addWidget(bore_, turnsRow + 3, 1);
    fields->addWidget(boreUnit_, turnsRow + 3, 2);

    // The small buttons beside L1 and L2 are for the mouse; Tab passes them by.
    auto smallButton = [&](const char* name, const QString& caption, int row) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(QString::fromLatin1(name));
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoDefault(false);
        // The width is three times the width of "Lc", which fits either caption with room to
        // spare.
        button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("Lc")) * 3);
        fields->addWidget(button, row, 3);
        return button;
    };
    auto* l0 = smallButton("Button_l1l0", QStringLiteral("&L0"), kFieldL1);
    auto* lc = smallButton("Button_l2lc", QStringLiteral("L&c"), kFieldL2);
    // Each copy button reads every field, lets the model function change the copy, and writes all
    // fields back, so unsaved edits in other fields are kept.
    connect(l0, &QPushButton::clicked, this, [this] {
        GeometryTexts texts = Texts();
        CopyL0ToL1(texts);
        Fill(texts);
    });
    connect(lc, &QPushButton::clicked, this, [this] {
        GeometryTexts texts = Texts();
        CopyThicknessToL2(texts);
        Fill(texts);
    });

    auto* buttons = new QVBoxLayout;
    auto button = [&](const char* name, const QString& caption) {
        auto* created = new QPushButton(caption, this);
        created->setObjectName(QString::fromLatin1(name));
        buttons->addWidget(created);
        return created;
    };
    auto* ok = button("Button_ok", QStringLiteral("OK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(button("Button_cancel", QStringLiteral("Abbrechen")), &QPushButton::clicked, this,
            &QDialog::reject);
    SetHelpNumber(kGeometryHelpNumber);
    connect(button("Button_helptext", QStringLiteral("&Hilfetext")), &QPushButton::clicked, this,
            [this] { emit HelpTextRequested(kGeometryHelpNumber); });
    connect(button("Button_helppicture", QStringLiteral("Hilfe&bild")), &QPushButton::clicked, this,
            [this] { emit HelpPictureRequested(kGeometryHelpNumber); });
    buttons->addStretch(1);
    auto* metric = button("Button_metric", QStringLiteral("&mm <--> inch"));
    metric->setAutoDefault(false);
    // The order matters. First the turns fields are stored into ctx_, then the geometry texts are
    // converted by the toggle and shown. Only then are the turns fields reread from ctx_, so what
    // the user typed there is not lost by the switch.
    connect(metric, &QPushButton::clicked, this, [this] {
        StoreTurnsFields(ctx_, Turns());
        Fill(ToggleGeometryUnits(ctx_, Texts()));
        FillTurns(TurnsFieldTexts(ctx_));
    });

    auto* layout = new QGridLayout(this);
    layout->addLayout(fields, 0, 0);
    layout->addLayout(buttons, 0, 1);
    layout->setHorizontalSpacing(16);
    // SetFixedSize holds the dialog at its layout's size hint, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Tab runs down the fields, then over the buttons.
    for (int i = 0; i + 1 < kGeometryFieldCount; ++i)
        setTabOrder(edits_[static_cast<std::size_t>(i)], edits_[static_cast<std::size_t>(i) + 1]);
    // From the L2 edit, Tab goes on to the turns edit and then to the remaining controls.
    setTabOrder(edits_[kFieldL2], turns_);
    setTabOrder(turns_, arrangement_);
    setTabOrder(arrangement_, shimEnds_);
    setTabOrder(shimEnds_, bore_);

    // Fill sets every non-null unit label and also boreUnit_, so it must run after all widgets
    // exist.
    Fill(GeometryFieldTexts(ctx_));
    FillTurns(TurnsFieldTexts(ctx_));
    // Focus starts in the De field with its text selected, so typing replaces the value.
    edits_[kFieldDe]->setFocus();
    edits_[kFieldDe]->selectAll();
}

GeometryTexts GeometryDialog::Texts() const {
    GeometryTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = ToDos(edits_[i]->text());
    return texts;
}

TurnsTexts GeometryDialog::Turns() const {
    TurnsTexts texts;
    texts.turns = ToDos(turns_->text());
    texts.arrangement = arrangement_->currentIndex();
    texts.shimEnds = shimEnds_->isChecked();
    texts.bore = ToDos(bore_->text());
    return texts;
}

void GeometryDialog::FillTurns(const TurnsTexts& texts) {
    turns_->setText(FromDos(texts.turns));
    arrangement_->setCurrentIndex(texts.arrangement);
    shimEnds_->setChecked(texts.shimEnds);
    bore_->setText(FromDos(texts.bore));
}

// Every unit label and the bore's unit label get the same text from ctx_, so after the unit switch
// they all change together.
void GeometryDialog::Fill(const GeometryTexts& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i) edits_[i]->setText(FromDos(texts[i]));
    const QString unit = FromDos(GeometryUnitText(ctx_));
    for (auto* label : units_)
        if (label) label->setText(unit);
    boreUnit_->setText(unit);
}

}  // namespace doza
