// The replay of the display list onto a canvas: pens, fonts, the window mapping and the
// printer page.
#include "graphics/display_replay.h"

#include <algorithm>
#include <cmath>

#include "config/settings.h"

namespace doza {

namespace {

// Rounds half away from zero, so 2.5 gives 3 and -2.5 gives -3.
int Nint(Real value) { return static_cast<int>(std::lround(value)); }

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};

// True only when every argument is finite; a field the text form could not carry is NaN and makes
// the caller skip its record.
template <typename... Values>
bool AllFinite(Values... values) {
    return (std::isfinite(values) && ...);
}

// Style numbers of the display list to canvas styles; any other number, such as 0 or kNoLineStyle
// 99, draws solid.
CanvasLineStyle LineStyleOf(int style) {
    switch (style) {
        case 1:
            return CanvasLineStyle::Dotted;
        case 2:
            return CanvasLineStyle::DashDot;
        case 3:
            return CanvasLineStyle::Dashed;
        default:
            return CanvasLineStyle::Solid;
    }
}

// World to device pixels: the window's mapping, then the printer's when printing.
class Mapping {
public:
    // Holds references only, so the display list and options must outlive the mapping; Replay
    // keeps one for a single pass.
    Mapping(const DisplayList& display, const ReplayOptions& options)
        : display_(display), options_(options) {}

    // On the printer the unrounded screen position is passed on, so the value is rounded only
    // once, by the page mapping.
    int X(Real x) const {
        if (!options_.printer) return PixelX(display_, x);
        return PrinterX(display_, *options_.printer, PixelXExact(display_, x));
    }
    int Y(Real y) const {
        if (!options_.printer) return PixelY(display_, y);
        return PrinterY(display_, *options_.printer, PixelYExact(display_, y));
    }
    CanvasPoint Point(Real x, Real y) const { return {X(x), Y(y)}; }
    const ReplayOptions& Options() const { return options_; }
    // Device pixels per screen pixel, across and down.
    Real DeviceScaleX() const {
        const auto& page = options_.printer;
        return page && display_.AreaWidth != 0 ? page->width * page->scaleX / display_.AreaWidth : 1;
    }
    Real DeviceScaleY() const {
        const auto& page = options_.printer;
        return page && display_.AreaHeight != 0 ? page->height * page->scaleY / display_.AreaHeight : 1;
    }

private:
    const DisplayList& display_;
    const ReplayOptions& options_;
};

}  // namespace

// Element i holds the colour of palette index i + 1; ColorOfIndex subtracts one.
const Palette& DefaultPalette() {
    static const Palette palette{{{0, 0, 128},
                                  {0, 255, 0},
                                  {0, 255, 255},
                                  {255, 0, 0},
                                  {128, 0, 128},
                                  {128, 0, 0},
                                  {192, 192, 192},
                                  {176, 176, 176},
                                  {0, 0, 255},
                                  {0, 255, 0},
                                  {0, 255, 255},
                                  {255, 0, 0},
                                  {255, 0, 255},
                                  {255, 255, 0},
                                  {255, 255, 255},
                                  {0, 0, 0}}};
    return palette;
}

// Example: 0x00FF8040 gives red 0x40, green 0x80 and blue 0xFF; the top byte is dropped.
Rgb RgbOfColorValue(int value) {
    const auto v = static_cast<unsigned>(value);
    return {static_cast<std::uint8_t>(v & 0xFF), static_cast<std::uint8_t>((v >> 8) & 0xFF),
            static_cast<std::uint8_t>((v >> 16) & 0xFF)};
}

// Leaves printer unset, so a replay with these options maps to screen pixels.
ReplayOptions ScreenReplayOptions(const Settings& settings) {
    ReplayOptions options;
    options.fontName = settings.GraphicsFont;
    options.fontStyle = settings.GraphicsFontStyle;
    return options;
}

ReplayOptions PrinterReplayOptions(const Settings& settings, int pageWidth, int pageHeight) {
    ReplayOptions options = ScreenReplayOptions(settings);
    PrinterPage page;
    page.width = pageWidth;
    page.height = pageHeight;
    page.scaleX = settings.PrintScaleX;
    page.scaleY = settings.PrintScaleY;
    page.marginX = settings.PrintOriginX;
    page.marginY = settings.PrintOriginY;
    options.printer = page;
    // Only print mode 2 keeps colours; any other mode prints every index but 0 in black.
    options.printMonochrome = settings.WindowsPrintMode != 2;
    options.printFrame = settings.PrintBorder;
    return options;
}

// On screen index 0 follows BackgroundOf, white when the colour mode is off; on the printer it is
// always the configured background value. Indices outside 1..16 give black.
Rgb ColorOfIndex(const DisplayList& display, const ReplayOptions& options, int index) {
    if (index == 0) return options.printer ? RgbOfColorValue(display.BackgroundColor) : BackgroundOf(display);
    if (!display.ColorMode || (options.printer && options.printMonochrome)) return kBlack;
    if (index < 1 || index > static_cast<int>(options.palette.size())) return kBlack;
    return options.palette[static_cast<std::size_t>(index - 1)];
}

Rgb BackgroundOf(const DisplayList& display) {
    return display.ColorMode ? RgbOfColorValue(display.BackgroundColor) : kWhite;
}

namespace {

// One replay: the pen, the text style and the window state while the records are walked.
// Each record returns false when the replay has to stop.
class Replay {
public:
    // The pen starts in the colour of index 1, solid and 1 pixel wide, so records before the first
    // colour record draw with it.
    Replay(DisplayList& display, DisplayCanvas& canvas, const ReplayOptions& options)
        : display_(display), canvas_(canvas), map_(display, options), printing_(options.printer.has_value()) {
        color_ = ColorOfIndex(display, options, 1);
        font_.family = options.fontName;
        // A style outside 1..15 leaves all four attributes off.
        if (options.fontStyle >= 1 && options.fontStyle <= 15) {
            font_.bold = (options.fontStyle & 1) != 0;
            font_.italic = (options.fontStyle & 2) != 0;
            font_.underline = (options.fontStyle & 4) != 0;
            font_.strikeOut = (options.fontStyle & 8) != 0;
        }
        canvas_.SetPen(color_, style_, width_);
        // The frame outlines the world window in the starting pen, before any record is drawn.
        if (printing_ && options.printFrame) {
            const WorldRect& w = display.World;
            const CanvasPoint a = map_.Point(w.x1, w.y1), b = map_.Point(w.x2, w.y1);
            const CanvasPoint c = map_.Point(w.x2, w.y2), d = map_.Point(w.x1, w.y2);
            canvas_.Line(a.x, a.y, b.x, b.y);
            canvas_.Line(b.x, b.y, c.x, c.y);
            canvas_.Line(c.x, c.y, d.x, d.y);
            canvas_.Line(d.x, d.y, a.x, a.y);
        }
    }

    bool operator()(const LineRecord& r) {
        if (AllFinite(r.x1, r.y1, r.x2, r.y2))
            canvas_.Line(map_.X(r.x1), map_.Y(r.y1), map_.X(r.x2), map_.Y(r.y2));
        return true;
    }
    bool operator()(const CircleRecord& r) {
        if (AllFinite(r.x, r.y, r.r))
            canvas_.Ellipse(map_.X(r.x - r.r), map_.Y(r.y + r.r), map_.X(r.x + r.r), map_.Y(r.y - r.r));
        return true;
    }
    bool operator()(const ArcRecord& r) {
        // Top and bottom are mapped in that order for the same reason, so the canvas gets its box
        // as (left, top) .. (right, bottom).
        if (AllFinite(r.left, r.bottom, r.right, r.top, r.startX, r.startY, r.endX, r.endY))
            canvas_.Arc(map_.X(r.left), map_.Y(r.top), map_.X(r.right), map_.Y(r.bottom),
                        map_.Point(r.startX, r.startY), map_.Point(r.endX, r.endY));
        return true;
    }
    bool operator()(const SolidRecord& r) {
        const auto& c = r.corners;
        if (AllFinite(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]))
            canvas_.Polygon({map_.Point(c[0], c[1]), map_.Point(c[2], c[3]), map_.Point(c[4], c[5]),
                             map_.Point(c[6], c[7])});
        return true;
    }
    bool operator()(const TextRecord& r) {
        if (!AllFinite(r.x, r.y)) return true;
        // Sizes are worked out per text from the current style and scales, so a window record
        // between texts changes them. Example: textHeight_ 4.16 at ScaleY 20 on screen gives a
        // cell height of 83 pixels.
        font_.cellHeight = Nint(textHeight_ * display_.ScaleY * map_.DeviceScaleY());
        font_.charWidth = Nint(textWidth_ * display_.ScaleX * map_.DeviceScaleX());
        font_.angle = textAngle_;
        // Before any text style record textHeight_ is 0, so such texts are skipped.
        if (font_.cellHeight <= 0 || r.text.empty()) return true;
        // The canvas places the top left of the first cell, so the anchor is lifted by 0.75 of the
        // height; for a turned text the offset turns with it: at 90 degrees x moves left by 0.7
        // height and y stays.
        Real x = r.x, y = r.y + 0.75L * textHeight_;
        if (textAngle_ != 0) {
            const Real a = textAngle_ * 3.14159265358979323846264338327950288L / 180;
            x = r.x - 0.7L * textHeight_ * std::sin(a);
            y = r.y + 0.75L * textHeight_ * std::cos(a);
        }
        canvas_.Text(r.text, map_.X(x), map_.Y(y), font_);
        return true;
    }
    bool operator()(const ColorRecord& r) {
        // An index outside 0..16 leaves the pen as it is.
        if (r.index < 0 || r.index > 16) return true;
        color_ = ColorOfIndex(display_, map_.Options(), r.index);
        canvas_.SetPen(color_, style_, width_);
        return true;
    }
    bool operator()(const TextStyleRecord& r) {
        if (!AllFinite(r.height, r.width, r.angle)) return true;
        // Style sizes to world units: height 2.6 with TextHeightFactor 1 gives 4.16; width 1 with
        // GraphicsTextWidthFactor 0.8 gives 0.88.
        textHeight_ = r.height * 1.6L * display_.TextHeightFactor;
        textWidth_ = r.width * 1.1L * display_.GraphicsTextWidthFactor;
        textAngle_ = r.angle;
        return true;
    }
    bool operator()(const WindowRecord& r) {
        if (!AllFinite(r.x1, r.y1, r.x2, r.y2)) return true;
        // Changes the display's view state for all records after this one; false ends the replay.
        return ApplyWindowRecord(display_, r);
    }
    bool operator()(const LineStyleRecord& r) {
        style_ = LineStyleOf(r.style);
        canvas_.SetPen(color_, style_, width_);
        return true;
    }
    bool operator()(const LineWidthRecord& r) {
        // A width of 0 or less draws the thinnest line, as the window does.
        width_ = std::clamp(r.width, 1, 1000) * (printing_ ? 4 : 1);
        canvas_.SetPen(color_, style_, width_);
        return true;
    }
    bool operator()(const SleepRecord& r) {
        // Pauses only on screen, and for at most one minute per record.
        if (!printing_ && r.milliseconds > 0) canvas_.Pause(std::min(r.milliseconds, 60000));
        return true;
    }

private:
    DisplayList& display_;
    DisplayCanvas& canvas_;
    const Mapping map_;
    const bool printing_;
    Rgb color_;
    CanvasLineStyle style_ = CanvasLineStyle::Solid;
    int width_ = 1;
    // Text style: cell height and character width in world units, angle in degrees.
    Real textHeight_ = 0, textWidth_ = 0, textAngle_ = 0;
    CanvasFont font_;
};

}  // namespace

// Records are replayed in list order because colour, style, text style and window records act on
// every record after them.
bool ReplayDisplayList(DisplayList& display, DisplayCanvas& canvas, const ReplayOptions& options) {
    Replay replay(display, canvas, options);
    std::size_t count = 0;
    for (const DisplayRecord& record : display.Records) {
        // The canvas is called before every 50 000th record is drawn, for example before records
        // 50 000 and 100 000.
        if (++count % kReplayResponsiveRecords == 0) canvas.KeepResponsive();
        if (!std::visit(replay, record)) return false;
    }
    return true;
}

}  // namespace doza
