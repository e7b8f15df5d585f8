// What every CAD writer does unless its format has something of its own: polylines as lines
// and arcs, texts as wide as the CAD text width factor makes them.
#include "cad/cad_writer.h"

#include "config/settings.h"
#include "graphics/vector_geometry.h"
#include "report/math_functions.h"
#include "report/message_log.h"

namespace doza {

Real CadWriter::TextWidthFactor(const Settings& settings) const { return settings.CadTextWidthFactor; }

void CadWriter::PolylineBegin(int flags) {
    polyline_ = {};
    polyline_.flags = flags;
}

void CadWriter::Vertex(Real x, Real y, Real angle) {
    if (polyline_.vertices == 0) {
        polyline_.firstX = x;
        polyline_.firstY = y;
    } else {
        PolylineSegment(x, y, polyline_.angle);
    }
    polyline_.lastX = x;
    polyline_.lastY = y;
    polyline_.angle = angle;
    ++polyline_.vertices;
}

void CadWriter::PolylineEnd() {
    // A closed polyline is closed with the bulge of its last vertex.
    if ((polyline_.flags & 1) != 0 && polyline_.vertices > 1)
        PolylineSegment(polyline_.firstX, polyline_.firstY, polyline_.angle);
}

void CadWriter::PolylineSegment(Real x, Real y, Real angle) {
    if (angle == 0) {
        Line(polyline_.lastX, polyline_.lastY, x, y);
    } else {
        MessageLog unreported;
        const auto arc = GetArcCenter(messages_ ? *messages_ : unreported, RadToDeg(angle), polyline_.lastX,
                                      polyline_.lastY, x, y);
        // Coinciding vertices give an arc without radius, which is no entity.
        if (arc && arc->radius != 0)
            Arc(arc->centerX, arc->centerY, RadToDeg(arc->startAngle), RadToDeg(arc->endAngle), arc->radius);
    }
    polyline_.lastX = x;
    polyline_.lastY = y;
}

}  // namespace doza
