// The shell's own state: current file and directory, recent files, modified flag.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace doza {

struct ShellState {
    std::string CurrentFileName;   // as the user gave it, normally without directory and extension
    std::string CurrentDirectory;  // where project files are opened and saved; empty: names as given
    std::string StartDirectory;    // working directory of the process at start
    bool ModifiedFlag = false;
    std::array<std::string, 4> RecentFiles;  // full names, most recent first
    bool CommandLineFileMode = false;
    // Off only while a project file named on the command line is loaded.
    bool ErrorBoxesEnabled = true;
    int CurrentHelpNumber = 0;
    // Menu language 1..9 (1 German, 2 English, ...); the configuration may switch it at start.
    int Language = 1;
    // The command-line parameters (without the program name), for switches such as "/NOGUI".
    std::vector<std::string> Parameters;
};

}  // namespace doza
