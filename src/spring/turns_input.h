// The geometry dialog's fields of the turns and the bore: the number of turns, their
// arrangement, the shim ends and the bore diameter, filled from the spring and stored back.
#pragma once

#include <string>
#include <vector>

namespace doza {

struct AppContext;

struct TurnsTexts {
    std::string turns;    // Z as typed
    int arrangement = 0;  // index into ArrangementNames()
    bool shimEnds = false;
    std::string bore;     // in the current length unit; empty or 0: no bore
};

// "einlagig", "Berg auf Berg (in Reihe)", "geschachtelt (parallel)" in the DOS code page, in the
// order of SpringArrangement.
const std::vector<std::string>& ArrangementNames();

TurnsTexts TurnsFieldTexts(const AppContext& ctx);

// Stores the fields. Z is rounded to a whole number between 1 and 99; "einlagig" makes it 1 and
// one turn is always "einlagig"; a bore that is not a positive number is none.
void StoreTurnsFields(AppContext& ctx, const TurnsTexts& texts);

}  // namespace doza
