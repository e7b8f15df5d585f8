// The wave spring calculation: input checks, geometry, rate, forces, stresses, weight.
#pragma once

namespace doza {

struct AppContext;

void CalculateSpring(AppContext& ctx);

}  // namespace doza
