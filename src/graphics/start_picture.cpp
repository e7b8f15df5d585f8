// The logo figure: a wave spring ring seen from above with one wave turn drawn across it, and
// the program's name beneath. Our own design, drawn from lines, circles and text only.
#include "graphics/start_picture.h"

#include <cmath>
#include <numbers>

#include "graphics/display_list.h"

namespace doza {

namespace {

constexpr int kRingColor = 1;   // dark blue
constexpr int kWaveColor = 12;  // red
constexpr int kTextColor = 9;   // blue

}  // namespace

void DrawZoltremLogo(DisplayList& display) {
    Header(display, -1, -1, 38, 33);
    const Real cx = 18.5L, cy = 19.0L;

    SetLineWidth(display, 2);
    SetColor(display, kRingColor);
    circle(display, cx, cy, 11.5L);
    circle(display, cx, cy, 8.5L);

    // Three waves across the ring, as the strip runs up and down between its two planes.
    SetColor(display, kWaveColor);
    constexpr int kSteps = 120;
    const Real x0 = cx - 15, x1 = cx + 15, amplitude = 3.2L;
    Real px = x0, py = cy;
    for (int i = 1; i <= kSteps; ++i) {
        const Real x = x0 + (x1 - x0) * i / kSteps;
        const Real y = cy + amplitude * std::sin(3 * 2 * std::numbers::pi_v<Real> * (x - x0) / (x1 - x0));
        line(display, px, py, x, y);
        px = x;
        py = y;
    }
    SetLineWidth(display, 1);

    SetColor(display, kTextColor);
    SetTextStyle(display, 1, 2.6L, 2.2L, 0);
    OutTextXY(display, "doza13", cx - 7.2L, 3.6L);
    SetTextStyle(display, 1, 1.2L, 1.0L, 0);
    OutTextXY(display, "Wellfedern", cx - 5.2L, 0.8L);
}

void DrawStartPicture(DisplayList& display) {
    SetWindow(display, true, true, 0.1L, 0.05L, 0.95L, 0.95L, 0, 0, 36.9L, 32);
    DrawZoltremLogo(display);
}

}  // namespace doza
