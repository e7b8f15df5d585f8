// The diagram framework: an x-y chart with world coordinates inside a rectangle of the drawing.
// Axis rounding, axes with arrowheads, ticks, labels and grid, and world-coordinate drawing
// operations (move, line, clipped line, text, point marks) written through the CAD layer, so a
// chart goes to whatever device the drawing was opened on.
#pragma once

#include <string>
#include <vector>

#include "drawing/diagram_state.h"
#include "base/real.h"

namespace doza {

struct AppContext;

// Area 160 x 120 at (0, 0); called when a drawing job starts. The user limits stay.
void DiaReset(AppContext& ctx);
void DiaSetSize(AppContext& ctx, Real W, Real H);
void DiaSetOrigin(AppContext& ctx, Real x0, Real y0);
// World limits; keeps xrange and yrange in step.
void DiaSetLimits(AppContext& ctx, Real xmin, Real ymin, Real xmax, Real ymax);

// World to drawing coordinates.
Real DiaMapX(const DiagramState& d, Real x);
Real DiaMapY(const DiagramState& d, Real y);
Real DiaMapX(const AppContext& ctx, Real x);
Real DiaMapY(const AppContext& ctx, Real y);

// CadMoveTo of the mapped point; the current point becomes (x, y).
void DiaMoveTo(AppContext& ctx, Real x, Real y);
// Clipped line from the current point to (x, y), which becomes current.
void DiaLineTo(AppContext& ctx, Real x, Real y);
// Unclipped CadLineTo of the mapped point, which becomes current.
void DiaLineToPlain(AppContext& ctx, Real x, Real y);
// Unclipped line between two world points.
void DiaLine(AppContext& ctx, Real x1, Real y1, Real x2, Real y2);
// The line clipped to the world window: drawn unchanged when both ends lie within the window
// widened by 1 % of the ranges; otherwise cut at the window border when one end lies inside
// it, and omitted when neither does.
void DiaClipLine(AppContext& ctx, Real x1, Real y1, Real x2, Real y2);
// CadText at the mapped point, with the alignment in force.
void DiaText(AppContext& ctx, const std::string& text, Real x, Real y);
// CadSetTextStyle with height and width scaled to the area: f = max(W * 0.00625, H * 0.01).
// Note the order of the arguments (font, angle, height, width).
void DiaTextStyle(AppContext& ctx, int font, Real angle, Real height, Real width);
// Filled arrowhead with its tip at the drawing point (x, y): kind 0/1 right, 2 up, 3 left,
// 4 down; the base is `size` behind the tip and size/4 wide. Other kinds draw nothing.
void DiaArrow(AppContext& ctx, int kind, Real x, Real y, Real size);
// The chart title centred above the area in the text style in force (at most to the left edge).
void DiaTitleText(AppContext& ctx, const std::string& title);

// Tick positions min, min + step, ..., max; empty when the step or the limits are unusable.
// Never more than a few hundred positions, so a broken range cannot hang the drawing.
std::vector<Real> DiaTickPositions(Real min, Real max, Real step);

// True when the limits dialog is to be offered before the axes are drawn: a device other than
// the screen, the "Enter Diagram Limits ?" switch on and fewer than two command-line parameters.
bool DiagramLimitsDialogWanted(const AppContext& ctx);

// Rounds the data range outward to ticks, optionally asks the user for the limits, sets the
// world limits and draws title, axes, arrows, ticks, labels, axis titles and the grid.
// titleMode 0/1: x title beyond the right end under the axis; 2: above the right end; else none.
void DrawDiagramAxes(AppContext& ctx, const std::string& xTitle, const std::string& yTitle, const std::string& title,
                     Real xmin, Real ymin, Real xmax, Real ymax, int titleMode);

// The label of a tick: whole numbers from 10000 up as plain digits ("10000") where they fit in
// `room` (mm across) in the current text style, otherwise the short engineering form ("10E3").
std::string DiaTickLabel(const AppContext& ctx, Real t, Real room);

// Marks one data point: dashed drop lines from the x axis up to the point and across to the
// y axis, and the label above the point's height on the side of the point that the curve
// (rising or falling to the right) leaves free.
void DiaMarkPoint(AppContext& ctx, const std::string& label, Real x, Real y, bool curveRises = true);

}  // namespace doza
