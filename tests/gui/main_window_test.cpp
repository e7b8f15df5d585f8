// The main window on Qt's offscreen platform.
#include "gui/main_window.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "graphics/display_list.h"
#include "graphics/display_replay.h"
#include "gui/offscreen_render.h"
#include "support/test_context.h"

namespace doza {
namespace {

TEST(MainWindow, OpensWithTheProgramTitleAndClosesThroughTheCloseRequest) {
    test::TestContext t;
    t.folder.Write("$block.dx$", "x");
    {
        MainWindow window(t.ctx, {});
        ASSERT_FALSE(window.StartupExitCode().has_value());
        EXPECT_EQ(window.objectName(), "Thh");
        EXPECT_EQ(window.windowTitle(), "ZEL13 - Wellfedern");
        window.show();
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(window.close());
        EXPECT_FALSE(window.isVisible());
    }
    EXPECT_FALSE(std::filesystem::exists(t.folder / "$block.dx$"));
    // The recent-file list is written when the window goes.
    EXPECT_TRUE(std::filesystem::exists(t.folder / "zel13.cff"));
}

TEST(MainWindow, CancelledSavePromptKeepsItOpen) {
    test::TestContext t;
    MainWindow window(t.ctx, {});
    window.show();
    t.ctx.shell.ModifiedFlag = true;
    t.ui.Answers = {Answer::Cancel};
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(t.ui.Saw("question: Bisherige Eingaben verwerfen ?"));
    t.ctx.shell.ModifiedFlag = false;
}

// What the drawing area shows.
QImage Shown(MainWindow& window) {
    return window.centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(MainWindow, StartWithAProjectFileShowsTheQuickSheet) {
    test::TestContext t;
    const std::string project =
        t.folder.Write("ring.z13", test::ReadFile(test::SourceDataFile("examples/ring.z13")));
    MainWindow window(t.ctx, {project});
    ASSERT_FALSE(window.StartupExitCode().has_value());
    EXPECT_TRUE(t.ctx.shell.CommandLineFileMode);
    window.show();
    EXPECT_EQ(window.centralWidget()->objectName(), "GraphicsArea");
    const QImage shown = Shown(window);
    // The area paints the display list of the start-up pixel for pixel as the offscreen painting
    // does, and that list is the Quick sheet: the top edge of its dimension table (x 80 to 109.25
    // at y 100 on the sheet) is a yellow frame line.
    EXPECT_TRUE(shown == RenderDisplayList(t.ctx.display, ScreenReplayOptions(t.ctx.settings)));
    const int top = PixelY(t.ctx.display, 100);
    for (Real x : {80.5L, 95.0L, 109.0L})
        EXPECT_EQ(shown.pixel(PixelX(t.ctx.display, x), top), qRgb(255, 255, 0)) << static_cast<double>(x);

    // Without a project the area is all ground: the background colour, value 1 of index 0.
    test::TestContext empty;
    MainWindow plain(empty.ctx, {});
    plain.show();
    const QImage ground = Shown(plain);
    ASSERT_FALSE(ground.isNull());
    int other = 0;
    for (int y = 0; y < ground.height(); ++y)
        for (int x = 0; x < ground.width(); ++x)
            if (ground.pixel(x, y) != qRgb(1, 0, 0)) ++other;
    EXPECT_EQ(other, 0);
}

TEST(MainWindow, MissingExtensionEndsWithoutWindow) {
    test::TestContext t;
    MainWindow window(t.ctx, {"test"});
    ASSERT_TRUE(window.StartupExitCode().has_value());
    EXPECT_EQ(*window.StartupExitCode(), 0);
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace doza
