// Reading the command line: which start the parameters ask for.
#include "shell/command_line.h"

#include "report/text_functions.h"

namespace doza {

// Only the first two parameters are read, so a third one such as "/NOGUI" plays no part here.
// Without parameters the result keeps Form Normal and an empty FileName.
CommandLine ParseCommandLine(const std::vector<std::string>& parameters) {
    CommandLine result;
    if (parameters.empty()) return result;
    const std::string& first = parameters[0];
    // Help returns before FileName is set, so the name stays empty.
    if (first == "?" || first == "/?") {
        result.Form = StartForm::Help;
        return result;
    }
    result.FileName = first;
    const std::string second = parameters.size() > 1 ? parameters[1] : std::string();
    // Each switch is matched exactly, in upper or lower case; "/G" is matched in upper case only,
    // so "/g" ends as ProjectFile.
    if (second == "/E" || second == "/e") {
        result.Form = StartForm::EditName;
    } else if (second == "/I" || second == "/i") {
        result.Form = StartForm::BatchReport;
    } else if (second == "/A" || second == "/a") {
        result.Form = StartForm::BatchAnalysis;
    } else if (UpperAscii(second.substr(0, 4)) == "/CAD") {
        result.Form = StartForm::BatchCad;
        // The fifth character is the device, the text from the seventh on the view;
        // the sixth character is not looked at.
        result.CadDevice = second.size() > 4 ? ParseInt(second.substr(4, 1)) : 0;
        result.CadView = second.size() > 6 ? ParseInt(second.substr(6)) : 0;
    } else if (second == "/G") {
        result.Form = StartForm::GraphicName;
    } else {
        // A file name alone, with an empty second parameter, also lands here.
        result.Form = StartForm::ProjectFile;
    }
    return result;
}

// Normal, EditName, GraphicName and ProjectFile go on to open the window.
bool RunsWithoutWindow(StartForm form) {
    return form == StartForm::Help || form == StartForm::BatchReport || form == StartForm::BatchCad ||
           form == StartForm::BatchAnalysis;
}

std::vector<std::string> HelpScreenLines() {
    return {
        "ZEL13 Command Line Mode",
        "",
        "doza13 Filename [/I] [/CADi:j] [/NOGUI]",
        "",
        "/I       -> TXT file",
        "",
        "/CADi:j  -> CAD File",
        "            i: 1=DXF, 2=IGS, 5=TXT",
        "            j: index (1,2,3, ..)",
        "",
        "/NOGUI   -> No GUI, exit on fatal error",
        "",
        "",
        "",
        "/?       -> Help",
        "",
        "",
        "Example: doza13 test.z13             ->  GUI",
        "Example: doza13 test.z13 /I /NOGUI   ->  test.txt",
        "Example: doza13 test.z13 /CAD1:1     ->  test.dxf",
        "Example: doza13 test.edi /E /NOGUI   ->  test.edi",
    };
}

}  // namespace doza
