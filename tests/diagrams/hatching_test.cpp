// Hatching: outline, section lines, spacing, angles and the limits of the polygon.
#include <gtest/gtest.h>

#include <cmath>

#include "drawing/hatching.h"
#include "support/dxf_reader.h"

namespace doza::test {
namespace {

// One hatch case for the rectangle 10 x 2: the spacing and angle given, the expected line count
// and slope, and the gap between neighbouring lines, where 0 skips the gap check.
struct RectangleCase {
    const char* name;
    double spacing, angle;
    std::size_t lines;
    double slope;            // dy/dx of every hatch line
    double perpendicularGap; // distance between neighbouring lines (0: not checked)
};

class HatchRectangleCases : public ::testing::TestWithParam<RectangleCase> {};

// The rectangle 10 x 2 at the origin.
TEST_P(HatchRectangleCases, OutlineAndLinesInsideTheRectangle) {
    const RectangleCase& c = GetParam();
    TestContext t;
    const auto all = DrawToDxf(t, [&](AppContext& ctx) { HatchRectangle(ctx, 0, 0, 10, 2, c.spacing, c.angle); });
    // The outline is one POLYLINE on layer 5, closed by repeating the first corner, so it has five
    // vertices.
    const auto outlines = OfType(all, "POLYLINE", "5");
    ASSERT_EQ(outlines.size(), 1u);
    EXPECT_EQ(outlines[0].points, (std::vector<DxfPoint>{{0, 0}, {10, 0}, {10, 2}, {0, 2}, {0, 0}}));

    const auto lines = OfType(all, "LINE", "3");
    ASSERT_EQ(lines.size(), c.lines);
    // Every LINE in the file is on layer 3, so the hatching draws no lines on any other layer.
    EXPECT_EQ(OfType(all, "LINE").size(), c.lines);
    std::vector<double> intercepts;
    for (const auto& line : lines) {
        const auto& p = line.points;
        // DxfPoint has three coordinates here; only x and y are checked, with a 1e-6 margin for
        // rounding at the border.
        for (const auto& [x, y, z] : p) {
            EXPECT_TRUE(x >= -1e-6 && x <= 10 + 1e-6 && y >= -1e-6 && y <= 2 + 1e-6);
            // Each end lies on the border.
            EXPECT_TRUE(Near(x, 0) || Near(x, 10) || Near(y, 0) || Near(y, 2)) << x << " " << y;
        }
        // The slope comes from the two ends; the 90 degree case expects no lines, so no vertical
        // line reaches this division.
        EXPECT_NEAR((p[1].y - p[0].y) / (p[1].x - p[0].x), c.slope, 1e-4);
        // This is the intercept c of y = slope * x + c. Parallel lines with intercepts c1 and c2
        // lie |c2 - c1| / sqrt(1 + slope^2) apart, so at 45 degrees and gap 1 the intercepts step
        // by sqrt(2), about 1.414.
        intercepts.push_back(p[0].y - c.slope * p[0].x);
    }
    if (c.perpendicularGap > 0) {
        std::sort(intercepts.begin(), intercepts.end());
        for (std::size_t i = 1; i < intercepts.size(); ++i)
            EXPECT_NEAR((intercepts[i] - intercepts[i - 1]) / std::sqrt(1 + c.slope * c.slope), c.perpendicularGap,
                        1e-4);
    }
    // A successful hatch writes no message.
    EXPECT_TRUE(t.ctx.messages.Lines.empty());
}

// Lines y = x + c meet this rectangle only for c between -10 and 2, the intercepts through its
// corners (10, 0) and (0, 2); angles 0 and 90 give no lines at all.
INSTANTIATE_TEST_SUITE_P(
    Rectangles, HatchRectangleCases,
    ::testing::Values(RectangleCase{"FortyFiveDegreesOneApart", 1, 45, 8, 1, 1},
                      // Spacing 0 becomes the integer nearest to 0.2 * 10.
                      RectangleCase{"SpacingZeroBecomesTwo", 0, 45, 4, 1, 2},
                      RectangleCase{"AngleZeroOutlineOnly", 1, 0, 0, 0, 0},
                      RectangleCase{"AngleNinetyNoLine", 1, 90, 0, 0, 0},
                      // Beyond 90 degrees the lines fall; the hatching still ends.
                      RectangleCase{"HundredThirtyFiveDegrees", 1, 135, 8, -1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Hatching, SpacingZeroOnAPolygonStepsATenthOfTheSpan) {
    TestContext t;
    const auto all = DrawToDxf(t, [](AppContext& ctx) {
        auto& p = ctx.diagram.Hatch.Points;
        p[0] = {0, 0};
        p[1] = {10, 0};
        p[2] = {10, 10};
        p[3] = {0, 10};
        // Four corners with no repeated first point, spacing 0 and angle 45.
        HatchPolygon(ctx, 4, 0, 45);
    });
    // c from -10 to 10 in steps of 2: c = -8 ... 8 cut the square, except c = 0, which runs
    // exactly through two corners and so finds no crossing.
    EXPECT_EQ(OfType(all, "LINE", "3").size(), 8u);
    // The diagonal c = 0 joins two corners and is not drawn.
    EXPECT_FALSE(HasLine(all, 0, 0, 10, 10));
}

// The last stored point repeats the first, so the outline keeps the four points given and no fifth
// closing vertex is added. StoredCount tells how many points are stored.
TEST(Hatching, AClosedPolygonIsNotClosedTwice) {
    TestContext t;
    const auto all = DrawToDxf(t, [](AppContext& ctx) {
        auto& p = ctx.diagram.Hatch.Points;
        p[0] = {0, 0};
        p[1] = {4, 0};
        p[2] = {4, 4};
        p[3] = {0, 0};
        ctx.diagram.Hatch.StoredCount = 4;
        HatchPoints(ctx, 0, 1, 30);
    });
    const auto outlines = OfType(all, "POLYLINE");
    ASSERT_EQ(outlines.size(), 1u);
    EXPECT_EQ(outlines[0].points.size(), 4u);
    EXPECT_FALSE(OfType(all, "LINE", "3").empty());
}

// The number of points passed, whether the last point repeats the first, and whether a hatch is
// expected.
struct CountCase {
    const char* name;
    int points;
    bool closed;
    bool drawn;
};

class HatchPointCount : public ::testing::TestWithParam<CountCase> {};

// Points on a circle; the array holds 50, and an open polygon needs one slot to be closed.
TEST_P(HatchPointCount, TooManyPointsGiveAMessageAndNoOutline) {
    const CountCase& c = GetParam();
    TestContext t;
    const auto all = DrawToDxf(t, [&](AppContext& ctx) {
        auto& p = ctx.diagram.Hatch.Points;
        // Never write past the kHatchPointSlots points the array holds, while HatchPolygon still
        // gets the full count, 51 in the last case.
        const int fill = std::min(c.points, kHatchPointSlots);
        for (int i = 0; i < fill; ++i) {
            // A closed ring uses fill - 1 steps, so its last point reaches a full turn. It is then
            // set to p[0] exactly, so the ends match without rounding.
            const double a = 2 * 3.14159265358979 * i / (c.closed ? fill - 1 : fill);
            p[static_cast<std::size_t>(i)] = {10 * std::cos(a), 10 * std::sin(a)};
        }
        if (c.closed) p[static_cast<std::size_t>(fill - 1)] = p[0];
        HatchPolygon(ctx, c.points, 2, 45);
    });
    EXPECT_EQ(OfType(all, "POLYLINE").size(), c.drawn ? 1u : 0u);
    // A refused count writes no entity at all, only the one message.
    EXPECT_EQ(all.empty(), !c.drawn);
    if (c.drawn)
        EXPECT_TRUE(t.ctx.messages.Lines.empty());
    else
        EXPECT_EQ(t.ctx.messages.Lines, std::vector<std::string>{"Fatal  : n schraff !"});
    // Refusing the point count does not abort, unlike too many crossings.
    EXPECT_FALSE(t.ctx.AbortFlag);
}

INSTANTIATE_TEST_SUITE_P(Counts, HatchPointCount,
                         ::testing::Values(CountCase{"FortyNineOpen", 49, false, true},
                                           CountCase{"FiftyClosed", 50, true, true},
                                           CountCase{"FiftyOpenCannotBeClosed", 50, false, false},
                                           CountCase{"FiftyOne", 51, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Hatching, MoreThanTenCrossingsStopWithAMessageAndAbort) {
    TestContext t;
    const auto all = DrawToDxf(t, [](AppContext& ctx) {
        // A comb of six teeth: horizontal lines cross it twelve times.
        auto& p = ctx.diagram.Hatch.Points;
        // Each tooth adds a base, a tip at height 10 and another base, which makes 18 points for
        // six teeth.
        int n = 0;
        for (int i = 0; i < 6; ++i) {
            p[static_cast<std::size_t>(n++)] = {2.0L * i, 0};
            p[static_cast<std::size_t>(n++)] = {2.0L * i + 0.5L, 10};
            p[static_cast<std::size_t>(n++)] = {2.0L * i + 1, 0};
        }
        // Two points at y = -5 close the comb, 20 points in all. A line between y 0 and 10 crosses
        // the two slanted edges of all six teeth, 12 crossings, while a line between -5 and 0
        // crosses only the two end edges.
        p[static_cast<std::size_t>(n++)] = {11, -5};
        p[static_cast<std::size_t>(n++)] = {0, -5};
        // An angle of 0.001 degrees keeps the lines nearly horizontal while avoiding angle 0,
        // which draws none.
        HatchPolygon(ctx, n, 1, 0.001L);
    });
    // The outline is still written before the overflow stops the hatch.
    EXPECT_EQ(OfType(all, "POLYLINE").size(), 1u);
    EXPECT_TRUE(t.ctx.AbortFlag);
    EXPECT_EQ(t.ctx.messages.Lines, std::vector<std::string>{"Fatal  : schraff schnittp"});
    // The lines below the teeth were drawn before the overflow and stay.
    EXPECT_FALSE(OfType(all, "LINE", "3").empty());
}

TEST(Hatching, TinySpacingStillEnds) {
    TestContext t;
    // The spacing is 1e-12 on the rectangle 10 x 2.
    const auto all = DrawToDxf(t, [](AppContext& ctx) { HatchRectangle(ctx, 0, 0, 10, 2, 1e-12L, 45); });
    // The line count stays bounded between 1001 and 10001 instead of growing with 1 / spacing.
    EXPECT_LE(OfType(all, "LINE", "3").size(), 10001u);
    EXPECT_GT(OfType(all, "LINE", "3").size(), 1000u);
}

}  // namespace
}  // namespace doza::test
