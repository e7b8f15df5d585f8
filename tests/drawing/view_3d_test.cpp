// The 3D view: projection, the coordinate-system form, and the spring written as true 3D lines.
#include "drawing/view_3d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <variant>

#include "cad/cad_state.h"
#include "graphics/display_list.h"
#include "support/cad_files.h"
#include "support/dxf_reader.h"
#include "support/external_tools.h"
#include "support/test_context.h"

namespace doza {
namespace {

// Each axis is drawn along its angle in degrees, and -360 leaves that axis out. Example: angles
// -15, 90, 210 and the point (0, 0, 2) give 2 (cos 210, sin 210) = (-1.732, -1). Angles 180, 270,
// 45 send (1, 1, 0) to (-1, 0) + (0, -1).
TEST(Project3D, AxesMapAlongTheirAnglesAndMinus360SwitchesOneOff) {
    const struct {
        std::array<Real, 3> angles;
        Real x, y, z;
        double X, Y;
    } cases[] = {
        {{0, 90, -360}, 2, 3, 5, 2, 3},  // plan view of x-y: z contributes nothing
        {{0, -360, 90}, 2, 3, 5, 2, 5},  // x-z
        {{-360, 0, 90}, 2, 3, 5, 3, 5},  // y-z
        {{180, 270, 45}, 1, 1, 0, -1, -1}, {{-15, 90, 210}, 0, 0, 2, -1.7320508075688772, -1},
    };
    for (const auto& c : cases) {
        const PointXY p = Project3D(c.angles, c.x, c.y, c.z);
        EXPECT_NEAR(static_cast<double>(p.x), c.X, 1e-12);
        EXPECT_NEAR(static_cast<double>(p.y), c.Y, 1e-12);
    }
}

// Equal x and y angles give no usable projection, so the defaults -15, 90, 210 are used; any other
// triple is used as stored.
TEST(Project3D, EqualXAndYAnglesBringBackTheDefaults) {
    Settings settings;
    settings.Axis3dAngles = {30, 30, 100};
    EXPECT_EQ(Axis3dAnglesInUse(settings), (std::array<Real, 3>{-15, 90, 210}));
    settings.Axis3dAngles = {0, 90, -360};
    EXPECT_EQ(Axis3dAnglesInUse(settings), (std::array<Real, 3>{0, 90, -360}));
}

class View3d : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(test::LoadExampleForDrawing(t)); }
    test::TestContext t;
};

// The form shows the angles in use as text. A decimal comma is accepted ("12,5" is stored as
// 12.5), and equal x and y angles fall back to the defaults. Cancelling sets AbortFlag and leaves
// the angles as they were, and no file is written.
TEST_F(View3d, CoordinateSystemFormStoresTheAnglesOrCancelsTheView) {
    const struct {
        bool ok;
        std::array<std::string, 3> entered;
        std::array<Real, 3> stored;
        bool written;
    } cases[] = {
        {true, {"0", "90", "-360"}, {0, 90, -360}, true},
        {true, {"12,5", "90", "210"}, {12.5L, 90, 210}, true},
        {true, {"45", "45", "0"}, {-15, 90, 210}, true},  // no usable projection: the defaults
        {false, {"1", "2", "3"}, {-15, 90, 210}, false},
    };
    for (const auto& c : cases) {
        test::TestContext fresh;
        ASSERT_NO_FATAL_FAILURE(test::LoadExampleForDrawing(fresh));
        fresh.ctx.settings.Edit3dAxes = true;
        // The script runs when the form opens; it captures the case by reference, which is safe
        // because the form opens inside Show3DView below, while c is alive.
        fresh.ui.CoordinateSystemScripts.push_back([&c](Ui::CoordinateSystemForm& form) {
            EXPECT_EQ(form.angles, (std::array<std::string, 3>{"-15", "90", "210"}));
            EXPECT_EQ(form.helpNumber, kView3dHelpNumber);
            form.angles = c.entered;
            return c.ok;
        });
        Show3DView(fresh.ctx, CadDevice::Dxf, 1);
        EXPECT_EQ(fresh.ctx.settings.Axis3dAngles, c.stored);
        EXPECT_EQ(fresh.ctx.AbortFlag, !c.ok);
        EXPECT_EQ(std::filesystem::exists(fresh.folder / "ring.dxf"), c.written);
    }
}

TEST_F(View3d, SpringIsWrittenAsTrue3dLines) {
    // All three devices write into the same folder, giving ring.dxf, ring.igs and ring.txt for the
    // checks below.
    for (CadDevice device : {CadDevice::Dxf, CadDevice::Iges, CadDevice::TextList}) {
        SCOPED_TRACE(CadDeviceNumber(device));
        t.ctx.settings.Edit3dAxes = false;
        Show3DView(t.ctx, device, 1);
        ASSERT_FALSE(t.ctx.AbortFlag);
        EXPECT_EQ(t.ctx.spring.Ldraw, t.ctx.spring.L0);
    }
    for (const auto& [checker, file] :
         {std::pair{"dxf-check", "ring.dxf"}, std::pair{"iges-check", "ring.igs"}}) {
        const std::string path = test::Checker(checker);
        // The external checkers are optional; without one the file is only checked by the reader
        // below.
        if (path.empty()) continue;
        const test::CommandResult j =
            test::RunCommand(test::Quoted(path) + " " + test::Quoted(t.folder / file) + " 2>&1");
        EXPECT_EQ(j.exitCode, 0) << j.out;
    }
    const SpringRecord& s = t.ctx.spring;
    const auto all = test::ReadDxfEntities(test::ReadFile(t.folder / "ring.dxf"));
    // No axes or grid in a file: only the spring.
    const int n = 3;
    // With the example's three waves: four edge curves of 360 segments plus four lines per wave
    // give 1440 + 12 = 1452 entities.
    ASSERT_EQ(all.size(), 4u * 360 + 4u * n);
    double zmax = 0;
    for (const auto& e : all) {
        ASSERT_EQ(e.type, "LINE");
        ASSERT_EQ(e.points.size(), 2u);
        for (const auto& p : e.points) zmax = std::max(zmax, p.z);
    }
    EXPECT_NEAR(zmax, static_cast<double>(s.L0), 1e-6);

    // The declared extents are those of the spring, which lies around the origin.
    const std::string dxf = test::ReadFile(t.folder / "ring.dxf");
    // After the variable's name line, the next two code and value pairs are read as x and y.
    const auto headerPoint = [&dxf](const std::string& name) {
        std::istringstream in(dxf.substr(dxf.find(name)));
        std::string line, code, value;
        std::getline(in, line);
        double x = 0, y = 0;
        for (int i = 0; i < 2 && std::getline(in, code) && std::getline(in, value); ++i)
            (i == 0 ? x : y) = std::stod(value);
        return std::pair{x, y};
    };
    // The range starts at 0, so it always includes the origin; the spring lies around the origin,
    // so its bounds still match.
    double xlo = 0, ylo = 0, xhi = 0, yhi = 0;
    for (const auto& e : all)
        for (const auto& p : e.points) {
            xlo = std::min(xlo, p.x), ylo = std::min(ylo, p.y);
            xhi = std::max(xhi, p.x), yhi = std::max(yhi, p.y);
        }
    const auto [xmin, ymin] = headerPoint("$EXTMIN");
    const auto [xmax, ymax] = headerPoint("$EXTMAX");
    EXPECT_NEAR(xmin, xlo, 1e-3);
    EXPECT_NEAR(ymin, ylo, 1e-3);
    EXPECT_NEAR(xmax, xhi, 1e-3);
    EXPECT_NEAR(ymax, yhi, 1e-3);

    // Four closed edge curves of 361 points on layers 0 and 19.
    for (const char* layer : {"0", "19"}) {
        const auto chains = test::LineChains(all, "", layer);
        int curves = 0;
        // The line across the first trough starts where the inner curve ends and joins it.
        for (const auto& chain : chains)
            if (chain.size() >= 361 && test::Near(chain.front(), chain[360])) ++curves;
        EXPECT_EQ(curves, 2) << layer;
    }

    // The entity list holds the same lines as 3D records.
    const std::string list = test::ReadFile(t.folder / "ring.txt");
    std::size_t records = 0;
    // Each match moves the search one character on, so every "3D_LINE" record in the list is
    // counted once.
    for (std::size_t at = list.find("3D_LINE"); at != std::string::npos; at = list.find("3D_LINE", at + 1))
        ++records;
    EXPECT_EQ(records, all.size());
}

TEST_F(View3d, ScreenGetsProjectedLinesAxesAndGridInTheArea) {
    t.ctx.settings.Edit3dAxes = false;
    Show3DView(t.ctx, CadDevice::Screen, 1);
    ASSERT_FALSE(t.ctx.AbortFlag);
    const DiagramState& d = t.ctx.diagram;
    // The screen view uses a chart area 100 wide starting at 25, with ranges that span the origin
    // in both directions.
    EXPECT_EQ(d.W, 100);
    EXPECT_EQ(d.x0, 25);
    EXPECT_LT(d.xmin, 0);
    EXPECT_GT(d.xmax, 0);
    EXPECT_LT(d.ymin, 0);
    EXPECT_GT(d.ymax, 0);
    EXPECT_EQ(t.ctx.cad.DrawingKind, 1);
}

// On the screen every text of the 3D view has its own place: the axis letters stand clear of
// the tick labels, for the standard view and the three plane views.
TEST_F(View3d, AxisLettersKeepClearOfTheTickLabels) {
    // The standard view and the three plane views, each with one axis switched off by -360.
    for (const std::array<Real, 3> angles : {std::array<Real, 3>{15, 90, 210}, std::array<Real, 3>{0, 90, -360},
                                            std::array<Real, 3>{0, -360, 90}, std::array<Real, 3>{-360, 0, 90}}) {
        t.ctx.settings.Edit3dAxes = false;
        t.ctx.settings.Axis3dAngles = angles;
        Show3DView(t.ctx, CadDevice::Screen, 1);
        ASSERT_FALSE(t.ctx.AbortFlag);
        struct Box {
            std::string text;
            double x1, y1, x2, y2;
        };
        std::vector<Box> boxes;
        double height = 0, width = 0;
        // Text sizes come from the most recent style record, so each text uses the style set
        // before it; the width counts per character.
        for (const DisplayRecord& record : t.ctx.display.Records) {
            if (const auto* style = std::get_if<TextStyleRecord>(&record)) {
                height = style->height;
                width = style->width;
            } else if (const auto* text = std::get_if<TextRecord>(&record)) {
                boxes.push_back({text->text, text->x, text->y,
                                 text->x + static_cast<double>(text->text.size()) * width, text->y + height});
            }
        }
        ASSERT_GT(boxes.size(), 6u);
        for (const std::string letter : {"x", "y", "z"}) {
            const auto found = std::find_if(boxes.begin(), boxes.end(), [&](const Box& b) { return b.text == letter; });
            // An axis switched off by -360 has no letter, so it is skipped.
            if (found == boxes.end()) continue;
            for (const Box& other : boxes) {
                // Each letter is compared with every other text, but not with itself; boxes are
                // compared by address because texts can repeat.
                if (&other == &*found) continue;
                const bool overlap = found->x1 < other.x2 && other.x1 < found->x2 && found->y1 < other.y2 &&
                                     other.y1 < found->y2;
                EXPECT_FALSE(overlap) << letter << " on \"" << other.text << "\" at " << angles[0] << "/"
                                      << angles[1] << "/" << angles[2];
            }
        }
    }
}

TEST_F(View3d, FatalResultDrawsNothing) {
    t.ctx.messages.FatalFlag = true;
    t.ctx.settings.Edit3dAxes = true;
    // With a fatal result, neither the coordinate-system form nor a drawing appears, even when
    // editing the axes is switched on.
    Show3DView(t.ctx, CadDevice::Dxf, 1);
    EXPECT_FALSE(t.ui.Saw("coordinate system"));
    EXPECT_FALSE(std::filesystem::exists(t.folder / "ring.dxf"));
}

}  // namespace
}  // namespace doza
