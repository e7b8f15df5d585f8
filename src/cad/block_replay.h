// Replay of the temporary block files: the entity records of a block are read back and drawn
// through the entity layer, placed by the insert, nested up to four levels.
#pragma once

#include <string>

#include "base/real.h"

namespace doza {

struct AppContext;

// Records (entities and inserts) one replay may go through. Nested inserts multiply; a small
// file of repeated inserts would otherwise draw millions of entities.
inline constexpr long kCadMaxReplayRecords = 20000;

// Draws block `name` at (x, y) with rotation (degrees) and scales through the current device.
// The drawing's layer, text style and alignment are the same afterwards. A replay that reaches
// kCadMaxReplayRecords stops there with a message.
void ReplayInsert(AppContext& ctx, const std::string& name, Real x, Real y, Real rotation, Real xScale,
                  Real yScale);

}  // namespace doza
