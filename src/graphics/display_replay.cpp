// Replay of the display list onto any DisplayCanvas, for the screen or a printer page.
#include "graphics/display_replay.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "config/settings.h"

namespace doza {

namespace {

int Nint(Real value) { return static_cast<int>(std::lround(value)); }

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};

// Numbers after the code of each record; the text record has its text after them.
constexpr int kNumberCount[14] = {0, 0, 0, 3, 4, 8, 2, 8, 1, 4, 8, 1, 1, 1};

// One record split without allocating: painting a long list parses every record each time.
struct Fields {
    int code = 0;
    double n[8] = {};
    std::string_view text;
};

bool SplitRecord(const std::string& record, Fields& fields) {
    const char* p = record.data();
    const char* end = p + record.size();
    auto [codeEnd, codeError] = std::from_chars(p, end, fields.code);
    if (codeError != std::errc() || fields.code < kRecordCircle || fields.code > kRecordSleep) return false;
    p = codeEnd;
    for (int i = 0; i < kNumberCount[fields.code]; ++i) {
        if (p == end || *p != ';') return false;
        auto [valueEnd, valueError] = std::from_chars(p + 1, end, fields.n[i]);
        if (valueError != std::errc() || !std::isfinite(fields.n[i])) return false;
        p = valueEnd;
    }
    if (fields.code == kRecordText) {
        if (p == end || *p != ';') return false;
        fields.text = std::string_view(p + 1, static_cast<std::size_t>(end - p - 1));
        return true;
    }
    return p == end;
}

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
    Mapping(const DisplayList& display, const ReplayOptions& options)
        : display_(display), options_(options) {}

    int X(Real x) const {
        if (!options_.printer) return PixelX(display_, x);
        return PrinterX(display_, *options_.printer, PixelXExact(display_, x));
    }
    int Y(Real y) const {
        if (!options_.printer) return PixelY(display_, y);
        return PrinterY(display_, *options_.printer, PixelYExact(display_, y));
    }
    CanvasPoint Point(Real x, Real y) const { return {X(x), Y(y)}; }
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

Rgb RgbOfColorValue(int value) {
    const auto v = static_cast<unsigned>(value);
    return {static_cast<std::uint8_t>(v & 0xFF), static_cast<std::uint8_t>((v >> 8) & 0xFF),
            static_cast<std::uint8_t>((v >> 16) & 0xFF)};
}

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
    options.printMonochrome = settings.WindowsPrintMode != 2;
    options.printFrame = settings.PrintBorder;
    return options;
}

Rgb ColorOfIndex(const DisplayList& display, const ReplayOptions& options, int index) {
    if (index == 0) return options.printer ? RgbOfColorValue(display.BackgroundColor) : BackgroundOf(display);
    if (!display.ColorMode || (options.printer && options.printMonochrome)) return kBlack;
    if (index < 1 || index > static_cast<int>(options.palette.size())) return kBlack;
    return options.palette[static_cast<std::size_t>(index - 1)];
}

Rgb BackgroundOf(const DisplayList& display) {
    return display.ColorMode ? RgbOfColorValue(display.BackgroundColor) : kWhite;
}

bool ReplayDisplayList(DisplayList& display, DisplayCanvas& canvas, const ReplayOptions& options) {
    const Mapping map(display, options);
    const bool printing = options.printer.has_value();
    Rgb color = ColorOfIndex(display, options, 1);
    CanvasLineStyle style = CanvasLineStyle::Solid;
    int width = 1;
    canvas.SetPen(color, style, width);

    // Text style: cell height and character width in world units, angle in degrees.
    Real textHeight = 0, textWidth = 0, textAngle = 0;
    CanvasFont font;
    font.family = options.fontName;
    if (options.fontStyle >= 1 && options.fontStyle <= 15) {
        font.bold = (options.fontStyle & 1) != 0;
        font.italic = (options.fontStyle & 2) != 0;
        font.underline = (options.fontStyle & 4) != 0;
        font.strikeOut = (options.fontStyle & 8) != 0;
    }

    if (printing && options.printFrame) {
        const WorldRect& w = display.World;
        const CanvasPoint a = map.Point(w.x1, w.y1), b = map.Point(w.x2, w.y1);
        const CanvasPoint c = map.Point(w.x2, w.y2), d = map.Point(w.x1, w.y2);
        canvas.Line(a.x, a.y, b.x, b.y);
        canvas.Line(b.x, b.y, c.x, c.y);
        canvas.Line(c.x, c.y, d.x, d.y);
        canvas.Line(d.x, d.y, a.x, a.y);
    }

    Fields f;
    std::size_t count = 0;
    for (const std::string& record : display.Records) {
        if (++count % kReplayResponsiveRecords == 0) canvas.KeepResponsive();
        if (!SplitRecord(record, f)) continue;
        const double* n = f.n;
        switch (f.code) {
            case kRecordLine:
                canvas.Line(map.X(n[0]), map.Y(n[1]), map.X(n[2]), map.Y(n[3]));
                break;
            case kRecordCircle:
                canvas.Ellipse(map.X(n[0] - n[2]), map.Y(n[1] + n[2]), map.X(n[0] + n[2]),
                               map.Y(n[1] - n[2]));
                break;
            case kRecordArc:
                canvas.Arc(map.X(n[0]), map.Y(n[3]), map.X(n[2]), map.Y(n[1]), map.Point(n[4], n[5]),
                           map.Point(n[6], n[7]));
                break;
            case kRecordSolid:
                canvas.Polygon({map.Point(n[0], n[1]), map.Point(n[2], n[3]), map.Point(n[4], n[5]),
                                map.Point(n[6], n[7])});
                break;
            case kRecordText: {
                font.cellHeight = Nint(textHeight * display.ScaleY * map.DeviceScaleY());
                font.charWidth = Nint(textWidth * display.ScaleX * map.DeviceScaleX());
                font.angle = textAngle;
                if (font.cellHeight <= 0 || f.text.empty()) break;
                Real x = n[0], y = n[1] + 0.75L * textHeight;
                if (textAngle != 0) {
                    const Real a = textAngle * 3.14159265358979323846264338327950288L / 180;
                    x = n[0] - 0.7L * textHeight * std::sin(a);
                    y = n[1] + 0.75L * textHeight * std::cos(a);
                }
                canvas.Text(std::string(f.text), map.X(x), map.Y(y), font);
                break;
            }
            case kRecordColor: {
                const double index = n[0];
                if (index < 0 || index > 16 || index != std::floor(index)) break;
                color = ColorOfIndex(display, options, static_cast<int>(index));
                canvas.SetPen(color, style, width);
                break;
            }
            case kRecordTextStyle:
                textHeight = n[0] * 1.6L * display.TextHeightFactor;
                textWidth = n[1] * 1.1L * display.GraphicsTextWidthFactor;
                textAngle = n[3];
                break;
            case kRecordWindow: {
                DisplayRecord window;
                window.code = kRecordWindow;
                window.numbers.assign(n, n + 8);
                if (!ApplyWindowRecord(display, window)) return false;
                break;
            }
            case kRecordLineStyle:
                style = LineStyleOf(static_cast<int>(n[0]));
                canvas.SetPen(color, style, width);
                break;
            case kRecordLineWidth: {
                // A width of 0 or less draws the thinnest line, as the window does.
                const double value = std::clamp(n[0], 1.0, 1000.0);
                width = static_cast<int>(value) * (printing ? 4 : 1);
                canvas.SetPen(color, style, width);
                break;
            }
            case kRecordSleep:
                if (!printing && n[0] > 0) canvas.Pause(static_cast<int>(std::min(n[0], 60000.0)));
                break;
            default:
                break;
        }
    }
    return true;
}

}  // namespace doza
