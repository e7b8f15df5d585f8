// The material values of the calculation, derived from the selected row of the material table.
#pragma once

namespace doza {

struct AppContext;

// Fills Rm (tensile strength at the strip thickness t), sigzul, E and rho from MaterialRow.
// A thickness or reference thickness that allows no strength posts a message and takes
// Rm = 0.1; the run goes on. A factor of exactly 0 in the row becomes 0.75.
void MaterialValues(AppContext& ctx);

}  // namespace doza
