// World-coordinate lines of a chart: the clipped line, line-to and the point marks.
#include <gtest/gtest.h>

#include "drawing/diagram.h"
#include "support/dxf_reader.h"

namespace doza::test {
namespace {

// World window 0..10 x 0..10 on an area of 100 x 100 at (0, 0): drawing = 10 x world.
void TenByTen(AppContext& ctx) {
    DiaSetSize(ctx, 100, 100);
    DiaSetOrigin(ctx, 0, 0);
    // After these three calls a world point (4, 6) lands at drawing (40, 60), the scale that every
    // expected value below is built on.
    DiaSetLimits(ctx, 0, 0, 10, 10);
}

// One segment in world units, whether a LINE must come out, and its expected ends; the c fields
// are not read when drawn is false.
struct ClipCase {
    const char* name;
    double x1, y1, x2, y2;
    bool drawn;
    double cx1, cy1, cx2, cy2;  // drawn segment in world units
};

class ClipLine : public ::testing::TestWithParam<ClipCase> {};

TEST_P(ClipLine, DrawsTheVisiblePart) {
    const ClipCase& c = GetParam();
    TestContext t;
    const auto all = DrawToDxf(t, [&](AppContext& ctx) {
        TenByTen(ctx);
        DiaClipLine(ctx, c.x1, c.y1, c.x2, c.y2);
    });
    const auto lines = OfType(all, "LINE");
    ASSERT_EQ(lines.size(), c.drawn ? 1u : 0u);
    // Return before indexing lines[0] when no line is expected; the ASSERT above has already
    // checked that the count is zero.
    if (!c.drawn) return;
    // points[0] is the first end given, so clipping must keep the order of the input ends, as
    // FarAboveToInsideKeepsOrder checks with the cut end first.
    EXPECT_NEAR(lines[0].points[0].x, 10 * c.cx1, 1e-4);
    EXPECT_NEAR(lines[0].points[0].y, 10 * c.cy1, 1e-4);
    EXPECT_NEAR(lines[0].points[1].x, 10 * c.cx2, 1e-4);
    EXPECT_NEAR(lines[0].points[1].y, 10 * c.cy2, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Segments, ClipLine,
    ::testing::Values(ClipCase{"Inside", 1, 1, 9, 9, true, 1, 1, 9, 9},
                      ClipCase{"WithinTheMarginUnchanged", 1, 1, 10.05, 10.05, true, 1, 1, 10.05, 10.05},
                      ClipCase{"InsideToFarRight", 5, 5, 100, 5, true, 5, 5, 10, 5},
                      ClipCase{"FarAboveToInsideKeepsOrder", 5, 30, 5, 5, true, 5, 10, 5, 5},
                      ClipCase{"DiagonalThroughTheCorner", 5, 5, 15, 15, true, 5, 5, 10, 10},
                      ClipCase{"LeavesThroughTheTop", 0, 0, 20, 40, true, 0, 0, 5, 10},
                      ClipCase{"JustBeyondTheMargin", 5, 5, 10.2, 5, true, 5, 5, 10, 5},
                      ClipCase{"BelowAndLeft", 5, 5, -5, -10, true, 5, 5, 1.6666667, 0},
                      ClipCase{"BothOutsideCrossingIsOmitted", -5, 5, 15, 5, false, 0, 0, 0, 0},
                      ClipCase{"BothOutsideAwayIsOmitted", 20, 20, 30, 40, false, 0, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The first line-to is cut to drawing (50,50)-(100,50); the second starts at the unclipped (20,5),
// so neither of its ends is inside. The plain line-to runs on to drawing x 200, past the area.
TEST(DiagramLines, LineToClipsFromTheCurrentPointAndPlainLineToDoesNot) {
    TestContext t;
    const auto all = DrawToDxf(t, [](AppContext& ctx) {
        TenByTen(ctx);
        DiaMoveTo(ctx, 5, 5);
        DiaLineTo(ctx, 20, 5);
        DiaLineTo(ctx, 20, 8);  // both ends outside: nothing
        DiaMoveTo(ctx, 1, 1);
        DiaLineToPlain(ctx, 20, 1);
    });
    const auto lines = OfType(all, "LINE");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(HasLine(all, 50, 50, 100, 50));
    EXPECT_TRUE(HasLine(all, 10, 10, 200, 10));
    // lastX holds the world x of the last target, 20, not its drawing value 200.
    EXPECT_NEAR(static_cast<double>(t.ctx.diagram.lastX), 20, 1e-12);
}

TEST(DiagramLines, PointMarkHasDropLinesAndALabelOverThePoint) {
    TestContext t;
    const auto all = DrawToDxf(t, [](AppContext& ctx) {
        TenByTen(ctx);
        DiaMarkPoint(ctx, "F1 = 5", 4, 6);
    });
    // The drop lines run from the point at drawing (40, 60) down to the x axis and across to the y
    // axis.
    EXPECT_TRUE(HasLine(all, 40, 0, 40, 60));
    EXPECT_TRUE(HasLine(all, 40, 60, 0, 60));
    const DxfEntity* label = FindText(all, "F1 = 5");
    ASSERT_NE(label, nullptr);
    // Height H * 0.025, width W * 0.02; ending half a text height left of the point, on the
    // side a rising curve leaves free.
    EXPECT_NEAR(label->height, 2.5, 1e-4);
    // The width factor is the character width 100 * 0.02 = 2 over the text height 2.5, times the
    // settings factor. With a factor of 1 it is 0.8, and the label's six characters make it start
    // at 40 - 1.25 - 12 = 26.75.
    const double widthFactor = static_cast<double>(t.ctx.settings.CadTextWidthFactor) * 2.0 / 2.5;
    EXPECT_NEAR(label->points[0].x, 40 - 1.25 - 6 * 2.5 * widthFactor, 1e-4);
    // The baseline at 61 lies one unit above the point's drawing y of 60.
    EXPECT_NEAR(label->points[0].y, 61, 1e-4);
}

// Labels of marks close together stack instead of lying on each other; on a falling curve they
// go right of the point; a label never starts left of the y axis, where its tick labels are.
TEST(DiagramLines, PointLabelsKeepClearOfEachOtherAndOfTheAxis) {
    TestContext t;
    const auto all = DrawToDxf(t, [](AppContext& ctx) {
        TenByTen(ctx);
        DiaMarkPoint(ctx, "F1 = 5.00", 4, 6);
        // This point lies half a drawing unit right of the first mark, so its label must be pushed
        // up by at least one text height.
        DiaMarkPoint(ctx, "Fn = 5.01", 4.05, 6.02);
        // At drawing x 2 this label would end left of the y axis, so its start must be at x 0 or
        // beyond.
        DiaMarkPoint(ctx, "F2 = 1.50", 0.2, 1.5);
        // The last argument false marks a falling curve, so the label goes right of the point at
        // drawing x 30.
        DiaMarkPoint(ctx, "Fc = 9.00", 3, 9, false);
    });
    const DxfEntity* first = FindText(all, "F1 = 5.00");
    const DxfEntity* close = FindText(all, "Fn = 5.01");
    const DxfEntity* low = FindText(all, "F2 = 1.50");
    const DxfEntity* falling = FindText(all, "Fc = 9.00");
    ASSERT_TRUE(first && close && low && falling);
    EXPECT_GE(close->points[0].y, first->points[0].y + first->height);
    EXPECT_GE(low->points[0].x, 0.0);
    EXPECT_GT(falling->points[0].x, 30.0);
}

TEST(DiagramLines, ArrowKindsPointTheirWayAndUnknownKindsDrawNothing) {
    TestContext t;
    const auto all = DrawToDxf(t, [](AppContext& ctx) {
        // Kinds 0 to 5 are drawn at (10, 20) with size 8; five SOLIDs mean that exactly one kind
        // draws nothing.
        for (int kind = 0; kind <= 5; ++kind) DiaArrow(ctx, kind, 10, 20, 8);
    });
    const auto solids = OfType(all, "SOLID");
    ASSERT_EQ(solids.size(), 5u);
    // The expected second corner of each solid, in the order written. Each lies 8 from (10, 20)
    // along one axis and 1 across: (2, 21) is 8 left, (9, 12) is 8 down, (18, 21) is 8 right and
    // (9, 28) is 8 up.
    const std::pair<double, double> firstCorner[] = {{2, 21}, {2, 21}, {9, 12}, {18, 21}, {9, 28}};
    for (std::size_t i = 0; i < solids.size(); ++i) {
        EXPECT_NEAR(solids[i].points[0].x, 10, 1e-4);
        EXPECT_NEAR(solids[i].points[1].x, firstCorner[i].first, 1e-4) << i;
        EXPECT_NEAR(solids[i].points[1].y, firstCorner[i].second, 1e-4) << i;
    }
}

TEST(DiagramLines, TextStyleScalesWithTheArea) {
    TestContext t;
    const auto all = DrawToDxf(t, [](AppContext& ctx) {
        DiaSetSize(ctx, 320, 100);  // f = max(2, 1) = 2
        DiaSetLimits(ctx, 0, 0, 1, 1);
        DiaTextStyle(ctx, 2, 0, 3.5, 2.5);
        DiaText(ctx, "A", 0.5, 0.5);
    });
    const DxfEntity* a = FindText(all, "A");
    ASSERT_NE(a, nullptr);
    // The style height 3.5 is scaled by 2 to 7.
    EXPECT_NEAR(a->height, 7, 1e-4);
    // World (0.5, 0.5) in limits 0..1 lands at the middle of the 320 x 100 area.
    EXPECT_NEAR(a->points[0].x, 160, 1e-4);
    EXPECT_NEAR(a->points[0].y, 50, 1e-4);
}

// DiaReset works on the context alone, with no drawing open. It restores the area to 160 x 120 at
// origin (0, 0) and leaves UserLimits as set.
TEST(DiagramLines, ResetRestoresTheAreaButKeepsTheUserLimits) {
    TestContext t;
    DiaSetSize(t.ctx, 60, 60);
    DiaSetOrigin(t.ctx, 10, 50);
    t.ctx.diagram.UserLimits = {1, 2, 3, 4};
    DiaReset(t.ctx);
    EXPECT_EQ(t.ctx.diagram.W, 160);
    EXPECT_EQ(t.ctx.diagram.H, 120);
    EXPECT_EQ(t.ctx.diagram.x0, 0);
    EXPECT_EQ(t.ctx.diagram.y0, 0);
    EXPECT_EQ(t.ctx.diagram.UserLimits.ymax, 4);
}

}  // namespace
}  // namespace doza::test
