// The table browse window on the material table, driven through its real widgets while it runs
// modally: choosing a material, cancelling, editing and appending, search, sorting, refusals.
#include "gui/table_browse_window.h"

#include <gtest/gtest.h>

#include <optional>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QFont>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "gui/dbf_table_model.h"
#include "gui/qt_ui.h"
#include "shell/commands.h"
#include "spring/calculation.h"
#include "spring/material_table.h"
#include "support/external_tools.h"
#include "support/test_context.h"
#include "support/write_faults.h"
#include "tables/dbf_browse.h"
#include "tables/dbf_table.h"
#include "tables/dbf_text.h"
#include "tables/table_fixtures.h"

namespace doza {
namespace {

namespace fs = std::filesystem;

// Records like the scripted UI, but the browse window is the real one.
struct BrowsingUi : ScriptedUi {
    QtUi qt;
    bool BrowseTable(AppContext& ctx, const std::string& caption, const std::string& closeOption,
                     int mode) override {
        // The caption goes into the recorded log first, so a test can check both the log and the
        // real window.
        Shown.push_back("browse: " + caption);
        return qt.BrowseTable(ctx, caption, closeOption, mode);
    }
};

// A context whose DBF folder holds a copy of the delivered material table.
struct MaterialFolder {
    test::TestContext t;
    BrowsingUi ui;
    // Members are initialized in declaration order, so t and its folder exist before dbf and table
    // are built from them.
    std::string dbf = t.folder / "dbf";
    std::string table = dbf + "/zel9wst.dbf";
    MaterialFolder() {
        fs::create_directories(dbf);
        // A copy is used so tests can write, pack and change permissions without touching the
        // fixture.
        fs::copy_file(test::SourceDataFile("zel9wst.dbf"), table);
        t.ctx.settings.DbfDirectory = dbf;
        // From here on, the context's UI calls go to ui, so browsing opens the real window while
        // other calls stay scripted.
        t.ctx.SetUi(ui);
    }
};

// Runs `act` on the browse window as soon as it is shown. A window the act leaves open fails
// the test and is cancelled, so nothing waits.
void OnBrowseWindow(std::function<void(TableBrowseWindow&)> act) {
    // The window runs its own modal loop, which only starts after this function returns, so a 5 ms
    // timer polls from inside that loop until the window appears.
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        auto* window = qobject_cast<TableBrowseWindow*>(QApplication::activeModalWidget());
        // Until a TableBrowseWindow is the active modal widget, the timer keeps firing.
        if (!window) return;
        timer->stop();
        // Stopping before act runs keeps nested event loops inside act from calling the lambda
        // again; deleteLater frees the timer, which has no parent, once control is back in the
        // event loop.
        timer->deleteLater();
        act(*window);
        if (window->isVisible()) {
            ADD_FAILURE() << "the browse window is still open";
            // A reject ends the modal call so the test goes on instead of waiting forever.
            window->reject();
        }
    });
    timer->start();
}

QTableView* Grid(TableBrowseWindow& w) { return w.findChild<QTableView*>("DBGrid"); }
QPushButton* Button(TableBrowseWindow& w, const char* name) { return w.findChild<QPushButton*>(name); }
QAction* Item(TableBrowseWindow& w, const char* name) { return w.findChild<QAction*>(name); }
// Label_recno shows the record number and count, such as "1/13", or "neu/13" while a new record is
// being added.
QString Counter(TableBrowseWindow& w) { return w.findChild<QLabel*>("Label_recno")->text(); }
QString Cell(TableBrowseWindow& w, int row, int column) {
    return Grid(w)->model()->index(row, column).data().toString();
}
// An invalid current index yields row -1.
int CurrentRow(TableBrowseWindow& w) { return Grid(w)->currentIndex().row(); }

// A linear search of the name column; -1 means no row has that name.
int RowNamed(TableBrowseWindow& w, const QString& name) {
    for (int row = 0; row < Grid(w)->model()->rowCount(); ++row)
        if (Cell(w, row, 0) == name) return row;
    return -1;
}

// Press and release are sent straight to the target, with local and global positions, so no window
// system is needed.
void Click(QWidget* target, QPoint at) {
    QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

void ClickCell(TableBrowseWindow& w, int row, int column) {
    QTableView* grid = Grid(w);
    const QModelIndex index = grid->model()->index(row, column);
    // Scrolling first keeps visualRect inside the viewport, so the click lands on the cell.
    grid->scrollTo(index);
    Click(grid->viewport(), grid->visualRect(index).center());
}

void ClickColumnTitle(TableBrowseWindow& w, int column) {
    QHeaderView* header = Grid(w)->horizontalHeader();
    // The click lands in the middle of the section at its present viewport position, which follows
    // the header's scrolling.
    const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
    Click(header->viewport(), QPoint(x, header->height() / 2));
}

// Types into a cell as a person does: the navigator's edit button opens the cell editor.
void TypeInto(TableBrowseWindow& w, int row, int column, const QString& text) {
    QTableView* grid = Grid(w);
    grid->setCurrentIndex(grid->model()->index(row, column));
    Button(w, "Nav_edit")->click();
    // The cell editor is looked up as the index widget of the current cell, so Nav_edit must have
    // opened it there.
    auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(grid->currentIndex()));
    // A failed ASSERT returns only from this helper; the caller carries on.
    ASSERT_NE(editor, nullptr) << "no cell editor";
    // The text is only typed, not committed: moving to another cell or clicking Nav_post takes it.
    editor->setText(text);
}

// Grid columns count from 0, while DbfGetText fields count from 1: name is field 1, modulus field
// 5, density field 6.
constexpr int kNameColumn = 0;
constexpr int kModulusColumn = 4;
constexpr int kDensityColumn = 5;

TEST(TableBrowseWindow, ChoosingAMaterialChangesTheSpringAndRecalculates) {
    MaterialFolder m;
    m.t.ctx.spring.L1 = 2.5L;  // the worked example's lengths under load
    m.t.ctx.spring.L2 = 2;
    m.t.ctx.spring.MaterialRecNo = 1;
    // Record 1 is loaded and the spring calculated, so the rate before the change is known and
    // above zero.
    ASSERT_TRUE(LookupMaterial(m.t.ctx));
    CalculateSpring(m.t.ctx);
    const Real rateBefore = m.t.ctx.spring.R;
    ASSERT_GT(rateBefore, 0);

    OnBrowseWindow([&](TableBrowseWindow& w) {
        // The caption ends in spaces, and in this mode the title shows no table path.
        EXPECT_EQ(w.windowTitle(), "Material   ");
        // Selection only: the four moving buttons, nothing that changes the table.
        EXPECT_EQ(w.findChild<QWidget*>("DBNavigator")->findChildren<QPushButton*>().size(), 4);
        EXPECT_FALSE(w.findChild<QMenu*>("mi_edit")->menuAction()->isVisible());
        EXPECT_FALSE(Item(w, "mi_fileAppendTable")->isVisible());
        EXPECT_FALSE(Item(w, "mi_fileAppendText")->isVisible());
        EXPECT_TRUE(Item(w, "mi_fileHtml")->isVisible());
        EXPECT_FALSE(w.findChild<QLabel*>("Label_notice")->isVisible());
        // Ordered by the name, the spring's material preselected.
        EXPECT_EQ(Cell(w, 0, kNameColumn), "1.4310 +C1300");
        // The rows are in name order, as the sort indicator shows.
        EXPECT_TRUE(Grid(w)->horizontalHeader()->isSortIndicatorShown());
        EXPECT_EQ(Cell(w, CurrentRow(w), kNameColumn), "C75S +QT");
        // The counter gives the record number, 1, not the grid row, although the current row is
        // not row 0.
        EXPECT_EQ(Counter(w), "1/13");
        // In this mode no cell can be edited.
        EXPECT_EQ(Grid(w)->model()->flags(Grid(w)->currentIndex()) & Qt::ItemIsEditable, Qt::NoItemFlags);

        // Help is recorded by the scripted UI and checked below as its help text line.
        Item(w, "mi_helpText")->trigger();
        ClickCell(w, RowNamed(w, "CuSn8 spring hard"), 2);
        // The clicked row holds record 13, so the counter follows the record, not the sorted row.
        EXPECT_EQ(Counter(w), "13/13");
        Button(w, "Button_ok")->click();
    });
    EditMaterial(m.t.ctx);

    EXPECT_FALSE(m.t.ctx.AbortFlag);
    EXPECT_TRUE(m.ui.Saw("help text: HILFETEXT NR.9590 | "));
    EXPECT_EQ(m.t.ctx.spring.MaterialRecNo, 13);
    // The name comes back padded with three spaces to the 20-character field width.
    EXPECT_EQ(m.t.ctx.spring.MaterialRow.Name, "CuSn8 spring hard   ");
    EXPECT_EQ(m.t.ctx.spring.E, 110000);
    // Only the modulus changed, so the rate scales by 110000/206000, the new modulus over the one
    // the rate was calculated with.
    EXPECT_NEAR(static_cast<double>(m.t.ctx.spring.R), static_cast<double>(rateBefore) * 110000 / 206000,
                1e-9);
    EXPECT_TRUE(m.t.ctx.shell.ModifiedFlag);
    // The material table is closed again once the window has ended.
    EXPECT_FALSE(m.t.ctx.table.IsOpen);
}

TEST(TableBrowseWindow, CancelChangesNothing) {
    MaterialFolder m;
    m.t.ctx.spring.MaterialRecNo = 2;
    ASSERT_TRUE(LookupMaterial(m.t.ctx));
    const std::string tableBefore = test::ReadFile(m.table);
    const std::string nameBefore = m.t.ctx.spring.MaterialRow.Name;

    OnBrowseWindow([&](TableBrowseWindow& w) {
        EXPECT_EQ(Counter(w), "2/13");
        Button(w, "Nav_last")->click();
        // In name order the last row is "SAE 1095 H&T".
        EXPECT_EQ(Cell(w, CurrentRow(w), kNameColumn), "SAE 1095 H&T");
        Button(w, "Nav_prior")->click();
        Button(w, "Button_cancel")->click();
    });
    EditMaterial(m.t.ctx);

    // Cancel sets AbortFlag and drops both the cursor moves and the preselection; the spring keeps
    // record 2 and the file keeps its bytes.
    EXPECT_TRUE(m.t.ctx.AbortFlag);
    EXPECT_EQ(m.t.ctx.spring.MaterialRecNo, 2);
    EXPECT_EQ(m.t.ctx.spring.MaterialRow.Name, nameBefore);
    EXPECT_FALSE(m.t.ctx.shell.ModifiedFlag);
    EXPECT_EQ(test::ReadFile(m.table), tableBefore);
}

TEST(TableBrowseWindow, EditingAndAppendingAreWrittenAndReadBack) {
    MaterialFolder m;
    m.t.ctx.spring.MaterialRecNo = 1;
    ASSERT_TRUE(LookupMaterial(m.t.ctx));
    // The one scripted answer goes to the delete question that Nav_delete asks.
    m.ui.Answers = {Answer::Yes};  // the question before deleting

    OnBrowseWindow([&](TableBrowseWindow& w) {
        // In this mode the title adds the table's path in parentheses.
        EXPECT_EQ(w.windowTitle().toStdString(), "Material    (" + m.table + ")");
        // Editing shows ten navigator buttons where selection showed four, and the edit menu
        // becomes visible.
        EXPECT_EQ(w.findChild<QWidget*>("DBNavigator")->findChildren<QPushButton*>().size(), 10);
        EXPECT_TRUE(w.findChild<QMenu*>("mi_edit")->menuAction()->isVisible());

        // Two fields of the second record; moving to another cell takes the first value.
        TypeInto(w, 1, kNameColumn, QString::fromUtf8("Federstahl Ü"));
        TypeInto(w, 1, kModulusColumn, "207000");
        EXPECT_EQ(Cell(w, 1, kNameColumn), QString::fromUtf8("Federstahl Ü"));
        // The counter 2/13 after posting shows that row 1 holds record 2, so this grid is in
        // record order.
        Button(w, "Nav_post")->click();
        EXPECT_EQ(Counter(w), "2/13");

        Button(w, "Nav_insert")->click();
        EXPECT_EQ(Counter(w), "neu/13");
        auto* editor = qobject_cast<QLineEdit*>(Grid(w)->indexWidget(Grid(w)->currentIndex()));
        ASSERT_NE(editor, nullptr);
        // The new record's name editor takes no more characters than the field's width of 20.
        EXPECT_EQ(editor->maxLength(), 20);  // the name field's width
        editor->setText("Neu-Werkstoff");
        // The appended row is row 13, after the 13 existing rows 0 to 12; the density "8,1" uses a
        // decimal comma.
        TypeInto(w, 13, kDensityColumn, "8,1");
        Button(w, "Nav_post")->click();
        EXPECT_EQ(Counter(w), "14/14");

        Grid(w)->setCurrentIndex(Grid(w)->model()->index(2, 0));
        Button(w, "Nav_delete")->click();
        // Delete only marks the record, shown struck out, after the scripted Yes; packing removes
        // it.
        EXPECT_TRUE(Grid(w)->model()->index(2, 0).data(Qt::FontRole).value<QFont>().strikeOut());
        Item(w, "mi_editPack")->trigger();
        // 14 rows less the packed one leave 13.
        EXPECT_EQ(Grid(w)->model()->rowCount(), 13);
        Button(w, "Button_ok")->click();
    });
    DatabaseMaterial(m.t.ctx);

    EXPECT_TRUE(m.ui.Saw("question: Datensatz l\x94schen ?"));
    EXPECT_EQ(m.t.ctx.spring.MaterialRow.Name.substr(0, 8), "C75S +QT");  // the spring keeps its material
    ASSERT_TRUE(DbfOpenPath(m.t.ctx, m.table));
    EXPECT_EQ(DbfRecordCount(m.t.ctx), 13);
    DbfGoto(m.t.ctx, 2);
    // The name is stored in the DOS code page; DbfToWindows turns the stored bytes into the form
    // DbfGetText returns.
    EXPECT_EQ(DbfGetText(m.t.ctx, 1), DbfToWindows("Federstahl \x9A        "));
    // Numbers are stored right-aligned in their field width, 7 characters for the modulus.
    EXPECT_EQ(DbfGetText(m.t.ctx, 5), " 207000");
    DbfGoto(m.t.ctx, 3);
    EXPECT_EQ(DbfGetText(m.t.ctx, 1).substr(0, 12), "SAE 1095 H&T");  // "SAE 1074/1075 H&T" packed away
    // Packing moved the appended record from number 14 to 13.
    DbfGoto(m.t.ctx, 13);
    EXPECT_EQ(DbfGetText(m.t.ctx, 1), "Neu-Werkstoff       ");
    // The typed "8,1" is stored with a decimal point and two decimals in a 6-character field.
    EXPECT_EQ(DbfGetText(m.t.ctx, 6), "  8.10");
    DbfClose(m.t.ctx);

    // The cross-check needs the external dbfdump tool and is skipped without it.
    if (::access("/usr/bin/dbfdump", X_OK) != 0)
        GTEST_SKIP() << "dbfdump missing (scripts/setup.sh installs it)";
    const test::CommandResult dump = test::RunCommand("dbfdump -m " + test::Quoted(m.table));
    EXPECT_EQ(dump.exitCode, 0);
    EXPECT_NE(dump.out.find("Neu-Werkstoff"), std::string::npos) << dump.out;
    // The expected output has a "Record: 12" line and no "Record: 13" or DELETED, which fits
    // exactly 13 records with no deleted one left.
    EXPECT_NE(dump.out.find("Record: 12"), std::string::npos);
    EXPECT_EQ(dump.out.find("Record: 13"), std::string::npos);
    EXPECT_EQ(dump.out.find("DELETED"), std::string::npos);
}

TEST(TableBrowseWindow, SearchAndSearchAgain) {
    MaterialFolder m;
    ASSERT_TRUE(DbfOpen(m.t.ctx, "zel9wst"));
    // The table is opened directly and titled, so DbfBrowse below shows it without the material
    // commands.
    DbfSetTitles(m.t.ctx, "", "Material");
    // The scripted text input answers the search prompt.
    m.ui.TextInputs = {"1.4310"};
    OnBrowseWindow([&](TableBrowseWindow& w) {
        Button(w, "Button_search")->click();
        EXPECT_EQ(Counter(w), "5/13");
        // The first match is record 5 in grid row 4, so this grid is in record order.
        EXPECT_EQ(CurrentRow(w), 4);
        Button(w, "Button_searchNext")->click();
        EXPECT_EQ(Counter(w), "6/13");
        Item(w, "mi_viewSearchNext")->trigger();
        EXPECT_EQ(Counter(w), "7/13");
        Button(w, "Button_searchNext")->click();  // nothing more: the record stays
        EXPECT_EQ(Counter(w), "7/13");
        Button(w, "Button_ok")->click();
    });
    // OK makes DbfBrowse return true and leaves the table on record 7, the last record found.
    EXPECT_TRUE(DbfBrowse(m.t.ctx, "", 1));
    EXPECT_EQ(DbfRecNo(m.t.ctx), 7);
    EXPECT_TRUE(m.ui.Saw("input: "));
    // The last search-next found nothing, and its message is the last thing shown.
    EXPECT_EQ(m.ui.Shown.back(), "message: 1.4310 nicht gefunden");

    // With "CLOSE" the first record found, or the first cell clicked, ends the window.
    m.ui.TextInputs = {"elgiloy"};
    // The act clicks no OK; the window has to close by itself, or OnBrowseWindow reports a
    // failure.
    OnBrowseWindow([&](TableBrowseWindow& w) { Item(w, "mi_viewSearch")->trigger(); });
    EXPECT_TRUE(DbfBrowse(m.t.ctx, "CLOSE", 1));
    EXPECT_EQ(DbfRecNo(m.t.ctx), 11);
    // Row 2 holds record 3, so clicking it ends the window on record 3.
    OnBrowseWindow([&](TableBrowseWindow& w) { ClickCell(w, 2, 3); });
    EXPECT_TRUE(DbfBrowse(m.t.ctx, "CLOSE", 1));
    EXPECT_EQ(DbfRecNo(m.t.ctx), 3);
    EXPECT_FALSE(m.t.ctx.AbortFlag);
}

TEST(TableBrowseWindow, ClickOnAColumnTitleSortsByThatField) {
    MaterialFolder m;
    ASSERT_TRUE(DbfOpen(m.t.ctx, "zel9wst"));
    DbfGoto(m.t.ctx, 3);
    OnBrowseWindow([&](TableBrowseWindow& w) {
        // Opened without an order, the grid shows no sort indicator.
        EXPECT_FALSE(Grid(w)->horizontalHeader()->isSortIndicatorShown());
        ClickColumnTitle(w, kModulusColumn);
        // Ascending by modulus, the lowest value 110000 comes first and 214000 last in row 12.
        EXPECT_EQ(Cell(w, 0, kModulusColumn), "110000");
        EXPECT_EQ(Cell(w, 12, kModulusColumn), "214000");
        EXPECT_EQ(Grid(w)->horizontalHeader()->sortIndicatorSection(), kModulusColumn);
        EXPECT_EQ(Grid(w)->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
        // The current record stays current.
        EXPECT_EQ(Counter(w), "3/13");
        // Record 3 is still current after the sort, though its row has moved.
        EXPECT_EQ(Cell(w, CurrentRow(w), kNameColumn), "SAE 1074/1075 H&T");
        ClickColumnTitle(w, kNameColumn);
        EXPECT_EQ(Cell(w, 0, kNameColumn), "1.4310 +C1300");
        EXPECT_EQ(Grid(w)->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
        Button(w, "Button_ok")->click();
    });
    EXPECT_TRUE(DbfBrowse(m.t.ctx, "", 0));
    EXPECT_EQ(DbfRecNo(m.t.ctx), 3);
    // The index file from the last sort lies in the test folder, not the dbf folder, and begins
    // with the key field's name and a CRLF.
    EXPECT_EQ(test::ReadFile(m.t.folder / "zel9wst.ndx").substr(0, 6), "NAME\r\n");
}

TEST(TableBrowseWindow, RefusedValuesAndFailedWritesLoseNothing) {
    MaterialFolder m;
    const std::string before = test::ReadFile(m.table);
    // 40 bytes of 'x' are no valid table, which the file choice below hands to the append command.
    const std::string damaged = m.t.folder.Write("damaged.dbf", std::string(40, 'x'));
    m.ui.FileChoices = {damaged};
    OnBrowseWindow([&](TableBrowseWindow& w) {
        struct Typed {
            int column;
            const char* text;
            const char* message;
        } refused[] = {
            {kModulusColumn, "2060.5", "Wert 2060.5 passt nicht in Feld E_MODULUS (Zahl, 7 Stellen)"},
            {kDensityColumn, "7,851",
             "Wert 7,851 passt nicht in Feld DENSITY (Zahl, 6 Stellen, 2 Dezimalen)"},
            {kDensityColumn, "dicht",
             "Wert dicht passt nicht in Feld DENSITY (Zahl, 6 Stellen, 2 Dezimalen)"},
        };
        // Each value is posted into row 0 and refused with a message naming the field's type and
        // size: decimals in a 7-digit integer field, three decimals where two fit, and a word in a
        // number field.
        for (const Typed& typed : refused) {
            SCOPED_TRACE(typed.text);
            TypeInto(w, 0, typed.column, typed.text);
            Button(w, "Nav_post")->click();
            EXPECT_EQ(m.ui.Shown.back(), std::string("error: ") + typed.message);
        }
        // None of the refused values reached the table; the modulus still shows 206000.
        EXPECT_EQ(Cell(w, 0, kModulusColumn), "206000");

        // A damaged table to append from: its message, nothing appended.
        Item(w, "mi_fileAppendTable")->trigger();
        EXPECT_EQ(
            m.ui.Shown.back(),
            "error: " + damaged + " ist keine dBASE-Datenbank. (Versions-Byte ung\x81ltig) [USE/OpenDBF]");
        // The failed append leaves the row count at 13.
        EXPECT_EQ(Grid(w)->model()->rowCount(), 13);

        // The file cannot be written: the typed value stays in the window until it can.
        std::optional<test::FileSizeLimit> full(std::in_place, 100);  // the disk is full
        TypeInto(w, 0, kModulusColumn, "205000");
        Button(w, "Nav_post")->click();
        // A failed write asks whether to retry instead of dropping the value.
        EXPECT_TRUE(m.ui.Saw("Wiederholen ?"));
        EXPECT_EQ(Cell(w, 0, kModulusColumn), "205000");
        // While the record cannot be written, Nav_next leaves the current row on 0.
        Button(w, "Nav_next")->click();  // cannot leave the record either
        EXPECT_EQ(CurrentRow(w), 0);
        EXPECT_EQ(test::ReadFile(m.table), before);
        full.reset();
        // With the limit lifted, posting again writes the typed value.
        Button(w, "Nav_post")->click();
        Button(w, "Button_ok")->click();
    });
    DatabaseMaterial(m.t.ctx);
    ASSERT_TRUE(DbfOpenPath(m.t.ctx, m.table));
    EXPECT_EQ(DbfGetText(m.t.ctx, 5), " 205000");
    // The density was never changed, so it keeps its stored "  7.85".
    EXPECT_EQ(DbfGetText(m.t.ctx, 6), "  7.85");
}

TEST(TableBrowseWindow, LogicalFieldsAreCheckBoxes) {
    test::TestContext t;
    BrowsingUi ui;
    t.ctx.SetUi(ui);
    const std::string path = t.folder / "items.dbf";
    // A three-record table whose fourth field, grid column 3, is logical.
    ASSERT_TRUE(test::MakeNumberedTable(t.ctx, path, 3));
    ASSERT_TRUE(DbfOpenPath(t.ctx, path));
    constexpr int kFlagColumn = 3;
    OnBrowseWindow([&](TableBrowseWindow& w) {
        const QModelIndex flag = Grid(w)->model()->index(0, kFlagColumn);
        // A logical cell has no display text, only a check state: unchecked in row 0 and checked
        // in row 1.
        EXPECT_EQ(flag.data().toString(), "");
        EXPECT_EQ(flag.data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
        EXPECT_EQ(Grid(w)->model()->index(1, kFlagColumn).data(Qt::CheckStateRole).toInt(), Qt::Checked);
        Grid(w)->setCurrentIndex(flag);
        QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        // Space on the current cell toggles row 0 to checked.
        QApplication::sendEvent(Grid(w), &space);
        EXPECT_EQ(flag.data(Qt::CheckStateRole).toInt(), Qt::Checked);
        Button(w, "Button_ok")->click();
    });
    ASSERT_TRUE(DbfBrowse(t.ctx, "", 0));
    DbfClose(t.ctx);
    ASSERT_TRUE(DbfOpenPath(t.ctx, path));
    // Field 4 is the grid's column 3, and the toggled value is stored as "T".
    EXPECT_EQ(DbfGetText(t.ctx, 4), "T");
}

TEST(TableBrowseWindow, ReadOnlyTablesAreEditedAsACopyWithANotice) {
    struct Case {
        const char* name;
        bool folder;
        const char* notice;
    } cases[] = {
        {"read_only_folder", true, "Kein Schreibrecht für dbf-Ordner !  Bearbeitung im Temporär-Ordner."},
        {"read_only_file", false, "Tabelle schreibgeschützt !  Bearbeitung im Temporär-Ordner."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MaterialFolder m;
        const std::string before = test::ReadFile(m.table);
        std::optional<test::OrdinaryUserRights> ordinaryUser;
        if (c.folder) {
            // Readable for everyone, writable for nobody.
            fs::permissions(m.dbf, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                       fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
            // The test folder itself stays writable, so the copy can be made there.
            fs::permissions(m.t.folder.Path(), fs::perms::all);  // the temp folder takes the copy
            ordinaryUser.emplace();  // a read-only folder stops only an ordinary user
        } else {
            // Without write rights even for the owner, the table file is read-only while its
            // folder is not.
            fs::permissions(m.table, fs::perms::owner_read | fs::perms::group_read);
        }
        OnBrowseWindow([&](TableBrowseWindow& w) {
            auto* notice = w.findChild<QLabel*>("Label_notice");
            EXPECT_TRUE(notice->isVisible());
            EXPECT_EQ(notice->text(), QString::fromUtf8(c.notice));
            TypeInto(w, 0, kModulusColumn, "199000");
            Button(w, "Button_ok")->click();
        });
        DatabaseMaterial(m.t.ctx);
        // Ordinary rights are ended first, then the dbf folder is made writable again so it can be
        // removed afterwards.
        ordinaryUser.reset();
        fs::permissions(m.dbf, fs::perms::owner_all);
        // The edit never reached the original table.
        EXPECT_EQ(test::ReadFile(m.table), before);
        ASSERT_TRUE(DbfOpenPath(m.t.ctx, m.t.folder / "zel9wst.dbf"));  // the copy in the temp folder
        // The value typed in the window lies in the copy.
        EXPECT_EQ(DbfGetText(m.t.ctx, 5), " 199000");
    }
}

}  // namespace
}  // namespace doza
