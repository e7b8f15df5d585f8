// File -> Einstellungen without a window: the dialog through the UI port, the window colour after
// it, the values of the "<" buttons and the colour names.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "config/configuration_dialog_data.h"
#include "config/configuration_file.h"
#include "config/directory_check.h"
#include "report/code_pages.h"
#include "shell/commands.h"
#include "shell/main_menu.h"
#include "support/test_context.h"

namespace doza {
namespace {

TEST(ConfigurationCommand, TheMenuItemOpensTheDialogAndTheWindowTakesTheBackgroundColourAfterIt) {
    // The command name must be registered before RunMenuCommand can find it.
    EXPECT_TRUE(HasMenuCommand("mi_fileConfig"));
    // Speichern, then Abbrechen: the saved colour holds, and so does the drawing area's.
    test::TestContext t;
    t.ctx.display.BackgroundColor = 1;
    // The script saves first (WriteConfiguration) and then returns false, as Abbrechen does. The
    // saved colour must still reach the display.
    t.ui.ConfigurationScripts.push_back([](AppContext& ctx) {
        ctx.settings.BackgroundColor = 0x302010;
        EXPECT_TRUE(WriteConfiguration(ctx));
        return false;
    });
    EXPECT_TRUE(RunMenuCommand(t.ctx, "mi_fileConfig"));
    // Exactly one thing is shown, the dialog itself, with no error.
    EXPECT_EQ(t.ui.Shown, std::vector<std::string>{"configuration"});
    EXPECT_EQ(t.ctx.display.BackgroundColor, 0x302010);
    Settings read;
    // The saved file is read back separately, so the check covers what reached disk and not only
    // memory.
    ASSERT_TRUE(ReadConfigurationFile(read, t.folder / "zel13.cfg"));
    EXPECT_EQ(read.BackgroundColor, 0x302010);

    // Without a window the dialog answers Cancel and nothing changes.
    test::TestContext plain;
    // A full copy is taken so any change made by the cancelled dialog would show in the
    // comparison.
    const Settings before = plain.ctx.settings;
    EXPECT_TRUE(RunMenuCommand(plain.ctx, "mi_fileConfig"));
    EXPECT_TRUE(plain.ctx.settings == before);
    EXPECT_EQ(plain.ctx.display.BackgroundColor, before.BackgroundColor);
}

TEST(ConfigurationDefaults, FoldersAreThoseAStartFillsInAndScreenValuesFollowTheScreen) {
    test::TestContext t;
    t.ctx.settings.ScreenWidth = 1920;
    t.ctx.settings.ScreenHeight = 1080;
    t.ctx.settings.ScreenDpi = 144;
    t.ctx.settings.ConfigDirectory = "/home/user/zoltrem/";
    t.ctx.settings.DecimalPlaces = 5;
    // The defaults ignore the current DecimalPlaces of 5 and return 3. Screen values follow
    // 1920x1080: drawing area 1911x989 and text window height 1000.
    const Settings defaults = ConfigurationDefaults(t.ctx);
    EXPECT_EQ(defaults.DecimalPlaces, 3);
    EXPECT_EQ(defaults.DrawingAreaWidth, 1920 - 9);
    EXPECT_EQ(defaults.DrawingAreaHeight, 1080 - 91);
    EXPECT_EQ(defaults.TextWindowHeight, 1080 - 80);
    // Dialogs are sized for the screen's pixel density as at a first start.
    EXPECT_EQ(defaults.InputWindowScale, FirstStartInputWindowScale(defaults));
    EXPECT_GT(defaults.InputWindowScale, 140);
    EXPECT_EQ(defaults.ConfigDirectory, "/home/user/zoltrem/");
    EXPECT_EQ(defaults.DbfDirectory, t.ctx.ProgramDirectory);
    EXPECT_EQ(defaults.HelpDirectory, t.ctx.ProgramDirectory);
    EXPECT_EQ(defaults.ProgramDirectory, t.ctx.ProgramDirectory);
    const std::string working = std::filesystem::current_path().string();
    EXPECT_EQ(defaults.CadDirectory, working);
    EXPECT_EQ(defaults.EdiDirectory, working);
    EXPECT_EQ(defaults.DataDirectory, working + "/");
    const char* tmpdir = std::getenv("TMPDIR");
    // A set, non-empty TMPDIR is used as given; otherwise the temp folder comes from
    // UserTempDirectory("/tmp").
    EXPECT_EQ(defaults.TempDirectory, tmpdir && *tmpdir ? std::string(tmpdir) : UserTempDirectory("/tmp"));
}

TEST(ColorNames, SixteenNumbersHaveTheirNames) {
    const std::pair<int, const char*> names[] = {
        {1, "rot"},         {2, "gelb"},         {3, "grün"},         {4, "cyan"},
        {5, "blau"},        {6, "magenta"},      {7, "weiß"},         {8, "dunkel blau"},
        {9, "dunkel grün"}, {10, "dunkel cyan"}, {11, "dunkel rot"},  {12, "dunkel magenta"},
        {13, "braun"},      {14, "hell grau"},   {15, "dunkel grau"}, {16, "schwarz"},
    };
    // ColorName returns CP850 bytes, so the UTF-8 names are converted before comparing.
    for (const auto& [number, name] : names) EXPECT_EQ(ColorName(number), Utf8ToCp850(name)) << number;
    // Only numbers 1 to 16 have names; 0 and 17 give an empty string.
    EXPECT_EQ(ColorName(0), "");
    EXPECT_EQ(ColorName(17), "");
}

}  // namespace
}  // namespace doza
