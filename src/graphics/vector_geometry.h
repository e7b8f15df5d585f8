// Plane geometry of the graphics window shared with the CAD layer: the arc through two points.
#pragma once

#include <optional>

#include "base/real.h"

namespace doza {

struct MessageLog;

struct ArcThroughPoints {
    Real centerX = 0, centerY = 0, radius = 0;
    Real startAngle = 0, endAngle = 0;  // radians, counter-clockwise from start to end
};

// The arc with the included angle `dphi` (degrees; positive counter-clockwise) from the first
// point to the second. A zero angle has no arc: a message line is posted and nothing returned.
// Coinciding points post a message and give the midpoint as centre.
std::optional<ArcThroughPoints> GetArcCenter(MessageLog& log, Real dphi, Real x1, Real y1, Real x2, Real y2);

}  // namespace doza
