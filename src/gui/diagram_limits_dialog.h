// The diagram limits form ("TEinDiagramLimits"): the four axis limits around a sketch of the chart.
#pragma once

#include "dialog_placement.h"
#include <array>

#include "base/ui.h"

class QLineEdit;

namespace doza {

class DiagramLimitsDialog : public ProgramDialog {
    Q_OBJECT
public:
    DiagramLimitsDialog(const Ui::DiagramLimitsForm& form, QWidget* parent = nullptr);
    // The four edits (x min, y min, x max, y max) in the DOS code page.
    std::array<std::string, 4> Edits() const;

private:
    std::array<QLineEdit*, 4> edits_{};
};

}  // namespace doza
