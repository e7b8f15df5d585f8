// Material values from a table row: strength by thickness, bounds, factors and fallbacks.
#include "spring/material_values.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_context.h"

namespace doza {
namespace {

using test::TestContext;

// One row of the strength table: the thickness t, DR0, RmMax and SigZulFactor go into the material
// row, and Rm, sigzul and the message lines are what MaterialValues must leave behind. With DR0 =
// 1 the expected Rm falls by 200 for each tenfold thickness, so t = 0.1 gives 2200 and t = 10
// gives 1800.
struct StrengthCase {
    const char* name;
    Real t;
    Real DR0;
    int RmMax;
    Real factor;
    Real Rm;
    Real sigzul;
    std::vector<std::string> messages;
};

// Rm0 = 2000 and a loss of 200 per decade of thickness throughout.
const std::vector<StrengthCase> kCases = {
    {"a tenth of the reference thickness", 0.1L, 1, 0, 0.7L, 2200, 0.7L * 2200, {}},
    {"the reference thickness", 1, 1, 0, 0.7L, 2000, 0.7L * 2000, {}},
    {"ten times the reference thickness", 10, 1, 0, 0.7L, 1800, 0.7L * 1800, {}},
    {"bound 2100 cuts", 0.1L, 1, 2100, 0.7L, 2100, 0.7L * 2100, {}},
    {"bound above the strength leaves it", 1, 1, 2100, 0.7L, 2000, 0.7L * 2000, {}},
    {"bound 1 is no bound", 0.1L, 1, 1, 0.7L, 2200, 0.7L * 2200, {}},
    {"factor 0 becomes 0.75", 1, 1, 0, 0, 2000, 1500, {}},
    {"t = 0", 0, 1, 0, 0.7L, 0.1L, 0.7L * 0.1L, {"Fatal  : t <= 0 !"}},
    {"t negative", -1, 1, 0, 0.7L, 0.1L, 0.7L * 0.1L, {"Fatal  : t <= 0 !"}},
    {"t = 0 and DR0 = 0 report only t", 0, 0, 0, 0, 0.1L, 0.075L, {"Fatal  : t <= 0 !"}},
    {"DR0 = 0", 1, 0, 0, 0.7L, 0.1L, 0.7L * 0.1L, {"Fatal  : DR0 = 0 !"}},
    {"DR0 negative", 1, -1, 2100, 0.7L, 0.1L, 0.7L * 0.1L, {"Fatal  : DR0 < 0 !"}},
};

// Runs every row of kCases through MaterialValues, each in its own context.
TEST(MaterialValues, StrengthFromThicknessBoundAndFactor) {
    for (const auto& c : kCases) {
        // Failures inside the loop are labelled with the case name, because all cases share one
        // test.
        SCOPED_TRACE(c.name);
        // A fresh context per case keeps messages and results of earlier cases out of the
        // comparison.
        TestContext t;
        SpringRecord& s = t.ctx.spring;
        s.t = c.t;
        s.MaterialRow.Rm0 = 2000;
        s.MaterialRow.RmSlope = 200;
        s.MaterialRow.DR0 = c.DR0;
        s.MaterialRow.RmMax = c.RmMax;
        s.MaterialRow.SigZulFactor = c.factor;
        s.MaterialRow.E = 196000;
        s.MaterialRow.rho = 7.9L;
        MaterialValues(t.ctx);
        // Rm and sigzul are compared as double within 1e-12, since EXPECT_NEAR works on double.
        EXPECT_NEAR(static_cast<double>(s.Rm), static_cast<double>(c.Rm), 1e-12);
        EXPECT_NEAR(static_cast<double>(s.sigzul), static_cast<double>(c.sigzul), 1e-12);
        // E and rho are copied from the row unchanged even in the cases that report a fatal
        // message.
        EXPECT_EQ(s.E, 196000);
        EXPECT_EQ(s.rho, 7.9L);
        // The message lines must match exactly, including the two spaces after "Fatal".
        EXPECT_EQ(t.ctx.messages.Lines, c.messages);
        // The words "Fatal" of the material messages do not stop anything.
        EXPECT_FALSE(t.ctx.messages.FatalFlag);
        // A factor of 0 is also replaced in the row itself, not only used as 0.75 for sigzul (0.75
        // * 2000 = 1500).
        if (c.factor == 0) {
            EXPECT_EQ(s.MaterialRow.SigZulFactor, 0.75L);
        }
    }
}

// A row left at its defaults gives E and rho of 0, the fallback strength 0.1 and a single message
// about DR0.
TEST(MaterialValues, EmptyRowGivesZeroModulusAndFallbackStrength) {
    TestContext t;
    t.ctx.spring.MaterialRow = {};
    MaterialValues(t.ctx);
    EXPECT_EQ(t.ctx.spring.E, 0);
    EXPECT_EQ(t.ctx.spring.rho, 0);
    EXPECT_EQ(t.ctx.spring.Rm, 0.1L);
    EXPECT_EQ(t.ctx.messages.Lines, std::vector<std::string>{"Fatal  : DR0 = 0 !"});
}

}  // namespace
}  // namespace doza
