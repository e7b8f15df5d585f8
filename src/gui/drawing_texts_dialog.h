// The drawing texts form ("TEingabetext1"): drawing name, second name line, number, two remarks.
#pragma once

#include "base/ui.h"
#include "shared_dialogs.h"

class QLineEdit;

namespace doza {

class DrawingTextsDialog : public FormDialog {
    Q_OBJECT
public:
    DrawingTextsDialog(const Ui::DrawingTextsForm& form, QWidget* parent = nullptr);
    // The edited texts in the DOS code page, each within its limit.
    void Store(Ui::DrawingTextsForm& form) const;

private:
    QLineEdit* name_;
    QLineEdit* name2_;
    QLineEdit* number_;
    QLineEdit* remark1_;
    QLineEdit* remark2_;
};

}  // namespace doza
