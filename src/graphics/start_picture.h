// The program's logo figure and the start picture built from it.
#pragma once

namespace doza {

struct DisplayList;

// The logo figure in a world window from (-1, -1) to (38, 33), set with Header.
void DrawZoltremLogo(DisplayList& display);

// The start window of the graphics area (keep aspect and inset, viewport 0.1, 0.05 to 0.95,
// 0.95, world 0, 0 to 36.9, 32), then the logo.
void DrawStartPicture(DisplayList& display);

}  // namespace doza
