#include "common/Csv.h"
#include "common/Fault.h"
#include "common/MessageText.h"
#include "common/Money.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace quillet {
namespace {

Money M(std::string_view text)
{
    return Money::Parse(text, '.');
}

TEST(Money, ReadsExactlyWhatWasWritten)
{
    const struct {
        const char* text;
        char separator;
        const char* shown;  // with "." as the separator
    } cases[] = {
        {"12.5", '.', "12.50"},
        {"0,123", ',', "0.123"},
        {"-3", '.', "-3.00"},
        {"+7", '.', "7.00"},
        {"000012.30", '.', "12.30"},
        {"0.000000001", '.', "0.000000001"},
        // Zeros beyond the ninth decimal change nothing, so they are taken.
        {"1.5000000000000", '.', "1.50"},
        {"999999999999999999999999999.999999999", '.', "999999999999999999999999999.999999999"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Money::Parse(c.text, c.separator).Text(), c.shown) << c.text;
    EXPECT_EQ(M("1234.5").Text(','), "1234,50");
}

TEST(Money, RefusesAnythingThatIsNotExactlyAnAmount)
{
    const struct {
        const char* text;
        char separator;
        const char* says;  // part of the message besides the quoted text
    } cases[] = {
        {"", '.', "no amount"},
        {"1.", '.', "such as 12.50"},
        {".5", '.', "such as 12.50"},
        {"1,5", '.', "such as 12.50"},
        {"1.5", ',', "such as 12,50"},
        {"1 000", '.', "no grouping"},
        {"1,000.00", '.', "no grouping"},
        {"1e3", '.', "exponent"},
        {" 1", '.', "such as"},
        {"1.2.3", '.', "such as"},
        {"--1", '.', "such as"},
        {"0x10", '.', "such as"},
        {"NaN", '.', "such as"},
        {"\xD9\xA1", '.', "such as"},  // an Arabic-Indic one
        {"1.0000000001", '.', "at most 9 decimals"},
        {"1000000000000000000000000000", '.', "at most 27 digits"},
    };
    for (const auto& c : cases) {
        try {
            Money::Parse(c.text, c.separator);
            ADD_FAILURE() << "took " << c.text;
        } catch (const std::invalid_argument& e) {
            const std::string message = e.what();
            if (*c.text) {
                EXPECT_NE(message.find(QuotedText(c.text)), std::string::npos) << message;
            }
            EXPECT_NE(message.find(c.says), std::string::npos) << message;
        }
    }
}

TEST(Money, SumsAreExact)
{
    EXPECT_EQ(M("0.1") + M("0.2"), M("0.3"));
    EXPECT_EQ(M("0.3") - M("0.1"), M("0.2"));
    Money sum;
    for (int i = 0; i < 1000000; ++i)
        sum += M("0.01");
    EXPECT_EQ(sum, M("10000"));
    EXPECT_EQ(-M("1.25") + M("1.25"), Money());
    EXPECT_THROW(M("999999999999999999999999999.999999999") + M("0.000000001"), Fault);
    EXPECT_THROW(-M("999999999999999999999999999") - M("1"), Fault);
}

TEST(Money, QuantityIsTheShortestTextOfTheDouble)
{
    // The figure the list exports, digit for digit, rather than the binary fraction behind it.
    for (const double value : {0.1, 0.30000000000000004, 122.018232152839, 1e-5, 1234567.125, -0.7, 6000.0, 0.0}) {
        std::string exported;
        AppendCsvNumber(exported, value);
        EXPECT_EQ(Decimal::Of(value).Text(), exported) << value;
    }
    EXPECT_EQ((Decimal::Of(0.1) * Decimal::Whole(3)).Text(), "0.3");
    EXPECT_EQ((Decimal::Of(2.5) * Decimal::Whole(-4)).Text(), "-10");
    EXPECT_THROW(Decimal::Of(std::numeric_limits<double>::quiet_NaN()), Fault);
    EXPECT_THROW(Decimal::Of(std::numeric_limits<double>::infinity()), Fault);
    EXPECT_THROW(Decimal::Of(1.2345678901234567) * Decimal::Of(1.2345678901234567) * Decimal::Of(1.2345678901234567),
                 Fault);
}

TEST(Money, CostIsRoundedOnceHalfAwayFromZero)
{
    const Decimal perKg(1, 0), perTonne(1, 3), perPound(45359237, -8);
    const struct {
        const char* price;
        double quantity;
        Decimal unit;
        const char* cost;
    } cases[] = {
        // The classic slips of binary arithmetic: 2.675, 1.005 and 0.7 × 0.05 lie just below their halves there.
        {"2.675", 1, perKg, "2.68"},
        {"1.005", 1, perKg, "1.01"},
        {"0.05", 0.7, perKg, "0.04"},
        {"0.1", 3, perKg, "0.30"},
        // Halves go away from zero, not to the even cent.
        {"0.125", 1, perKg, "0.13"},
        {"0.125", -1, perKg, "-0.13"},
        {"0.005", -1, perKg, "-0.01"},
        {"0.0049", 1, perKg, "0.00"},
        // A mass in kilograms at a price per tonne, and per pound: half a cent's worth of pounds exactly.
        {"450", 1234.5, perTonne, "555.53"},
        {"1", 0.00226796185, perPound, "0.01"},
        {"0.50", 100, perPound, "110.23"},
        {"1", 0.45359237, perPound, "1.00"},
        // No quantity, a million pieces, and quantities far beyond and below the cent.
        {"12.34", 0, perKg, "0.00"},
        {"12345.678901234", 1000000, perKg, "12345678901.23"},
        {"1", 1e-300, perKg, "0.00"},
        {"0.000000001", 5e6, perKg, "0.01"},
        {"1", 1e20, perKg, "100000000000000000000.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Cost(M(c.price), Decimal::Of(c.quantity), c.unit).Text(), c.cost)
            << c.price << " x " << c.quantity << " / " << c.unit.Text();
    EXPECT_THROW(Cost(M("999999999999999999999999999"), Decimal::Of(10), perKg), Fault);
    EXPECT_THROW(Cost(M("1"), Decimal::Of(1e300), perKg), Fault);
}

}  // namespace
}  // namespace quillet
