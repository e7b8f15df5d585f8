// The inverse design form: the unknown, the target force and where it acts.
#include "design_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "base/program_identity.h"
#include "qt_ui.h"
#include "shared_dialogs.h"

namespace doza {

// Builds the inverse design form from a copy of a Ui::DesignForm and hands an updated copy back
// through Form(). The two combo boxes start at the form's stored indices, and the force edit
// starts with the form's DOS-code-page text. The unit and the lengths are shown read-only. The
// help button emits HelpTextRequested with the form's own help number rather than going through
// the base dialog's HelpRequested signal.
DesignDialog::DesignDialog(const Ui::DesignForm& form, QWidget* parent) : ProgramDialog(parent), form_(form) {
    setObjectName(QStringLiteral("DesignDialog"));
    setWindowTitle(QString::fromUtf8(kApplicationTitle) + QStringLiteral(" - Auslegen"));
    auto* grid = new QGridLayout(this);

    // Each label goes in column 0 with the field as its buddy, so the label's & shortcut moves
    // focus to the field; the field goes in column 1, which is the column that stretches.
    auto addRow = [&](int row, const char* labelName, const QString& caption, QWidget* field) {
        auto* label = new QLabel(caption, this);
        label->setObjectName(QString::fromLatin1(labelName));
        label->setBuddy(field);
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
    };

    unknown_ = new QComboBox(this);
    unknown_->setObjectName(QStringLiteral("Combo_unknown"));
    unknown_->addItems({QString::fromUtf8("Federstärke t"), QStringLiteral("Anzahl Wellen N"),
                        QString::fromUtf8("Federhöhe L0")});
    // The stored index is a position in the item list above, so reordering the items changes what
    // a saved index means.
    unknown_->setCurrentIndex(form.unknown);
    addRow(0, "Label_unknown", QStringLiteral("&Gesucht"), unknown_);

    target_ = new QComboBox(this);
    target_->setObjectName(QStringLiteral("Combo_target"));
    target_->addItems({QStringLiteral("Federkraft F1 bei L1"), QStringLiteral("Federkraft F2 bei L2")});
    target_->setCurrentIndex(form.target);
    addRow(1, "Label_target", QStringLiteral("&Vorgabe"), target_);

    force_ = new QLineEdit(FromDos(form.force), this);
    force_->setObjectName(QStringLiteral("Edit_force"));
    addRow(2, "Label_force", QStringLiteral("&Kraft"), force_);
    auto* unit = new QLabel(FromDos(form.forceUnit), this);
    unit->setObjectName(QStringLiteral("Label_forceu"));
    grid->addWidget(unit, 2, 2);

    // The lengths text is information only, spanning all three columns; nothing reads it back.
    auto* lengths = new QLabel(FromDos(form.lengths), this);
    lengths->setObjectName(QStringLiteral("Label_lengths"));
    grid->addWidget(lengths, 3, 0, 1, 3);

    auto* buttons = OkCancelButtons(this);
    // A help-role button does not accept or reject the dialog, so asking for help leaves the form
    // open.
    auto* help = buttons->addButton(QStringLiteral("&Hilfetext"), QDialogButtonBox::HelpRole);
    help->setObjectName(QStringLiteral("Button_helptext"));
    connect(help, &QPushButton::clicked, this, [this] { emit HelpTextRequested(form_.helpNumber); });
    grid->addWidget(buttons, 4, 0, 1, 3);
    grid->setColumnStretch(1, 1);

    // The preset force comes up selected, so typing replaces it at once.
    force_->setFocus();
    force_->selectAll();
}

Ui::DesignForm DesignDialog::Form() const {
    // Form() starts from the stored copy, so the unit, lengths and help number come back
    // unchanged.
    Ui::DesignForm form = form_;
    form.unknown = unknown_->currentIndex();
    form.target = target_->currentIndex();
    form.force = ToDos(force_->text());
    return form;
}

}  // namespace doza
