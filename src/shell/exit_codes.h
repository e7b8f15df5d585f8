// The exit codes of the program: what a batch run achieved, and why a start ended early.
#pragma once

namespace doza {

// The report or drawing was written; also the help screen and a name without extension.
inline constexpr int kExitWritten = 0;
// The project file could not be loaded: missing, not a project, damaged, or its material
// not found.
inline constexpr int kExitNotLoaded = 1;
// A window was to be opened, but there is no display.
inline constexpr int kExitNoDisplay = 2;
// The calculation stopped on a fatal check; nothing was written.
inline constexpr int kExitFatalCalculation = 3;
// The output file could not be written (full disk, write protection, a name the file system
// refuses); an older file of that name is kept.
inline constexpr int kExitNotWritten = 4;
// The command line asks for a view or an output that does not exist, or for a choice nobody
// is there to make; nothing was written.
inline constexpr int kExitNothingToWrite = 5;

}  // namespace doza
