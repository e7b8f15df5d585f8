#include "report/results_report.h"

#include "shell/app_context.h"

namespace doza {

// Placeholder until the text output engine lands.
void WriteResultsReport(AppContext& ctx) {
    ctx.ui().ShowError("Ergebnisbericht: Ausgabe noch nicht verfuegbar");
    ctx.AbortFlag = true;
}

}  // namespace doza
