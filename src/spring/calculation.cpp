// The wave spring calculation: input checks, geometry, rate, forces, stresses, weight.
#include "spring/calculation.h"

#include <cmath>
#include <initializer_list>

#include "report/math_functions.h"
#include "report/message_log.h"
#include "base/app_context.h"
#include "spring/material_values.h"

namespace doza {

namespace {

// Smallest length the input checks accept as "not zero".
constexpr Real kLengthLimit = 0.001L;
// Factors of the single-turn wave spring model.
constexpr Real kRateFactor = 0.517L;
constexpr Real kStressFactor = 1.215L;
// mm³ times kg/dm³ gives mg; the weight is held in grams.
constexpr Real kWeightFactor = 0.001L;

// The first failing input check, or nullptr. The order matters: only the first finding is
// posted. The checks after "L2 > L1" keep the formulas away from division by zero and from
// negative sizes that have no meaning.
const char* FirstInputFault(const SpringRecord& s) {
    if (std::fabs(s.L0) < kLengthLimit) return "Fatal  : L0 = 0 !";
    if (s.De < kLengthLimit) return "Fatal  : De = 0 !";
    if (s.L2 < kLengthLimit) return "Fatal  : L2 = 0 !";
    if (s.L1 < kLengthLimit) return "Fatal  : L1 = 0 !";
    if (s.De < s.Di) return "Fatal  : Di > De !";
    if (s.L0 < s.L2) return "Fatal  : L2 > L0 !";
    if (s.L0 < s.L1) return "Fatal  : L1 > L0 !";
    if (s.L1 < s.L2) return "Fatal  : L2 > L1 !";
    if (s.Di < 0) return "Fatal  : Di < 0 !";
    if (!(s.t > 0)) return "Fatal  : t <= 0 !";
    if (!(s.N > 0)) return "Fatal  : N <= 0 !";
    return nullptr;
}

bool AllFinite(std::initializer_list<Real> values) {
    for (Real value : values)
        if (!std::isfinite(value)) return false;
    return true;
}

// No value that is infinite or not a number may reach a report, a drawing or a file.
bool ResultsFinite(const SpringRecord& s) {
    return AllFinite({s.E,  s.rho, s.Rm, s.sigzul, s.Dm, s.b,  s.s1,     s.s2,     s.sc,     s.sn,     s.Ln,
                      s.Lc, s.R,   s.F1, s.F2,     s.Fn, s.Fc, s.sigma1, s.sigma2, s.sigman, s.sigmac, s.m});
}

// Ends the run: the record goes back to the last complete calculation.
void StopRun(AppContext& ctx, const SpringRecord& previous, const char* message) {
    ctx.spring = previous;
    PostMessageLine(ctx.messages, message);
    ctx.messages.FatalFlag = true;
}

}  // namespace

void CalculateSpring(AppContext& ctx) {
    ClearMessageLog(ctx.messages);
    SpringRecord& s = ctx.spring;

    if (const char* fault = FirstInputFault(s)) {
        PostMessageLine(ctx.messages, fault);
        ctx.messages.FatalFlag = true;
        return;
    }
    // Kept so that a run stopped after this point leaves no half-written results.
    const SpringRecord previous = s;

    s.b = (s.De - s.Di) * 0.5L;
    s.Dm = (s.De + s.Di) * 0.5L;
    s.s1 = s.L0 - s.L1;
    s.s2 = s.L0 - s.L2;
    if (IsMultiTurn(s)) {
        s.Lc = SolidLayers(s) * s.t;
        s.sc = s.L0 - s.Lc;
    } else {
        s.sc = s.L0 - s.t;
        s.Lc = s.L0 - s.sc;
    }

    MaterialValues(ctx);
    // A modulus of 0 (an empty table field) would divide by zero below.
    if (!(s.E > 0)) {
        StopRun(ctx, previous, "Fatal  : E <= 0 !");
        return;
    }

    const Real N2 = PowerInt(s.N, 2);
    const Real N4 = PowerInt(s.N, 4);
    const Real Dm2 = PowerInt(s.Dm, 2);

    // Turns in series share the deflection, nested turns the force; for one turn both are 1
    // and change no digit.
    const Real series = SeriesTurns(s);
    const Real parallel = ParallelTurns(s);

    s.R = parallel / series * (kRateFactor * s.E * s.b * PowerInt(s.t, 3) * N4 / PowerInt(s.Dm, 3));

    s.sn = series * (s.sigzul * Dm2 / (kStressFactor * s.E * s.t * N2));
    s.Ln = s.L0 - s.sn;  // from the unclamped value, so it may lie below the solid length
    if (s.sn > s.sc) s.sn = s.sc;

    const auto force = [&](Real deflection) {
        return parallel * (kRateFactor * s.E * s.b * (deflection / series) * N4 * PowerInt(s.t / s.Dm, 3));
    };
    s.F1 = force(s.s1);
    s.F2 = force(s.s2);
    s.Fn = force(s.sn);
    s.Fc = force(s.sc);

    const auto stress = [&](Real deflection) {
        return kStressFactor * s.E * s.t * (deflection / series) * N2 / Dm2;
    };
    s.sigma1 = stress(s.s1);
    s.sigma2 = stress(s.s2);
    s.sigmac = stress(s.sc);
    s.sigman = stress(s.sn);

    // Every turn and shim end is one ring of strip.
    s.m = SolidLayers(s) * ((PowerInt(s.De, 2) - PowerInt(s.Di, 2)) * (kPi / 4) * s.t * s.rho * kWeightFactor);

    if (!ResultsFinite(s)) {
        StopRun(ctx, previous, "Fatal  : Ergebnis ung\x81ltig !");
        return;
    }

    // Findings on the results; none of them stops the run, the s2 one only carries the word.
    if (s.sc < s.s2) PostMessageLine(ctx.messages, "Fatal  : s2 > sc !");
    if (s.sigzul < s.sigma2) PostMessageLine(ctx.messages, "Fehler : sig.2 > sig.zul !");
    if (s.sigzul < s.sigma1) PostMessageLine(ctx.messages, "Fehler : sig.1 > sig.zul !");
    if (s.sigzul < s.sigmac) PostMessageLine(ctx.messages, "Warnung: sig.c > sig.zul !");
}

}  // namespace doza
