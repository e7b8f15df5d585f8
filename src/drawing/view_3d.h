// The 3D wireframe view of the spring: a parallel projection of the three world axes onto the
// drawing plane, axes and grid on the screen and the plotter, and 3D lines that the DXF, IGES
// and entity-list files receive as true 3D entities.
#pragma once

#include <array>
#include <string>

#include "cad/cad_state.h"
#include "report/math_functions.h"
#include "base/real.h"

namespace doza {

struct AppContext;
struct Settings;

// Angle (degrees) that switches an axis off: its contribution to the projection is zero.
inline constexpr Real kAxisOff = -360;
inline constexpr int kView3dHelpNumber = 8260;

// The drawing-plane point of a world point; `angles` are the direction angles of x, y and z.
PointXY Project3D(const std::array<Real, 3>& angles, Real x, Real y, Real z);

// The stored axis angles; equal x and y angles (no usable projection) bring back the defaults.
const std::array<Real, 3>& Axis3dAnglesInUse(Settings& settings);

// The coordinate-system form on the stored angles. False (and AbortFlag) when cancelled.
bool EditCoordinateSystem(AppContext& ctx);

// True when the open drawing takes 3D lines as they are (DXF, IGES, entity list).
bool Native3dDevice(const AppContext& ctx);

// Title, axes, tick labels and grid for the box of the three ranges and the diagram limits
// that map it into the diagram area; only on the screen and the plotter. Any angle not 0
// replaces the stored three.
void View3DSetup(AppContext& ctx, const std::string& title, Real xmin, Real xmax, Real ymin, Real ymax, Real zmin,
                 Real zmax, Real ax = 0, Real ay = 0, Real az = 0);

// 3D drawing operations; the last point is remembered for LineTo3D.
void MoveTo3D(AppContext& ctx, Real x, Real y, Real z);
void LineTo3D(AppContext& ctx, Real x, Real y, Real z);
void Line3D(AppContext& ctx, Real x1, Real y1, Real z1, Real x2, Real y2, Real z2);
// Always projected, as a diagram text.
void Text3D(AppContext& ctx, const std::string& text, Real x, Real y, Real z);

// The whole edge curve of diameter D in 361 points (0 to 360 degrees).
void WaveCurve3D(AppContext& ctx, int n, Real D, Real base, Real amplitude);
// Both faces of the strip and the lines across the ring at every trough and crest.
void Draw3DSpring(AppContext& ctx);

// The 3D view command: mode 1 draws the spring.
void Show3DView(AppContext& ctx, CadDevice device, int mode);

}  // namespace doza
