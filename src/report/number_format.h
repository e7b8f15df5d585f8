// Numbers as text for reports, drawings and files: fixed-point and automatic layouts,
// engineering notation, the metric/English unit switch and the quantity formatters.
#pragma once

#include <string>

#include "config/settings.h"
#include "base/real.h"

namespace doza {

// Positions in front of the decimal point and decimals chosen from the size of a value.
struct NumberLayout {
    int w = 0;
    int d = 0;
};

// Fixed-point text with d decimals, w positions in front of the point (blanks in front),
// d shifted by the decimal-places setting and "," used when the separator setting is 2.
// Magnitudes below 1e-8 print as 0. The one place a real becomes text.
std::string FormatReal(const Settings& settings, Real x, int w, int d);

// Layout with about `a` significant digits, trailing zeros of the decimals dropped.
NumberLayout AutoLayout(Real x, int a = 3);

// "0" below 1e-5 in magnitude, else three significant digits with trailing zeros dropped.
std::string FormatAuto(const Settings& settings, Real x);
// As FormatAuto with 3 - k significant digits.
std::string FormatAutoShift(const Settings& settings, Real x, int k);
// FormatAuto, or engineering notation below 1e-5 and from 10000 up; below 1e-12 is zero.
std::string FormatAutoOrEng(const Settings& settings, Real x);
// Mantissa and an exponent that is a multiple of three ("12.35E3", "0.12E-3").
std::string FormatEngineering(const Settings& settings, Real x);
// Positions from AutoLayout, d decimals as given.
std::string FormatDecimals(const Settings& settings, Real x, int d);
// Right-aligned in about n characters with the decimals of AutoLayout.
std::string FormatTotal(const Settings& settings, Real x, int n);
// Spreadsheet separator 1: every "," becomes "."; otherwise every "." becomes ",".
std::string TxtDecimal(const Settings& settings, const std::string& text);

// Conversion factors from the internal units to the English ones (exact decimal values).
inline constexpr Real kInchPerMm = 0.03937007874015748L;
inline constexpr Real kMmPerInch = 25.4L;
inline constexpr Real kLbfPerNewton = 0.2248090247334889L;
inline constexpr Real kPsiPerMpa = 145.037L;
inline constexpr Real kLbfPerInchPerNPerMm = 5.7101492L;

bool EnglishUnits(const Settings& settings);

// Quantity formatters: metric values as given, English ones converted (see each).
// English length: inch value with one position less in front and one decimal more.
std::string FormatLength(const Settings& settings, Real x, int w, int d);
// English force: lbf with one position less in front and one decimal more.
std::string FormatForce(const Settings& settings, Real x, int w, int d);
// English stress: psi with two positions more in front and two decimals less.
std::string FormatStress(const Settings& settings, Real x, int w, int d);
// English spring rate: lbf/in with the same layout.
std::string FormatRate(const Settings& settings, Real x, int w, int d);
std::string FormatRateAuto(const Settings& settings, Real x);
std::string FormatForceAuto(const Settings& settings, Real x);
// Metric: FormatAuto; English: the inch value with four decimals.
std::string FormatThickness(const Settings& settings, Real x);
// The force in the unit shown (N or lbf).
Real ToDisplayForce(const Settings& settings, Real x);
// Typed length to millimetres (inch values times 25.4); invalid text gives 0.
Real ParseLength(const Settings& settings, const std::string& text);
// Units setting 1 becomes 0, anything else 1.
void ToggleUnits(Settings& settings);

std::string LengthUnit(const Settings& settings);  // "mm" or "in"
std::string ForceUnit(const Settings& settings);   // "N" or "lbf"
std::string StressUnit(const Settings& settings);  // "MPa" or "psi"
std::string RateUnit(const Settings& settings);    // "N/mm" or "lbf/in"

}  // namespace doza
