// The help picture window and the help picture manager window.
#include "help_picture_window.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/app_context.h"
#include "base/program_identity.h"
#include "display_list_painter.h"
#include "help/hpgl_picture.h"
#include "help/picture_index.h"
#include "qt_ui.h"

namespace doza {

// The view is fixed at its size hint, so layouts can neither stretch nor shrink it and the picture
// is always shown at kHelpPictureAreaWidth by kHelpPictureAreaHeight pixels.
HelpPictureView::HelpPictureView(AppContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("HelpPictureView"));
    setFixedSize(sizeHint());
}

QSize HelpPictureView::sizeHint() const { return {kHelpPictureAreaWidth, kHelpPictureAreaHeight}; }

// Replays ctx_.help.Picture on every paint, so whatever picture the context holds at that moment
// is shown; the result of PaintDisplayList is not used here.
void HelpPictureView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintDisplayList(painter, ctx_.help.Picture, ScreenReplayOptions(ctx_.settings), true);
}

HelpPictureWindow::HelpPictureWindow(AppContext& ctx, QWidget* parent) : ProgramDialog(parent) {
    setObjectName(QStringLiteral("HelpPictureWindow"));
    setWindowTitle(QString::fromUtf8(kApplicationTitle) + QStringLiteral(" Hilfebild"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new HelpPictureView(ctx, this));
    auto* buttons = new QDialogButtonBox(this);
    auto* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("Button_ok"));
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}

HelpPictureManagerWindow::HelpPictureManagerWindow(AppContext& ctx, QWidget* parent)
    : ProgramDialog(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("TForm_hilfebild"));
    setWindowTitle(QString::fromUtf8(kApplicationTitle) + QStringLiteral(" Hilfebilder"));
    setWindowFlag(Qt::Tool);
    SetHelpNumber(kPictureManagerHelpNumber);

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("ListBox_hilfebild"));
    // A fixed-pitch font keeps the columns of the index lines aligned, and the list is at least as
    // wide as 62 'x' characters.
    QFont fixed(QStringLiteral("Monospace"));
    fixed.setStyleHint(QFont::TypeWriter);
    list_->setFont(fixed);
    list_->setMinimumWidth(list_->fontMetrics().horizontalAdvance(QString(62, QLatin1Char('x'))));
    // Activation (double click or Enter) passes every row to ChooseLine, so command lines run only
    // this way.
    connect(list_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { ChooseLine(list_->row(item)); });
    // Moving onto a picture line (click or arrow keys) shows it; commands run on a double click
    // or Enter.
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        // Only picture rows are followed on a change of selection; a row of -1 still passes this
        // test and reaches ChooseLine, which ignores it.
        if (row < static_cast<int>(ctx_.help.Index.size())) ChooseLine(row);
    });
    view_ = new HelpPictureView(ctx_, this);

    auto* buttons = new QVBoxLayout;
    // Auto-default is off for every button so that focus never makes one of them the default; only
    // OK is made the default explicitly.
    auto addButton = [&](const char* name, const QString& caption, auto action) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(QString::fromLatin1(name));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, action);
        buttons->addWidget(button);
        return button;
    };
    addButton("Button_ok", QStringLiteral("OK"), [this] { accept(); })->setDefault(true);
    addButton("Button_help", QStringLiteral("&Hilfe"), [this] { RequestHelp(false); });
    addButton("Button_neu", QStringLiteral("&Neu"), [this] { RunCommand(static_cast<int>(PictureListCommand::Add)); });
    addButton("Button_aendern", QStringLiteral("\u00C4&ndern"),
              [this] { RunCommand(static_cast<int>(PictureListCommand::Change)); });
    addButton("Button_einfuegen", QStringLiteral("&Einf\u00FCgen"),
              [this] { RunCommand(static_cast<int>(PictureListCommand::Insert)); });
    addButton("Button_loeschen", QStringLiteral("&L\u00F6schen"),
              [this] { RunCommand(static_cast<int>(PictureListCommand::Delete)); });
    auto addArrow = [&](const char* name, Qt::ArrowType arrow, const QString& tip, int step) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(name));
        button->setArrowType(arrow);
        button->setToolTip(tip);
        connect(button, &QToolButton::clicked, this, [this, step] { Move(step); });
        buttons->addWidget(button);
    };
    addArrow("Button_up", Qt::UpArrow, QStringLiteral("Voriges Bild"), -1);
    addArrow("Button_down", Qt::DownArrow, QStringLiteral("N\u00E4chstes Bild"), 1);
    buttons->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(list_);
    layout->addWidget(view_);
    layout->addLayout(buttons);
    // Selecting row 0 draws the first picture through the currentRowChanged signal; -1 leaves an
    // empty index with no selection.
    FillList(ctx_.help.Index.empty() ? -1 : 0);
}

// The lines are the picture lines of the index followed by the command lines; ChooseLine and
// SelectedPicture rely on the first Index.size() rows being pictures.
void HelpPictureManagerWindow::FillList(int row) {
    list_->clear();
    for (const std::string& line : PictureManagerLines(ctx_.help.Index)) list_->addItem(FromDos(line));
    // After clear() the list has no current row, so selecting a valid row emits currentRowChanged
    // and shows that picture.
    if (row >= 0 && row < list_->count()) list_->setCurrentRow(row);
}

std::optional<std::size_t> HelpPictureManagerWindow::SelectedPicture() const {
    const int row = list_->currentRow();
    if (row < 0 || row >= static_cast<int>(ctx_.help.Index.size())) return std::nullopt;
    return static_cast<std::size_t>(row);
}

// A row at or past the picture count is a command: with 3 pictures, row 4 runs command 1, so the
// command lines must follow the order of PictureListCommand.
void HelpPictureManagerWindow::ChooseLine(int row) {
    const int pictures = static_cast<int>(ctx_.help.Index.size());
    if (row < 0) return;
    if (row < pictures) {
        // Moving the selection comes back here through the list's signal.
        if (list_->currentRow() != row) {
            // setCurrentRow re-enters ChooseLine through currentRowChanged with the row already
            // current, and that call draws the picture; returning here keeps it from being drawn
            // twice.
            list_->setCurrentRow(row);
            return;
        }
        ShowIndexPicture(ctx_, static_cast<std::size_t>(row));
        view_->update();
        return;
    }
    RunCommand(row - pictures);
}

void HelpPictureManagerWindow::RunCommand(int command) {
    // The selection is read before the command runs, so its row can be restored afterwards even
    // when the command changes the index.
    const std::optional<std::size_t> selected = SelectedPicture();
    // AbortFlag is cleared before and after, so an abort left from an earlier action cannot stop
    // the command and one raised inside it does not outlast it.
    ctx_.AbortFlag = false;
    switch (static_cast<PictureListCommand>(command)) {
        case PictureListCommand::Add:
            AddHelpPicture(ctx_);
            break;
        case PictureListCommand::Delete:
            DeleteHelpPicture(ctx_, selected);
            break;
        case PictureListCommand::Change:
            ChangeHelpPicture(ctx_, selected);
            break;
        case PictureListCommand::Insert:
            InsertHelpPicture(ctx_);
            break;
        case PictureListCommand::Print:
            PrintHelpPicture(ctx_, selected);
            break;
    }
    ctx_.AbortFlag = false;
    ctx_.shell.CurrentHelpNumber = kPictureManagerHelpNumber;
    const int count = static_cast<int>(ctx_.help.Index.size());
    // The old row is kept but capped to the new last picture: row 5 with 5 pictures left gives 4;
    // no selection gives 0, and an empty index gives -1 either way.
    const int row = selected ? std::min(static_cast<int>(*selected), count - 1) : (count > 0 ? 0 : -1);
    // Filling the list selects the row again, which draws its picture; an empty list shows none.
    FillList(row);
    // With no row selected nothing draws through the list, so the view is repainted here from the
    // picture PrepareHelpPicture leaves in the context.
    if (row < 0) {
        PrepareHelpPicture(ctx_);
        view_->update();
    }
}

void HelpPictureManagerWindow::Move(int step) {
    const int count = static_cast<int>(ctx_.help.Index.size());
    if (count == 0) return;
    const int row = std::clamp(list_->currentRow() + step, 0, count - 1);
    ChooseLine(row);
}

}  // namespace doza
