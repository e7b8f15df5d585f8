// The diagram limits form: the four axis limits around a sketch of the chart.
#include "diagram_limits_dialog.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "qt_ui.h"
#include "shared_dialogs.h"

namespace doza {

// Lays out the four axis-limit edits around a disabled frame that stands for the chart, and reads
// them back as DOS-code-page text. Index order is x min, y min, x max, y max throughout: in the
// form's edits, its computed values, the object names and the returned array. Calculate fills the
// edits with the computed values without closing the dialog.
DiagramLimitsDialog::DiagramLimitsDialog(const Ui::DiagramLimitsForm& form, QWidget* parent)
    : ProgramDialog(parent) {
    setObjectName(QStringLiteral("TEinDiagramLimits"));
    setWindowTitle(FromDos(form.caption));
    auto* grid = new QGridLayout(this);
    // This order must match edits_, form.edits and form.computed.
    static constexpr const char* kNames[4] = {"Edit_xmin", "Edit_ymin", "Edit_xmax", "Edit_ymax"};
    for (std::size_t i = 0; i < edits_.size(); ++i) {
        edits_[i] = new QLineEdit(FromDos(form.edits[i]), this);
        edits_[i]->setObjectName(QString::fromLatin1(kNames[i]));
    }
    auto* yTitle = new QLabel(FromDos(form.yTitle), this);
    yTitle->setObjectName(QStringLiteral("Label_y"));
    auto* xTitle = new QLabel(FromDos(form.xTitle), this);
    xTitle->setObjectName(QStringLiteral("Label_x"));
    // A disabled frame stands for the chart; the limits sit at its corners.
    auto* chart = new QFrame(this);
    chart->setFrameShape(QFrame::Box);
    chart->setEnabled(false);
    chart->setMinimumSize(200, 120);
    grid->addWidget(yTitle, 0, 0);
    // Y max sits top-left and y min bottom-left of the frame; x min and x max sit below its left
    // and right ends, as on the chart's axes.
    grid->addWidget(edits_[3], 1, 0, Qt::AlignTop);
    grid->addWidget(edits_[1], 2, 0, Qt::AlignBottom);
    grid->addWidget(chart, 1, 1, 2, 2);
    grid->addWidget(edits_[0], 3, 1, Qt::AlignLeft);
    grid->addWidget(edits_[2], 3, 2, Qt::AlignRight);
    grid->addWidget(xTitle, 4, 2, Qt::AlignRight);

    auto* buttons = OkCancelButtons(this);
    auto* calculate = buttons->addButton(QStringLiteral("Calculate"), QDialogButtonBox::ActionRole);
    calculate->setObjectName(QStringLiteral("Button_calc"));
    // computed is copied when the dialog is built, so Calculate always restores the values the
    // form arrived with, whatever has been typed since.
    connect(calculate, &QPushButton::clicked, this, [this, computed = form.computed] {
        for (std::size_t i = 0; i < edits_.size(); ++i) edits_[i]->setText(FromDos(computed[i]));
    });
    // The help button asks for the help text of this number through the base dialog's
    // HelpRequested signal.
    SetHelpNumber(form.helpNumber);
    AddHelpButton(buttons, "Button_help", QStringLiteral("&Hilfetext"));
    grid->addWidget(buttons, 5, 0, 1, 3);
}

std::array<std::string, 4> DiagramLimitsDialog::Edits() const {
    std::array<std::string, 4> texts;
    // Texts are returned in the same order the edits were filled from.
    for (std::size_t i = 0; i < edits_.size(); ++i) texts[i] = ToDos(edits_[i]->text());
    return texts;
}

}  // namespace doza
