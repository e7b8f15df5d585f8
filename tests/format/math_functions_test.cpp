// Mathematical helpers: powers, logarithms, angles, placement, guards and axis steps.
#include "report/math_functions.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

namespace doza {
namespace {

// Absolute tolerance for angle and placement results whose exact values lie near 1.
constexpr Real kTolerance = 1e-15L;

TEST(PowerIntTest, RepeatedMultiplication) {
    struct Case {
        Real x;
        int n;
        Real expected;
    };
    // 0^0 gives 1 and a negative exponent gives the reciprocal. The comparison is exact, so 10^-3
    // must equal the literal 0.001L.
    const std::vector<Case> cases = {
        {2, 10, 1024}, {2, -2, 0.25L}, {5, 0, 1}, {0, 0, 1}, {-2, 3, -8}, {10, -3, 0.001L}, {10, 20, 1e20L},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PowerInt(c.x, c.n), c.expected) << static_cast<double>(c.x) << "^" << c.n;
    // The most negative int exponent on base 10 is expected to give 0.
    EXPECT_EQ(PowerInt(10, INT_MIN), 0);
}

TEST(LogarithmTest, GuardsAndDecadeExponents) {
    // Zero and negative arguments give the sentinel -1e30 instead of an error value.
    EXPECT_EQ(Log10(0), -1e30L);
    EXPECT_EQ(Log10(-5), -1e30L);
    EXPECT_EQ(Log10(1000), 3);
    EXPECT_NEAR(Pow10(2.5L), 316.22776601683793320L, 1e-12L);

    struct Case {
        Real x;
        int exponent;
    };
    // The exponent is the floor of log10 of the magnitude. So 999.999 gives 2 and 9.9999999 gives
    // 0, not the next power, and -0.00012 gives -4. Zero gives 0.
    const std::vector<Case> cases = {
        {0, 0},      {1, 0},       {999.999L, 2}, {1000, 3},   {0.5L, -1},      {-0.00012L, -4},
        {1e-5L, -5}, {0.001L, -3}, {0.1L, -1},    {1e-8L, -8}, {9.9999999L, 0}, {1e300L, 300},
    };
    for (const auto& c : cases) EXPECT_EQ(DecimalExponent(c.x), c.exponent) << static_cast<double>(c.x);
    // Non-finite arguments also give 0 rather than an undefined exponent.
    EXPECT_EQ(DecimalExponent(INFINITY), 0);
    EXPECT_EQ(DecimalExponent(NAN), 0);
}

TEST(FloorRealTest, NegativeValuesAlwaysGoOneDown) {
    EXPECT_EQ(FloorReal(2.5L), 2);
    EXPECT_EQ(FloorReal(2), 2);
    EXPECT_EQ(FloorReal(0), 0);
    EXPECT_EQ(FloorReal(-2.5L), -3);
    // Unlike std::floor, an exact negative integer also goes one further down, so -2 gives -3.
    EXPECT_EQ(FloorReal(-2), -3);
}

TEST(AngleTest, AngleOfThePointInBothOrders) {
    struct Case {
        Real a;  // ordinate
        Real b;  // abscissa
        Real expected;
    };
    // Points left of the vertical axis gain a half turn, so (-1,-1) gives 5π/4 and (0,-2) gives π.
    // The right half stays within -π/2..π/2, and the origin gives π/2.
    const std::vector<Case> cases = {
        {1, 0, kPi / 2},      {-1, 0, -kPi / 2},     {0, 0, kPi / 2},   {1, 1, kPi / 4},
        {1, -1, 3 * kPi / 4}, {-1, -1, 5 * kPi / 4}, {-1, 1, -kPi / 4}, {0, -2, kPi},
    };
    for (const auto& c : cases) {
        // AngleOf takes the ordinate first and AngleOfXY the abscissa first, and both must give
        // the same angle.
        EXPECT_NEAR(AngleOf(c.a, c.b), c.expected, kTolerance) << c.a << "," << c.b;
        EXPECT_NEAR(AngleOfXY(c.b, c.a), c.expected, kTolerance) << c.a << "," << c.b;
    }
    EXPECT_NEAR(RadToDeg(kPi / 2), 90, kTolerance);
    EXPECT_NEAR(DegToRad(180), kPi, kTolerance);
    EXPECT_EQ(Hypot(3, 4), 5);
}

// The difference a - b is brought into 0..360, so 10 - 350 = -340 becomes 20 and 725 becomes 5.
TEST(AngleTest, DifferenceReducedToOneTurn) {
    EXPECT_EQ(AngleDiff360(10, 350), 20);
    EXPECT_EQ(AngleDiff360(350, 10), 340);
    EXPECT_EQ(AngleDiff360(10, 10), 0);
    EXPECT_EQ(AngleDiff360(-720, 0), 0);
    EXPECT_EQ(AngleDiff360(725, 0), 5);
    // A difference of -1e-20 plus 360 could round to exactly 360, and the result must still stay
    // below that.
    const Real tiny = AngleDiff360(0, 1e-20L);
    EXPECT_GE(tiny, 0);
    EXPECT_LT(tiny, 360);
}

TEST(TanSafeTest, QuotientOfSineAndCosine) {
    MessageLog log;
    EXPECT_NEAR(TanSafe(log, kPi / 4), 1, kTolerance);
    EXPECT_NEAR(TanSafe(log, -kPi / 3), -std::sqrt(3.0L), 1e-15L);
    // Valid angles must leave the message log empty.
    EXPECT_TRUE(log.Lines.empty());
}

TEST(PlacementTest, RotationThenShift) {
    const PointXY turned = Rotate(kPi / 2, 1, 0);
    EXPECT_NEAR(turned.x, 0, kTolerance);
    EXPECT_NEAR(turned.y, 1, kTolerance);
    // (1,2) turned by 90 degrees is (-2,1), and shifted by (10,20) it becomes (8,21).
    const PointXY placed = Place(1, 2, 90, 10, 20);
    EXPECT_NEAR(placed.x, 8, kTolerance);
    EXPECT_NEAR(placed.y, 21, kTolerance);
    // The point is first scaled by 3 to (3,6), then turned to (-6,3), then shifted to (4,23).
    const PointXY scaled = PlaceScaled(1, 2, 3, 90, 10, 20);
    EXPECT_NEAR(scaled.x, 4, kTolerance);
    EXPECT_NEAR(scaled.y, 23, kTolerance);
}

TEST(MinMaxTest, PicksAndClamps) {
    EXPECT_EQ(MaxReal(-1, 2), 2);
    EXPECT_EQ(MinReal(-1, 2), -1);
    EXPECT_EQ(MaxInt(3, -4), 3);
    EXPECT_EQ(MinInt(3, -4), -4);
    EXPECT_EQ(ClampInt(0, 10, -5), 0);
    EXPECT_EQ(ClampInt(0, 10, 15), 10);
    EXPECT_EQ(ClampInt(0, 10, 7), 7);
    // For values near 1 the tolerance lies somewhere between 9e-6 and 1.1e-5.
    EXPECT_TRUE(NearlyEqual(1, 1 + 9e-6L));
    EXPECT_FALSE(NearlyEqual(1, 1 + 1.1e-5L));
}

TEST(NiceAxisStepTest, StepsOfOneTwoOrFive) {
    struct Case {
        const char* name;
        Real low;
        Real high;
        int n;
        Real step;
        Real lower;
        Real upper;
    };
    // 0..93 in 5 intervals needs 18.6 per interval, which rounds up to the step 20 with limits 0
    // and 100. 5..5 is widened to 4..6, so 6 intervals need 1/3 each and get 0.5. An exact
    // negative multiple goes one step further down, as FloorReal does, so -20 with step 10 gives
    // -30.
    const std::vector<Case> cases = {
        {"example", 0, 93, 5, 20, 0, 100},
        {"maximum on a tick adds no interval", 0, 100, 5, 20, 0, 100},
        {"small range", 0, 0.93L, 6, 0.2L, 0, 1},
        {"equal limits widened by one", 5, 5, 6, 0.5L, 4, 6},
        {"negative multiple goes one step down", -20, 20, 4, 10, -30, 20},
        {"negative range", -93, -7, 6, 10, -100, 0},
        {"factor ten", 0, 9.5L, 1, 10, 0, 10},
        {"no intervals asked", 0, 10, 0, 10, 0, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const AxisStep axis = NiceAxisStep(c.low, c.high, c.n);
        EXPECT_NEAR(axis.step, c.step, 1e-12L);
        EXPECT_NEAR(axis.lower, c.lower, 1e-12L);
        EXPECT_NEAR(axis.upper, c.upper, 1e-12L);
    }
}

TEST(NiceAxisStepTest, NonFiniteLimitsGiveAUsableAxis) {
    // An infinite upper limit must still give a finite positive step and finite limits.
    const AxisStep axis = NiceAxisStep(0, INFINITY, 6);
    EXPECT_TRUE(std::isfinite(axis.step) && axis.step > 0);
    EXPECT_TRUE(std::isfinite(axis.lower) && std::isfinite(axis.upper));
}

}  // namespace
}  // namespace doza
