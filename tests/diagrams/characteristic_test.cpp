// The characteristic charts and the key value column.
#include <gtest/gtest.h>

#include "cad/cad_layer.h"
#include "drawing/characteristic_diagrams.h"
#include "drawing/diagram.h"
#include "support/dxf_reader.h"
#include "support/external_tools.h"

namespace doza::test {
namespace {

// A calculated spring: sc = 2.2, Fc = 345 (limits 0..2.5 and 0..350).
void SampleSpring(SpringRecord& s) {
    // Deflections rise s1 < s2 < sn < sc and forces rise F1 < F2 < Fn < Fc. The marks test moves
    // s1, s2 or sn to show which marks survive, and the length chart starts at L0 = 3 and ends at
    // Lc = 0.8.
    s.De = 32;
    s.Di = 26;
    s.t = 0.8L;
    s.L0 = 3;
    s.L1 = 2.5L;
    s.L2 = 1.5L;
    s.Ln = 1.2L;
    s.Lc = 0.8L;
    s.s1 = 0.5L;
    s.s2 = 1.5L;
    s.sn = 1.8L;
    s.sc = 2.2L;
    s.F1 = 78.4L;
    s.F2 = 235.2L;
    s.Fn = 282.3L;
    s.Fc = 345;
    s.R = 156.8L;
}

// The view of the dispatcher: area 90 x 90 at (15, 12).
std::vector<DxfEntity> DrawChart(TestContext& t, int kind, bool withColumn = true) {
    // DiaReset comes before the size and origin, so each chart starts from a fresh diagram state.
    // With withColumn false the key value column is left out; otherwise its texts such as "F1 =
    // 78.4 N" would also pass the mark filter in the marks test.
    return DrawToDxf(t, [kind, withColumn](AppContext& ctx) {
        DiaReset(ctx);
        DiaSetSize(ctx, 90, 90);
        DiaSetOrigin(ctx, 15, 12);
        DrawCharacteristic(ctx, kind);
        if (withColumn) DrawKeyValueColumn(ctx);
    });
}

// These mirror the chart mapping for an axis minimum of 0: scale by the axis maximum, then stretch
// over 90 from the origin. For example, MapX(2.2, 2.5) = 15 + 0.88 * 90 = 94.2 and MapY(345) = 12
// + 345 / 350 * 90 ≈ 100.71.
double MapX(double x, double max) { return 15 + x / max * 90; }
double MapY(double y) { return 12 + y / 350 * 90; }

// sc = 2.2 rounds up to an axis maximum of 2.5 in steps of 0.5, and Fc = 345 rounds up to 350. The
// curve is one straight line in layer 19 from the origin to (sc, Fc).
TEST(Characteristic, ForceOverDeflectionRunsFromTheOriginToTheSolidPoint) {
    TestContext t;
    SampleSpring(t.ctx.spring);
    const auto all = DrawChart(t, kCharacteristicForceDeflection);
    EXPECT_NEAR(static_cast<double>(t.ctx.diagram.xmax), 2.5, 1e-9);
    EXPECT_NEAR(static_cast<double>(t.ctx.diagram.xstep), 0.5, 1e-9);
    EXPECT_NEAR(static_cast<double>(t.ctx.diagram.ymax), 350, 1e-9);
    EXPECT_TRUE(HasLine(all, MapX(0, 2.5), MapY(0), MapX(2.2, 2.5), MapY(345), "19"));
    EXPECT_NE(FindText(all, " s[mm]"), nullptr);
    EXPECT_NE(FindText(all, "F[N]"), nullptr);
    EXPECT_NE(FindText(all, "Federkennlinie   "), nullptr);
}

// Here x is the spring length, so zero force sits at L0 and Fc sits at Lc. The curve climbs as it
// moves left.
TEST(Characteristic, ForceOverLengthRisesToTheLeft) {
    TestContext t;
    SampleSpring(t.ctx.spring);
    const auto all = DrawChart(t, kCharacteristicForceLength);
    // x data range 0..L0 = 3, the maximum on a tick.
    EXPECT_NEAR(static_cast<double>(t.ctx.diagram.xmax), 3, 1e-9);
    // On a 0..3 axis, L0 = 3 maps to the right edge at 105 and Lc = 0.8 maps to 15 + 0.8 / 3 * 90
    // = 39.
    EXPECT_TRUE(HasLine(all, MapX(3, 3), MapY(0), MapX(0.8, 3), MapY(345), "19"));
    EXPECT_NE(FindText(all, " L[mm]"), nullptr);
    // The F1 mark stands at L1.
    EXPECT_TRUE(HasLine(all, MapX(2.5, 3), MapY(0), MapX(2.5, 3), MapY(78.4), "18"));
}

// The three deflections replace the sample values, and marks lists the expected mark texts in
// drawing order, each with its layer name.
struct MarkCase {
    const char* name;
    double s1, s2, sn;
    std::vector<std::pair<std::string, std::string>> marks;  // label, layer
};

class CharacteristicMarks : public ::testing::TestWithParam<MarkCase> {};

// The cases show that a zero s1, or an s2 or sn equal to sc = 2.2, drops that mark. The Fc mark
// stays in every case.
TEST_P(CharacteristicMarks, MarksOnTheirLayersAndOnlyBelowTheSolidPoint) {
    const MarkCase& c = GetParam();
    TestContext t;
    SampleSpring(t.ctx.spring);
    t.ctx.spring.s1 = c.s1;
    t.ctx.spring.s2 = c.s2;
    t.ctx.spring.sn = c.sn;
    const auto all = DrawChart(t, kCharacteristicForceDeflection, false);
    std::vector<std::pair<std::string, std::string>> found;
    // Mark texts look like "F1 = 78.4": an 'F', one more character, then " = ". The size check
    // keeps substr inside the string and requires a value after the sign.
    for (const auto& e : OfType(all, "TEXT"))
        if (e.text.size() > 5 && e.text[0] == 'F' && e.text.substr(2, 3) == " = ") found.emplace_back(e.text, e.layer);
    EXPECT_EQ(found, c.marks);
    // The Fc mark's drop line ends on the curve's end point.
    EXPECT_TRUE(HasLine(all, MapX(2.2, 2.5), MapY(0), MapX(2.2, 2.5), MapY(345), "16"));
}

INSTANTIATE_TEST_SUITE_P(
    Springs, CharacteristicMarks,
    ::testing::Values(
        MarkCase{"AllFour", 0.5, 1.5, 1.8,
                 {{"F1 = 78.4", "18"}, {"F2 = 235.2", "19"}, {"Fn = 282.3", "16"}, {"Fc = 345", "16"}}},
        MarkCase{"NoPreload", 0, 1.5, 1.8, {{"F2 = 235.2", "19"}, {"Fn = 282.3", "16"}, {"Fc = 345", "16"}}},
        MarkCase{"SecondPositionSolid", 0.5, 2.2, 1.8, {{"F1 = 78.4", "18"}, {"Fn = 282.3", "16"}, {"Fc = 345", "16"}}},
        MarkCase{"NominalSolid", 0.5, 1.5, 2.2, {{"F1 = 78.4", "18"}, {"F2 = 235.2", "19"}, {"Fc = 345", "16"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Kind 3 is handled as an unknown kind, and the drawing holds no entities at all.
TEST(Characteristic, UnknownKindDrawsNothing) {
    TestContext t;
    SampleSpring(t.ctx.spring);
    const auto all = DrawToDxf(t, [](AppContext& ctx) { DrawCharacteristic(ctx, 3); });
    EXPECT_TRUE(all.empty());
}

// The column is fourteen texts starting at (120, 100) and stepping down 4 per line, so the last
// one sits at y = 48. L0 appears twice, on the third and the eleventh line.
TEST(KeyValueColumn, FourteenLinesDownFromTheTopInTheUnitSystem) {
    for (int units : {0, 1}) {
        TestContext t;
        SampleSpring(t.ctx.spring);
        t.ctx.settings.Units = units;
        const auto all = DrawToDxf(t, [](AppContext& ctx) {
            // Every text is expected on layer 16, the layer made current here, so the column
            // writes into whatever layer is current.
            CadSetLayer(ctx, 16);
            DrawKeyValueColumn(ctx);
        });
        std::vector<std::string> texts;
        for (const auto& e : OfType(all, "TEXT")) {
            EXPECT_EQ(e.layer, "16");
            EXPECT_NEAR(e.points[0].x, 120, 1e-4);
            // texts.size() is the index of the current text, so this checks both the position and
            // the order of the lines.
            EXPECT_NEAR(e.points[0].y, 100 - 4.0 * static_cast<double>(texts.size()), 1e-4);
            texts.push_back(e.text);
        }
        if (units == 0) {
            EXPECT_EQ(texts, (std::vector<std::string>{"De = 32 mm", "Di = 26 mm", "L0 = 3 mm", "F1 = 78.4 N",
                                                       "F2 = 235.2 N", "Fn = 282.3 N", "R = 156.8 N/mm", "s1 = 0.5 mm",
                                                       "s2 = 1.5 mm", "sn = 1.8 mm", "L0 = 3 mm", "L1 = 2.5 mm",
                                                       "L2 = 1.5 mm", "Lc = 0.8 mm"}));
        } else {
            ASSERT_EQ(texts.size(), 14u);
            // In unit system 1 only the suffixes are checked: De in inches, F1 in lbf and R in
            // lbf/in.
            EXPECT_EQ(texts[0].substr(texts[0].size() - 3), " in");
            EXPECT_EQ(texts[3].substr(texts[3].size() - 4), " lbf");
            EXPECT_EQ(texts[6].substr(texts[6].size() - 7), " lbf/in");
        }
    }
}

}  // namespace
}  // namespace doza::test

namespace doza::test {
namespace {

// The chart view as a whole file, judged by an independent DXF reader.
TEST(Characteristic, ChartFileLoadsInAnIndependentReader) {
    TestContext t;
    SampleSpring(t.ctx.spring);
    DrawChart(t, kCharacteristicForceDeflection);
    // JudgeDxf reads probe.dxf from the test folder. An exit code of -1 means no reader could be
    // run, so the test skips rather than fails.
    const CommandResult result = JudgeDxf(t.folder / "probe.dxf", true);
    if (result.exitCode == -1) GTEST_SKIP() << "no DXF reader installed";
    EXPECT_EQ(result.exitCode, 0) << result.out;
}

}  // namespace
}  // namespace doza::test
