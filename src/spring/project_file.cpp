#include "spring/project_file.h"

#include "shell/app_context.h"

namespace doza {

// Placeholders until the project file format is written: every use fails visibly.

bool LoadProject(AppContext& ctx, const std::string& name) {
    ctx.ui().ShowError("Projektdatei " + name + ": Lesen von Projektdateien noch nicht verfuegbar");
    ctx.AbortFlag = true;
    return false;
}

bool SaveProject(AppContext& ctx, const std::string& name, bool) {
    ctx.ui().ShowError("Projektdatei " + name + ": Speichern noch nicht verfuegbar");
    ctx.AbortFlag = true;
    return false;
}

bool CheckSaveTarget(AppContext& ctx, const std::string&, bool) {
    ctx.AbortFlag = true;
    return false;
}

}  // namespace doza
