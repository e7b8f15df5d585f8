// Hatching: a closed polygon outlined and filled with parallel section lines, through the CAD
// layer. The polygon lives in ctx.diagram.Hatch (at most 50 points; an open polygon needs one
// free slot to be closed).
#pragma once

#include "base/real.h"

namespace doza {

struct AppContext;

// The rectangle (x1, y1)-(x2, y2) hatched; a spacing of 0 becomes the integer nearest to
// a fifth of the longer side.
void HatchRectangle(AppContext& ctx, Real x1, Real y1, Real x2, Real y2, Real spacing, Real angle);
// HatchPolygon of the first n points; n = 0 takes the stored count.
void HatchPoints(AppContext& ctx, int n, Real spacing, Real angle);
// Outline on layer 5, hatch lines on layer 3 at `angle` degrees, `spacing` apart measured
// across the lines (0: ten lines). Angle 0 (and vertical lines) draw only the outline.
void HatchPolygon(AppContext& ctx, int n, Real spacing, Real angle);

}  // namespace doza
