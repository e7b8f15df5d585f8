// The IGES writer: fixed-format 80-column records (Start, Global, Directory Entry, Parameter
// Data, Terminate). Directory entries go straight to the output; parameter data collect in an
// anonymous temporary file that is appended when the drawing closes.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "base/replacing_file.h"
#include "cad/cad_writer.h"
#include "config/settings.h"

namespace doza {

struct MessageLog;

class IgesWriter : public CadWriter {
public:
    IgesWriter(const Settings& settings, MessageLog& log);
    ~IgesWriter() override;

    // Creates the output beside `path` and the parameter file in `temporaryDirectory`.
    bool Open(const std::string& path, const std::string& temporaryDirectory);
    std::string Error() const override { return error_.empty() ? out_.Error() : error_; }

    bool Header(const CadExtents& extents, const std::string& fileName) override;
    void SetLayer(int layer, const std::string& name) override;
    void BeginBlock(const std::string& name) override;
    void EndBlock() override;

    void Line(Real x1, Real y1, Real x2, Real y2) override;
    void Line3D(Real x1, Real y1, Real z1, Real x2, Real y2, Real z2) override;
    void Circle(Real x, Real y, Real r) override;
    void Arc(Real x, Real y, Real startAngle, Real endAngle, Real r) override;
    void Text(const std::string& text, Real x, Real y, const CadTextAttributes& attributes) override;
    void Solid(const std::array<Real, 8>& corners) override;
    void Insert(const std::string& name, Real x, Real y, Real rotation, Real xScale, Real yScale) override;

    bool Finish() override;

private:
    struct Entity {
        int type = 0;
        std::vector<std::string> groups;  // parameter text, each group starting a new P record
        std::string form;
        std::string matrix;
        std::string label;
        bool subordinate = false;  // status "00010000" outside a subfigure too
    };
    int WriteEntity(const Entity& entity);
    void WriteRecord(std::string_view data, char section, int& counter);
    void WriteParameterRecord(std::string_view piece, int pointer);
    std::string Number(Real x) const;         // coordinates: 3 decimals, shifted by the setting
    std::string FineNumber(Real x) const;     // angles and matrix coefficients: 6 decimals

    struct Block {
        std::string name;  // at most 8 characters
        int pointer = 0;   // directory pointer of the subfigure definition
    };

    Settings settings_;  // decimal point forced
    MessageLog& log_;
    ReplacingFile out_;
    std::FILE* parameters_ = nullptr;
    std::string error_;
    std::string record_;  // the record being put together, kept to reuse its memory
    int countS_ = 0, countG_ = 0, countD_ = 0, countP_ = 0;
    int directoryPointer_ = -1;
    int nextParameterLine_ = 1;
    int color_ = 0;
    int lineFont_ = 1;
    bool inSubfigure_ = false;
    std::string subfigureName_;
    std::vector<int> members_;
    std::vector<Block> blocks_;
};

// IGES colour number of a DXF colour number (0 outside 0..15).
int IgesColorOf(int dxfColor);
// A Hollerith string constant: the length, "H", the characters.
std::string Hollerith(const std::string& text);

}  // namespace doza
