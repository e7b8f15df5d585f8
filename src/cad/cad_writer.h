// One output format of the CAD entity layer: the abstract writer that every device implements.
// Coordinates arrive with the drawing origin added and texts already aligned and converted.
#pragma once

#include <array>
#include <string>

#include "base/real.h"

namespace doza {

struct CadExtents {
    Real xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    Real Width() const { return xmax - xmin; }
    Real Height() const { return ymax - ymin; }
};

// Text attributes in force for a text entity (heights in drawing units, angles in degrees).
struct CadTextAttributes {
    Real height = 5;
    Real widthFactor = 1;
    Real rotation = 0;
    Real oblique = 0;
};

class CadWriter {
public:
    virtual ~CadWriter() = default;

    // Section structure; `fileName` is the output file's name without folder and extension.
    virtual void Header(const CadExtents& /*extents*/, const std::string& /*fileName*/) {}
    virtual void Tables(int /*kind*/) {}
    virtual void BeginBlocks() {}
    virtual void EndBlocks() {}
    virtual void BeginBlock(const std::string& /*name*/) {}
    virtual void EndBlock() {}
    virtual void BeginEntities() {}

    // Layer number (0..31) and its name as DXF group 8.
    virtual void SetLayer(int /*layer*/, const std::string& /*name*/) {}

    virtual void Line(Real x1, Real y1, Real x2, Real y2) = 0;
    virtual void Line3D(Real x1, Real y1, Real z1, Real x2, Real y2, Real z2) = 0;
    virtual void Circle(Real x, Real y, Real r) = 0;
    // Counter-clockwise, angles in degrees.
    virtual void Arc(Real x, Real y, Real startAngle, Real endAngle, Real r) = 0;
    // A left-aligned text at its baseline start.
    virtual void Text(const std::string& text, Real x, Real y, const CadTextAttributes& attributes) = 0;
    // Four corners in DXF SOLID order (the outline runs 1-2-4-3).
    virtual void Solid(const std::array<Real, 8>& corners) = 0;
    virtual void Insert(const std::string& name, Real x, Real y, Real rotation, Real xScale, Real yScale) = 0;

    // Polylines (written as such by DXF only; the layer sends other writers lines and arcs).
    virtual void PolylineBegin(int /*flags*/) {}
    virtual void Vertex(Real /*x*/, Real /*y*/, Real /*bulge*/) {}
    virtual void PolylineEnd() {}

    // Writes the end of the file and puts it in place. False when writing failed; `Error`
    // then holds the message and the target file is left as it was.
    virtual bool Finish() = 0;
    virtual std::string Error() const { return {}; }
};

}  // namespace doza
