// The chart frame: axis rounding, axes and arrows, ticks and labels, the grid, the limits form.
#include <gtest/gtest.h>

#include "cad/cad_layer.h"
#include "drawing/diagram.h"
#include "report/number_format.h"
#include "support/cad_files.h"
#include "support/dxf_reader.h"

namespace doza::test {
namespace {

// The range low..high is given to both axes. min, max and step are the expected rounded limits,
// and labels are the expected tick texts from low to high.
struct AxisCase {
    const char* name;
    double low, high;
    double min, max, step;
    std::vector<std::string> labels;
};

class AxisRounding : public ::testing::TestWithParam<AxisCase> {};

// The same range on both axes: limits, step, one label per tick and one grid line per tick.
TEST_P(AxisRounding, LimitsTicksLabelsAndGrid) {
    const AxisCase& c = GetParam();
    TestContext t;
    const auto all = DrawToDxf(t, [&](AppContext& ctx) {
        DiaReset(ctx);
        // After DiaReset the area spans 160 x 120 from (0, 0), which is what the grid checks below
        // rely on.
        DrawDiagramAxes(ctx, "x", "y", "Titel", c.low, c.low, c.high, c.high, 1);
    });
    const DiagramState& d = t.ctx.diagram;
    EXPECT_NEAR(static_cast<double>(d.xmin), c.min, 1e-9);
    EXPECT_NEAR(static_cast<double>(d.xmax), c.max, 1e-9);
    EXPECT_NEAR(static_cast<double>(d.xstep), c.step, 1e-9);
    EXPECT_NEAR(static_cast<double>(d.ymin), c.min, 1e-9);
    EXPECT_NEAR(static_cast<double>(d.ymax), c.max, 1e-9);
    // xrange is the rounded span, max - min, and not the data span.
    EXPECT_NEAR(static_cast<double>(d.xrange), c.max - c.min, 1e-9);

    for (const auto& label : c.labels) EXPECT_NE(FindText(all, label), nullptr) << label;
    // Each label twice (x and y axis); nothing else is a number.
    std::size_t numberTexts = 0;
    // The titles "x", "y" and "Titel" do not end in a digit, so only tick labels are counted.
    for (const auto& e : OfType(all, "TEXT"))
        if (!e.text.empty() && (std::isdigit(static_cast<unsigned char>(e.text.back())))) ++numberTexts;
    EXPECT_EQ(numberTexts, 2 * c.labels.size());

    // Grid: full-height verticals over the 160 x 120 area, full-width horizontals.
    std::size_t vertical = 0, horizontal = 0;
    // Grid lines go on layer 17 and span the whole area. There is one per tick, including the
    // ticks on the area edges.
    for (const auto& e : OfType(all, "LINE", "17")) {
        const auto& p = e.points;
        if (Near(p[0].y, 0) && Near(p[1].y, 120) && Near(p[0].x, p[1].x)) ++vertical;
        if (Near(p[0].x, 0) && Near(p[1].x, 160) && Near(p[0].y, p[1].y)) ++horizontal;
    }
    EXPECT_EQ(vertical, c.labels.size());
    EXPECT_EQ(horizontal, c.labels.size());
}

// Plain: 0..123.4 becomes 0..140 in steps of 20. A maximum already on a tick, 120, stays put. A
// zero range 5..5 opens to 4..6 in steps of 0.5. Finally, -10..10 becomes -15..10: the minimum
// moves a full step below the data, while the maximum stays on its tick.
INSTANTIATE_TEST_SUITE_P(
    Ranges, AxisRounding,
    ::testing::Values(AxisCase{"Plain", 0, 123.4, 0, 140, 20, {"0", "20", "40", "60", "80", "100", "120", "140"}},
                      AxisCase{"MaximumOnTick", 0, 120, 0, 120, 20, {"0", "20", "40", "60", "80", "100", "120"}},
                      AxisCase{"ZeroRange", 5, 5, 4, 6, 0.5, {"4", "4.5", "5", "5.5", "6"}},
                      AxisCase{"AcrossZero", -10, 10, -15, 10, 5, {"-15", "-10", "-5", "0", "5", "10"}}),
    [](const auto& info) { return std::string(info.param.name); });

// xAxis and yAxis say whether each axis line and its arrow are expected.
struct AxisPresenceCase {
    const char* name;
    double xlow, xhigh, ylow, yhigh;
    bool xAxis, yAxis;
};

class AxisPresence : public ::testing::TestWithParam<AxisPresenceCase> {};

// An axis line and its arrow exist only when the other axis' range holds zero.
TEST_P(AxisPresence, AxisLinesAndArrows) {
    const AxisPresenceCase& c = GetParam();
    TestContext t;
    const auto all = DrawToDxf(t, [&](AppContext& ctx) {
        DiaReset(ctx);
        DrawDiagramAxes(ctx, "x", "y", "T", c.xlow, c.ylow, c.xhigh, c.yhigh, 1);
    });
    const DiagramState& d = t.ctx.diagram;
    // Zero is mapped even when it lies outside a range; the result is then used only to confirm
    // that no line is drawn there.
    const double zeroX = static_cast<double>(DiaMapX(d, 0)), zeroY = static_cast<double>(DiaMapY(d, 0));
    // The x axis runs 5 % beyond the area; its arrow tip sits at that end, 6.4 long (W * 0.04).
    EXPECT_EQ(HasLine(all, 0, zeroY, 168, zeroY, "17"), c.xAxis);
    // The y axis ends at 126, which is 5 % above the 120 high area.
    EXPECT_EQ(HasLine(all, zeroX, 0, zeroX, 126, "17"), c.yAxis);
    bool right = false, up = false;
    // An arrow's second point lies back along its axis by 4 % of the axis length (6.4 of 160, 4.8
    // of 120). It is offset sideways by 0.5 % (0.8 of 160, 0.6 of 120).
    for (const auto& s : OfType(all, "SOLID")) {
        if (Near(s.points[0].x, 168) && Near(s.points[0].y, zeroY) && Near(s.points[1].x, 168 - 6.4) &&
            Near(s.points[1].y, zeroY + 0.8))
            right = true;
        if (Near(s.points[0].x, zeroX) && Near(s.points[0].y, 126) && Near(s.points[1].y, 126 - 4.8) &&
            Near(s.points[1].x, zeroX - 0.6))
            up = true;
    }
    EXPECT_EQ(right, c.xAxis);
    EXPECT_EQ(up, c.yAxis);
    // The arrows are the only SOLID entities, so the count equals the number of axes drawn.
    EXPECT_EQ(OfType(all, "SOLID").size(), static_cast<std::size_t>(c.xAxis) + static_cast<std::size_t>(c.yAxis));
    // Ticks, labels and grid stay.
    EXPECT_NE(FindText(all, "y"), nullptr);
    EXPECT_GE(OfType(all, "LINE", "17").size(), 10u);
}

// The x axis runs along y = 0, so it needs the y range to hold zero, and the y axis likewise needs
// the x range to hold zero.
INSTANTIATE_TEST_SUITE_P(Ranges, AxisPresence,
                         ::testing::Values(AxisPresenceCase{"BothThroughZero", 0, 10, 0, 100, true, true},
                                           AxisPresenceCase{"YExcludesZero", 0, 10, 50, 100, false, true},
                                           AxisPresenceCase{"XExcludesZero", 20, 30, 0, 100, true, false},
                                           AxisPresenceCase{"NeitherHoldsZero", 20, 30, 50, 100, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Large ticks read as plain numbers where the axis has room for them ("10000", not "10E3"),
// ending before their tick; where it has none they keep the short form.
TEST(DiagramAxes, LargeTicksArePlainNumbersWhereTheyFit) {
    TestContext t;
    const auto all = DrawToDxf(t, [](AppContext& ctx) {
        DiaReset(ctx);
        DrawDiagramAxes(ctx, " s[mm]", "F[N]", "Federkennlinie", 0, 0, 9, 9671, 1);
    });
    // A y range of 0..9671 rounds up to a top tick of 10000.
    const DxfEntity* plain = FindText(all, "10000");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(FindText(all, "10E3"), nullptr);
    // The width estimate allows five characters, each height times xScale wide.
    const double width = 5 * plain->height * plain->xScale;
    EXPECT_LT(plain->points[0].x + width, static_cast<double>(DiaMapX(t.ctx, 0)));

    // Without the room, and for fractions, the short form stays.
    EXPECT_EQ(DiaTickLabel(t.ctx, 100000, 1), "100E3");
    EXPECT_EQ(DiaTickLabel(t.ctx, 12500.5L, 1000), FormatAutoOrEng(t.ctx.settings, 12500.5L));
    EXPECT_EQ(DiaTickLabel(t.ctx, 5000, 1), "5000");
}

TEST(DiagramAxes, TitleAndLabelsArePlacedOnTheArea) {
    TestContext t;
    const auto all = DrawToDxf(t, [](AppContext& ctx) {
        DiaSetSize(ctx, 90, 90);
        DiaSetOrigin(ctx, 15, 12);
        DrawDiagramAxes(ctx, " s[mm]", "F[N]", "Federkennlinie   ", 0, 0, 2.2, 345, 1);
    });
    // Title centred above the area, 3 above its top, in layer 4 at 3.5 * f (f = 0.9).
    const DxfEntity* title = FindText(all, "Federkennlinie   ");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->layer, "4");
    // The title has 17 characters, each counted 3.5 * 0.5 wide, so it starts half that width left
    // of the area centre: 60 - 14.875 = 45.125.
    EXPECT_NEAR(title->points[0].x, 15 + 45 - 17 * 3.5 * 0.5, 1e-4);
    EXPECT_NEAR(title->points[0].y, 12 + 90 + 3, 1e-4);
    EXPECT_NEAR(title->height, 3.15, 1e-4);
    // x labels: 3 % of xmax to the left of the tick, 7 % of the range below the area.
    const DxfEntity* label = FindText(all, "2.5");
    ASSERT_NE(label, nullptr);
    // The label for the top tick 2.5 sits at 105 - 2.7 = 102.3 and at 12 - 6.3 = 5.7.
    EXPECT_NEAR(label->points[0].x, 15 + 90 - 0.03 * 90, 1e-4);
    EXPECT_NEAR(label->points[0].y, 12 - 0.07 * 90, 1e-4);
    EXPECT_NEAR(label->height, 2.3 * 0.9, 1e-4);
    const DxfEntity* xTitle = FindText(all, " s[mm]");
    ASSERT_NE(xTitle, nullptr);
    // The x axis title stands 6 % of the width past the origin, at 110.4. The y title stands 10 %
    // left of the origin, at x = 6, and 7 % above the top, at y = 108.3.
    EXPECT_NEAR(xTitle->points[0].x, 15 + 1.06 * 90, 1e-4);
    const DxfEntity* yTitle = FindText(all, "F[N]");
    ASSERT_NE(yTitle, nullptr);
    EXPECT_NEAR(yTitle->points[0].x, 15 - 0.1 * 90, 1e-4);
    EXPECT_NEAR(yTitle->points[0].y, 12 + 1.07 * 90, 1e-4);
    // 345 rounds up to 350 in steps of 50.
    EXPECT_NE(FindText(all, "350"), nullptr);
    EXPECT_NEAR(static_cast<double>(t.ctx.diagram.ystep), 50, 1e-9);
}

TEST(DiagramAxes, TickPositionsEndAtTheMaximumAndRefuseBrokenRanges) {
    // Both ends are included: 0, 0.25, 0.5, 0.75 and 1 make five positions.
    EXPECT_EQ(DiaTickPositions(0, 1, 0.25L).size(), 5u);
    EXPECT_NEAR(static_cast<double>(DiaTickPositions(-15, 10, 5).back()), 10, 1e-12);
    // A reversed range or a zero or negative step yields no positions, and so does a step far too
    // small for its range.
    EXPECT_TRUE(DiaTickPositions(10, 0, 5).empty());
    EXPECT_TRUE(DiaTickPositions(0, 10, 0).empty());
    EXPECT_TRUE(DiaTickPositions(0, 10, -1).empty());
    EXPECT_TRUE(DiaTickPositions(0, 1e30L, 1e-30L).empty());
}

// --- The limits form ---

struct DialogConditionCase {
    const char* name;
    CadDevice device;
    bool setting;
    int parameters;
    bool shown;
};

class LimitsFormConditions : public ::testing::TestWithParam<DialogConditionCase> {};

// The form appears only when the setting is on, the device is not Screen and there are fewer than
// two shell parameters.
TEST_P(LimitsFormConditions, ShownOnlyWhenAllThreeHold) {
    const DialogConditionCase& c = GetParam();
    TestContext t;
    t.ctx.settings.EnterDiagramLimits = c.setting;
    t.ctx.shell.Parameters.assign(static_cast<std::size_t>(c.parameters), "x");
    // The drawing is opened, given extents and closed by hand so that the device can be chosen for
    // each case.
    PrepareBatchCad(t, "limits");
    CadOpenDrawing(t.ctx, c.device);
    ASSERT_FALSE(t.ctx.AbortFlag);
    CadSetExtents(t.ctx, 0, 0, 160, 120);
    CadBeginEntities(t.ctx);
    DrawDiagramAxes(t.ctx, "x", "y", "T", 0, 0, 10, 10, 1);
    CadCloseDrawing(t.ctx);
    EXPECT_EQ(t.ui.LimitsFormsShown.size(), c.shown ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Devices, LimitsFormConditions,
    ::testing::Values(DialogConditionCase{"Dxf", CadDevice::Dxf, true, 0, true},
                      DialogConditionCase{"DxfOneParameter", CadDevice::Dxf, true, 1, true},
                      DialogConditionCase{"TextList", CadDevice::TextList, true, 1, true},
                      DialogConditionCase{"ScreenNever", CadDevice::Screen, true, 0, false},
                      DialogConditionCase{"SwitchOff", CadDevice::Dxf, false, 0, false},
                      DialogConditionCase{"BatchParameters", CadDevice::Dxf, true, 2, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct LimitsAnswerCase {
    const char* name;
    std::array<std::string, 4> entered;  // x min, y min, x max, y max; empty: Cancel
    double xmin, xmax, ymin, ymax;
};

class LimitsFormAnswers : public ::testing::TestWithParam<LimitsAnswerCase> {};

// Data range x 0..2.2, y 0..345: computed limits 0..2.5 and 0..350.
TEST_P(LimitsFormAnswers, LimitsFollowTheAnswer) {
    const LimitsAnswerCase& c = GetParam();
    TestContext t;
    t.ctx.settings.EnterDiagramLimits = true;
    // Stored user limits fill the form's edit fields, while the computed limits are shown beside
    // them.
    t.ctx.diagram.UserLimits = {1, 2, 3, 4};
    // With no script queued, the form is answered as Cancel.
    if (!c.entered[0].empty())
        t.ui.LimitsScripts.push_back([&](Ui::DiagramLimitsForm& form) {
            form.edits = c.entered;
            return true;
        });
    const auto all =
        DrawToDxf(t, [](AppContext& ctx) { DrawDiagramAxes(ctx, " s[mm]", "F[N]", "Kennlinie", 0, 0, 2.2, 345, 1); });
    ASSERT_EQ(t.ui.LimitsFormsShown.size(), 1u);
    const auto& shown = t.ui.LimitsFormsShown[0];
    EXPECT_EQ(shown.caption, "Kennlinie");
    EXPECT_EQ(shown.xTitle, " s[mm]");
    EXPECT_EQ(shown.yTitle, "F[N]");
    EXPECT_EQ(shown.edits, (std::array<std::string, 4>{"1", "2", "3", "4"}));
    EXPECT_EQ(shown.computed, (std::array<std::string, 4>{"0", "0", "2.5", "350"}));
    EXPECT_EQ(shown.helpNumber, 1950);
    EXPECT_FALSE(t.ctx.AbortFlag);
    const DiagramState& d = t.ctx.diagram;
    EXPECT_NEAR(static_cast<double>(d.xmin), c.xmin, 1e-9);
    EXPECT_NEAR(static_cast<double>(d.xmax), c.xmax, 1e-9);
    EXPECT_NEAR(static_cast<double>(d.ymin), c.ymin, 1e-9);
    EXPECT_NEAR(static_cast<double>(d.ymax), c.ymax, 1e-9);
    // The chart is drawn in every case.
    EXPECT_NE(FindText(all, "Kennlinie"), nullptr);
    EXPECT_LE(OfType(all, "LINE").size(), 60u);
}

// "4,1" is read as 4.1 and rounded outward to 4.5. A minimum above its maximum keeps that axis's
// computed limits while the other axis takes the answer. Equal limits on both axes keep the
// computed limits, and "abc" reads as 0.
INSTANTIATE_TEST_SUITE_P(
    Answers, LimitsFormAnswers,
    ::testing::Values(LimitsAnswerCase{"CancelKeepsComputed", {"", "", "", ""}, 0, 2.5, 0, 350},
                      LimitsAnswerCase{"UserLimitsRoundedOutward", {"0", "0", "4,1", "1000"}, 0, 4.5, 0, 1000},
                      LimitsAnswerCase{"MinimumAboveMaximumKeepsComputedAxis", {"10", "0", "5", "500"}, 0, 2.5, 0, 500},
                      LimitsAnswerCase{"EqualLimitsKeepComputed", {"3", "7", "3", "7"}, 0, 2.5, 0, 350},
                      LimitsAnswerCase{"UnreadableTextIsZero", {"abc", "0", "10", "350"}, 0, 10, 0, 350}),
    [](const auto& info) { return std::string(info.param.name); });

// Only one script is queued, so the second form is answered as Cancel. It still shows the first
// answer as its edits, because OK stored that answer in UserLimits.
TEST(LimitsForm, OkStoresTheEnteredLimitsForTheNextChart) {
    TestContext t;
    t.ctx.settings.EnterDiagramLimits = true;
    t.ui.LimitsScripts.push_back([](Ui::DiagramLimitsForm& form) {
        form.edits = form.computed;  // "Calculate", then OK
        return true;
    });
    DrawToDxf(t, [](AppContext& ctx) {
        DrawDiagramAxes(ctx, "x", "y", "T", 0, 0, 2.2, 345, 1);
        // DiaReset between the two charts leaves UserLimits in place.
        DiaReset(ctx);
        DrawDiagramAxes(ctx, "x", "y", "T", 0, 0, 2.2, 345, 1);
    });
    ASSERT_EQ(t.ui.LimitsFormsShown.size(), 2u);
    EXPECT_EQ(t.ui.LimitsFormsShown[1].edits, (std::array<std::string, 4>{"0", "0", "2.5", "350"}));
    EXPECT_NEAR(static_cast<double>(t.ctx.diagram.UserLimits.ymax), 350, 1e-9);
    EXPECT_NEAR(static_cast<double>(t.ctx.diagram.ymax), 350, 1e-9);
}

}  // namespace
}  // namespace doza::test
