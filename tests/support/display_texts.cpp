// The display list in its text form for the tests.
#include "support/display_texts.h"

namespace doza::test {

std::vector<std::string> DisplayTexts(const DisplayList& display, std::size_t first) {
    std::vector<std::string> texts;
    for (std::size_t i = first; i < display.Records.size(); ++i)
        texts.push_back(DisplayRecordText(display.Records[i]));
    return texts;
}

}  // namespace doza::test
