// The views of the spring written as DXF and read back: top view, side view, Quick sheet,
// production drawing and the F-s chart; the view list and the fatal-result guard.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <set>

#include "cad/cad_layer.h"
#include "cad/cad_state.h"
#include "drawing/diagram.h"
#include "drawing/production_drawing.h"
#include "drawing/quick_sheet.h"
#include "drawing/spring_drawing.h"
#include "drawing/spring_views.h"
#include "report/text_functions.h"
#include "spring/calculation.h"
#include "support/cad_files.h"
#include "support/dxf_reader.h"
#include "support/test_context.h"

namespace doza {
namespace {

using test::DxfEntity;
using test::DxfPoint;
using test::Near;

// Used to convert between radians and degrees in the checks below.
constexpr double kPi = std::numbers::pi;

// The shipped example loaded, drawings named after it in the temporary folder.
class SpringViews : public ::testing::Test {
protected:
    // An ASSERT failing in SetUp stops the test before its body runs, so each test starts from a
    // loaded example with no fatal message.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(test::LoadExampleForDrawing(t));
        ASSERT_FALSE(t.ctx.messages.FatalFlag);
    }

    // Changes the wave count and recalculates, so the derived values used by the drawing (sc, L0
    // and the others) match the new count. The streamed n shows which count failed.
    void SetWaves(int n) {
        t.ctx.spring.N = n;
        CalculateSpring(t.ctx);
        ASSERT_FALSE(t.ctx.messages.FatalFlag) << n;
    }

    // Every DXF drawing is written to ring.dxf in the test's temporary folder, so each call reads
    // back the file of the view just drawn.
    std::vector<DxfEntity> Draw(int view) {
        DrawSpringViews(t.ctx, CadDevice::Dxf, view);
        EXPECT_FALSE(t.ctx.AbortFlag);
        return test::ReadDxfEntities(test::ReadFile(t.folder / "ring.dxf"));
    }

    // An empty block selects the entities section. An empty layer matches every layer. The
    // pointers point into `all` and are valid only while it lives.
    static std::vector<const DxfEntity*> Select(const std::vector<DxfEntity>& all, const std::string& type,
                                             const std::string& block, const std::string& layer = "") {
        std::vector<const DxfEntity*> found;
        for (const DxfEntity& e : all)
            if (e.type == type && e.block == block && (layer.empty() || e.layer == layer)) found.push_back(&e);
        return found;
    }

    test::TestContext t;
};

// Angle in degrees (0..360) of a radial line's middle.
double LineAngle(const DxfEntity& e) {
    // The endpoints' sum is twice the midpoint and points the same way, so atan2 of the sum gives
    // the midpoint's direction. Example: a sum of (0, -2) gives -90, returned as 270. The -1e-6
    // limit keeps a rounding result such as -1e-9 near 0 instead of moving it to 360.
    const double a = std::atan2(e.points[0].y + e.points[1].y, e.points[0].x + e.points[1].x) * 180 / kPi;
    return a < -1e-6 ? a + 360 : a;
}

TEST_F(SpringViews, TopViewHasBothRingsAndThreeMarksPerTroughAndCrest) {
    for (int n : {3, 4, 5, 6}) {
        SCOPED_TRACE(n);
        SetWaves(n);
        const auto all = Draw(kViewPlain);
        const SpringRecord& s = t.ctx.spring;

        std::multiset<double> radii;
        // Both circles of the top view sit on layer 5 of draw1 around the origin; a multiset keeps
        // two equal radii as two entries.
        for (const DxfEntity* c : Select(all, "CIRCLE", "draw1", "5")) {
            EXPECT_TRUE(Near(c->points[0].x, 0) && Near(c->points[0].y, 0));
            radii.insert(c->radius);
        }
        ASSERT_EQ(radii.size(), 2u);
        EXPECT_NEAR(*radii.begin(), static_cast<double>(s.Di / 2), 1e-6);
        EXPECT_NEAR(*radii.rbegin(), static_cast<double>(s.De / 2), 1e-6);

        const auto troughs = Select(all, "LINE", "draw1", "3");
        const auto crests = Select(all, "LINE", "draw1", "5");
        // n troughs and n crests, each marked by three lines, give 6n lines. Example: n = 4 gives
        // 24.
        ASSERT_EQ(troughs.size() + crests.size(), 6u * n);
        // The middle line of each triple lies at the trough angle, the crest half a pitch on.
        const double pitch = 360.0 / n;
        // Troughs on layer 3 start at 0 degrees and crests on layer 5 start half a pitch later.
        // Example: n = 4 puts trough middles at 0, 90, 180 and 270 and crest middles at 45, 135,
        // 225 and 315.
        for (const auto& [lines, first] : {std::pair{troughs, 0.0}, std::pair{crests, pitch / 2}}) {
            ASSERT_EQ(lines.size(), 3u * n);
            for (int i = 0; i < n; ++i) {
                // Six decimals in the file: about 1e-5 degrees at these radii.
                EXPECT_NEAR(LineAngle(*lines[3 * i + 1]), first + i * pitch, 1e-4);
                // The outer lines of a triple lie 0.015 rad either side of the middle, about 1.719
                // degrees apart in total; adding 360 before fmod keeps a triple that spans 0
                // degrees from giving a negative spread.
                const double spread = std::fmod(LineAngle(*lines[3 * i + 2]) - LineAngle(*lines[3 * i]) + 360, 360);
                EXPECT_NEAR(spread, 2 * 0.015 * 180 / kPi, 1e-4);
                // The marks start 10 % of the ring width outside the inner circle. Example: De 32
                // and Di 26 give an inset of 0.6 and a start radius of 13.6.
                const double inset = 0.1 * static_cast<double>(s.De - s.Di);
                EXPECT_NEAR(std::hypot(lines[3 * i]->points[0].x, lines[3 * i]->points[0].y),
                            static_cast<double>(s.Di / 2) + inset, 1e-6);
            }
        }
    }
}

TEST_F(SpringViews, SideViewHasFourEdgeCurvesAndTheLeftSectionByWaveParity) {
    for (int n : {3, 4}) {
        SCOPED_TRACE(n);
        SetWaves(n);
        const auto all = Draw(kViewPlain);
        const SpringRecord& s = t.ctx.spring;
        const double sc = static_cast<double>(s.sc), th = static_cast<double>(s.t);

        // Each edge curve of the side view is a run of LINE entities on layer 5 of draw2; joining
        // them end to start must give exactly four chains.
        const auto chains = test::LineChains(all, "draw2", "5");
        ASSERT_EQ(chains.size(), 4u);
        // The chains are expected in drawing order: inner edge at the bottom, inner edge at the
        // top, outer edge at the top, outer edge at the bottom.
        const double diameters[4] = {static_cast<double>(s.Di), static_cast<double>(s.Di),
                                     static_cast<double>(s.De), static_cast<double>(s.De)};
        const double bases[4] = {0, th, th, 0};
        for (int c = 0; c < 4; ++c) {
            // One point per degree from 0 to 180 degrees, so the index is the angle. Example: n =
            // 3 puts the first crest at index 60 and n = 4 at index 45.
            ASSERT_EQ(chains[c].size(), 181u);
            EXPECT_TRUE(Near(chains[c].front(), {diameters[c] / 2, bases[c], 0}));
            // The first crest at 180/n degrees, at the top.
            const DxfPoint crest = chains[c][180 / n];
            EXPECT_NEAR(crest.y, bases[c] + sc, 1e-6);
        }

        // The left section: at the bottom for an even count, at the top for an odd one.
        const double h = n % 2 == 0 ? 0 : sc;
        bool found = false;
        for (const DxfEntity* p : Select(all, "POLYLINE", "draw2", "5")) {
            double xmax = -1e9, ymin = 1e9, ymax = -1e9;
            // Bounds of the polyline's vertices; the vertex reader gives z = 0, so only x and y
            // matter.
            for (const auto& q : p->points) xmax = std::max(xmax, q.x), ymin = std::min(ymin, q.y), ymax = std::max(ymax, q.y);
            // A section lying wholly left of the axis is the left one; the right section has
            // positive x.
            if (xmax < 0) {
                found = true;
                EXPECT_NEAR(ymin, h, 1e-6);
                EXPECT_NEAR(ymax, h + th, 1e-6);
            }
        }
        EXPECT_TRUE(found);
        // The inner bottom edge ends at 180 degrees at the same height as the left section, which
        // ties the curves to the section by wave parity.
        EXPECT_NEAR(chains[0].back().y, h, 1e-6);
    }
}

TEST_F(SpringViews, FreeHeightDimensionEndsAtTheFirstCrest) {
    for (int n : {3, 4}) {
        SCOPED_TRACE(n);
        SetWaves(n);
        const auto all = Draw(kViewDimensioned);
        const SpringRecord& s = t.ctx.spring;
        // The first crest lies at pi/n on the outer edge, seen from the side at the free height.
        // Example: De 32 and n = 3 give x = 16 cos 60 degrees = 8 and y = L0.
        const DxfPoint crest{static_cast<double>(s.De / 2 * std::cos(kPi / n)), static_cast<double>(s.L0), 0};
        bool found = false;
        for (const DxfEntity* e : Select(all, "LINE", "draw2", "3"))
            if (Near(e->points[0], crest)) {
                found = true;
                EXPECT_NEAR(e->points[1].y, static_cast<double>(s.L0), 1e-6);
                // The dimension line leaves the crest to the right, beyond 0.69 De, which is 22.08
                // for De 32.
                EXPECT_GT(e->points[1].x, static_cast<double>(0.69L * s.De));
            }
        EXPECT_TRUE(found);
        bool text = false;
        for (const DxfEntity* e : Select(all, "TEXT", "draw2"))
            if (e->text == "4") text = true;
        EXPECT_TRUE(text) << "the free height of the example is 4 mm";
    }
}

// Each view is a block placed once in the entities section: the top view at the origin and the
// side view 0.6 De above it, which is y = 19.2 for De 32.
TEST_F(SpringViews, PlainAndDimensionedViewsInsertBothBlocks) {
    for (int view : {kViewPlain, kViewDimensioned}) {
        SCOPED_TRACE(view);
        const auto all = Draw(view);
        const auto inserts = Select(all, "INSERT", "");
        ASSERT_EQ(inserts.size(), 2u);
        EXPECT_EQ(inserts[0]->text, "draw1");
        EXPECT_TRUE(Near(inserts[0]->points[0], {0, 0, 0}));
        EXPECT_EQ(inserts[1]->text, "draw2");
        EXPECT_TRUE(Near(inserts[1]->points[0], {0, static_cast<double>(0.6L * t.ctx.spring.De), 0}));
        // Dimensions (texts) only in the dimensioned view.
        EXPECT_EQ(Select(all, "TEXT", "draw1").empty(), view == kViewPlain);
    }
}

// The Quick sheet still writes both view blocks, but nothing places them; its texts are written
// straight into the entities section.
TEST_F(SpringViews, QuickSheetDefinesTheViewsButDoesNotInsertThem) {
    const auto all = Draw(kViewQuick);
    EXPECT_FALSE(Select(all, "LINE", "draw1").empty());
    EXPECT_FALSE(Select(all, "LINE", "draw2").empty());
    EXPECT_TRUE(Select(all, "INSERT", "").empty());
    std::set<std::string> texts;
    for (const DxfEntity* e : Select(all, "TEXT", "")) texts.insert(e->text);
    // The sheet's labels are written with leading blanks, so they are compared with those blanks.
    for (const char* expected : {" ABMESSUNGEN", " WERKSTOFF", " i", "  L [mm]", " sig.b. MPa", " z", " De"})
        EXPECT_TRUE(texts.count(expected)) << expected;
    // The material name without the padding of its table field.
    EXPECT_TRUE(texts.count(" " + Trim(t.ctx.spring.MaterialRow.Name)));
}

// The frame block is placed first, then both views at fixed sheet positions, each scaled by the
// same factor k that ProductionDrawingScale gives for this spring.
TEST_F(SpringViews, ProductionDrawingPlacesFrameAndScaledViews) {
    const auto all = Draw(kViewProduction);
    const SpringRecord& s = t.ctx.spring;
    const double k = static_cast<double>(ProductionDrawingScale(s.L0, s.De));
    const auto inserts = Select(all, "INSERT", "");
    ASSERT_EQ(inserts.size(), 3u);
    EXPECT_EQ(inserts[0]->text, "frame_1");
    const struct {
        const char* name;
        double x, y;
    } views[] = {{"draw1", 100, 150}, {"draw2", 100, 240}};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(inserts[i + 1]->text, views[i].name);
        EXPECT_TRUE(Near(inserts[i + 1]->points[0], {views[i].x, views[i].y, 0}));
        EXPECT_NEAR(inserts[i + 1]->xScale, k, 1e-6);
        EXPECT_NEAR(inserts[i + 1]->yScale, k, 1e-6);
    }
    // The sheet edge: 210 x 297 on layer 3 of the frame block.
    std::set<std::pair<long, long>> corners;
    // The endpoints are rounded to whole millimetres so that corners shared by two edge lines
    // count once in the set; four distinct corners show the whole A4 edge.
    for (const DxfEntity* e : Select(all, "LINE", "frame_1", "3"))
        for (const auto& p : e->points)
            if ((Near(p.x, 0) || Near(p.x, 210)) && (Near(p.y, 0) || Near(p.y, 297)))
                corners.insert({std::lround(p.x), std::lround(p.y)});
    EXPECT_EQ(corners.size(), 4u);
    std::set<std::string> texts;
    for (const DxfEntity* e : Select(all, "TEXT", "")) texts.insert(e->text);
    // The example has three waves; the text's inner spacing is part of the expected string.
    EXPECT_TRUE(texts.count("Anzahl Wellen:  N = 3"));
}

// The scale is the smaller of 50 / L0 and 120 / De, and a zero value drops out. Example: L0 4 and
// De 32 give 12.5 and 3.75, so 3.75. When both are zero the factor is 1.
TEST(ProductionDrawingScale, NeitherHeightNorDiameterLeavesItsRoom) {
    const struct {
        Real L0, De, k;
    } cases[] = {
        {4, 32, 3.75L},     // the diameter limits
        {10, 8, 5},         // the height limits: 50 / 10 < 120 / 8
        {50, 120, 1},       // both exactly at their room
        {1.5L, 240, 0.5L},  // a large ring is drawn smaller
        {0, 32, 3.75L},     // no height: the diameter alone
        {0, 0, 1},          // nothing to go by
    };
    for (const auto& c : cases) {
        const Real k = ProductionDrawingScale(c.L0, c.De);
        EXPECT_NEAR(static_cast<double>(k), static_cast<double>(c.k), 1e-12) << static_cast<double>(c.L0);
        // Each scaled size must stay within its room; the 1e-9 lets a case that lands exactly on
        // its room pass despite rounding.
        if (c.L0 > 0) {
            EXPECT_LE(static_cast<double>(c.L0 * k), 50 + 1e-9);
        }
        if (c.De > 0) {
            EXPECT_LE(static_cast<double>(c.De * k), 120 + 1e-9);
        }
    }
}

// The characteristic is one straight LINE on layer 19 in the entities section, from the mapped
// origin to the mapped solid point (sc, Fc).
TEST_F(SpringViews, ForceDeflectionChartRunsFromOriginToSolid) {
    const auto all = Draw(kViewForceDeflection);
    const SpringRecord& s = t.ctx.spring;
    // The points are mapped through the same chart functions the drawing uses, so the check does
    // not depend on the axis ranges.
    const DxfPoint from{static_cast<double>(DiaMapX(t.ctx, 0)), static_cast<double>(DiaMapY(t.ctx, 0)), 0};
    const DxfPoint to{static_cast<double>(DiaMapX(t.ctx, s.sc)), static_cast<double>(DiaMapY(t.ctx, s.Fc)), 0};
    EXPECT_TRUE(Near(from, {15, 12, 0}));  // the chart's area starts at (15, 12)
    bool found = false;
    for (const DxfEntity* e : Select(all, "LINE", "", "19"))
        if (Near(e->points[0], from) && Near(e->points[1], to)) found = true;
    EXPECT_TRUE(found);
}

// Borders start at the left edge and each column adds 0.9 times the text height per character of
// its width; the first zero width ends the list. Example: widths 3 and 7 at height 2.5 give 5,
// 11.75 and 27.5; the column after the zero is not used.
TEST(TextTable, BordersEndAtTheFirstEmptyColumn) {
    const struct {
        std::array<int, kTextTableColumns> widths;
        std::vector<double> borders;
    } cases[] = {
        {{3, 7, 0, 5}, {5, 5 + 0.9 * 2.5 * 3, 5 + 0.9 * 2.5 * 10}},
        {{20}, {5, 5 + 0.9 * 2.5 * 20}},
        {{0, 4}, {5}},
    };
    for (const auto& c : cases) {
        const auto borders = TextTableBorders(5, 2.5L, c.widths);
        ASSERT_EQ(borders.size(), c.borders.size());
        for (std::size_t i = 0; i < borders.size(); ++i) EXPECT_NEAR(static_cast<double>(borders[i]), c.borders[i], 1e-9);
    }
}

TEST_F(SpringViews, TextTableRowsAreBandsBelowTheTitle) {
    CadOpenDrawing(t.ctx, CadDevice::Dxf);
    CadSetExtents(t.ctx, 0, 0, 160, 120);
    CadBeginEntities(t.ctx);
    TextTable table = TextTableCreate(t.ctx, 10, 100, 2, {4, 6}, {"A", "B"});
    // The third cell has no column and is dropped; the 100-character cell is cut to the cell
    // limit.
    TextTableAddRow(t.ctx, table, {"one", std::string(100, 'x'), "dropped"});
    // The empty first cell writes no text, so "two" stands at the second column's border, 10 + 0.9
    // x 2 x 4 = 17.2.
    TextTableAddRow(t.ctx, table, {"", "two"});
    CadCloseDrawing(t.ctx);
    const auto all = test::ReadDxfEntities(test::ReadFile(t.folder / "ring.dxf"));

    // Row bottoms at 100 - 8 and 100 - 12; separators across each band at the three borders.
    const double right = 10 + 0.9 * 2 * 10;
    int bottoms = 0, separators = 0;
    for (const DxfEntity& e : all) {
        if (e.type != "LINE" || e.layer != "17") continue;
        const auto& a = e.points[0];
        const auto& b = e.points[1];
        if (Near(a.y, b.y) && Near(std::min(a.x, b.x), 10) && Near(std::max(a.x, b.x), right) &&
            (Near(a.y, 92) || Near(a.y, 88)))
            ++bottoms;
        if (Near(a.x, b.x) && Near(std::fabs(a.y - b.y), 4) && std::min(a.y, b.y) < 96 - 1e-6) ++separators;
    }
    EXPECT_EQ(bottoms, 2);
    EXPECT_EQ(separators, 6);

    std::vector<std::pair<std::string, DxfPoint>> texts;
    for (const DxfEntity& e : all)
        if (e.type == "TEXT") {
            EXPECT_EQ(e.layer, "18");
            texts.emplace_back(e.text, e.points[0]);
        }
    ASSERT_EQ(texts.size(), 5u);  // A, B, one, the long cell, two; empty and surplus cells write nothing
    EXPECT_EQ(texts[0].first, " A");
    EXPECT_TRUE(Near(texts[0].second, {10, 97, 0}));
    EXPECT_EQ(texts[2].first, " one");
    EXPECT_TRUE(Near(texts[2].second, {10, 93, 0}));
    // One leading blank plus the cut cell.
    EXPECT_EQ(texts[3].first.size(), 1 + kTextTableCellLimit);
    EXPECT_EQ(texts[4].first, " two");
    EXPECT_TRUE(Near(texts[4].second, {10 + 0.9 * 2 * 4, 89, 0}));
}

// With the fatal flag set, no view is drawn and no file is written; the message summary is offered
// as a choice instead.
TEST_F(SpringViews, FatalResultShowsTheMessagesInsteadOfDrawing) {
    t.ctx.messages.FatalFlag = true;
    t.ctx.messages.Lines = {"Fatal  : De <= Di"};
    DrawSpringViews(t.ctx, CadDevice::Dxf, kViewQuick);
    EXPECT_FALSE(std::filesystem::exists(t.folder / "ring.dxf"));
    // The message summary opens (and is cancelled here).
    EXPECT_EQ(t.ui.Shown, std::vector<std::string>{
                              "choice: Berechnungsmodul meldet Warnungen oder Fehler, siehe Ursache und Abhilfe."});
}

TEST_F(SpringViews, UnknownViewWritesNoFile) {
    // 10 is not a view number, so the call aborts with an error naming the number.
    DrawSpringViews(t.ctx, CadDevice::Dxf, 10);
    EXPECT_TRUE(t.ctx.AbortFlag);
    EXPECT_EQ(t.ui.Shown, std::vector<std::string>{"error: Ansicht 10 ?"});
    EXPECT_FALSE(std::filesystem::exists(t.folder / "ring.dxf"));
}

// View 0 opens the list; the UI takes the queued choices in order, and an empty queue cancels the
// offer. Example: Quick then Back gives two offers and a drawing with no abort; ForceLength alone
// draws, and the second offer is cancelled, which sets AbortFlag.
TEST_F(SpringViews, ViewListIsOfferedAgainUntilBackOrCancel) {
    const struct {
        std::vector<int> choices;
        int offers;
        bool abort;
        bool drawn;
    } cases[] = {
        {{kViewQuick, kViewBack}, 2, false, true},
        {{kViewBack}, 1, false, false},
        {{kViewForceLength}, 2, true, true},  // the second offer is cancelled
        {{}, 1, true, false},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh context so the choice queue, the flags and the folder are not
        // shared between cases.
        test::TestContext fresh;
        ASSERT_NO_FATAL_FAILURE(test::LoadExampleForDrawing(fresh));
        fresh.ui.Choices.assign(c.choices.begin(), c.choices.end());
        DrawSpringViews(fresh.ctx, CadDevice::Dxf, 0);
        ASSERT_EQ(fresh.ui.ChoicesShown.size(), static_cast<std::size_t>(c.offers));
        EXPECT_EQ(fresh.ui.ChoicesShown[0].entries, SpringViewEntries());
        EXPECT_EQ(fresh.ctx.AbortFlag, c.abort);
        EXPECT_EQ(std::filesystem::exists(fresh.folder / "ring.dxf"), c.drawn);
    }
    const auto& entries = SpringViewEntries();
    // The list has seven entries; the first two and the last are checked byte for byte.
    ASSERT_EQ(entries.size(), 7u);
    EXPECT_EQ(entries[0], "Zeichnung unbema\xE1t");
    EXPECT_EQ(entries[1], "Zeichnung bemasst");
    EXPECT_EQ(entries[6], "zur\x81" "ck ..");
}

// The box a text takes on the drawing: its characters' nominal width (height times width factor
// each) across and its height up, turned with the text.
struct TextBox {
    std::string text;
    double x1, y1, x2, y2;
};

std::vector<TextBox> TextBoxes(const std::vector<DxfEntity>& all) {
    std::vector<TextBox> boxes;
    for (const DxfEntity& e : all) {
        if (e.type != "TEXT" || !e.block.empty() || e.points.empty()) continue;
        std::string text = e.text;
        while (!text.empty() && text.back() == ' ') text.pop_back();
        if (text.empty() || text.find_first_not_of(' ') == std::string::npos) continue;
        const std::size_t lead = text.find_first_not_of(' ');
        const double advance = e.height * e.xScale;
        const double start = static_cast<double>(lead) * advance;
        const double length = static_cast<double>(text.size() - lead) * advance;
        const double a = e.rotation * kPi / 180;
        // Unit vectors along and across the text: a rotation of 90 degrees gives along = (0, 1)
        // and up = (-1, 0).
        const double ux = std::cos(a), uy = std::sin(a);  // along the text
        const double vx = -uy, vy = ux;                   // up
        const DxfPoint& p = e.points[0];
        double xs[4], ys[4];
        int i = 0;
        // The four corners of the turned box; their minimum and maximum give an axis-aligned box
        // that holds the turned box.
        for (double along : {start, start + length})
            for (double up : {0.0, e.height}) {
                xs[i] = p.x + along * ux + up * vx;
                ys[i++] = p.y + along * uy + up * vy;
            }
        boxes.push_back({text, *std::min_element(xs, xs + 4), *std::min_element(ys, ys + 4),
                         *std::max_element(xs, xs + 4), *std::max_element(ys, ys + 4)});
    }
    return boxes;
}

// The spring dimensions set on the example before calculation; the name labels failures and the
// test instances.
struct SpringCase {
    const char* name;
    long double De, Di, t, L0, L1, L2;
    int N;
};

// The example spring with the case's dimensions, calculated and drawn as `view` into a DXF file;
// its entities.
std::vector<DxfEntity> DrawCase(const SpringCase& c, int view) {
    test::TestContext t;
    test::LoadExampleForDrawing(t);
    SpringRecord& s = t.ctx.spring;
    s.De = c.De, s.Di = c.Di, s.t = c.t, s.L0 = c.L0, s.L1 = c.L1, s.L2 = c.L2, s.N = c.N;
    CalculateSpring(t.ctx);
    EXPECT_FALSE(t.ctx.messages.FatalFlag) << c.name;
    DrawSpringViews(t.ctx, CadDevice::Dxf, view);
    EXPECT_FALSE(t.ctx.AbortFlag) << c.name;
    return test::ReadDxfEntities(test::ReadFile(t.folder / "ring.dxf"));
}

class QuickSheetTexts : public ::testing::TestWithParam<SpringCase> {};

// Every text of the Quick sheet has its own place: no two text boxes overlap, also when two
// marks of the chart lie close together (sn near s1) and for large forces.
TEST_P(QuickSheetTexts, NoTwoTextsOverlap) {
    const std::vector<TextBox> boxes = TextBoxes(DrawCase(GetParam(), kViewQuick));
    // More than 20 boxes guards against an empty or unfinished sheet passing the overlap check
    // trivially.
    ASSERT_GT(boxes.size(), 20u);
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const TextBox& a = boxes[i];
            const TextBox& b = boxes[j];
            // Boxes that only touch, or overlap by less than 1e-6, are not counted as overlapping.
            const double margin = 1e-6;
            const bool overlap = a.x1 < b.x2 - margin && b.x1 < a.x2 - margin && a.y1 < b.y2 - margin &&
                                 b.y1 < a.y2 - margin;
            EXPECT_FALSE(overlap) << "\"" << a.text << "\" and \"" << b.text << "\"";
        }
}

// The case names become the instance names of the parameterized tests.
INSTANTIATE_TEST_SUITE_P(
    Springs, QuickSheetTexts,
    ::testing::Values(SpringCase{"Example", 32, 26, 0.3L, 4, 3.5L, 3, 3},
                      SpringCase{"MarksCloseTogether", 200, 180, 1.2L, 10, 8, 6, 8},
                      SpringCase{"LargeForces", 120, 80, 3, 14, 11, 8, 4},
                      SpringCase{"Tiny", 6, 4.5L, 0.1L, 0.8L, 0.6L, 0.4L, 3}),
    [](const auto& info) { return std::string(info.param.name); });

class ProductionDrawingViews : public ::testing::TestWithParam<SpringCase> {};

// Both views of the production drawing stay inside the drawing frame, above the wave count and
// material lines and the title block, for tall, flat, tiny and large springs.
TEST_P(ProductionDrawingViews, StayInsideTheirSpaceOnTheSheet) {
    const std::vector<DxfEntity> all = DrawCase(GetParam(), kViewProduction);
    // Frame (18, 5) to (205, 292); the texts under the views reach up to y = 67.5.
    constexpr double kLeft = 18, kRight = 205, kBottom = 70, kTop = 292;
    int inserts = 0;
    for (const DxfEntity& insert : OfType(all, "INSERT")) {
        if (insert.text != "draw1" && insert.text != "draw2") continue;
        ++inserts;
        const DxfPoint at = insert.points.at(0);
        for (const DxfEntity& e : all) {
            if (e.block != insert.text) continue;
            // Circles and arcs reach their radius beyond their centre, and the whole circle is
            // checked even for an arc; other entities are checked only at their points.
            const double r = e.type == "CIRCLE" || e.type == "ARC" ? e.radius : 0;
            for (const DxfPoint& p : e.points) {
                // Block coordinates are placed on the sheet by the insertion point and the
                // insert's scale factors; the radius is scaled by the x factor.
                const double x = at.x + insert.xScale * p.x, y = at.y + insert.yScale * p.y;
                const double extent = insert.xScale * r;
                EXPECT_GE(x - extent, kLeft) << insert.text << " " << e.type << " " << e.text;
                EXPECT_LE(x + extent, kRight) << insert.text << " " << e.type << " " << e.text;
                EXPECT_GE(y - extent, kBottom) << insert.text << " " << e.type << " " << e.text;
                EXPECT_LE(y + extent, kTop) << insert.text << " " << e.type << " " << e.text;
            }
        }
    }
    // Exactly two view inserts must be found, so a missing view does not pass unnoticed.
    EXPECT_EQ(inserts, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Springs, ProductionDrawingViews,
    ::testing::Values(SpringCase{"Example", 32, 26, 0.3L, 4, 3.5L, 3, 3},
                      SpringCase{"Tall", 20, 14, 0.5L, 10, 8, 6, 3},
                      SpringCase{"Flat", 200, 180, 1.2L, 10, 8, 6, 8},
                      SpringCase{"Tiny", 6, 4.5L, 0.1L, 0.8L, 0.6L, 0.4L, 3},
                      SpringCase{"Large", 300, 240, 4, 30, 25, 20, 6}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpringViews, ScreenDrawingLeavesNoBlockFiles) {
    // Drawing on the screen must leave no block files with the extension ".dx$" in the folder and
    // must draw at the free height.
    DrawSpringViews(t.ctx, CadDevice::Screen, kViewProduction);
    EXPECT_FALSE(t.ctx.AbortFlag);
    for (const auto& entry : std::filesystem::directory_iterator(t.folder.Path()))
        EXPECT_NE(entry.path().extension(), ".dx$") << entry.path();
    EXPECT_EQ(t.ctx.spring.Ldraw, t.ctx.spring.L0);
}

}  // namespace
}  // namespace doza
