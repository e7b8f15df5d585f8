// Hatching: a closed polygon outlined and filled with parallel section lines.
#include "drawing/hatching.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "cad/cad_layer.h"
#include "report/math_functions.h"
#include "report/message_log.h"
#include "base/app_context.h"

namespace doza {

namespace {

constexpr int kMaxIntersections = 10;
// More hatch lines than any drawing needs; a tiny spacing is widened to this count instead
// of drawing without end.
constexpr Real kMaxHatchLines = 10000;

}  // namespace

void HatchRectangle(AppContext& ctx, Real x1, Real y1, Real x2, Real y2, Real spacing, Real angle) {
    auto& p = ctx.diagram.Hatch.Points;
    p[0] = {x1, y1};
    p[1] = {x2, y1};
    p[2] = {x2, y2};
    p[3] = {x1, y2};
    if (spacing == 0) spacing = std::round(0.2L * std::max(std::fabs(y2 - y1), std::fabs(x2 - x1)));
    HatchPoints(ctx, 4, spacing, angle);
}

void HatchPoints(AppContext& ctx, int n, Real spacing, Real angle) {
    if (n == 0) n = ctx.diagram.Hatch.StoredCount;
    HatchPolygon(ctx, n, spacing, angle);
}

void HatchPolygon(AppContext& ctx, int n, Real spacing, Real angle) {
    if (n > kHatchPointSlots) {
        PostMessageLine(ctx.messages, "Fatal  : n schraff !");
        return;
    }
    if (n < 1) return;
    auto& p = ctx.diagram.Hatch.Points;
    if (p[0].x != p[n - 1].x || p[0].y != p[n - 1].y) {
        // Closing needs one more slot than the array has.
        if (n == kHatchPointSlots) {
            PostMessageLine(ctx.messages, "Fatal  : n schraff !");
            return;
        }
        p[n] = p[0];
        ++n;
    }

    const Real radians = DegToRad(angle);
    const Real m = std::tan(radians);
    CadSetLayer(ctx, 5);
    CadPolylineBegin(ctx, 0);
    for (int i = 0; i < n; ++i) CadVertex(ctx, p[i].x, p[i].y, 0);
    CadPolylineEnd(ctx);

    Real cmin = 1e30L, cmax = -1e30L;
    for (int i = 0; i < n; ++i) {
        const Real c = p[i].y - m * p[i].x;
        cmin = std::min(cmin, c);
        cmax = std::max(cmax, c);
    }
    if (angle == 0) return;
    // Lines y = m x + c cannot be vertical; such hatching is not provided.
    if (std::fabs(std::cos(radians)) < 1e-9L) return;

    // Lines at angles beyond 90 degrees have a falling intercept step; it is taken upwards.
    Real d = spacing == 0 ? (cmax - cmin) * 0.1L : std::fabs(spacing / std::cos(radians));
    if (!(d > 0) || !std::isfinite(d)) return;
    d = std::max(d, (cmax - cmin) / kMaxHatchLines);

    CadSetLayer(ctx, 3);
    Real c = cmin;
    do {
        c += d;
        std::vector<PointXY> hits;
        for (int i = 1; i < n; ++i) {
            const Real xa = p[i - 1].x, ya = p[i - 1].y, xb = p[i].x, yb = p[i].y;
            PointXY hit;
            if (std::fabs(xb - xa) < 1e-6L) {
                hit = {xa, m * xa + c};
                if (!(std::min(ya, yb) < hit.y && hit.y < std::max(ya, yb))) continue;
            } else {
                const Real h = (yb - ya) / (xb - xa);
                if (h == m) continue;
                const Real k = ya - h * xa;
                hit.x = (k - c) / (m - h);
                hit.y = h * hit.x + k;
                if (!(std::min(xa, xb) < hit.x && hit.x < std::max(xa, xb))) continue;
            }
            if (static_cast<int>(hits.size()) == kMaxIntersections) {
                PostMessageLine(ctx.messages, "Fatal  : schraff schnittp");
                ctx.AbortFlag = true;
                return;
            }
            hits.push_back(hit);
        }
        if (hits.empty()) continue;
        // Ordered along the line from its leftmost point (the first found on equal x).
        std::size_t left = 0;
        for (std::size_t i = 1; i < hits.size(); ++i)
            if (hits[i].x < hits[left].x) left = i;
        const PointXY origin = hits[left];
        std::vector<Real> distance(hits.size());
        for (std::size_t i = 0; i < hits.size(); ++i) distance[i] = Hypot(hits[i].x - origin.x, hits[i].y - origin.y);
        std::vector<std::size_t> order(hits.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return distance[a] < distance[b]; });
        for (std::size_t i = 0; i + 1 < order.size(); i += 2) {
            const PointXY& a = hits[order[i]];
            const PointXY& b = hits[order[i + 1]];
            CadLine(ctx, a.x, a.y, b.x, b.y);
        }
    } while (c < cmax);
}

}  // namespace doza
