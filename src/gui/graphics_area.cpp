// The main window's drawing area, painting the screen device's display list.
#include "graphics_area.h"

#include <QPainter>

#include "display_list_painter.h"
#include "graphics/display_replay.h"
#include "base/app_context.h"

namespace doza {

GraphicsArea::GraphicsArea(AppContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("GraphicsArea"));
    // The display list maps to a fixed pixel area; the widget keeps that size.
    setFixedSize(sizeHint());
}

QSize GraphicsArea::sizeHint() const {
    return QSize(std::max(1, ctx_.display.AreaWidth), std::max(1, ctx_.display.AreaHeight));
}

void GraphicsArea::paintEvent(QPaintEvent*) {
    if (painting_) return;
    painting_ = true;
    QPainter painter(this);
    if (!PaintDisplayList(painter, ctx_.display, ScreenReplayOptions(ctx_.settings), true))
        ctx_.AbortFlag = true;
    painting_ = false;
}

}  // namespace doza
