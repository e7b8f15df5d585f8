// The graphics window's display list: the recorded drawing that painting replays.
#pragma once

namespace doza {

struct DisplayList {};

}  // namespace doza
