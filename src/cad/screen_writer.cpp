// The screen device's writer: display list records, layer pens, the window's header and the
// footer line.
#include "cad/screen_writer.h"

#include <utility>

#include "base/program_identity.h"
#include "base/ui.h"
#include "cad/dxf_writer.h"
#include "config/settings.h"
#include "graphics/display_list.h"
#include "report/date_time.h"

namespace doza {

namespace {

// Names over 120 characters keep the first 57 and the last 58 with " ... " between them, which
// gives exactly 120.
void ShortenFileName(std::string& name) {
    if (name.size() > 120) name = name.substr(0, 57) + " ... " + name.substr(name.size() - 58);
}

}  // namespace

// The display list is emptied before anything is recorded, and the wait cursor stays on until
// Finish.
ScreenWriter::ScreenWriter(DisplayList& display, const Settings& settings, Ui& ui, std::string projectFile)
    : display_(display), settings_(settings), ui_(ui), projectFile_(std::move(projectFile)) {
    Clear(display_);
    ui_.SetWaitCursor(true);
    SetLineStyle(display_, 0);
}

Real ScreenWriter::TextWidthFactor(const Settings& settings) const {
    return settings.GraphicsTextWidthFactor;
}

// The footer sits on layer 30, offset 0.5% of the width and 0.2% of the height from the lower left
// corner. For example, extents of 1000 by 500 place it at xmin+5, ymin+1, with width 4.5 and
// height 3.
std::optional<CadFooter> ScreenWriter::Footer(const CadExtents& e) const {
    std::string file = projectFile_;
    ShortenFileName(file);
    CadFooter footer;
    footer.layer = 30;
    footer.text = TodayText(settings_) + " " + TimeText() + " - " + "ZOLTREM " + kApplicationTitle + " V" +
                  kVersionText + " - " + file;
    footer.x = e.xmin + 0.005L * e.Width();
    footer.y = e.ymin + 0.002L * e.Height();
    footer.width = 0.0045L * e.Width();
    footer.height = 0.006L * e.Height();
    return footer;
}

bool ScreenWriter::Header(const CadExtents& e, const std::string&) {
    return doza::Header(display_, e.xmin, e.ymin, e.xmax, e.ymax);
}

void ScreenWriter::BeginEntities() { SetLineStyle(display_, 0); }

void ScreenWriter::SetLayer(int n, const std::string&) {
    const Settings& s = settings_;
    // Layers 0..5 take their line style from kStyles: layer 1 gets style 2, layer 2 style 3, the
    // others style 0. Layer 0 always uses colour 1, and layers 1..5 use LayerColors[n-1]. Layers
    // 6..15 keep the current colour.
    if (n <= 5) {
        static constexpr int kStyles[6] = {0, 2, 3, 0, 0, 0};
        SetLineStyle(display_, kStyles[n]);
        SetColorAcad(display_, n == 0 ? 1 : s.LayerColors[static_cast<std::size_t>(n - 1)]);
    } else {
        SetLineStyle(display_, 0);
        if (n >= 16) SetColorAcad(display_, s.LayerColors16to31[static_cast<std::size_t>(n - 16)]);
    }
    int width = 1;
    // Layers 1..5 index LayerPenWidths by the layer number itself, because that list starts at
    // layer 0. Layers from 16 on use their configured width only within 2..50, otherwise 1, the
    // same as layer 0 and layers 6..15.
    if (n >= 1 && n <= 5) {
        width = s.LayerPenWidths[static_cast<std::size_t>(n)];
    } else if (n >= 16) {
        const int configured = s.PenWidths16to31[static_cast<std::size_t>(n - 16)];
        if (configured >= 2 && configured <= 50) width = configured;
    }
    SetLineWidth(display_, width);
}

void ScreenWriter::SetPenStyle(int style) { SetLineStyle(display_, style); }

void ScreenWriter::SetTextStyle(const CadTextStyle& style) {
    // The window draws with 95% of the style's width, while TextStyle returns the unscaled style.
    doza::SetTextStyle(display_, style.font, style.height, 0.95L * style.width, style.angle);
    textStyle_ = style;
}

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

// Always reports success.
bool ScreenWriter::Finish() {
    ui_.SetWaitCursor(false);
    return true;
}

}  // namespace doza
