// The 3D wireframe view: the world axes projected onto the drawing plane, axes, grid and 3D lines.
#include "drawing/view_3d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "cad/cad_layer.h"
#include "drawing/diagram.h"
#include "drawing/spring_drawing.h"
#include "report/error_help.h"
#include "report/number_format.h"
#include "report/text_functions.h"
#include "base/app_context.h"

namespace doza {

namespace {

// Draws the spring as a 3D wireframe by parallel projection: each world axis has a direction angle
// in the drawing plane, and a point lands at the sum of its coordinates along those directions. On
// DXF, IGES and the entity list, 3D points go to the CAD writer as they are. On other devices
// View3DSetup sizes the diagram from the projected box and draws axes, labels and grid, and the
// line calls draw projected diagram lines while still passing each 3D point to the CAD state.
// Show3DView settles the angles, opens the drawing and, in mode 1, draws through Draw3DSpring;
// kAxisIntervals is the interval count asked of NiceAxisStep per axis.
constexpr int kAxisIntervals = 6;

struct Point3 {
    Real x = 0, y = 0, z = 0;
};

PointXY Project(AppContext& ctx, Real x, Real y, Real z) {
    return Project3D(ctx.settings.Axis3dAngles, x, y, z);
}

// An axis whose angle equals kAxisOff adds nothing to the projection and gets no axis line,
// labels, letter or grid.
bool AxisOn(const std::array<Real, 3>& angles, int axis) { return angles[axis] != kAxisOff; }

// Puts `value` on the coordinate of `axis`; any other axis number gives the origin.
Point3 OnAxis(int axis, Real value) {
    Point3 p;
    if (axis == 0) p.x = value;
    if (axis == 1) p.y = value;
    if (axis == 2) p.z = value;
    return p;
}

void ProjectedLine(AppContext& ctx, const Point3& a, const Point3& b) {
    const PointXY p = Project(ctx, a.x, a.y, a.z);
    const PointXY q = Project(ctx, b.x, b.y, b.z);
    DiaLine(ctx, p.x, p.y, q.x, q.y);
}

}  // namespace

// Example: angles x = 0, y = 90, z off; (2, 3, 5) maps to about (2, 3), since z contributes
// nothing.
PointXY Project3D(const std::array<Real, 3>& angles, Real x, Real y, Real z) {
    const Real values[3] = {x, y, z};
    PointXY p;
    for (int i = 0; i < 3; ++i) {
        if (!AxisOn(angles, i)) continue;
        const Real a = DegToRad(angles[i]);
        p.x += values[i] * std::cos(a);
        p.y += values[i] * std::sin(a);
    }
    return p;
}

const std::array<Real, 3>& Axis3dAnglesInUse(Settings& settings) {
    // Equal x and y angles put two axes on one direction; this also holds when both are off. The
    // defaults come from a default-constructed Settings.
    if (settings.Axis3dAngles[0] == settings.Axis3dAngles[1]) settings.Axis3dAngles = Settings{}.Axis3dAngles;
    return settings.Axis3dAngles;
}

// The form edits the angles as text; on acceptance each text is parsed back, then unusable angles
// are reset.
bool EditCoordinateSystem(AppContext& ctx) {
    std::array<Real, 3>& angles = ctx.settings.Axis3dAngles;
    Ui::CoordinateSystemForm form;
    for (int i = 0; i < 3; ++i) form.angles[i] = FormatAuto(ctx.settings, angles[i]);
    form.helpNumber = kView3dHelpNumber;
    if (!ctx.ui().EditCoordinateSystem(form)) {
        ctx.AbortFlag = true;
        return false;
    }
    for (int i = 0; i < 3; ++i) angles[i] = ParseReal(form.angles[i]);
    Axis3dAnglesInUse(ctx.settings);
    return true;
}

// These devices take 3D coordinates directly; all others get the projected 2D picture.
bool Native3dDevice(const AppContext& ctx) {
    const CadDevice device = ctx.cad.Device;
    return device == CadDevice::Dxf || device == CadDevice::Iges || device == CadDevice::TextList;
}

void View3DSetup(AppContext& ctx, const std::string& title, Real xmin, Real xmax, Real ymin, Real ymax, Real zmin,
                 Real zmax, Real ax, Real ay, Real az) {
    // Passing all three as zero means "keep the stored angles", so this call cannot set them to
    // all zero.
    if (ax != 0 || ay != 0 || az != 0) ctx.settings.Axis3dAngles = {ax, ay, az};
    const std::array<Real, 3> angles = Axis3dAnglesInUse(ctx.settings);
    ctx.cad.DrawingKind = 1;
    // Native devices get no title, axes, labels or grid.
    if (Native3dDevice(ctx)) return;

    CadSetLayer(ctx, 4);
    CadSetTextStyle(ctx, 2, 1.5L, 1.8L, 0);
    DiaTitleText(ctx, title);
    CadSetLayer(ctx, 17);

    const Real lows[3] = {xmin, ymin, zmin};
    const Real highs[3] = {xmax, ymax, zmax};
    AxisStep axes[3];
    // Each range is widened to include 0 because the axes start at the origin, e.g. x from 2 to 10
    // becomes 0 to 10.
    for (int i = 0; i < 3; ++i) axes[i] = NiceAxisStep(std::min<Real>(lows[i], 0), std::max<Real>(highs[i], 0),
                                                        kAxisIntervals);

    // The limits are the projected corners of the box.
    Real X0 = 0, X1 = 0, Y0 = 0, Y1 = 0;
    bool first = true;
    // Bits 0, 1 and 2 of `corner` choose the upper end of x, y and z, so the eight values cover
    // every box corner; the first corner seeds the minima and maxima.
    for (int corner = 0; corner < 8; ++corner) {
        const PointXY p = Project3D(angles, corner & 1 ? axes[0].upper : axes[0].lower,
                                    corner & 2 ? axes[1].upper : axes[1].lower, corner & 4 ? axes[2].upper : axes[2].lower);
        X0 = first ? p.x : std::min(X0, p.x);
        X1 = first ? p.x : std::max(X1, p.x);
        Y0 = first ? p.y : std::min(Y0, p.y);
        Y1 = first ? p.y : std::max(Y1, p.y);
        first = false;
    }
    // All axes off, or all along one line: keep a usable window.
    if (!(X1 - X0 > 1e-9L)) X0 -= 1, X1 += 1;
    if (!(Y1 - Y0 > 1e-9L)) Y0 -= 1, Y1 += 1;
    DiaSetLimits(ctx, X0, Y0, X1, Y1);

    static const char* const kAxisNames[3] = {"x", "y", "z"};
    DiaTextStyle(ctx, 2, 0, 2.3L, 1.9L);
    // Drawing box of a text placed at a point of the view, as the labels are written.
    const auto boxAt = [&](const std::string& text, const Point3& at) {
        const PointXY p = Project(ctx, at.x, at.y, at.z);
        const Real x = DiaMapX(ctx, p.x), y = DiaMapY(ctx, p.y);
        const Real h = ctx.cad.Text.height;
        return std::array<Real, 4>{x, y, x + static_cast<Real>(text.size()) * h * ctx.cad.Text.widthFactor, y + h};
    };
    std::vector<std::array<Real, 4>> tickLabels;
    for (int i = 0; i < 3; ++i) {
        if (!AxisOn(angles, i)) continue;
        // The axis line runs 5% of a step past the last tick.
        const Point3 end = OnAxis(i, axes[i].upper + 0.05L * axes[i].step);
        ProjectedLine(ctx, {}, end);
        for (Real t : DiaTickPositions(axes[i].lower, axes[i].upper, axes[i].step)) {
            const Point3 p = OnAxis(i, t);
            const std::string label = FormatAutoOrEng(ctx.settings, t);
            tickLabels.push_back(boxAt(label, p));
            Text3D(ctx, label, p.x, p.y, p.z);
        }
    }
    // Each axis's letter goes out along its axis until it is clear of every tick label.
    for (int i = 0; i < 3; ++i) {
        if (!AxisOn(angles, i)) continue;
        Point3 at = OnAxis(i, axes[i].upper + 0.05L * axes[i].step);
        // The letter starts just past the axis end and moves out a quarter step at a time, at most
        // 12 times, e.g. upper 50, step 10: 50.5, 53, 55.5 … 80.5. If it still overlaps, it stays
        // at the last position.
        for (int step = 1; step <= 12; ++step) {
            const std::array<Real, 4> letter = boxAt(kAxisNames[i], at);
            const bool clear = std::none_of(tickLabels.begin(), tickLabels.end(), [&](const std::array<Real, 4>& b) {
                // Strict comparisons in both directions: boxes that only touch count as clear.
                return letter[0] < b[2] && b[0] < letter[2] && letter[1] < b[3] && b[1] < letter[3];
            });
            if (clear) break;
            at = OnAxis(i, axes[i].upper + (0.05L + 0.25L * step) * axes[i].step);
        }
        Text3D(ctx, kAxisNames[i], at.x, at.y, at.z);
    }

    // Each axis's ticks: lines across the box along the next axis that is on, in the plane
    // through the origin.
    CadSetPenStyle(ctx, 1);
    for (int i = 0; i < 3; ++i) {
        if (!AxisOn(angles, i)) continue;
        int across = -1;
        // The next axis that is on, taken cyclically; e.g. with z off, x ticks run along y and y
        // ticks run along x. With only one axis on, no grid is drawn.
        for (int k = 1; k < 3 && across < 0; ++k)
            if (AxisOn(angles, (i + k) % 3)) across = (i + k) % 3;
        if (across < 0) continue;
        for (Real t : DiaTickPositions(axes[i].lower, axes[i].upper, axes[i].step)) {
            Point3 a = OnAxis(i, t), b = OnAxis(i, t);
            const Point3 lo = OnAxis(across, axes[across].lower), hi = OnAxis(across, axes[across].upper);
            a.x += lo.x, a.y += lo.y, a.z += lo.z;
            b.x += hi.x, b.y += hi.y, b.z += hi.z;
            ProjectedLine(ctx, a, b);
        }
    }
    CadSetPenStyle(ctx, 0);
}

// The 3D point is always recorded in the CAD state; on projected devices the diagram pen also
// moves to its projection.
void MoveTo3D(AppContext& ctx, Real x, Real y, Real z) {
    CadMoveTo3D(ctx, x, y, z);
    if (Native3dDevice(ctx)) return;
    const PointXY p = Project(ctx, x, y, z);
    DiaMoveTo(ctx, p.x, p.y);
}

// On projected devices the 3D current point is updated after drawing, so the CAD state follows the
// path just as on native devices.
void LineTo3D(AppContext& ctx, Real x, Real y, Real z) {
    if (Native3dDevice(ctx)) {
        CadLineTo3D(ctx, x, y, z);
        return;
    }
    const PointXY p = Project(ctx, x, y, z);
    DiaLineToPlain(ctx, p.x, p.y);
    CadMoveTo3D(ctx, x, y, z);
}

// As with LineTo3D, the projected path still leaves the CAD 3D current point at the second end.
void Line3D(AppContext& ctx, Real x1, Real y1, Real z1, Real x2, Real y2, Real z2) {
    if (Native3dDevice(ctx)) {
        CadMoveTo3D(ctx, x1, y1, z1);
        CadLineTo3D(ctx, x2, y2, z2);
        return;
    }
    ProjectedLine(ctx, {x1, y1, z1}, {x2, y2, z2});
    CadMoveTo3D(ctx, x2, y2, z2);
}

void Text3D(AppContext& ctx, const std::string& text, Real x, Real y, Real z) {
    const PointXY p = Project(ctx, x, y, z);
    DiaText(ctx, text, p.x, p.y);
}

// Height is base at 0 degrees and base + amplitude at 180/n degrees, e.g. n = 3 gives crests at
// 60, 180 and 300 degrees.
void WaveCurve3D(AppContext& ctx, int n, Real D, Real base, Real amplitude) {
    const Real r = D / 2;
    MoveTo3D(ctx, r, 0, base);
    // The point at 0 degrees is the starting point itself: no zero-length line for it.
    for (int degrees = 1; degrees <= 360; ++degrees) {
        const Real phi = DegToRad(degrees);
        LineTo3D(ctx, r * std::cos(phi), r * std::sin(phi), base + amplitude / 2 * (1 + std::sin(n * phi - kPi / 2)));
    }
}

// The box is ±0.55·De on every axis; the lower face goes on layer 0 and the upper face, raised by
// t, on layer 19.
void Draw3DSpring(AppContext& ctx) {
    const SpringRecord& s = ctx.spring;
    const Real r = 0.55L * s.De;
    View3DSetup(ctx, "", -r, r, -r, r, -r, r);

    const int n = DrawnWaveCount(s.N);
    CadSetLayer(ctx, 0);
    WaveCurve3D(ctx, n, s.De, 0, s.sc);
    WaveCurve3D(ctx, n, s.Di, 0, s.sc);
    CadSetLayer(ctx, 19);
    WaveCurve3D(ctx, n, s.De, s.t, s.sc);
    WaveCurve3D(ctx, n, s.Di, s.t, s.sc);

    const Real ri = s.Di / 2, ro = s.De / 2;
    const auto across = [&](Real angle, Real z) {
        const Real c = std::cos(angle), sn = std::sin(angle);
        Line3D(ctx, ri * c, ri * sn, z, ro * c, ro * sn, z);
    };
    // Each wave gets a line across the ring at its trough and its crest, on both faces, at the
    // heights given.
    for (int i = 0; i < n; ++i) {
        const Real trough = i * 2 * kPi / n;
        const Real crest = trough + kPi / n;
        CadSetLayer(ctx, 0);
        across(trough, 0);
        across(crest, s.sc);
        CadSetLayer(ctx, 19);
        across(trough, s.t);
        across(crest, s.L0);
    }
}

void Show3DView(AppContext& ctx, CadDevice device, int mode) {
    // After a fatal message only the summary is shown and no drawing is opened.
    if (ctx.messages.FatalFlag) {
        ShowMessageSummary(ctx);
        return;
    }
    ctx.spring.Ldraw = ctx.spring.L0;
    ctx.shell.CurrentHelpNumber = kView3dHelpNumber;
    // Unusable stored angles are reset before the form shows them or the projection uses them.
    Axis3dAnglesInUse(ctx.settings);
    // Nobody can answer the form in a batch run: the stored angles stand.
    if (ctx.settings.Edit3dAxes && ctx.ui().IsInteractive() && !EditCoordinateSystem(ctx)) return;

    CadOpenDrawing(ctx, device);
    if (ctx.AbortFlag) return;
    CadSetLayer(ctx, 0);
    // Files take the spring's own coordinates around the origin; the screen takes the sheet.
    if (Native3dDevice(ctx)) {
        const Real r = ctx.spring.De / 2;
        CadSetExtents(ctx, -r, -r, r, r);
    } else {
        CadSetExtents(ctx, 0, 0, 160, 120);
    }
    CadWriteTables(ctx, 2);
    CadBeginEntities(ctx);
    // Mode 1 uses a 100 × 100 diagram area with its origin at (25, 10).
    if (mode == 1) {
        DiaSetSize(ctx, 100, 100);
        DiaSetOrigin(ctx, 25, 10);
        Draw3DSpring(ctx);
    }
    CadCloseDrawing(ctx);
}

}  // namespace doza
