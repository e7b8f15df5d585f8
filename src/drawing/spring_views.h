// The view dispatcher: draws one view of the spring to one CAD output device.
#pragma once

#include <string>
#include <vector>

#include "cad/cad_state.h"

namespace doza {

struct AppContext;

inline constexpr int kViewPlain = 1;              // top and side view without dimensions
inline constexpr int kViewDimensioned = 2;        // with dimensions
inline constexpr int kViewQuick = 3;              // the Quick sheet
inline constexpr int kViewProduction = 4;         // production drawing with frame and title block
inline constexpr int kViewForceDeflection = 5;    // chart F - s
inline constexpr int kViewForceLength = 6;        // chart F - L
inline constexpr int kViewBack = 7;               // "zurück ..": leaves the list
inline constexpr int kViewListHelpNumber = 2050;

// The entries of the view list, in the order of their numbers.
const std::vector<std::string>& SpringViewEntries();

// View 1..6 on `device` (`CadDevice::Ask` lets the user choose), or 0 to choose the view from
// the list (again after each drawing, until "zurück .." or Cancel).
void DrawSpringViews(AppContext& ctx, CadDevice device, int view);

}  // namespace doza
