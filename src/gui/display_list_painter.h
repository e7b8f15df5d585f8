// The display list painted with a QPainter: the canvas of the window, offscreen images and
// printer pages.
#pragma once

#include <QFont>
#include <QLine>
#include <QPainter>
#include <QRawFont>
#include <vector>

#include "graphics/display_replay.h"

namespace doza {

// Draws the replay's primitives on a painter. Consecutive lines of one pen are drawn together.
// On raster surfaces (window, images) texts go out as glyph runs of the font's own character
// map, without text shaping; printers and PDF files get ordinary text.
class PainterCanvas : public DisplayCanvas {
public:
    explicit PainterCanvas(QPainter& painter);
    ~PainterCanvas() override;
    PainterCanvas(const PainterCanvas&) = delete;
    PainterCanvas& operator=(const PainterCanvas&) = delete;

    void SetPen(Rgb color, CanvasLineStyle style, int width) override;
    void Line(int x1, int y1, int x2, int y2) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void Arc(int left, int top, int right, int bottom, CanvasPoint start, CanvasPoint end) override;
    void Polygon(const std::array<CanvasPoint, 4>& corners) override;
    void Text(const std::string& text, int x, int y, const CanvasFont& font) override;
    void Pause(int milliseconds) override;
    void KeepResponsive() override;

    // Draws the lines still held back.
    void Flush();

private:
    // The painter's font for a text cell and the scales that make its cell height and average
    // character width the requested ones.
    void SelectFont(const CanvasFont& font);

    QPainter& painter_;
    const bool drawsGlyphRuns_;
    std::vector<QLine> lines_;
    CanvasFont currentFont_;
    bool hasFont_ = false;
    QFont qfont_;
    qreal ascent_ = 0, scaleX_ = 1, scaleY_ = 1;
    qreal cell_ = 0, average_ = 0;  // cell height and average character width of the face
    QRawFont rawFont_;  // the face of qfont_, for glyph runs
};

QColor ToQColor(Rgb color);

// Fills the painter's device with the ground of the list (the screen's background) when
// `fillBackground`, then replays the list. Returns false when a degenerate window record stopped
// the replay.
bool PaintDisplayList(QPainter& painter, DisplayList& display, const ReplayOptions& options,
                      bool fillBackground);

}  // namespace doza
