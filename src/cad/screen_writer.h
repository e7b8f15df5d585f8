// The screen device: entities become records of the graphics window's display list, drawn with
// the pen of their layer; blocks are recorded into temporary block files and drawn out.
#pragma once

#include <string>

#include "cad/cad_writer.h"

namespace doza {

struct DisplayList;
class Ui;

class ScreenWriter : public CadWriter {
public:
    // Empties the display list and shows the wait cursor until the drawing is finished;
    // `projectFile` is named in the footer.
    ScreenWriter(DisplayList& display, const Settings& settings, Ui& ui, std::string projectFile);

    bool ConvertsTexts() const override { return false; }
    bool HoldsBlockDefinitions() const override { return false; }
    bool DrawsSheetFrame() const override { return true; }
    Real TextWidthFactor(const Settings& settings) const override;
    // Date, time, program and project file at the bottom left.
    std::optional<CadFooter> Footer(const CadExtents& extents) const override;

    // The window shows the extents, keeping their aspect.
    bool Header(const CadExtents& extents, const std::string& fileName) override;
    void BeginEntities() override;
    // The layer's line style, colour and pen width from the configuration.
    void SetLayer(int layer, const std::string& name) override;
    void SetPenStyle(int style) override;
    void SetTextStyle(const CadTextStyle& style) override;
    CadTextStyle TextStyle() const override { return textStyle_; }

    void Line(Real x1, Real y1, Real x2, Real y2) override;
    // The screen has no depth: a 3D line shows its x and y.
    void Line3D(Real x1, Real y1, Real z1, Real x2, Real y2, Real z2) override;
    void Circle(Real x, Real y, Real r) override;
    void Arc(Real x, Real y, Real startAngle, Real endAngle, Real r) override;
    void Text(const std::string& text, Real x, Real y, const CadTextAttributes& attributes) override;
    void Solid(const std::array<Real, 8>& corners) override;
    // Blocks on the screen are replayed by the entity layer, never inserted.
    void Insert(const std::string&, Real, Real, Real, Real, Real) override {}
    // Takes the wait cursor away.
    bool Finish() override;

private:
    DisplayList& display_;
    const Settings& settings_;
    Ui& ui_;
    std::string projectFile_;
    CadTextStyle textStyle_;
};

}  // namespace doza
