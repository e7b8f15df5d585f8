// The CAD entity layer: the one drawing interface of the program. Drawings call these
// operations in millimetres with y upwards; the layer keeps the drawing state and passes each
// entity to the writer of the current device (DXF, IGES, screen, plotter, text entity list).
#pragma once

#include <string>

#include "base/real.h"
#include "cad/cad_state.h"

namespace doza {

struct AppContext;

// Sequence of a drawing.
void CadChooseDevice(AppContext& ctx);
// Deletes the temporary block files "$name.dx$" this program wrote; other files stay.
void DeleteBlockFiles(AppContext& ctx);
// Opens a drawing on `device`; `CadDevice::Ask` lets the user choose.
void CadOpenDrawing(AppContext& ctx, CadDevice device);
void CadSetExtents(AppContext& ctx, Real xmin, Real ymin, Real xmax, Real ymax);
void CadWriteTables(AppContext& ctx, int kind);
void CadBeginBlocks(AppContext& ctx);
void CadBeginBlock(AppContext& ctx, const std::string& name);
void CadEndBlock(AppContext& ctx);
void CadEndBlocks(AppContext& ctx);
void CadBeginEntities(AppContext& ctx);
void CadCloseDrawing(AppContext& ctx);

// State.
void CadSetScale(AppContext& ctx, Real factor);
void CadSetOrigin(AppContext& ctx, Real x0, Real y0);
void CadSetLayer(AppContext& ctx, int layer);
void CadSetPenStyle(AppContext& ctx, int style);
void CadSetTextStyle(AppContext& ctx, int font, Real width, Real height, Real angle);
void CadSetTextAlign(AppContext& ctx, int horizontal, int vertical);

// Entities.
void CadLine(AppContext& ctx, Real x1, Real y1, Real x2, Real y2);
void CadMoveTo(AppContext& ctx, Real x, Real y);
void CadLineTo(AppContext& ctx, Real x, Real y);
void CadRectangle(AppContext& ctx, Real x1, Real y1, Real x2, Real y2);
void CadCircle(AppContext& ctx, Real x, Real y, Real r);
void CadArc(AppContext& ctx, Real x, Real y, Real startAngle, Real endAngle, Real r);
void CadSolid(AppContext& ctx, Real x1, Real y1, Real x2, Real y2, Real x3, Real y3, Real x4, Real y4);
void CadText(AppContext& ctx, const std::string& text, Real x, Real y);
void CadTextLine(AppContext& ctx, const std::string& text);
void CadTextLength(AppContext& ctx, const std::string& name, Real value);
void CadTextForce(AppContext& ctx, const std::string& name, Real value);
void CadTextRate(AppContext& ctx, const std::string& name, Real value);
void CadPolylineBegin(AppContext& ctx, int flags);
// `angle`: included angle in radians of the arc from this vertex to the next, 0 straight.
void CadVertex(AppContext& ctx, Real x, Real y, Real angle);
void CadPolylineEnd(AppContext& ctx);
void CadInsert(AppContext& ctx, const std::string& name, Real x, Real y, Real rotation, Real xScale,
               Real yScale);
// A logo block from its temporary block file "$name.dx$", on sheets (screen and plot) only and
// only when the file is there.
void CadLogo(AppContext& ctx, const std::string& name, Real x, Real y, Real xScale, Real yScale);
void CadArrowHead(AppContext& ctx, Real x, Real y, Real direction, Real halfAngle, Real headLength,
                  Real shaftLength);
void CadArrow(AppContext& ctx, Real x, Real y, Real direction);
void CadDimensionH(AppContext& ctx, const std::string& text, const std::string& upper,
                   const std::string& lower, Real x1, Real y1, Real x2, Real y2, Real yd);
void CadDimensionV(AppContext& ctx, const std::string& text, const std::string& upper,
                   const std::string& lower, Real x1, Real y1, Real x2, Real y2, Real xd);

// 3D lines of the 3D view with native 3D output.
void CadMoveTo3D(AppContext& ctx, Real x, Real y, Real z);
void CadLineTo3D(AppContext& ctx, Real x, Real y, Real z);

// Folding of layer numbers above 31 into 16..31.
int CadFoldLayer(int layer);
// The name of a layer as DXF group 8: "0", the configured names of 1..5, else the number.
struct Settings;
std::string CadLayerName(const Settings& settings, int layer);

// Name of the temporary block file of a block: "$", the name, ".dx$" in the temp directory.
std::string CadBlockFileName(const AppContext& ctx, const std::string& name);

// Deepest nesting of replayed block inserts.
inline constexpr int kCadMaxNesting = 4;

}  // namespace doza
