// Painting the display list: pixels of known lists in an image on the offscreen platform, and
// the printer mapping through a recording canvas.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <filesystem>
#include <limits>

#include "config/settings.h"
#include "gui/display_list_painter.h"
#include "gui/offscreen_render.h"
#include "report/date_time.h"
#include "spring/project_file.h"
#include "support/test_context.h"

// Colours in failure messages.
void PrintTo(const QColor& color, std::ostream* out) {
    *out << "rgb(" << color.red() << "," << color.green() << "," << color.blue() << ")";
}

namespace doza {
namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 300;
const QColor kGround(1, 0, 0);  // the default colour value 1 of index 0

// Bounding box of the pixels that differ from the ground.
QRect Drawn(const QImage& image, QColor ground = kGround) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != ground) box = box.united(QRect(x, y, 1, 1));
    return box;
}

// A 400 x 300 drawing area showing the world 0..400 x 0..300: one pixel per unit, y upwards.
class PainterTest : public ::testing::Test {
protected:
    void SetUp() override {
        Settings settings;
        settings.DrawingAreaWidth = kWidth;
        settings.DrawingAreaHeight = kHeight;
        ResetView(display, settings);
        ASSERT_TRUE(SetWindow(display, false, false, 0, 0, 1, 1, 0, 0, kWidth, kHeight));
    }

    QImage Paint(const ReplayOptions& options = {}) {
        bool completed = false;
        QImage image = RenderDisplayList(display, options, &completed);
        EXPECT_TRUE(completed);
        return image;
    }

    // Pixel of world point (x, y).
    static QColor At(const QImage& image, int x, int y) { return image.pixelColor(x, kHeight - y); }

    DisplayList display;
};

TEST_F(PainterTest, RedLineLiesWhereTheMappingPutsItOnTheGround) {
    SetColor(display, 4);
    line(display, 50, 100, 350, 100);
    const QImage image = Paint();
    ASSERT_EQ(image.size(), QSize(kWidth, kHeight));
    for (int x : {50, 200, 349}) EXPECT_EQ(At(image, x, 100), QColor(255, 0, 0)) << x;
    EXPECT_EQ(At(image, 200, 101), kGround);
    EXPECT_EQ(At(image, 200, 99), kGround);
    EXPECT_EQ(At(image, 30, 100), kGround);
    EXPECT_EQ(image.pixelColor(0, 0), kGround);
    EXPECT_EQ(Drawn(image), QRect(50, 200, 300, 1));
}

// Solids are filled as CAD programs fill them: a dimension arrowhead (tip, side, other side, point
// on the axis) is filled whole, and so is a triangle whose fourth point repeats the tip.
TEST_F(PainterTest, SolidsAreFilledAlongTheirOutline) {
    SetColor(display, 4);
    Solid(display, 20, 150, 180, 120, 180, 180, 200, 150);  // arrowhead pointing left
    Solid(display, 380, 150, 240, 120, 240, 180, 380, 150);  // triangle pointing right
    const QImage image = Paint();
    const QColor red(255, 0, 0);
    for (const QPoint p : {QPoint(100, 140), QPoint(100, 160), QPoint(175, 128), QPoint(175, 172),
                           QPoint(190, 145), QPoint(190, 155), QPoint(250, 125), QPoint(250, 175), QPoint(360, 150)})
        EXPECT_EQ(At(image, p.x(), p.y()), red) << p.x() << "," << p.y();
    for (const QPoint p : {QPoint(100, 100), QPoint(205, 150), QPoint(300, 120)})
        EXPECT_EQ(At(image, p.x(), p.y()), kGround) << p.x() << "," << p.y();
}

// A filled solid in each colour index, with the colour mode on and off.
struct ColorCase {
    const char* name;
    int index;
    bool colorMode;
    QColor expected;
};

class ColorTable : public PainterTest, public ::testing::WithParamInterface<ColorCase> {};

TEST_P(ColorTable, SolidTakesTheColourOfItsIndex) {
    const ColorCase c = GetParam();
    display.ColorMode = c.colorMode;
    // On a magenta square, so that index 0 shows as the ground.
    SetColor(display, 5);
    Solid(display, 50, 50, 250, 50, 50, 250, 250, 250);
    SetColor(display, c.index);
    Solid(display, 100, 100, 200, 100, 100, 200, 200, 200);
    const QImage image = Paint();
    EXPECT_EQ(At(image, 150, 150), c.expected);
    EXPECT_EQ(At(image, 300, 150), c.colorMode ? kGround : QColor(Qt::white));
}

INSTANTIATE_TEST_SUITE_P(
    Indices, ColorTable,
    ::testing::Values(ColorCase{"DarkBlue1", 1, true, QColor(0, 0, 128)},
                      ColorCase{"Red4", 4, true, QColor(255, 0, 0)},
                      ColorCase{"Yellow14", 14, true, QColor(255, 255, 0)},
                      ColorCase{"White15", 15, true, QColor(255, 255, 255)},
                      ColorCase{"Black16", 16, true, QColor(0, 0, 0)},
                      ColorCase{"Ground0", 0, true, kGround},
                      // Colour mode off: black on white, index 0 paints the ground.
                      ColorCase{"MonochromeRed4IsBlack", 4, false, QColor(0, 0, 0)},
                      ColorCase{"MonochromeYellow14IsBlack", 14, false, QColor(0, 0, 0)},
                      ColorCase{"MonochromeGround0IsWhite", 0, false, QColor(255, 255, 255)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PainterTest, ColourIndicesOutsideThePaletteAreIgnored) {
    SetColor(display, 4);
    display.Records.push_back(ColorRecord{17});
    display.Records.push_back(ColorRecord{-1});
    line(display, 50, 100, 350, 100);
    EXPECT_EQ(At(Paint(), 200, 100), QColor(255, 0, 0));
}

struct StyleCase {
    const char* name;
    int style;
    bool gaps;
};

class LineStyles : public PainterTest, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(LineStyles, DashedStylesLeaveGapsAlongTheLine) {
    SetColor(display, 14);
    SetLineStyle(display, GetParam().style);
    line(display, 20, 150, 380, 150);
    const QImage image = Paint();
    int lit = 0, dark = 0;
    for (int x = 20; x < 380; ++x) (At(image, x, 150) == kGround ? dark : lit)++;
    EXPECT_GT(lit, 40);
    if (GetParam().gaps)
        EXPECT_GT(dark, 40);
    else
        EXPECT_EQ(dark, 0);
}

INSTANTIATE_TEST_SUITE_P(Styles, LineStyles,
                         ::testing::Values(StyleCase{"Solid0", 0, false}, StyleCase{"Dotted1", 1, true},
                                           StyleCase{"DashDot2", 2, true}, StyleCase{"Dashed3", 3, true},
                                           StyleCase{"UnknownStyle7IsSolid", 7, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PainterTest, LineWidthThickensTheLine) {
    SetColor(display, 14);
    SetLineWidth(display, 5);
    line(display, 50, 150, 350, 150);
    const QImage image = Paint();
    for (int dy = -2; dy <= 2; ++dy) EXPECT_EQ(At(image, 200, 150 + dy), QColor(255, 255, 0)) << dy;
    EXPECT_EQ(At(image, 200, 154), kGround);
}

TEST_F(PainterTest, CircleIsAnOutlineAndArcRunsCounterClockwise) {
    SetColor(display, 14);
    circle(display, 100, 150, 50);
    Arc(display, 300, 150, 50, 0, 90);  // from the right to the top
    const QImage image = Paint();
    const QColor yellow(255, 255, 0);
    auto litNear = [&](int x, int y) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (At(image, x + dx, y + dy) == yellow) return true;
        return false;
    };
    for (auto [x, y] : {std::pair{150, 150}, {50, 150}, {100, 200}, {100, 100}})
        EXPECT_TRUE(litNear(x, y)) << x << "," << y;
    EXPECT_EQ(At(image, 100, 150), kGround);  // not filled
    EXPECT_TRUE(litNear(300, 200));           // top of the arc
    EXPECT_TRUE(litNear(335, 185));           // 45 degrees
    EXPECT_FALSE(litNear(300, 100));          // bottom
    EXPECT_FALSE(litNear(250, 150));          // left
}

TEST_F(PainterTest, TextIsTurnedByItsEscapement) {
    SetColor(display, 15);
    // Unturned: a wide, low region starting at the point, its top 0.75 cell heights above it.
    SetTextStyle(display, 0, 10, 6, 0);
    OutTextXY(display, "HHHHHHHH", 100, 150);
    QImage image = Paint();
    QRect box = Drawn(image);
    ASSERT_FALSE(box.isEmpty());
    EXPECT_GT(box.width(), 2 * box.height());
    EXPECT_NEAR(box.left(), 100, 4);
    EXPECT_GE(box.top(), kHeight - 150 - 16 - 2);  // cell height 1.6 * 10 units
    EXPECT_LE(box.bottom(), kHeight - 150 + 6);

    // Turned by 90 degrees: the same text reads upwards from the point, left of it.
    Clear(display);
    SetWindow(display, false, false, 0, 0, 1, 1, 0, 0, kWidth, kHeight);
    SetColor(display, 15);
    SetTextStyle(display, 0, 10, 6, 90);
    OutTextXY(display, "HHHHHHHH", 200, 100);
    image = Paint();
    box = Drawn(image);
    ASSERT_FALSE(box.isEmpty());
    EXPECT_GT(box.height(), 2 * box.width());
    EXPECT_LE(box.bottom(), kHeight - 100 + 2);  // starts at the point and goes up
    EXPECT_GT(kHeight - box.top(), 100 + 40);
    EXPECT_LE(box.right(), 200 + 6);  // the cell lies left of the point
    EXPECT_GE(box.left(), 200 - 16 - 2);
    bool anyWhite = false;  // the text's colour, give or take the smoothing of its edges
    for (int y = box.top(); y <= box.bottom() && !anyWhite; ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (image.pixelColor(x, y).lightness() > 200) anyWhite = true;
    EXPECT_TRUE(anyWhite);
}

TEST_F(PainterTest, DegenerateWindowStopsThePainting) {
    SetColor(display, 4);
    line(display, 50, 100, 350, 100);
    display.Records.push_back(WindowRecord{0, 0, 400, 300, 5, 0, 5, 300});
    line(display, 50, 200, 350, 200);
    bool completed = true;
    const QImage image = RenderDisplayList(display, {}, &completed);
    EXPECT_FALSE(completed);
    EXPECT_EQ(At(image, 200, 100), QColor(255, 0, 0));
    EXPECT_EQ(At(image, 200, 200), kGround);
}

TEST_F(PainterTest, RecordsWithoutFiniteNumbersAreSkipped) {
    SetColor(display, 4);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    line(display, 1e400L, 100, 350, 100);  // beyond the reals of the list
    display.Records.push_back(LineRecord{50, nan, 350, 100});
    display.Records.push_back(CircleRecord{nan, 100, 10});
    display.Records.push_back(ArcRecord{0, 0, 100, 100, infinity, 0, 0, 100});
    display.Records.push_back(SolidRecord{{0, 0, 100, 0, 0, 100, 100, -infinity}});
    SetTextStyle(display, 0, 10, 6, 0);
    display.Records.push_back(TextRecord{nan, 100, "X"});
    display.Records.push_back(WindowRecord{0, 0, 400, 300, 0, 0, nan, 300});
    line(display, 50, 100, 350, 100);
    const QImage image = Paint();
    EXPECT_EQ(Drawn(image), QRect(50, 200, 300, 1));
}

// Records what the replay asks of a surface.
class RecordingCanvas : public DisplayCanvas {
public:
    struct Pen {
        Rgb color;
        CanvasLineStyle style;
        int width;
    };
    void SetPen(Rgb color, CanvasLineStyle style, int width) override {
        pens.push_back({color, style, width});
    }
    void Line(int x1, int y1, int x2, int y2) override { lines.push_back({x1, y1, x2, y2}); }
    void Ellipse(int, int, int, int) override {}
    void Arc(int, int, int, int, CanvasPoint, CanvasPoint) override {}
    void Polygon(const std::array<CanvasPoint, 4>&) override {}
    void Text(const std::string& text, int x, int y, const CanvasFont& font) override {
        texts.push_back({text, x, y, font});
    }
    void Pause(int milliseconds) override { pauses.push_back(milliseconds); }

    struct TextCall {
        std::string text;
        int x, y;
        CanvasFont font;
    };
    std::vector<Pen> pens;
    std::vector<std::array<int, 4>> lines;
    std::vector<TextCall> texts;
    std::vector<int> pauses;
};

// Printer x = nint(PW·mx/210) + nint(PW·px·fx/W), y = nint(PW·my/210) + nint(PH·py·fy/H).
struct PrinterCase {
    const char* name;
    PrinterPage page;
    std::array<int, 4> expected;  // the line from world (100, 200) to (300, 50)
};

class PrinterMapping : public PainterTest, public ::testing::WithParamInterface<PrinterCase> {};

TEST_P(PrinterMapping, MarginsAndScalesPlaceTheLineOnThePage) {
    line(display, 100, 200, 300, 50);  // screen pixels (100, 100) and (300, 250)
    ReplayOptions options;
    options.printer = GetParam().page;
    RecordingCanvas canvas;
    ASSERT_TRUE(ReplayDisplayList(display, canvas, options));
    ASSERT_EQ(canvas.lines.size(), 1u);
    EXPECT_EQ(canvas.lines[0], GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PrinterMapping,
    ::testing::Values(
        // Page 4 x 3 times the area: every screen pixel becomes 4 x 3 printer pixels.
        PrinterCase{"plain", {1600, 900, 1, 1, 0, 0}, {400, 300, 1200, 750}},
        // Margins of 21 mm and 42 mm are a tenth and a fifth of the page width.
        PrinterCase{"margins", {1600, 900, 1, 1, 21, 42}, {560, 620, 1360, 1070}},
        PrinterCase{"scales", {1600, 900, 0.5L, 2, 0, 0}, {200, 600, 600, 1500}},
        // 2100 * 100 * 1.9 / 400 = 997.5 rounds away from zero.
        PrinterCase{"rounding", {2100, 2970, 1.9L, 1, 10, 5}, {100 + 998, 50 + 990, 100 + 2993, 50 + 2475}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PainterTest, PrinterWidensPensDrawsBlackFramesAndScalesText) {
    SetColor(display, 4);
    SetLineWidth(display, 2);
    SetTextStyle(display, 0, 10, 5, 0);
    OutTextXY(display, "A", 100, 100);
    SleepMs(display, 5);
    ReplayOptions options;
    options.printer = PrinterPage{800, 600, 1, 1, 0, 0};  // twice the area each way
    options.printMonochrome = true;
    options.printFrame = true;
    RecordingCanvas canvas;
    ASSERT_TRUE(ReplayDisplayList(display, canvas, options));
    // The world window's outline first.
    ASSERT_EQ(canvas.lines.size(), 4u);
    EXPECT_EQ(canvas.lines[0], (std::array<int, 4>{0, 600, 800, 600}));
    ASSERT_FALSE(canvas.pens.empty());
    EXPECT_EQ(canvas.pens.back().width, 8);
    for (const auto& pen : canvas.pens) EXPECT_EQ(pen.color, (Rgb{0, 0, 0}));
    ASSERT_EQ(canvas.texts.size(), 1u);
    EXPECT_EQ(canvas.texts[0].font.cellHeight, 32);  // 10 * 1.6 units, twice on the page
    EXPECT_EQ(canvas.pauses.size(), 0u);             // no pauses on paper

    options.printMonochrome = false;
    RecordingCanvas colour;
    display.Records.erase(display.Records.begin());  // the window stays as replayed
    ASSERT_TRUE(ReplayDisplayList(display, colour, options));
    EXPECT_EQ(colour.pens.back().color, (Rgb{255, 0, 0}));
}

TEST_F(PainterTest, TextStyleSetsCellPlacementAndFont) {
    display.GraphicsTextWidthFactor = 0.8L;
    SetTextStyle(display, 0, 10, 5, 0);
    OutTextXY(display, "Ma\xE1", 100, 100);  // CP850 sharp s
    SetTextStyle(display, 0, 10, 5, 90);
    OutTextXY(display, "x;y", 200, 100);
    ReplayOptions options;
    options.fontName = "Arial";
    options.fontStyle = 3;
    RecordingCanvas canvas;
    ASSERT_TRUE(ReplayDisplayList(display, canvas, options));
    ASSERT_EQ(canvas.texts.size(), 2u);
    const auto& flat = canvas.texts[0];
    EXPECT_EQ(flat.text, "Ma\xE1");
    EXPECT_EQ(flat.font.cellHeight, 16);
    EXPECT_EQ(flat.font.charWidth, 4);  // 5 * 1.1 * 0.8 = 4.4
    EXPECT_TRUE(flat.font.bold);
    EXPECT_TRUE(flat.font.italic);
    EXPECT_FALSE(flat.font.underline);
    EXPECT_EQ(flat.x, 100);
    EXPECT_EQ(flat.y, kHeight - 112);  // top of the cell 0.75 * 16 units above the point
    const auto& turned = canvas.texts[1];
    EXPECT_EQ(turned.text, "x;y");
    EXPECT_EQ(turned.x, 200 - 11);  // 0.7 * 16 units to the left
    EXPECT_EQ(turned.y, kHeight - 100);
    EXPECT_EQ(turned.font.angle, 90);
}

TEST_F(PainterTest, PngIsWrittenWholeOrNotAtAll) {
    test::TempFolder folder;
    SetColor(display, 4);
    line(display, 50, 100, 350, 100);
    const QImage image = Paint();
    std::string error;
    const std::string path = folder / "view.png";
    ASSERT_TRUE(WritePng(image, path, error)) << error;
    QImage back(QString::fromStdString(path));
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.size(), image.size());
    EXPECT_EQ(back.pixelColor(200, 200), QColor(255, 0, 0));

    EXPECT_FALSE(WritePng(image, folder / "missing/view.png", error));
    EXPECT_NE(error.find("missing"), std::string::npos);
    EXPECT_FALSE(WritePng(QImage(), path, error));
    EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull());  // the earlier file survives
}

TEST(OffscreenRender, QuickSheetOfTheExampleIsDrawn) {
    test::TestContext t;
    const std::string project =
        t.folder.Write("ring.z13", test::ReadFile(test::SourceDataFile("examples/ring.z13")));
    ASSERT_TRUE(LoadProject(t.ctx, project));
    const QImage image = RenderSpringView(t.ctx, 3, 800, 600);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(800, 600));
    // The top edge of the dimension table ("ABMESSUNGEN", x 80 to 109.25 at y 100 on the sheet)
    // is a yellow frame line where the view's mapping puts it; above it lies the ground.
    const DisplayList& display = t.ctx.display;
    const int top = PixelY(display, 100);
    for (Real x : {80.5L, 95.0L, 109.0L})
        EXPECT_EQ(image.pixelColor(PixelX(display, x), top), QColor(255, 255, 0)) << static_cast<double>(x);
    EXPECT_EQ(image.pixelColor(PixelX(display, 95), top - 3), kGround);
    EXPECT_EQ(image.pixelColor(PixelX(display, 110.5L), top), kGround);  // the gap to the material table
}

// Runs the render tool in `folder`; its exit code.
int RunRenderTool(const QStringList& arguments, const test::TempFolder& folder) {
    QProcess process;
    process.setWorkingDirectory(QString::fromStdString(folder.Path().string()));
    process.start(QStringLiteral(DOZA_PROGRAM_DIR "/doza13-render"), arguments);
    if (!process.waitForFinished(60000)) return -1;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

TEST(OffscreenRender, ToolWritesThePngOfAViewAndRefusesBadRequests) {
    test::TempFolder folder;
    const QString example = QString::fromStdString(test::SourceDataFile("examples/ring.z13"));
    // The PNG holds the view as this process paints it, pixel for pixel; should the minute shown
    // in the sheet's margin change meanwhile, the two are made again.
    bool compared = false;
    for (int attempt = 0; attempt < 3 && !compared; ++attempt) {
        const std::string minute = TimeText();
        ASSERT_EQ(RunRenderTool({example, "4", "sheet.png", "640x480"}, folder), 0);
        test::TestContext t;
        ASSERT_TRUE(LoadProject(t.ctx, example.toStdString()));
        const QImage expected = RenderSpringView(t.ctx, 4, 640, 480);
        ASSERT_FALSE(expected.isNull());
        if (TimeText() != minute) continue;
        compared = true;
        const QImage image(QString::fromStdString(folder / "sheet.png"));
        ASSERT_EQ(image.size(), QSize(640, 480));
        EXPECT_TRUE(image.convertToFormat(expected.format()) == expected);
    }
    EXPECT_TRUE(compared) << "the clock kept moving";
    ASSERT_EQ(RunRenderTool({example, "3d", "three.png", "320x240"}, folder), 0);
    EXPECT_EQ(QImage(QString::fromStdString(folder / "three.png")).size(), QSize(320, 240));

    struct Refusal {
        QStringList arguments;
        int exitCode;
    };
    for (const Refusal& r : {Refusal{{example, "9", "bad.png"}, 2}, Refusal{{example, "4d", "bad.png"}, 2},
                             Refusal{{example, "3"}, 2}, Refusal{{example, "3", "bad.png", "10x10"}, 2},
                             Refusal{{"missing.z13", "3", "bad.png"}, 1},
                             Refusal{{example, "3", "no/such/folder/bad.png"}, 1}}) {
        EXPECT_EQ(RunRenderTool(r.arguments, folder), r.exitCode) << r.arguments.join(' ').toStdString();
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "bad.png"));
}

}  // namespace
}  // namespace doza
