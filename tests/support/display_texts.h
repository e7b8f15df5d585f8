// The display list in its text form, for comparing recorded drawings with expected records.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "graphics/display_list.h"

namespace doza::test {

// The text form of every record from `first` on.
std::vector<std::string> DisplayTexts(const DisplayList& display, std::size_t first = 0);

}  // namespace doza::test
