// The main window on Qt's offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>

#include "gui/main_window.h"
#include "support/test_context.h"

namespace doza {
namespace {

QApplication& Application() {
    static int argc = 1;
    static char name[] = "gui_tests";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
    return application;
}

TEST(MainWindow, OpensWithTheProgramTitleAndClosesThroughTheCloseRequest) {
    Application();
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
    Application();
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

TEST(MainWindow, MissingExtensionEndsWithoutWindow) {
    Application();
    test::TestContext t;
    MainWindow window(t.ctx, {"test"});
    ASSERT_TRUE(window.StartupExitCode().has_value());
    EXPECT_EQ(*window.StartupExitCode(), 0);
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace doza
