// Test helpers for writing CAD files: a context that writes them without a file dialog, a
// drawing written through one file device and read back, the shipped example ready to draw.
#pragma once

#include <functional>
#include <string>

#include "cad/cad_state.h"
#include "support/test_context.h"

namespace doza::test {

// The context set up for writing CAD files named after the project `name` in the test
// folder, without a dialog.
void PrepareBatchCad(TestContext& t, const std::string& name = "sample");

// Opens a drawing on a file device (DXF, IGES, entity list) named "sample", runs `draw` and
// returns the file's bytes; `draw` writes the sections and closes the drawing.
std::string WriteCadFile(TestContext& t, CadDevice device, const std::function<void(AppContext&)>& draw);

// The extension of the files of a file device, with its point.
std::string CadFileExtension(CadDevice device);

// Loads the shipped example "ring" into the context; drawings are written as "ring" in the
// test folder without a dialog.
void LoadExampleForDrawing(TestContext& t);

}  // namespace doza::test
