// Inverse design by a bracketing bisection over the program's own calculation.
#include "analysis/inverse_design.h"

#include <cmath>
#include <limits>

#include "base/app_context.h"
#include "report/code_pages.h"
#include "report/number_format.h"
#include "report/text_functions.h"
#include "spring/calculation.h"

namespace doza {

namespace {

// The thickness search starts just above zero, never at it.
constexpr Real kMinThickness = 0.001L;
// The number of waves is searched between 1 and 50.
constexpr Real kMinWaves = 1;
constexpr Real kMaxWaves = 50;
// Enough halvings to reach neighbouring long doubles from any range of the three unknowns.
constexpr int kMaxHalvings = 200;

// Returns a reference to the member the unknown stands for, so callers can write through it.
// Thickness, and any value outside the three cases, lands on t.
Real& Field(SpringRecord& spring, DesignUnknown unknown) {
    switch (unknown) {
        case DesignUnknown::Waves:
            return spring.N;
        case DesignUnknown::FreeHeight:
            return spring.L0;
        case DesignUnknown::Thickness:
            break;
    }
    return spring.t;
}

// The force of the calculation with the unknown at `x`; NaN when the calculation stops.
class ForwardCalculation {
public:
    // The spring and the message log are saved on construction and restored in the destructor.
    // Once SolveDesign returns, every trial calculation is undone, on an early return as well.
    ForwardCalculation(AppContext& ctx, const DesignRequest& request)
        : ctx_(ctx), request_(request), spring_(ctx.spring), messages_(ctx.messages) {}
    ~ForwardCalculation() {
        ctx_.spring = spring_;
        ctx_.messages = messages_;
    }
    ForwardCalculation(const ForwardCalculation&) = delete;
    ForwardCalculation& operator=(const ForwardCalculation&) = delete;

    const SpringRecord& Base() const { return spring_; }

    // Each trial starts from the saved spring, so trials never build on one another. Only the
    // unknown changes before the recalculation.
    Real operator()(Real x) {
        ctx_.spring = spring_;
        Field(ctx_.spring, request_.unknown) = x;
        CalculateSpring(ctx_);
        // A stopped calculation yields NaN, which the search treats as failure.
        if (ctx_.messages.FatalFlag) return std::numeric_limits<Real>::quiet_NaN();
        return request_.target == DesignTarget::ForceAtL1 ? ctx_.spring.F1 : ctx_.spring.F2;
    }

private:
    AppContext& ctx_;
    // request_ is held by reference, so the request must outlive this object; in SolveDesign it is
    // a parameter and does.
    const DesignRequest& request_;
    const SpringRecord spring_;
    const MessageLog messages_;
};

// Thickness runs from kMinThickness to L2 / SolidLayers: L2 = 6 with 4 layers gives 1.5. Free
// height runs from L1 to L1 + De: L1 = 5 and De = 30 give 5 to 35.
void Range(const SpringRecord& s, DesignUnknown unknown, Real& low, Real& high) {
    switch (unknown) {
        case DesignUnknown::Thickness:
            low = kMinThickness;
            high = s.L2 / SolidLayers(s);
            break;
        case DesignUnknown::Waves:
            low = kMinWaves;
            high = kMaxWaves;
            break;
        case DesignUnknown::FreeHeight:
            low = s.L1;
            high = s.L1 + s.De;
            break;
    }
}

// A NaN or infinite end force is reported as 0 in the solution text.
Real Finite(Real value) { return std::isfinite(value) ? value : 0; }

}  // namespace

DesignSolution SolveDesign(AppContext& ctx, const DesignRequest& request) {
    DesignSolution solution;
    ForwardCalculation force(ctx, request);
    Range(force.Base(), request.unknown, solution.low, solution.high);
    Real low = solution.low;
    Real high = solution.high;
    Real fLow = force(low);
    Real fHigh = force(high);
    // The end forces are stored before any check, so the "no solution" text can show them.
    solution.forceLow = Finite(fLow);
    solution.forceHigh = Finite(fHigh);
    const Real target = request.force;
    // Every force of the model grows with each unknown; the target must lie between the ends.
    if (!(low < high) || !std::isfinite(fLow) || !std::isfinite(fHigh) || !(target > 0) || target < fLow ||
        target > fHigh)
        return solution;

    // Each step keeps force(low) <= target <= force(high) and halves the range. A thickness range
    // 1.5 wide shrinks to about 0.0015 after 10 halvings.
    for (int i = 0; i < kMaxHalvings; ++i) {
        const Real middle = low + (high - low) / 2;
        // When no long double lies strictly between the ends, the midpoint equals one of them and
        // the range can shrink no further.
        if (middle <= low || middle >= high) break;
        const Real fMiddle = force(middle);
        // A calculation that stops inside the range ends the search without a solution.
        if (!std::isfinite(fMiddle)) return solution;
        if (fMiddle < target) {
            low = middle;
            fLow = fMiddle;
        } else {
            high = middle;
            fHigh = fMiddle;
        }
    }
    solution.found = true;
    // The end whose force lies closer to the target wins; a tie goes to low.
    solution.value = std::fabs(fLow - target) <= std::fabs(fHigh - target) ? low : high;
    return solution;
}

void ApplyDesign(AppContext& ctx, DesignUnknown unknown, Real value) {
    // Unlike a trial of the search, this write is not undone: the spring keeps the value and is
    // recalculated.
    Field(ctx.spring, unknown) = value;
    CalculateSpring(ctx);
}

std::string DesignSolutionText(AppContext& ctx, const DesignRequest& request, const DesignSolution& solution) {
    const Settings& s = ctx.settings;
    const auto length = [&](Real x) { return Trim(FormatLength(s, x, 1, 4)) + " " + LengthUnit(s); };
    const auto force = [&](Real x) { return Trim(FormatForce(s, x, 1, 3)) + " " + ForceUnit(s); };
    // The number of waves is a plain number with 4 decimals; free height and thickness are lengths
    // with their unit.
    const auto value = [&](Real x) {
        switch (request.unknown) {
            case DesignUnknown::Waves:
                return Trim(FormatReal(s, x, 1, 4));
            case DesignUnknown::FreeHeight:
            case DesignUnknown::Thickness:
                break;
        }
        return length(x);
    };
    const char* symbol = request.unknown == DesignUnknown::Waves        ? "N"
                         : request.unknown == DesignUnknown::FreeHeight ? "L0"
                                                                        : "t";
    const char* at = request.target == DesignTarget::ForceAtL1 ? "F1" : "F2";
    // A found solution reads as the symbol and its value, then the target force in brackets.
    if (solution.found) return std::string(symbol) + " = " + value(solution.value) + " (" + at + " = " + force(request.force) + ")";
    // Without a solution, the text gives the target force and the forces at both ends of the
    // range, each with the unknown's value there. The German words are converted from UTF-8 to
    // CP850.
    return Utf8ToCp850("Keine Lösung: ") + at + " = " + force(request.force) + Utf8ToCp850(" liegt nicht zwischen ") +
           force(solution.forceLow) + " (" + symbol + " = " + value(solution.low) + ") " + Utf8ToCp850("und ") +
           force(solution.forceHigh) + " (" + symbol + " = " + value(solution.high) + ").";
}

}  // namespace doza
