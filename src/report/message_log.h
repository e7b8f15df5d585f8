// The message log of the calculation: short lines whose first nine characters give the severity.
#pragma once

#include <string>
#include <vector>

namespace doza {

struct MessageLog {
    std::vector<std::string> Lines;
    bool FatalFlag = false;
};

}  // namespace doza
