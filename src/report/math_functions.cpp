// Mathematics on Real with the guards the calculation and the drawings rely on.
#include "report/math_functions.h"

#include <cmath>

namespace doza {

Real TanSafe(MessageLog& log, Real x) {
    const Real c = std::cos(x);
    if (c == 0) {
        PostMessageLine(log, "Error: function tan in Unit math");
        return 1e30L;
    }
    return std::sin(x) / c;
}

Real PowerInt(Real x, int n) {
    // Square-and-multiply on the magnitude of n; long long avoids overflow at INT_MIN.
    long long k = n < 0 ? -static_cast<long long>(n) : n;
    Real result = 1;
    Real factor = x;
    while (k > 0) {
        if (k & 1) result *= factor;
        factor *= factor;
        k >>= 1;
    }
    return n < 0 ? 1 / result : result;
}

Real Hypot(Real a, Real b) { return std::sqrt(a * a + b * b); }

Real AngleOf(Real a, Real b) {
    if (b == 0) return a >= 0 ? kPi / 2 : -kPi / 2;
    Real angle = std::atan(a / b);
    if (b < 0) angle += kPi;
    return angle;
}

Real AngleOfXY(Real x, Real y) { return AngleOf(y, x); }

Real RadToDeg(Real x) { return x * 180 / kPi; }
Real DegToRad(Real x) { return x * kPi / 180; }

Real Log10(Real x) { return x <= 0 ? -1e30L : std::log10(x); }

Real Pow10(Real x) { return std::pow(10.0L, x); }

Real FloorReal(Real x) {
    const Real whole = std::trunc(x);
    return x < 0 ? whole - 1 : whole;
}

int DecimalExponent(Real x) {
    const Real v = std::fabs(x);
    if (v == 0 || !std::isfinite(v)) return 0;
    int c = static_cast<int>(std::floor(std::log10(v)));
    // log10 can miss an exact power by one unit in the last place (log10 of 0.001 lies just
    // below -3); the powers themselves decide while they are normal numbers.
    if (c < -4000 || c > 4000) return c;
    if (PowerInt(10, c) > v)
        --c;
    else if (PowerInt(10, c + 1) <= v)
        ++c;
    return c;
}

bool NearlyEqual(Real a, Real b) { return std::fabs(a - b) < 1e-5L; }

Real MaxReal(Real a, Real b) { return a > b ? a : b; }
Real MinReal(Real a, Real b) { return a < b ? a : b; }
int MaxInt(int a, int b) { return a > b ? a : b; }
int MinInt(int a, int b) { return a < b ? a : b; }

int ClampInt(int lo, int hi, int v) {
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
}

PointXY Rotate(Real angle, Real x, Real y) {
    const Real c = std::cos(angle);
    const Real s = std::sin(angle);
    return {x * c - y * s, x * s + y * c};
}

PointXY Place(Real x, Real y, Real angleDegrees, Real dx, Real dy) {
    PointXY p = Rotate(DegToRad(angleDegrees), x, y);
    return {p.x + dx, p.y + dy};
}

PointXY PlaceScaled(Real x, Real y, Real scale, Real angleDegrees, Real dx, Real dy) {
    return Place(x * scale, y * scale, angleDegrees, dx, dy);
}

Real AngleDiff360(Real a, Real b) {
    Real diff = std::fmod(a - b, 360.0L);
    if (diff < 0) diff += 360;
    // A tiny negative difference plus 360 can round to 360 itself.
    if (diff >= 360) diff = 0;
    return diff;
}

AxisStep NiceAxisStep(Real low, Real high, int n) {
    if (!std::isfinite(low) || !std::isfinite(high)) return {1, 0, 1};
    if (n < 1) n = 1;
    if (NearlyEqual(low, high)) {
        low -= 1;
        high += 1;
    }
    // A maximum lying exactly on a tick gets no extra interval.
    high -= (high - low) * 1e-5L;
    const Real raw = (high - low) / n;
    if (raw == 0 || !std::isfinite(raw)) return {1, low, high};
    const Real power = PowerInt(10, DecimalExponent(raw));
    const Real g = raw / power;
    Real factor = 10;
    if (g < 1.5L)
        factor = 1;
    else if (g < 3)
        factor = 2;
    else if (g < 8)
        factor = 5;
    const Real step = factor * power;
    return {step, FloorReal(low / step) * step, (FloorReal(high / step) + 1) * step};
}

}  // namespace doza
