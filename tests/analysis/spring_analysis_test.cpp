// The analysis of a calculated spring: design rules, the makers' formula beside the program's
// calculation, the turns, and the tab-separated analysis file.
#include "analysis/spring_analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/analysis_table.h"
#include "analysis/maker_formulas.h"
#include "report/code_pages.h"
#include "spring/calculation.h"
#include "support/test_context.h"

namespace doza {
namespace {

using test::SetExampleSpring;
using test::TestContext;

// A spring whose rule inputs are set directly: b 3, t 0.5 (6 t), travel 3, s1 40 %, s2 60 %.
SpringRecord RuleSpring() {
    // The limits are 3 t = 1.5 and 10 t = 5, so b 3 lies inside both ring-width bounds. N 3 is a
    // whole number of half steps.
    SpringRecord s;
    s.t = 0.5L;
    s.b = 3;
    s.sc = 3;
    s.s1 = 1.2L;
    s.s2 = 1.8L;
    s.L2 = 1.7L;
    s.N = 3;
    return s;
}

// change edits the RuleSpring. DeMax and stressFraction go straight to DesignFindings in place of
// analysed values. lines lists the expected finding texts in order.
struct RuleCase {
    const char* name;
    // A plain function pointer, so the captureless lambdas in the table convert to it.
    void (*change)(SpringRecord&);
    Real DeMax;
    Real stressFraction;
    std::vector<std::string> lines;
};

class DesignRulesTest : public testing::TestWithParam<RuleCase> {};

TEST_P(DesignRulesTest, FindsWhatTheRulesSay) {
    SpringRecord spring = RuleSpring();
    GetParam().change(spring);
    // Because DeMax and the stress fraction are given directly, the bore and strength rules are
    // tested without calculating a spring.
    const auto findings = DesignFindings(spring, GetParam().DeMax, GetParam().stressFraction);
    std::vector<std::string> lines;
    for (const auto& finding : findings) {
        lines.push_back(finding.line);
        // Every finding line must fit in 36 characters, and each must carry a cause and a remedy.
        EXPECT_LE(finding.line.size(), 36u) << finding.line;
        EXPECT_FALSE(finding.cause.empty()) << finding.line;
        EXPECT_FALSE(finding.remedy.empty()) << finding.line;
    }
    // The whole list is compared in order, so a missing, extra or reordered finding fails.
    EXPECT_EQ(lines, GetParam().lines);
}

// b 1.4 is below 1.5 and warns, while 1.5 exactly passes. b 5.1 is above 5. s1 0.8 is 26.7 % of
// the travel 3, and s2 2.4 is 80 %. s2 3 uses the full travel and gives the 70 % warning first,
// then the solid error. A bore of 33 is below DeMax 33.13 and gives an error, while 33.2 passes.
INSTANTIATE_TEST_SUITE_P(
    Rules, DesignRulesTest,
    testing::Values(
        RuleCase{"withinAllRules", [](SpringRecord&) {}, 32, 0.4L, {}},
        RuleCase{"narrowRing", [](SpringRecord& s) { s.b = 1.4L; }, 32, 0.4L, {"Warnung: b < 3 t !"}},
        RuleCase{"threeThicknessesPass", [](SpringRecord& s) { s.b = 1.5L; }, 32, 0.4L, {}},
        RuleCase{"wideRing", [](SpringRecord& s) { s.b = 5.1L; }, 32, 0.4L, {"Warnung: b > 10 t !"}},
        RuleCase{"shortFirstStroke", [](SpringRecord& s) { s.s1 = 0.8L; }, 32, 0.4L,
                 {"Warnung: s1 < 30% von L0-Lc !"}},
        RuleCase{"longSecondStroke", [](SpringRecord& s) { s.s2 = 2.4L; }, 32, 0.4L,
                 {"Warnung: s2 > 70% von L0-Lc !"}},
        RuleCase{"toSolid", [](SpringRecord& s) { s.s2 = 3; }, 32, 0.4L,
                 {"Warnung: s2 > 70% von L0-Lc !", "Fehler : L2 auf Block !"}},
        RuleCase{"boreTooSmall", [](SpringRecord& s) { s.Dbore = 33; }, 33.13L, 0.4L,
                 {"Fehler : De,max > Bohrung !"}},
        RuleCase{"boreLargeEnough", [](SpringRecord& s) { s.Dbore = 33.2L; }, 33.13L, 0.4L, {}},
        RuleCase{"staticOnly", [](SpringRecord&) {}, 32, 0.9L, {"Warnung: nur statisch belastbar !"}},
        RuleCase{"beyondStrength", [](SpringRecord&) {}, 32, 1.1L, {"Fehler : sig2 > Rm !"}},
        RuleCase{"crestToCrestWithinRules",
                 [](SpringRecord& s) {
                     // With three turns of t 0.5, the bound 2 t per turn is 2 * 0.5 * 3 = 3. L2 3
                     // meets it exactly, and N 3.5 is a half step.
                     s.Z = 3;
                     s.Arrangement = SpringArrangement::CrestToCrest;
                     s.N = 3.5L;
                     s.L2 = 3;
                 },
                 32, 0.4L, {}},
        RuleCase{"crestToCrestTooLow",
                 [](SpringRecord& s) {
                     s.Z = 3;
                     s.Arrangement = SpringArrangement::CrestToCrest;
                     s.N = 3.5L;
                     // At L2 2.9, one tenth below the bound of 3, the turns rule warns.
                     s.L2 = 2.9L;
                 },
                 32, 0.4L, {"Warnung: L2 < 2 t je Windung !"}},
        RuleCase{"shimEndsTakeTheirHeight",
                 [](SpringRecord& s) {
                     s.Z = 3;
                     s.Arrangement = SpringArrangement::CrestToCrest;
                     // Shim ends add to the height the turns need, so L2 3.5, which would pass
                     // without shims, now warns.
                     s.ShimEnds = true;
                     s.N = 3.5L;
                     s.L2 = 3.5L;
                 },
                 32, 0.4L, {"Warnung: L2 < 2 t je Windung !"}},
        RuleCase{"crestToCrestOddWaves",
                 [](SpringRecord& s) {
                     s.Z = 3;
                     s.Arrangement = SpringArrangement::CrestToCrest;
                     // N 3.3 is not a multiple of 0.5. Only the half-step rule fires, since L2 3
                     // meets the height bound.
                     s.N = 3.3L;
                     s.L2 = 3;
                 },
                 32, 0.4L, {"Warnung: N nicht in halben Schritten"}},
        RuleCase{"singleTurnIgnoresTurnRules", [](SpringRecord& s) { s.N = 3.3L; }, 32, 0.4L, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AnalyseSpring, ComparesTheMakersFormulaWithTheCalculation) {
    TestContext t;
    SetExampleSpring(t.ctx.spring);
    CalculateSpring(t.ctx);
    ASSERT_FALSE(t.ctx.messages.FatalFlag);
    const SpringRecord& s = t.ctx.spring;
    const SpringAnalysis a = AnalyseSpring(s);

    // N 3 falls in the 2-to-4 wave class, so K is 3.88.
    EXPECT_EQ(a.K, 3.88L);
    // s1 = 0.5 is the sheets' example: 8.789 N.
    EXPECT_NEAR(static_cast<double>(a.F1H), 8.789378631030246, 1e-9);
    // The maker's force is linear in the deflection, and the example's s2 is twice its s1, so F2H
    // and sigma2H are both doubled.
    EXPECT_NEAR(static_cast<double>(a.F2H), 2 * 8.789378631030246, 1e-9);
    EXPECT_NEAR(static_cast<double>(a.sigma2H), 2 * 247.15023850896557, 1e-9);
    // Each ratio is the maker's value over the program's own value. The comparison is exact, so it
    // must come from that same division.
    EXPECT_EQ(a.F1Ratio, a.F1H / s.F1);
    EXPECT_EQ(a.sigma2Ratio, a.sigma2H / s.sigma2);
    EXPECT_NEAR(static_cast<double>(a.DeMax), 33.13463801019154, 1e-9);

    // Rm at t 0.3 = 2000 - 200 log10(0.3) = 2104.58.
    EXPECT_EQ(a.stressFraction, s.sigma2 / s.Rm);
    EXPECT_EQ(a.cycles, LifeCycles(a.stressFraction));
    const GoodmanPoint point = GoodmanSafety(s.sigma1, s.sigma2, s.Rm);
    EXPECT_EQ(a.goodmanSafety, point.safety);
}

// Crest-to-crest turns in series split the deflection, so three turns at three times s1 and s2
// give one turn's force and stress. Nested turns act side by side: at the same deflection the
// force is three times larger and the stress per turn is unchanged.
TEST(AnalyseSpring, TurnsInSeriesShareTheDeflection) {
    TestContext t;
    SetExampleSpring(t.ctx.spring);
    CalculateSpring(t.ctx);
    const SpringAnalysis single = AnalyseSpring(t.ctx.spring);

    SpringRecord threeTurns = t.ctx.spring;
    threeTurns.Z = 3;
    threeTurns.Arrangement = SpringArrangement::CrestToCrest;
    threeTurns.s1 *= 3;
    threeTurns.s2 *= 3;
    const SpringAnalysis series = AnalyseSpring(threeTurns);
    EXPECT_NEAR(static_cast<double>(series.F1H), static_cast<double>(single.F1H), 1e-12);
    EXPECT_NEAR(static_cast<double>(series.sigma2H), static_cast<double>(single.sigma2H), 1e-9);

    SpringRecord nested = t.ctx.spring;
    nested.Z = 3;
    nested.Arrangement = SpringArrangement::Nested;
    const SpringAnalysis parallel = AnalyseSpring(nested);
    EXPECT_NEAR(static_cast<double>(parallel.F1H), 3 * static_cast<double>(single.F1H), 1e-12);
    EXPECT_NEAR(static_cast<double>(parallel.sigma2H), static_cast<double>(single.sigma2H), 1e-9);
}

// Splits the text at CR LF. Text after the last CR LF is not returned, so the expectation checks
// that nothing is left over. An empty text gives no lines and passes.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "the text ends with CR LF";
    return lines;
}

// Splits at every tab and always adds the final piece. A line without tabs gives one field, and a
// trailing tab gives an empty last field.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        fields.push_back(line.substr(start, tab - start));
    fields.push_back(line.substr(start));
    return fields;
}

TEST(AnalysisFile, RowsOfLabelSymbolUnitValueInTheWindowsCodePage) {
    TestContext t;
    SetExampleSpring(t.ctx.spring);
    // A bore of 33 is below DeMax 33.13, so the file must carry the bore error.
    t.ctx.spring.Dbore = 33;
    CalculateSpring(t.ctx);
    // Set so the file writes values with a decimal comma, as the expected "   33,13" shows.
    t.ctx.settings.SpreadsheetDecimalSeparator = 2;
    const std::string text = AnalysisFileText(t.ctx.settings, t.ctx.spring, AnalyseSpring(t.ctx.spring));
    const auto lines = SplitLines(text);

    std::vector<std::string> symbols;
    std::string flatLabel;
    std::string flatValue;
    for (const auto& line : lines) {
        const auto fields = Fields(line);
        // Only rows of label, symbol, unit and value have exactly four fields. Other lines are
        // skipped.
        if (fields.size() != 4) continue;
        symbols.push_back(fields[1]);
        if (fields[1] == "Demax") {
            flatLabel = fields[0];
            flatValue = fields[3];
            EXPECT_EQ(fields[2], "mm");
        }
    }
    // The data rows must appear in exactly this order.
    const std::vector<std::string> expected{"K",      "F1",           "F1H",   "F1H/F1", "F2",      "F2H",
                                            "F2H/F2", "sigma2",       "sig2H", "sig2H/sigma2", "Demax", "Dbore",
                                            "sig2/Rm", "N_D",         "sigm",  "siga",   "sigW",    "SGoodman"};
    EXPECT_EQ(symbols, expected);
    // "Außendurchmesser" with the Windows sharp s, the value with the decimal comma.
    EXPECT_EQ(flatLabel, "Au\xDF" "endurchmesser flachgedr\xFC" "ckt");
    // The value is right-aligned to eight characters with two decimals.
    EXPECT_EQ(flatValue, "   33,13");
    EXPECT_NE(text.find("Fehler : De,max > Bohrung !\t"), std::string::npos);
    EXPECT_NE(text.find("QUELLEN\r\n"), std::string::npos);
    // Part of the source line that quotes the endurance table's 48 % class.
    EXPECT_NE(text.find("48 % f\xFCr 1E7"), std::string::npos);
}

}  // namespace
}  // namespace doza
