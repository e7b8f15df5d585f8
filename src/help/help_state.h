// The help subsystem's state: the picture the help picture window shows.
#pragma once

#include <string>
#include <vector>

#include "graphics/display_list.h"
#include "help/picture_index.h"

namespace doza {

struct HelpState {
    // The help picture window's own drawing; the graphics window's list stays as it is.
    DisplayList Picture;
    // File of the picture drawn last (empty when none).
    std::string PictureFile;
    // The picture index the manager shows.
    std::vector<HelpPictureEntry> Index;
};

}  // namespace doza
