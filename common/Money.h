#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quillet {

// Money is decimal and exact: a price typed as 0.1 is one tenth, a sum of prices is their sum to the last digit, and
// an item's cost is rounded once, to the cent, by the rule a person checking the quote by hand uses. No binary
// floating point takes part anywhere: 0.1 + 0.2 is 0.3.

__extension__ typedef __int128 MoneyInt;
__extension__ typedef unsigned __int128 MoneyUInt;

// A quantity money is multiplied by (a mass, a length, a number of pieces), as an exact decimal: digits × 10^exponent.
class Decimal {
public:
    constexpr Decimal() = default;
    constexpr Decimal(std::uint64_t digits, int exponent, bool negative = false)
        : digits_(digits), exponent_(exponent), negative_(negative && digits != 0)
    {}

    // The double as the program shows and exports it: the decimal of its shortest text that reads back as the same
    // double, so 0.1 is one tenth rather than the binary fraction nearest to it. Throws Fault (Overflow for an
    // infinity, InvalidOperation for NaN): a quantity that is no number has no cost.
    static Decimal Of(double value);
    static Decimal Whole(long long value);

    // Exact; throws Fault(Overflow) where the digits would not fit (far beyond any quantity a list can hold).
    friend Decimal operator*(const Decimal& a, const Decimal& b);

    // Plain notation, "." as the separator: "0.1", "-1500", "0.000012".
    std::string Text() const;

    MoneyUInt Digits() const { return digits_; }
    int Exponent() const { return exponent_; }
    bool Negative() const { return negative_; }

private:
    MoneyUInt digits_ = 0;
    int exponent_ = 0;
    bool negative_ = false;
};

// An amount of money or a price: a whole number of billionths of the currency unit, so a price may carry up to nine
// decimals (a price per kilogram of 0.000123456) while costs are whole cents. Amounts stay below 10^27 in magnitude;
// whatever would go beyond is refused with Fault(Overflow), never wrapped.
class Money {
public:
    static constexpr int kDecimals = 9;
    static constexpr int kIntegerDigits = 27;

    constexpr Money() = default;
    static Money FromCents(long long cents);

    // The text read exactly: an optional sign, digits, and at most one separator (the caller's: '.' or ',') followed
    // by at most nine decimals (more are taken only when they are zeros). No grouping, no exponent, no blanks: the
    // caller trims a cell or a field first. Throws std::invalid_argument with a message that quotes the text and says
    // what would be right, for the caller to put after the place it read the text from.
    static Money Parse(std::string_view text, char separator);

    // The amount with at least two decimals and no more than it has ("12.50", "0.123", "-3.00"), with the separator.
    std::string Text(char separator = '.') const;

    bool IsNegative() const { return units_ < 0; }
    bool IsWholeCents() const;

    friend Money operator+(Money a, Money b);
    friend Money operator-(Money a, Money b);
    Money operator-() const;
    Money& operator+=(Money other) { return *this = *this + other; }
    // Equality only: window headers include this one, and the meta-object compiler cannot read <compare>.
    friend bool operator==(const Money&, const Money&) = default;

    // price × quantity ÷ unit, rounded half away from zero to the cent: the one rounding an item's cost gets. unit is
    // how many of the quantity's unit the price is for (1000 for a price per tonne of a mass in kilograms,
    // 0.45359237 for a price per pound); its digits fit 64 bits.
    friend Money Cost(Money price, const Decimal& quantity, const Decimal& unit);

private:
    explicit constexpr Money(MoneyInt units) : units_(units) {}
    static Money Checked(MoneyInt units);
    MoneyInt units_ = 0;
};

Money Cost(Money price, const Decimal& quantity, const Decimal& unit = Decimal(1, 0));

}  // namespace quillet
