// The help picture window and the help picture manager ("TForm_hilfebild"): the help picture
// of the context painted at its own size, and the manager's list, buttons and commands.
#pragma once

#include <QWidget>
#include <optional>

#include "dialog_placement.h"

class QListWidget;

namespace doza {

struct AppContext;

// Paints the help picture of the context (AppContext::help) at the picture's pixel size.
class HelpPictureView : public QWidget {
    Q_OBJECT
public:
    explicit HelpPictureView(AppContext& ctx, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AppContext& ctx_;
};

// The help picture window: the picture and "OK".
class HelpPictureWindow : public ProgramDialog {
    Q_OBJECT
public:
    explicit HelpPictureWindow(AppContext& ctx, QWidget* parent = nullptr);
};

// The help picture manager: the index lines and the command lines, the picture of the chosen
// line, and "OK", "&Hilfe", "&Neu", "&Ändern", "&Einfügen", "&Löschen" and the two arrows.
class HelpPictureManagerWindow : public ProgramDialog {
    Q_OBJECT
public:
    explicit HelpPictureManagerWindow(AppContext& ctx, QWidget* parent = nullptr);

    // Runs the line chosen in the list: a picture line shows its picture, a command line runs
    // its command.
    void ChooseLine(int row);

private:
    // The picture line selected (0-based), nothing when a command line or none is.
    std::optional<std::size_t> SelectedPicture() const;
    // Fills the list from the index, selecting `row` when there is one.
    void FillList(int row);
    // Runs one of the commands, then shows the list again.
    void RunCommand(int command);
    void Move(int step);

    AppContext& ctx_;
    QListWidget* list_;
    HelpPictureView* view_;
};

}  // namespace doza
