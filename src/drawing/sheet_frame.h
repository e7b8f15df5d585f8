// The A4 sheet of the production drawing: frame, title block, change table, approval rows,
// protection notices, drawing texts, margin lines, maker line and logo.
#pragma once

#include <string>

#include "base/real.h"

namespace doza {

struct AppContext;

// Draws the whole sheet into the current drawing (normally the block "frame_1"); nothing
// while AbortFlag is set.
void DrawSheetFrame(AppContext& ctx, const std::string& name, const std::string& name2, const std::string& number);
// The extents of the sheet drawing: (-5, -5) to (225, 310).
void SheetExtents(AppContext& ctx);
// The last eight change entries in the change table, growing upwards from the header row.
void DrawChangeRows(AppContext& ctx);
// `count` horizontal lines of `length` starting at x, the i-th (1-based) at y - pitch * i.
void RuleLines(AppContext& ctx, int count, Real x, Real y, Real length, Real pitch);
// Index of change entry `number` (1-based) by the index style: 0 "a", 1 "1", 2 "A".
std::string ChangeIndexText(int style, int number);

}  // namespace doza
