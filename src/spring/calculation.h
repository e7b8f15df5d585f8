// The wave spring calculation: input checks, geometry, rate, forces, stresses, weight.
#pragma once

namespace doza {

struct AppContext;

// Turns the inputs of the spring record into its material values and results and posts the
// findings to the message log. When an input check fails (or the results would not be finite
// numbers) the run stops with FatalFlag set and the record keeps the values of the last
// complete calculation.
void CalculateSpring(AppContext& ctx);

}  // namespace doza
