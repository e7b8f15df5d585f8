// The drawing texts form: drawing name, second name line, number and two remark lines.
#include "drawing_texts_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "qt_ui.h"
#include "report/text_functions.h"
#include "shared_dialogs.h"
#include "base/program_identity.h"

namespace doza {

// Each of the five rows pairs a named caption with an edit capped at its own limit from the form;
// the two remark lines share remarkLimit.
DrawingTextsDialog::DrawingTextsDialog(const Ui::DrawingTextsForm& form, QWidget* parent)
    : FormDialog(parent) {
    setObjectName(QStringLiteral("TEingabetext1"));
    // An empty caption falls back to the program title.
    setWindowTitle(form.caption.empty() ? QString::fromUtf8(kProgramTitle) : FromDos(form.caption));
    auto* layout = new QFormLayout(this);
    auto addRow = [&](const char* labelName, const QString& label, const char* editName,
                      const std::string& text, int limit) {
        auto* caption = new QLabel(label, this);
        caption->setObjectName(QString::fromLatin1(labelName));
        auto* edit = new QLineEdit(FromDos(text), this);
        edit->setObjectName(QString::fromLatin1(editName));
        edit->setMaxLength(limit);
        // Sizes the edit for `limit` average characters, but no more than 65. A limit of 80
        // therefore gives an edit 65 characters wide that still accepts 80.
        edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * std::min(limit, 65));
        layout->addRow(caption, edit);
        return edit;
    };
    name_ = addRow("Label_zeichname", QStringLiteral("&Zeichnungsname"), "Edit_zeichname", form.name,
                   form.nameLimit);
    name2_ = addRow("Label_zeichname2", QStringLiteral("Zeichnungsname &2"), "Edit_zeichname2", form.name2,
                    form.name2Limit);
    number_ = addRow("Label_zeichnr", QStringLiteral("Zeichnungs&nummer"), "Edit_zeichnr", form.number,
                     form.numberLimit);
    remark1_ =
        addRow("Label_bemerk1", QStringLiteral("Zeile &1"), "Edit_bemerk1", form.remark1, form.remarkLimit);
    remark2_ =
        addRow("Label_bemerk2", QStringLiteral("Zeil&e 2"), "Edit_bemerk2", form.remark2, form.remarkLimit);
    auto* buttons = OkCancelButtons(this);
    layout->addRow(buttons);
}

// Writes into the caller's form, so its limits and caption stay as they were. Each limit is
// clamped to zero before the cast, so a negative limit can never turn into a huge size_t cut
// length.
void DrawingTextsDialog::Store(Ui::DrawingTextsForm& form) const {
    auto text = [](QLineEdit* edit, int limit) {
        return CutTo(ToDos(edit->text()), static_cast<std::size_t>(std::max(limit, 0)));
    };
    form.name = text(name_, form.nameLimit);
    form.name2 = text(name2_, form.name2Limit);
    form.number = text(number_, form.numberLimit);
    form.remark1 = text(remark1_, form.remarkLimit);
    form.remark2 = text(remark2_, form.remarkLimit);
}

}  // namespace doza
