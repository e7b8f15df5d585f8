// The window of the table of project files: the scan in slices between events, the grid, the
// column sort and the opening of a chosen row; every step is a core function.
#include "project_table_window.h"

#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "base/app_context.h"
#include "exchange/spreadsheet_exchange.h"
#include "project_table_model.h"
#include "qt_ui.h"
#include "shell/project_table.h"

namespace doza {

namespace {

// The scan reads files for this long before the window answers events again.
constexpr int kSliceMilliseconds = 40;
// Passed to hooks_.showHelp by the Help menu.
constexpr int kHelpNumber = 3400;

}  // namespace

// Only builds the window. The scan starts in showEvent, after the window is on screen. The
// progress bar runs from 0 to the number of files.
ProjectTableWindow::ProjectTableWindow(AppContext& ctx, ProjectTable& table, Hooks hooks, QWidget* parent)
    : ProgramDialog(parent), ctx_(ctx), table_(table), hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("ProjectTableWindow"));
    setWindowTitle(FromDos(ProjectTableCaption(ctx_)));
    auto* layout = new QVBoxLayout(this);

    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("tableMenu"));
    QMenu* file = bar->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("tableFileMenu"));
    QAction* exportAction = file->addAction(tr("&Export Excel"), this, &ProjectTableWindow::Export);
    exportAction->setObjectName(QStringLiteral("tableExportExcel"));
    file->addSeparator();
    QAction* exitAction = file->addAction(tr("E&xit"), this, &QDialog::accept);
    exitAction->setObjectName(QStringLiteral("tableExit"));
    QMenu* help = bar->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("tableHelpMenu"));
    QAction* helpAction = help->addAction(tr("&Help"), this, [this] {
        if (hooks_.showHelp) hooks_.showHelp(kHelpNumber);
    });
    helpAction->setObjectName(QStringLiteral("tableHelp"));
    layout->setMenuBar(bar);

    model_ = new ProjectTableModel(table_, this);
    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("tableGrid"));
    grid_->setModel(model_);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows are 4 pixels taller than the font.
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 4);
    grid_->horizontalHeader()->setSectionsClickable(true);
    grid_->horizontalHeader()->setDefaultSectionSize(64);
    grid_->setColumnWidth(0, 110);
    // The date needs the room of its ten characters; the drawing number and material are fixed.
    grid_->setColumnWidth(1, 90);
    grid_->setColumnWidth(2, 90);
    grid_->setColumnWidth(18, 120);
    // After a sort, the same view row holds another file. Clearing `lastOpenedRow_` lets a click
    // on that row open it again.
    connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        model_->SortBy(column);
        lastOpenedRow_ = -1;
    });
    // If both `clicked` and `activated` fire for one row, OpenRow's `lastOpenedRow_` check ignores
    // the second call.
    connect(grid_, &QTableView::clicked, this, [this](const QModelIndex& index) { OpenRow(index.row()); });
    connect(grid_, &QTableView::activated, this, [this](const QModelIndex& index) { OpenRow(index.row()); });
    layout->addWidget(grid_, 1);

    progressText_ = new QLabel(this);
    progressText_->setObjectName(QStringLiteral("tableProgressText"));
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("tableProgress"));
    progress_->setRange(0, static_cast<int>(table_.Files.size()));
    progressText_->setBuddy(progress_);
    layout->addWidget(progressText_);
    layout->addWidget(progress_);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(tr("&OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("tableOk"));
    QPushButton* cancel = buttons->addButton(tr("&Abbrechen"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("tableCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(900, 520);
}

// `started_` makes this run only at the first show, so hiding and showing the window does not
// restart the scan. The zero timer lets the window paint before the first slice runs.
void ProjectTableWindow::showEvent(QShowEvent* event) {
    ProgramDialog::showEvent(event);
    if (started_) return;
    started_ = true;
    scanning_ = !table_.ScanDone();
    if (scanning_)
        QTimer::singleShot(0, this, &ProjectTableWindow::ReadSlice);
    else
        FinishScan();
}

// A stop sets `scanning_` to false, which makes a slice already queued return at once. Each slice
// ends by queuing the next one with a zero timer, so clicks and Esc are handled between slices.
void ProjectTableWindow::ReadSlice() {
    if (!scanning_) return;
    QElapsedTimer clock;
    clock.start();
    // Files are read until the scan is done or 40 ms have passed. The time is checked only between
    // files, so one file that takes longer still completes.
    while (!table_.ScanDone() && clock.elapsed() < kSliceMilliseconds) {
        setWindowTitle(FromDos(ProjectTableScanCaption(table_.Files[table_.NextFile])));
        ReadNextProjectFile(ctx_, table_);
    }
    // Rows read in this slice are shown before the progress bar is updated.
    model_->TakeNewRows();
    progress_->setValue(static_cast<int>(table_.NextFile));
    progressText_->setText(
        tr("%1 of %2 files read (Esc stops)").arg(table_.NextFile).arg(table_.Files.size()));
    if (table_.ScanDone())
        FinishScan();
    else
        QTimer::singleShot(0, this, &ProjectTableWindow::ReadSlice);
}

// Also reached from reject before the scan is done. The rows read so far stay, and TakeNewRows
// shows any not yet taken. The scan caption is replaced by the table's caption.
void ProjectTableWindow::FinishScan() {
    scanning_ = false;
    model_->TakeNewRows();
    progress_->hide();
    progressText_->hide();
    setWindowTitle(FromDos(ProjectTableCaption(ctx_)));
}

// Esc or Abbrechen during the scan only stops it and keeps the window open. A second reject closes
// the window.
void ProjectTableWindow::reject() {
    if (scanning_) {
        FinishScan();
        return;
    }
    ProgramDialog::reject();
}

void ProjectTableWindow::OpenRow(int row) {
    // Nothing opens during the scan. Opening the same row twice in a row is ignored until a sort
    // clears `lastOpenedRow_`.
    if (scanning_ || row < 0 || row == lastOpenedRow_) return;
    lastOpenedRow_ = row;
    OpenProjectTableRow(ctx_, table_, static_cast<std::size_t>(row));
    if (hooks_.afterOpen) hooks_.afterOpen();
}

void ProjectTableWindow::Export() {
    ExportProjectTable(ctx_, table_);
    // The abort flag is cleared after the export, whatever the export left in it.
    ctx_.AbortFlag = false;
}

}  // namespace doza
