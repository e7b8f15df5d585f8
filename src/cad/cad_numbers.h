// Numbers of the CAD files: fixed-point texts with a fixed count of decimals.
#pragma once

#include <string>

#include "base/fixed_chars.h"
#include "base/real.h"

namespace doza {

// x in fixed-point notation with exactly `decimals` decimals (0..40), no blanks, the given
// separator; a value that rounds to zero has no minus sign.
void AppendFixed(std::string& out, Real x, int decimals, char separator = '.');
std::string FixedText(Real x, int decimals, char separator = '.');

}  // namespace doza
