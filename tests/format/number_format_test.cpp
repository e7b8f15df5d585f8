// Number texts: fixed-point, automatic and engineering layouts, units and quantity formatters.
#include "report/number_format.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace doza {
namespace {

// The defaults are 3 decimal places, separator code 1 (point) and units code 0 (metric). Code 2
// selects the comma and units 1 the English units.
Settings MakeSettings(int decimalPlaces = 3, int separator = 1, int units = 0) {
    Settings settings;
    settings.DecimalPlaces = decimalPlaces;
    settings.DecimalSeparator = separator;
    settings.Units = units;
    return settings;
}

// w counts the positions before the point, and d the decimals before the DecimalPlaces shift is
// applied.
struct RealCase {
    const char* name;
    Real x;
    int w;
    int d;
    int decimalPlaces;
    int separator;
    std::string expected;
};

TEST(FormatRealTest, LayoutShiftSeparatorAndRounding) {
    // With d > 0 the field is w + d + 1 wide, so 3.14 fills 8 characters. DecimalPlaces minus 3 is
    // added to d and the sum is clamped to 0..10: 4 gives 3.142, and 1 turns 2 decimals into none.
    const std::vector<RealCase> cases = {
        {"plain", 3.14159L, 5, 2, 3, 1, "    3.14"},
        {"one more decimal", 3.14159L, 5, 2, 4, 1, "    3.142"},
        {"comma", 3.14159L, 5, 2, 3, 2, "    3,14"},
        {"shift to no decimals", 3.14159L, 5, 2, 1, 1, "    3"},
        {"shift clamped to ten", 1, 0, 8, 9, 1, "1.0000000000"},
        {"shift clamped to zero", 2.7L, 2, 1, 1, 1, " 3"},
        {"no point without decimals", 2.6L, 3, 0, 3, 1, "  3"},
        {"negative", -12.5L, 3, 1, 3, 1, "-12.5"},
        {"wider than the field", 12345.678L, 2, 2, 3, 1, "12345.68"},
        {"below 1e-8 is zero", 9e-9L, 3, 2, 3, 1, "  0.00"},
        {"negative below 1e-8 is zero", -9e-9L, 1, 3, 3, 1, "0.000"},
        {"no sign on a rounded zero", -0.001L, 1, 2, 3, 1, "0.00"},
        {"rounded zero keeps its field", -0.001L, 3, 2, 3, 1, "  0.00"},
        {"rounds in extended precision", 1.115L, 1, 2, 3, 1, "1.12"},
        {"exact tie as the C library prints it", 0.8125L, 0, 3, 3, 1, "0.812"},
        {"negative width", 5, -4, 0, 3, 1, "5"},
        {"separator only for the point", -1234.5L, 0, 1, 3, 2, "-1234,5"},
    };
    // Magnitudes below 1e-8 and values that round to zero print without a sign. A value too wide
    // for its field is not cut, and the exact tie 0.8125 goes to the even digit as printf does.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FormatReal(MakeSettings(c.decimalPlaces, c.separator), c.x, c.w, c.d), c.expected);
    }
}

// Values the exact formatter leaves to the C library (non-finite, beyond 2^128, more than 19
// decimals, texts longer than its buffer) print exactly as the C library prints them.
TEST(FormatRealTest, EveryPathPrintsAsTheCLibrary) {
    struct Case {
        const char* name;
        Real x;
        int w;
        int d;
    };
    const std::vector<Case> cases = {
        {"usual", 2.375L, 6, 3},
        {"tie at the last decimal", 0.0625L, 8, 3},
        {"largest exact", 3.0e38L, 2, 19},
        {"beyond 2^128", 1.0e39L, 5, 2},
        {"long text", -1.0e300L, 0, 3},
        {"twenty decimals", 0.1L, 3, 20},
        {"wide field", 7.5L, 200, 4},
        {"infinity", std::numeric_limits<Real>::infinity(), 6, 2},
        {"minus infinity", -std::numeric_limits<Real>::infinity(), 0, 2},
        {"not a number", std::numeric_limits<Real>::quiet_NaN(), 6, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // This is the field width FormatReal uses: positions plus decimals plus the point, or the
        // positions alone when there are no decimals.
        const int field = c.d > 0 ? c.w + c.d + 1 : c.w;
        // The buffer is large enough for the 1e300 case and for the 200-position field.
        std::vector<char> expected(8192);
        std::snprintf(expected.data(), expected.size(), "%*.*Lf", field, c.d, c.x);
        EXPECT_EQ(FormatReal(MakeSettings(), c.x, c.w, c.d), std::string(expected.data()));
    }
}

// a is the digit setting passed to AutoLayout; w and d are the positions and decimals it returns.
struct LayoutCase {
    Real x;
    int a;
    int w;
    int d;
};

TEST(AutoLayoutTest, PositionsAndDecimalsWithoutTrailingZeros) {
    // With a=3, 12.346 gets 2 decimals and 0.012345 gets 4. Trailing zeros are then dropped, so
    // 12.5 keeps 1 decimal and 1 keeps none. Positions come from the unrounded value, so 999.9999
    // keeps w=3 even though it rounds to 1000.
    const std::vector<LayoutCase> cases = {
        {0.5L, 3, 0, 1},
        {12.346L, 3, 2, 2},
        {12.5L, 3, 2, 1},
        {1234.6L, 3, 4, 0},
        {0.012345L, 3, 0, 4},
        {0, 3, 0, 1},
        {-12.5L, 3, 2, 1},
        {1, 3, 1, 0},
        {100, 3, 3, 0},
        {999.9999L, 3, 3, 0},
        {0.099999L, 3, 0, 1},
        {0.001L, 3, 0, 3},
        {1e-5L, 3, 0, 5},
        {1e6L, 3, 7, 0},
        {12.3456L, 4, 2, 3},
        // Fewer than one significant digit: no endless trimming.
        {0.001L, -2, 0, 0},
        {12.5L, -2, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "x=" << static_cast<double>(c.x) << " a=" << c.a);
        const NumberLayout layout = AutoLayout(c.x, c.a);
        EXPECT_EQ(layout.w, c.w);
        EXPECT_EQ(layout.d, c.d);
    }
}

struct TextCase {
    Real x;
    std::string expected;
};

TEST(FormatAutoTest, ThreeDigitsAndTheZeroLimit) {
    const Settings settings = MakeSettings();
    // Magnitudes below 1e-5 print as a bare 0, and 0.00001 is the first value that shows. Rounding
    // may widen the text, as 999.9999 becomes 1000.
    const std::vector<TextCase> cases = {
        {0.000009L, "0"},   {-0.000009L, "0"}, {0.00001L, "0.00001"},
        {0, "0"},           {0.5L, "0.5"},     {-0.5L, "-0.5"},
        {12.346L, "12.35"}, {1234.6L, "1235"}, {999.9999L, "1000"},
        {0.099999L, "0.1"}, {32, "32"},        {0.8126L, "0.813"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.x));
        EXPECT_EQ(FormatAuto(settings, c.x), c.expected);
    }
    // Separator and DecimalPlaces act as in FormatReal, so one more place gives one more decimal.
    EXPECT_EQ(FormatAuto(MakeSettings(3, 2), 12.346L), "12,35");
    EXPECT_EQ(FormatAuto(MakeSettings(4), 12.346L), "12.346");
}

TEST(FormatAutoTest, ShiftChangesTheDigits) {
    const Settings settings = MakeSettings();
    // A positive shift drops decimals and a negative one adds them. 0.001 with shift 5 keeps no
    // digit and prints 0.
    EXPECT_EQ(FormatAutoShift(settings, 12.3456L, -1), "12.346");
    EXPECT_EQ(FormatAutoShift(settings, 12.3456L, 0), "12.35");
    EXPECT_EQ(FormatAutoShift(settings, 12.3456L, 1), "12.3");
    EXPECT_EQ(FormatAutoShift(settings, 0.001L, 5), "0");
}

TEST(FormatEngineeringTest, ExponentsAreMultiplesOfThree) {
    const Settings settings = MakeSettings();
    // The decimal exponent is cut toward zero to a multiple of 3. So 12346 (exponent 4) gives E3,
    // 0.00012 (exponent -4) gives E-3 with mantissa 0.12, and 0.0000012 (exponent -6) gives E-6.
    // An exponent of 0 prints no E.
    const std::vector<TextCase> engineering = {
        {12346, "12.35E3"},  {0.00012L, "0.12E-3"},  {-12346, "-12.35E3"},    {1234567, "1.235E6"},
        {123456, "123.5E3"}, {0.0000012L, "1.2E-6"}, {0.000012L, "0.012E-3"}, {50, "50"},
        {0.001L, "1E-3"},
    };
    for (const auto& c : engineering) {
        SCOPED_TRACE(static_cast<double>(c.x));
        EXPECT_EQ(FormatEngineering(settings, c.x), c.expected);
    }
}

TEST(FormatEngineeringTest, AutoOrEngChoosesBySize) {
    const Settings settings = MakeSettings();
    // From 10000 up the engineering layout is used, while 9999.9 stays plain even though its text
    // rounds to 10000. 0.00012 stays plain but 1.234e-6 does not. 1e-13 falls below the zero
    // limit, while 1e-11 does not.
    const std::vector<TextCase> cases = {
        {12346, "12.35E3"},         {10000, "10E3"}, {9999.9L, "10000"}, {0.00012L, "0.00012"}, {1e-13L, "0"},
        {0.000001234L, "1.234E-6"}, {0, "0"},        {-40, "-40"},       {1e-11L, "0.01E-9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.x));
        EXPECT_EQ(FormatAutoOrEng(settings, c.x), c.expected);
    }
}

TEST(FormatDecimalsTest, PositionsFromTheValueDecimalsAsGiven) {
    // The decimals are given, not derived: 7 stays 7, and DecimalPlaces 4 adds one to make 8. The
    // positions follow the value without padding.
    EXPECT_EQ(FormatDecimals(MakeSettings(), 32, 7), "32.0000000");
    EXPECT_EQ(FormatDecimals(MakeSettings(), 0.8L, 7), "0.8000000");
    EXPECT_EQ(FormatDecimals(MakeSettings(), -1.5L, 7), "-1.5000000");
    EXPECT_EQ(FormatDecimals(MakeSettings(4, 2), 32, 7), "32,00000000");
}

TEST(FormatTotalTest, RightAlignedInTheGivenWidth) {
    const Settings settings = MakeSettings();
    // The automatic text is padded on the left to the width. 5e-7 is under the zero limit, and
    // width 0 adds no blanks.
    EXPECT_EQ(FormatTotal(settings, 0, 7), "      0");
    EXPECT_EQ(FormatTotal(settings, 5e-7L, 7), "      0");
    EXPECT_EQ(FormatTotal(settings, 123.456L, 7), "  123.5");
    EXPECT_EQ(FormatTotal(settings, 1234.6L, 7), "   1235");
    EXPECT_EQ(FormatTotal(settings, 0.5L, 7), "    0.5");
    EXPECT_EQ(FormatTotal(settings, 0, 0), "0");
}

TEST(TxtDecimalTest, FollowsTheSpreadsheetSeparator) {
    Settings settings;
    // Code 1 turns commas into points and code 2 turns points into commas, leaving the ';' between
    // the values alone.
    settings.SpreadsheetDecimalSeparator = 1;
    EXPECT_EQ(TxtDecimal(settings, "1,5;2,25"), "1.5;2.25");
    settings.SpreadsheetDecimalSeparator = 2;
    EXPECT_EQ(TxtDecimal(settings, "1.5;2.25"), "1,5;2,25");
}

struct QuantityCase {
    const char* name;
    // The four formatters share this signature, so one table drives all of them.
    std::string (*format)(const Settings&, Real, int, int);
    Real x;
    int w;
    int d;
    std::string metric;
    std::string english;
};

TEST(QuantityFormatTest, MetricAsGivenEnglishConverted) {
    // In English units 25.4 mm becomes 1 inch with one more decimal, and 100 N becomes 22.5 lbf
    // with one decimal. 1000 MPa becomes 145037 psi and is not cut to the field, while the stress
    // case with 3 decimals shows only 1.
    const std::vector<QuantityCase> cases = {
        {"length", FormatLength, 25.4L, 5, 2, "   25.40", "   1.000"},
        {"length narrow", FormatLength, 25.4L, 1, 0, "25", "1.0"},
        {"force", FormatForce, 100, 5, 0, "  100", "  22.5"},
        {"stress", FormatStress, 1000, 4, 0, "1000", "145037"},
        {"stress with decimals", FormatStress, 1, 4, 3, "   1.000", "   145.0"},
        {"rate", FormatRate, 1, 5, 2, "    1.00", "    5.71"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.format(MakeSettings(3, 1, 0), c.x, c.w, c.d), c.metric);
        EXPECT_EQ(c.format(MakeSettings(3, 1, 1), c.x, c.w, c.d), c.english);
    }
}

TEST(QuantityFormatTest, AutomaticLayoutsAndLabels) {
    const Settings metric = MakeSettings(3, 1, 0);
    const Settings english = MakeSettings(3, 1, 1);
    // 0.8 mm times kInchPerMm is about 0.031496, which the automatic layout shows as 0.0315.
    EXPECT_EQ(FormatThickness(metric, 0.8L), "0.8");
    EXPECT_EQ(FormatThickness(english, 0.8L), "0.0315");
    EXPECT_EQ(FormatRateAuto(metric, 1), "1");
    EXPECT_EQ(FormatRateAuto(english, 1), "5.71");
    // 4.4482216152605 N converted by kLbfPerNewton must format as exactly 1 lbf.
    EXPECT_EQ(FormatForceAuto(english, 4.4482216152605L), "1");
    EXPECT_EQ(ToDisplayForce(metric, 10), 10);
    // ToDisplayForce multiplies only in English units and returns metric values unchanged.
    EXPECT_EQ(ToDisplayForce(english, 10), 10 * 0.2248090247334889L);

    EXPECT_EQ(LengthUnit(metric) + ForceUnit(metric) + StressUnit(metric) + RateUnit(metric), "mmNMPaN/mm");
    EXPECT_EQ(
        LengthUnit(english) + "|" + ForceUnit(english) + "|" + StressUnit(english) + "|" + RateUnit(english),
        "in|lbf|psi|lbf/in");
}

TEST(QuantityFormatTest, FactorsAreTheExactDecimals) {
    // The force factor is its own decimal, not the reciprocal of the pound-force.
    EXPECT_NE(kLbfPerNewton, 1 / 4.4482216152605L);
    // These are exact comparisons, so each factor must equal its decimal literal in Real
    // precision.
    EXPECT_EQ(kInchPerMm, 0.03937007874015748L);
    EXPECT_EQ(kPsiPerMpa, 145.037L);
    EXPECT_EQ(kLbfPerInchPerNPerMm, 5.7101492L);
}

TEST(ParseLengthTest, InchesBecomeMillimetres) {
    // A comma is read as a point. In English units the inches are multiplied by 25.4, and
    // unreadable text gives 0.
    EXPECT_EQ(ParseLength(MakeSettings(3, 1, 0), "1,5"), 1.5L);
    EXPECT_EQ(ParseLength(MakeSettings(3, 1, 1), "1,5"), 1.5L * 25.4L);
    EXPECT_EQ(ParseLength(MakeSettings(3, 1, 1), "abc"), 0);
}

TEST(ToggleUnitsTest, EnglishBecomesMetricAnythingElseEnglish) {
    Settings settings;
    // Only code 1 becomes 0. Every other code, including 7 and -1, becomes 1.
    for (auto [before, after] : std::vector<std::pair<int, int>>{{0, 1}, {1, 0}, {7, 1}, {-1, 1}}) {
        settings.Units = before;
        ToggleUnits(settings);
        EXPECT_EQ(settings.Units, after) << "from " << before;
    }
}

}  // namespace
}  // namespace doza
