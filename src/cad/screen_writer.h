// The screen device: entities become records of the graphics window's display list.
#pragma once

#include "cad/cad_writer.h"

namespace doza {

struct DisplayList;

class ScreenWriter : public CadWriter {
public:
    explicit ScreenWriter(DisplayList& display) : display_(display) {}

    void Line(Real x1, Real y1, Real x2, Real y2) override;
    // The screen has no depth: a 3D line shows its x and y.
    void Line3D(Real x1, Real y1, Real z1, Real x2, Real y2, Real z2) override;
    void Circle(Real x, Real y, Real r) override;
    void Arc(Real x, Real y, Real startAngle, Real endAngle, Real r) override;
    void Text(const std::string& text, Real x, Real y, const CadTextAttributes& attributes) override;
    void Solid(const std::array<Real, 8>& corners) override;
    // Blocks on the screen are replayed by the entity layer, never inserted.
    void Insert(const std::string&, Real, Real, Real, Real, Real) override {}
    bool Finish() override { return true; }

private:
    DisplayList& display_;
};

}  // namespace doza
