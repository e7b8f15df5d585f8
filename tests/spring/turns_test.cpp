// Springs of several turns: crest to crest in series, nested in parallel, shim ends; their
// section of the project file, which a single turn never writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "spring/calculation.h"
#include "spring/project_file.h"
#include "support/test_context.h"

namespace doza {
namespace {

using test::TestContext;

// The example ring, higher and with half a wave more, so that several turns have room.
void SetSpring(SpringRecord& s) {
    test::SetExampleSpring(s);
    s.N = 3.5L;
    s.L0 = 9;
    s.L1 = 7.5L;
    s.L2 = 6;
}

void ExpectRelative(Real actual, Real expected, const char* name) {
    EXPECT_LE(std::fabs(actual - expected), 1e-15L * std::fabs(expected))
        << name << ": " << static_cast<double>(actual) << " vs " << static_cast<double>(expected);
}

// Crest to crest, three turns: each turn takes a third of the deflection, the rate is a third,
// the solid height three strips (five with the shim ends).
TEST(Turns, CrestToCrestIsOneTurnWithAThirdOfTheDeflection) {
    TestContext single;
    SetSpring(single.ctx.spring);
    single.ctx.spring.L1 = single.ctx.spring.L0 - 0.5L;  // s1 = 0.5
    single.ctx.spring.L2 = single.ctx.spring.L0 - 1;     // s2 = 1
    CalculateSpring(single.ctx);
    ASSERT_FALSE(single.ctx.messages.FatalFlag);

    TestContext three;
    SetSpring(three.ctx.spring);
    three.ctx.spring.Z = 3;
    three.ctx.spring.Arrangement = SpringArrangement::CrestToCrest;
    three.ctx.spring.L1 = three.ctx.spring.L0 - 1.5L;  // s1 = 1.5: 0.5 for each turn
    three.ctx.spring.L2 = three.ctx.spring.L0 - 3;     // s2 = 3
    CalculateSpring(three.ctx);
    ASSERT_FALSE(three.ctx.messages.FatalFlag);

    const SpringRecord& a = single.ctx.spring;
    const SpringRecord& b = three.ctx.spring;
    ExpectRelative(b.F1, a.F1, "F1");
    ExpectRelative(b.F2, a.F2, "F2");
    ExpectRelative(b.sigma1, a.sigma1, "sigma1");
    ExpectRelative(b.R, a.R / 3, "R");
    ExpectRelative(b.Lc, 0.9L, "Lc");
    ExpectRelative(b.sc, 9 - 0.9L, "sc");
    ExpectRelative(b.m, 3 * a.m, "m");
    // Three times the single turn's deflection to the allowable stress.
    ExpectRelative(b.Ln, b.L0 - 3 * (a.L0 - a.Ln), "Ln");

    three.ctx.spring.ShimEnds = true;
    CalculateSpring(three.ctx);
    ExpectRelative(three.ctx.spring.Lc, 1.5L, "Lc with shim ends");
    ExpectRelative(three.ctx.spring.F1, a.F1, "F1 with shim ends");
}

// Nested, three layers: each layer takes the whole deflection, the force is three times that
// of one layer, the stress that of one layer, the solid height three strips.
TEST(Turns, NestedLayersShareTheForce) {
    TestContext single;
    SetSpring(single.ctx.spring);
    CalculateSpring(single.ctx);
    TestContext nested;
    SetSpring(nested.ctx.spring);
    nested.ctx.spring.Z = 3;
    nested.ctx.spring.Arrangement = SpringArrangement::Nested;
    CalculateSpring(nested.ctx);
    ASSERT_FALSE(nested.ctx.messages.FatalFlag);
    ExpectRelative(nested.ctx.spring.F1, 3 * single.ctx.spring.F1, "F1");
    ExpectRelative(nested.ctx.spring.R, 3 * single.ctx.spring.R, "R");
    ExpectRelative(nested.ctx.spring.sigma2, single.ctx.spring.sigma2, "sigma2");
    ExpectRelative(nested.ctx.spring.Lc, 0.9L, "Lc");
}

// Turns without an arrangement, or an arrangement of one turn, are the single turn.
TEST(Turns, OneTurnOrNoArrangementIsTheSingleTurn) {
    TestContext plain;
    SetSpring(plain.ctx.spring);
    CalculateSpring(plain.ctx);
    for (auto [turns, arrangement] : {std::pair{3, SpringArrangement::Single}, std::pair{1, SpringArrangement::Nested},
                                      std::pair{1, SpringArrangement::CrestToCrest}}) {
        TestContext t;
        SetSpring(t.ctx.spring);
        t.ctx.spring.Z = turns;
        t.ctx.spring.Arrangement = arrangement;
        t.ctx.spring.ShimEnds = true;
        CalculateSpring(t.ctx);
        EXPECT_EQ(t.ctx.spring.F1, plain.ctx.spring.F1);
        EXPECT_EQ(t.ctx.spring.Lc, plain.ctx.spring.Lc);
        EXPECT_EQ(t.ctx.spring.m, plain.ctx.spring.m);
    }
}

TEST(TurnsSection, ThreeTurnsSavedAndReopenedKeepTheirTurns) {
    TestContext t;
    SetSpring(t.ctx.spring);
    t.ctx.spring.Z = 3;
    t.ctx.spring.Arrangement = SpringArrangement::CrestToCrest;
    t.ctx.spring.ShimEnds = true;
    t.ctx.spring.Dbore = 33.5L;
    t.ctx.spring.MaterialRecNo = 1;
    ASSERT_TRUE(SaveProject(t.ctx, t.folder / "three.z13", false));
    const std::string text = test::ReadFile(t.folder / "three.z13");
    EXPECT_TRUE(text.ends_with("Windungen\r\n3\r\n1\r\n1\r\n33.5000000\r\n--------------------\r\n")) << text;

    TestContext other;
    ASSERT_TRUE(LoadProject(other.ctx, t.folder / "three.z13"));
    EXPECT_EQ(other.ctx.spring.Z, 3);
    EXPECT_EQ(other.ctx.spring.Arrangement, SpringArrangement::CrestToCrest);
    EXPECT_TRUE(other.ctx.spring.ShimEnds);
    EXPECT_EQ(other.ctx.spring.Dbore, 33.5L);
    EXPECT_EQ(ProjectFileText(other.ctx.settings, other.ctx.spring, other.ctx.docs), text);
}

TEST(TurnsSection, SingleTurnWritesNoSectionAndReadsAsSingle) {
    TestContext t;
    SetSpring(t.ctx.spring);
    const std::string text = ProjectFileText(t.ctx.settings, t.ctx.spring, t.ctx.docs);
    EXPECT_EQ(text.find("Windungen"), std::string::npos);

    // A reader of a file without the section forgets the turns of the spring before.
    SpringRecord spring;
    spring.Z = 4;
    spring.Arrangement = SpringArrangement::Nested;
    spring.Dbore = 40;
    DocumentationData docs;
    EXPECT_TRUE(ReadProjectText(text, spring, docs).complete);
    EXPECT_EQ(spring.Z, 1);
    EXPECT_EQ(spring.Arrangement, SpringArrangement::Single);
    EXPECT_EQ(spring.Dbore, 0);
}

struct DamagedCase {
    const char* name;
    std::string section;
    int lineAfterDocuments;  // the failing line, counted from the marker as 1
};

class DamagedTurnsTest : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedTurnsTest, PinsTheLine) {
    TestContext t;
    SetSpring(t.ctx.spring);
    const std::string base = ProjectFileText(t.ctx.settings, t.ctx.spring, t.ctx.docs);
    const int baseLines = static_cast<int>(std::count(base.begin(), base.end(), '\n'));
    SpringRecord spring;
    DocumentationData docs;
    const ProjectReadResult result = ReadProjectText(base + GetParam().section, spring, docs);
    EXPECT_FALSE(result.complete);
    EXPECT_EQ(result.failedLine, baseLines + GetParam().lineAfterDocuments);
}

INSTANTIATE_TEST_SUITE_P(
    Damaged, DamagedTurnsTest,
    testing::Values(DamagedCase{"noTurns", "Windungen\r\n0\r\n1\r\n0\r\n0\r\n--------------------\r\n", 2},
                    DamagedCase{"tooManyTurns", "Windungen\r\n100\r\n1\r\n0\r\n0\r\n--------------------\r\n", 2},
                    DamagedCase{"unknownArrangement", "Windungen\r\n3\r\n3\r\n0\r\n0\r\n--------------------\r\n", 3},
                    DamagedCase{"shimNotAFlag", "Windungen\r\n3\r\n1\r\n2\r\n0\r\n--------------------\r\n", 4},
                    DamagedCase{"negativeBore", "Windungen\r\n3\r\n1\r\n0\r\n-5\r\n--------------------\r\n", 5},
                    DamagedCase{"brokenOff", "Windungen\r\n3\r\n1\r\n", 4},
                    DamagedCase{"noDashes", "Windungen\r\n3\r\n1\r\n0\r\n0\r\nx\r\n", 6}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace doza
