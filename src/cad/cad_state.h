// State of the CAD entity layer: current device, layer, drawing attributes and open writers.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cad/cad_writer.h"
#include "base/real.h"

namespace doza {

// Output devices of the drawing interface, numbered as the command line and the device choice
// number them.
enum class CadDevice : int {
    Ask = 0,  // the user chooses
    Dxf = 1,
    Iges = 2,
    Screen = 3,
    Plotter = 4,
    TextList = 5,  // the text entity list
};

// The device of a number from the command line or the device choice. A number that names no
// device keeps its value, so that opening a drawing can refuse it by that number.
constexpr CadDevice CadDeviceOfNumber(int number) { return static_cast<CadDevice>(number); }
constexpr int CadDeviceNumber(CadDevice device) { return static_cast<int>(device); }

// Placement of a replayed block: offset, rotation (degrees) and scales.
struct CadInsertTransform {
    Real offsetX = 0, offsetY = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct CadState {
    // Set by the batch CAD run: the file is named after the project, no file dialog.
    bool BatchMode = false;

    CadDevice Device = CadDevice::Screen;
    std::string OutputFileName;
    bool Recording = false;  // between CadBeginBlocks and CadEndBlocks
    Real OriginX = 0, OriginY = 0;
    Real CurrentX = 0, CurrentY = 0;
    Real Current3dX = 0, Current3dY = 0, Current3dZ = 0;
    int Layer = 0;
    std::string LayerName = "0";
    CadTextAttributes Text;
    int AlignHorizontal = 0;  // 0 left, 1 centre, 2 right
    int AlignVertical = 0;    // 0 baseline, 1 middle, 2 top
    Real Scale = 1;
    CadExtents Extents;
    CadInsertTransform Insert;
    int NestingLevel = 0;
    int DrawingKind = 0;  // 1 diagrams and the 3D view, 2 the production drawing (no logo blocks)
    int PlotterLineSelected = 1;  // 1-based slot of the plotter command line

    // The writer of the open drawing and, while a writer without block definitions of its own
    // (the screen) records a block, the writer of that block's temporary file.
    std::unique_ptr<CadWriter> Writer;
    std::unique_ptr<CadWriter> BlockWriter;
    // The temporary block files this program wrote; only these are deleted again, a user's own
    // logo blocks in the temp folder stay.
    std::vector<std::string> WrittenBlockFiles;
};

}  // namespace doza
