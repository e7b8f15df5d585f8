// The help in the windows: F1 and the help buttons of the dialogs, the help text box, the help
// picture window and the help picture manager on the delivered pictures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <filesystem>

#include "gui/help_picture_window.h"
#include "gui/qt_ui.h"
#include "help/picture_index.h"
#include "shell/commands.h"
#include "support/test_context.h"
#include "tables/dbf_table.h"

namespace doza {
namespace {

namespace fs = std::filesystem;

// Runs `act` on the next modal window of the object name `name` once it is shown.
void OnNextWindow(const QString& name, std::function<void(QDialog&)> act) {
    // The timer is parented to the application, so it is freed with the application even if its
    // deferred deletion never comes round. It polls every 5 ms until a modal window of that name
    // is active.
    auto* timer = new QTimer(QApplication::instance());
    timer->setInterval(5);
    // The lambda captures the timer, the name and the action by value, because it runs long after
    // OnNextWindow has returned.
    QObject::connect(timer, &QTimer::timeout, [timer, name, act] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // No modal window yet, or one of another name, means keep polling. An outer action can
        // therefore register a watcher for the window it is about to open, and that watcher will
        // not act on the outer window.
        if (!dialog || dialog->objectName() != name) return;
        // Stopping before `act` runs matters: the action usually opens its own modal loop, and a
        // running timer would fire there again and repeat the action.
        timer->stop();
        // deleteLater and not delete, since this code is running inside the timer's own timeout
        // slot.
        timer->deleteLater();
        // The action runs inside the dialog's event loop; closing the dialog there lets the call
        // that opened it return to the test.
        act(*dialog);
    });
    timer->start();
}

void Click(QDialog& dialog, const char* name) {
    // findChild looks up the button by object name among all descendants of the dialog.
    auto* button = dialog.findChild<QAbstractButton*>(name);
    // An ASSERT inside a void helper only leaves Click; the calling test goes on after reporting
    // the failure.
    ASSERT_NE(button, nullptr) << name;
    button->click();
}

// Saves a picture of the window when DOZA_HELP_SCREENSHOTS names a folder (to look at it).
void Screenshot(QWidget& window, const char* name) {
    // qgetenv gives an empty array when the variable is unset, so normal runs save nothing.
    const QByteArray folder = qgetenv("DOZA_HELP_SCREENSHOTS");
    if (!folder.isEmpty()) window.grab().save(QString::fromLocal8Bit(folder) + "/" + name + ".png");
}

// A context on the Qt UI whose help folder holds a copy of the delivered help.
struct HelpCase {
    test::TestContext t;
    QtUi ui;
    HelpCase() {
        // From here on, dialogs opened through the context show real Qt windows.
        t.ctx.SetUi(ui);
        // Copies rather than the source files are used because the manager test deletes a picture
        // and rewrites zel13.dbh in this temporary folder.
        for (const char* name : {"zoltrem.hlp", "zel13.hlp", "zel13.dbh", "feder.plt", "seite.plt", "zeichng.plt",
                                 "kennlin.plt"})
            fs::copy_file(test::SourceDataFile(name), t.folder.Path() / name);
        t.ctx.settings.HelpDirectory = t.folder.Path().string();
        ui.SetContext(&t.ctx);
    }
};

TEST(HelpWindows, F1InTheGeometryDialogShowsTheTextAndTheLabelledSpring) {
    HelpCase c;
    QString caption, text;
    bool pictureShown = false;
    // The watchers nest in the order the windows appear: the geometry dialog, then the help text
    // box opened by F1, then the picture window. Each inner watcher is registered while the outer
    // window's loop is running.
    OnNextWindow("GeometryDialog", [&](QDialog& geometry) {
        OnNextWindow("HelpTextBox", [&](QDialog& box) {
            caption = box.windowTitle();
            text = static_cast<QMessageBox&>(box).text();
            OnNextWindow("HelpPictureWindow", [&](QDialog& picture) {
                pictureShown = true;
                Screenshot(picture, "help_picture_window");
                picture.accept();
            });
            // The picture watcher is registered before the box is accepted, because the picture
            // window only comes after the text box closes.
            box.accept();
        });
        // F1 is sent to the De field, and the caption below shows that this asks for help number
        // 5700.
        QTest::keyClick(geometry.findChild<QLineEdit*>("Edit_de"), Qt::Key_F1);
        // The help windows have closed by now, and the geometry dialog is still open under them.
        EXPECT_TRUE(geometry.isVisible());
        // Rejecting lets EditGeometry return without taking any input.
        geometry.reject();
    });
    c.ui.EditGeometry(c.t.ctx);
    EXPECT_EQ(caption, "HILFETEXT NR.5700");
    EXPECT_TRUE(text.startsWith("Abmessungen der Wellfeder")) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Außendurchmesser")));
    EXPECT_TRUE(pictureShown);
    // Showing the picture leaves the picture's path in the help state.
    EXPECT_EQ(fs::path(c.t.ctx.help.PictureFile).filename(), "feder.plt");
}

TEST(HelpWindows, SharedDialogsAskForTheirNumbersHelp) {
    HelpCase c;
    std::vector<std::pair<int, bool>> asked;
    // The handler replaces the help display and only records each request as its number and
    // whether the picture was asked for.
    c.ui.SetHelpHandler([&asked](int number, bool picture) { asked.emplace_back(number, picture); });

    OnNextWindow("Tin_radiodialog", [](QDialog& dialog) {
        Screenshot(dialog, "choice_dialog");
        Click(dialog, "Button_helptext");
        Click(dialog, "Button_helppicture");
        EXPECT_TRUE(dialog.isVisible());
        dialog.accept();
    });
    // The last argument is the help number the dialog's buttons ask for.
    c.ui.ChooseEntry("Ausgabe auf ..", {"Bildschirm", "Drucker"}, 1, 1050);
    OnNextWindow("Tin_janeindialog", [](QDialog& dialog) {
        Click(dialog, "Button_helptext");
        dialog.accept();
    });
    c.ui.ChooseYesNo("Pause nach jeder Seite ?", true, 1060);
    OnNextWindow("Tin_textdialog", [](QDialog& dialog) {
        Click(dialog, "Button_helppicture");
        dialog.accept();
    });
    c.ui.EnterText("Information zum Hilfebild", "", 50, 2315);
    OnNextWindow("Thelperr", [](QDialog& dialog) {
        Screenshot(dialog, "error_window");
        Click(dialog, "Button_help");
        dialog.accept();
    });
    std::string cause, remedy;
    // No number is passed here; the expected list shows the error window's help button asks for
    // 1970.
    c.ui.ShowErrorWindow("Fatal  : L2 > L0 !", cause, remedy);
    Ui::DiagramLimitsForm limits;
    limits.helpNumber = 1950;
    OnNextWindow("TEinDiagramLimits", [](QDialog& dialog) {
        Click(dialog, "Button_help");
        dialog.accept();
    });
    c.ui.EditDiagramLimits(limits);
    Ui::CoordinateSystemForm axes;
    axes.helpNumber = 8260;
    OnNextWindow("TForm_cadutil8", [](QDialog& dialog) {
        Click(dialog, "Button_help");
        // Both the button and F1 ask, so 8260 appears twice in the list.
        QTest::keyClick(&dialog, Qt::Key_F1);
        dialog.accept();
    });
    c.ui.EditCoordinateSystem(axes);

    // The requests come in call order. Text buttons and F1 give false, picture buttons give true.
    EXPECT_EQ(asked, (std::vector<std::pair<int, bool>>{{1050, false},
                                                        {1050, true},
                                                        {1060, false},
                                                        {2315, true},
                                                        {1970, false},
                                                        {1950, false},
                                                        {8260, false},
                                                        {8260, false}}));
}

TEST(HelpWindows, F1InTheMaterialTableShowsItsHelpTopic) {
    HelpCase c;
    std::vector<std::pair<int, bool>> asked;
    c.ui.SetHelpHandler([&asked](int number, bool picture) { asked.emplace_back(number, picture); });
    // An empty name gives the source data folder itself, where the zel9wst table lies.
    c.t.ctx.settings.DbfDirectory = test::SourceDataFile("");
    ASSERT_TRUE(DbfOpen(c.t.ctx, "zel9wst"));
    // The topic is set after the table is opened, and F1 in the browse window asks for it without
    // a picture.
    c.t.ctx.table.HelpTopic = 9590;
    OnNextWindow("TableBrowseWindow", [](QDialog& window) {
        QTest::keyClick(&window, Qt::Key_F1);
        window.reject();
    });
    c.ui.BrowseTable(c.t.ctx, "Werkstoffe", "", 1);
    DbfClose(c.t.ctx);
    EXPECT_EQ(asked, (std::vector<std::pair<int, bool>>{{9590, false}}));
}

TEST(HelpWindows, F1AsksForThePictureOnlyWhenTheTextNamesOne) {
    HelpCase c;
    std::vector<std::pair<int, bool>> asked;
    c.ui.SetHelpHandler([&asked](int number, bool picture) { asked.emplace_back(number, picture); });
    // The text of 5700 names a picture (feder.plt, as above), so F1 asks for the text and then the
    // picture. The text of 1050 names none, so only its text is asked for.
    c.ui.HelpKey(5700);
    c.ui.HelpKey(1050);
    EXPECT_EQ(asked, (std::vector<std::pair<int, bool>>{{5700, false}, {5700, true}, {1050, false}}));
}

TEST(HelpWindows, ConfigurationHintsComeFromTheHelpTexts) {
    HelpCase c;
    OnNextWindow("Tconfig", [](QDialog& dialog) {
        auto* help = dialog.findChild<QPushButton*>("Button_WorkingDirectoryHelp");
        ASSERT_NE(help, nullptr);
        // The tooltip of the working folder's help button is the start of a help text, not a fixed
        // string.
        EXPECT_TRUE(help->toolTip().startsWith("Arbeitsverzeichnis: der Ordner")) << help->toolTip().toStdString();
        dialog.reject();
    });
    c.ui.EditConfiguration(c.t.ctx);
}

TEST(HelpWindows, HelpMenuPictureListsTheDeliveredPictures) {
    HelpCase c;
    QStringList lines;
    QString title;
    fs::path afterDown;
    OnNextWindow("TForm_hilfebild", [&](QDialog& window) {
        title = window.windowTitle();
        auto* list = window.findChild<QListWidget*>("ListBox_hilfebild");
        ASSERT_NE(list, nullptr);
        for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
        Screenshot(window, "help_picture_manager");
        // Down moves the selection to row 1 and loads that picture, so the help state then names
        // the second picture.
        Click(window, "Button_down");
        afterDown = fs::path(c.t.ctx.help.PictureFile).filename();
        EXPECT_EQ(list->currentRow(), 1);
        window.accept();
    });
    EXPECT_TRUE(RunMenuCommand(c.t.ctx, "mi_HelpHilfebild"));
    EXPECT_EQ(title, "ZEL13 Hilfebilder");
    // Rows 0 to 3 are the four copied pictures, and the rows from 4 on are the manager's commands.
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines[0], "feder   : Wellfeder: De, Di, b, t, L0, L1, L2, Wellen");
    EXPECT_EQ(lines[4], "-----  Erweitern  -----");
    EXPECT_EQ(lines[8], "-----  HP-GL/2 drucken/plotten  ------");
    EXPECT_EQ(afterDown, "seite.plt");
}

TEST(HelpWindows, ManagerCommandLineRunsItsCommand) {
    HelpCase c;
    // The window is built directly here, not through the menu, so the index is read from zel13.dbh
    // first.
    ReadPictureIndex(c.t.ctx, c.t.ctx.help.Index);
    HelpPictureManagerWindow window(c.t.ctx);
    // Selecting row 0 makes the first picture, feder, the target of the command.
    window.ChooseLine(0);
    // "Löschen" on the selected first picture, confirmed.
    OnNextWindow("Tin_janeindialog", [](QDialog& dialog) {
        // The confirmation is a choice of radio buttons, so "ja" is clicked before accepting.
        for (auto* radio : dialog.findChildren<QAbstractButton*>())
            if (radio->text() == "ja") radio->click();
        dialog.accept();
    });
    window.ChooseLine(static_cast<int>(c.t.ctx.help.Index.size()) + 1);
    EXPECT_EQ(c.t.ctx.help.Index.size(), 3u);
    EXPECT_EQ(c.t.ctx.help.Index.front().name, "seite");
    // rfind with position 0 tests whether the rewritten index file begins with the entry of seite,
    // so the deleted first entry is gone from the file too.
    EXPECT_EQ(test::ReadFile(c.t.folder / "zel13.dbh").rfind("\"seite\"", 0), 0u);
}

}  // namespace
}  // namespace doza
