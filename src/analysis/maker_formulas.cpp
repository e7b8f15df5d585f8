// The wave spring makers' published formulas: force, stress, flat outer diameter, life classes.
#include "analysis/maker_formulas.h"

#include <cmath>

#include "report/math_functions.h"

namespace doza {

// The bands are checked from the smallest up, so a count between steps falls in the next band: N =
// 4 gives 3.88, N = 4.5 gives 2.90 and N = 10 gives 2.13.
Real MakerFactorK(Real N) {
    if (N <= 4) return 3.88L;
    if (N <= 6.5L) return 2.90L;
    if (N <= 9.5L) return 2.30L;
    return 2.13L;
}

Real MakerForce(Real E, Real De, Real Di, Real t, Real N, Real s) {
    const Real b = (De - Di) / 2;
    const Real Dm = (De + Di) / 2;
    return E * b * PowerInt(t, 3) * PowerInt(N, 4) * s / (MakerFactorK(N) * PowerInt(Dm, 3)) * (De / Di);
}

Real MakerStress(Real P, Real De, Real Di, Real t, Real N) {
    const Real b = (De - Di) / 2;
    const Real Dm = (De + Di) / 2;
    return 3 * kPi * P * Dm / (4 * b * PowerInt(t, 2) * PowerInt(N, 2));
}

Real FlatOuterDiameter(Real De, Real Di, Real t, Real N, Real turnHeight) {
    const Real b = (De - Di) / 2;
    const Real Dm = (De + Di) / 2;
    const Real X = kPi * Dm / (2 * N);
    const Real Y = (turnHeight - t) / 2;
    if (!(Y > 0)) return De;
    // Because (2Y - X)^2 >= 0, the sum 4Y^2 + X^2 is at least 4XY, so X / (2R) never exceeds 1 and
    // asin stays defined.
    const Real R = (4 * Y * Y + X * X) / (8 * Y);
    const Real theta = RadToDeg(std::asin(X / (2 * R)));
    return 4.0L / 180.0L * R * N * theta + b;
}

// The table runs from the lowest fraction (most cycles) upward, so the first class the stress fits
// wins. For example, 0.52 passes 0.48 and 0.50 and gives 1e5, while anything above 0.80 gives 0.
Real LifeCycles(Real stressFraction) {
    for (const LifeClass& life : kLifeClasses)
        if (stressFraction <= life.fraction) return life.cycles;
    return 0;
}

Real EnduranceStress(Real Rm) {
    const Real pulsating = kLifeClasses.front().fraction / 2;
    return pulsating / (1 - pulsating) * Rm;
}

GoodmanPoint GoodmanSafety(Real sigma1, Real sigma2, Real Rm) {
    GoodmanPoint point;
    point.sigmaMean = (sigma2 + sigma1) / 2;
    point.sigmaAlternating = std::fabs(sigma2 - sigma1) / 2;
    if (!(Rm > 0)) return point;
    // With sigma1 = 200, sigma2 = 600 and Rm = 1000, the load is 200/315.8 + 400/1000 = 1.033, so
    // S is about 0.968.
    const Real load = point.sigmaAlternating / EnduranceStress(Rm) + point.sigmaMean / Rm;
    if (load > 0) point.safety = 1 / load;
    return point;
}

}  // namespace doza
