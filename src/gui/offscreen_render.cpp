// Painting the display list without a window: into an image or a PNG file.
#include "offscreen_render.h"

#include <QBuffer>
#include <QPainter>
#include <QSaveFile>

#include "display_list_painter.h"
#include "drawing/spring_views.h"
#include "base/app_context.h"

namespace doza {

// Each side is at least 1 pixel, as an empty area would give a null image; the painter is ended
// before the image is returned, and `completed` is written only when given.
QImage RenderDisplayList(DisplayList& display, const ReplayOptions& options, bool* completed) {
    QImage image(std::max(1, display.AreaWidth), std::max(1, display.AreaHeight), QImage::Format_RGB32);
    QPainter painter(&image);
    const bool done = PaintDisplayList(painter, display, options, true);
    painter.end();
    if (completed) *completed = done;
    return image;
}

// The new area size and the reset view stay in the context after the call. AbortFlag is cleared
// first so an earlier abort does not count, and a drawing that made no records also counts as
// aborted.
QImage RenderScreenDrawing(AppContext& ctx, int width, int height,
                           const std::function<void(AppContext&)>& draw) {
    ctx.settings.DrawingAreaWidth = width;
    ctx.settings.DrawingAreaHeight = height;
    ResetView(ctx.display, ctx.settings);
    ctx.AbortFlag = false;
    draw(ctx);
    if (ctx.AbortFlag || ctx.display.Records.empty()) {
        ctx.AbortFlag = true;
        return QImage();
    }
    bool completed = false;
    QImage image = RenderDisplayList(ctx.display, ScreenReplayOptions(ctx.settings), &completed);
    if (!completed) {
        ctx.AbortFlag = true;
        return QImage();
    }
    return image;
}

QImage RenderSpringView(AppContext& ctx, int view, int width, int height) {
    return RenderScreenDrawing(ctx, width, height,
                               [view](AppContext& c) { DrawSpringViews(c, CadDevice::Screen, view); });
}

// The image is encoded in memory first, so a failed encoding never touches the file; QSaveFile
// replaces the target only on commit, after every byte is written.
bool WritePng(const QImage& image, const std::string& path, std::string& error) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (image.isNull() || !image.save(&buffer, "PNG")) {
        error = "the image cannot be encoded as PNG";
        return false;
    }
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        error = path + ": " + file.errorString().toStdString();
        return false;
    }
    return true;
}

}  // namespace doza
