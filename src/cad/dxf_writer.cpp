// The DXF writer: HEADER, TABLES, BLOCKS and ENTITIES sections, and the screen device's block files.
#include "cad/dxf_writer.h"

#include <cmath>

#include "cad/cad_numbers.h"
#include "report/number_format.h"
#include "report/text_functions.h"

namespace doza {

// Each comparison allows 0.00001: (90, 90) and (0, 359.999995) count as full circles, (0, 359.99)
// does not.
bool IsFullCircle(Real startAngle, Real endAngle) {
    auto near = [](Real a, Real b) { return std::fabs(a - b) < 0.00001L; };
    return near(startAngle, endAngle) || (near(startAngle, 0) && near(endAngle, 360)) ||
           (near(startAngle, 360) && near(endAngle, 0));
}

// The copy is changed so that FormatAuto in Text always writes the decimal point that DXF readers
// expect, whatever the user chose.
DxfWriter::DxfWriter(const Settings& settings, Kind kind) : settings_(settings), kind_(kind) {
    settings_.DecimalSeparator = 1;
}

void DxfWriter::Pair(int code, std::string_view value) {
    // The group code right-aligned in three characters.
    char line[8];
    int length = 0;
    // Codes 8, 40 and 100 become "  8", " 40" and "100".
    if (code < 100) line[length++] = ' ';
    if (code < 10) line[length++] = ' ';
    const std::string digits = std::to_string(code);
    for (char c : digits) line[length++] = c;
    out_.WriteLine(std::string_view(line, static_cast<std::size_t>(length)));
    out_.WriteLine(value);
}

void DxfWriter::RealPair(int code, Real value) {
    // number_ is a reused scratch buffer, cleared first so only this value is written, with
    // CadDecimals decimals.
    number_.clear();
    AppendFixed(number_, value, settings_.CadDecimals);
    Pair(code, number_);
}

void DxfWriter::IntPair(int code, int value) { Pair(code, std::to_string(value)); }

// Every entity, and the BLOCK record, starts this way, so SetLayer must come before a record for
// it to land on that layer; until then the layer is "0".
void DxfWriter::Record(std::string_view name) {
    Pair(0, name);
    Pair(8, layerName_);
}

bool DxfWriter::Header(const CadExtents& e, const std::string&) {
    Pair(0, "SECTION");
    Pair(2, "HEADER");
    // The same extents serve as drawing extents and as limits; the file name argument is not used.
    Pair(9, "$EXTMIN");
    RealPair(10, e.xmin);
    RealPair(20, e.ymin);
    Pair(9, "$EXTMAX");
    RealPair(10, e.xmax);
    RealPair(20, e.ymax);
    Pair(9, "$LIMMIN");
    RealPair(10, e.xmin);
    RealPair(20, e.ymin);
    Pair(9, "$LIMMAX");
    RealPair(10, e.xmax);
    RealPair(20, e.ymax);
    Pair(9, "$LTSCALE");
    Pair(40, "15");
    Pair(0, "ENDSEC");
    return true;
}

void DxfWriter::LayerEntry(const std::string& name, int color, const char* lineType) {
    Pair(0, "LAYER");
    Pair(2, name);
    Pair(70, "0");
    // LayerMonochrome puts every layer on color 1.
    IntPair(62, settings_.LayerMonochrome ? 1 : color);
    Pair(6, lineType);
}

void DxfWriter::Tables(int kind) {
    Pair(0, "SECTION");
    Pair(2, "TABLES");
    Pair(0, "TABLE");
    Pair(2, "LTYPE");
    Pair(70, kind == 1 ? "17" : kind == 2 ? "23" : "6");
    struct LineType {
        const char* name;
        const char* description;
        const char* count;
        const char* length;
        std::vector<const char*> elements;
    };
    // In group 49 a positive length is a dash, a negative one a gap and 0.0 a dot: DASHDOT's
    // 0.5+0.25+0+0.25 gives its total 1.0, DASHED's 0.25+0.125 gives 0.375.
    const LineType lineTypes[] = {
        {"CONTINUOUS", "Ausgezogene Linie", "0", "0.0", {}},
        {"DASHDOT", "--. --. --.-", "4", "1.0", {"0.5", "-0.25", "0.0", "-0.25"}},
        {"DASHED", "- - - - - - ", "2", "0.375", {"0.25", "-0.125"}},
    };
    for (const auto& type : lineTypes) {
        Pair(0, "LTYPE");
        Pair(2, type.name);
        Pair(70, "64");
        Pair(3, type.description);
        Pair(72, "65");
        Pair(73, type.count);
        Pair(40, type.length);
        for (const char* element : type.elements) Pair(49, element);
    }
    Pair(0, "ENDTAB");
    Pair(0, "TABLE");
    Pair(2, "LAYER");
    Pair(70, "24");
    // Kind 1 gives layers "0" to "15" with colors 1 to 16; otherwise layer "0" and the five named
    // layers, and kind 2 adds layers "16" to "31" with their own colors.
    if (kind == 1) {
        for (int i = 0; i <= 15; ++i) LayerEntry(std::to_string(i), i + 1, "CONTINUOUS");
    } else {
        LayerEntry("0", 1, "CONTINUOUS");
        static const char* const kNamedTypes[5] = {"DASHDOT", "DASHED", "CONTINUOUS", "CONTINUOUS", "CONTINUOUS"};
        for (int i = 0; i < 5; ++i) LayerEntry(settings_.LayerNames[i], settings_.LayerColors[i], kNamedTypes[i]);
        if (kind == 2)
            for (int i = 0; i < 16; ++i) LayerEntry(std::to_string(16 + i), settings_.LayerColors16to31[i], "CONTINUOUS");
    }
    Pair(0, "ENDTAB");
    Pair(0, "TABLE");
    Pair(2, "STYLE");
    Pair(70, "1");
    Pair(0, "STYLE");
    Pair(2, "STANDARD");
    Pair(70, "0");
    Pair(40, "0.0");
    Pair(41, "1.0");
    Pair(50, "0.0");
    Pair(71, "0");
    Pair(42, "3.5");
    // The font file name of the STANDARD style, taken from the settings in ASCII upper case.
    Pair(3, UpperAscii(settings_.CadTextStyle));
    Pair(4, "");
    out_.WriteLine("0");
    out_.WriteLine("ENDTAB");
    Pair(0, "ENDSEC");
}

void DxfWriter::BeginBlocks() {
    Pair(0, "SECTION");
    Pair(2, "BLOCKS");
}

void DxfWriter::EndBlocks() { Pair(0, "ENDSEC"); }

void DxfWriter::BeginBlock(const std::string& name) {
    // The base point is the origin, so an INSERT at x, y places the block's 0,0 there.
    Record("BLOCK");
    Pair(2, name);
    Pair(70, "0");
    Pair(10, "0.0");
    Pair(20, "0.0");
}

void DxfWriter::EndBlock() { Pair(0, "ENDBLK"); }

void DxfWriter::BeginEntities() {
    Pair(0, "SECTION");
    Pair(2, "ENTITIES");
    // Remembered so that Finish closes the ENTITIES section only when it was opened.
    entitiesOpen_ = true;
}

void DxfWriter::SetLayer(int, const std::string& name) { layerName_ = name; }

void DxfWriter::Line(Real x1, Real y1, Real x2, Real y2) {
    Record("LINE");
    RealPair(10, x1);
    RealPair(20, y1);
    RealPair(11, x2);
    RealPair(21, y2);
}

void DxfWriter::Line3D(Real x1, Real y1, Real z1, Real x2, Real y2, Real z2) {
    Record("LINE");
    RealPair(10, x1);
    RealPair(20, y1);
    RealPair(30, z1);
    RealPair(11, x2);
    RealPair(21, y2);
    RealPair(31, z2);
}

void DxfWriter::Circle(Real x, Real y, Real r) {
    Record("CIRCLE");
    RealPair(10, x);
    RealPair(20, y);
    RealPair(40, r);
}

void DxfWriter::Arc(Real x, Real y, Real startAngle, Real endAngle, Real r) {
    // A full circle becomes a CIRCLE record instead of an ARC.
    if (IsFullCircle(startAngle, endAngle)) {
        Circle(x, y, r);
        return;
    }
    Record("ARC");
    RealPair(10, x);
    RealPair(20, y);
    RealPair(40, r);
    RealPair(50, startAngle);
    RealPair(51, endAngle);
}

void DxfWriter::Text(const std::string& text, Real x, Real y, const CadTextAttributes& a) {
    Record("TEXT");
    RealPair(10, x);
    RealPair(20, y);
    RealPair(40, a.height);
    Pair(1, text);
    Pair(7, "STANDARD");
    // Width factor, rotation and oblique angle go through FormatAuto with the forced point, not
    // through CadDecimals like the coordinates.
    Pair(41, FormatAuto(settings_, a.widthFactor));
    Pair(50, FormatAuto(settings_, a.rotation));
    Pair(51, FormatAuto(settings_, a.oblique));
}

void DxfWriter::Solid(const std::array<Real, 8>& c) {
    Record("SOLID");
    // Corner pairs (c[0], c[1]) to (c[6], c[7]) become the first to fourth corner in the order
    // given.
    static constexpr int kCodes[8] = {10, 20, 11, 21, 12, 22, 13, 23};
    for (int i = 0; i < 8; ++i) RealPair(kCodes[i], c[static_cast<std::size_t>(i)]);
}

void DxfWriter::Insert(const std::string& name, Real x, Real y, Real rotation, Real xScale, Real yScale) {
    Record("INSERT");
    Pair(2, name);
    RealPair(10, x);
    RealPair(20, y);
    RealPair(41, xScale);
    RealPair(42, yScale);
    RealPair(50, rotation);
}

void DxfWriter::PolylineBegin(int flags) {
    // Block files pass polylines to the CadWriter base, so their replay meets only lines and arcs.
    if (kind_ == Kind::BlockFile) {
        CadWriter::PolylineBegin(flags);
        return;
    }
    Record("POLYLINE");
    // Group 66 = 1 announces VERTEX records up to SEQEND; the flags group goes out only when
    // nonzero.
    Pair(66, "1");
    if (flags != 0) IntPair(70, flags);
}

void DxfWriter::Vertex(Real x, Real y, Real angle) {
    if (kind_ == Kind::BlockFile) {
        CadWriter::Vertex(x, y, angle);
        return;
    }
    // The bulge is the tangent of a quarter of the arc's included angle: a half circle, angle π,
    // gives tan(π/4) = 1, a negative angle a negative (clockwise) bulge, and a straight segment
    // writes no group 42.
    const Real bulge = angle == 0 ? 0 : std::tan(angle / 4);
    Record("VERTEX");
    RealPair(10, x);
    RealPair(20, y);
    if (bulge != 0) RealPair(42, bulge);
}

void DxfWriter::PolylineEnd() {
    if (kind_ == Kind::BlockFile) {
        CadWriter::PolylineEnd();
        return;
    }
    Record("SEQEND");
}

bool DxfWriter::Finish() {
    // Block files have no sections, and a drawing whose entities were never begun has none open;
    // both end with EOF alone. The result is the Commit of the replaced file.
    if (kind_ != Kind::BlockFile && entitiesOpen_) Pair(0, "ENDSEC");
    Pair(0, "EOF");
    return out_.Commit();
}

}  // namespace doza
