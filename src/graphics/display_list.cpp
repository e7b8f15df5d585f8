// The display list: recording of typed records with repeat suppression, the window mapping,
// zoom and pan, and the text form of the records.
#include "graphics/display_list.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <limits>
#include <type_traits>

#include "config/settings.h"

namespace doza {

namespace {

// Rounds half away from zero with lround: 2.5 gives 3 and -2.5 gives -3.
int Nint(Real value) { return static_cast<int>(std::lround(value)); }

// A real as the text form holds it: general format with up to 8 significant digits, read back
// as a double; NaN when the double cannot take it.
double RecordReal(Real value) {
    // The value is printed with 8 significant digits and parsed back, so a stored record equals
    // the record ParseDisplayRecord reads from its DisplayRecordText. For example 1/3 is stored as
    // 0.33333333. A long double beyond the range of double fails to parse and becomes NaN.
    char buffer[48];
    const int length = std::snprintf(buffer, sizeof buffer, "%.8Lg", value);
    double result = 0;
    const auto [end, error] = std::from_chars(buffer, buffer + length, result);
    if (error != std::errc() || end != buffer + length) return std::numeric_limits<double>::quiet_NaN();
    return result;
}

void AppendReal(std::string& text, double value) {
    // Every field is preceded by ';' and printed with 8 significant digits: 0.5 gives ";0.5" and
    // 123456789 gives ";1.2345679e+08".
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, ";%.8g", value);
    text += buffer;
}

void AppendInt(std::string& text, int value) {
    text += ';';
    text += std::to_string(value);
}

// The fields of a text form after its code, taken one by one.
class FieldReader {
public:
    // Starts right after the record code, where the first ';' is expected.
    FieldReader(const char* p, const char* end) : p_(p), end_(end) {}

    // The whole field must be the number: "1.5x" and an empty field both fail.
    bool Number(double& value) {
        const char* field = Next();
        if (!field) return false;
        const auto [valueEnd, error] = std::from_chars(field, p_, value);
        return error == std::errc() && valueEnd == p_;
    }
    bool Whole(int& value) {
        const char* field = Next();
        if (!field) return false;
        const auto [valueEnd, error] = std::from_chars(field, p_, value);
        return error == std::errc() && valueEnd == p_;
    }
    // The rest after the next ";".
    bool Rest(std::string& text) {
        if (p_ == end_ || *p_ != ';') return false;
        text.assign(p_ + 1, end_);
        p_ = end_;
        return true;
    }
    bool AtEnd() const { return p_ == end_; }

private:
    // Start of the next field (after its ";"); the field ends where `p_` stands then.
    const char* Next() {
        // Returns null when no ';' stands at the current position, which happens when the fields
        // have run out or stray characters follow a field.
        if (p_ == end_ || *p_ != ';') return nullptr;
        const char* field = ++p_;
        while (p_ != end_ && *p_ != ';') ++p_;
        return field;
    }

    const char* p_;
    const char* end_;
};

Real DegreesToRadians(Real degrees) { return degrees * 3.14159265358979323846264338327950288L / 180.0L; }

}  // namespace

void ResetView(DisplayList& display, const Settings& settings) {
    display.AreaWidth = settings.DrawingAreaWidth;
    display.AreaHeight = settings.DrawingAreaHeight;
    // When the settings give no drawing area size, the size is derived from the screen size.
    if (display.AreaWidth <= 0) display.AreaWidth = settings.ScreenWidth - 9;
    if (display.AreaHeight <= 0) display.AreaHeight = settings.ScreenHeight - 91;
    // A pixel aspect of 0 or below falls back to 1.
    display.PixelAspect = settings.ScreenPixelAspect > 0 ? settings.ScreenPixelAspect : 1;
    display.ZoomFactor = settings.ZoomFactor;
    display.PanFactor = settings.PanFactor;
    display.ColorMode = settings.ColorGraphics;
    display.HighestColor = 16;
    display.BackgroundColor = settings.BackgroundColor;
    display.GraphicsTextWidthFactor = settings.GraphicsTextWidthFactor;
    display.TextHeightFactor = settings.TextHeightFactor;
    display.Viewport = {0, 0, 1, 1};
    display.World = {0, 0, 1, 1};
    display.Zoom = {0, 0, 640, 480};
    display.Visible = {0, 0, 1, 1};
    display.ScaleX = display.ScaleY = 1;
    display.KeepAspect = true;
    display.AspectFactor = 1;
    display.SavedLimit = {0, 0, 1, 1};
    display.SavedViewport = {0, 0, 1, 1};
    display.TextSizeMode = 0;
    // Ends by dropping the records and the remembered colour, style and width.
    Clear(display);
}

void Clear(DisplayList& display) {
    display.Records.clear();
    // With no current colour or style, the next SetColor or SetLineStyle is always recorded, even
    // if it repeats the last value of the previous list.
    display.CurrentColor = kNoColor;
    display.CurrentLineStyle = kNoLineStyle;
    display.CurrentLineWidth = 1;
}

bool SetWindow(DisplayList& display, bool keepAspect, bool inset, Real fx1, Real fy1, Real fx2, Real fy2,
               Real wx1, Real wy1, Real wx2, Real wy2) {
    // A world of zero width or height is refused before any state or record changes.
    if (wx2 == wx1 || wy2 == wy1) return false;
    const Real w = display.AreaWidth;
    const Real h = display.AreaHeight;
    // The fractions are taken of the drawing area, with y flipped because pixel rows grow
    // downward. On an 800x600 area, fy1 = 0 and fy2 = 1 give pixel rows 0 to 600.
    PixelRect view{Nint(fx1 * w), Nint((1 - fy2) * h), Nint(fx2 * w), Nint((1 - fy1) * h)};
    // The inset shrinks the viewport by one pixel on each side: {0,0,800,600} becomes
    // {1,1,799,599}.
    if (inset) {
        ++view.x1;
        ++view.y1;
        --view.x2;
        --view.y2;
    }
    display.Records.push_back(WindowRecord{view.x1, view.y1, view.x2, view.y2, RecordReal(wx1),
                                           RecordReal(wy1), RecordReal(wx2), RecordReal(wy2)});
    display.Viewport = view;
    display.World = {wx1, wy1, wx2, wy2};
    display.KeepAspect = keepAspect;
    // Passing the whole viewport also resets the zoom to it.
    SetScale(display, view.x1, view.y1, view.x2, view.y2);
    return true;
}

bool Header(DisplayList& display, Real x1, Real y1, Real x2, Real y2) {
    const WorldRect& old = display.World;
    // The factor comes from the previous world, before SetWindow replaces it. With a world of 0..1
    // both ways and PixelAspect 1 it is 640/480, about 1.333. ZoomToDraggedRectangle uses it when
    // keeping the aspect.
    if (display.AreaHeight != 0 && old.x2 != old.x1 && old.y2 != old.y1)
        display.AspectFactor = display.PixelAspect * 640 / (old.x2 - old.x1) / (480 / (old.y2 - old.y1));
    if (!SetWindow(display, true, true, 0, 0, 1, 1, x1, y1, x2, y2)) return false;
    SetLineStyle(display, 0);
    // The new world is remembered so that RestoreLimit and Regen can return to it.
    SaveLimit(display);
    return true;
}

void ReSetWindow(DisplayList& display) {
    // A unit world over the whole area, without inset and without keeping the aspect, and the zoom
    // back to the full viewport.
    SetWindow(display, false, false, 0, 0, 1, 1, 0, 0, 1, 1);
    ResetZoom(display);
}

void SetScale(DisplayList& display, int zx1, int zy1, int zx2, int zy2) {
    // Zero-sized zoom or viewport rectangles are ignored, which also avoids a division by zero
    // below.
    if (zx1 == zx2 || zy1 == zy2) return;
    const PixelRect& v = display.Viewport;
    if (v.x1 == v.x2 || v.y1 == v.y2) return;
    const WorldRect& w = display.World;
    display.Zoom = {zx1, zy1, zx2, zy2};
    const Real vw = v.x2 - v.x1;
    const Real vh = v.y2 - v.y1;
    // The zoom rectangle is mapped linearly from viewport pixels to world coordinates. With a
    // viewport x of 0..800, a world of 0..10 and a zoom x of 200..600, Visible x is 2.5..7.5 and
    // ScaleX is 800/5 = 160.
    display.Visible = {(zx1 - v.x1) / vw * (w.x2 - w.x1) + w.x1, (zy1 - v.y1) / vh * (w.y2 - w.y1) + w.y1,
                       (zx2 - v.x1) / vw * (w.x2 - w.x1) + w.x1, (zy2 - v.y1) / vh * (w.y2 - w.y1) + w.y1};
    display.ScaleX = vw / (display.Visible.x2 - display.Visible.x1);
    display.ScaleY = vh / (display.Visible.y2 - display.Visible.y1);
    // Keeping the aspect makes a world unit as long across as down on the surface: equal pixel
    // scales on square pixels, whatever the shape of the drawing area.
    if (display.KeepAspect && display.PixelAspect > 0) {
        const Real q = display.PixelAspect;
        // The smaller scale wins. With ScaleX 160, ScaleY 100 and q = 1, ScaleX becomes 100.
        if (display.ScaleX >= display.ScaleY * q)
            display.ScaleX = display.ScaleY * q;
        else
            display.ScaleY = display.ScaleX / q;
    }
}

void ResetZoom(DisplayList& display) {
    const PixelRect v = display.Viewport;
    SetScale(display, v.x1, v.y1, v.x2, v.y2);
}

void SaveLimit(DisplayList& display) { display.SavedLimit = display.World; }

bool RestoreLimit(DisplayList& display) {
    // Returns to the world saved by Header or SaveLimit, with aspect and inset, and records a new
    // window.
    const WorldRect s = display.SavedLimit;
    return SetWindow(display, true, true, 0, 0, 1, 1, s.x1, s.y1, s.x2, s.y2);
}

void SaveViewPort(DisplayList& display) { display.SavedViewport = display.Viewport; }

void RetrieveViewPort(DisplayList& display) { display.Viewport = display.SavedViewport; }

void Regen(DisplayList& display) {
    // The zoom is taken first because each SetWindow call resets it to the viewport. It is applied
    // again last.
    const PixelRect zoom = display.Zoom;
    RestoreLimit(display);
    SetWindow(display, true, true, 0, 0, 1, 1, 0, 0, 1, 1);
    ResetZoom(display);
    SetScale(display, zoom.x1, zoom.y1, zoom.x2, zoom.y2);
}

// A length, not a position: 0.1 of a world spanning 0..200 is 20.
Real EinX(const DisplayList& display, Real fraction) { return fraction * (display.World.x2 - display.World.x1); }
Real EinY(const DisplayList& display, Real fraction) { return fraction * (display.World.y2 - display.World.y1); }

void line(DisplayList& display, Real x1, Real y1, Real x2, Real y2) {
    display.Records.push_back(LineRecord{RecordReal(x1), RecordReal(y1), RecordReal(x2), RecordReal(y2)});
}

void circle(DisplayList& display, Real x, Real y, Real r) {
    display.Records.push_back(CircleRecord{RecordReal(x), RecordReal(y), RecordReal(r)});
}

void Arc(DisplayList& display, Real x, Real y, Real r, Real startAngle, Real endAngle) {
    const Real a1 = DegreesToRadians(startAngle);
    const Real a2 = DegreesToRadians(endAngle);
    const Real xs = x + r * std::cos(a1), ys = y + r * std::sin(a1);
    const Real xe = x + r * std::cos(a2), ye = y + r * std::sin(a2);
    Real sweep = std::fmod(endAngle - startAngle, 360.0L);
    if (sweep < 0) sweep += 360;
    // The angles are in degrees from +x, counterclockwise through cos and sin. The sweep is
    // normalised to 0..360, so 350 to 10 gives 20 and becomes an arc. 10 to 12 gives 2, below 4,
    // and becomes a straight chord.
    if (std::fabs(sweep) < 4) {
        line(display, xs, ys, xe, ye);
        return;
    }
    // The record holds the bounding square of the circle and the start and end points, not the
    // angles.
    display.Records.push_back(ArcRecord{RecordReal(x - r), RecordReal(y - r), RecordReal(x + r),
                                        RecordReal(y + r), RecordReal(xs), RecordReal(ys), RecordReal(xe),
                                        RecordReal(ye)});
}

void Solid(DisplayList& display, Real x1, Real y1, Real x2, Real y2, Real x3, Real y3, Real x4, Real y4) {
    display.Records.push_back(SolidRecord{{RecordReal(x1), RecordReal(y1), RecordReal(x2), RecordReal(y2),
                                           RecordReal(x3), RecordReal(y3), RecordReal(x4), RecordReal(y4)}});
}

void Rectangle(DisplayList& display, Real x1, Real y1, Real x2, Real y2) {
    // Four separate lines, the last one closing back at the start corner.
    line(display, x1, y1, x2, y1);
    line(display, x2, y1, x2, y2);
    line(display, x2, y2, x1, y2);
    line(display, x1, y2, x1, y1);
}

void OutTextXY(DisplayList& display, const std::string& text, Real x, Real y) {
    display.Records.push_back(TextRecord{RecordReal(x), RecordReal(y), text});
}

void SetColor(DisplayList& display, int index) {
    // Indices outside 0..HighestColor are ignored, and so is a repeat of the current colour, which
    // records nothing.
    if (index < 0 || index > display.HighestColor || index == display.CurrentColor) return;
    display.CurrentColor = index;
    display.Records.push_back(ColorRecord{index});
}

void SetColorAcad(DisplayList& display, int cadColor) { SetColor(display, GetColorTurbo(cadColor)); }

int GetColorTurbo(int cadColor) {
    if (cadColor < 0) return 0;
    // Indices above 15 are folded: 20 becomes 20 % 16 + 1 = 5, which maps to kTurbo[5] = 9.
    // Indices 8..15 map to the index minus 7, so 9 gives 2. Negative indices give 0.
    if (cadColor > 15) cadColor = cadColor % 16 + 1;
    static constexpr int kTurbo[8] = {0, 12, 14, 10, 11, 9, 13, 15};
    return cadColor < 8 ? kTurbo[cadColor] : cadColor - 7;
}

int GetColor(const DisplayList& display) { return display.CurrentColor; }

void SetLineStyle(DisplayList& display, int style) {
    // Repeats are suppressed, as with colours and line widths.
    if (style == display.CurrentLineStyle) return;
    display.CurrentLineStyle = style;
    display.Records.push_back(LineStyleRecord{style});
}

void SetLineWidth(DisplayList& display, int width) {
    if (width == display.CurrentLineWidth) return;
    display.CurrentLineWidth = width;
    display.Records.push_back(LineWidthRecord{width});
}

int LineStyleOfName(const std::string& name) {
    std::string upper = name;
    // ASCII-only uppercasing makes the names case-insensitive. English and German names map to the
    // same style, and unknown names give 0.
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (upper == "DOTTED" || upper == "PUNKT") return 1;
    if (upper == "CENTER" || upper == "DASHDOT" || upper == "STRICHPUNKT") return 2;
    if (upper == "DASHED" || upper == "HIDDEN" || upper == "VERDECKT") return 3;
    return 0;
}

void SetLineStyleName(DisplayList& display, const std::string& name) { SetLineStyle(display, LineStyleOfName(name)); }

void SetTextStyle(DisplayList& display, int font, Real height, Real width, Real angle) {
    // Text styles are recorded on every call, without repeat suppression.
    display.Records.push_back(
        TextStyleRecord{RecordReal(height), RecordReal(width), font, RecordReal(angle)});
}

void SleepMs(DisplayList& display, int milliseconds) { display.Records.push_back(SleepRecord{milliseconds}); }

// Only stored in the list's state; it adds no record.
void SetTextSizeMode(DisplayList& display, int mode) { display.TextSizeMode = mode; }

bool GetDirection(Real angle) {
    // True only for angles strictly inside the bands around 90, 270 and -90 degrees: 90 gives
    // true, while 45 and 180 give false. Angles are not normalised, so 450 gives false.
    return (angle > 45 && angle < 135) || (angle > 225 && angle < 315) || (angle > -135 && angle < -45);
}

Real PixelXExact(const DisplayList& display, Real x) {
    // Unrounded form of PixelX.
    return (x - display.Visible.x1) * display.ScaleX + display.Viewport.x1;
}

Real PixelYExact(const DisplayList& display, Real y) {
    // y is flipped: a larger world y gives a smaller pixel row, counted up from the bottom of the
    // viewport.
    return display.Viewport.y2 - (y - display.Visible.y1) * display.ScaleY;
}

int PixelX(const DisplayList& display, Real x) {
    // Only the scaled offset is rounded, then the integer viewport origin is added.
    return Nint((x - display.Visible.x1) * display.ScaleX) + display.Viewport.x1;
}

int PixelY(const DisplayList& display, Real y) {
    return display.Viewport.y2 - Nint((y - display.Visible.y1) * display.ScaleY);
}

int PrinterX(const DisplayList& display, const PrinterPage& page, Real screenX) {
    if (display.AreaWidth == 0) return 0;
    // The margin is scaled by page.width/210 and the screen x by the page width over the drawing
    // area width. A zero area width gives 0.
    return Nint(page.width * page.marginX / 210) + Nint(page.width * screenX * page.scaleX / display.AreaWidth);
}

int PrinterY(const DisplayList& display, const PrinterPage& page, Real screenY) {
    if (display.AreaHeight == 0) return 0;
    // The margin also uses page.width, while the screen y is scaled by the page height. A zero
    // area height gives 0.
    return Nint(page.width * page.marginY / 210) + Nint(page.height * screenY * page.scaleY / display.AreaHeight);
}

bool processKey(DisplayList& display, ViewKey key) {
    PixelRect z = display.Zoom;
    // The pan step is PanFactor of the zoom size and the page step five times it. With a zoom
    // height of 480 and PanFactor 0.1 these are 48 and 240 pixels.
    const int panY = Nint(display.PanFactor * (z.y2 - z.y1));
    const int panX = Nint(display.PanFactor * (z.x2 - z.x1));
    const int pageY = Nint(5 * display.PanFactor * (z.y2 - z.y1));
    switch (key) {
        case ViewKey::Escape:
        case ViewKey::F5:
            ResetZoom(display);
            return true;
        case ViewKey::Up:  // the picture moves up: the rectangle moves down
            z.y1 -= panY, z.y2 -= panY;
            break;
        case ViewKey::Down:
            z.y1 += panY, z.y2 += panY;
            break;
        case ViewKey::PageUp:
            z.y1 -= pageY, z.y2 -= pageY;
            break;
        case ViewKey::PageDown:
            z.y1 += pageY, z.y2 += pageY;
            break;
        case ViewKey::Left:  // the picture moves left: the rectangle moves right
            z.x1 += panX, z.x2 += panX;
            break;
        case ViewKey::Right:
            z.x1 -= panX, z.x2 -= panX;
            break;
        case ViewKey::KeypadPlus:
        case ViewKey::KeypadMinus: {
            // Zooming scales the zoom rectangle about its centre: plus divides by ZoomFactor and
            // minus multiplies by it. With ZoomFactor 2 and a width of 640, plus gives a half
            // width of 160.
            const Real factor = key == ViewKey::KeypadPlus ? 1 / display.ZoomFactor : display.ZoomFactor;
            const int halfWidth = Nint((z.x2 - z.x1) * factor) / 2;
            const int halfHeight = Nint((z.y2 - z.y1) * factor) / 2;
            const int cx = (z.x1 + z.x2) / 2;
            const int cy = (z.y1 + z.y2) / 2;
            z = {cx - halfWidth, cy - halfHeight, cx + halfWidth, cy + halfHeight};
            break;
        }
    }
    SetScale(display, z.x1, z.y1, z.x2, z.y2);
    return true;
}

bool ZoomToDraggedRectangle(DisplayList& display, int x1, int y1, int x2, int y2, int clientWidth,
                            int clientHeight) {
    // A drag of zero width or height, or an empty client area, is refused.
    if (x1 == x2 || y1 == y2 || clientWidth <= 0 || clientHeight <= 0) return false;
    const PixelRect z = display.Zoom;
    auto toZoomX = [&](int x) {
        Real value = static_cast<Real>(x) / clientWidth * (z.x2 - z.x1) + z.x1;
        if (display.KeepAspect) value *= display.AspectFactor;
        return Nint(value);
    };
    auto toZoomY = [&](int y) {
        // Client y grows downward, so it is flipped against the client height before mapping into
        // the zoom rectangle.
        return Nint(static_cast<Real>(clientHeight - y) / clientHeight * (z.y2 - z.y1) + z.y1);
    };
    // The corners are sorted, so the drag may go in any direction.
    int zx1 = toZoomX(std::min(x1, x2)), zx2 = toZoomX(std::max(x1, x2));
    int zy1 = toZoomY(std::max(y1, y2)), zy2 = toZoomY(std::min(y1, y2));
    SetScale(display, zx1, zy1, zx2, zy2);
    return true;
}

std::string DisplayRecordText(const DisplayRecord& record) {
    // The record code, then ';'-separated fields in the order the parser reads them. A line from
    // (0,0) to (1,2) gives "<code>;0;0;1;2".
    std::string text = std::to_string(RecordCode(record));
    auto reals = [&](std::initializer_list<double> values) {
        for (double value : values) AppendReal(text, value);
    };
    std::visit(
        [&](const auto& r) {
            using R = std::decay_t<decltype(r)>;
            if constexpr (std::is_same_v<R, CircleRecord>) {
                reals({r.x, r.y, r.r});
            } else if constexpr (std::is_same_v<R, LineRecord>) {
                reals({r.x1, r.y1, r.x2, r.y2});
            } else if constexpr (std::is_same_v<R, ArcRecord>) {
                reals({r.left, r.bottom, r.right, r.top, r.startX, r.startY, r.endX, r.endY});
            } else if constexpr (std::is_same_v<R, TextRecord>) {
                reals({r.x, r.y});
                text += ';';
                // The text is written unescaped as the last field, which Rest reads back whole.
                text += r.text;
            } else if constexpr (std::is_same_v<R, SolidRecord>) {
                for (double value : r.corners) AppendReal(text, value);
            } else if constexpr (std::is_same_v<R, ColorRecord>) {
                AppendInt(text, r.index);
            } else if constexpr (std::is_same_v<R, TextStyleRecord>) {
                reals({r.height, r.width});
                AppendInt(text, r.font);
                AppendReal(text, r.angle);
            } else if constexpr (std::is_same_v<R, WindowRecord>) {
                for (int value : {r.viewportX1, r.viewportY1, r.viewportX2, r.viewportY2})
                    AppendInt(text, value);
                reals({r.x1, r.y1, r.x2, r.y2});
            } else if constexpr (std::is_same_v<R, LineStyleRecord>) {
                AppendInt(text, r.style);
            } else if constexpr (std::is_same_v<R, LineWidthRecord>) {
                AppendInt(text, r.width);
            } else {
                static_assert(std::is_same_v<R, SleepRecord>);
                AppendInt(text, r.milliseconds);
            }
        },
        record);
    return text;
}

std::optional<DisplayRecord> ParseDisplayRecord(std::string_view text) {
    const char* end = text.data() + text.size();
    int code = 0;
    // The code must stand at the very start of the text: leading blanks make the parse fail.
    const auto [codeEnd, codeError] = std::from_chars(text.data(), end, code);
    if (codeError != std::errc()) return std::nullopt;
    FieldReader f(codeEnd, end);
    std::optional<DisplayRecord> result;
    switch (code) {
        case kRecordCircle: {
            CircleRecord r;
            if (f.Number(r.x) && f.Number(r.y) && f.Number(r.r)) result = r;
            break;
        }
        case kRecordLine: {
            LineRecord r;
            if (f.Number(r.x1) && f.Number(r.y1) && f.Number(r.x2) && f.Number(r.y2)) result = r;
            break;
        }
        case kRecordArc: {
            ArcRecord r;
            if (f.Number(r.left) && f.Number(r.bottom) && f.Number(r.right) && f.Number(r.top) &&
                f.Number(r.startX) && f.Number(r.startY) && f.Number(r.endX) && f.Number(r.endY))
                result = r;
            break;
        }
        case kRecordText: {
            TextRecord r;
            if (f.Number(r.x) && f.Number(r.y) && f.Rest(r.text)) result = std::move(r);
            break;
        }
        case kRecordSolid: {
            SolidRecord r;
            // Stops at the first corner that does not parse.
            if (std::all_of(r.corners.begin(), r.corners.end(),
                            [&](double& value) { return f.Number(value); }))
                result = r;
            break;
        }
        case kRecordColor: {
            ColorRecord r;
            if (f.Whole(r.index)) result = r;
            break;
        }
        case kRecordTextStyle: {
            TextStyleRecord r;
            if (f.Number(r.height) && f.Number(r.width) && f.Whole(r.font) && f.Number(r.angle)) result = r;
            break;
        }
        case kRecordWindow: {
            WindowRecord r;
            if (f.Whole(r.viewportX1) && f.Whole(r.viewportY1) && f.Whole(r.viewportX2) &&
                f.Whole(r.viewportY2) && f.Number(r.x1) && f.Number(r.y1) && f.Number(r.x2) && f.Number(r.y2))
                result = r;
            break;
        }
        case kRecordLineStyle: {
            LineStyleRecord r;
            if (f.Whole(r.style)) result = r;
            break;
        }
        case kRecordLineWidth: {
            LineWidthRecord r;
            if (f.Whole(r.width)) result = r;
            break;
        }
        case kRecordSleep: {
            SleepRecord r;
            if (f.Whole(r.milliseconds)) result = r;
            break;
        }
        default:
            // An unknown code leaves the result empty, so the parse fails.
            break;
    }
    // Also refuses a record that has extra fields after its last expected one.
    if (!f.AtEnd()) return std::nullopt;
    return result;
}

bool ApplyWindowRecord(DisplayList& display, const WindowRecord& record) {
    // Like SetWindow, but from a recorded window: it adds no record, keeps KeepAspect and
    // reapplies the current zoom instead of resetting it.
    if (record.x2 == record.x1 || record.y2 == record.y1) return false;
    display.Viewport = {record.viewportX1, record.viewportY1, record.viewportX2, record.viewportY2};
    display.World = {record.x1, record.y1, record.x2, record.y2};
    const PixelRect z = display.Zoom;
    SetScale(display, z.x1, z.y1, z.x2, z.y2);
    return true;
}

}  // namespace doza
