// The display list of the graphics window: records, repeat suppression, window mapping and the
// keyboard's zoom and pan arithmetic.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "config/settings.h"
#include "graphics/display_list.h"
#include "graphics/vector_geometry.h"
#include "report/message_log.h"
#include "support/display_texts.h"

namespace doza {
namespace {

// An 800 x 600 drawing area showing the world 0..100 x 0..75, zoom 1.2, pan 0.1.
DisplayList FourByThree() {
    DisplayList display;
    Settings settings;
    settings.DrawingAreaWidth = 800;
    settings.DrawingAreaHeight = 600;
    settings.ZoomFactor = 1.2L;
    settings.PanFactor = 0.1L;
    ResetView(display, settings);
    // SetWindow itself adds a window record. Clearing Records afterwards leaves each test an empty
    // list, while the viewport (1..799 × 1..599) and scale set here stay in force.
    EXPECT_TRUE(SetWindow(display, true, true, 0, 0, 1, 1, 0, 0, 100, 75));
    display.Records.clear();
    return display;
}

// The expected list shows the rules. A repeated value adds nothing, colour 17 adds nothing, width
// 1 adds nothing and the following 3 is recorded as "12;3". CAD colour 7 is recorded as palette
// 15, so GetColor afterwards returns 15. Codes 8, 11 and 12 are colour, line style and width.
TEST(DisplayList, AttributesAreRecordedOnlyWhenTheyChange) {
    DisplayList display = FourByThree();
    SetColor(display, 5);
    SetColor(display, 5);
    SetColor(display, 17);  // above the highest colour index
    SetColor(display, 16);
    SetLineStyle(display, 2);
    SetLineStyle(display, 2);
    SetLineWidth(display, 1);  // the width a replay starts with
    SetLineWidth(display, 3);
    SetLineWidth(display, 3);
    SetColorAcad(display, 7);
    SetColorAcad(display, 7);
    EXPECT_EQ(test::DisplayTexts(display), (std::vector<std::string>{"8;5", "8;16", "11;2", "12;3", "8;15"}));
    EXPECT_EQ(GetColor(display), 15);

    // A cleared list is replayed from the defaults, so the same values are recorded again.
    Clear(display);
    // Clear resets what counts as current, so colour 15 is recorded again although it was already
    // set.
    SetColor(display, 15);
    SetLineStyle(display, 2);
    EXPECT_EQ(test::DisplayTexts(display), (std::vector<std::string>{"8;15", "11;2"}));
}

TEST(DisplayList, ArcsBelowFourDegreesBecomeTheirChord) {
    struct Case {
        Real start, end;
        int code;
    };
    // The span runs from start to end modulo 360. 359..2 is a 3-degree span and becomes a line,
    // 2..359 is 357 degrees and stays an arc. 0..360 and 30..30 count as no span and also give a
    // line.
    for (const Case& c : {Case{0, 3, kRecordLine}, Case{0, 4, kRecordArc}, Case{10, 13.99L, kRecordLine},
                          Case{359, 2, kRecordLine}, Case{2, 359, kRecordArc}, Case{0, 360, kRecordLine},
                          Case{30, 30, kRecordLine}, Case{0, 90, kRecordArc}}) {
        DisplayList display = FourByThree();
        Arc(display, 10, 20, 5, c.start, c.end);
        ASSERT_EQ(display.Records.size(), 1u);
        EXPECT_EQ(RecordCode(display.Records[0]), c.code)
            << c.start << ".." << c.end << ": " << DisplayRecordText(display.Records[0]);
    }
    DisplayList display = FourByThree();
    Arc(display, 10, 20, 5, 0, 90);
    // Centre 10,20 with radius 5 gives the box 5,15 to 15,25. The start at 0 degrees is 15,20 and
    // the end at 90 degrees is 10,25, which are the remaining four numbers.
    EXPECT_EQ(DisplayRecordText(display.Records[0]), "5;5;15;15;25;15;20;10;25");
    Arc(display, 10, 20, 5, 0, 3);
    // The chord runs from the start point 15,20 to the point at 3 degrees, whose y is 20 + 5·sin
    // 3°.
    const auto& chord = std::get<LineRecord>(display.Records[1]);
    EXPECT_NEAR(chord.x1, 15, 1e-12);
    EXPECT_NEAR(chord.y2, 20 + 5 * std::sin(3 * 3.14159265358979L / 180), 1e-6);
}

TEST(DisplayList, DegenerateWindowChangesNothing) {
    DisplayList display = FourByThree();
    const PixelRect viewport = display.Viewport;
    const Real scale = display.ScaleX;
    // A world with zero width (x 5..5) or zero height (y 3..3) is refused, and so is an all-zero
    // header. None of them adds a record or touches viewport or scale.
    EXPECT_FALSE(SetWindow(display, true, true, 0, 0, 1, 1, 5, 0, 5, 10));
    EXPECT_FALSE(SetWindow(display, true, true, 0, 0, 1, 1, 0, 3, 10, 3));
    EXPECT_FALSE(Header(display, 0, 0, 0, 0));
    EXPECT_TRUE(display.Records.empty());
    EXPECT_EQ(display.Viewport, viewport);
    EXPECT_EQ(display.ScaleX, scale);

    // A replay stops at such a record.
    EXPECT_FALSE(ApplyWindowRecord(display, WindowRecord{1, 1, 799, 599, 5, 0, 5, 10}));
    // A valid record replaces World even right after a refused one.
    EXPECT_TRUE(ApplyWindowRecord(display, WindowRecord{1, 1, 799, 599, 0, 0, 200, 150}));
    EXPECT_EQ(display.World, (WorldRect{0, 0, 200, 150}));
}

TEST(DisplayList, WindowRecordAndPixelMapping) {
    DisplayList display = FourByThree();
    // Viewport fractions 0.5..1 across and 0..0.5 up map to pixels 401..799 and 301..599, so the y
    // fraction counts from the bottom edge.
    ASSERT_TRUE(SetWindow(display, true, true, 0.5L, 0, 1, 0.5L, -10, -10, 10, 5));
    EXPECT_EQ(DisplayRecordText(display.Records.back()), "10;401;301;799;599;-10;-10;10;5");
    EXPECT_EQ(display.Viewport, (PixelRect{401, 301, 799, 599}));
    // Equal scales on a 4:3 area: the smaller one (299 px for 15 units) wins.
    EXPECT_NEAR(display.ScaleX, 298.0L / 15, 1e-12);
    EXPECT_EQ(display.ScaleX, display.ScaleY);
    EXPECT_EQ(PixelX(display, -10), 401);
    // World y grows upward while pixel y grows downward: y = -10 lands on the bottom row 599, y =
    // 5 on the top row 301.
    EXPECT_EQ(PixelY(display, -10), 599);
    EXPECT_EQ(PixelY(display, 5), 301);
    // x = 0 is 10 units from the left edge: 401 + round(10 × 298 / 15) = 401 + 199 = 600.
    EXPECT_EQ(PixelX(display, 0), 401 + static_cast<int>(std::lround(10 * 298.0L / 15)));
}

TEST(DisplayList, SquareStaysSquareWithKeepAspect) {
    DisplayList display = FourByThree();
    ASSERT_TRUE(Header(display, 0, 0, 100, 100));
    // Ten world units must span the same pixel count on both axes, and that count must be
    // positive.
    const int width = PixelX(display, 60) - PixelX(display, 50);
    const int height = PixelY(display, 50) - PixelY(display, 60);
    EXPECT_EQ(width, height);
    EXPECT_GT(width, 0);
    // Without keep-aspect the world fills the area.
    ASSERT_TRUE(SetWindow(display, false, false, 0, 0, 1, 1, 0, 0, 100, 100));
    EXPECT_EQ(PixelX(display, 100), 800);
    EXPECT_EQ(PixelY(display, 100), 0);
}

// Keep-aspect makes a circle as wide as it is high on the drawing area of any shape (square
// pixels), and as wide as the surface's pixel shape says when its pixels are not square.
struct AspectCase {
    const char* name;
    int width, height;
    // The expected width-to-height ratio of a circle in pixels, also handed to the settings as
    // ScreenPixelAspect.
    long double pixelAspect;
};

class KeepAspectAreas : public ::testing::TestWithParam<AspectCase> {};

TEST_P(KeepAspectAreas, CircleIsRoundOnEveryArea) {
    const AspectCase c = GetParam();
    Settings settings;
    settings.DrawingAreaWidth = c.width;
    settings.DrawingAreaHeight = c.height;
    settings.ScreenPixelAspect = c.pixelAspect;
    DisplayList display;
    ResetView(display, settings);
    // The three worlds are wide, nearly square and tall, so each area shape is tried against
    // worlds of other shapes.
    for (const WorldRect world : {WorldRect{0, 0, 297, 210}, WorldRect{0, 0, 36.9L, 32}, WorldRect{-5, -5, 5, 50}}) {
        ASSERT_TRUE(Header(display, world.x1, world.y1, world.x2, world.y2));
        const Real cx = (world.x1 + world.x2) / 2, cy = (world.y1 + world.y2) / 2;
        // The radius is a third of the smaller side; for 297 × 210 that is 70 around 148.5,105.
        const Real r = std::min(world.x2 - world.x1, world.y2 - world.y1) / 3;
        // The exact pixel positions are unrounded, which is what allows the 1e-9 tolerance on the
        // ratio.
        const Real width = PixelXExact(display, cx + r) - PixelXExact(display, cx - r);
        const Real height = PixelYExact(display, cy - r) - PixelYExact(display, cy + r);
        EXPECT_NEAR(width / height, c.pixelAspect, 1e-9) << world.x2;
        // The whole world window stays inside the viewport.
        EXPECT_LE(PixelXExact(display, world.x2), display.Viewport.x2 + 1e-9L);
        EXPECT_GE(PixelYExact(display, world.y2), display.Viewport.y1 - 1e-9L);
    }
}

// Instances are named by their name field. WidePixels expects circles 1.25 times as wide as high
// in pixels.
INSTANTIATE_TEST_SUITE_P(Areas, KeepAspectAreas,
                         ::testing::Values(AspectCase{"FourByThree", 800, 600, 1}, AspectCase{"Wide", 1600, 900, 1},
                                           AspectCase{"Square", 600, 600, 1}, AspectCase{"DefaultWindow", 1016, 700, 1},
                                           AspectCase{"Tall", 500, 900, 1}, AspectCase{"WidePixels", 1000, 700, 1.25L}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DisplayList, HeaderSetsAspectFactorFromThePreviousWindowAndSavesLimits) {
    DisplayList display = FourByThree();  // world 100 x 75
    ASSERT_TRUE(Header(display, 0, 0, 200, 100));
    // The previous world is 100 × 75. 640/100 = 6.4 and 480/75 = 6.4, so the expected factor is 1.
    EXPECT_NEAR(display.AspectFactor, 1.0L * 640 / 100 / (480.0L / 75), 1e-12);
    EXPECT_EQ(display.SavedLimit, (WorldRect{0, 0, 200, 100}));
    // Header records the full-area window with its world, then line style 0.
    EXPECT_EQ(test::DisplayTexts(display), (std::vector<std::string>{"10;1;1;799;599;0;0;200;100", "11;0"}));
    SetWindow(display, false, false, 0, 0, 1, 1, 0, 0, 1, 1);
    // RestoreLimit brings back the world saved by Header after SetWindow replaced it with 0..1.
    EXPECT_TRUE(RestoreLimit(display));
    EXPECT_EQ(display.World, (WorldRect{0, 0, 200, 100}));
    SaveViewPort(display);
    SetWindow(display, true, false, 0, 0, 0.5L, 0.5L, 0, 0, 1, 1);
    // RetrieveViewPort undoes the half-size viewport set after SaveViewPort.
    RetrieveViewPort(display);
    EXPECT_EQ(display.Viewport, (PixelRect{1, 1, 799, 599}));
}

TEST(DisplayList, KeyboardZoomAndPan) {
    struct Case {
        const char* name;
        std::vector<ViewKey> keys;
        PixelRect zoom;
    };
    // The zoom rectangle starts at 1..799 × 1..599. Arrows move it by the pan factor times the
    // area: 0.1 × 800 = 80 px sideways, 0.1 × 600 = 60 px vertically. Page keys move it 299 px,
    // half of the 598-pixel height. Keypad plus shrinks it by 1.2 around the centre to 68..732 ×
    // 51..549, and minus grows it by 1.2 to about 958 × 718. Rounding leaves plus then minus at
    // 2..798. Escape and F5 both restore the full area.
    const Case cases[] = {
        {"arrow up", {ViewKey::Up}, {1, -59, 799, 539}},
        {"arrow down", {ViewKey::Down}, {1, 61, 799, 659}},
        {"page up", {ViewKey::PageUp}, {1, -298, 799, 300}},
        {"page down", {ViewKey::PageDown}, {1, 300, 799, 898}},
        {"arrow left", {ViewKey::Left}, {81, 1, 879, 599}},
        {"arrow right", {ViewKey::Right}, {-79, 1, 719, 599}},
        {"keypad plus", {ViewKey::KeypadPlus}, {68, 51, 732, 549}},
        {"keypad minus", {ViewKey::KeypadMinus}, {-79, -59, 879, 659}},
        {"plus then minus", {ViewKey::KeypadPlus, ViewKey::KeypadMinus}, {2, 1, 798, 599}},
        {"escape", {ViewKey::Left, ViewKey::KeypadPlus, ViewKey::Escape}, {1, 1, 799, 599}},
        {"F5", {ViewKey::Down, ViewKey::F5}, {1, 1, 799, 599}},
    };
    for (const Case& c : cases) {
        DisplayList display = FourByThree();
        for (ViewKey key : c.keys) EXPECT_TRUE(processKey(display, key));
        EXPECT_EQ(display.Zoom, c.zoom) << c.name;
        // Keys change only view state and never add display records.
        EXPECT_TRUE(display.Records.empty()) << c.name;
    }
}

TEST(DisplayList, ZoomRectangleSetsTheVisibleWindow) {
    DisplayList display = FourByThree();
    // Equal x coordinates give a rectangle without width, so the zoom rectangle stays the full
    // area.
    SetScale(display, 400, 300, 400, 500);  // no width: ignored
    EXPECT_EQ(display.Zoom, (PixelRect{1, 1, 799, 599}));
    processKey(display, ViewKey::KeypadPlus);
    // The middle of the world stays in the middle of the window.
    EXPECT_NEAR((display.Visible.x1 + display.Visible.x2) / 2, 50, 0.1);
    EXPECT_LT(display.Visible.x2 - display.Visible.x1, 100);
    const Real before = display.ScaleX;
    // After Regen the test expects the zoomed rectangle kept, World at 0..1 and a changed scale.
    Regen(display);
    EXPECT_EQ(display.Zoom, (PixelRect{68, 51, 732, 549}));
    EXPECT_EQ(display.World, (WorldRect{0, 0, 1, 1}));
    EXPECT_NE(display.ScaleX, before);
}

TEST(DisplayList, RubberBandBecomesTheZoomRectangle) {
    DisplayList display = FourByThree();
    display.KeepAspect = false;
    // Equal x coordinates give no width, so the drag is refused.
    EXPECT_FALSE(ZoomToDraggedRectangle(display, 10, 10, 10, 50, 800, 600));
    // The drag goes from bottom right to top left. The expected 201..400 × 300..499 corresponds to
    // x 200..400 and to y 100..300 counted up from the bottom of the 600-pixel area.
    EXPECT_TRUE(ZoomToDraggedRectangle(display, 400, 300, 200, 100, 800, 600));
    EXPECT_EQ(display.Zoom, (PixelRect{201, 300, 400, 499}));
}

TEST(DisplayList, ColourNumbersOfCadLayers) {
    // CAD colours 16 and 17 give the same palette entries as 1 and 2, and -1 gives 0.
    const std::pair<int, int> cases[] = {{0, 0},  {1, 12}, {2, 14}, {3, 10}, {4, 11}, {5, 9},  {6, 13},
                                         {7, 15}, {8, 1},  {15, 8}, {16, 12}, {17, 14}, {31, 9}, {-1, 0}};
    for (auto [cad, palette] : cases) EXPECT_EQ(GetColorTurbo(cad), palette) << cad;
}

TEST(DisplayList, LineStylesByName) {
    // Both English and German names are accepted. CONTINUOUS and the empty name both give style 0.
    const std::pair<const char*, int> cases[] = {{"DOTTED", 1},   {"PUNKT", 1},  {"CENTER", 2},   {"DASHDOT", 2},
                                                 {"STRICHPUNKT", 2}, {"DASHED", 3}, {"HIDDEN", 3}, {"VERDECKT", 3},
                                                 {"CONTINUOUS", 0}, {"", 0}};
    for (auto [name, style] : cases) {
        DisplayList display = FourByThree();
        SetLineStyleName(display, name);
        EXPECT_EQ(display.CurrentLineStyle, style) << name;
    }
}

TEST(DisplayList, MostlyVerticalDirections) {
    // Only angles nearer vertical than horizontal count. 45 and 135 themselves are horizontal, and
    // -90 behaves like 270.
    const std::pair<Real, bool> cases[] = {{0, false},   {45, false},  {46, true},   {90, true},  {135, false},
                                           {180, false}, {270, true},  {315, false}, {-90, true}, {-135, false}};
    for (auto [angle, vertical] : cases) EXPECT_EQ(GetDirection(angle), vertical) << angle;
}

TEST(DisplayList, DrawingRecordsHoldTheirRealsToEightDigits) {
    DisplayList display = FourByThree();
    OutTextXY(display, "a;b", 1.5, 2);
    SetTextStyle(display, 2, 3.5, 2.375, 90);
    circle(display, 1, 2, 0.123456789);
    Solid(display, 0, 0, 1, 0, 0, 1, 1, 1);
    SleepMs(display, 250);
    Rectangle(display, 0, 0, 2, 1);
    // Rectangle adds four line records, the first being its bottom edge 0,0 to 2,0, so ten records
    // result. 1e400L exceeds a double and ends up as NaN.
    line(display, 1e400L, 0, 1, 1);  // beyond what the text form carries
    const std::vector<std::string> texts = test::DisplayTexts(display);
    ASSERT_EQ(texts.size(), 10u);
    // The text keeps its own semicolon because it is the last field.
    EXPECT_EQ(texts[0], "6;1.5;2;a;b");
    EXPECT_EQ(texts[1], "9;3.5;2.375;2;90");
    // Reals are written to eight significant digits: 0.123456789 becomes 0.12345679.
    EXPECT_EQ(texts[2], "3;1;2;0.12345679");
    EXPECT_EQ(texts[3], "7;0;0;1;0;0;1;1;1");
    EXPECT_EQ(texts[4], "13;250");
    EXPECT_EQ(texts[5], "4;0;0;2;0");
    // Painting takes the reals the text gives, so that a list paints the same as its text.
    EXPECT_EQ(std::get<CircleRecord>(display.Records[2]).r, 0.12345679);
    EXPECT_TRUE(std::isnan(std::get<LineRecord>(display.Records[9]).x1));
}

// The text form of every record code, both ways.
TEST(DisplayRecordText, EveryCodeReadsBackAsWritten) {
    struct Case {
        const char* text;
        DisplayRecord record;
    };
    // Text may contain semicolons or be empty, and colour -1 is kept. Window records hold integer
    // pixels and real world bounds.
    const Case cases[] = {
        {"3;1;-2.5;0.12345679", CircleRecord{1, -2.5, 0.12345679}},
        {"4;0;1e-07;1.2345678e+09;-4", LineRecord{0, 1e-7, 1.2345678e9, -4}},
        {"5;5;15;15;25;15;20;10;25", ArcRecord{5, 15, 15, 25, 15, 20, 10, 25}},
        {"6;1.5;2;a;b", TextRecord{1.5, 2, "a;b"}},
        {"6;1;2;", TextRecord{1, 2, ""}},
        {"7;0;0;1;0;0;1;1;1", SolidRecord{{0, 0, 1, 0, 0, 1, 1, 1}}},
        {"8;15", ColorRecord{15}},
        {"8;-1", ColorRecord{-1}},
        {"9;3.5;2.375;2;90", TextStyleRecord{3.5, 2.375, 2, 90}},
        {"10;401;301;799;599;-10;-10;10;5", WindowRecord{401, 301, 799, 599, -10, -10, 10, 5}},
        {"11;3", LineStyleRecord{3}},
        {"12;0", LineWidthRecord{0}},
        {"13;250", SleepRecord{250}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DisplayRecordText(c.record), c.text);
        const auto parsed = ParseDisplayRecord(c.text);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(*parsed, c.record) << c.text;
    }
    // Refused inputs: an empty string, a non-numeric or unknown code (99, 2), a line with three or
    // five values, values with letters or trailing text, a colour with a fraction, a text without
    // its text field, a value beyond a double, and a leading space.
    for (const char* bad : {"", "x;1", "4;1;2;3", "4;1;2;3;4;5", "4;abc;1;2;3", "4;1;2;3;4x", "8;x", "8;1.5",
                            "99;1", "2;1", "6;1", "3;1;2;1e999", " 4;1;2;3;4"})
        EXPECT_FALSE(ParseDisplayRecord(bad)) << bad;
}

TEST(GetArcCenter, ArcsThroughTwoPoints) {
    struct Case {
        Real dphi, x1, y1, x2, y2;
        Real cx, cy, r, start, end;  // angles in degrees
    };
    // dphi is the signed swept angle in degrees. Negative swaps the end points, 180 gives a
    // semicircle centred between them, and 270 takes the long way round.
    const Case cases[] = {
        {90, 1, 0, 0, 1, 0, 0, 1, 0, 90},
        {-90, 0, 1, 1, 0, 0, 0, 1, 0, 90},
        {180, 0, 0, 10, 0, 5, 0, 5, -180, 0},
        {270, 1, 0, 0, -1, 0, 0, 1, 0, -90},
    };
    for (const Case& c : cases) {
        MessageLog log;
        const auto arc = GetArcCenter(log, c.dphi, c.x1, c.y1, c.x2, c.y2);
        ASSERT_TRUE(arc) << c.dphi;
        EXPECT_NEAR(arc->centerX, c.cx, 1e-12) << c.dphi;
        EXPECT_NEAR(arc->centerY, c.cy, 1e-12) << c.dphi;
        EXPECT_NEAR(arc->radius, c.r, 1e-12) << c.dphi;
        const Real toDegrees = 180 / 3.14159265358979323846L;
        // Angles are returned in radians and compared in degrees modulo 360, so -180 and 180 both
        // match.
        EXPECT_NEAR(std::remainder(arc->startAngle * toDegrees - c.start, 360.0L), 0, 1e-9) << c.dphi;
        EXPECT_NEAR(std::remainder(arc->endAngle * toDegrees - c.end, 360.0L), 0, 1e-9) << c.dphi;
        EXPECT_TRUE(log.Lines.empty());
    }
    MessageLog log;
    // dphi = 0 is refused and logs a line beginning with the quoted prefix.
    EXPECT_FALSE(GetArcCenter(log, 0, 0, 0, 1, 1));
    EXPECT_EQ(log.Lines.at(0).rfind("Fehler in GetArcCenter (dphi = 0", 0), 0u);
    // Coincident points succeed with the centre on the point and log a second line.
    const auto point = GetArcCenter(log, 90, 2, 3, 2, 3);
    ASSERT_TRUE(point);
    EXPECT_EQ(point->centerX, 2);
    EXPECT_EQ(log.Lines.at(1), "GetArcCenter l12=0");
}

}  // namespace
}  // namespace doza
