// The results report of the calculated spring, written through the text output engine.
#pragma once

namespace doza {

struct AppContext;

void WriteResultsReport(AppContext& ctx);

}  // namespace doza
