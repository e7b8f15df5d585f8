// The main window on Qt's offscreen platform.
#include "gui/main_window.h"

#include <gtest/gtest.h>

#include <QApplication>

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

// Pixels of the drawing area that differ from its top left corner (the background).
int DrawnPixels(MainWindow& window) {
    const QImage image = window.centralWidget()->grab().toImage();
    const QRgb ground = image.pixel(0, 0);
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != ground) ++drawn;
    return drawn;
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
    EXPECT_GT(DrawnPixels(window), 1000);

    test::TestContext empty;
    MainWindow plain(empty.ctx, {});
    plain.show();
    EXPECT_EQ(DrawnPixels(plain), 0);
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
