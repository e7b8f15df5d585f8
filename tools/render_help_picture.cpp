// doza13-help-render: draws a help picture file (HP-GL) as the help picture window shows it
// and writes it as PNG, without a window, for comparing the delivered pictures with another
// renderer. Usage: doza13-help-render <picture.plt> <image.png> [--mono]
#include <QGuiApplication>
#include <iostream>
#include <string>

#include "base/app_context.h"
#include "base/batch_ui.h"
#include "graphics/display_replay.h"
#include "gui/offscreen_render.h"
#include "help/hpgl_picture.h"

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4 || (argc == 4 && std::string(argv[3]) != "--mono")) {
        std::cerr << "usage: doza13-help-render <picture.plt> <image.png> [--mono]\n";
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    doza::BatchUi ui(std::cerr);
    doza::AppContext ctx(ui);
    ctx.settings.ColorGraphics = argc != 4;
    doza::PrepareHelpPicture(ctx);
    ctx.help.Picture.ColorMode = ctx.settings.ColorGraphics;
    if (!doza::DrawHelpPicture(ctx, argv[1])) return 1;
    const QImage image = doza::RenderDisplayList(ctx.help.Picture, doza::ScreenReplayOptions(ctx.settings));
    std::string error;
    if (image.isNull() || !doza::WritePng(image, argv[2], error)) {
        std::cerr << "doza13-help-render: " << (error.empty() ? "nothing drawn" : error) << "\n";
        return 1;
    }
    return 0;
}
