// The graphics window's display list: the recorded drawing that painting replays, and the view
// state that maps world coordinates onto the drawing surface. No toolkit here; the window paints.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/real.h"

namespace doza {

struct Settings;

// Record codes of the display list, as its text form numbers them.
enum DisplayCode {
    kRecordCircle = 3,
    kRecordLine = 4,
    kRecordArc = 5,
    kRecordText = 6,
    kRecordSolid = 7,
    kRecordColor = 8,
    kRecordTextStyle = 9,
    kRecordWindow = 10,
    kRecordLineStyle = 11,
    kRecordLineWidth = 12,
    kRecordSleep = 13,
};

// Pixel rectangle (integer units).
struct PixelRect {
    int x1 = 0, y1 = 0, x2 = 1, y2 = 1;
    bool operator==(const PixelRect&) const = default;
};

// World rectangle (drawing units).
struct WorldRect {
    Real x1 = 0, y1 = 0, x2 = 1, y2 = 1;
    bool operator==(const WorldRect&) const = default;
};

// The records, one type per code. Reals are held as the text form of the list gives them
// (general format, 8 significant digits); a value beyond what that carries is NaN, and painting
// skips a record with a value that is not finite.
struct CircleRecord {
    double x = 0, y = 0, r = 0;
    bool operator==(const CircleRecord&) const = default;
};
struct LineRecord {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const LineRecord&) const = default;
};
// The box of the circle (lower left and upper right corner), the start and the end point.
struct ArcRecord {
    double left = 0, bottom = 0, right = 0, top = 0;
    double startX = 0, startY = 0, endX = 0, endY = 0;
    bool operator==(const ArcRecord&) const = default;
};
struct TextRecord {
    double x = 0, y = 0;
    std::string text;
    bool operator==(const TextRecord&) const = default;
};
struct SolidRecord {
    std::array<double, 8> corners{};  // x and y of four corners
    bool operator==(const SolidRecord&) const = default;
};
struct ColorRecord {
    int index = 0;
    bool operator==(const ColorRecord&) const = default;
};
struct TextStyleRecord {
    double height = 0, width = 0;
    int font = 0;
    double angle = 0;
    bool operator==(const TextStyleRecord&) const = default;
};
struct WindowRecord {
    int viewportX1 = 0, viewportY1 = 0, viewportX2 = 0, viewportY2 = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // world window
    bool operator==(const WindowRecord&) const = default;
};
struct LineStyleRecord {
    int style = 0;
    bool operator==(const LineStyleRecord&) const = default;
};
struct LineWidthRecord {
    int width = 1;
    bool operator==(const LineWidthRecord&) const = default;
};
struct SleepRecord {
    int milliseconds = 0;
    bool operator==(const SleepRecord&) const = default;
};

// In the order of their codes, so that the code is the alternative's index plus 3.
using DisplayRecord =
    std::variant<CircleRecord, LineRecord, ArcRecord, TextRecord, SolidRecord, ColorRecord, TextStyleRecord,
                 WindowRecord, LineStyleRecord, LineWidthRecord, SleepRecord>;

inline int RecordCode(const DisplayRecord& record) {
    return static_cast<int>(record.index()) + kRecordCircle;
}

inline constexpr int kNoColor = -1;
inline constexpr int kNoLineStyle = 99;

struct DisplayList {
    std::vector<DisplayRecord> Records;

    // Display settings (taken from the configuration by ResetView).
    int AreaWidth = 1015;   // drawing surface in pixels
    int AreaHeight = 677;
    Real ZoomFactor = 1.2L;
    Real PanFactor = 0.1L;
    bool ColorMode = true;
    int HighestColor = 16;
    int BackgroundColor = 0;
    Real GraphicsTextWidthFactor = 0.8L;
    Real TextHeightFactor = 1.0L;

    // View state.
    PixelRect Viewport{0, 0, 1, 1};
    WorldRect World{0, 0, 1, 1};
    PixelRect Zoom{0, 0, 640, 480};  // part of the viewport enlarged to fill it, y upwards
    WorldRect Visible{0, 0, 1, 1};   // world rectangle currently shown
    Real ScaleX = 1, ScaleY = 1;     // pixels per world unit
    bool KeepAspect = true;
    Real PixelAspect = 1;   // dots per inch across over down; keep-aspect makes scales look equal
    Real AspectFactor = 1;  // set by Header, used by the rubber band
    WorldRect SavedLimit{0, 0, 1, 1};
    PixelRect SavedViewport{0, 0, 1, 1};

    // Last values written to the list; repeats are not recorded.
    int CurrentColor = kNoColor;
    int CurrentLineStyle = kNoLineStyle;
    int CurrentLineWidth = 1;

    int TextSizeMode = 0;  // stored only
};

// Resets the view state and takes the display settings from the configuration.
void ResetView(DisplayList& display, const Settings& settings);
// Empties the list; the repeat suppression starts afresh because a replay starts from defaults.
void Clear(DisplayList& display);

// Viewport from area fractions (y upwards) and world window; appends a record 10.
// A degenerate world window (equal x or equal y limits) changes nothing and returns false.
bool SetWindow(DisplayList& display, bool keepAspect, bool inset, Real fx1, Real fy1, Real fx2, Real fy2,
               Real wx1, Real wy1, Real wx2, Real wy2);
// The usual window of a drawing: keep aspect, inset, full area; saves the limits.
bool Header(DisplayList& display, Real x1, Real y1, Real x2, Real y2);
void ReSetWindow(DisplayList& display);
// Sets the zoom rectangle; ignored when it has no width or no height.
void SetScale(DisplayList& display, int zx1, int zy1, int zx2, int zy2);
void ResetZoom(DisplayList& display);
void SaveLimit(DisplayList& display);
bool RestoreLimit(DisplayList& display);
void SaveViewPort(DisplayList& display);
void RetrieveViewPort(DisplayList& display);
void Regen(DisplayList& display);

// A length given as a share of the world window.
Real EinX(const DisplayList& display, Real fraction);
Real EinY(const DisplayList& display, Real fraction);

// Drawing records in world coordinates.
void line(DisplayList& display, Real x1, Real y1, Real x2, Real y2);
void circle(DisplayList& display, Real x, Real y, Real r);
// Counter-clockwise arc, angles in degrees; sweeps below 4 degrees become their chord.
void Arc(DisplayList& display, Real x, Real y, Real r, Real startAngle, Real endAngle);
void Solid(DisplayList& display, Real x1, Real y1, Real x2, Real y2, Real x3, Real y3, Real x4, Real y4);
void Rectangle(DisplayList& display, Real x1, Real y1, Real x2, Real y2);
void OutTextXY(DisplayList& display, const std::string& text, Real x, Real y);

// Attributes; colour, line style and width are recorded only when they change.
void SetColor(DisplayList& display, int index);
void SetColorAcad(DisplayList& display, int cadColor);
int GetColorTurbo(int cadColor);
int GetColor(const DisplayList& display);
void SetLineStyle(DisplayList& display, int style);
void SetLineWidth(DisplayList& display, int width);
// Line style of a CAD line type name: 1 dotted, 2 dash-dot, 3 dashed, else 0.
int LineStyleOfName(const std::string& name);
void SetLineStyleName(DisplayList& display, const std::string& name);
void SetTextStyle(DisplayList& display, int font, Real height, Real width, Real angle);
void SleepMs(DisplayList& display, int milliseconds);
void SetTextSizeMode(DisplayList& display, int mode);

// True for angles (degrees) in (45, 135), (225, 315) or (-135, -45): a mostly vertical direction.
bool GetDirection(Real angle);

// Window mapping: world to pixel, and before rounding (for the printer mapping).
Real PixelXExact(const DisplayList& display, Real x);
Real PixelYExact(const DisplayList& display, Real y);
int PixelX(const DisplayList& display, Real x);
int PixelY(const DisplayList& display, Real y);

// Screen pixel to printer pixel; margins in mm, both taken with the page width over 210 mm.
struct PrinterPage {
    int width = 0, height = 0;        // page size in printer pixels
    Real scaleX = 1, scaleY = 1;      // print scale factors
    Real marginX = 0, marginY = 0;    // left and top margin in mm
};
int PrinterX(const DisplayList& display, const PrinterPage& page, Real screenX);
int PrinterY(const DisplayList& display, const PrinterPage& page, Real screenY);

// Keyboard commands of the window.
enum class ViewKey { Escape, F5, Up, Down, PageUp, PageDown, Left, Right, KeypadPlus, KeypadMinus };
// Changes the zoom rectangle; true when the window must repaint.
bool processKey(DisplayList& display, ViewKey key);
// Zoom by a dragged rubber band (client pixels, y downwards). False when it has no area.
bool ZoomToDraggedRectangle(DisplayList& display, int x1, int y1, int x2, int y2, int clientWidth,
                            int clientHeight);

// The text form of a record: its code and its fields, separated by ";"; the text of a text
// record is the rest of the line and may hold ";".
std::string DisplayRecordText(const DisplayRecord& record);
// Reads the text form; nothing for an unknown code, a missing or extra field, a field that is
// no number (no whole number where the record holds one) or a real beyond the range of double.
std::optional<DisplayRecord> ParseDisplayRecord(std::string_view text);

// What the replay does at a record 10: take viewport and world window and re-apply the zoom
// rectangle. False (the replay stops) for a degenerate world window.
bool ApplyWindowRecord(DisplayList& display, const WindowRecord& record);

}  // namespace doza
