// The texts of failed file operations and the error report of commands.
#include "base/error_report.h"

#include <cerrno>
#include <iostream>

#include "base/app_context.h"
#include "base/batch_ui.h"

namespace doza {

std::string IoErrorText(int error) {
    switch (error) {
        case EACCES:
        case EPERM:
        case EROFS:
            return "Schreibschutz entfernen !";
        case ENODEV:
        case ENXIO:
        case ENOMEDIUM:
            return "Programmdiskette einlegen !";
        case ENOSPC:
        case EDQUOT:
            return "Diskette/Platte voll";
        default:
            return "I/O-Error " + std::to_string(error);
    }
}

std::string IoErrorText(int error, const std::string& path) {
    return IoErrorText(error) + "  (" + path + ")";
}

bool ReportError(AppContext& ctx, const std::string& text) {
    if (ctx.shell.ErrorBoxesEnabled) {
        ctx.ui().ShowError(text);
    } else {
        // Nobody is asked while the boxes are off, but the text is not lost: it is written as
        // a batch run writes its errors.
        BatchUi(std::cerr).ShowError(text);
    }
    ctx.AbortFlag = true;
    return false;
}

}  // namespace doza
