// The configuration file "zel13.cfg": reading it into the settings record and writing it back.
#pragma once

namespace doza {

struct AppContext;

// Reads the configuration into ctx.settings; a missing file leaves the first-start defaults
// and sets AbortFlag so that the start-up knows no file was read.
void ReadConfiguration(AppContext& ctx);

}  // namespace doza
