// The About box names the program and its version and closes with OK.
#include "gui/about_box.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "modal_dialogs.h"

namespace doza {
namespace {

TEST(AboutBox, ShowsTitleAndVersionAndClosesWithOk) {
    bool shown = false;
    test::OnNextDialog([&shown](QDialog& dialog) {
        shown = true;
        EXPECT_EQ(dialog.findChild<QLabel*>("Label_title")->text(), "ZEL13 - Wellfedern");
        EXPECT_EQ(dialog.findChild<QLabel*>("Label_version")->text(), "Version 1.8");
        dialog.findChild<QPushButton*>("Button_ok")->click();
    });
    ShowAboutBox(nullptr);
    EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace doza
