// The sample drawing of the CAD tests and the lines of a written file.
#include "cad_test_helpers.h"

#include "cad/cad_layer.h"
#include "base/text_file.h"

namespace doza::test {

void DrawSampleDrawing(AppContext& ctx) {
    // The order is extents, tables, blocks, entities, close. The block MARK is drawn after layer 2
    // is set, and the entities cover lines, arcs, circles, texts, a solid, a polyline, inserts and
    // dimensions.
    CadSetExtents(ctx, 0, 0, 200, 100);
    CadWriteTables(ctx, 0);
    CadBeginBlocks(ctx);
    CadSetLayer(ctx, 2);
    CadBeginBlock(ctx, "MARK");
    CadLine(ctx, 0, 0, 5, 0);
    CadCircle(ctx, 0, 0, 2);
    CadEndBlock(ctx);
    CadEndBlocks(ctx);
    CadBeginEntities(ctx);

    CadSetLayer(ctx, 1);
    CadLine(ctx, 10, 10, 50, 10);
    CadArc(ctx, 30, 30, 0, 90, 10);
    // An arc from 0 to 360 is a full circle, which the DXF writer writes as a CIRCLE.
    CadArc(ctx, 60, 30, 0, 360, 5);
    CadCircle(ctx, 80, 30, 5);

    CadSetLayer(ctx, 4);
    CadSetTextStyle(ctx, 2, 2.5, 3.5, 0);
    // The nine texts cover every pair of horizontal and vertical alignment 0..2, spaced 20 across
    // and 10 up.
    for (int horizontal = 0; horizontal <= 2; ++horizontal)
        for (int vertical = 0; vertical <= 2; ++vertical) {
            CadSetTextAlign(ctx, horizontal, vertical);
            CadText(ctx, "T" + std::to_string(horizontal) + std::to_string(vertical), 100 + 20 * horizontal,
                    10 + 10 * vertical);
        }
    // Alignment goes back to 0, 0 before the remaining entities.
    CadSetTextAlign(ctx, 0, 0);

    CadSetLayer(ctx, 5);
    CadSolid(ctx, 10, 60, 20, 60, 10, 70, 20, 70);
    CadPolylineBegin(ctx, 0);
    CadVertex(ctx, 30, 60, 0);
    CadVertex(ctx, 40, 60, 3.14159265358979323846L / 2);  // a quarter circle to the next vertex
    CadVertex(ctx, 50, 70, 0);
    CadPolylineEnd(ctx);

    CadInsert(ctx, "MARK", 150, 50, 0, 1, 1);
    // The second insert of the same block is rotated by 30 degrees.
    CadInsert(ctx, "MARK", 150, 70, 30, 1, 1);

    CadSetScale(ctx, 1);
    CadDimensionH(ctx, "40", "0.1", "-0.1", 10, 10, 50, 10, 0);
    CadDimensionH(ctx, "20", "0.1", "-0.2", 60, 40, 80, 40, 50);
    // Zero upper and lower deviations give this dimension no deviation text.
    CadDimensionV(ctx, "10", "0", "0", 10, 60, 10, 70, 0);
    CadCloseDrawing(ctx);
}

std::vector<std::string> FileLines(const std::string& content) { return SplitLines(content); }

}  // namespace doza::test
