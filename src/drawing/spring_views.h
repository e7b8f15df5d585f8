// The view dispatcher: draws one view of the spring to one CAD output device.
#pragma once

namespace doza {

struct AppContext;

// device: 1 DXF, 2 IGES, 3 screen, 4 plotter, 5 text entity list; view 1..6, 0 asks.
void DrawSpringViews(AppContext& ctx, int device, int view);

}  // namespace doza
