// The main window's caption from the current project name.
#pragma once

#include <string>

namespace doza {

struct AppContext;

// The program title alone without a file; otherwise title, "  -  " and the name (with the
// project extension added when the name has no point).
std::string WindowCaption(const AppContext& ctx);

}  // namespace doza
