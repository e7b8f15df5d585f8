// Help pictures: the HP-GL subset of the help picture files drawn into the help picture's
// display list, in drawing units (mm) on an area of 160 x 120.
#pragma once

#include <string>
#include <string_view>

#include "base/real.h"

namespace doza {

struct AppContext;
struct DisplayList;
struct Settings;

inline constexpr Real kHelpPictureWidth = 160;
inline constexpr Real kHelpPictureHeight = 120;
// One plotter unit in drawing units.
inline constexpr Real kPlotterUnit = 0.025L;
// The help picture window's drawing surface in pixels (4:3 like the picture).
inline constexpr int kHelpPictureAreaWidth = 640;
inline constexpr int kHelpPictureAreaHeight = 480;
// Picture files are small; one far larger is not read.
inline constexpr std::size_t kHelpPictureSizeLimit = 4 * 1024 * 1024;

// The colour index a pen draws with (pens 1..7 have their own, others their number).
int PenColorIndex(int pen);

// Draws HP-GL text onto `display` (whose window the caller has set). Never fails: what it
// cannot read it skips.
void DrawHpgl(DisplayList& display, std::string_view hpgl);

// The picture file of a picture name in the help folder (letter case ignored).
std::string HelpPictureFilePath(const Settings& settings, const std::string& pictureName);

// Clears the help picture and sets its area to 160 x 120.
void PrepareHelpPicture(AppContext& ctx);

// Draws a .plt file into the help picture. A file that cannot be read shows its name with
// "nicht gefunden !", sets AbortFlag and draws nothing; returns false then.
bool DrawHelpPicture(AppContext& ctx, const std::string& file);

}  // namespace doza
