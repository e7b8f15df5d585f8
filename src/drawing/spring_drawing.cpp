// The top and side views of the wave spring, with or without dimensions.
#include "drawing/spring_drawing.h"

#include <algorithm>
#include <cmath>

#include "cad/cad_layer.h"
#include "drawing/hatching.h"
#include "report/math_functions.h"
#include "report/number_format.h"
#include "base/app_context.h"

namespace doza {

namespace {

// Half the angle between the three marks of one trough or crest, in radians.
constexpr Real kMarkSpread = 0.015L;

Real Radians(int degrees) { return static_cast<Real>(degrees) * kPi / 180; }

// Drawing operations in view coordinates, placed on the drawing.
struct Pen {
    AppContext& ctx;
    const ViewPlacement& at;
    Real X(Real x) const { return at.x + at.k * x; }
    Real Y(Real y) const { return at.y + at.k * y; }
    void Line(Real x1, Real y1, Real x2, Real y2) const { CadLine(ctx, X(x1), Y(y1), X(x2), Y(y2)); }
    void MoveTo(Real x, Real y) const { CadMoveTo(ctx, X(x), Y(y)); }
    void LineTo(Real x, Real y) const { CadLineTo(ctx, X(x), Y(y)); }
    void Circle(Real r) const { CadCircle(ctx, X(0), Y(0), at.k * r); }
    void Hatch(Real x1, Real y1, Real x2, Real y2, Real spacing, Real angle) const {
        HatchRectangle(ctx, X(x1), Y(y1), X(x2), Y(y2), at.k * spacing, angle);
    }
    void DimensionV(const std::string& text, Real x1, Real y1, Real x2, Real y2, Real xd) const {
        CadDimensionV(ctx, text, "", "", X(x1), Y(y1), X(x2), Y(y2), X(xd));
    }
    void DimensionH(const std::string& text, Real x1, Real y1, Real x2, Real y2, Real yd) const {
        CadDimensionH(ctx, text, "", "", X(x1), Y(y1), X(x2), Y(y2), Y(yd));
    }
};

void RadialLine(const Pen& pen, Real angle, Real r1, Real r2) {
    pen.Line(r1 * std::cos(angle), r1 * std::sin(angle), r2 * std::cos(angle), r2 * std::sin(angle));
}

}  // namespace

int DrawnWaveCount(Real N) {
    const Real rounded = std::round(N);
    if (!(rounded >= 1)) return 1;
    // Far beyond any real spring; keeps the marks loop finite for absurd input.
    return static_cast<int>(std::min<Real>(rounded, 10000));
}

void WaveCurve(AppContext& ctx, int n, Real D, Real base, Real amplitude, const ViewPlacement& at) {
    const Pen pen{ctx, at};
    const Real r = D / 2;
    pen.MoveTo(r, base);
    // The point at 0 degrees is the starting point itself: no zero-length line for it.
    for (int degrees = 1; degrees <= 180; ++degrees) {
        const Real phi = Radians(degrees);
        pen.LineTo(r * std::cos(phi), base + amplitude / 2 * (1 + std::sin(n * phi - kPi / 2)));
    }
}

Real LeftEndHeight(int n, Real amplitude) { return n % 2 == 0 ? 0 : amplitude; }

void DrawTopView(AppContext& ctx, bool dimensioned, const ViewPlacement& at) {
    const Pen pen{ctx, at};
    const SpringRecord& s = ctx.spring;
    const Real De = s.De, Di = s.Di;

    CadSetLayer(ctx, 1);
    pen.Line(-0.55L * De, 0, 0.55L * De, 0);
    pen.Line(0, -0.55L * De, 0, 0.55L * De);

    CadSetLayer(ctx, 5);
    pen.Circle(De / 2);
    pen.Circle(Di / 2);

    const int n = DrawnWaveCount(s.N);
    const Real pitch = 2 * kPi / n;
    const Real inset = 0.1L * (De - Di);
    const Real r1 = Di / 2 + inset;
    const Real r2 = De / 2 - inset;
    for (int i = 0; i < n; ++i) {
        const Real trough = i * pitch;
        const Real crest = trough + pitch / 2;
        CadSetLayer(ctx, 3);
        for (Real offset : {-kMarkSpread, Real(0), kMarkSpread}) RadialLine(pen, trough + offset, r1, r2);
        CadSetLayer(ctx, 5);
        for (Real offset : {-kMarkSpread, Real(0), kMarkSpread}) RadialLine(pen, crest + offset, r1, r2);
    }

    if (!dimensioned) return;
    const Settings& settings = ctx.settings;
    CadSetScale(ctx, 0.01L * De * at.k);
    pen.DimensionV(FormatThickness(settings, Di), 0, -Di / 2, 0, Di / 2, 0.65L * De);
    pen.DimensionV(FormatThickness(settings, De), 0, -De / 2, 0, De / 2, 0.7L * De);
}

void DrawSideView(AppContext& ctx, bool dimensioned, const ViewPlacement& at) {
    const Pen pen{ctx, at};
    const SpringRecord& s = ctx.spring;
    const Real De = s.De, Di = s.Di, t = s.t, sc = s.sc;
    const int n = DrawnWaveCount(s.N);

    CadSetLayer(ctx, 5);
    WaveCurve(ctx, n, Di, 0, sc, at);
    WaveCurve(ctx, n, Di, t, sc, at);
    WaveCurve(ctx, n, De, t, sc, at);
    WaveCurve(ctx, n, De, 0, sc, at);

    pen.Hatch(Di / 2, 0, De / 2, t, t / 2, 45);
    // The left end lies where the curves end, which follows the drawn (whole) wave count.
    const Real h = LeftEndHeight(n, sc);
    pen.Hatch(-De / 2, h, -Di / 2, h + t, t / 2, 45);

    if (!dimensioned) return;
    const Settings& settings = ctx.settings;
    pen.DimensionV(FormatThickness(settings, t), De / 2, 0, De / 2, t, 0.65L * De);
    // The free height ends at the first crest of the outer edge.
    pen.DimensionV(FormatThickness(settings, s.L0), De / 2, 0, De / 2 * std::cos(kPi / n), s.L0, 0.7L * De);
    // The width's text stands above its dimension line: the line goes low enough that the text
    // (one scale above the line, 3.5 scales high) keeps half a scale clear of the hatched section.
    const Real textClearance = at.k > 0 ? 5 * ctx.cad.Scale / at.k : 0;
    pen.DimensionH(FormatThickness(settings, (De - Di) / 2), Di / 2, 0, De / 2, 0, std::min(-2 * t, -textClearance));
}

bool SpringViewsAsBlocks(const AppContext& ctx) { return ctx.cad.Device != CadDevice::Iges; }

void PlaceSpringView(AppContext& ctx, const std::string& block, bool dimensioned, const ViewPlacement& at) {
    if (SpringViewsAsBlocks(ctx)) {
        CadInsert(ctx, block, at.x, at.y, 0, at.k, at.k);
        return;
    }
    const int layer = ctx.cad.Layer;
    if (block == "draw1")
        DrawTopView(ctx, dimensioned, at);
    else
        DrawSideView(ctx, dimensioned, at);
    CadSetLayer(ctx, layer);
}

}  // namespace doza
