// The geometry dialog's model: its seven fields, their labels and units, filling them from the
// spring and storing them back, the unit switch and the two copy buttons.
#pragma once

#include <array>
#include <string>

namespace doza {

struct AppContext;

inline constexpr int kGeometryFieldCount = 7;
inline constexpr int kGeometryHelpNumber = 5700;

// Fields in the order the dialog shows them.
enum GeometryField { kFieldDe, kFieldDi, kFieldT, kFieldL0, kFieldN, kFieldL1, kFieldL2 };

struct GeometryFieldInfo {
    const char* editName;   // objectName of the edit field
    const char* unitName;   // objectName of its unit label; empty when it has none
    std::string labelText;  // the label in the DOS code page, e.g. "Außendurchmesser De"
};

using GeometryTexts = std::array<std::string, kGeometryFieldCount>;

const std::array<GeometryFieldInfo, kGeometryFieldCount>& GeometryFields();

// Every field filled from the spring in the current unit.
GeometryTexts GeometryFieldTexts(const AppContext& ctx);

// Reads every field into the spring, also the unchanged ones, in the order De, Di, L0, N, t,
// L1, L2. Lengths in inch are converted; text that is not a number gives 0.
void StoreGeometryFields(AppContext& ctx, const GeometryTexts& texts);

// "mm <--> inch": stores the fields, switches the unit and returns the fields in the new unit.
GeometryTexts ToggleGeometryUnits(AppContext& ctx, const GeometryTexts& texts);

// The unit label of the length fields ("mm" or "in").
std::string GeometryUnitText(const AppContext& ctx);

// "L0": the free height copied into L1. "Lc": the thickness copied into L2 (solid length).
void CopyL0ToL1(GeometryTexts& texts);
void CopyThicknessToL2(GeometryTexts& texts);

// Shows the geometry dialog. OK stores the fields and clears AbortFlag; Abbrechen sets it;
// the window's close box leaves the spring as it is and AbortFlag clear, so the calling
// command goes on as after OK. True after OK.
bool RunGeometryDialog(AppContext& ctx);

}  // namespace doza
