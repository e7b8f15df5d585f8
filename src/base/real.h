// The program's real type: 80-bit extended precision on x86-64.
#pragma once

namespace doza {
using Real = long double;
}
