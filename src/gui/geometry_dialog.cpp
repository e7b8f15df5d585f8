// The geometry dialog on its model in spring/geometry_input: labels, edits, unit labels, the copy
// buttons and the unit switch.
#include "geometry_dialog.h"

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
    QString text = FromDos(dosText).replace(QLatin1Char('&'), QStringLiteral("&&"));
    const qsizetype symbol = text.lastIndexOf(QLatin1Char(' ')) + 1;
    const qsizetype symbolLength = text.size() - symbol;
    text.insert(symbol + (symbolLength > 1 ? 1 : 0), QLatin1Char('&'));
    return text;
}

QString EditToLabelName(const char* editName) {
    return QString::fromLatin1(editName).replace(QStringLiteral("Edit_"), QStringLiteral("Label_"));
}

}  // namespace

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
        if (*info.unitName) {
            auto* unit = new QLabel(this);
            unit->setObjectName(QString::fromLatin1(info.unitName));
            units_[static_cast<std::size_t>(i)] = unit;
            fields->addWidget(unit, i, 2);
        }
        edits_[static_cast<std::size_t>(i)] = edit;
    }

    // The small buttons beside L1 and L2 are for the mouse; Tab passes them by.
    auto smallButton = [&](const char* name, const QString& caption, int row) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(QString::fromLatin1(name));
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoDefault(false);
        button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("Lc")) * 3);
        fields->addWidget(button, row, 3);
        return button;
    };
    auto* l0 = smallButton("Button_l1l0", QStringLiteral("&L0"), kFieldL1);
    auto* lc = smallButton("Button_l2lc", QStringLiteral("L&c"), kFieldL2);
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
    connect(metric, &QPushButton::clicked, this, [this] { Fill(ToggleGeometryUnits(ctx_, Texts())); });

    auto* layout = new QGridLayout(this);
    layout->addLayout(fields, 0, 0);
    layout->addLayout(buttons, 0, 1);
    layout->setHorizontalSpacing(16);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Tab runs down the fields, then over the buttons.
    for (int i = 0; i + 1 < kGeometryFieldCount; ++i)
        setTabOrder(edits_[static_cast<std::size_t>(i)], edits_[static_cast<std::size_t>(i) + 1]);

    Fill(GeometryFieldTexts(ctx_));
    edits_[kFieldDe]->setFocus();
    edits_[kFieldDe]->selectAll();
}

GeometryTexts GeometryDialog::Texts() const {
    GeometryTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = ToDos(edits_[i]->text());
    return texts;
}

void GeometryDialog::Fill(const GeometryTexts& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i) edits_[i]->setText(FromDos(texts[i]));
    const QString unit = FromDos(GeometryUnitText(ctx_));
    for (auto* label : units_)
        if (label) label->setText(unit);
}

}  // namespace doza
