// Mathematics on Real with the guards the calculation and the drawings rely on.
#pragma once

#include "report/message_log.h"
#include "base/real.h"

namespace doza {

inline constexpr Real kPi = 3.141592653589793238462643383279502884L;

struct PointXY {
    Real x = 0;
    Real y = 0;
};

// sin/cos; when cos x is exactly 0 posts a message line and gives 1e30.
Real TanSafe(MessageLog& log, Real x);
// x multiplied n times; 1 for n = 0, the reciprocal of the power for negative n.
Real PowerInt(Real x, int n);
Real Hypot(Real a, Real b);
// Angle of the point with ordinate a and abscissa b, in (-pi/2, 3pi/2).
Real AngleOf(Real a, Real b);
// The same angle with the abscissa first.
Real AngleOfXY(Real x, Real y);
Real RadToDeg(Real x);
Real DegToRad(Real x);
// -1e30 for x <= 0.
Real Log10(Real x);
Real Pow10(Real x);
// Truncation toward zero, one less for negative values (so -2 gives -3).
Real FloorReal(Real x);
// floor(log10 |x|); 0 for x = 0 (and for infinities and NaN).
int DecimalExponent(Real x);
// |a - b| < 1e-5.
bool NearlyEqual(Real a, Real b);
Real MaxReal(Real a, Real b);
Real MinReal(Real a, Real b);
int MaxInt(int a, int b);
int MinInt(int a, int b);
// v limited to lo..hi.
int ClampInt(int lo, int hi, int v);
// Rotation about the origin by `angle` radians.
PointXY Rotate(Real angle, Real x, Real y);
// Rotation by `angleDegrees` followed by the shift (dx, dy).
PointXY Place(Real x, Real y, Real angleDegrees, Real dx, Real dy);
// As Place, x and y first multiplied by `scale`.
PointXY PlaceScaled(Real x, Real y, Real scale, Real angleDegrees, Real dx, Real dy);
// a - b in degrees, reduced to 0 <= result < 360.
Real AngleDiff360(Real a, Real b);

struct AxisStep {
    Real step = 0;
    Real lower = 0;
    Real upper = 0;
};

// Step of 1, 2 or 5 times a power of ten giving about n intervals, and the limits rounded
// outward to multiples of it.
AxisStep NiceAxisStep(Real low, Real high, int n);

}  // namespace doza
