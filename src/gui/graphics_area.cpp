// The drawing area: replay of the display list, keyboard and mouse zoom, the rubber band and the
// transient MoveTo/LineTo lines.
#include "graphics_area.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <optional>

#include "base/app_context.h"
#include "display_list_painter.h"
#include "graphics/display_replay.h"

namespace doza {

namespace {

// The view command of a key; keypad + and - only from the numeric keypad.
std::optional<ViewKey> ViewKeyOf(const QKeyEvent& event) {
    // Plus and minus count only when they come with the keypad modifier; other keys, and + or -
    // from the main keyboard, return nullopt and go to the base class.
    const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
    switch (event.key()) {
        case Qt::Key_Escape:
            return ViewKey::Escape;
        case Qt::Key_F5:
            return ViewKey::F5;
        case Qt::Key_Up:
            return ViewKey::Up;
        case Qt::Key_Down:
            return ViewKey::Down;
        case Qt::Key_PageUp:
            return ViewKey::PageUp;
        case Qt::Key_PageDown:
            return ViewKey::PageDown;
        case Qt::Key_Left:
            return ViewKey::Left;
        case Qt::Key_Right:
            return ViewKey::Right;
        case Qt::Key_Plus:
            if (keypad) return ViewKey::KeypadPlus;
            break;
        case Qt::Key_Minus:
            if (keypad) return ViewKey::KeypadMinus;
            break;
        default:
            break;
    }
    return std::nullopt;
}

// Restores the cursor however the repaint ends.
class WaitCursor {
public:
    // The constructor sets the wait cursor and the destructor restores it, so the cursor comes
    // back even if the repaint leaves early.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

GraphicsArea::GraphicsArea(AppContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("GraphicsArea"));
    // The display list maps to a fixed pixel area; the widget keeps that size.
    setFixedSize(sizeHint());
    setFocusPolicy(Qt::StrongFocus);
}

QSize GraphicsArea::sizeHint() const {
    return QSize(std::max(1, ctx_.display.AreaWidth), std::max(1, ctx_.display.AreaHeight));
}

QRect GraphicsArea::RubberBand() const {
    if (!dragging_) return {};
    return QRect(dragStart_, dragCurrent_).normalized();
}

void GraphicsArea::paintEvent(QPaintEvent*) {
    // If a paint arrives while one is under way, it returns at once and does not replay the list
    // again.
    if (painting_) return;
    painting_ = true;
    QPainter painter(this);
    // When a degenerate window record stops the replay, the context's AbortFlag is raised.
    if (!PaintDisplayList(painter, ctx_.display, ScreenReplayOptions(ctx_.settings), true))
        ctx_.AbortFlag = true;

    // With antialiasing off, the overlay lines and the band stay on whole pixels.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const auto& line : overlayLines_) {
        painter.setPen(QPen(line.color, 1));
        painter.drawLine(line.line);
    }
    const QRect band = RubberBand();
    if (!band.isEmpty()) {
        // White exclusive-or inverts what lies under the band, so it shows on any picture.
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter.setPen(QPen(Qt::white, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(band);
    }
    painting_ = false;
}

void GraphicsArea::ClearViewPort() {
    ClearOverlay();
    WaitCursor wait;
    // While the widget is visible, repaint() replays at once under the wait cursor; a hidden
    // widget only schedules a paint.
    if (isVisible())
        repaint();
    else
        update();
}

void GraphicsArea::MoveTo(Real x, Real y) {
    // MoveTo draws nothing; it only records the pixel point where the next LineTo starts.
    currentPoint_ = QPoint(PixelX(ctx_.display, x), PixelY(ctx_.display, y));
}

void GraphicsArea::LineTo(Real x, Real y) {
    const QPoint end(PixelX(ctx_.display, x), PixelY(ctx_.display, y));
    const int index = GetColor(ctx_.display);
    // A negative color index falls back to index 1.
    const Rgb color = ColorOfIndex(ctx_.display, ScreenReplayOptions(ctx_.settings), index < 0 ? 1 : index);
    overlayLines_.push_back({QLine(currentPoint_, end), ToQColor(color)});
    // Only the line's bounding box, grown by 1 pixel on each side, is repainted, not the whole
    // area.
    update(QRect(currentPoint_, end).normalized().adjusted(-1, -1, 1, 1));
    currentPoint_ = end;
}

void GraphicsArea::ClearOverlay() {
    if (overlayLines_.empty()) return;
    overlayLines_.clear();
    update();
}

// The overlay lines are in the old view's pixel positions, so they are dropped before the full
// repaint.
void GraphicsArea::ViewChanged() {
    overlayLines_.clear();
    WaitCursor wait;
    repaint();
}

QRegion GraphicsArea::OutlineRegion(const QRect& band) {
    if (band.isNull()) return {};
    // The stroked outline reaches one pixel beyond the rectangle's right and bottom edges.
    QRegion outline(band.adjusted(-1, -1, 2, 2));
    const QRect inside = band.adjusted(2, 2, -2, -2);
    if (inside.isValid()) outline -= QRegion(inside);
    return outline;
}

void GraphicsArea::keyPressEvent(QKeyEvent* event) {
    const auto key = ViewKeyOf(*event);
    if (!key) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (processKey(ctx_.display, *key)) ViewChanged();
    event->accept();
}

void GraphicsArea::mousePressEvent(QMouseEvent* event) {
    // A right click ends any drag and resets the zoom; a left click starts a rubber band at the
    // pointer.
    if (event->button() == Qt::RightButton) {
        dragging_ = false;
        ResetZoom(ctx_.display);
        ViewChanged();
    } else if (event->button() == Qt::LeftButton) {
        dragging_ = true;
        dragStart_ = dragCurrent_ = event->position().toPoint();
    }
    event->accept();
}

void GraphicsArea::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) return;
    const QRect before = RubberBand();
    dragCurrent_ = event->position().toPoint();
    update(OutlineRegion(before) + OutlineRegion(RubberBand()));
}

void GraphicsArea::mouseReleaseEvent(QMouseEvent* event) {
    // Releases of other buttons, and releases with no drag under way, are ignored.
    if (event->button() != Qt::LeftButton || !dragging_) return;
    dragCurrent_ = event->position().toPoint();
    const QRect band = RubberBand();
    dragging_ = false;
    // If the zoom takes the rectangle, the view is redrawn. If it is refused, only the old band's
    // outline is repainted to erase it.
    if (ZoomToDraggedRectangle(ctx_.display, dragStart_.x(), dragStart_.y(), dragCurrent_.x(),
                               dragCurrent_.y(), width(), height()))
        ViewChanged();
    else
        update(OutlineRegion(band));
}

void GraphicsArea::mouseDoubleClickEvent(QMouseEvent* event) {
    // A double click with any other button is treated as a press, so a right double click still
    // resets the zoom.
    if (event->button() != Qt::LeftButton) {
        mousePressEvent(event);
        return;
    }
    // Back to the whole drawing.
    dragging_ = false;
    RestoreLimit(ctx_.display);
    ResetZoom(ctx_.display);
    ReSetWindow(ctx_.display);
    ViewChanged();
}

}  // namespace doza
