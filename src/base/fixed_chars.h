// Fixed-point texts of 80-bit reals, exactly as the C library prints them, without its
// multi-precision arithmetic for the usual values.
#pragma once

#include <charconv>

namespace doza {

// The text snprintf("%.*Lf", decimals, x) writes, without the C library's multi-precision
// arithmetic for the usual values: the 64-bit mantissa times a power of ten is exact in 128 bits,
// and the remainder decides the rounding (half to even on an exact tie). Values outside that
// (non-finite, |x| >= 2^128, more than 19 decimals) go through snprintf itself.
// Returns the end of the text, or errc::value_too_large when it does not fit in [first, last).
std::to_chars_result FixedChars(char* first, char* last, long double x, int decimals);

}  // namespace doza
