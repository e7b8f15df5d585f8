// The wave spring calculation: results of the model, the worked example, input checks.
#include "spring/calculation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "support/test_context.h"

namespace doza {
namespace {

using test::TestContext;

// Long double carries about 19 digits; a calculation done in double (or with a constant held
// in double) is off by more than this.
constexpr Real kRelativeTolerance = 3e-18L;

void ExpectClose(Real actual, Real expected, const char* name) {
    // The tolerance is relative, 3e-18 times |expected|; for R = 8861.6 that is about 2.7e-14. The
    // 1e-30 term keeps an expected 0 from demanding an exact zero. Values are cast to double only
    // for printing.
    const Real tolerance = kRelativeTolerance * std::fabs(expected) + 1e-30L;
    EXPECT_LE(std::fabs(actual - expected), tolerance) << name << ": actual " << static_cast<double>(actual)
                                                       << ", expected " << static_cast<double>(expected);
}

struct SpringInput {
    // The fields are in the order the brace tables below use: De, Di, t, L0, L1, L2, N.
    Real De, Di, t, L0, L1, L2, N;
};

struct Material {
    // E and Rm0 are integers in the material row, unlike the other values.
    int E;
    Real rho;
    int Rm0;
    Real DR0;
    Real factor;
};

void SetSpring(SpringRecord& s, const SpringInput& in, const Material& material) {
    s.De = in.De;
    s.Di = in.Di;
    s.t = in.t;
    s.L0 = in.L0;
    s.L1 = in.L1;
    s.L2 = in.L2;
    s.N = in.N;
    // The material row is reset before filling, so no field of an earlier material survives.
    // RmSlope is fixed at 200 for every case.
    s.MaterialRow = {};
    s.MaterialRow.E = material.E;
    s.MaterialRow.rho = material.rho;
    s.MaterialRow.Rm0 = material.Rm0;
    s.MaterialRow.DR0 = material.DR0;
    s.MaterialRow.RmSlope = 200;
    s.MaterialRow.SigZulFactor = material.factor;
}

// Expected results computed with exact rational arithmetic (and π to 50 digits) from the
// formulas of the single-turn wave spring model.
struct Expected {
    // The field order matches the initializer lists in kSprings.
    Real b, Dm, s1, s2, sc, Lc, R, sn, Ln, F1, F2, Fn, Fc, sigma1, sigma2, sigman, sigmac, m;
};

struct SpringCase {
    const char* name;
    SpringInput input;
    Material material;  // the reference thickness equals t, so Rm = Rm0 exactly
    // The expected sigzul is factor × Rm0. For the worked example that is 0.75 × 2000 = 1500, and
    // for the second case 0.75 × 1800 = 1350.
    Real sigzul;
    Expected expected;
    std::vector<std::string> messages;
};

// Worked example: b = (32 − 26)/2 = 3, Dm = (32 + 26)/2 = 29, s1 = 3 − 2.5 = 0.5, s2 = 3 − 2 = 1,
// sc = 3 − 0.8 = 2.2, Lc = t = 0.8 and F1 = R × s1 = 4430.8. The messages come in the order sig.2,
// sig.1, then the sig.c warning. In the second case sigman equals sigzul exactly. In the third
// case sn is 0.6 = sc, while Ln is negative.
const std::vector<SpringCase> kSprings = {
    {"worked example",
     {32, 26, 0.8L, 3, 2.5L, 2, 6},
     {210000, 7.8L, 2000, 0.8L, 0},  // factor 0 becomes 0.75
     1500,
     {3, 29, 0.5L, 1, 2.2L, 0.8L, 8861.598340235352002952151L, 0.1716718923509046965837089L,
      2.828328107649095303416291L, 4430.799170117676001476075L, 8861.598340235352002952151L,
      1521.287356321839080459770L, 19495.51634851777440649473L, 4368.799048751486325802616L,
      8737.598097502972651605232L, 1500, 19222.71581450653983353151L, 1.705507819780826953296600L},
     {"Fehler : sig.2 > sig.zul !", "Fehler : sig.1 > sig.zul !", "Warnung: sig.c > sig.zul !"}},
    {"only L2 beyond the allowable stress",
     {50, 40, 0.5L, 5, 4, 3, 4},
     {206000, 7.85L, 1800, 0.5L, 0.75L},
     1350,
     {5, 45, 1, 2, 4.5L, 0.5L, 186.9993964334705075445816L, 1.365291262135922330097087L,
      3.634708737864077669902913L, 186.9993964334705075445816L, 373.9987928669410150891632L,
      255.3086419753086419753086L, 841.4972839506172839506173L, 988.8L, 1977.6L, 1350, 4449.6L,
      2.774419012201486153717322L},
     {"Fehler : sig.2 > sig.zul !", "Warnung: sig.c > sig.zul !"}},
    {"allowable stress only beyond solid",
     {60, 50, 0.2L, 0.8L, 0.7L, 0.6L, 3},
     {210000, 7.8L, 2000, 0.2L, 0.75L},
     1500,
     {5, 55, 0.1L, 0.2L, 0.6L, 0.2L, 2.114300826446280991735537L, 0.6L, -9.079809262525311908027957L,
      0.2114300826446280991735537L, 0.4228601652892561983471074L, 1.268580495867768595041322L,
      1.268580495867768595041322L, 15.18247933884297520661157L, 30.36495867768595041322314L,
      91.09487603305785123966942L, 91.09487603305785123966942L, 1.347743248390021299300474L},
     {}},
};

TEST(CalculateSpring, GivesTheResultsOfTheModel) {
    // For each case, the run must not be fatal, its message list must match in content and order,
    // and every result must lie within the long double tolerance. E and rho are read back from the
    // material row into the spring.
    for (const auto& c : kSprings) {
        SCOPED_TRACE(c.name);
        TestContext t;
        SetSpring(t.ctx.spring, c.input, c.material);
        CalculateSpring(t.ctx);
        const SpringRecord& s = t.ctx.spring;
        EXPECT_FALSE(t.ctx.messages.FatalFlag);
        EXPECT_EQ(t.ctx.messages.Lines, c.messages);
        ExpectClose(s.sigzul, c.sigzul, "sigzul");
        ExpectClose(s.E, c.material.E, "E");
        ExpectClose(s.rho, c.material.rho, "rho");
        const Expected& e = c.expected;
        ExpectClose(s.b, e.b, "b");
        ExpectClose(s.Dm, e.Dm, "Dm");
        ExpectClose(s.s1, e.s1, "s1");
        ExpectClose(s.s2, e.s2, "s2");
        ExpectClose(s.sc, e.sc, "sc");
        ExpectClose(s.Lc, e.Lc, "Lc");
        ExpectClose(s.R, e.R, "R");
        ExpectClose(s.sn, e.sn, "sn");
        ExpectClose(s.Ln, e.Ln, "Ln");
        ExpectClose(s.F1, e.F1, "F1");
        ExpectClose(s.F2, e.F2, "F2");
        ExpectClose(s.Fn, e.Fn, "Fn");
        ExpectClose(s.Fc, e.Fc, "Fc");
        ExpectClose(s.sigma1, e.sigma1, "sigma1");
        ExpectClose(s.sigma2, e.sigma2, "sigma2");
        ExpectClose(s.sigman, e.sigman, "sigman");
        ExpectClose(s.sigmac, e.sigmac, "sigmac");
        ExpectClose(s.m, e.m, "m");
    }
}

TEST(CalculateSpring, WorkedExampleToTheDigitsOfTheHandCalculation) {
    TestContext t;
    SetSpring(t.ctx.spring, kSprings[0].input, kSprings[0].material);
    CalculateSpring(t.ctx);
    const SpringRecord& s = t.ctx.spring;
    // Both sides are rounded the same way, by scaling by 10^decimals, rounding and scaling back.
    // The test therefore does not depend on how the decimal literal is stored.
    const auto rounded = [](Real value, int decimals) {
        const Real scale = std::pow(10.0L, decimals);
        return std::round(value * scale) / scale;
    };
    EXPECT_EQ(rounded(s.R, 2), rounded(8861.60L, 2));
    EXPECT_EQ(rounded(s.F1, 2), rounded(4430.80L, 2));
    EXPECT_EQ(rounded(s.F2, 2), rounded(8861.60L, 2));
    EXPECT_EQ(rounded(s.Fc, 2), rounded(19495.52L, 2));
    EXPECT_EQ(rounded(s.sigma1, 2), rounded(4368.80L, 2));
    EXPECT_EQ(rounded(s.sigma2, 2), rounded(8737.60L, 2));
    EXPECT_EQ(rounded(s.sigmac, 2), rounded(19222.72L, 2));
    EXPECT_EQ(rounded(s.sn, 6), rounded(0.171672L, 6));
    EXPECT_EQ(rounded(s.Ln, 6), rounded(2.828328L, 6));
    EXPECT_EQ(rounded(s.Fn, 2), rounded(1521.29L, 2));
    EXPECT_EQ(rounded(s.m, 5), rounded(1.70551L, 5));
}

TEST(CalculateSpring, AllowableStressBeyondSolidClampsTheDeflectionOnly) {
    TestContext t;
    SetSpring(t.ctx.spring, kSprings[2].input, kSprings[2].material);
    CalculateSpring(t.ctx);
    const SpringRecord& s = t.ctx.spring;
    // In the third case the stress limit lies beyond solid, so sn and Fn take the solid values
    // exactly. Ln keeps its value from the allowable stress, −9.08, which is below Lc = 0.2.
    EXPECT_EQ(s.sn, s.sc);
    EXPECT_EQ(s.Fn, s.Fc);
    EXPECT_LT(s.Ln, s.Lc);
}

struct ResultCheckCase {
    const char* name;
    Real L2;
    std::vector<std::string> messages;
};

TEST(CalculateSpring, LengthTwoAtAndBelowSolid) {
    // With t = 0.8 and L0 = 3: L2 = t gives s2 = 2.2 = sc, which is not flagged. L2 = 0.72 gives
    // s2 = 2.28 > sc, which adds "s2 > sc" ahead of the stress messages.
    const std::vector<ResultCheckCase> cases = {
        {"L2 = t",
         0.8L,
         {"Fehler : sig.2 > sig.zul !", "Fehler : sig.1 > sig.zul !", "Warnung: sig.c > sig.zul !"}},
        {"L2 = 0.9 t",
         0.9L * 0.8L,
         {"Fatal  : s2 > sc !", "Fehler : sig.2 > sig.zul !", "Fehler : sig.1 > sig.zul !",
          "Warnung: sig.c > sig.zul !"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestContext t;
        SetSpring(t.ctx.spring, kSprings[0].input, kSprings[0].material);
        t.ctx.spring.L2 = c.L2;
        CalculateSpring(t.ctx);
        EXPECT_EQ(t.ctx.messages.Lines, c.messages);
        // The word "Fatal" in a result check does not mark the results as unusable.
        EXPECT_FALSE(t.ctx.messages.FatalFlag);
        // Past solid, s2 is still the plain difference L0 − L2, and F2 is R × s2 without clamping
        // to sc.
        EXPECT_EQ(t.ctx.spring.s2, t.ctx.spring.L0 - c.L2);
        ExpectClose(t.ctx.spring.F2, t.ctx.spring.R * t.ctx.spring.s2, "F2 beyond solid");
    }
}

// Which message stops the run for a given input; the spring starts from the worked example.
struct InputCheckCase {
    const char* name;
    SpringInput input;
    int E;
    const char* message;
};

// NaN and infinity are passed straight in as inputs, so only the invalid-result check can stop
// them.
constexpr Real kNaN = std::numeric_limits<Real>::quiet_NaN();
constexpr Real kInf = std::numeric_limits<Real>::infinity();

// Cases that fail two checks fix the order of the checks. L0 comes before De, De before L2, L2
// before L1 and before Di > De, and L2 > L0 before L2 > L1. Both +0.0009 and −0.0009 fail the L0
// check while −5 passes, so that check tests size within a small limit, not the sign. Di = −De
// leaves no mean diameter and is reported as Di < 0.
const std::vector<InputCheckCase> kInputChecks = {
    {"everything zero", {0, 0, 0, 0, 0, 0, 0}, 210000, "Fatal  : L0 = 0 !"},
    {"L0 just below the limit", {32, 26, 0.8L, 0.0009L, 2.5L, 2, 6}, 210000, "Fatal  : L0 = 0 !"},
    {"L0 negative just above minus the limit",
     {32, 26, 0.8L, -0.0009L, 2.5L, 2, 6},
     210000,
     "Fatal  : L0 = 0 !"},
    {"L0 = 0 before De = 0", {0, 26, 0.8L, 0, 2.5L, 2, 6}, 210000, "Fatal  : L0 = 0 !"},
    {"De = 0 before L2 = 0", {0, 0, 0.8L, 3, 2.5L, 0, 6}, 210000, "Fatal  : De = 0 !"},
    {"De negative", {-32, -40, 0.8L, 3, 2.5L, 2, 6}, 210000, "Fatal  : De = 0 !"},
    {"L2 tested before L1", {32, 26, 0.8L, 3, 0, 0, 6}, 210000, "Fatal  : L2 = 0 !"},
    {"L2 negative", {32, 26, 0.8L, 3, 2.5L, -1, 6}, 210000, "Fatal  : L2 = 0 !"},
    {"L2 = 0 before Di > De", {32, 40, 0.8L, 3, 2.5L, 0, 6}, 210000, "Fatal  : L2 = 0 !"},
    {"L1 = 0", {32, 26, 0.8L, 3, 0, 2, 6}, 210000, "Fatal  : L1 = 0 !"},
    {"Di > De", {32, 40, 0.8L, 3, 2.5L, 2, 6}, 210000, "Fatal  : Di > De !"},
    {"L0 = -5 passes the first check", {32, 26, 0.8L, -5, 2.5L, 2, 6}, 210000, "Fatal  : L2 > L0 !"},
    {"L2 > L0 before L2 > L1", {32, 26, 0.8L, 3, 2.5L, 3.5L, 6}, 210000, "Fatal  : L2 > L0 !"},
    {"L1 > L0", {32, 26, 0.8L, 3, 3.5L, 2, 6}, 210000, "Fatal  : L1 > L0 !"},
    {"L2 > L1", {32, 26, 0.8L, 3, 1.5L, 2, 6}, 210000, "Fatal  : L2 > L1 !"},
    {"Di negative", {32, -5, 0.8L, 3, 2.5L, 2, 6}, 210000, "Fatal  : Di < 0 !"},
    {"Di = -De (no mean diameter)", {32, -32, 0.8L, 3, 2.5L, 2, 6}, 210000, "Fatal  : Di < 0 !"},
    {"t = 0", {32, 26, 0, 3, 2.5L, 2, 6}, 210000, "Fatal  : t <= 0 !"},
    {"t negative", {32, 26, -0.8L, 3, 2.5L, 2, 6}, 210000, "Fatal  : t <= 0 !"},
    {"N = 0", {32, 26, 0.8L, 3, 2.5L, 2, 0}, 210000, "Fatal  : N <= 0 !"},
    {"N negative", {32, 26, 0.8L, 3, 2.5L, 2, -6}, 210000, "Fatal  : N <= 0 !"},
    {"E = 0 in the material row", {32, 26, 0.8L, 3, 2.5L, 2, 6}, 0, "Fatal  : E <= 0 !"},
    {"E negative in the material row", {32, 26, 0.8L, 3, 2.5L, 2, 6}, -1, "Fatal  : E <= 0 !"},
    {"L0 not a number", {32, 26, 0.8L, kNaN, 2.5L, 2, 6}, 210000, "Fatal  : Ergebnis ung\x81ltig !"},
    {"De infinite", {kInf, 26, 0.8L, 3, 2.5L, 2, 6}, 210000, "Fatal  : Ergebnis ung\x81ltig !"},
    {"N so large the rate overflows",
     {32, 26, 0.8L, 3, 2.5L, 2, 1e1300L},
     210000,
     "Fatal  : Ergebnis ung\x81ltig !"},
};

TEST(CalculateSpring, FirstFailingInputCheckStopsTheRunAndKeepsTheLastResults) {
    for (const auto& c : kInputChecks) {
        SCOPED_TRACE(c.name);
        TestContext t;
        // A complete calculation first, so that the stop must keep its results.
        SetSpring(t.ctx.spring, kSprings[1].input, kSprings[1].material);
        CalculateSpring(t.ctx);
        ASSERT_FALSE(t.ctx.messages.FatalFlag);
        const SpringRecord before = t.ctx.spring;

        t.ctx.spring.De = c.input.De;
        t.ctx.spring.Di = c.input.Di;
        t.ctx.spring.t = c.input.t;
        t.ctx.spring.L0 = c.input.L0;
        t.ctx.spring.L1 = c.input.L1;
        t.ctx.spring.L2 = c.input.L2;
        t.ctx.spring.N = c.input.N;
        // E is written into the material row, not the spring, because the spring's E is derived
        // from the row.
        t.ctx.spring.MaterialRow.E = c.E;
        CalculateSpring(t.ctx);

        EXPECT_TRUE(t.ctx.messages.FatalFlag);
        ASSERT_FALSE(t.ctx.messages.Lines.empty());
        // FatalFlag must be set, and the case's message must be the last line of the log.
        EXPECT_EQ(t.ctx.messages.Lines.back(), c.message);
        // Only the material values may have spoken before the stop.
        for (std::size_t i = 0; i + 1 < t.ctx.messages.Lines.size(); ++i)
            EXPECT_TRUE(t.ctx.messages.Lines[i].starts_with("Fatal  : DR0") ||
                        t.ctx.messages.Lines[i].starts_with("Fatal  : t <= 0"))
                << t.ctx.messages.Lines[i];
        const SpringRecord& s = t.ctx.spring;
        // Every derived value, including E, rho, Rm and sigzul, must equal the snapshot bit for
        // bit. A fatal stop writes none of them.
        for (auto [actual, kept] : {std::pair{s.E, before.E},  {s.rho, before.rho},
                                    {s.Rm, before.Rm},         {s.sigzul, before.sigzul},
                                    {s.Dm, before.Dm},         {s.b, before.b},
                                    {s.s1, before.s1},         {s.s2, before.s2},
                                    {s.sc, before.sc},         {s.sn, before.sn},
                                    {s.Ln, before.Ln},         {s.Lc, before.Lc},
                                    {s.R, before.R},           {s.F1, before.F1},
                                    {s.F2, before.F2},         {s.Fn, before.Fn},
                                    {s.Fc, before.Fc},         {s.sigma1, before.sigma1},
                                    {s.sigma2, before.sigma2}, {s.sigman, before.sigman},
                                    {s.sigmac, before.sigmac}, {s.m, before.m}})
            EXPECT_EQ(actual, kept);
    }
}

TEST(CalculateSpring, EqualLengthsAndDiametersPass) {
    TestContext t;
    // Di = De gives b = 0, and L0 = L1 = L2 gives s1 = 0 and F1 = 0. The Di > De and L1 > L0
    // checks are strict, so equal values pass.
    SetSpring(t.ctx.spring, {32, 32, 0.8L, 3, 3, 3, 6}, kSprings[0].material);
    CalculateSpring(t.ctx);
    EXPECT_FALSE(t.ctx.messages.FatalFlag);
    EXPECT_EQ(t.ctx.spring.b, 0);
    EXPECT_EQ(t.ctx.spring.s1, 0);
    EXPECT_EQ(t.ctx.spring.F1, 0);
}

TEST(CalculateSpring, StartValuesWithoutTemplateStopAtLengthTwo) {
    TestContext t;
    // On a default record with no template loaded, the run stops with "L2 = 0" as its only
    // message.
    CalculateSpring(t.ctx);
    EXPECT_TRUE(t.ctx.messages.FatalFlag);
    EXPECT_EQ(t.ctx.messages.Lines, std::vector<std::string>{"Fatal  : L2 = 0 !"});
    // A freshly built record is the reference for the fields the stop must leave alone. s1, s2 and
    // R are checked against literal values instead.
    const SpringRecord start;
    EXPECT_EQ(t.ctx.spring.s1, 0.1L);
    EXPECT_EQ(t.ctx.spring.s2, 0.3L);
    EXPECT_EQ(t.ctx.spring.Dm, start.Dm);
    EXPECT_EQ(t.ctx.spring.b, start.b);
    EXPECT_EQ(t.ctx.spring.E, start.E);
    EXPECT_EQ(t.ctx.spring.sigzul, start.sigzul);
    EXPECT_EQ(t.ctx.spring.R, 0);
}

TEST(CalculateSpring, EachRunStartsWithAnEmptyLog) {
    TestContext t;
    SetSpring(t.ctx.spring, kSprings[0].input, kSprings[0].material);
    // A stale line and a set FatalFlag are planted first. The calculation clears both, so two runs
    // in a row produce identical logs that equal the case's own list.
    PostMessageLine(t.ctx.messages, "Invalid temp directory");
    t.ctx.messages.FatalFlag = true;
    CalculateSpring(t.ctx);
    const std::vector<std::string> first = t.ctx.messages.Lines;
    CalculateSpring(t.ctx);
    EXPECT_EQ(t.ctx.messages.Lines, first);
    EXPECT_EQ(first, kSprings[0].messages);
    EXPECT_FALSE(t.ctx.messages.FatalFlag);
}

TEST(CalculateSpring, MaterialProblemsDoNotStopTheRun) {
    TestContext t;
    SetSpring(t.ctx.spring, kSprings[0].input, kSprings[0].material);
    // DR0 = 0 is reported with the word "Fatal" but does not set FatalFlag. Rm falls back to 0.1,
    // so sigzul becomes 0.75 × 0.1 = 0.075, while R, which does not use Rm, still matches the
    // worked example.
    t.ctx.spring.MaterialRow.DR0 = 0;
    CalculateSpring(t.ctx);
    EXPECT_FALSE(t.ctx.messages.FatalFlag);
    ASSERT_FALSE(t.ctx.messages.Lines.empty());
    EXPECT_EQ(t.ctx.messages.Lines.front(), "Fatal  : DR0 = 0 !");
    EXPECT_EQ(t.ctx.spring.Rm, 0.1L);
    EXPECT_EQ(t.ctx.spring.sigzul, 0.75L * 0.1L);
    ExpectClose(t.ctx.spring.R, kSprings[0].expected.R, "R");
}

}  // namespace
}  // namespace doza
