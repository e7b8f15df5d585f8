#include "config/configuration_file.h"

#include "shell/app_context.h"

namespace doza {

// Until the configuration file format lands every run starts from the first-start defaults.
void ReadConfiguration(AppContext& ctx) { ctx.AbortFlag = true; }

}  // namespace doza
