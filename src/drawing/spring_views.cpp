#include "drawing/spring_views.h"

#include "shell/app_context.h"

namespace doza {

// Placeholder until the drawings land.
void DrawSpringViews(AppContext& ctx, int device, int view) {
    if (device == 3) return;  // the screen simply stays empty
    ctx.ui().ShowError("CAD-Ausgabe " + std::to_string(device) + ":" + std::to_string(view) +
                       " noch nicht verfuegbar");
    ctx.AbortFlag = true;
}

}  // namespace doza
