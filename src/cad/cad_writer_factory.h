// The one place where a CAD device becomes its writer.
#pragma once

#include <memory>
#include <string>

#include "cad/cad_state.h"
#include "cad/cad_writer.h"

namespace doza {

struct AppContext;

// The writer of `device` (DXF, IGES, screen, plotter DXF, text entity list) writing to `path`
// (files only), on the drawing's current layer. Nothing, with `error` set, when the file cannot
// be created or the device is unknown.
std::unique_ptr<CadWriter> MakeCadWriter(AppContext& ctx, CadDevice device, const std::string& path,
                                         std::string& error);

// The writer of a temporary block file of the screen device.
std::unique_ptr<CadWriter> MakeBlockFileWriter(AppContext& ctx, const std::string& path, std::string& error);

}  // namespace doza
