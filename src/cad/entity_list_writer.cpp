// The text entity list writer: one keyword and its TAB-separated fields per line.
#include "cad/entity_list_writer.h"

#include "cad/cad_numbers.h"
#include "cad/dxf_writer.h"

namespace doza {

// Resets line_ to the keyword, then adds a TAB and a fixed-point number for each value, with the
// configured decimals and separator: LINE gets four fields, SOLID eight.
void EntityListWriter::Build(const char* keyword, std::initializer_list<Real> values) {
    line_ = keyword;
    for (Real value : values) {
        line_ += '\t';
        AppendFixed(line_, value, decimals_, separator_);
    }
}

void EntityListWriter::Fields(const char* keyword, std::initializer_list<Real> values) {
    Build(keyword, values);
    out_.WriteLine(line_);
}

bool EntityListWriter::Header(const CadExtents& e, const std::string&) {
    // The drawing's extents, xmin ymin xmax ymax, on the first line.
    Fields("MINMAX", {e.xmin, e.ymin, e.xmax, e.ymax});
    return true;
}

void EntityListWriter::BeginBlock(const std::string& name) { out_.WriteLine("BLOCK\t" + name); }

void EntityListWriter::Line(Real x1, Real y1, Real x2, Real y2) { Fields("LINE", {x1, y1, x2, y2}); }

void EntityListWriter::Line3D(Real x1, Real y1, Real z1, Real x2, Real y2, Real z2) {
    Fields("3D_LINE", {x1, y1, z1, x2, y2, z2});
}

void EntityListWriter::Circle(Real x, Real y, Real r) { Fields("CIRCLE", {x, y, r}); }

void EntityListWriter::Arc(Real x, Real y, Real startAngle, Real endAngle, Real r) {
    // ARC fields run x, y, r, start, end, which is not the parameter order; a full circle becomes
    // a CIRCLE line.
    if (IsFullCircle(startAngle, endAngle))
        Circle(x, y, r);
    else
        Fields("ARC", {x, y, r, startAngle, endAngle});
}

// The attributes are not written, only position and text.
void EntityListWriter::Text(const std::string& text, Real x, Real y, const CadTextAttributes&) {
    Build("TEXT", {x, y});
    line_ += '\t';
    // A TAB or line break inside the text would break the record into false fields or lines.
    for (char c : text) line_ += (c == '\t' || c == '\r' || c == '\n') ? ' ' : c;
    out_.WriteLine(line_);
}

void EntityListWriter::Solid(const std::array<Real, 8>& c) {
    Fields("SOLID", {c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]});
}

void EntityListWriter::Insert(const std::string& name, Real x, Real y, Real rotation, Real xScale, Real yScale) {
    // The name is a string field, so it goes in here ahead of the five numbers instead of through
    // Build.
    line_ = "INSERT\t" + name;
    for (Real value : {x, y, rotation, xScale, yScale}) {
        line_ += '\t';
        AppendFixed(line_, value, decimals_, separator_);
    }
    out_.WriteLine(line_);
}

bool EntityListWriter::Finish() {
    // EOF closes the list; the result is whether the replaced file was committed.
    out_.WriteLine("EOF");
    return out_.Commit();
}

}  // namespace doza
