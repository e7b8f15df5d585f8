// The one place where a CAD device becomes its writer.
#pragma once

#include <memory>
#include <string>

#include "cad/cad_writer.h"

namespace doza {

struct AppContext;

// The writer of `device` (1 DXF, 2 IGES, 3 screen, 4 plotter DXF, 5 text entity list) writing to
// `path` (files only). Nothing, with `error` set, when the file cannot be created.
std::unique_ptr<CadWriter> MakeCadWriter(AppContext& ctx, int device, const std::string& path, std::string& error);

// The writer of a temporary block file of the screen device.
std::unique_ptr<CadWriter> MakeBlockFileWriter(AppContext& ctx, const std::string& path, std::string& error);

}  // namespace doza
