// The exact fixed-point formatter against the C library's "%.*Lf", byte for byte.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>

#include "base/fixed_chars.h"

namespace doza {
namespace {

// splitmix64: a fixed sequence, so every run checks the same values.
struct Sequence {
    std::uint64_t state;
    std::uint64_t Next() {
        std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
};

long double PowerOfTen(int k) {
    long double p = 1;
    for (int i = 0; i < (k < 0 ? -k : k); ++i) p *= 10;
    return k < 0 ? 1 / p : p;
}

// One value of each family in turn: what drawings hold, exact ties of the rounding and their
// neighbours, powers of ten, integers, extremes and arbitrary bit patterns.
long double NextValue(Sequence& s, int decimals) {
    long double x = 0;
    switch (s.Below(9)) {
    case 0:  // a drawing coordinate with a few more decimals than shown
        x = static_cast<long double>(static_cast<std::int64_t>(s.Next() % 2000000001ULL) - 1000000000) /
            PowerOfTen(s.Below(12));
        break;
    case 1: {  // an exact tie at `decimals` decimals: an odd multiple of 2^-(decimals + 1)
        const std::uint64_t odd = (s.Next() >> (1 + s.Below(63))) | 1;
        x = std::ldexp(static_cast<long double>(odd), -(decimals + 1));
        break;
    }
    case 2: {  // one unit in the last place beside a tie
        const std::uint64_t odd = (s.Next() >> (1 + s.Below(63))) | 1;
        x = std::ldexp(static_cast<long double>(odd), -(decimals + 1));
        x = std::nextafter(x, s.Below(2) ? HUGE_VALL : 0.0L);
        break;
    }
    case 3: {  // a power of ten or its neighbour
        x = PowerOfTen(s.Below(61) - 30);
        if (s.Below(2)) x = std::nextafter(x, s.Below(2) ? HUGE_VALL : 0.0L);
        break;
    }
    case 4:  // an integer or a half
        x = static_cast<long double>(s.Next() >> s.Below(64)) + (s.Below(2) ? 0.5L : 0.0L);
        break;
    case 5: {  // any mantissa at exponents from tiny to beyond 2^128
        const std::uint64_t mantissa = s.Next() | (1ULL << 63);
        x = std::ldexp(static_cast<long double>(mantissa), s.Below(250) - 180);
        break;
    }
    case 6: {  // a fraction of few bits: many exact decimal expansions
        x = std::ldexp(static_cast<long double>(s.Next() >> s.Below(64)), -s.Below(70));
        break;
    }
    case 7: {  // the extremes
        // The smallest and largest take snprintf thousands of digits: they come now and then.
        static const long double kFarOut[] = {LDBL_MIN, LDBL_TRUE_MIN, LDBL_MAX};
        if (s.Below(256) == 0) {
            x = kFarOut[s.Below(3)];
            break;
        }
        static const long double kExtremes[] = {0.0L, -0.0L, LDBL_EPSILON,
                                               HUGE_VALL, 0.5L, 1.5L, 2.5L, 9.5L, 0.05L, 0.95L,
                                               std::ldexp(1.0L, 127), std::ldexp(1.0L, 128),
                                               std::ldexp(1.0L, 129), std::ldexp(1.0L, -128),
                                               std::nextafter(std::ldexp(1.0L, 128), 0.0L),
                                               std::numeric_limits<long double>::quiet_NaN()};
        x = kExtremes[s.Below(static_cast<int>(std::size(kExtremes)))];
        break;
    }
    default: {  // now and then an arbitrary exponent (snprintf needs long for thousands of digits)
        const std::uint64_t mantissa = s.Next() | (1ULL << 63);
        x = std::ldexp(static_cast<long double>(mantissa), s.Below(1024) == 0 ? s.Below(32000) - 16000 : s.Below(200) - 100);
        break;
    }
    }
    return s.Below(2) ? -x : x;
}

// Counts the values whose text differs from snprintf's; names the first few.
int CountMismatches(std::uint64_t seed, int values) {
    Sequence s{seed};
    int mismatches = 0;
    char expected[5120];
    char actual[5120];
    for (int i = 0; i < values; ++i) {
        // Every setting the program offers, and a few beyond, which go through snprintf.
        const int decimals = i % 25;
        const long double x = NextValue(s, decimals);
        const int length = std::snprintf(expected, sizeof expected, "%.*Lf", decimals, x);
        const auto [end, error] = FixedChars(actual, actual + sizeof actual, x, decimals);
        if (error != std::errc() || std::string_view(expected, static_cast<std::size_t>(length)) !=
                                        std::string_view(actual, static_cast<std::size_t>(end - actual))) {
            if (++mismatches <= 5) {
                ADD_FAILURE() << "value " << i << " with " << decimals << " decimals: expected "
                              << std::string_view(expected, static_cast<std::size_t>(std::min(length, 80)))
                              << ", got " << std::string_view(actual, static_cast<std::size_t>(std::min<std::ptrdiff_t>(end - actual, 80)));
            }
        }
    }
    return mismatches;
}

// The suite checks a million values; the fixed_chars_check program (bench/) builds this file with
// FIXED_CHARS_VALUES=10000000.
#ifndef FIXED_CHARS_VALUES
#define FIXED_CHARS_VALUES 1000000
#endif

TEST(FixedChars, EqualsSnprintfOnManyValues) {
    EXPECT_EQ(CountMismatches(20261212, FIXED_CHARS_VALUES), 0);
}

TEST(FixedChars, NamedCases) {
    struct Case {
        const char* name;
        long double x;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {"tie rounds to even, down", 0.125L, 2, "0.12"},
        {"tie rounds to even, up", 0.375L, 2, "0.38"},
        {"half to even integer", 2.5L, 0, "2"},
        {"half to odd integer rounds up", 3.5L, 0, "4"},
        {"negative zero keeps its sign", -0.0L, 3, "-0.000"},
        {"tiny negative rounds to minus zero", -1e-30L, 4, "-0.0000"},
        {"carry into a new digit", 9.9996L, 3, "10.000"},
        {"integer beyond 2^64", 36893488147419103232.0L, 2, "36893488147419103232.00"},
        {"no point without decimals", 12.0L, 0, "12"},
    };
    for (const Case& c : cases) {
        char text[128];
        const auto [end, error] = FixedChars(text, text + sizeof text, c.x, c.decimals);
        EXPECT_EQ(error, std::errc()) << c.name;
        EXPECT_EQ(std::string(text, end), c.text) << c.name;
    }
}

TEST(FixedChars, TooSmallBufferIsReported) {
    char text[4];
    EXPECT_EQ(FixedChars(text, text + sizeof text, 12.5L, 2).ec, std::errc::value_too_large);
    EXPECT_EQ(FixedChars(text, text + sizeof text, 1e300L, 0).ec, std::errc::value_too_large);
}

}  // namespace
}  // namespace doza
