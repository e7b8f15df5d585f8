// One output format of the CAD entity layer: the abstract writer that every device implements.
// Coordinates arrive with the drawing origin added and texts already aligned (and converted
// where the writer asks for it). The layer asks the writer what the device is instead of
// testing the device; what most devices do without an entity of their own (polylines) the
// writer does by default.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "base/real.h"

namespace doza {

struct MessageLog;
struct Settings;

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

// A text style as the drawing sets it: font number, character width and height, angle.
struct CadTextStyle {
    int font = 2;
    Real width = 0, height = 0, angle = 0;
    bool operator==(const CadTextStyle&) const = default;
};

// A line of text that a device puts under every drawing, drawn like any text of the drawing.
struct CadFooter {
    int layer = 0;
    std::string text;
    Real x = 0, y = 0;           // start of the baseline
    Real width = 0, height = 0;  // character width and height
};

class CadWriter {
public:
    virtual ~CadWriter() = default;

    // What the device is.
    // Texts go out converted by the CAD text mode (files for other programs); false keeps the
    // program's own code page (the screen and its block files).
    virtual bool ConvertsTexts() const { return true; }
    // Blocks are definitions in the output and inserts refer to them. False: the layer records
    // every block into a temporary block file and draws it out at each insert (the screen).
    virtual bool HoldsBlockDefinitions() const { return true; }
    // The output is a sheet to look at (the window, the plot): it gets the configured border
    // around the extents and the logo blocks.
    virtual bool DrawsSheetFrame() const { return false; }
    // Width of a character over its height as the device shows texts.
    virtual Real TextWidthFactor(const Settings& settings) const;
    // The footer of every drawing on this device, none by default.
    virtual std::optional<CadFooter> Footer(const CadExtents& /*extents*/) const { return std::nullopt; }

    // Section structure; `fileName` is the output file's name without folder and extension.
    // False from `Header` when the device cannot show the extents (no width or no height).
    virtual bool Header(const CadExtents& /*extents*/, const std::string& /*fileName*/) { return true; }
    virtual void Tables(int /*kind*/) {}
    virtual void BeginBlocks() {}
    virtual void EndBlocks() {}
    virtual void BeginBlock(const std::string& /*name*/) {}
    virtual void EndBlock() {}
    virtual void BeginEntities() {}

    // Layer number (0..31) and its name as DXF group 8.
    virtual void SetLayer(int /*layer*/, const std::string& /*name*/) {}
    // Line style (0 solid, 1 dotted, 2 dash-dot, 3 dashed) and text style of the following
    // entities, for devices that draw with a pen and a font; files take the layer's line type
    // and the attributes that come with each text.
    virtual void SetPenStyle(int /*style*/) {}
    virtual void SetTextStyle(const CadTextStyle& /*style*/) {}
    // The text style last set, so that a replayed block can give the drawing's style back.
    virtual CadTextStyle TextStyle() const { return {}; }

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

    // Polylines: flags bit 0 closes the polyline; `angle` is the included angle in radians of the
    // arc from this vertex to the next, 0 straight. By default they become lines and arcs.
    virtual void PolylineBegin(int flags);
    virtual void Vertex(Real x, Real y, Real angle);
    virtual void PolylineEnd();

    // Writes the end of the file and puts it in place. False when writing failed; `Error`
    // then holds the message and the target file is left as it was.
    virtual bool Finish() = 0;
    virtual std::string Error() const { return {}; }

    // Where the polylines drawn as arcs report arcs that cannot be constructed.
    void SetMessageLog(MessageLog& log) { messages_ = &log; }

private:
    // A segment of a polyline drawn as lines and arcs, from the last vertex to (x, y).
    void PolylineSegment(Real x, Real y, Real angle);

    MessageLog* messages_ = nullptr;
    struct Polyline {
        int flags = 0;
        int vertices = 0;
        Real firstX = 0, firstY = 0;
        Real lastX = 0, lastY = 0;
        Real angle = 0;  // of the segment starting at the last vertex
    } polyline_;
};

}  // namespace doza
