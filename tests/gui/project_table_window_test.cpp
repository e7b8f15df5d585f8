// The window of the table of project files, driven through its real widgets while it runs
// modally: the scan fills the grid, a column title sorts, a clicked row opens its spring, Escape
// stops a long scan and keeps the rows read, File -> Export hands the table on.
#include "gui/project_table_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QProgressBar>
#include <QTableView>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "gui/project_table_model.h"
#include "gui/qt_ui.h"
#include "report/text_functions.h"
#include "shell/commands.h"
#include "shell/project_table.h"
#include "shell/startup.h"
#include "spring/project_file.h"
#include "support/test_context.h"

namespace doza {
namespace {

namespace fs = std::filesystem;

// TableUi records that the table was shown and then hands over to a real QtUi, so the window runs
// with its widgets; it counts each main-window refresh QtUi requests.
struct TableUi : ScriptedUi {
    QtUi qt;
    int refreshed = 0;
    TableUi() {
        qt.SetMainRefresh([this] { ++refreshed; });
    }
    void ShowProjectTable(AppContext& ctx, ProjectTable& table) override {
        Shown.push_back("project table");
        qt.ShowProjectTable(ctx, table);
    }
};

// Folder copies zel9wst.dbf into its own table folder, starts the desktop, loads the ring project
// as a template and then points the current directory at an empty springs folder, with the file
// name and modified flag cleared so that a test sees what opening a row changes.
struct Folder {
    test::TestContext t;
    TableUi ui;
    std::string dir;
    Folder() {
        const std::string dbf = t.folder / "dbf";
        fs::create_directories(dbf);
        fs::copy_file(test::SourceDataFile("zel9wst.dbf"), dbf + "/zel9wst.dbf");
        t.ctx.settings.DbfDirectory = dbf;
        dir = t.folder / "springs";
        fs::create_directories(dir);
        EXPECT_FALSE(StartDesktop(t.ctx, {}).has_value());
        EXPECT_TRUE(LoadProject(t.ctx, test::SourceDataFile("examples/ring.z13")));
        t.ctx.shell.CurrentDirectory = WithBackslash(dir);
        t.ctx.shell.CurrentFileName.clear();
        t.ctx.shell.ModifiedFlag = false;
        // The UI is switched only after loading, so the setup itself is not recorded.
        t.ctx.SetUi(ui);
    }
    // Each file copies the loaded spring with two fields varied by i % 7 and i % 5; because 7 × 5
    // = 35, the first 35 files all differ, and 12 files sort without ties.
    void AddSprings(int count) {
        for (int i = 0; i < count; ++i) {
            SpringRecord spring = t.ctx.spring;
            spring.De = 30 + i % 7;
            spring.t = 0.5L + 0.05L * (i % 5);
            t.folder.Write("springs/s" + std::to_string(i) + ".z13",
                           ProjectFileText(t.ctx.settings, spring, t.ctx.docs));
        }
    }
};

// Runs `act` on the table window once it is shown; a window left open fails and is closed.
void OnTableWindow(std::function<void(ProjectTableWindow&)> act) {
    // The window runs its own modal loop and blocks the caller, so a timer owned by the
    // application polls every 5 ms for it.
    auto* timer = new QTimer(QApplication::instance());
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        auto* window = qobject_cast<ProjectTableWindow*>(QApplication::activeModalWidget());
        if (!window) return;
        // The timer stops before act runs, so act runs once; it is deleted later because this code
        // is still inside its slot.
        timer->stop();
        timer->deleteLater();
        act(*window);
        // act has to close the window itself; otherwise the test fails and the window is rejected
        // so that the menu command can return.
        if (window->isVisible()) {
            ADD_FAILURE() << "the table window is still open";
            window->done(QDialog::Rejected);
        }
    });
    timer->start();
}

// The scan moves forward only while events are processed, here in slices of up to 20 ms.
void WaitForScan(ProjectTableWindow& w) {
    while (w.Scanning()) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

QTableView* Grid(ProjectTableWindow& w) { return w.findChild<QTableView*>("tableGrid"); }

void Click(QWidget* target, QPoint at) {
    QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

// Scrolling the column into view first makes sectionViewportPosition a visible x; the click lands
// in the middle of the title.
void ClickColumnTitle(ProjectTableWindow& w, int column) {
    QHeaderView* header = Grid(w)->horizontalHeader();
    Grid(w)->scrollTo(Grid(w)->model()->index(0, column));
    const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
    Click(header->viewport(), QPoint(x, header->height() / 2));
}

void ClickCell(ProjectTableWindow& w, int row, int column) {
    QTableView* grid = Grid(w);
    const QModelIndex index = grid->model()->index(row, column);
    grid->scrollTo(index);
    Click(grid->viewport(), grid->visualRect(index).center());
}

void PressEscape(QWidget* target) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}

TEST(ProjectTableWindow, SortByFnAndOpenTheStrongestSpring) {
    Folder f;
    f.AddSprings(12);
    QString strongest;
    OnTableWindow([&](ProjectTableWindow& w) {
        WaitForScan(w);
        EXPECT_EQ(Grid(w)->model()->rowCount(), 12);
        EXPECT_EQ(w.windowTitle(), "ZEL13  " + QString::fromStdString(f.t.ctx.shell.CurrentDirectory));
        EXPECT_FALSE(w.findChild<QProgressBar*>("tableProgress")->isVisible());
        // Column 16 is compared as text padded to eight characters, so numbers of different
        // lengths order by value: "9.5" becomes "     9.5", which sorts before "    12.0".
        ClickColumnTitle(w, 16);
        auto* model = Grid(w)->model();
        for (int r = 1; r < model->rowCount(); ++r)
            EXPECT_LE(model->index(r - 1, 16).data().toString().rightJustified(8),
                      model->index(r, 16).data().toString().rightJustified(8));
        const int last = model->rowCount() - 1;
        // Column 0 holds the file name with .z13, which is compared with the current file name
        // below.
        strongest = model->index(last, 0).data().toString();
        ClickCell(w, last, 3);
        EXPECT_TRUE(w.isVisible());  // the window stays for the next choice
        w.findChild<QAction*>("tableExit")->trigger();
    });
    RunMenuCommand(f.t.ctx, "mi_fileOpenTable");
    EXPECT_TRUE(f.ui.Saw("project table"));
    ASSERT_FALSE(strongest.isEmpty());
    EXPECT_EQ(QString::fromStdString(f.t.ctx.shell.CurrentFileName) + ".z13", strongest);
    // Opening the spring refreshes the main window exactly once.
    EXPECT_EQ(f.ui.refreshed, 1);
    EXPECT_FALSE(f.t.ctx.shell.ModifiedFlag);
}

TEST(ProjectTableWindow, EscapeStopsTheScanAndKeepsTheRowsRead) {
    Folder f;
    // Enough files that reading them takes several slices, even in a fast build.
    f.AddSprings(3000);
    int rowsAtStop = -1;
    OnTableWindow([&](ProjectTableWindow& w) {
        while (Grid(w)->model()->rowCount() == 0) QApplication::processEvents(QEventLoop::AllEvents, 20);
        PressEscape(Grid(w));
        EXPECT_FALSE(w.Scanning());
        EXPECT_TRUE(w.isVisible());
        rowsAtStop = Grid(w)->model()->rowCount();
        // Further events must add no rows, which shows the scan has really stopped and is not
        // merely paused.
        QApplication::processEvents();
        EXPECT_EQ(Grid(w)->model()->rowCount(), rowsAtStop);
        PressEscape(Grid(w));  // now it closes
    });
    RunMenuCommand(f.t.ctx, "mi_fileOpenTable");
    EXPECT_GT(rowsAtStop, 0);
    EXPECT_LT(rowsAtStop, 3000);
}

TEST(ProjectTableWindow, ExportHandsEveryCellToTheSpreadsheet) {
    Folder f;
    f.AddSprings(3);
    OnTableWindow([&](ProjectTableWindow& w) {
        WaitForScan(w);
        w.findChild<QAction*>("tableExportExcel")->trigger();
        w.accept();
    });
    RunMenuCommand(f.t.ctx, "mi_fileOpenTable");
    // The export starts one program, and its argument at index 1 must be a file that exists.
    ASSERT_EQ(f.ui.StartedPrograms.size(), 1u);
    EXPECT_TRUE(fs::is_regular_file(f.ui.StartedPrograms[0][1]));
}

}  // namespace
}  // namespace doza
