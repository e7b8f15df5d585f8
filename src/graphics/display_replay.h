// Painting the display list without a toolkit: the replay walks the records, keeps the pen,
// text style and window state, maps world coordinates to device pixels (screen or printer page)
// and draws through a canvas that each surface implements (window, offscreen image, printer).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "graphics/display_list.h"
#include "base/real.h"

namespace doza {

struct Settings;

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// The sixteen palette colours of indices 1..16.
using Palette = std::array<Rgb, 16>;
const Palette& DefaultPalette();
// A colour value as the configuration stores it: red in the low byte, then green, then blue.
Rgb RgbOfColorValue(int value);

enum class CanvasLineStyle { Solid, Dotted, DashDot, Dashed };

struct CanvasPoint {
    int x = 0, y = 0;
    bool operator==(const CanvasPoint&) const = default;
};

// A text's font in device pixels; the angle in degrees counter-clockwise.
struct CanvasFont {
    std::string family;
    int cellHeight = 0;  // ascent plus descent
    int charWidth = 0;   // average character width
    Real angle = 0;
    bool bold = false, italic = false, underline = false, strikeOut = false;
    bool operator==(const CanvasFont&) const = default;
};

// What painting needs from a surface. Coordinates are device pixels, y downwards.
class DisplayCanvas {
public:
    virtual ~DisplayCanvas() = default;
    // Colour of lines, fills and texts; line style; line width in pixels.
    virtual void SetPen(Rgb color, CanvasLineStyle style, int width) = 0;
    virtual void Line(int x1, int y1, int x2, int y2) = 0;
    // Outline of the ellipse in the box (left, top) .. (right, bottom).
    virtual void Ellipse(int left, int top, int right, int bottom) = 0;
    // Counter-clockwise arc of the ellipse in the box, from the ray through the start point to
    // the ray through the end point.
    virtual void Arc(int left, int top, int right, int bottom, CanvasPoint start, CanvasPoint end) = 0;
    // A solid filled in the pen colour, its corners in CAD solid order (the outline runs 1-2-4-3).
    virtual void Polygon(const std::array<CanvasPoint, 4>& corners) = 0;
    // CP850 text whose first character cell has its top left corner at (x, y), turned about it.
    virtual void Text(const std::string& text, int x, int y, const CanvasFont& font) = 0;
    virtual void Pause(int milliseconds) { (void)milliseconds; }
    // Called every 50 000 records so that a window can process pending events.
    virtual void KeepResponsive() {}
};

// How one replay paints.
struct ReplayOptions {
    std::string fontName = "Arial";
    int fontStyle = 0;  // bit 0 bold, bit 1 italic, bit 2 underline, bit 3 strike-out
    Palette palette = DefaultPalette();
    // Printing: the page and its mapping; without it the replay paints the screen.
    std::optional<PrinterPage> printer;
    bool printMonochrome = true;
    bool printFrame = false;
};

// Font and style from the configuration; screen painting.
ReplayOptions ScreenReplayOptions(const Settings& settings);
// Printing on a page of the given size in printer pixels with the configured margins, scales,
// frame switch and colour mode.
ReplayOptions PrinterReplayOptions(const Settings& settings, int pageWidth, int pageHeight);

// The colour a palette index paints in: index 0 the background's colour value; black when the
// colour mode is off or a monochrome printout; else the palette colour.
Rgb ColorOfIndex(const DisplayList& display, const ReplayOptions& options, int index);
// The ground the screen is painted on: the colour of index 0, white when the colour mode is off
// (everything is then drawn black, as on paper).
Rgb BackgroundOf(const DisplayList& display);

inline constexpr int kReplayResponsiveRecords = 50000;

// Replays every record onto the canvas. Returns false when a record 10 with a degenerate world
// window stopped it (the caller sets AbortFlag). Records with a number that is not finite are
// skipped.
bool ReplayDisplayList(DisplayList& display, DisplayCanvas& canvas, const ReplayOptions& options);

}  // namespace doza
