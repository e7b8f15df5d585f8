// Size, place and scale of the program's dialogs, from the two percentages of the configuration.
#pragma once

#include <QDialog>
#include <QObject>

class QDialogButtonBox;

namespace doza {

struct Settings;

// The base of every dialog of the program. The placement applies to these only: the toolkit's
// own message boxes and file, colour and font dialogs keep theirs.
class ProgramDialog : public QDialog {
    Q_OBJECT
public:
    // Centred over the main window; sized and scaled but left where it opens (the text input
    // dialog); or only scaled, keeping a place and size of its own (the text viewer's saved one).
    enum class Placement { Centred, NotCentred, OwnPlace };

    using QDialog::QDialog;
    Placement PlacementKind() const { return placement_; }
    void SetPlacement(Placement placement) { placement_ = placement; }
    // Set once the placement was applied: it happens on the first showing only.
    bool Placed() const { return placed_; }
    void MarkPlaced() { placed_ = true; }

    // The help number of the dialog's help buttons and of F1; 0 means the program's current one.
    int HelpNumber() const { return helpNumber_; }
    void SetHelpNumber(int number) { helpNumber_ = number; }
    // Adds "&Hilfetext" (Button_helptext) and "Hilfe&bild" (Button_helppicture) to `box`; they
    // ask for the help of the dialog's help number and leave the dialog open.
    void AddHelpButtons(QDialogButtonBox* box);
    // One help button for the help text, with its own name and caption.
    void AddHelpButton(QDialogButtonBox* box, const char* objectName, const QString& caption, bool picture = false);
    // Asks for the help text or the help picture of the dialog's help number.
    void RequestHelp(bool picture) { emit HelpRequested(helpNumber_, picture); }

signals:
    void HelpRequested(int helpNumber, bool picture);

private:
    Placement placement_ = Placement::Centred;
    bool placed_ = false;
    int helpNumber_ = 0;
};

// The dialog placement: the dialog takes the main window's font and every element (fonts, sizes
// given to widgets, margins and spacing of layouts) is scaled by `elementScale` percent; the
// window's size is multiplied by `windowScale` percent; left := main left + max((main width -
// width) div 2, 0), top := main top + max((main height - height) div 2, 0) + 20. Without a main
// window the screen's free area stands in for it.
void PlaceDialog(ProgramDialog& dialog, int windowScale, int elementScale, const QWidget* mainWindow);

// The main window of a dialog: the top of its chain of parents (none without a parent).
const QWidget* MainWindowOf(const QWidget& dialog);

// Applies the placement to every program dialog when it is first shown, with the percentages
// of `settings` as they are at that moment. Installed on the application while it lives.
class DialogPlacer : public QObject {
public:
    explicit DialogPlacer(const Settings& settings);
    ~DialogPlacer() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const Settings& settings_;
};

}  // namespace doza
