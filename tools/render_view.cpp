// doza13-render: draws one view of a project file on the screen device and writes it as PNG,
// without a window. Usage: doza13-render <project.z13> <view 1..6 or 3d> <image.png> [WIDTHxHEIGHT] [--mono]
#include <QGuiApplication>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "drawing/view_3d.h"
#include "gui/offscreen_render.h"
#include "base/app_context.h"
#include "base/batch_ui.h"
#include "shell/command_line.h"
#include "shell/startup.h"
#include "spring/project_file.h"

namespace {

// Printed to stdout for -h or --help, and after every argument error to stderr.
constexpr const char* kUsage =
    "usage: doza13-render <project.z13> <view> <image.png> [WIDTHxHEIGHT] [--mono]\n"
    "  view: 1..6 from the view list (3 Quick sheet, 4 production drawing), or 3d for the 3D view\n"
    "  default size 1600x1200 (4:3 keeps circles round); --mono draws black on white\n";

// Prefers the executable's real path from /proc/self/exe; if that link cannot be read, it falls
// back to argv[0] made absolute, and returns the directory that holds it.
std::string ProgramDirectory(const char* argv0) {
    std::error_code error;
    auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) self = std::filesystem::absolute(argv0, error);
    return self.parent_path().string();
}

// The trailing %c catches leftovers: "800x600" converts 2 items and passes, "800x600px" converts 3
// and fails. On failure width and height may already hold the parsed numbers, but the caller exits
// then.
bool ParseSize(const std::string& text, int& width, int& height) {
    char rest = 0;
    return std::sscanf(text.c_str(), "%dx%d%c", &width, &height, &rest) == 2 && width >= 16 && height >= 16 &&
           width <= 16384 && height <= 16384;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    bool mono = false;
    int width = 1600, height = 1200;
    std::vector<std::string> positional;
    // Flags may stand anywhere among the arguments; -h returns at once, even when other arguments
    // are wrong. Everything else keeps its order as a positional argument.
    for (const std::string& arg : args) {
        if (arg == "--mono")
            mono = true;
        else if (arg == "-h" || arg == "--help") {
            std::cout << kUsage;
            return 0;
        } else
            positional.push_back(arg);
    }
    // The size is checked before the count, so a bad fourth argument gets the size message; five
    // or more arguments fall through to the plain usage text.
    if (positional.size() == 4 && !ParseSize(positional[3], width, height)) {
        std::cerr << "doza13-render: size must be WIDTHxHEIGHT between 16 and 16384\n" << kUsage;
        return 2;
    }
    if (positional.size() != 3 && positional.size() != 4) {
        std::cerr << kUsage;
        return 2;
    }
    const bool view3d = positional[1] == "3d" || positional[1] == "3D";
    int view = 0;
    if (!view3d) {
        const std::string& text = positional[1];
        // Only a single digit counts: "7", "06" or "" leave view at 0 and are rejected below.
        if (text.size() == 1 && text[0] >= '1' && text[0] <= '6') view = text[0] - '0';
    }
    if (!view3d && view == 0) {
        std::cerr << "doza13-render: the view must be 1 to 6 or 3d\n" << kUsage;
        return 2;
    }
    const std::string project = std::filesystem::absolute(positional[0]).string();
    const std::string output = positional[2];

    // Fonts and images need a GUI application, but never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt sees only the program name, so the tool's arguments never reach it; qtArgc must outlive
    // the application, which keeps a reference to it.
    int qtArgc = 1;
    QGuiApplication application(qtArgc, argv);

    doza::BatchUi ui(std::cerr);
    doza::AppContext ctx(ui);
    ctx.ProgramDirectory = ProgramDirectory(argv[0]);
    doza::PrepareStart(ctx, {});
    doza::RunStartupSequence(ctx, doza::ParseCommandLine({}));
    ctx.AbortFlag = false;
    if (!doza::LoadProject(ctx, project)) {
        std::cerr << "doza13-render: " << project << " cannot be loaded\n";
        return 1;
    }
    // Set after startup and loading, just before drawing.
    ctx.settings.ColorGraphics = !mono;
    ctx.settings.Edit3dAxes = false;  // nobody is there to answer the coordinate-system form
    // The 3D view is drawn by a callback on the screen device inside RenderScreenDrawing; views 1
    // to 6 go through RenderSpringView.
    const QImage image =
        view3d ? doza::RenderScreenDrawing(
                     ctx, width, height,
                     [](doza::AppContext& c) { doza::Show3DView(c, doza::CadDevice::Screen, 1); })
               : doza::RenderSpringView(ctx, view, width, height);
    // Exit codes: 2 for bad arguments, 1 when loading, drawing or writing fails, 0 when the PNG is
    // written.
    if (image.isNull()) {
        std::cerr << "doza13-render: view " << positional[1] << " was not drawn\n";
        return 1;
    }
    std::string error;
    if (!doza::WritePng(image, output, error)) {
        std::cerr << "doza13-render: " << error << '\n';
        return 1;
    }
    return 0;
}
