// The About box: program title, version line and an OK button.
#include "about_box.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/program_identity.h"
#include "dialog_placement.h"

namespace doza {

// Builds the box on the stack and blocks in exec until OK or the window's close button ends it;
// the labels, layout and button are all parented to the box, so they are deleted with it when the
// function returns.
void ShowAboutBox(QWidget* parent) {
    ProgramDialog box(parent);
    box.setObjectName(QStringLiteral("AboutBox"));
    box.setWindowTitle(QString::fromUtf8(kApplicationTitle));
    auto* layout = new QVBoxLayout(&box);
    // SetFixedSize makes the box take exactly its layout's size hint, so it cannot be resized and
    // grows only with its contents.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(32, 20, 32, 16);

    auto* title = new QLabel(QString::fromUtf8(kProgramTitle), &box);
    title->setObjectName(QStringLiteral("Label_title"));
    QFont titleFont = title->font();
    titleFont.setBold(true);
    // The title is scaled from the inherited point size, e.g. a 9 pt default becomes 12.6 pt.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);

    auto* version = new QLabel(QStringLiteral("Version ") + QString::fromUtf8(kVersionText), &box);
    version->setObjectName(QStringLiteral("Label_version"));
    version->setAlignment(Qt::AlignCenter);
    layout->addWidget(version);

    auto* ok = new QPushButton(QStringLiteral("OK"), &box);
    ok->setObjectName(QStringLiteral("Button_ok"));
    // As the default button, OK is the one Enter presses.
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &box, &QDialog::accept);
    layout->addSpacing(8);
    layout->addWidget(ok, 0, Qt::AlignCenter);
    box.exec();
}

}  // namespace doza
