// Reading the command line: which start the parameters ask for.
#pragma once

#include <string>
#include <vector>

namespace doza {

enum class StartForm {
    Normal,         // no parameters
    Help,           // "?" or "/?"
    EditName,       // "/E": take the name, start normally without loading
    BatchReport,    // "/I": write the results report as a text file and exit
    BatchCad,       // "/CADi:j": write view j to CAD device i and exit
    BatchAnalysis,  // "/A": write the engineering analysis as a tab-separated file and exit
    GraphicName,    // "/G": take the name, start normally without loading
    ProjectFile,    // a project file alone or with any other second parameter
};

struct CommandLine {
    StartForm Form = StartForm::Normal;
    std::string FileName;  // parameter 1
    int CadDevice = 0;     // i of "/CADi:j"
    int CadView = 0;       // j of "/CADi:j"
};

// `parameters` excludes the program name.
CommandLine ParseCommandLine(const std::vector<std::string>& parameters);

// True for the forms that end inside the start-up sequence without a window.
bool RunsWithoutWindow(StartForm form);

// The lines of the help screen.
std::vector<std::string> HelpScreenLines();

}  // namespace doza
