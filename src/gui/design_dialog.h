// The inverse design form ("Auslegen"): which value to find, for which force at L1 or L2.
#pragma once

#include "base/ui.h"
#include "dialog_placement.h"

class QComboBox;
class QLineEdit;

namespace doza {

class DesignDialog : public ProgramDialog {
    Q_OBJECT
public:
    explicit DesignDialog(const Ui::DesignForm& form, QWidget* parent = nullptr);
    // The form with the choices and the typed force (DOS code page).
    Ui::DesignForm Form() const;

signals:
    void HelpTextRequested(int helpNumber);

private:
    Ui::DesignForm form_;
    QComboBox* unknown_ = nullptr;
    QComboBox* target_ = nullptr;
    QLineEdit* force_ = nullptr;
};

}  // namespace doza
