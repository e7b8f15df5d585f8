// The analysis page and the inverse design as commands: what View -> Analyse and
// Edit -> Auslegen do, through the UI port only.
#pragma once

namespace doza {

struct AppContext;

inline constexpr int kAnalysisHelpNumber = 5710;
inline constexpr int kDesignHelpNumber = 5720;

// Shows the analysis page of the calculated spring; the message summary instead when the
// calculation stopped.
void ShowAnalysisPage(AppContext& ctx);

// The inverse design form, then the solution: applied to the spring (and calculated) with an
// information box that gives it, or an error box that says why there is none. Returns true when
// the spring changed; AbortFlag is set otherwise.
bool RunInverseDesign(AppContext& ctx);

}  // namespace doza
