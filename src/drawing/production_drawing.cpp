// The production drawing: top and side views scaled onto the A4 sheet with wave count and material.
#include "drawing/production_drawing.h"

#include <algorithm>
#include <cmath>

#include "cad/cad_layer.h"
#include "drawing/sheet_frame.h"
#include "drawing/spring_drawing.h"
#include "report/number_format.h"
#include "report/text_functions.h"
#include "base/app_context.h"

namespace doza {

Real ProductionDrawingScale(Real L0, Real De) {
    // A length that is not positive sets no limit; a spring without any gets scale 1.
    Real k = 0;
    bool limited = false;
    // The side view stands on y = 240 and rises a little less than L0 times the scale; 50 keeps
    // its top and its dimensions under the frame at y = 292.
    for (const auto& [length, room] : {std::pair<Real, Real>{L0, 50}, {De, 120}}) {
        if (!(length > 0) || !std::isfinite(length)) continue;
        k = limited ? std::min(k, room / length) : room / length;
        limited = true;
    }
    return limited ? k : 1;
}

void DrawProductionDrawing(AppContext& ctx) {
    const SpringRecord& s = ctx.spring;
    CadSetLayer(ctx, 0);
    if (SpringViewsAsBlocks(ctx)) {
        CadInsert(ctx, "frame_1", 0, 0, 0, 1, 1);
    } else {
        DrawSheetFrame(ctx, s.DrawingName, s.DrawingName2, s.DrawingNo);
        CadSetLayer(ctx, 0);
    }

    const Real k = ProductionDrawingScale(s.L0, s.De);
    PlaceSpringView(ctx, "draw1", true, {100, 150, k});
    PlaceSpringView(ctx, "draw2", true, {100, 240, k});

    const MaterialTableRow& m = s.MaterialRow;
    CadSetLayer(ctx, 4);
    CadSetTextStyle(ctx, 2, 2.8L, 3.5L, 0);
    CadMoveTo(ctx, 30, 64);
    CadTextLine(ctx, "Anzahl Wellen:  N = " + FormatAuto(ctx.settings, s.N));
    CadMoveTo(ctx, 30, 54);
    // The table's fields are padded with blanks to their widths.
    CadTextLine(ctx, "Werkstoff: " + Trim(m.Name) + " " + Trim(m.Text2));
    CadTextLine(ctx, Trim(m.Text3) + " " + Trim(m.Text4));
}

}  // namespace doza
