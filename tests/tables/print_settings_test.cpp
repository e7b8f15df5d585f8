// The print dialog's start values and commands, and the table of named print settings.
#include <gtest/gtest.h>

#include <filesystem>

#include "graphics/display_list.h"
#include "shell/commands.h"
#include "support/test_context.h"
#include "tables/dbf_table.h"
#include "tables/print_settings.h"

namespace doza::test {
namespace {

namespace fs = std::filesystem;

// These configured values differ from the values in force set in each case, so every form field
// shows which source its start value came from.
void ConfigurePrinting(Settings& s) {
    s.PrintScaleX = 0.8L;
    s.PrintScaleY = 0.7L;
    s.PrintOriginX = 12;
    s.PrintOriginY = 7;
    s.PrintBorder = true;
    s.PrinterOrientation = 2;
    s.WindowsPrintMode = 2;
}

TEST(PrintDefaults, FollowTheKindOfTheSheetDrawnLast) {
    struct Case {
        const char* name;
        int kind;
        const char* scaleX;
        const char* scaleY;
        const char* originX;
        bool frame;
        bool landscape;
    };
    // Kinds 0 and 1 start from the configuration, kind 2 from fixed values, and kind 3 from the
    // values in force.
    const Case cases[] = {
        {"drawing_from_configuration", 0, "0.8", "0.7", "12", true, true},
        {"diagram_from_configuration", 1, "0.8", "0.7", "12", true, true},
        {"production_drawing_fixed", 2, "1.9", "1", "0", false, false},
        {"other_kind_keeps_values_in_force", 3, "1.5", "2", "3", false, true},
    };
    for (const auto& c : cases) {
        // A fresh context per case keeps values in force from carrying over between cases.
        TestContext t;
        ConfigurePrinting(t.ctx.settings);
        PrintValues& inForce = PrintValuesInForce(t.ctx);
        inForce.ScaleX = 1.5L;
        inForce.ScaleY = 2;
        inForce.OriginX = 3;
        inForce.Frame = false;
        t.ctx.cad.DrawingKind = c.kind;
        const PrintSettingsForm form = PrintFormDefaults(t.ctx, false, true);
        EXPECT_EQ(form.ScaleX, c.scaleX) << c.name;
        EXPECT_EQ(form.ScaleY, c.scaleY) << c.name;
        EXPECT_EQ(form.OriginX, c.originX) << c.name;
        EXPECT_EQ(form.Frame, c.frame) << c.name;
        EXPECT_EQ(form.Landscape, c.landscape) << c.name;
        // The shading is always the one in force, which starts as the configuration's.
        EXPECT_FALSE(form.Monochrome) << c.name;
    }
}

TEST(PrintCommand, OkAppliesTheDialogAndPrintsWithFit) {
    TestContext t;
    ConfigurePrinting(t.ctx.settings);
    DisplayList& display = t.ctx.display;
    // A zoomed view is set up first, so the effect of Fit on the zoom can be seen.
    ASSERT_TRUE(SetWindow(display, false, false, 0, 0, 1, 1, 0, 0, 100, 100));
    SaveLimit(display);
    SetScale(display, 10, 10, 20, 20);
    const PixelRect zoomed = display.Zoom;
    // On OK the texts are parsed: a decimal comma is accepted, a non-number gives 0, an origin
    // must be an integer or it gives 0, and Monochrome gives shading 1.
    t.ui.PrintSettingsScripts.push_back([](AppContext&, PrintSettingsForm& form) {
        form.ScaleX = "1,25";
        form.ScaleY = "abc";
        form.OriginX = "4.5";
        form.OriginY = "-3";
        form.Monochrome = true;
        form.Fit = true;
        return true;
    });
    ASSERT_TRUE(RunMenuCommand(t.ctx, "mi_fileprint"));
    EXPECT_FALSE(t.ctx.AbortFlag);
    EXPECT_EQ(t.ui.GraphicsPrintouts, 1);
    const PrintValues& values = PrintValuesInForce(t.ctx);
    EXPECT_EQ(values.ScaleX, 1.25L);
    EXPECT_EQ(values.ScaleY, 0);  // not a number
    EXPECT_EQ(values.OriginX, 0);  // not an integer
    EXPECT_EQ(values.OriginY, -3);
    EXPECT_EQ(values.Shading, 1);
    // Fit put the whole drawing back before printing.
    EXPECT_NE(display.Zoom.x1, zoomed.x1);

    // The shading chosen stays for the next opening; the kind's values come back.
    t.ui.PrintSettingsScripts.push_back([](AppContext&, PrintSettingsForm& form) {
        // On the next opening Monochrome is still set, while ScaleX comes from the configuration
        // again.
        EXPECT_TRUE(form.Monochrome);
        EXPECT_EQ(form.ScaleX, "0.8");
        return false;
    });
    // The script returns false, which cancels the dialog: AbortFlag is raised and nothing is
    // printed.
    RunMenuCommand(t.ctx, "mi_fileprint");
    EXPECT_TRUE(t.ctx.AbortFlag);
    EXPECT_EQ(PrintValuesInForce(t.ctx).ScaleX, 1.25L);  // Cancel changes nothing
    EXPECT_EQ(t.ui.GraphicsPrintouts, 1);
}

TEST(PrintCommand, SetupModePrintsNothingAndShowsThePrinter) {
    TestContext t;
    t.ui.PrintSettingsScripts.push_back([](AppContext&, PrintSettingsForm& form) {
        EXPECT_TRUE(form.SetupMode);
        return true;
    });
    // The printer-setup command opens the form in setup mode, shows the setup and the printer
    // info, and prints nothing.
    RunMenuCommand(t.ctx, "mi_filePrinterSetup");
    EXPECT_EQ(t.ui.Shown, (std::vector<std::string>{"printer setup", "printer info"}));
    EXPECT_EQ(t.ui.GraphicsPrintouts, 0);
}

TEST(PrintCommand, AFailedPrintIsReported) {
    TestContext t;
    // With PrintFailure set, printing fails with that text, which is shown as an error and raises
    // AbortFlag.
    t.ui.PrintFailure = "PDF-Datei /x.pdf kann nicht angelegt werden";
    t.ui.PrintSettingsScripts.push_back([](AppContext&, PrintSettingsForm&) { return true; });
    RunMenuCommand(t.ctx, "mi_fileprint");
    EXPECT_TRUE(t.ui.Saw("error: PDF-Datei /x.pdf kann nicht angelegt werden"));
    EXPECT_TRUE(t.ctx.AbortFlag);
}

TEST(PrintoutTable, StoredSettingsAreChosenAndPreselected) {
    TestContext t;
    // The table in the start folder is used before the delivered one.
    fs::copy_file(SourceDataFile("printout.dbf"), t.folder / "printout.dbf");
    PrintSettingsForm first;
    first.ScaleX = "1.5";
    first.ScaleY = "0.5";
    first.OriginX = "10";
    first.OriginY = "20";
    first.Landscape = true;
    first.Monochrome = false;
    first.Fit = true;
    first.Frame = true;
    PrintSettingsForm second;
    second.ScaleX = "2";
    second.ScaleY = "3";
    // The two queued inputs answer the name prompts of the two stores, in order.
    t.ui.TextInputs = {"A4 quer", "Zweite"};
    // Each store appends a record to the table and closes it again.
    ASSERT_TRUE(StorePrintSetting(t.ctx, first));
    ASSERT_TRUE(StorePrintSetting(t.ctx, second));
    EXPECT_FALSE(t.ctx.table.IsOpen);

    // Choosing record 1 fills the form from the first stored setting, with scales shown to four
    // decimals.
    t.ui.BrowseScripts.push_back([](AppContext& ctx) {
        DbfGoto(ctx, 1);
        return true;
    });
    PrintSettingsForm form;
    ASSERT_TRUE(ChooseStoredPrintSetting(t.ctx, form));
    EXPECT_TRUE(t.ui.Saw("browse: Printout"));
    EXPECT_EQ(form.ScaleX, "1.5000");
    EXPECT_EQ(form.ScaleY, "0.5000");
    EXPECT_EQ(form.OriginX, "10");
    EXPECT_EQ(form.OriginY, "20");
    EXPECT_TRUE(form.Landscape);
    EXPECT_FALSE(form.Monochrome);
    EXPECT_TRUE(form.Fit);
    EXPECT_TRUE(form.Frame);
    // PrintValuesOfForm parses the form's texts back into numbers.
    EXPECT_EQ(PrintValuesOfForm(form).ScaleX, 1.5L);

    // The next opening stands on the record chosen last.
    long shownOn = 0;
    // This time the script cancels; the window opened on record 1, the form is left as it was, and
    // AbortFlag stays clear.
    t.ui.BrowseScripts.push_back([&shownOn](AppContext& ctx) {
        shownOn = DbfRecNo(ctx);
        return false;
    });
    PrintSettingsForm unchanged = second;
    EXPECT_FALSE(ChooseStoredPrintSetting(t.ctx, unchanged));
    EXPECT_EQ(shownOn, 1);
    EXPECT_EQ(unchanged.ScaleX, "2");
    EXPECT_FALSE(t.ctx.AbortFlag);
}

TEST(PrintoutTable, EmptyTableAndCancelledNameChangeNothing) {
    TestContext t;
    fs::copy_file(SourceDataFile("printout.dbf"), t.folder / "printout.dbf");
    const std::string before = ReadFile(t.folder / "printout.dbf");
    // No text input is queued, so the name prompt gets no answer, the store fails and the file
    // keeps its bytes.
    EXPECT_FALSE(StorePrintSetting(t.ctx, PrintSettingsForm{}));
    EXPECT_EQ(ReadFile(t.folder / "printout.dbf"), before);

    // The delivered table is empty: it is shown, and OK there takes nothing.
    t.ui.BrowseScripts.push_back([](AppContext&) { return true; });
    PrintSettingsForm form;
    form.ScaleX = "1.2";
    // The delivered table has no records, so OK in the browse takes nothing: the call returns
    // false and the form keeps its 1.2.
    EXPECT_FALSE(ChooseStoredPrintSetting(t.ctx, form));
    EXPECT_TRUE(t.ui.Saw("browse: Printout"));
    EXPECT_EQ(form.ScaleX, "1.2");
    EXPECT_FALSE(t.ctx.table.IsOpen);
}

}  // namespace
}  // namespace doza::test
