// The screen device: entities recorded into the graphics window's display list.
#include "cad/screen_writer.h"

#include "cad/dxf_writer.h"
#include "graphics/display_list.h"

namespace doza {

void ScreenWriter::Line(Real x1, Real y1, Real x2, Real y2) { line(display_, x1, y1, x2, y2); }

void ScreenWriter::Line3D(Real x1, Real y1, Real, Real x2, Real y2, Real) { line(display_, x1, y1, x2, y2); }

void ScreenWriter::Circle(Real x, Real y, Real r) { circle(display_, x, y, r); }

void ScreenWriter::Arc(Real x, Real y, Real startAngle, Real endAngle, Real r) {
    // A full circle given as an arc is a circle here as in the files (the window's own arc
    // would draw it as a point).
    if (IsFullCircle(startAngle, endAngle))
        circle(display_, x, y, r);
    else
        doza::Arc(display_, x, y, r, startAngle, endAngle);
}

void ScreenWriter::Text(const std::string& text, Real x, Real y, const CadTextAttributes&) {
    OutTextXY(display_, text, x, y);
}

void ScreenWriter::Solid(const std::array<Real, 8>& c) {
    doza::Solid(display_, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]);
}

}  // namespace doza
