// State of the CAD entity layer: current device, layer, drawing attributes and open writers.
#pragma once

#include <memory>
#include <string>

#include "cad/cad_writer.h"
#include "base/real.h"

namespace doza {

// Output devices of the drawing interface (0 asks the user).
enum CadDeviceCode {
    kCadAsk = 0,
    kCadDxf = 1,
    kCadIges = 2,
    kCadScreen = 3,
    kCadPlotter = 4,
    kCadTextList = 5,
};

// Placement of a replayed block: offset, rotation (degrees) and scales.
struct CadInsertTransform {
    Real offsetX = 0, offsetY = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

// What the screen was last told about the text style, to restore it after a block replay.
struct CadScreenTextStyle {
    int font = 2;
    Real width = 0, height = 0, angle = 0;
};

struct CadState {
    // Set by the batch CAD run: the file is named after the project, no file dialog.
    bool BatchMode = false;

    int Device = kCadScreen;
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
    int VertexCount = 1;
    Real PreviousBulgeAngle = 0;  // radians
    int PolylineFlags = 0;
    Real PolylineFirstX = 0, PolylineFirstY = 0;
    CadExtents Extents;
    CadInsertTransform Insert;
    int NestingLevel = 0;
    int DrawingKind = 0;  // 1 diagrams and the 3D view, 2 the production drawing (no logo blocks)
    int PlotterLineSelected = 1;  // 1-based slot of the plotter command line
    CadScreenTextStyle ScreenTextStyle;

    // The writer of the open drawing (none for the screen outside block recording) and, on the
    // screen, the writer of the block file being recorded.
    std::unique_ptr<CadWriter> Writer;
    std::unique_ptr<CadWriter> BlockWriter;
};

}  // namespace doza
