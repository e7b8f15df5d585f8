// The formulas the wave spring makers publish on their sheets: force and stress of one turn,
// the outer diameter of the pressed-flat ring, the allowable stress fractions of dynamic loading.
#pragma once

#include <array>

#include "base/real.h"

namespace doza {

// Factor K of the makers' force formula by the number of waves: 3.88 up to 4 waves, 2.90 up
// to 6.5, 2.30 up to 9.5, 2.13 from 10 on.
Real MakerFactorK(Real N);

// Force of one turn at the deflection s: P = E b t^3 N^4 s / (K Dm^3) * (De / Di).
Real MakerForce(Real E, Real De, Real Di, Real t, Real N, Real s);

// Bending stress of one turn under the force P: 3 pi P Dm / (4 b t^2 N^2).
Real MakerStress(Real P, Real De, Real Di, Real t, Real N);

// Outer diameter of a turn pressed flat. Half a wave spans X = pi Dm / (2 N) and rises by
// Y = (h - t) / 2 (h the free height of the turn); the arc through both ends has the radius
// R = (4 Y^2 + X^2) / (8 Y) and the angle theta = asin(X / (2 R)). Flattened, the 4 N arcs of
// that angle lie on the mean circle: De,max = (4 / 180) R N theta[deg] + b. A turn without
// rise keeps its outer diameter.
Real FlatOuterDiameter(Real De, Real Di, Real t, Real N, Real turnHeight);

// Allowable maximum stress as a fraction of Rm for a number of load cycles under dynamic
// loading, from the makers' tables; static loading is allowed up to the full Rm.
struct LifeClass {
    Real cycles;
    Real fraction;
};
inline constexpr std::array<LifeClass, 4> kLifeClasses{{
    {1e7L, 0.48L},
    {1e6L, 0.50L},
    {1e5L, 0.53L},
    {1e4L, 0.80L},
}};
inline constexpr Real kStaticFraction = 1.0L;

// The largest number of cycles of the tables whose allowable fraction the stress fraction
// does not exceed; 0 when only static loading is allowed (or not even that).
Real LifeCycles(Real stressFraction);

// Goodman line of the material: from the fully reversed endurance stress sigmaW on the
// alternating axis to Rm on the mean axis. The tables' fraction for 1e7 cycles holds for a
// stress rising from zero (mean = alternating = fraction/2 Rm); the line through that point
// gives sigmaW = (f/2) / (1 - f/2) Rm.
Real EnduranceStress(Real Rm);

struct GoodmanPoint {
    Real sigmaMean = 0;
    Real sigmaAlternating = 0;
    Real safety = 0;  // 0 when it cannot be given (no strength)
};

// The working point between the stresses at L1 and L2 and its safety against the Goodman line:
// 1 / S = sigmaA / sigmaW + sigmaM / Rm.
GoodmanPoint GoodmanSafety(Real sigma1, Real sigma2, Real Rm);

}  // namespace doza
