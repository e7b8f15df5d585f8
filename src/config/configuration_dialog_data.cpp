// The values of the configuration dialog's "<" buttons and the colour names.
#include "config/configuration_dialog_data.h"

#include <filesystem>
#include <system_error>

#include "base/app_context.h"
#include "config/configuration_file.h"
#include "config/directory_check.h"
#include "report/code_pages.h"
#include "report/text_functions.h"

namespace doza {

Settings ConfigurationDefaults(const AppContext& ctx) {
    const Settings& current = ctx.settings;
    Settings defaults;
    // Facts of the screen and of this run are no settings of the file.
    defaults.ScreenWidth = current.ScreenWidth;
    defaults.ScreenHeight = current.ScreenHeight;
    defaults.ScreenDpi = current.ScreenDpi;
    defaults.ConfigDirectory = current.ConfigDirectory;
    defaults.PrinterPortDevice = current.PrinterPortDevice;
    defaults.HomePage = current.HomePage;
    defaults.MailAddress = current.MailAddress;
    // This must come after the screen size is copied, and the first-start scale after it, because
    // that scale reads the drawing area height set here.
    ApplyScreenDefaults(defaults);
    defaults.InputWindowScale = FirstStartInputWindowScale(defaults);

    std::error_code error;
    // With the error_code overload a failed lookup gives an empty path, so the CAD, exchange and
    // data folders then become empty.
    const std::string workingDirectory = std::filesystem::current_path(error).string();
    defaults.TempDirectory = DefaultTempDirectory();
    defaults.DbfDirectory = ctx.ProgramDirectory;
    defaults.HelpDirectory = ctx.ProgramDirectory;
    defaults.ProgramDirectory = ctx.ProgramDirectory;
    defaults.CadDirectory = workingDirectory;
    defaults.EdiDirectory = workingDirectory;
    // Only the data folder gets a trailing separator.
    defaults.DataDirectory = WithBackslash(workingDirectory);
    return defaults;
}

const std::array<NamedColor, kNamedColorCount>& NamedColors() {
    // The numbers run 1..16 in array order, which ColorName relies on when it indexes with number
    // - 1.
    static const std::array<NamedColor, kNamedColorCount> colors{{
        {1, "rot", 255, 0, 0},
        {2, "gelb", 255, 255, 0},
        {3, "grün", 0, 255, 0},
        {4, "cyan", 0, 255, 255},
        {5, "blau", 0, 0, 255},
        {6, "magenta", 255, 0, 255},
        {7, "weiß", 255, 255, 255},
        {8, "dunkel blau", 0, 0, 128},
        {9, "dunkel grün", 0, 128, 0},
        {10, "dunkel cyan", 0, 128, 128},
        {11, "dunkel rot", 128, 0, 0},
        {12, "dunkel magenta", 128, 0, 128},
        {13, "braun", 128, 64, 0},
        {14, "hell grau", 192, 192, 192},
        {15, "dunkel grau", 128, 128, 128},
        {16, "schwarz", 0, 0, 0},
    }};
    return colors;
}

std::string ColorName(int number) {
    if (number < 1 || number > kNamedColorCount) return {};
    // The UTF-8 names are converted to code page 850, so "grün" comes back with its umlaut in that
    // code page.
    return Utf8ToCp850(NamedColors()[static_cast<std::size_t>(number - 1)].name);
}

}  // namespace doza
