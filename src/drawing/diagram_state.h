// Placement and world limits of the current diagram, the limits the user last entered, and the
// polygon of the hatching routines.
#pragma once

#include <array>
#include <vector>

#include "base/real.h"

namespace doza {

// The axis limits last confirmed in the limits dialog; kept for the whole run.
struct UserDiagramLimits {
    Real xmin = 0, ymin = 0, xmax = 1, ymax = 1;
};

// Corner points of the polygon to hatch; callers fill it, then call HatchPoints/HatchPolygon.
inline constexpr int kHatchPointSlots = 50;
struct HatchPoint {
    Real x = 0, y = 0;
};
struct HatchState {
    std::array<HatchPoint, kHatchPointSlots> Points{};
    int StoredCount = 0;  // used by HatchPoints when it is given 0
};

struct DiagramState {
    Real W = 160;  // width of the diagram area (drawing units)
    Real H = 120;  // height of the diagram area
    Real x0 = 0;   // drawing x of the area's left edge (world xmin maps here)
    Real y0 = 0;   // drawing y of the area's bottom edge (world ymin maps here)
    Real xmin = 0, xmax = 1, ymin = 0, ymax = 1;  // world limits
    Real xrange = 1, yrange = 1;                  // xmax - xmin, ymax - ymin
    Real xstep = 1;                               // x tick step of the last chart
    Real ystep = 1;                               // y tick step of the last chart
    Real lastX = 0, lastY = 0;                    // world position of the current point
    // Drawing boxes (x1, y1, x2, y2) of the point labels of the current chart, so that a label
    // never lies on an earlier one.
    std::vector<std::array<Real, 4>> MarkLabels;

    // Not touched by DiaReset.
    UserDiagramLimits UserLimits;
    HatchState Hatch;
};

}  // namespace doza
