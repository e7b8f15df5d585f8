// The display list painted without a window: into an image, or a PNG file.
#pragma once

#include <QImage>
#include <string>

#include "graphics/display_replay.h"

namespace doza {

struct AppContext;

// Paints the list into an image of the drawing area's size on the screen's ground.
// `completed` (optional) tells whether the replay ran to the end.
QImage RenderDisplayList(DisplayList& display, const ReplayOptions& options, bool* completed = nullptr);

// Draws view `view` (1..6) of the spring on the screen device into a drawing area of
// width x height pixels and paints it. Returns a null image (and the context's AbortFlag set)
// when the view was not drawn.
QImage RenderSpringView(AppContext& ctx, int view, int width, int height);

// Writes the image as PNG; the file is replaced only when complete. On failure the reason is
// in `error`.
bool WritePng(const QImage& image, const std::string& path, std::string& error);

}  // namespace doza
