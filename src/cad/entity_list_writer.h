// The text entity list: one record per line, a keyword and TAB-separated fields, for programs
// that want the geometry without a DXF or IGES reader.
#pragma once

#include <string>

#include "base/replacing_file.h"
#include "cad/cad_writer.h"

namespace doza {

class EntityListWriter : public CadWriter {
public:
    // `decimals` of every real; `separator` "." or ",".
    EntityListWriter(int decimals, char separator) : decimals_(decimals), separator_(separator) {}

    bool Open(const std::string& path) { return out_.Open(path); }
    std::string Error() const override { return out_.Error(); }

    bool Header(const CadExtents& extents, const std::string& fileName) override;
    void BeginBlocks() override { out_.WriteLine("SECTION BLOCKS"); }
    void BeginBlock(const std::string& name) override;
    void EndBlock() override { out_.WriteLine("END OF BLOCK"); }
    void BeginEntities() override { out_.WriteLine("SECTION ENTITIES"); }

    void Line(Real x1, Real y1, Real x2, Real y2) override;
    void Line3D(Real x1, Real y1, Real z1, Real x2, Real y2, Real z2) override;
    void Circle(Real x, Real y, Real r) override;
    void Arc(Real x, Real y, Real startAngle, Real endAngle, Real r) override;
    void Text(const std::string& text, Real x, Real y, const CadTextAttributes& attributes) override;
    void Solid(const std::array<Real, 8>& corners) override;
    void Insert(const std::string& name, Real x, Real y, Real rotation, Real xScale, Real yScale) override;

    bool Finish() override;

private:
    void Build(const char* keyword, std::initializer_list<Real> values);
    void Fields(const char* keyword, std::initializer_list<Real> values);

    int decimals_;
    char separator_;
    ReplacingFile out_;
    std::string line_;
};

}  // namespace doza
