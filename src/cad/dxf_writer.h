// The DXF writer: an ASCII drawing file in the classic section form (HEADER, TABLES, BLOCKS,
// ENTITIES) for the user or the plotting program, or the entity records of one block file of
// the screen device.
#pragma once

#include <string>

#include "base/replacing_file.h"
#include "cad/cad_writer.h"
#include "config/settings.h"

namespace doza {

class DxfWriter : public CadWriter {
public:
    enum class Kind {
        Drawing,    // the user's DXF file
        PlotFile,   // the same for the plotting program: a sheet with border and logos
        BlockFile,  // "$name.dx$": entity records only, ended by EOF, texts as the screen shows them
    };
    DxfWriter(const Settings& settings, Kind kind);

    bool ConvertsTexts() const override { return kind_ != Kind::BlockFile; }
    bool DrawsSheetFrame() const override { return kind_ == Kind::PlotFile; }

    bool Open(const std::string& path) { return out_.Open(path); }
    std::string Error() const override { return out_.Error(); }

    bool Header(const CadExtents& extents, const std::string& fileName) override;
    void Tables(int kind) override;
    void BeginBlocks() override;
    void EndBlocks() override;
    void BeginBlock(const std::string& name) override;
    void EndBlock() override;
    void BeginEntities() override;
    void SetLayer(int layer, const std::string& name) override;

    void Line(Real x1, Real y1, Real x2, Real y2) override;
    void Line3D(Real x1, Real y1, Real z1, Real x2, Real y2, Real z2) override;
    void Circle(Real x, Real y, Real r) override;
    void Arc(Real x, Real y, Real startAngle, Real endAngle, Real r) override;
    void Text(const std::string& text, Real x, Real y, const CadTextAttributes& attributes) override;
    void Solid(const std::array<Real, 8>& corners) override;
    void Insert(const std::string& name, Real x, Real y, Real rotation, Real xScale, Real yScale) override;

    // POLYLINE, VERTEX (with the bulge of its arc) and SEQEND records; block files take lines
    // and arcs, which their replay draws as they are.
    void PolylineBegin(int flags) override;
    void Vertex(Real x, Real y, Real angle) override;
    void PolylineEnd() override;

    bool Finish() override;

private:
    void Pair(int code, std::string_view value);
    void RealPair(int code, Real value);
    void IntPair(int code, int value);
    void Record(std::string_view name);  // group 0 with the name, then group 8 with the layer
    void LayerEntry(const std::string& name, int color, const char* lineType);

    Settings settings_;  // decimal point forced, for the text attributes
    Kind kind_;
    ReplacingFile out_;
    std::string layerName_ = "0";
    std::string number_;
    bool entitiesOpen_ = false;
};

// An arc that is in fact a full circle: equal angles, or 0 to 360, or 360 to 0.
bool IsFullCircle(Real startAngle, Real endAngle);

}  // namespace doza
