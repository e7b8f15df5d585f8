// The engineering analysis of the calculated spring: the makers' formula beside the program's
// values, the outer diameter pressed flat, the life between L1 and L2, and the design rules.
#pragma once

#include <string>
#include <vector>

#include "base/real.h"
#include "spring/spring_record.h"

namespace doza {

// A finding of the design rules, written like a line of the message log (the first nine
// characters give its severity) with its cause and remedy.
struct DesignFinding {
    std::string line;  // at most 36 characters, CP850
    std::string cause;
    std::string remedy;
};

struct SpringAnalysis {
    // The makers' formula for the same spring (one turn, then the turns as the program
    // arranges them) and its ratios to the program's values (0 when the program's value is 0).
    Real K = 0;
    Real F1H = 0, F2H = 0, sigma2H = 0;
    Real F1Ratio = 0, F2Ratio = 0, sigma2Ratio = 0;
    // Outer diameter pressed flat.
    Real DeMax = 0;
    // Life between L1 and L2.
    Real stressFraction = 0;  // sigma2 / Rm
    Real cycles = 0;          // N_D; 0: static loading only
    Real sigmaEndurance = 0;  // fully reversed, of the Goodman line
    Real sigmaMean = 0, sigmaAlternating = 0;
    Real goodmanSafety = 0;
    std::vector<DesignFinding> findings;
};

// Analyses the spring record as the last calculation left it (its results must belong to
// its inputs: FatalFlag clear).
SpringAnalysis AnalyseSpring(const SpringRecord& spring);

// The design rules alone: ring width between 3 t and 10 t, working deflections between 30 %
// and 70 % of L0 - t, never to solid, the bore, and for several turns crest to crest at least
// 2 t per turn at L2 and waves per turn in half steps.
std::vector<DesignFinding> DesignFindings(const SpringRecord& spring, Real DeMax, Real stressFraction);

// Where the formulas and tables come from, as lines for the output and the help.
std::vector<std::string> AnalysisSourceLines();

}  // namespace doza
