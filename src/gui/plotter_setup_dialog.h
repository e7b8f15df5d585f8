// The plotter set-up dialog (caption "KALIPEN"): the controls of the plotting program's command
// line and the line they make, shown under "Command Line:".
#pragma once

#include <array>

#include "base/ui.h"
#include "dialog_placement.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace doza {

class PlotterSetupDialog : public ProgramDialog {
    Q_OBJECT
public:
    explicit PlotterSetupDialog(const Ui::PlotterSetupForm& form, QWidget* parent = nullptr);
    Ui::PlotterSetupForm Form() const;
    // The line shown under "Command Line:" (DOS code page).
    std::string Line() const;

private:
    void Update();

    Ui::PlotterSetupForm form_;
    QLineEdit* program_ = nullptr;
    std::array<QRadioButton*, 5> formats_{};
    std::array<QRadioButton*, 3> interfaces_{};
    QSpinBox* comPort_ = nullptr;
    QSpinBox* lptPort_ = nullptr;
    QLineEdit* folder_ = nullptr;
    QLineEdit* scale_ = nullptr;
    QCheckBox* fitScale_ = nullptr;
    QCheckBox* rotate_ = nullptr;
    QLineEdit* shiftX_ = nullptr;
    QLineEdit* shiftY_ = nullptr;
    QLineEdit* widthFactor_ = nullptr;
    QComboBox* font_ = nullptr;
    QLabel* line_ = nullptr;
};

}  // namespace doza
