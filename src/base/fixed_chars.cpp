// Exact fixed-point texts of 80-bit reals without the C library's multi-precision arithmetic.
#include "base/fixed_chars.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>

namespace doza {

namespace {

// A GCC extension. 128 bits hold a 64-bit mantissa times 10^19 without overflow.
__extension__ typedef unsigned __int128 Uint128;

// 10^19 is the largest power of ten that fits in 64 bits, which bounds the exact path.
constexpr int kMaxExactDecimals = 19;

constexpr std::uint64_t kPowersOfTen[kMaxExactDecimals + 1] = {
    1ULL,
    10ULL,
    100ULL,
    1000ULL,
    10000ULL,
    100000ULL,
    1000000ULL,
    10000000ULL,
    100000000ULL,
    1000000000ULL,
    10000000000ULL,
    100000000000ULL,
    1000000000000ULL,
    10000000000000ULL,
    100000000000000ULL,
    1000000000000000ULL,
    10000000000000000ULL,
    100000000000000000ULL,
    1000000000000000000ULL,
    10000000000000000000ULL,
};

// Two characters per value 0 to 99, letting each division by 100 emit two digits at once.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The x86-64 extended format: x = mantissa * 2^exponent, the integer bit stored explicitly.
struct ExtendedParts {
    std::uint64_t mantissa;
    int exponent;
    bool negative;
};

// False for infinities, NaNs and the encodings arithmetic never produces (unnormals).
bool Decompose(long double x, ExtendedParts& parts) {
    static_assert(std::numeric_limits<long double>::digits == 64, "x86-64 80-bit long double expected");
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &x, sizeof x);
    std::uint16_t signAndExponent;
    std::memcpy(&parts.mantissa, bytes, 8);
    std::memcpy(&signAndExponent, bytes + 8, 2);
    parts.negative = (signAndExponent >> 15) != 0;
    // An all-ones exponent marks infinities and NaNs, which go to snprintf instead.
    const int biased = signAndExponent & 0x7fff;
    if (biased == 0x7fff) return false;
    if (biased == 0) {
        // Zero and subnormals use the smallest exponent with the integer bit clear, so the
        // mantissa is read as-is.
        parts.exponent = 1 - 16383 - 63;
        return true;
    }
    if ((parts.mantissa >> 63) == 0) return false;
    // The mantissa is taken as an integer, hence the extra 63. For 1.0, biased is 16383 and the
    // mantissa is 2^63, giving 2^63 * 2^-63.
    parts.exponent = biased - 16383 - 63;
    return true;
}

// The decimal digits of v, written backwards ending at `end`; returns their start.
char* DigitsBackwards(char* end, Uint128 v) {
    // Above 64 bits, blocks of exactly 19 digits are peeled off, with inner zeros kept, until the
    // rest fits in 64 bits.
    while (v > std::numeric_limits<std::uint64_t>::max()) {
        const Uint128 block = v / kPowersOfTen[19];
        std::uint64_t low = static_cast<std::uint64_t>(v - block * kPowersOfTen[19]);
        for (int i = 0; i < 19; ++i) {
            *--end = static_cast<char>('0' + low % 10);
            low /= 10;
        }
        v = block;
    }
    auto small = static_cast<std::uint64_t>(v);
    while (small >= 100) {
        const auto pair = static_cast<std::size_t>(small % 100) * 2;
        small /= 100;
        *--end = kDigitPairs[pair + 1];
        *--end = kDigitPairs[pair];
    }
    // The final one or two digits; a value of 0 still writes a single "0".
    if (small >= 10) {
        *--end = kDigitPairs[small * 2 + 1];
        *--end = kDigitPairs[small * 2];
    } else {
        *--end = static_cast<char>('0' + small);
    }
    return end;
}

std::to_chars_result ThroughSnprintf(char* first, char* last, long double x, int decimals) {
    char buffer[5120];
    const int length = std::snprintf(buffer, sizeof buffer, "%.*Lf", decimals, x);
    // A text that is too long for the local buffer or for the caller's range reports
    // value_too_large.
    if (length < 0 || static_cast<std::size_t>(length) >= sizeof buffer || length > last - first)
        return {last, std::errc::value_too_large};
    std::memcpy(first, buffer, static_cast<std::size_t>(length));
    return {first + length, std::errc()};
}

}  // namespace

std::to_chars_result FixedChars(char* first, char* last, long double x, int decimals) {
    ExtendedParts parts;
    // An exponent above 64 means |x| >= 2^128, which the exact path cannot hold.
    if (decimals < 0 || decimals > kMaxExactDecimals || !Decompose(x, parts) || parts.exponent > 64)
        return ThroughSnprintf(first, last, x, decimals);

    // value = digits / 10^fractionDigits, followed by (decimals - fractionDigits) zeros.
    Uint128 value;
    int fractionDigits;
    if (parts.mantissa == 0) {
        value = 0;
        fractionDigits = 0;
    } else if (parts.exponent >= 0) {
        // The exponent is at most 64 here and the mantissa is below 2^64, so the shift fits in 128
        // bits.
        value = static_cast<Uint128>(parts.mantissa) << parts.exponent;
        fractionDigits = 0;
    } else {
        // |x| * 10^decimals = scaled / 2^shift, rounded to an integer.
        const Uint128 scaled = static_cast<Uint128>(parts.mantissa) * kPowersOfTen[decimals];
        const int shift = -parts.exponent;
        bool up;
        // The rounding threshold is half of 2^shift.
        if (shift > 128) {
            value = 0;
            up = false;  // scaled < 2^128 <= half of 2^shift
        } else if (shift == 128) {
            value = 0;
            // value is 0 here, which is even, so an exact tie at 2^127 rounds down; only more than
            // half rounds up.
            up = scaled > (static_cast<Uint128>(1) << 127);
        } else {
            value = scaled >> shift;
            const Uint128 remainder = scaled & ((static_cast<Uint128>(1) << shift) - 1);
            const Uint128 half = static_cast<Uint128>(1) << (shift - 1);
            // This is round half to even. For 0.125 with 2 decimals, scaled is 100 * 2^63 and
            // shift is 66, so value = 12 with remainder exactly half; 12 is even, giving "0.12".
            up = remainder > half || (remainder == half && (value & 1) != 0);
        }
        value += up ? 1 : 0;
        fractionDigits = decimals;
    }

    char digits[48];
    char* const digitsEnd = digits + sizeof digits;
    char* digitsBegin = DigitsBackwards(digitsEnd, value);
    while (digitsEnd - digitsBegin <= fractionDigits) *--digitsBegin = '0';
    const auto count = static_cast<int>(digitsEnd - digitsBegin);
    const int integerDigits = count - fractionDigits;

    // The sign flag survives even when the value is 0, so -0.0 prints as "-0.00", as snprintf
    // does.
    const std::ptrdiff_t length = (parts.negative ? 1 : 0) + integerDigits + (decimals > 0 ? 1 + decimals : 0);
    if (length > last - first) return {last, std::errc::value_too_large};
    char* p = first;
    if (parts.negative) *p++ = '-';
    std::memcpy(p, digitsBegin, static_cast<std::size_t>(integerDigits));
    p += integerDigits;
    if (decimals > 0) {
        *p++ = '.';
        std::memcpy(p, digitsBegin + integerDigits, static_cast<std::size_t>(fractionDigits));
        p += fractionDigits;
        // The integer path has no fraction digits, so all the decimals are zeros: 3.0 with 2
        // decimals becomes "3" and then ".00".
        std::memset(p, '0', static_cast<std::size_t>(decimals - fractionDigits));
        p += decimals - fractionDigits;
    }
    return {p, std::errc()};
}

}  // namespace doza
