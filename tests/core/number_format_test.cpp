/*
 * Checks that decimal text is read and written the same way under either decimal separator, and
 * that floating-point faults surface as Fault exceptions of the right kind. The separator is
 * shared state: SeparatorTest sets it before each test and puts "." back afterwards, and Local
 * rewrites expectations to match. The last test needs no separator and runs small calculations
 * through Checked.
 */
#include "common/Fault.h"
#include "common/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quillet {
namespace {

// Runs each case under both decimal separators the user's number format may have.
class SeparatorTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override { SetDecimalSeparator(GetParam()); }
    // Puts "." back so that a test run later in the same process does not inherit the comma.
    void TearDown() override { SetDecimalSeparator("."); }
    // Spells a "."-written expectation with the current separator.
    static std::string Local(std::string text)
    {
        for (size_t i = 0; i < text.size(); ++i)
            if (text[i] == '.') {
                text.replace(i, 1, DecimalSeparator());
                // Steps over the inserted separator, so its own characters are not examined again.
                i += DecimalSeparator().size() - 1;
            }
        return text;
    }
};

// The names are spelled out because a test name may not contain "." or ",".
INSTANTIATE_TEST_SUITE_P(Separators, SeparatorTest, ::testing::Values(".", ","),
                         [](const auto& info) { return info.param == "." ? "Point" : "Comma"; });

struct ParseCase {
    const char* name;
    const char* text;
    double expected;
};

TEST_P(SeparatorTest, ParseDecimalReadsEitherSeparator)
{
    // Both separators are read whichever one is set. Empty text and a lone separator count as 0,
    // and 1e-400, too small for a double, becomes 0 instead of a fault.
    const ParseCase cases[] = {
        {"empty", "", 0},
        {"integer", "42", 42},
        {"point", "12.5", 12.5},
        {"comma", "12,5", 12.5},
        {"blanksAround", "  7.25  ", 7.25},
        {"plusSign", "+3", 3},
        {"minusSign", "-3.5", -3.5},
        {"leadingSeparator", ".5", 0.5},
        {"trailingSeparator", "5.", 5},
        {"loneSeparator", ".", 0},
        {"loneComma", ",", 0},
        {"exponent", "1.5E3", 1500},
        {"lowerExponentNegative", "25e-1", 2.5},
        {"exponentPlus", "1e+2", 100},
        {"underflowReadsZero", "1e-400", 0},
        {"largest", "1.7976931348623157e308", std::numeric_limits<double>::max()},
    };
    for (const ParseCase& c : cases)
        EXPECT_EQ(ParseDecimal(c.text), c.expected) << c.name;
}

TEST_P(SeparatorTest, ParseDecimalRejectsWhatIsNotANumber)
{
    // Blanks alone are refused although empty text reads as 0, and a leading tab is not trimmed as
    // blanks are. Two separators are refused even when they differ, so digit grouping such as
    // "1,000,000" is not understood.
    const char* const bad[] = {"abc", "1 2",       "1.2.3", "1,2.3", "-",   "+",   "   ", "1e",
                               "e5",  "1,000,000", "0x10",  "12a",   "--1", "1e+", "\t1"};
    for (const char* text : bad) {
        try {
            ParseDecimal(text);
            // Reached when ParseDecimal did not throw; it records the failure and lets the
            // remaining texts run.
            ADD_FAILURE() << "accepted \"" << text << "\"";
        } catch (const Fault& fault) {
            EXPECT_EQ(fault.kind(), FaultKind::Conversion) << text;
        }
    }
}

TEST_P(SeparatorTest, ConversionErrorNamesTheTextWithItsSeparatorExchanged)
{
    try {
        ParseDecimal("1.2.3");
        FAIL();
    } catch (const Fault& fault) {
        // With the comma set, "1.2.3" must be quoted as '1,2,3', so the message shows the user's
        // own separator.
        EXPECT_NE(std::string(fault.what()).find("'" + Local("1.2.3") + "'"), std::string::npos) << fault.what();
    }
}

TEST_P(SeparatorTest, ParseDecimalOverflowIsAnOverflowFault)
{
    // The largest double is about 1.8e308. The third text has a small enough exponent, but
    // 99999e305 is 9.9999e309 and overflows all the same.
    for (const char* text : {"1e400", "-1e309", "99999e305"}) {
        try {
            ParseDecimal(text);
            ADD_FAILURE() << text;
        } catch (const Fault& fault) {
            EXPECT_EQ(fault.kind(), FaultKind::Overflow) << text;
        }
    }
}

struct FormatCase {
    const char* name;
    double value;
    const char* expected;  // written with "."
};

TEST_P(SeparatorTest, FormatGeneral)
{
    // Values are rounded to 15 significant digits and trailing zeros dropped, so 0.1 + 0.2 gives
    // 0.3. Plain notation ends at 1E15 upwards and below 0.0001. Ties go away from zero:
    // 1000000000000005 has 16 digits and ends in 01 after rounding, where rounding to even would
    // give 1E15.
    const FormatCase cases[] = {
        {"thousand", 1000, "1000"},
        {"tenThousandth", 0.0001, "0.0001"},
        {"hundredThousandth", 0.00001, "1E-5"},
        {"e15", 1e15, "1E15"},
        {"justBelowE15", 999999999999999, "999999999999999"},
        {"poundsPerKilogram", 1 / 0.45359237, "2.20462262184878"},
        {"tieRoundsAway", 1000000000000005.0, "1.00000000000001E15"},
        {"negativeTie", -1000000000000005.0, "-1.00000000000001E15"},
        {"zero", 0, "0"},
        {"negativeZero", -0.0, "0"},
        {"negative", -2.5, "-2.5"},
        {"fraction", 0.125, "0.125"},
        {"largeExponent", 1e18, "1E18"},
        {"smallExponent", 1e-18, "1E-18"},
        {"scientificDigits", 1.5e-7, "1.5E-7"},
        {"roundsUpToPowerOfTen", 9.9999999999999999e14, "1E15"},
        {"density", 480.553901035172, "480.553901035172"},
        {"fifteenDigits", 0.1 + 0.2, "0.3"},
        {"max", std::numeric_limits<double>::max(), "1.79769313486232E308"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(FormatGeneral(c.value), Local(c.expected)) << c.name;
}

TEST_P(SeparatorTest, FormatFixed)
{
    struct Case {
        const char* name;
        double value;
        int precision, digits;
        const char* expected;
    };
    // Rounding is done to precision significant digits first, then digits decimals are shown:
    // 12345678901.25 at 12 digits becomes 12345678901.3 and is padded to .30000. If the rounded
    // value needs more integer digits than precision, it turns scientific, as 999999999999.7 does
    // by becoming 1E12. A result that rounds to zero loses its minus sign.
    const Case cases[] = {
        {"zero", 0, 12, 5, "0.00000"},
        {"plain", 1234.5, 12, 5, "1234.50000"},
        {"tieAtPrecision", 12345678901.25, 12, 5, "12345678901.30000"},
        {"scientificAbovePrecision", 1e12, 12, 5, "1E12"},
        {"roundsToScientific", 999999999999.7, 12, 5, "1E12"},
        {"tinyIsUnsignedZero", -0.000001, 12, 5, "0.00000"},
        {"halfOfLastDecimal", 0.000005, 12, 5, "0.00001"},
        {"belowHalfOfLastDecimal", 0.0000049, 12, 5, "0.00000"},
        {"singlePrecisionDensity", static_cast<double>(1.225f) * 1000, 12, 5, "1225.00002"},
        {"densityInPoundsPerCubicFoot", 7850 * 0.0624279606, 9, 3, "490.059"},
        {"densityKg", 7850, 9, 3, "7850.000"},
        {"negative", -7.85, 12, 5, "-7.85000"},
        {"paddedExponent", 1234567890123.0, 9, 3, "1.23456789E012"},
        {"noDecimals", 2.5, 12, 0, "3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFixed(c.value, c.precision, c.digits), Local(c.expected)) << c.name;
}

// A finite double written in the general format reads back as itself rounded to 15 significant digits.
TEST_P(SeparatorTest, GeneralFormatReadsBack)
{
    const double values[] = {1 / 3.0, 2.0 / 3, 123456.789012345678, 1e-300, 6.02214076e23, -0.000123456789};
    for (double v : values) {
        char buffer[64];
        // One digit before the point and 14 after it make the 15 significant digits that
        // FormatGeneral keeps.
        std::snprintf(buffer, sizeof buffer, "%.14e", v);
        EXPECT_EQ(ParseDecimal(FormatGeneral(v)), std::strtod(buffer, nullptr)) << buffer;
    }
}

TEST(FloatingPointWatch, ReportsTheFirstLikelyFault)
{
    // Volatile keeps the compiler from working out the results in advance; the operations must run
    // inside Checked to raise their floating-point flags.
    volatile double zero = 0, one = 1, big = 1e300, minusOne = -1;
    const auto kindOf = [](auto&& f) {
        try {
            Checked(f);
        } catch (const Fault& fault) {
            return fault.kind();
        }
        return FaultKind::FileWrite;  // stands for "no fault"
    };
    EXPECT_EQ(kindOf([&] { return one / zero; }), FaultKind::DivisionByZero);
    EXPECT_EQ(kindOf([&] { return zero / zero; }), FaultKind::InvalidOperation);
    EXPECT_EQ(kindOf([&] { return std::sqrt(minusOne); }), FaultKind::InvalidOperation);
    EXPECT_EQ(kindOf([&] { return big * big; }), FaultKind::Overflow);
    // Dividing gives two infinities, and subtracting them is an invalid operation as well. The
    // division by zero must be the one reported.
    EXPECT_EQ(kindOf([&] { return one / zero - one / zero; }), FaultKind::DivisionByZero);
    // The result, 1e-600, is too small for a double and becomes 0.
    EXPECT_EQ(kindOf([&] { return one / big / big; }), FaultKind::FileWrite);  // underflow is no fault
}

}  // namespace
}  // namespace quillet
