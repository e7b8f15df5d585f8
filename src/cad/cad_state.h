// State of the CAD entity layer: current device, layer, drawing attributes.
#pragma once

namespace doza {

struct CadState {
    // Set by the batch CAD run: the file is named after the project, no file dialog.
    bool BatchMode = false;
};

}  // namespace doza
