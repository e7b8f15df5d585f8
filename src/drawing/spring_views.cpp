// The view dispatcher: one view of the spring drawn to one CAD output device.
#include "drawing/spring_views.h"

#include "cad/cad_layer.h"
#include "cad/cad_writer.h"
#include "drawing/characteristic_diagrams.h"
#include "drawing/diagram.h"
#include "drawing/production_drawing.h"
#include "drawing/quick_sheet.h"
#include "drawing/sheet_frame.h"
#include "drawing/spring_drawing.h"
#include "report/error_help.h"
#include "base/app_context.h"
#include "base/error_report.h"

namespace doza {

namespace {

// Draws one chosen view of the spring to a CAD output device, or shows the view list again and
// again so the user can draw one view after another. DrawOneView keeps the fixed order of the CAD
// writer: open, extents, tables, block section, entity section, close. Where the device uses
// blocks, the block section defines the top and side views as "draw1" and "draw2" through
// DrawBlock, and the production sheet frame as "frame_1". The entity section then places those
// views with PlaceSpringView or hands over to the Quick sheet, the production drawing or a
// characteristic chart.
void DrawBlock(AppContext& ctx, const std::string& name, void (*draw)(AppContext&, bool, const ViewPlacement&),
               bool dimensioned) {
    CadBeginBlock(ctx, name);
    draw(ctx, dimensioned, {});
    CadEndBlock(ctx);
}

void DrawOneView(AppContext& ctx, CadDevice device, int view) {
    SpringRecord& s = ctx.spring;
    // Every view draws the spring at its free length L0.
    s.Ldraw = s.L0;
    CadOpenDrawing(ctx, device);
    DiaReset(ctx);
    // When opening sets AbortFlag, it returns before any section is written.
    if (ctx.AbortFlag) return;

    CadSetLayer(ctx, 0);
    // Two-view layout box, e.g. De = 40, L0 = 5: x from -28 to 36, y from -22 to 33, which holds
    // the side view placed 24 above the top view's centre.
    if (view == kViewPlain || view == kViewDimensioned)
        CadSetExtents(ctx, -0.7L * s.De, -0.55L * s.De, 0.9L * s.De, 0.7L * s.De + s.L0);
    else if (view == kViewProduction)
        SheetExtents(ctx);
    else
        CadSetExtents(ctx, 0, 0, 160, 120);

    CadWriteTables(ctx, 2);
    const bool dimensioned = view != kViewPlain;
    CadBeginBlocks(ctx);
    if (SpringViewsAsBlocks(ctx)) {
        // The Quick sheet inserts neither view: where blocks are only temporary files (screen,
        // plot file) they are not recorded for it; a CAD file keeps its block definitions.
        const CadWriter* writer = ctx.cad.Writer.get();
        // False only for the Quick sheet when there is no writer or the writer does not hold block
        // definitions.
        const bool inserted = view != kViewQuick || (writer && writer->HoldsBlockDefinitions());
        // The two chart views never receive the spring blocks.
        if (view >= kViewPlain && view <= kViewProduction && inserted) {
            DrawBlock(ctx, "draw1", DrawTopView, dimensioned);
            DrawBlock(ctx, "draw2", DrawSideView, dimensioned);
        }
        if (view == kViewProduction) {
            CadBeginBlock(ctx, "frame_1");
            DrawSheetFrame(ctx, s.DrawingName, s.DrawingName2, s.DrawingNo);
            CadEndBlock(ctx);
        }
    }
    CadEndBlocks(ctx);

    CadBeginEntities(ctx);
    DiaSetSize(ctx, 90, 90);
    DiaSetOrigin(ctx, 15, 12);
    switch (view) {
        case kViewPlain:
        case kViewDimensioned:
            CadSetLayer(ctx, 0);
            PlaceSpringView(ctx, "draw1", dimensioned, {0, 0, 1});
            // The side view's origin sits 0.6·De above the ring centre, just beyond the top view's
            // centre lines, which end at 0.55·De.
            PlaceSpringView(ctx, "draw2", dimensioned, {0, 0.6L * s.De, 1});
            break;
        case kViewQuick:
            DrawQuickSheet(ctx);
            break;
        case kViewProduction:
            DrawProductionDrawing(ctx);
            break;
        case kViewForceDeflection:
            DrawCharacteristic(ctx, kCharacteristicForceDeflection);
            DrawKeyValueColumn(ctx);
            break;
        case kViewForceLength:
            DrawCharacteristic(ctx, kCharacteristicForceLength);
            DrawKeyValueColumn(ctx);
            break;
        default:
            break;
    }
    // Closing ends the entities section; a block-section end here would close it twice.
    CadCloseDrawing(ctx);
}

}  // namespace

const std::vector<std::string>& SpringViewEntries() {
    static const std::vector<std::string> kEntries = {
        "Zeichnung unbema\xE1t", "Zeichnung bemasst", "Quick",          "Fertigungszeichnung",
        "Kennlinie F - s",       "Kennlinie F - L",   "zur\x81" "ck ..",
    };
    return kEntries;
}

void DrawSpringViews(AppContext& ctx, CadDevice device, int view) {
    if (ctx.messages.FatalFlag) {
        ShowMessageSummary(ctx);
        return;
    }
    // 0 selects the interactive list; any other value draws exactly one view.
    if (view != 0) {
        if (view < kViewPlain || view > kViewForceLength) {
            // An unknown view would leave an empty file behind.
            ReportError(ctx, "Ansicht " + std::to_string(view) + " ?");
            return;
        }
        DrawOneView(ctx, device, view);
        return;
    }
    // The list opens on the Quick entry and then stays on the last view drawn.
    int current = kViewQuick;
    while (!ctx.AbortFlag) {
        ctx.shell.CurrentHelpNumber = kViewListHelpNumber;
        const auto choice = ctx.ui().ChooseEntry("Select ..", SpringViewEntries(), current, kViewListHelpNumber);
        // Cancel or an out-of-range answer sets AbortFlag, which ends this loop and tells callers
        // to stop as well.
        if (!choice || *choice < kViewPlain || *choice > kViewBack) {
            ctx.AbortFlag = true;
            return;
        }
        if (*choice == kViewBack) return;
        current = *choice;
        DrawOneView(ctx, device, current);
    }
}

}  // namespace doza
