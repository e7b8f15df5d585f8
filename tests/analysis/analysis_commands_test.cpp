// View -> Analyse, Edit -> Auslegen and the geometry dialog's turns played through the scripted
// UI on a started desktop with the example spring.
#include "analysis/analysis_commands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "shell/commands.h"
#include "shell/startup.h"
#include "spring/project_file.h"
#include "spring/turns_input.h"
#include "support/test_context.h"

namespace doza {
namespace {

namespace fs = std::filesystem;

// Builds a started desktop with the ring.z13 example loaded. A DBF folder inside the test folder
// gets a copy of zel9wst.dbf and is set as settings.DbfDirectory before StartDesktop runs.
struct Desk {
    test::TestContext t;
    Desk() {
        const std::string dbf = t.folder / "dbf";
        fs::create_directories(dbf);
        fs::copy_file(test::SourceDataFile("zel9wst.dbf"), dbf + "/zel9wst.dbf");
        t.ctx.settings.DbfDirectory = dbf;
        const std::string ring = t.folder.Write("ring.z13", test::ReadFile(test::SourceDataFile("examples/ring.z13")));
        EXPECT_FALSE(StartDesktop(t.ctx, {}).has_value());
        EXPECT_TRUE(LoadProject(t.ctx, ring));
        // Loading leaves state behind, so this resets ModifiedFlag and the Shown list. Later
        // checks then see only what the test's own commands change or show.
        t.ctx.shell.ModifiedFlag = false;
        t.ui.Shown.clear();
    }
    // Queues one answer for the next design form. Returning false cancels the form. In these tests
    // Design(0, 1, "20") ends with F2 at 20 N and an info line starting "t = ", and Design(2, 0,
    // ...) finds the free height for a force at L1.
    void Design(int unknown, int target, const std::string& force, bool ok = true) {
        // The script is stored and called later, when the form is shown, so the arguments are
        // captured by value. References to the parameters would dangle once Design returns.
        t.ui.DesignScripts.push_back([=](Ui::DesignForm& form) {
            form.unknown = unknown;
            form.target = target;
            form.force = force;
            return ok;
        });
    }
};

TEST(ViewAnalyse, ShowsTheTableTheFindingsAndTheGoodmanPoint) {
    Desk d;
    ASSERT_TRUE(RunMenuCommand(d.t.ctx, "mi_viewAnalyse"));
    ASSERT_EQ(d.t.ui.AnalysisPagesShown.size(), 1u);
    const Ui::AnalysisPage& page = d.t.ui.AnalysisPagesShown[0];
    ASSERT_FALSE(page.rows.empty());
    bool flat = false;
    // The symbol is in column 1 and the value in column 3. The page shows the value with a decimal
    // point.
    for (const auto& row : page.rows)
        if (row[1] == "Demax") {
            flat = true;
            EXPECT_EQ(row[3], "33.13");  // the value without the blanks that align it in a file
        }
    EXPECT_TRUE(flat);
    // The example works between 3.5 and 3 mm of a 4 mm spring: both strokes short of 30 %.
    ASSERT_EQ(page.findings.size(), 2u);
    EXPECT_EQ(page.findings[0][0], "Warnung: s1 < 30% von L0-Lc !");
    // Only the count of the sources is checked, not their text.
    EXPECT_EQ(page.sources.size(), 4u);
    EXPECT_EQ(page.stressUnit, "MPa");
    // The page holds doubles, so the spring's Real values are cast before comparing. The page's
    // Goodman mean is the plain average of sigma1 and sigma2.
    EXPECT_DOUBLE_EQ(page.Rm, static_cast<double>(d.t.ctx.spring.Rm));
    EXPECT_DOUBLE_EQ(page.sigmaMean, static_cast<double>((d.t.ctx.spring.sigma1 + d.t.ctx.spring.sigma2) / 2));
    EXPECT_EQ(page.helpNumber, kAnalysisHelpNumber);
}

TEST(ViewAnalyse, FatalCalculationShowsTheSummaryInstead) {
    Desk d;
    // With L2 at zero, the calculation that the dialog runs sets FatalFlag. No GeometryScripts are
    // queued here.
    d.t.ctx.spring.L2 = 0;
    RunMenuCommand(d.t.ctx, "mi_editabmess");  // cancelled dialog, then the calculation
    ASSERT_TRUE(d.t.ctx.messages.FatalFlag);
    // Cleared so the non-empty check below counts only what View -> Analyse shows in place of the
    // page.
    d.t.ui.Shown.clear();
    RunMenuCommand(d.t.ctx, "mi_viewAnalyse");
    EXPECT_TRUE(d.t.ui.AnalysisPagesShown.empty());
    EXPECT_FALSE(d.t.ui.Shown.empty());
}

TEST(EditAuslegen, SolvesAppliesAndTellsTheValue) {
    Desk d;
    d.Design(0, 1, "20");
    ASSERT_TRUE(RunMenuCommand(d.t.ctx, "mi_editAuslegen"));
    ASSERT_EQ(d.t.ui.DesignFormsShown.size(), 1u);
    EXPECT_EQ(d.t.ui.DesignFormsShown[0].forceUnit, "N");
    EXPECT_EQ(d.t.ui.DesignFormsShown[0].lengths, "L1 = 3.5 mm, L2 = 3 mm");
    // A found solution clears AbortFlag, writes the value into the spring and marks the project
    // modified. The tolerance 20e-9 is 1e-9 relative to 20 N.
    EXPECT_FALSE(d.t.ctx.AbortFlag);
    EXPECT_TRUE(d.t.ctx.shell.ModifiedFlag);
    EXPECT_LE(std::fabs(d.t.ctx.spring.F2 - 20), 20e-9L);
    EXPECT_TRUE(d.t.ui.Saw("info: t = "));
}

TEST(EditAuslegen, ForceInPoundsInEnglishUnits) {
    Desk d;
    // Units = 1 switches the form's force unit to lbf. The typed force is then taken in pounds.
    d.t.ctx.settings.Units = 1;
    d.Design(2, 0, "2");
    RunMenuCommand(d.t.ctx, "mi_editAuslegen");
    EXPECT_EQ(d.t.ui.DesignFormsShown[0].forceUnit, "lbf");
    // 2 lbf = 8.896 N at L1 with the free height found.
    EXPECT_LE(std::fabs(d.t.ctx.spring.F1 * 0.2248090247334889L - 2), 2e-9L);
}

TEST(EditAuslegen, NoSolutionOrCancelLeavesTheSpring) {
    struct Case {
        const char* name;
        std::string force;
        bool ok;
        const char* shown;
    };
    // The force of 1e9 N cannot be reached, so an error line is shown. A cancelled form shows the
    // design entry only.
    for (const Case& c : {Case{"unreachable", "1e9", true, "error: Keine L\x94sung: F2 = "},
                          Case{"cancelled", "20", false, "design"}}) {
        Desk d;
        // Each case runs on a fresh Desk. Saving t beforehand shows that neither a failed solve
        // nor a cancel touches the thickness, and that ModifiedFlag stays false.
        const Real t = d.t.ctx.spring.t;
        d.Design(0, 1, c.force, c.ok);
        RunMenuCommand(d.t.ctx, "mi_editAuslegen");
        EXPECT_TRUE(d.t.ctx.AbortFlag) << c.name;
        EXPECT_FALSE(d.t.ctx.shell.ModifiedFlag) << c.name;
        EXPECT_EQ(d.t.ctx.spring.t, t) << c.name;
        EXPECT_TRUE(d.t.ui.Saw(c.shown)) << c.name;
    }
}

// Holds the texts as typed (turns text, arrangement index, shim checkbox, bore text), followed by
// what the spring should store from them.
struct TurnsCase {
    const char* name;
    TurnsTexts typed;
    int Z;
    SpringArrangement arrangement;
    bool shimEnds;
    Real bore;
};

class TurnsFieldsTest : public testing::TestWithParam<TurnsCase> {};

TEST_P(TurnsFieldsTest, StoresWhatTheSpringCanHold) {
    Desk d;
    StoreTurnsFields(d.t.ctx, GetParam().typed);
    const SpringRecord& s = d.t.ctx.spring;
    EXPECT_EQ(s.Z, GetParam().Z);
    EXPECT_EQ(s.Arrangement, GetParam().arrangement);
    EXPECT_EQ(s.ShimEnds, GetParam().shimEnds);
    EXPECT_EQ(s.Dbore, GetParam().bore);
}

// "34,5" is read with a decimal comma as 34.5. Arrangement 0 forces one turn and no shims. One
// turn of any arrangement becomes Single without shims. "150" is capped at 99. A bore of "-3", "x"
// or "" stores 0. Turns that are not a number give one Single turn, while the bore 33 is still
// stored.
INSTANTIATE_TEST_SUITE_P(
    Fields, TurnsFieldsTest,
    testing::Values(TurnsCase{"crestToCrest", {"3", 1, true, "34,5"}, 3, SpringArrangement::CrestToCrest, true, 34.5L},
                    TurnsCase{"nested", {"2", 2, false, "0"}, 2, SpringArrangement::Nested, false, 0},
                    TurnsCase{"singleMakesOneTurn", {"3", 0, true, ""}, 1, SpringArrangement::Single, false, 0},
                    TurnsCase{"oneTurnIsSingle", {"1", 1, true, "x"}, 1, SpringArrangement::Single, false, 0},
                    TurnsCase{"roundedAndBounded", {"150", 1, false, "-3"}, 99, SpringArrangement::CrestToCrest,
                              false, 0},
                    TurnsCase{"notANumber", {"drei", 2, false, "33"}, 1, SpringArrangement::Single, false, 33}),
    [](const auto& info) { return std::string(info.param.name); });

// A crest-to-crest spring of three turns typed in the geometry dialog, saved and reopened.
TEST(TurnsFields, ThreeTurnsThroughTheDialogSurviveSaveAndOpen) {
    Desk d;
    // The script stores the fields and ends the dialog with Ok, so the calculation runs on three
    // crest-to-crest turns before F1 is read.
    d.t.ui.GeometryScripts.push_back([](AppContext& c) {
        StoreTurnsFields(c, {"3", 1, false, "0"});
        return FormEnd::Ok;
    });
    RunMenuCommand(d.t.ctx, "mi_editabmess");
    const Real F1 = d.t.ctx.spring.F1;
    ASSERT_TRUE(SaveProject(d.t.ctx, d.t.folder / "three.z13", false));
    // A second desktop, started on its own, so only what the saved file holds can reach the
    // reopened spring.
    Desk other;
    ASSERT_TRUE(LoadProject(other.t.ctx, d.t.folder / "three.z13"));
    EXPECT_EQ(other.t.ctx.spring.Z, 3);
    EXPECT_EQ(other.t.ctx.spring.Arrangement, SpringArrangement::CrestToCrest);
    // Compared exactly, so reopening and recalculating must reproduce F1 to the last bit.
    EXPECT_EQ(other.t.ctx.spring.F1, F1);
    EXPECT_TRUE(TurnsFieldTexts(other.t.ctx).turns == "3");
}

}  // namespace
}  // namespace doza
