// Inverse design: the strip thickness, the number of waves or the free height that gives a
// target force at L1 or L2, found with the program's own calculation.
#pragma once

#include <string>

#include "base/real.h"

namespace doza {

struct AppContext;

enum class DesignUnknown { Thickness = 0, Waves = 1, FreeHeight = 2 };
enum class DesignTarget { ForceAtL1 = 0, ForceAtL2 = 1 };

struct DesignRequest {
    DesignUnknown unknown = DesignUnknown::Thickness;
    DesignTarget target = DesignTarget::ForceAtL2;
    Real force = 0;  // N
};

struct DesignSolution {
    bool found = false;
    Real value = 0;            // the unknown in mm (t, L0) or as a count (N)
    Real low = 0, high = 0;    // the valid range searched
    Real forceLow = 0, forceHigh = 0;  // the forces at its ends (0 where the calculation fails)
};

// The valid range of each unknown: t from 0.001 mm until the spring is solid at L2; N from 1 to
// 50 waves; L0 from L1 up to L1 plus the outer diameter.
// Searches the range with a bracketing bisection over CalculateSpring, so that the answer
// calculated forward gives the target force to the last digits; the spring record and the
// message log are as before when it returns.
DesignSolution SolveDesign(AppContext& ctx, const DesignRequest& request);

// Sets the unknown of the spring record to `value` and calculates.
void ApplyDesign(AppContext& ctx, DesignUnknown unknown, Real value);

// The answer as the user reads it (CP850): "t = 0.2841 mm", or why there is none.
std::string DesignSolutionText(AppContext& ctx, const DesignRequest& request, const DesignSolution& solution);

}  // namespace doza
