#include "spring/calculation.h"

#include "shell/app_context.h"

namespace doza {

// Placeholder until the calculation lands: results keep their start values.
void CalculateSpring(AppContext&) {}

}  // namespace doza
