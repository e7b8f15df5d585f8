// The plotting program's command line: the choice of a slot, the set-up dialog's line, the
// parameter questions, the batch file for long lines and the start of the program.
#pragma once

#include <optional>
#include <string>

#include "base/ui.h"

namespace doza {

struct AppContext;

inline constexpr const char* kPlotterDialogProgram = "c:\\kalipen\\wkalipen";
// Lines longer than this go into a batch file; the final input box holds this many.
inline constexpr std::size_t kPlotterLineLimit = 60;

// The set-up dialog's start values: the output folder is the temp folder.
Ui::PlotterSetupForm PlotterSetupDefaults(const AppContext& ctx);

// The line the set-up dialog shows for its controls; values are copied as typed.
std::string PlotterDialogLine(const Ui::PlotterSetupForm& form);

// The answers of the parameter questions and the line they make.
struct PlotterAnswers {
    bool windowsProgram = false;  // "WKALIPEN" rather than "KALIPEN"
    std::string programFolder;
    int format = 0;     // 0 HPL, 1 PS, 2 PLT, 3 PL2, 4 ART
    int interface = 1;  // 0 serial, 1 parallel, 2 file
    int port = 1;
    std::string outputFile;
    long double scale = 1;
    bool rotate = false;
    long double shiftX = 0, shiftY = 0;
    long double widthFactor = 1;
    std::string font;
};
std::string PlotterQuestionsLine(const AppContext& ctx, const PlotterAnswers& answers);

// Asks the parameter questions; nothing (AbortFlag set) when one is cancelled.
std::optional<std::string> AskPlotterParameters(AppContext& ctx);

// A line longer than the limit is written into a batch file in the working folder whose name
// the user gives; the line then becomes that file's name. Cancel leaves the long line.
std::string PutLongLineIntoBatchFile(AppContext& ctx, const std::string& line);

// After the plotter was chosen as the device: the slot, the set-up dialog, the final input
// box (empty or "0" starts the parameter questions); the result is stored in the slot.
void SelectPlotterCommandLine(AppContext& ctx);

// Starts the selected line without waiting; a batch file is run by the shell.
void StartPlotterProgram(AppContext& ctx);

}  // namespace doza
