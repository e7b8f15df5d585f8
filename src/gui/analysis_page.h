// The analysis page (View -> Analyse): the table of the analysis, the findings with cause and
// remedy, the Goodman diagram and the sources of the formulas.
#pragma once

#include "base/ui.h"
#include "dialog_placement.h"

namespace doza {

class AnalysisPageDialog : public ProgramDialog {
    Q_OBJECT
public:
    explicit AnalysisPageDialog(const Ui::AnalysisPage& page, QWidget* parent = nullptr);

signals:
    void HelpTextRequested(int helpNumber);
};

}  // namespace doza
