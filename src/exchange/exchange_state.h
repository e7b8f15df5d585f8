// The spreadsheet session of the run: the workbook Start wrote, which Export rewrites and
// Import reads back.
#pragma once

#include <string>

namespace doza {

struct ExchangeState {
    bool Started = false;      // Start succeeded: Export and Import are enabled
    std::string WorkbookPath;  // the workbook of the project file in the temp folder
};

}  // namespace doza
