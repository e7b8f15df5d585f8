// State of the text output engine (target, page, line counters).
#pragma once

namespace doza {

struct TextOutputState {};

}  // namespace doza
