// The characteristic charts of the spring: force over deflection and force over length, and
// the column of key values beside them.
#pragma once

namespace doza {

struct AppContext;

inline constexpr int kCharacteristicForceDeflection = 1;  // "Kennlinie F - s"
inline constexpr int kCharacteristicForceLength = 2;      // "Kennlinie F - L"

// Draws the chart of the kind into the diagram area set beforehand (DiaSetSize, DiaSetOrigin).
void DrawCharacteristic(AppContext& ctx, int kind);
// Fourteen key values of the spring in a column starting at (120, 100), in the layer in force.
void DrawKeyValueColumn(AppContext& ctx);

}  // namespace doza
