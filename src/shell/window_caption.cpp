// The main window's caption from the current project name.
#include "shell/window_caption.h"

#include "base/app_context.h"
#include "base/program_identity.h"

namespace doza {

std::string WindowCaption(const AppContext& ctx) {
    const std::string& name = ctx.shell.CurrentFileName;
    if (name.empty()) return kProgramTitle;
    std::string caption = std::string(kProgramTitle) + "  -  " + name;
    if (name.find('.') == std::string::npos) caption += std::string(".") + kProjectExtension;
    return caption;
}

}  // namespace doza
