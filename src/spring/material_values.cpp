// The calculation's material values, derived from the selected row of the material table.
#include "spring/material_values.h"

#include "report/math_functions.h"
#include "report/message_log.h"
#include "base/app_context.h"

namespace doza {

namespace {
// Strength taken when none can be derived from the row.
constexpr Real kFallbackStrength = 0.1L;
constexpr Real kDefaultSigZulFactor = 0.75L;
}  // namespace

void MaterialValues(AppContext& ctx) {
    SpringRecord& spring = ctx.spring;
    MaterialTableRow& row = spring.MaterialRow;

    // Written as "not greater than" so that a thickness that is not a number fails too.
    if (!(spring.t > 0)) {
        PostMessageLine(ctx.messages, "Fatal  : t <= 0 !");
        spring.Rm = kFallbackStrength;
    } else if (row.DR0 == 0) {
        PostMessageLine(ctx.messages, "Fatal  : DR0 = 0 !");
        spring.Rm = kFallbackStrength;
    } else if (row.DR0 < 0) {
        // The logarithm of a negative ratio has no value.
        PostMessageLine(ctx.messages, "Fatal  : DR0 < 0 !");
        spring.Rm = kFallbackStrength;
    } else {
        spring.Rm = row.Rm0 - row.RmSlope * Log10(spring.t / row.DR0);
        // A bound of 0 or 1 in the table means "no bound".
        if (row.RmMax > 1 && spring.Rm > row.RmMax) spring.Rm = row.RmMax;
    }

    if (row.SigZulFactor == 0) row.SigZulFactor = kDefaultSigZulFactor;
    spring.sigzul = row.SigZulFactor * spring.Rm;
    spring.E = static_cast<Real>(row.E);
    spring.rho = row.rho;
}

}  // namespace doza
