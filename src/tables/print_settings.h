// Graphics printing: the print values in force, the print dialog's start values and commands,
// and the table of named print settings ("printout.dbf").
#pragma once

#include <string>

#include "base/real.h"

namespace doza {

struct AppContext;
struct Settings;

// The values the graphics window uses when it paints onto the printer.
struct PrintValues {
    Real ScaleX = 1;
    Real ScaleY = 1;
    int OriginX = 0;  // mm
    int OriginY = 0;  // mm
    bool Frame = false;
    int Shading = 1;  // 1 monochrome, 2 colour or grey shades
    bool Landscape = false;
    bool Fit = false;  // reset the zoom to the whole drawing before printing
};

struct PrintState {
    PrintValues Values;
    bool Started = false;  // the values have been taken from the configuration once
    long LastRecord = 0;   // the record of "printout.dbf" chosen last in this run
};

// What the print dialog shows and edits: the numbers as typed.
struct PrintSettingsForm {
    bool SetupMode = false;
    std::string ScaleX, ScaleY, OriginX, OriginY;
    bool Frame = false;
    bool Fit = false;
    bool Monochrome = true;
    bool Landscape = false;
    int HelpNumber = 1030;
};

inline constexpr int kPrintSettingsHelp = 1030;
inline constexpr int kPrintoutBrowseHelp = 1040;
inline constexpr std::size_t kPrintSettingNameLimit = 25;

// The print values in force; the first call takes them from the configuration.
PrintValues& PrintValuesInForce(AppContext& ctx);

// The dialog's start values by the kind of the sheet drawn last: drawings and diagrams take
// the configuration, the production drawing its fixed values, other kinds the values in force.
// The shading is the one in force; the orientation the printer's (`printerLandscape`).
PrintSettingsForm PrintFormDefaults(AppContext& ctx, bool setupMode, bool printerLandscape);

// The form's values as print values (a scale that is not a number reads 0, an origin that is
// not an integer 0).
PrintValues PrintValuesOfForm(const PrintSettingsForm& form);

// "Datenbank": a stored setting chosen in the browse window fills the form. False when the
// table could not be opened or nothing was chosen.
bool ChooseStoredPrintSetting(AppContext& ctx, PrintSettingsForm& form);
// "Übernehmen Datenbank": asks for a name and appends the form's values to the table.
bool StorePrintSetting(AppContext& ctx, const PrintSettingsForm& form);

// The printer information window's name of a device technology number.
std::string PrinterTechnologyName(int technology);

// The print command (and the printer setup command with `setupMode`): the dialog, then the
// printout of the graphics window, or in setup mode the printer's information. Cancel sets
// AbortFlag and leaves the values in force.
void PrintConf(AppContext& ctx, bool setupMode);

}  // namespace doza
