// The display list painted without a window: into an image, or a PNG file.
#pragma once

#include <QImage>
#include <functional>
#include <string>

#include "graphics/display_replay.h"

namespace doza {

struct AppContext;

// Paints the list into an image of the drawing area's size on the screen's ground.
// `completed` (optional) tells whether the replay ran to the end.
QImage RenderDisplayList(DisplayList& display, const ReplayOptions& options, bool* completed = nullptr);

// Runs `draw` on the screen device into a drawing area of width x height pixels and paints the
// display list it made. Returns a null image (and the context's AbortFlag set) when nothing was
// drawn or the painting stopped.
QImage RenderScreenDrawing(AppContext& ctx, int width, int height,
                           const std::function<void(AppContext&)>& draw);

// Draws view `view` (1..6) of the spring on the screen device into a drawing area of
// width x height pixels and paints it. Returns a null image (and the context's AbortFlag set)
// when the view was not drawn.
QImage RenderSpringView(AppContext& ctx, int view, int width, int height);

// Writes the image as PNG; the file is replaced only when complete. On failure the reason is
// in `error`.
bool WritePng(const QImage& image, const std::string& path, std::string& error);

}  // namespace doza
