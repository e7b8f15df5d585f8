// The geometry dialog's fields of the turns and the bore.
#include "spring/turns_input.h"

#include <cmath>

#include "base/app_context.h"
#include "report/code_pages.h"
#include "report/number_format.h"
#include "report/text_functions.h"

namespace doza {

const std::vector<std::string>& ArrangementNames() {
    // The order matches the enum values 0, 1 and 2, so the dialog's index converts straight to
    // SpringArrangement.
    static const std::vector<std::string> names{"einlagig", "Berg auf Berg (in Reihe)", "geschachtelt (parallel)"};
    return names;
}

TurnsTexts TurnsFieldTexts(const AppContext& ctx) {
    const SpringRecord& spring = ctx.spring;
    TurnsTexts texts;
    texts.turns = IntText(spring.Z);
    texts.arrangement = static_cast<int>(spring.Arrangement);
    texts.shimEnds = spring.ShimEnds;
    // When there is no bore, the field shows the plain text "0" rather than a formatted length.
    texts.bore = spring.Dbore > 0 ? FormatThickness(ctx.settings, spring.Dbore) : "0";
    return texts;
}

void StoreTurnsFields(AppContext& ctx, const TurnsTexts& texts) {
    SpringRecord& spring = ctx.spring;
    const Real typed = ParseReal(texts.turns);
    // The value is clamped to 1..99 and then rounded: "2.6" gives 3, "150" gives 99 and "0" gives
    // 1. A parse that is not finite gives 1.
    int turns = std::isfinite(typed) ? static_cast<int>(std::lround(std::fmax(1.0L, std::fmin(typed, kMaxTurns)))) : 1;
    auto arrangement = SpringArrangement::Single;
    // Any index other than 1 or 2 is taken as Single.
    if (texts.arrangement == static_cast<int>(SpringArrangement::CrestToCrest)) arrangement = SpringArrangement::CrestToCrest;
    if (texts.arrangement == static_cast<int>(SpringArrangement::Nested)) arrangement = SpringArrangement::Nested;
    // These two steps keep Z above 1 exactly when the arrangement is not Single.
    if (arrangement == SpringArrangement::Single) turns = 1;
    if (turns == 1) arrangement = SpringArrangement::Single;
    spring.Z = turns;
    spring.Arrangement = arrangement;
    // Shim ends exist only on a spring of several turns.
    spring.ShimEnds = texts.shimEnds && arrangement != SpringArrangement::Single;
    const Real bore = ParseLength(ctx.settings, texts.bore);
    // A bore that is not finite, or that is zero or negative, is stored as 0, meaning no bore.
    spring.Dbore = std::isfinite(bore) && bore > 0 ? bore : 0;
}

}  // namespace doza
