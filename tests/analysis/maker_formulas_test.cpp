// The makers' formulas against cases worked by hand.
#include "analysis/maker_formulas.h"

#include <gtest/gtest.h>

#include <cmath>

namespace doza {
namespace {

constexpr Real kRelative = 1e-12L;

void ExpectNear(Real actual, Real expected) {
    EXPECT_NEAR(static_cast<double>(actual), static_cast<double>(expected),
                static_cast<double>(kRelative * std::fabs(expected)));
}

struct FactorCase {
    const char* name;
    Real N;
    Real K;
};

class MakerFactorTest : public testing::TestWithParam<FactorCase> {};

// Each class from its first to its last number of waves in half steps, and the first of the next.
TEST_P(MakerFactorTest, FollowsTheWaveClasses) { EXPECT_EQ(MakerFactorK(GetParam().N), GetParam().K); }

INSTANTIATE_TEST_SUITE_P(WaveClasses, MakerFactorTest,
                         testing::Values(FactorCase{"two", 2, 3.88L}, FactorCase{"four", 4, 3.88L},
                                         FactorCase{"fourAndAHalf", 4.5L, 2.90L}, FactorCase{"sixAndAHalf", 6.5L, 2.90L},
                                         FactorCase{"seven", 7, 2.30L}, FactorCase{"nineAndAHalf", 9.5L, 2.30L},
                                         FactorCase{"ten", 10, 2.13L}, FactorCase{"fifteen", 15, 2.13L}),
                         [](const auto& info) { return std::string(info.param.name); });

// De 32, Di 26, t 0.3, N 3, s 0.5, E 206000: b = 3, Dm = 29, K = 3.88;
// P = 206000 * 3 * 0.027 * 81 * 0.5 / (3.88 * 24389) * 32/26 = 675783 / 94629.32 * 1.2307692 = 8.78938 N.
TEST(MakerFormulas, ForceOfTheSheetsExample) {
    ExpectNear(MakerForce(206000, 32, 26, 0.3L, 3, 0.5L), 8.789378631030246L);
    EXPECT_NEAR(static_cast<double>(MakerForce(206000, 32, 26, 0.3L, 3, 0.5L)), 8.789, 5e-4);
}

// The force grows with the deflection and the fourth power of the waves.
TEST(MakerFormulas, ForceScalesWithDeflectionAndWaves) {
    const Real base = MakerForce(206000, 32, 26, 0.3L, 3, 0.5L);
    ExpectNear(MakerForce(206000, 32, 26, 0.3L, 3, 1.5L), 3 * base);
    // 4 waves keep K = 3.88: (4/3)^4 times the force.
    ExpectNear(MakerForce(206000, 32, 26, 0.3L, 4, 0.5L), base * 256 / 81);
}

// sigma = 3 pi P Dm / (4 b t^2 N^2) = 3 pi * 8.78938 * 29 / (4 * 3 * 0.09 * 9) = 2402.30 / 9.72 = 247.150.
TEST(MakerFormulas, StressOfTheSheetsExample) {
    ExpectNear(MakerStress(8.789378631030246L, 32, 26, 0.3L, 3), 247.15023850896557L);
}

// 32/26, t 0.3, N 3, L0 4: X = pi 29 / 6 = 15.18436, Y = 1.85, R = (13.69 + 230.5649) / 14.8 = 16.50371,
// theta = asin(0.460030) = 27.38897 deg, De,max = 4/180 * 16.50371 * 3 * 27.38897 + 3 = 33.13464.
TEST(MakerFormulas, FlatOuterDiameterOfTheExampleSpring) {
    const Real flat = FlatOuterDiameter(32, 26, 0.3L, 3, 4);
    ExpectNear(flat, 33.13463801019154L);
    EXPECT_NEAR(static_cast<double>(flat), 33.13, 0.005);
}

// A ring without waves (free height = t) is flat already; more rise gives a larger diameter.
TEST(MakerFormulas, FlatOuterDiameterGrowsWithTheRise) {
    EXPECT_EQ(FlatOuterDiameter(32, 26, 0.3L, 3, 0.3L), 32);
    EXPECT_LT(FlatOuterDiameter(32, 26, 0.3L, 3, 2), FlatOuterDiameter(32, 26, 0.3L, 3, 4));
    EXPECT_GT(FlatOuterDiameter(32, 26, 0.3L, 3, 2), 32);
}

struct LifeCase {
    const char* name;
    Real fraction;
    Real cycles;
};

class LifeCyclesTest : public testing::TestWithParam<LifeCase> {};

TEST_P(LifeCyclesTest, TakesTheLargestAllowedClass) {
    EXPECT_EQ(LifeCycles(GetParam().fraction), GetParam().cycles);
}

INSTANTIATE_TEST_SUITE_P(Tables, LifeCyclesTest,
                         testing::Values(LifeCase{"low", 0.2L, 1e7L}, LifeCase{"at48", 0.48L, 1e7L},
                                         LifeCase{"at49", 0.49L, 1e6L}, LifeCase{"at50", 0.50L, 1e6L},
                                         LifeCase{"at52", 0.52L, 1e5L}, LifeCase{"at53", 0.53L, 1e5L},
                                         LifeCase{"at60", 0.60L, 1e4L}, LifeCase{"at80", 0.80L, 1e4L},
                                         LifeCase{"staticOnly", 0.81L, 0}, LifeCase{"beyondRm", 1.2L, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// sigmaW = 0.24 / 0.76 Rm: for Rm 2000, 631.5789 N/mm².
TEST(Goodman, EnduranceStressFromTheTableFor1e7) { ExpectNear(EnduranceStress(2000), 631.578947368421L); }

struct GoodmanCase {
    const char* name;
    Real sigma1, sigma2, Rm;
    Real mean, alternating, safety;
};

class GoodmanTest : public testing::TestWithParam<GoodmanCase> {};

TEST_P(GoodmanTest, SafetyAgainstTheLine) {
    const GoodmanCase& c = GetParam();
    const GoodmanPoint point = GoodmanSafety(c.sigma1, c.sigma2, c.Rm);
    ExpectNear(point.sigmaMean, c.mean);
    ExpectNear(point.sigmaAlternating, c.alternating);
    if (c.safety == 0)
        EXPECT_EQ(point.safety, 0);
    else
        ExpectNear(point.safety, c.safety);
}

// Rising from zero to 48 % of Rm lies on the line (S = 1); half of it gives S = 2. A static
// stress of half Rm gives S = 2. From 400 to 800 at Rm 2000: 1/S = 200/631.58 + 600/2000 = 0.61667.
INSTANTIATE_TEST_SUITE_P(
    Points, GoodmanTest,
    testing::Values(GoodmanCase{"pulsatingOnTheLine", 0, 960, 2000, 480, 480, 1},
                    GoodmanCase{"pulsatingHalf", 0, 480, 2000, 240, 240, 2},
                    GoodmanCase{"static", 1000, 1000, 2000, 1000, 0, 2},
                    GoodmanCase{"between", 400, 800, 2000, 600, 200, 1 / (200 / 631.578947368421052631L + 0.3L)},
                    GoodmanCase{"noStrength", 0, 500, 0, 250, 250, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace doza
