// Numbers as text: fixed-point and automatic layouts, engineering notation, units and quantities.
#include "report/number_format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "base/fixed_chars.h"
#include "report/math_functions.h"
#include "report/text_functions.h"

namespace doza {

namespace {

// Wider fields than this are never asked for; the bound keeps a bad width from eating memory.
constexpr int kMaxFieldWidth = 1000;

std::string PrintFixed(Real x, int width, int decimals) {
    // The usual values are formatted exactly without the C library; its text is the same.
    char digits[128];
    // The snprintf path below runs only when FixedChars reports an error. The text is
    // right-aligned by blanks in front up to `width`; a longer text is never cut.
    if (const auto [end, error] = FixedChars(digits, digits + sizeof digits, x, decimals); error == std::errc()) {
        const auto length = static_cast<int>(end - digits);
        std::string text(static_cast<std::size_t>(std::max(width - length, 0)), ' ');
        text.append(digits, end);
        return text;
    }
    // Room for the widest long double in fixed notation (4933 digits) with the widest field.
    static constexpr std::size_t kBufferSize = 8192;
    std::vector<char> buffer(kBufferSize);
    // The width and decimals come from the arguments. snprintf returns the length it needed, so a
    // larger size is limited to what fits before the closing zero; a negative return gives "0".
    const int size = std::snprintf(buffer.data(), buffer.size(), "%*.*Lf", width, decimals, x);
    if (size < 0) return "0";
    return std::string(buffer.data(), std::min(static_cast<std::size_t>(size), kBufferSize - 1));
}

// "-0.00" would claim a negative value; the text keeps the sign only when a digit is not 0.
void DropSignOfZero(std::string& text, std::size_t field) {
    const auto minus = text.find('-');
    if (minus == std::string::npos) return;
    // Only blanks, sign, zeros and the point means the value printed as zero. For example "-0.00"
    // in a field of 5 becomes "0.00" and then " 0.00", keeping its width.
    if (text.find_first_not_of(" -0.") != std::string::npos) return;  // a digit, "nan", "inf"
    text.erase(minus, 1);
    if (text.size() < field) text.insert(0, 1, ' ');
}

}  // namespace

std::string FormatReal(const Settings& settings, Real x, int w, int d) {
    // Magnitudes below 1e-8 become exact zero before formatting.
    if (std::fabs(x) < 1e-8L) x = 0;
    // The setting shifts d relative to its default of 3: setting 5 with d 2 gives 4 decimals,
    // limited to 0..10. With setting 3, d is bounded only by kMaxFieldWidth.
    if (settings.DecimalPlaces != 3) d = std::clamp(d + settings.DecimalPlaces - 3, 0, 10);
    d = std::clamp(d, 0, kMaxFieldWidth);
    w = std::clamp(w, 0, kMaxFieldWidth);
    // The field adds the point and the decimals to the w positions in front: w 4 and d 2 give 7
    // characters, so 1.5 prints as "   1.50".
    const int field = d > 0 ? w + d + 1 : w;
    std::string text = PrintFixed(x, field, d);
    DropSignOfZero(text, static_cast<std::size_t>(field));
    // The comma swap comes after the sign cleanup, which looks for '.'.
    if (settings.DecimalSeparator == 2) std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

NumberLayout AutoLayout(Real x, int a) {
    Real v = std::fabs(x);
    // Zero is laid out as 0.5: the exponent -1 gives d = a; for a = 3, dropping trailing zeros
    // then brings d down to 1.
    if (v == 0) v = 0.5L;
    if (!std::isfinite(v)) return {0, 0};
    const int c = DecimalExponent(v);
    // Integers at least as wide as the wanted digits get no decimals: 12345 with a = 3 has c = 4,
    // giving {5, 0}.
    if (c >= a) return {c + 1, 0};
    // Example: for 12.3 with a = 3, c = 1 gives {2, 2}. e = 12300, and the loop removes one digit
    // per pass, lowering d for each trailing zero: 1230 lowers d to 1, then 123 stops, giving {2,
    // 1}.
    NumberLayout layout = c < 0 ? NumberLayout{0, a - c - 1} : NumberLayout{c + 1, a - c};
    // Trailing zeros of the decimals are dropped.
    Real e = std::round(v * PowerInt(10, layout.d + 1));
    if (std::isfinite(e)) {
        do {
            e = std::trunc(e / 10);
            if (std::fmod(e, 10.0L) == 0) --layout.d;
        } while (e != 0 && std::fmod(e, 10.0L) == 0);
    }
    // For 100 the loop takes d from 1 down to -2, so it is raised to 0.
    if (layout.d < 0) layout.d = 0;
    return layout;
}

namespace {
std::string FormatAutoDigits(const Settings& settings, Real x, int a) {
    // Below 1e-5 the text is a bare "0" without field blanks.
    if (std::fabs(x) < 1e-5L) return "0";
    const NumberLayout layout = AutoLayout(x, a);
    return FormatReal(settings, x, layout.w, layout.d);
}
}  // namespace

std::string FormatAuto(const Settings& settings, Real x) { return FormatAutoDigits(settings, x, 3); }

std::string FormatAutoShift(const Settings& settings, Real x, int k) {
    // k shifts the significant digits: k = 1 gives two, k = -1 four.
    return FormatAutoDigits(settings, x, 3 - k);
}

std::string FormatEngineering(const Settings& settings, Real x) {
    const int c = DecimalExponent(x);
    // For x = 1.23e-5: c = -5 and r = -2, so the mantissa is x * 10^3 = 0.0123 and the exponent c
    // / 3 * 3 = -3. For 12345: c = 4 and r = 1, giving 12.345 and E3. Exponents -2 to 3 print
    // without notation.
    const int r = c % 3;  // carries the sign of c
    Real mantissa;
    if (c >= 4)
        mantissa = x / PowerInt(10, c - r);
    else if (c < -2)
        mantissa = x * PowerInt(10, r - c);
    else
        return FormatAuto(settings, x);
    return FormatAuto(settings, mantissa) + "E" + std::to_string(c / 3 * 3);
}

std::string FormatAutoOrEng(const Settings& settings, Real x) {
    if (std::fabs(x) < 1e-12L) x = 0;
    const Real v = std::fabs(x);
    // The thresholds are on the magnitude, so negative values choose the same way.
    if (v < 1e-5L || v >= 10000) return FormatEngineering(settings, x);
    return FormatAuto(settings, x);
}

std::string FormatDecimals(const Settings& settings, Real x, int d) {
    return FormatReal(settings, x, AutoLayout(x, 3).w, d);
}

std::string FormatTotal(const Settings& settings, Real x, int n) {
    // Zero is right-aligned in n characters: n = 5 gives "    0".
    if (std::fabs(x) < 1e-6L) return std::string(static_cast<std::size_t>(std::max(n - 1, 0)), ' ') + "0";
    const int d = AutoLayout(x, 3).d;
    // n counts the whole text, so with decimals the point and the decimals come off the positions
    // in front: n = 8 and d = 2 give w = 5.
    const int w = d == 0 ? n : n - d - 1;
    return FormatReal(settings, x, w, d);
}

std::string TxtDecimal(const Settings& settings, const std::string& text) {
    std::string out = text;
    if (settings.SpreadsheetDecimalSeparator == 1)
        std::replace(out.begin(), out.end(), ',', '.');
    else
        std::replace(out.begin(), out.end(), '.', ',');
    return out;
}

bool EnglishUnits(const Settings& settings) { return settings.Units == 1; }

std::string FormatLength(const Settings& settings, Real x, int w, int d) {
    if (!EnglishUnits(settings)) return FormatReal(settings, x, w, d);
    // Inch values are about 25 times smaller than millimetres, hence one position less in front
    // and one decimal more.
    return FormatReal(settings, x * kInchPerMm, std::max(w - 1, 1), d + 1);
}

std::string FormatForce(const Settings& settings, Real x, int w, int d) {
    if (!EnglishUnits(settings)) return FormatReal(settings, x, w, d);
    return FormatReal(settings, x * kLbfPerNewton, std::max(w - 1, 1), d + 1);
}

std::string FormatStress(const Settings& settings, Real x, int w, int d) {
    if (!EnglishUnits(settings)) return FormatReal(settings, x, w, d);
    // Psi values are about 145 times larger than MPa, hence two positions more in front and two
    // decimals less, not below 0.
    return FormatReal(settings, x * kPsiPerMpa, w + 2, std::max(0, d - 2));
}

std::string FormatRate(const Settings& settings, Real x, int w, int d) {
    if (!EnglishUnits(settings)) return FormatReal(settings, x, w, d);
    return FormatReal(settings, x * kLbfPerInchPerNPerMm, w, d);
}

std::string FormatRateAuto(const Settings& settings, Real x) {
    return FormatAuto(settings, EnglishUnits(settings) ? x * kLbfPerInchPerNPerMm : x);
}

std::string FormatForceAuto(const Settings& settings, Real x) {
    return FormatAuto(settings, ToDisplayForce(settings, x));
}

std::string FormatThickness(const Settings& settings, Real x) {
    if (!EnglishUnits(settings)) return FormatAuto(settings, x);
    return FormatDecimals(settings, x * kInchPerMm, 4);
}

Real ToDisplayForce(const Settings& settings, Real x) {
    return EnglishUnits(settings) ? x * kLbfPerNewton : x;
}

Real ParseLength(const Settings& settings, const std::string& text) {
    const Real value = ParseReal(text);
    return EnglishUnits(settings) ? value * kMmPerInch : value;
}

void ToggleUnits(Settings& settings) { settings.Units = settings.Units == 1 ? 0 : 1; }

std::string LengthUnit(const Settings& settings) { return EnglishUnits(settings) ? "in" : "mm"; }
std::string ForceUnit(const Settings& settings) { return EnglishUnits(settings) ? "lbf" : "N"; }
std::string StressUnit(const Settings& settings) { return EnglishUnits(settings) ? "psi" : "MPa"; }
std::string RateUnit(const Settings& settings) { return EnglishUnits(settings) ? "lbf/in" : "N/mm"; }

}  // namespace doza
