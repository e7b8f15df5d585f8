// Plane geometry shared by the graphics window and the CAD layer: the arc through two points.
#include "graphics/vector_geometry.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "report/message_log.h"

namespace doza {

namespace {
constexpr Real kPi = 3.14159265358979323846264338327950288L;
}

std::optional<ArcThroughPoints> GetArcCenter(MessageLog& log, Real dphi, Real x1, Real y1, Real x2, Real y2) {
    const Real half = dphi * kPi / 360;
    const Real sinHalf = std::sin(half);
    if (sinHalf == 0) {
        char text[64];
        std::snprintf(text, sizeof text, "Fehler in GetArcCenter (dphi = %.6Lg ! ", dphi);
        PostMessageLine(log, text);
        return std::nullopt;
    }
    const Real dx = x2 - x1, dy = y2 - y1;
    const Real l12 = std::hypot(dx, dy);
    const Real mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    ArcThroughPoints arc;
    if (l12 == 0) {
        PostMessageLine(log, "GetArcCenter l12=0");
        arc.centerX = mx;
        arc.centerY = my;
        return arc;
    }
    // The centre lies on the chord's perpendicular bisector, to the left for a
    // counter-clockwise arc below 180 degrees.
    const Real cosHalf = std::cos(half);
    const Real distance = std::fabs(cosHalf) < 1e-18L ? 0 : (l12 / 2) * cosHalf / sinHalf;
    arc.centerX = mx - dy / l12 * distance;
    arc.centerY = my + dx / l12 * distance;
    arc.radius = std::fabs(l12 / 2 / sinHalf);
    Real a1 = std::atan2(y1 - arc.centerY, x1 - arc.centerX);
    Real a2 = std::atan2(y2 - arc.centerY, x2 - arc.centerX);
    if (dphi < 0) std::swap(a1, a2);
    arc.startAngle = a1;
    arc.endAngle = a2;
    return arc;
}

}  // namespace doza
