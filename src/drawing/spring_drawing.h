// The two views of the wave spring: the top view (rings and wave marks) and the side view
// (the four edge curves of the strip with its hatched sections), with or without dimensions.
// The centre of the ring is the origin; lengths in mm.
#pragma once

#include <string>

#include "base/real.h"

namespace doza {

struct AppContext;

// Where a view is drawn when it is not inserted as a block: its origin at (x, y), scaled by k.
struct ViewPlacement {
    Real x = 0;
    Real y = 0;
    Real k = 1;
};

// Wave count used for drawing: N rounded to the nearest integer, at least 1.
int DrawnWaveCount(Real N);

// Front half of the ring edge of diameter D seen from the side, from 0 to 180 degrees in
// 181 points: at the bottom (base) at 0 degrees, at the top (base + amplitude) at 180/n.
void WaveCurve(AppContext& ctx, int n, Real D, Real base, Real amplitude, const ViewPlacement& at = {});

// Height of the strip's lower face at the left end (180 degrees): 0 for an even wave count,
// the amplitude for an odd one.
Real LeftEndHeight(int n, Real amplitude);

// The contents of the block "draw1": centre lines, both rings and the marks of troughs and crests.
void DrawTopView(AppContext& ctx, bool dimensioned, const ViewPlacement& at = {});
// The contents of the block "draw2": the edge curves and the hatched strip sections.
void DrawSideView(AppContext& ctx, bool dimensioned, const ViewPlacement& at = {});

// IGES readers do not take texts inside subfigures: on IGES the views are drawn in place
// instead of being defined as blocks and inserted.
bool SpringViewsAsBlocks(const AppContext& ctx);
// The view as the insert of `block` (name "draw1" for the top view, "draw2" for the side
// view), or drawn in place where blocks are not used.
void PlaceSpringView(AppContext& ctx, const std::string& block, bool dimensioned, const ViewPlacement& at);

}  // namespace doza
