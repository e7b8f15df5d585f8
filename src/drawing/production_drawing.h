// The production drawing: the A4 sheet with the top and side views scaled onto it and the
// wave count and material written beside the title block.
#pragma once

#include "base/real.h"

namespace doza {

struct AppContext;

// Scale of both views on the sheet: neither the free height exceeds 50 nor the outer
// diameter 120 (sheet millimetres), so both views stay inside their space.
Real ProductionDrawingScale(Real L0, Real De);

// View 4 of the view list; inserts the blocks "frame_1", "draw1" and "draw2".
void DrawProductionDrawing(AppContext& ctx);

}  // namespace doza
