// The characteristic charts: force over deflection and over length, with the key values beside.
#include "drawing/characteristic_diagrams.h"

#include "cad/cad_layer.h"
#include "drawing/diagram.h"
#include "report/number_format.h"
#include "base/app_context.h"

namespace doza {

namespace {

// Marks at the solid length are left out when another mark reaches it.
constexpr Real kTolerance = 1e-5L;

// One labelled point of the chart: its layer, whether it is drawn, its label prefix, its force and
// its abscissa (deflection or length).
struct Mark {
    int layer;
    bool drawn;
    const char* name;
    Real force;
    Real x;
};

}  // namespace

void DrawCharacteristic(AppContext& ctx, int kind) {
    if (kind != kCharacteristicForceDeflection && kind != kCharacteristicForceLength) return;
    const SpringRecord& s = ctx.spring;
    const bool overDeflection = kind == kCharacteristicForceDeflection;

    // Both axes start at 0. The x axis ends at sc or L0, and the force axis ends at Fc.
    DrawDiagramAxes(ctx, overDeflection ? " s[mm]" : " L[mm]", "F[N]", "Federkennlinie   ", 0, 0,
                    overDeflection ? s.sc : s.L0, s.Fc, 1);

    CadSetLayer(ctx, 19);
    // Over deflection the straight line rises from the origin to (sc, Fc). Over length it runs
    // from (L0, 0) back to (Lc, Fc).
    if (overDeflection)
        DiaClipLine(ctx, 0, 0, s.sc, s.Fc);
    else
        DiaClipLine(ctx, s.L0, 0, s.Lc, s.Fc);

    // F1 is shown only above zero deflection. F2 and Fn are shown only when they lie clearly
    // before sc, so they do not coincide with the Fc mark, which is always drawn.
    const Mark marks[] = {
        {18, s.s1 > kTolerance, "F1 = ", s.F1, overDeflection ? s.s1 : s.L1},
        {19, s.s2 < s.sc - kTolerance, "F2 = ", s.F2, overDeflection ? s.s2 : s.L2},
        {16, s.sn < s.sc - kTolerance, "Fn = ", s.Fn, overDeflection ? s.sn : s.Ln},
        {16, true, "Fc = ", s.Fc, overDeflection ? s.sc : s.Lc},
    };
    for (const Mark& mark : marks) {
        if (!mark.drawn) continue;
        CadSetLayer(ctx, mark.layer);
        // The last argument tells DiaMarkPoint whether the curve rises. Over deflection it does;
        // over length the force grows as L shrinks, so the label goes to the right of the point.
        DiaMarkPoint(ctx, mark.name + FormatAuto(ctx.settings, mark.force), mark.x, mark.force, overDeflection);
    }
    // DiaMarkPoint leaves pen style 3 set for its drop lines, so the solid style is restored here.
    CadSetPenStyle(ctx, 0);
}

void DrawKeyValueColumn(AppContext& ctx) {
    const SpringRecord& s = ctx.spring;
    // Font 2 with width 2.1 and height 2.5, the same text style for every value of the column.
    CadSetTextStyle(ctx, 2, 2.1L, 2.5L, 0);
    CadMoveTo(ctx, 120, 100);
    CadTextLength(ctx, "De", s.De);
    CadTextLength(ctx, "Di", s.Di);
    CadTextLength(ctx, "L0", s.L0);
    CadTextForce(ctx, "F1", s.F1);
    CadTextForce(ctx, "F2", s.F2);
    CadTextForce(ctx, "Fn", s.Fn);
    CadTextRate(ctx, "R", s.R);
    CadTextLength(ctx, "s1", s.s1);
    CadTextLength(ctx, "s2", s.s2);
    CadTextLength(ctx, "sn", s.sn);
    CadTextLength(ctx, "L0", s.L0);
    CadTextLength(ctx, "L1", s.L1);
    CadTextLength(ctx, "L2", s.L2);
    // The single-layer ring is solid at its strip thickness.
    CadTextLength(ctx, "Lc", s.t);
}

}  // namespace doza
