// The coordinate-system form: the drawing-plane directions of the 3D axes.
#include "coordinate_system_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <cmath>

#include "qt_ui.h"
#include "report/text_functions.h"
#include "shared_dialogs.h"

namespace doza {

// Builds one row per axis, made of a label, an edit holding the form's angle text and a scroll bar
// that follows it, then a row of preset buttons and the OK, Cancel and help buttons below them.
CoordinateSystemDialog::CoordinateSystemDialog(const Ui::CoordinateSystemForm& form, QWidget* parent)
    : ProgramDialog(parent) {
    setObjectName(QStringLiteral("TForm_cadutil8"));
    setWindowTitle(QStringLiteral("Coordinate System"));
    auto* grid = new QGridLayout(this);
    static constexpr const char* kAxes[3] = {"x", "y", "z"};
    for (std::size_t i = 0; i < edits_.size(); ++i) {
        grid->addWidget(new QLabel(QString::fromLatin1(kAxes[i]), this), static_cast<int>(i), 0);
        edits_[i] = new QLineEdit(FromDos(form.angles[i]), this);
        edits_[i]->setObjectName(QStringLiteral("Edit_") + QString::fromLatin1(kAxes[i]));
        // -360 switches an axis off; the bar covers that and one full turn.
        bars_[i] = new QScrollBar(Qt::Horizontal, this);
        bars_[i]->setObjectName(QStringLiteral("ScrollBar_") + QString::fromLatin1(kAxes[i]));
        bars_[i]->setRange(-360, 360);
        // The bar starts at the rounded angle, so "22.6" puts it at 23. A value beyond -360..360
        // is clamped by the bar's range, but the edit keeps the original text.
        bars_[i]->setValue(static_cast<int>(std::lround(ParseReal(form.angles[i]))));
        bars_[i]->setMinimumWidth(180);
        QLineEdit* edit = edits_[i];
        QScrollBar* bar = bars_[i];
        // Moving the bar writes its whole-number value into the edit, so dragging replaces a typed
        // "12.5" with an integer text.
        connect(bar, &QScrollBar::valueChanged, edit,
                [edit](int value) { edit->setText(QString::number(value)); });
        // The blocker stops the bar's valueChanged from writing back into the edit. Otherwise a
        // typed "12.5" would become "13" as soon as editing ends.
        connect(edit, &QLineEdit::editingFinished, bar, [edit, bar] {
            const QSignalBlocker quiet(bar);
            bar->setValue(static_cast<int>(std::lround(ParseReal(ToDos(edit->text())))));
        });
        grid->addWidget(edits_[i], static_cast<int>(i), 1);
        grid->addWidget(bars_[i], static_cast<int>(i), 2);
    }
    auto* presets = new QDialogButtonBox(this);
    // Each clicked lambda keeps the three angle pointers. They point at string literals, which
    // live for the whole program.
    auto addPreset = [&](const char* caption, const char* x, const char* y, const char* z) {
        auto* button = presets->addButton(QString::fromLatin1(caption), QDialogButtonBox::ActionRole);
        connect(button, &QPushButton::clicked, this, [this, x, y, z] { SetAngles(x, y, z); });
    };
    addPreset("xy", "0", "90", "-360");
    addPreset("xz", "0", "-360", "90");
    addPreset("yz", "-360", "0", "90");
    addPreset("<", "15", "90", "210");
    grid->addWidget(presets, 3, 0, 1, 3);

    auto* buttons = OkCancelButtons(this);
    SetHelpNumber(form.helpNumber);
    AddHelpButton(buttons, "Button_help", QStringLiteral("&Hilfetext"));
    grid->addWidget(buttons, 4, 0, 1, 3);
}

// Puts the preset texts into the edits exactly as given. The bars move silently, so their
// valueChanged does not rewrite those texts.
void CoordinateSystemDialog::SetAngles(const char* x, const char* y, const char* z) {
    const char* texts[3] = {x, y, z};
    for (std::size_t i = 0; i < edits_.size(); ++i) {
        edits_[i]->setText(QString::fromLatin1(texts[i]));
        const QSignalBlocker quiet(bars_[i]);
        bars_[i]->setValue(static_cast<int>(std::lround(ParseReal(texts[i]))));
    }
}

// The result comes from the edits' texts converted to the DOS code page, not from the bars. Text
// that does not parse as a number is returned as typed.
std::array<std::string, 3> CoordinateSystemDialog::Angles() const {
    std::array<std::string, 3> texts;
    for (std::size_t i = 0; i < edits_.size(); ++i) texts[i] = ToDos(edits_[i]->text());
    return texts;
}

}  // namespace doza
