// The main window on Qt's offscreen platform: start-up before the window, the menus with their
// names and captions, commands through the items, closing through the close request.
#include "gui/main_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>

#include "graphics/display_list.h"
#include "graphics/display_replay.h"
#include "gui/offscreen_render.h"
#include "gui/graphics_area.h"
#include "gui/qt_ui.h"
#include "modal_dialogs.h"
#include "shell/startup.h"
#include "support/test_context.h"

namespace doza {
namespace {

TEST(MainWindow, OpensWithTheProgramTitleAndClosesThroughTheCloseRequest) {
    test::TestContext t;
    t.folder.Write("$block.dx$", "x");
    t.folder.Write("$LOGO_1.dx$", "the user's own");
    // An empty result means the start goes on to the window. A start that ends returns its exit
    // code instead, as AStartThatEndsBuildsNoWindow shows.
    ASSERT_FALSE(StartDesktop(t.ctx, {}).has_value());
    // A block file this program wrote and left behind.
    t.ctx.cad.WrittenBlockFiles.push_back(t.folder / "$block.dx$");
    {
        // The block scope ends the window's life before the file checks below.
        MainWindow window(t.ctx);
        EXPECT_EQ(window.objectName(), "Thh");
        EXPECT_EQ(window.windowTitle(), "ZEL13 - Wellfedern");
        window.show();
        EXPECT_TRUE(window.isVisible());
        // Nothing is modified, so close asks nothing and succeeds.
        EXPECT_TRUE(window.close());
        EXPECT_FALSE(window.isVisible());
    }
    EXPECT_FALSE(std::filesystem::exists(t.folder / "$block.dx$"));
    EXPECT_TRUE(std::filesystem::exists(t.folder / "$LOGO_1.dx$"));
    // The recent-file list is written when the window goes.
    EXPECT_TRUE(std::filesystem::exists(t.folder / "zel13.cff"));
}

TEST(MainWindow, CancelledSavePromptKeepsItOpen) {
    test::TestContext t;
    ASSERT_FALSE(StartDesktop(t.ctx, {}).has_value());
    MainWindow window(t.ctx);
    window.show();
    // With unsaved changes, closing asks whether to drop them; the test UI answers with the queued
    // Cancel.
    t.ctx.shell.ModifiedFlag = true;
    t.ui.Answers = {Answer::Cancel};
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(t.ui.Saw("question: Bisherige Eingaben verwerfen ?"));
    // Cleared so nothing is left unsaved when the window is destroyed at the end of the test.
    t.ctx.shell.ModifiedFlag = false;
}

// What the drawing area shows.
QImage Shown(MainWindow& window) {
    // Converted to one fixed format so the grab can be compared pixel by pixel with the offscreen
    // render.
    return window.centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(MainWindow, AProjectFileStartShowsTheQuickSheetAPlainStartTheStartPicture) {
    test::TestContext t;
    const std::string project =
        t.folder.Write("ring.z13", test::ReadFile(test::SourceDataFile("examples/ring.z13")));
    ASSERT_FALSE(StartDesktop(t.ctx, {project}).has_value());
    // Naming a project on the command line switches the shell into command-line file mode.
    EXPECT_TRUE(t.ctx.shell.CommandLineFileMode);
    MainWindow window(t.ctx);
    window.show();
    EXPECT_EQ(window.centralWidget()->objectName(), "GraphicsArea");
    const QImage shown = Shown(window);
    // The area paints the display list of the start-up pixel for pixel as the offscreen painting
    // does, and that list is the Quick sheet: the top edge of its dimension table (x 80 to 109.25
    // at y 100 on the sheet) is a yellow frame line.
    EXPECT_TRUE(shown == RenderDisplayList(t.ctx.display, ScreenReplayOptions(t.ctx.settings)));
    // Sheet coordinates go through the display's mapping, so the test holds whatever the area size
    // is.
    const int top = PixelY(t.ctx.display, 100);
    for (Real x : {80.5L, 95.0L, 109.0L})
        EXPECT_EQ(shown.pixel(PixelX(t.ctx.display, x), top), qRgb(255, 255, 0)) << static_cast<double>(x);

    // Without a project the area shows the start picture on the background colour (value 1 of
    // index 0): the logo's ring in dark blue crosses the middle of its world window.
    test::TestContext plain;
    ASSERT_FALSE(StartDesktop(plain.ctx, {}).has_value());
    MainWindow start(plain.ctx);
    start.show();
    const QImage logo = Shown(start);
    EXPECT_TRUE(logo == RenderDisplayList(plain.ctx.display, ScreenReplayOptions(plain.ctx.settings)));
    // The top-left corner lies outside the logo and shows the background colour.
    EXPECT_EQ(logo.pixel(0, 0), qRgb(1, 0, 0));
    int ring = 0;
    const int y = PixelY(plain.ctx.display, 19);
    for (int x = 0; x < logo.width(); ++x)
        if (logo.pixel(x, y) == qRgb(0, 0, 128)) ++ring;
    EXPECT_GE(ring, 4);  // the outer and inner circle, left and right
}

TEST(MainWindow, AStartThatEndsBuildsNoWindow) {
    test::TestContext t;
    // "test" lacks the .z13 extension, so the start ends with exit code 0 after the message and no
    // window is built.
    EXPECT_EQ(StartDesktop(t.ctx, {"test"}), 0);
    EXPECT_TRUE(t.ui.Saw("message: Erweiterung .z13 mu"));
}

// Item, German and English caption: a sample from every menu.
struct CaptionCase {
    const char* item;
    const char* german;
    const char* english;
};
const CaptionCase kCaptions[] = {
    {"mi_fileNew", "&Neu...", "&New..."},
    {"mi_fileOpen", "Ö&ffnen...", "&Open..."},
    {"mi_FileSaveAs", "Speichern &Unter...", "Save &As..."},
    {"mi_fileexit", "&Beenden", "E&xit"},
    {"mi_EditMaterial", "&Werkstoff", "&Material"},
    {"mi_editabmess", "&Abmessungen", "&Dimensions"},
    {"mi_ViewStandard", "&Ausdruck", "&Printout"},
    {"mi_viewfs", "&Federkennlinie F-s", "&Load deflection curve of spring F-s"},
    {"mi_cadworkingplan", "&Fertigungszeichnung", "&Production drawing"},
    {"mi_caddiagrams", "&...", "&..."},
    {"mi_dbfmaterial", "&Werkstoff", "&Material"},
    {"mi_docuModifyChanges", "Letzte Änderung &bearbeiten", "&Edit previous modification"},
    {"mi_HelpHilfebild", "&Hilfebild", "&Auxiliary images"},
    {"mi_helplanguage", "Menü &Sprache", "Menu &Language"},
    {"mi_helplanguageEspa", "&Español", "&Español"},
    {"mi_HelpAbout", "&Info...", "&Info..."},
};

TEST(MainWindow, MenusCarryTheirNamesAndCaptionsInGermanAndEnglish) {
    test::TestContext t;
    ASSERT_FALSE(StartDesktop(t.ctx, {}).has_value());
    MainWindow window(t.ctx);
    const QStringList menus{"mi_file", "mi_edit", "mi_view", "mi_cad", "mi_dbf", "mi_docu", "mi_ole", "mi_help"};
    QStringList found;
    // Every menu-bar action carries a submenu, and the submenus' object names give the menus in
    // bar order.
    for (QAction* action : window.menuBar()->actions()) found << action->menu()->objectName();
    EXPECT_EQ(found, menus);
    EXPECT_EQ(window.Menu("mi_file")->title(), "&Datei");

    for (const auto& c : kCaptions) {
        SCOPED_TRACE(c.item);
        QAction* action = window.findChild<QAction*>(c.item);
        // Some entries are submenus rather than actions; their caption is the text of the
        // submenu's menu action.
        if (!action) action = window.findChild<QMenu*>(c.item)->menuAction();
        EXPECT_EQ(action->text(), QString::fromUtf8(c.german));
    }
    // Choosing English sets language 2 and retitles the menus in place, without building a new
    // window.
    window.findChild<QAction*>("mi_helplanguageEnglish")->trigger();
    EXPECT_EQ(t.ctx.shell.Language, 2);
    EXPECT_EQ(window.Menu("mi_file")->title(), "&File");
    for (const auto& c : kCaptions) {
        SCOPED_TRACE(c.item);
        QAction* action = window.findChild<QAction*>(c.item);
        if (!action) action = window.findChild<QMenu*>(c.item)->menuAction();
        EXPECT_EQ(action->text(), QString::fromUtf8(c.english));
    }
    // Shortcuts stay as they were after the language change.
    EXPECT_EQ(window.Item("mi_fileNew")->shortcut(), QKeySequence("Ctrl+N"));
    EXPECT_EQ(window.Item("mi_file3")->shortcut(), QKeySequence("Shift+F3"));
}

TEST(MainWindow, EveryItemHasAMnemonic) {
    test::TestContext t;
    ASSERT_FALSE(StartDesktop(t.ctx, {}).has_value());
    // Four recent files fill all the recent items, so they carry captions and are checked as well.
    t.ctx.shell.RecentFiles = {"/a/b.z13", "/a/c.z13", "/a/d.z13", "/a/e.z13"};
    MainWindow window(t.ctx);
    for (QAction* action : window.findChildren<QAction*>()) {
        if (action->isSeparator() || action->objectName().isEmpty()) continue;
        EXPECT_TRUE(action->text().contains('&')) << action->objectName().toStdString();
    }
}

TEST(MainWindow, RecentItemsFollowTheListAndTheMessagesItemItsCount) {
    test::TestContext t;
    ASSERT_FALSE(StartDesktop(t.ctx, {}).has_value());
    const std::string ring =
        t.folder.Write("ring.z13", test::ReadFile(test::SourceDataFile("examples/ring.z13")));
    // One filled entry and three empty ones: only the first recent item shows.
    t.ctx.shell.RecentFiles = {ring, "", "", ""};
    MainWindow window(t.ctx);
    EXPECT_TRUE(window.Item("mi_file1")->isVisible());
    EXPECT_FALSE(window.Item("mi_file2")->isVisible());
    EXPECT_EQ(window.Item("mi_file1")->text().toStdString(), "&1 " + ring);

    // Triggering the item opens the file, and the file's name is added to the title.
    window.Item("mi_file1")->trigger();
    EXPECT_EQ(window.windowTitle(), "ZEL13 - Wellfedern  -  ring.z13");
    // The messages item shows the count of message lines and is enabled only when there is at
    // least one.
    EXPECT_EQ(window.Item("mi_viewErrorMessages")->text().toStdString(),
              "&Fehlermeldungen (" + std::to_string(t.ctx.messages.Lines.size()) + ")");
    EXPECT_EQ(window.Item("mi_viewErrorMessages")->isEnabled(), !t.ctx.messages.Lines.empty());
    // Items whose windows are not built yet are there but disabled.
    EXPECT_FALSE(window.Item("mi_OleExportExcel")->isEnabled());
    EXPECT_TRUE(window.Item("mi_ViewQuick1")->isEnabled());
}

TEST(MainWindow, SpreadsheetExportAndImportFollowASuccessfulStart) {
    test::TestContext t;
    ASSERT_FALSE(StartDesktop(t.ctx, {}).has_value());
    const std::string ring =
        t.folder.Write("ring.z13", test::ReadFile(test::SourceDataFile("examples/ring.z13")));
    t.ctx.shell.RecentFiles = {ring, "", "", ""};
    MainWindow window(t.ctx);
    // Without a loaded file the command only shows a message and starts nothing.
    window.Item("mi_OleStartExcel")->trigger();  // nothing saved yet: only the message
    EXPECT_TRUE(t.ui.Saw("message: Zuerst"));
    EXPECT_FALSE(window.Item("mi_OleExportExcel")->isEnabled());
    EXPECT_FALSE(window.Item("mi_OleImportExcel")->isEnabled());
    window.Item("mi_file1")->trigger();
    window.Item("mi_OleStartExcel")->trigger();
    // The test UI records the started program instead of launching it; after that start, export
    // and import are enabled.
    ASSERT_EQ(t.ui.StartedPrograms.size(), 1u);
    EXPECT_TRUE(window.Item("mi_OleExportExcel")->isEnabled());
    EXPECT_TRUE(window.Item("mi_OleImportExcel")->isEnabled());
}

TEST(MainWindow, GeometryRoundTripThroughTheMenuChangesDeAndSavesTheFile) {
    test::TestContext t;
    QtUi ui;
    // Real Qt dialogs are used here, because the test types into the geometry dialog.
    t.ctx.SetUi(ui);
    const std::string ring =
        t.folder.Write("ring.z13", test::ReadFile(test::SourceDataFile("examples/ring.z13")));
    ASSERT_FALSE(StartDesktop(t.ctx, {}).has_value());
    t.ctx.shell.RecentFiles = {ring, "", "", ""};
    MainWindow window(t.ctx);
    // The dialogs open with the main window as their parent.
    ui.SetParent(&window);
    window.show();
    window.Item("mi_file1")->trigger();
    // The current file name is kept without its extension.
    ASSERT_EQ(t.ctx.shell.CurrentFileName, "ring");

    test::OnNextDialog([&](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), "GeometryDialog");
        auto* de = dialog.findChild<QLineEdit*>("Edit_de");
        ASSERT_NE(de, nullptr);
        EXPECT_EQ(de->text(), "32");
        de->selectAll();
        // The field takes a decimal comma: "33,5" becomes 33.5.
        QTest::keyClicks(de, "33,5");
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    window.Item("mi_editabmess")->trigger();
    EXPECT_EQ(t.ctx.spring.De, 33.5L);
    EXPECT_TRUE(t.ctx.shell.ModifiedFlag);
    // The edit does not change the window title.
    EXPECT_EQ(window.windowTitle(), "ZEL13 - Wellfedern  -  ring.z13");

    window.Item("mi_FileSave")->trigger();
    EXPECT_FALSE(t.ctx.shell.ModifiedFlag);
    // The saved file writes the value with a decimal point.
    EXPECT_NE(test::ReadFile(ring).find("33.5"), std::string::npos);
    // ui is declared after t and destroyed before it, so the context is pointed back at the test
    // UI before ui goes.
    t.ctx.SetUi(t.ui);
}

TEST(MainWindow, KeypadZoomThroughTheWindow) {
    test::TestContext t;
    ASSERT_FALSE(StartDesktop(t.ctx, {}).has_value());
    MainWindow window(t.ctx);
    window.show();
    const PixelRect before = t.ctx.display.Zoom;
    // Graphics() gives the drawing area, so the key goes straight to it and not to the window.
    QTest::keyClick(window.Graphics(), Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_LT(t.ctx.display.Zoom.x2 - t.ctx.display.Zoom.x1, before.x2 - before.x1);
    QTest::keyClick(window.Graphics(), Qt::Key_Minus, Qt::KeypadModifier);
    // A tolerance of 2 covers rounding in zooming in and back out.
    EXPECT_NEAR(t.ctx.display.Zoom.x2 - t.ctx.display.Zoom.x1, before.x2 - before.x1, 2);
}

}  // namespace
}  // namespace doza
