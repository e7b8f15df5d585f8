// The diagram framework: axis rounding, axes, ticks, labels, grid and drawing in chart coordinates.
#include "drawing/diagram.h"

#include <algorithm>
#include <cmath>

#include "cad/cad_layer.h"
#include "report/math_functions.h"
#include "report/number_format.h"
#include "report/text_functions.h"
#include "base/app_context.h"

namespace doza {

namespace {

constexpr int kAxisIntervals = 6;
constexpr int kLimitsHelpNumber = 1950;
// Far more ticks than any rounded range gives; a broken range stops here instead of hanging.
constexpr long kMaxTicks = 500;
constexpr Real kTolerance = 1e-5L;

bool InsideWidened(const DiagramState& d, Real x, Real y, Real mx, Real my) {
    return d.xmin - mx < x && x < d.xmax + mx && d.ymin - my < y && y < d.ymax + my;
}

bool InsideWindow(const DiagramState& d, Real x, Real y) {
    return d.xmin <= x && x <= d.xmax && d.ymin <= y && y <= d.ymax;
}

// The point where the segment from `inside` towards `outside` leaves the window.
PointXY BorderCrossing(const DiagramState& d, PointXY inside, PointXY outside) {
    const Real dx = outside.x - inside.x;
    const Real dy = outside.y - inside.y;
    Real t = 1;
    if (outside.x > d.xmax) t = std::min(t, (d.xmax - inside.x) / dx);
    if (outside.x < d.xmin) t = std::min(t, (d.xmin - inside.x) / dx);
    if (outside.y > d.ymax) t = std::min(t, (d.ymax - inside.y) / dy);
    if (outside.y < d.ymin) t = std::min(t, (d.ymin - inside.y) / dy);
    t = std::clamp(t, Real(0), Real(1));
    PointXY p{inside.x + t * dx, inside.y + t * dy};
    // Exactly on the border, whatever the rounding of t did.
    p.x = std::clamp(p.x, d.xmin, d.xmax);
    p.y = std::clamp(p.y, d.ymin, d.ymax);
    return p;
}

// Limits of one axis: lower, upper and step.
struct AxisLimits {
    Real lower = 0, upper = 1, step = 1;
};

AxisLimits RoundedAxis(Real low, Real high) {
    const AxisStep s = NiceAxisStep(low, high, kAxisIntervals);
    AxisLimits a{s.lower, s.upper, s.step};
    // A range too large for the widening by one unit to show keeps a usable width.
    if (!(a.upper > a.lower) || !std::isfinite(a.upper - a.lower)) a = {0, 1, 1};
    return a;
}

// Asks for the limits; replaces x and y by the user's limits rounded outward. An axis whose
// entered minimum is not below its maximum keeps the computed limits.
void AskLimits(AppContext& ctx, const std::string& xTitle, const std::string& yTitle, const std::string& title,
               AxisLimits& x, AxisLimits& y) {
    const Settings& s = ctx.settings;
    UserDiagramLimits& user = ctx.diagram.UserLimits;
    Ui::DiagramLimitsForm form;
    form.caption = title;
    form.xTitle = xTitle;
    form.yTitle = yTitle;
    form.edits = {FormatAuto(s, user.xmin), FormatAuto(s, user.ymin), FormatAuto(s, user.xmax),
                  FormatAuto(s, user.ymax)};
    form.computed = {FormatAuto(s, x.lower), FormatAuto(s, y.lower), FormatAuto(s, x.upper), FormatAuto(s, y.upper)};
    form.helpNumber = kLimitsHelpNumber;
    const bool ok = ctx.ui().EditDiagramLimits(form);
    // Cancelling cancels the limits only, not the drawing.
    ctx.AbortFlag = false;
    if (!ok) return;
    user = {ParseReal(form.edits[0]), ParseReal(form.edits[1]), ParseReal(form.edits[2]), ParseReal(form.edits[3])};
    if (user.xmin < user.xmax) x = RoundedAxis(user.xmin, user.xmax);
    if (user.ymin < user.ymax) y = RoundedAxis(user.ymin, user.ymax);
}

}  // namespace

void DiaReset(AppContext& ctx) {
    DiagramState& d = ctx.diagram;
    d.W = 160;
    d.H = 120;
    d.x0 = 0;
    d.y0 = 0;
}

void DiaSetSize(AppContext& ctx, Real W, Real H) {
    ctx.diagram.W = W;
    ctx.diagram.H = H;
}

void DiaSetOrigin(AppContext& ctx, Real x0, Real y0) {
    ctx.diagram.x0 = x0;
    ctx.diagram.y0 = y0;
}

void DiaSetLimits(AppContext& ctx, Real xmin, Real ymin, Real xmax, Real ymax) {
    DiagramState& d = ctx.diagram;
    d.xmin = xmin;
    d.ymin = ymin;
    d.xmax = xmax;
    d.ymax = ymax;
    d.xrange = xmax - xmin;
    d.yrange = ymax - ymin;
    // A new chart: its point labels start afresh.
    d.MarkLabels.clear();
}

Real DiaMapX(const DiagramState& d, Real x) {
    const Real range = d.xmax - d.xmin;
    if (range == 0) return d.x0;
    return (x - d.xmin) / range * d.W + d.x0;
}

Real DiaMapY(const DiagramState& d, Real y) {
    const Real range = d.ymax - d.ymin;
    if (range == 0) return d.y0;
    return (y - d.ymin) / range * d.H + d.y0;
}

Real DiaMapX(const AppContext& ctx, Real x) { return DiaMapX(ctx.diagram, x); }
Real DiaMapY(const AppContext& ctx, Real y) { return DiaMapY(ctx.diagram, y); }

void DiaMoveTo(AppContext& ctx, Real x, Real y) {
    CadMoveTo(ctx, DiaMapX(ctx, x), DiaMapY(ctx, y));
    ctx.diagram.lastX = x;
    ctx.diagram.lastY = y;
}

void DiaLineTo(AppContext& ctx, Real x, Real y) {
    DiaClipLine(ctx, ctx.diagram.lastX, ctx.diagram.lastY, x, y);
    ctx.diagram.lastX = x;
    ctx.diagram.lastY = y;
}

void DiaLineToPlain(AppContext& ctx, Real x, Real y) {
    CadLineTo(ctx, DiaMapX(ctx, x), DiaMapY(ctx, y));
    ctx.diagram.lastX = x;
    ctx.diagram.lastY = y;
}

void DiaLine(AppContext& ctx, Real x1, Real y1, Real x2, Real y2) {
    CadLine(ctx, DiaMapX(ctx, x1), DiaMapY(ctx, y1), DiaMapX(ctx, x2), DiaMapY(ctx, y2));
}

void DiaClipLine(AppContext& ctx, Real x1, Real y1, Real x2, Real y2) {
    const DiagramState& d = ctx.diagram;
    const Real mx = 0.01L * d.xrange;
    const Real my = 0.01L * d.yrange;
    if (InsideWidened(d, x1, y1, mx, my) && InsideWidened(d, x2, y2, mx, my)) {
        DiaLine(ctx, x1, y1, x2, y2);
        return;
    }
    const bool firstIn = InsideWindow(d, x1, y1);
    const bool secondIn = InsideWindow(d, x2, y2);
    if (firstIn && secondIn) {
        DiaLine(ctx, x1, y1, x2, y2);
    } else if (firstIn) {
        const PointXY p = BorderCrossing(d, {x1, y1}, {x2, y2});
        DiaLine(ctx, x1, y1, p.x, p.y);
    } else if (secondIn) {
        const PointXY p = BorderCrossing(d, {x2, y2}, {x1, y1});
        DiaLine(ctx, p.x, p.y, x2, y2);
    }
}

void DiaText(AppContext& ctx, const std::string& text, Real x, Real y) {
    CadText(ctx, text, DiaMapX(ctx, x), DiaMapY(ctx, y));
}

void DiaTextStyle(AppContext& ctx, int font, Real angle, Real height, Real width) {
    const Real f = std::max(ctx.diagram.W * 0.00625L, ctx.diagram.H * 0.01L);
    CadSetTextStyle(ctx, font, width * f, height * f, angle);
}

void DiaArrow(AppContext& ctx, int kind, Real x, Real y, Real size) {
    const Real s = size;
    const Real b = size / 8;
    switch (kind) {
        case 0:
        case 1:
            CadSolid(ctx, x, y, x - s, y + b, x - s, y - b, x, y);
            break;
        case 2:
            CadSolid(ctx, x, y, x - b, y - s, x + b, y - s, x, y);
            break;
        case 3:
            CadSolid(ctx, x, y, x + s, y + b, x + s, y - b, x, y);
            break;
        case 4:
            CadSolid(ctx, x, y, x - b, y + s, x + b, y + s, x, y);
            break;
        default:
            break;
    }
}

void DiaTitleText(AppContext& ctx, const std::string& title) {
    const DiagramState& d = ctx.diagram;
    const Real len = static_cast<Real>(title.size());
    const Real x = std::max(d.x0 + d.W * 0.5L - len * 3.5L * 0.5L, d.x0);
    CadText(ctx, title, x, d.y0 + d.H + 3);
}

std::vector<Real> DiaTickPositions(Real min, Real max, Real step) {
    std::vector<Real> ticks;
    if (!(step > 0) || !std::isfinite(step) || !std::isfinite(min) || !std::isfinite(max) || max < min) return ticks;
    const Real intervals = std::round((max - min) / step);
    if (!(intervals <= kMaxTicks)) return ticks;
    const long k = static_cast<long>(intervals);
    for (long i = 0; i <= k; ++i) ticks.push_back(min + static_cast<Real>(i) * step);
    return ticks;
}

bool DiagramLimitsDialogWanted(const AppContext& ctx) {
    return ctx.cad.Device != CadDevice::Screen && ctx.settings.EnterDiagramLimits &&
           ctx.shell.Parameters.size() < 2;
}

void DrawDiagramAxes(AppContext& ctx, const std::string& xTitle, const std::string& yTitle, const std::string& title,
                     Real xmin, Real ymin, Real xmax, Real ymax, int titleMode) {
    if (ctx.cad.DrawingKind == 0) ctx.cad.DrawingKind = 1;

    CadSetLayer(ctx, 4);
    DiaTextStyle(ctx, 2, 0, 3.5L, 2.5L);
    DiaTitleText(ctx, title);

    CadSetLayer(ctx, 17);
    AxisLimits x = RoundedAxis(xmin, xmax);
    AxisLimits y = RoundedAxis(ymin, ymax);
    if (DiagramLimitsDialogWanted(ctx)) AskLimits(ctx, xTitle, yTitle, title, x, y);

    DiaSetLimits(ctx, x.lower, y.lower, x.upper, y.upper);
    DiagramState& d = ctx.diagram;
    d.xstep = x.step;
    d.ystep = y.step;
    const std::vector<Real> xTicks = DiaTickPositions(d.xmin, d.xmax, d.xstep);
    const std::vector<Real> yTicks = DiaTickPositions(d.ymin, d.ymax, d.ystep);

    if (d.ymin <= kTolerance && d.ymax >= -kTolerance) {
        const Real end = d.xmax + 0.05L * d.xrange;
        DiaLine(ctx, d.xmin, 0, end, 0);
        DiaArrow(ctx, 1, DiaMapX(d, end), DiaMapY(d, 0), d.W * 0.04L);
    }

    DiaTextStyle(ctx, 2, 0, 2.3L, 1.9L);
    // A tick label has the room of one tick step across, less a small gap.
    const Real xTickRoom = 0.9L * (DiaMapX(d, d.xmin + d.xstep) - DiaMapX(d, d.xmin));
    for (Real t : xTicks) {
        DiaLine(ctx, t, d.ymin, t, d.ymin - 0.01L * d.yrange);
        // The label offset is a share of xmax, not of the range.
        DiaText(ctx, DiaTickLabel(ctx, t, xTickRoom), t - 0.03L * d.xmax, d.ymin - 0.07L * d.yrange);
    }
    if (titleMode == 0 || titleMode == 1)
        DiaText(ctx, xTitle, 1.06L * d.xmax, d.ymin - 0.07L * d.yrange);
    else if (titleMode == 2)
        DiaText(ctx, xTitle, 1.01L * d.xmax, d.ymin + 0.03L * d.yrange);

    if (d.xmin <= kTolerance && d.xmax >= -kTolerance) {
        const Real end = d.ymax + 0.05L * d.yrange;
        DiaLine(ctx, 0, d.ymin, 0, end);
        DiaArrow(ctx, 2, DiaMapX(d, 0), DiaMapY(d, end), d.H * 0.04L);
    }

    DiaTextStyle(ctx, 2, 0, 2.3L, 1.9L);
    // A plain large number ends half a text height before the tick and may reach half as far
    // again into the margin as the short form starts.
    const Real tickEnd = DiaMapX(d, d.xmin - 0.01L * d.xrange) - 0.5L * ctx.cad.Text.height;
    const Real yTickRoom = tickEnd - (DiaMapX(d, d.xmin) - 0.15L * d.W);
    for (Real t : yTicks) {
        DiaLine(ctx, d.xmin, t, d.xmin - 0.01L * d.xrange, t);
        const std::string label = DiaTickLabel(ctx, t, yTickRoom);
        if (label == FormatAutoOrEng(ctx.settings, t)) {
            DiaText(ctx, label, d.xmin - 0.1L * d.xrange, t - 0.01L * d.yrange);
        } else {
            const Real width = static_cast<Real>(label.size()) * ctx.cad.Text.height * ctx.cad.Text.widthFactor;
            CadText(ctx, label, tickEnd - width, DiaMapY(d, t - 0.01L * d.yrange));
        }
    }
    DiaText(ctx, yTitle, d.xmin - 0.1L * d.xrange, d.ymax + 0.07L * d.yrange);

    // The outermost grid lines frame the area.
    CadSetLayer(ctx, 17);
    CadSetPenStyle(ctx, 1);
    for (Real t : xTicks) DiaLine(ctx, t, d.ymin, t, d.ymax);
    for (Real t : yTicks) DiaLine(ctx, d.xmin, t, d.xmax, t);
}

std::string DiaTickLabel(const AppContext& ctx, Real t, Real room) {
    const std::string compact = FormatAutoOrEng(ctx.settings, t);
    const Real v = std::fabs(t);
    if (v < 10000 || v >= 1e9L || std::fabs(t - std::nearbyint(t)) > 1e-9L * v) return compact;
    const std::string plain = std::to_string(std::llround(t));
    const Real width = static_cast<Real>(plain.size()) * ctx.cad.Text.height * ctx.cad.Text.widthFactor;
    return width <= room ? plain : compact;
}

void DiaMarkPoint(AppContext& ctx, const std::string& label, Real x, Real y, bool curveRises) {
    DiagramState& d = ctx.diagram;
    CadSetTextStyle(ctx, 2, d.W * 0.02L, d.H * 0.025L, 0);
    const Real h = ctx.cad.Text.height;
    const Real width = static_cast<Real>(label.size()) * h * ctx.cad.Text.widthFactor;
    const Real gap = 0.5L * h;
    // The label sits on the drop line on the side the curve leaves free: left of the point
    // (but right of the y axis and its tick labels) where the curve rises to the right, right
    // of it where the curve falls. A label that would lie on an earlier one moves up a line.
    const Real px = DiaMapX(d, x);
    const Real axis = DiaMapX(d, std::clamp<Real>(0, d.xmin, d.xmax));
    const Real left = curveRises ? std::max(axis + gap, px - gap - width) : px + gap;
    Real bottom = DiaMapY(d, y + 0.01L * d.yrange);
    const auto overlapsEarlier = [&] {
        return std::any_of(d.MarkLabels.begin(), d.MarkLabels.end(), [&](const std::array<Real, 4>& box) {
            return left < box[2] + gap && box[0] < left + width + gap && bottom < box[3] + 0.25L * h &&
                   box[1] < bottom + h + 0.25L * h;
        });
    };
    for (int tries = 0; tries < 16 && overlapsEarlier(); ++tries) bottom += 1.25L * h;
    d.MarkLabels.push_back({left, bottom, left + width, bottom + h});
    CadText(ctx, label, left, bottom);
    CadSetPenStyle(ctx, 3);
    DiaMoveTo(ctx, x, 0);
    DiaLineTo(ctx, x, y);
    DiaLineTo(ctx, 0, y);
}

}  // namespace doza
