// The dialog placement: font, element scale, window size and centring over the main window.
#include "dialog_placement.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "config/settings.h"

namespace doza {

void ProgramDialog::AddHelpButton(QDialogButtonBox* box, const char* objectName, const QString& caption,
                                  bool picture) {
    // A button of the help role ends no dialog; the help leaves it open.
    auto* button = box->addButton(caption, QDialogButtonBox::HelpRole);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, picture] { RequestHelp(picture); });
}

void ProgramDialog::AddHelpButtons(QDialogButtonBox* box) {
    AddHelpButton(box, "Button_helptext", QStringLiteral("&Hilfetext"));
    AddHelpButton(box, "Button_helppicture", QStringLiteral("Hilfe&bild"), true);
}

namespace {

int Scaled(int value, qreal factor) { return qRound(value * factor); }

QSize Scaled(const QSize& size, qreal factor) {
    return {Scaled(size.width(), factor), Scaled(size.height(), factor)};
}

QFont ScaledFont(QFont font, qreal factor) {
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    else if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, Scaled(font.pixelSize(), factor)));
    return font;
}

// What the dialog's designer fixed in pixels grows with its fonts: sizes given to widgets,
// margins and spacing of layouts, fonts with a size of their own.
void ScaleElements(QDialog& dialog, qreal factor) {
    for (QWidget* child : dialog.findChildren<QWidget*>()) {
        if (child->testAttribute(Qt::WA_SetFont) && (child->font().resolveMask() & QFont::SizeResolved))
            child->setFont(ScaledFont(child->font(), factor));
        const QSize minimum = child->minimumSize();
        const QSize maximum = child->maximumSize();
        if (!minimum.isNull()) child->setMinimumSize(Scaled(minimum, factor));
        if (maximum.width() < QWIDGETSIZE_MAX || maximum.height() < QWIDGETSIZE_MAX)
            child->setMaximumSize(
                maximum.width() < QWIDGETSIZE_MAX ? Scaled(maximum.width(), factor) : QWIDGETSIZE_MAX,
                maximum.height() < QWIDGETSIZE_MAX ? Scaled(maximum.height(), factor) : QWIDGETSIZE_MAX);
    }
    QList<QLayout*> layouts = dialog.findChildren<QLayout*>();
    for (QLayout* layout : layouts) {
        const QMargins margins = layout->contentsMargins();
        layout->setContentsMargins(Scaled(margins.left(), factor), Scaled(margins.top(), factor),
                                   Scaled(margins.right(), factor), Scaled(margins.bottom(), factor));
        if (layout->spacing() > 0) layout->setSpacing(Scaled(layout->spacing(), factor));
    }
}

}  // namespace

const QWidget* MainWindowOf(const QWidget& dialog) {
    const QWidget* top = dialog.parentWidget();
    while (top && top->parentWidget()) top = top->parentWidget();
    return top;
}

void PlaceDialog(ProgramDialog& dialog, int windowScale, int elementScale, const QWidget* mainWindow) {
    const qreal elementFactor = elementScale / 100.0;
    dialog.setFont(ScaledFont(mainWindow ? mainWindow->font() : QApplication::font(), elementFactor));
    if (elementScale != 100) ScaleElements(dialog, elementFactor);
    if (QLayout* layout = dialog.layout()) layout->activate();
    if (dialog.PlacementKind() == ProgramDialog::Placement::OwnPlace) return;

    // A size the dialog was given itself is a designed size and grows with its elements; else
    // the size its contents ask for.
    const QSize designed =
        dialog.testAttribute(Qt::WA_Resized) ? Scaled(dialog.size(), elementFactor) : dialog.sizeHint();
    const QSize size = Scaled(designed, windowScale / 100.0).expandedTo(dialog.minimumSizeHint());
    QLayout* layout = dialog.layout();
    if (layout && layout->sizeConstraint() == QLayout::SetFixedSize) {
        // The layout would snap the window back to its contents at the next change.
        layout->setSizeConstraint(QLayout::SetNoConstraint);
        dialog.setFixedSize(size);
    } else {
        dialog.resize(size);
    }
    if (dialog.PlacementKind() != ProgramDialog::Placement::Centred) return;

    QRect main;
    if (mainWindow)
        main = mainWindow->frameGeometry();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        main = screen->availableGeometry();
    // The frame counts where the platform knows it before the window appears.
    const QSize frame = dialog.frameGeometry().size();
    const int left = main.left() + std::max((main.width() - frame.width()) / 2, 0);
    const int top = main.top() + std::max((main.height() - frame.height()) / 2, 0) + 20;
    dialog.move(left, top);
}

DialogPlacer::DialogPlacer(const Settings& settings) : settings_(settings) { qApp->installEventFilter(this); }

DialogPlacer::~DialogPlacer() {
    if (qApp) qApp->removeEventFilter(this);
}

bool DialogPlacer::eventFilter(QObject* watched, QEvent* event) {
    // The show event comes before the window appears on the screen.
    if (event->type() == QEvent::Show) {
        if (auto* dialog = qobject_cast<ProgramDialog*>(watched); dialog && !dialog->Placed()) {
            dialog->MarkPlaced();
            PlaceDialog(*dialog, settings_.InputWindowScale, settings_.DialogElementScale,
                        MainWindowOf(*dialog));
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace doza
