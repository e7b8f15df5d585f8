// The drawing area driven by keys and the mouse on Qt's offscreen platform.
#include "gui/graphics_area.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <cmath>

#include "graphics/display_list.h"
#include "support/test_context.h"

namespace doza {
namespace {

struct Area {
    test::TestContext t;
    DisplayList& display = t.ctx.display;
    GraphicsArea area{t.ctx};

    Area() {
        display.AreaWidth = 800;
        display.AreaHeight = 600;
        area.setFixedSize(800, 600);
        // A drawing: a frame with a diagonal, so both the picture and the band show.
        Header(display, 0, 0, 100, 75);
        SetColor(display, 15);
        Rectangle(display, 0, 0, 100, 75);
        line(display, 0, 0, 100, 75);
        area.show();
    }
    // The drawing area as it is on the screen.
    QImage Picture() { return area.grab().toImage(); }
};

int Width(const PixelRect& r) { return r.x2 - r.x1; }
int Height(const PixelRect& r) { return r.y2 - r.y1; }

TEST(GraphicsArea, TakesTheKeyboardFocus) {
    Area a;
    EXPECT_EQ(a.area.focusPolicy(), Qt::StrongFocus);
}

TEST(GraphicsArea, KeypadPlusAndMinusZoomAboutTheCentre) {
    Area a;
    const PixelRect full = a.display.Zoom;
    ASSERT_EQ(full, a.display.Viewport);

    // The plus and minus keys of the main keyboard leave the view alone.
    QTest::keyClick(&a.area, Qt::Key_Plus);
    QTest::keyClick(&a.area, Qt::Key_Minus);
    EXPECT_EQ(a.display.Zoom, full);

    QTest::keyClick(&a.area, Qt::Key_Plus, Qt::KeypadModifier);
    const PixelRect in = a.display.Zoom;
    EXPECT_NEAR(Width(in), Width(full) / 1.2, 2);
    EXPECT_NEAR(Height(in), Height(full) / 1.2, 2);
    EXPECT_NEAR(in.x1 + in.x2, full.x1 + full.x2, 2);

    QTest::keyClick(&a.area, Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_NEAR(Width(a.display.Zoom), Width(full), 2);
    EXPECT_NEAR(Height(a.display.Zoom), Height(full), 2);

    // Escape takes back every zoom and pan.
    QTest::keyClick(&a.area, Qt::Key_Left);
    EXPECT_NE(a.display.Zoom, full);
    QTest::keyClick(&a.area, Qt::Key_Escape);
    EXPECT_EQ(a.display.Zoom, full);
}

TEST(GraphicsArea, ArrowsAndPageKeysPan) {
    struct Case {
        const char* name;
        Qt::Key key;
        int dx, dy;  // direction the zoom rectangle moves
    };
    const Case cases[] = {
        {"up", Qt::Key_Up, 0, -1},          {"down", Qt::Key_Down, 0, 1},
        {"page up", Qt::Key_PageUp, 0, -5}, {"page down", Qt::Key_PageDown, 0, 5},
        {"left", Qt::Key_Left, 1, 0},       {"right", Qt::Key_Right, -1, 0},
    };
    for (const auto& c : cases) {
        Area a;
        a.display.PanFactor = 0.1L;
        const PixelRect before = a.display.Zoom;
        QTest::keyClick(&a.area, c.key);
        const PixelRect after = a.display.Zoom;
        EXPECT_NEAR(after.x1 - before.x1, c.dx * 0.1 * Width(before), 1) << c.name;
        EXPECT_NEAR(after.y1 - before.y1, c.dy * 0.1 * Height(before), 1) << c.name;
        EXPECT_EQ(Width(after), Width(before)) << c.name;
    }
}

TEST(GraphicsArea, RubberBandIsDrawnWhileDraggingAndZoomsOnRelease) {
    Area a;
    const PixelRect full = a.display.Zoom;
    const QRgb ground = a.Picture().pixel(400, 5);

    QTest::mousePress(&a.area, Qt::LeftButton, {}, QPoint(200, 150));
    QTest::mouseMove(&a.area, QPoint(500, 400));
    EXPECT_EQ(a.area.RubberBand(), QRect(QPoint(200, 150), QPoint(500, 400)));
    // The band's edges invert the ground; inside it the picture is untouched.
    const QImage dragging = a.Picture();
    EXPECT_EQ(dragging.pixel(200, 300), (~ground & 0xFFFFFF) | 0xFF000000);
    EXPECT_EQ(dragging.pixel(350, 150), (~ground & 0xFFFFFF) | 0xFF000000);
    EXPECT_EQ(dragging.pixel(350, 200 + 100), ground);

    QTest::mouseRelease(&a.area, Qt::LeftButton, {}, QPoint(500, 400));
    EXPECT_TRUE(a.area.RubberBand().isNull());
    // The band's corners in units of the zoom rectangle, x stretched by the aspect factor.
    const long double k = a.display.AspectFactor;
    ASSERT_TRUE(a.display.KeepAspect);
    auto zoomX = [&](int x) { return std::lround((x / 800.0L * Width(full) + full.x1) * k); };
    auto zoomY = [&](int y) { return std::lround((600 - y) / 600.0L * Height(full) + full.y1); };
    EXPECT_EQ(a.display.Zoom, (PixelRect{static_cast<int>(zoomX(200)), static_cast<int>(zoomY(400)),
                                         static_cast<int>(zoomX(500)), static_cast<int>(zoomY(150))}));
    EXPECT_LT(Width(a.display.Zoom), Width(full));
    EXPECT_LT(Height(a.display.Zoom), Height(full) / 2);

    // The right button goes back to the whole drawing.
    QTest::mouseClick(&a.area, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_EQ(a.display.Zoom, a.display.Viewport);
}

TEST(GraphicsArea, ClickWithoutDraggingKeepsTheView) {
    Area a;
    const PixelRect before = a.display.Zoom;
    QTest::mouseClick(&a.area, Qt::LeftButton, {}, QPoint(300, 300));
    EXPECT_EQ(a.display.Zoom, before);
    // A band of no height does not zoom either.
    QTest::mousePress(&a.area, Qt::LeftButton, {}, QPoint(100, 300));
    QTest::mouseMove(&a.area, QPoint(400, 300));
    QTest::mouseRelease(&a.area, Qt::LeftButton, {}, QPoint(400, 300));
    EXPECT_EQ(a.display.Zoom, before);
}

TEST(GraphicsArea, DoubleClickGoesBackToTheWholeWindow) {
    Area a;
    QTest::keyClick(&a.area, Qt::Key_Plus, Qt::KeypadModifier);
    QTest::mouseDClick(&a.area, Qt::LeftButton, {}, QPoint(300, 300));
    EXPECT_EQ(a.display.Zoom, a.display.Viewport);
    EXPECT_EQ(a.display.World, (WorldRect{0, 0, 1, 1}));
    EXPECT_TRUE(a.area.RubberBand().isNull());
}

TEST(GraphicsArea, MoveToLineToDrawOnTopUntilTheNextPicture) {
    Area a;
    const QImage before = a.Picture();
    const QRgb ground = before.pixel(400, 5);
    // A horizontal line across the middle, away from the frame and the diagonal's pixels.
    a.area.MoveTo(10, 60);
    a.area.LineTo(40, 60);
    const int y = PixelY(a.display, 60);
    const int x = PixelX(a.display, 25);
    ASSERT_EQ(before.pixel(x, y), ground);
    EXPECT_NE(a.Picture().pixel(x, y), ground);

    a.area.ClearViewPort();
    EXPECT_EQ(a.Picture().pixel(x, y), ground);
}

}  // namespace
}  // namespace doza
