// Inverse design: each unknown solved for a force at L1 or L2 agrees with the forward
// calculation, the spring is left as it was, and unreachable forces say so.
#include "analysis/inverse_design.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "spring/calculation.h"
#include "support/test_context.h"

namespace doza {
namespace {

using test::SetExampleSpring;
using test::TestContext;

struct SolveCase {
    const char* name;
    DesignUnknown unknown;
    DesignTarget target;
    Real truth;  // the value whose force is asked for
};

class InverseDesignTest : public testing::TestWithParam<SolveCase> {};

TEST_P(InverseDesignTest, SolvingThenCalculatingGivesTheTarget) {
    const SolveCase& c = GetParam();
    TestContext t;
    SetExampleSpring(t.ctx.spring);
    // The force the true value gives is the target.
    ApplyDesign(t.ctx, c.unknown, c.truth);
    ASSERT_FALSE(t.ctx.messages.FatalFlag);
    const Real target = c.target == DesignTarget::ForceAtL1 ? t.ctx.spring.F1 : t.ctx.spring.F2;

    SetExampleSpring(t.ctx.spring);
    CalculateSpring(t.ctx);
    const SpringRecord before = t.ctx.spring;
    const auto messagesBefore = t.ctx.messages.Lines;

    const DesignSolution solution = SolveDesign(t.ctx, {c.unknown, c.target, target});
    ASSERT_TRUE(solution.found);
    EXPECT_NEAR(static_cast<double>(solution.value), static_cast<double>(c.truth),
                1e-9 * static_cast<double>(c.truth));
    // Nothing of the spring changed while searching.
    EXPECT_EQ(t.ctx.spring.t, before.t);
    EXPECT_EQ(t.ctx.spring.N, before.N);
    EXPECT_EQ(t.ctx.spring.L0, before.L0);
    EXPECT_EQ(t.ctx.spring.F2, before.F2);
    EXPECT_EQ(t.ctx.messages.Lines, messagesBefore);

    ApplyDesign(t.ctx, c.unknown, solution.value);
    const Real forward = c.target == DesignTarget::ForceAtL1 ? t.ctx.spring.F1 : t.ctx.spring.F2;
    EXPECT_LE(std::fabs(forward - target), 1e-9L * target);
}

INSTANTIATE_TEST_SUITE_P(
    Unknowns, InverseDesignTest,
    testing::Values(SolveCase{"thicknessForF2", DesignUnknown::Thickness, DesignTarget::ForceAtL2, 0.35L},
                    SolveCase{"thicknessForF1", DesignUnknown::Thickness, DesignTarget::ForceAtL1, 0.2L},
                    SolveCase{"wavesForF2", DesignUnknown::Waves, DesignTarget::ForceAtL2, 4.5L},
                    SolveCase{"wavesForF1", DesignUnknown::Waves, DesignTarget::ForceAtL1, 2.25L},
                    SolveCase{"freeHeightForF2", DesignUnknown::FreeHeight, DesignTarget::ForceAtL2, 4.4L},
                    SolveCase{"freeHeightForF1", DesignUnknown::FreeHeight, DesignTarget::ForceAtL1, 3.7L}),
    [](const auto& info) { return std::string(info.param.name); });

// "How thick for 20 N at 3 mm": with the example spring the forward calculation confirms it.
TEST(InverseDesign, ThicknessForTwentyNewtonsAtL2) {
    TestContext t;
    SetExampleSpring(t.ctx.spring);
    CalculateSpring(t.ctx);
    const DesignSolution solution = SolveDesign(t.ctx, {DesignUnknown::Thickness, DesignTarget::ForceAtL2, 20});
    ASSERT_TRUE(solution.found);
    ApplyDesign(t.ctx, DesignUnknown::Thickness, solution.value);
    EXPECT_LE(std::fabs(t.ctx.spring.F2 - 20), 20e-9L);
    EXPECT_EQ(DesignSolutionText(t.ctx, {DesignUnknown::Thickness, DesignTarget::ForceAtL2, 20}, solution)
                  .substr(0, 4),
              "t = ");
}

struct NoSolutionCase {
    const char* name;
    DesignUnknown unknown;
    DesignTarget target;
    Real force;
};

class NoSolutionTest : public testing::TestWithParam<NoSolutionCase> {};

TEST_P(NoSolutionTest, SaysThatNoneExists) {
    const NoSolutionCase& c = GetParam();
    TestContext t;
    SetExampleSpring(t.ctx.spring);
    CalculateSpring(t.ctx);
    const Real F2 = t.ctx.spring.F2;
    const DesignRequest request{c.unknown, c.target, c.force};
    const DesignSolution solution = SolveDesign(t.ctx, request);
    EXPECT_FALSE(solution.found);
    EXPECT_EQ(t.ctx.spring.F2, F2);
    EXPECT_EQ(DesignSolutionText(t.ctx, request, solution).substr(0, 14), "Keine L\x94sung: ");
}

// Thicker than L2 the spring is solid at L2; 50 waves is the end of the range; a force is positive.
INSTANTIATE_TEST_SUITE_P(
    Unreachable, NoSolutionTest,
    testing::Values(NoSolutionCase{"thicknessBeyondSolid", DesignUnknown::Thickness, DesignTarget::ForceAtL2, 1e9L},
                    NoSolutionCase{"tooManyWaves", DesignUnknown::Waves, DesignTarget::ForceAtL1, 1e12L},
                    NoSolutionCase{"tooFewWaves", DesignUnknown::Waves, DesignTarget::ForceAtL2, 0.01L},
                    NoSolutionCase{"zeroForce", DesignUnknown::FreeHeight, DesignTarget::ForceAtL1, 0},
                    NoSolutionCase{"negativeForce", DesignUnknown::Thickness, DesignTarget::ForceAtL2, -5}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace doza
