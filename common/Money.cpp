#include "common/Money.h"

#include "common/Fault.h"
#include "common/MessageText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace quillet {

namespace {

constexpr MoneyInt kUnitsPerCent = 10000000;  // 10^(kDecimals - 2)

constexpr MoneyUInt PowerOfTen(int n)
{
    MoneyUInt value = 1;
    for (int i = 0; i < n; ++i)
        value *= 10;
    return value;
}

// The bound every amount stays below, in billionths: 10^27 currency units.
constexpr MoneyUInt kUnitBound = PowerOfTen(Money::kIntegerDigits + Money::kDecimals);

[[noreturn]] void Overflow()
{
    throw Fault(FaultKind::Overflow, "The amount of money is too large to be computed exactly (1E27 or more).");
}

// An unsigned 256-bit number, four 64-bit limbs from the lowest: wide enough for a price in billionths times the
// digits of a quantity, which 128 bits are not.
class Wide {
public:
    explicit Wide(MoneyUInt value) : limbs_{static_cast<std::uint64_t>(value), static_cast<std::uint64_t>(value >> 64)}
    {}

    static Wide Product(MoneyUInt a, MoneyUInt b)
    {
        Wide low(a);
        low.MultiplyBy(static_cast<std::uint64_t>(b));
        Wide high(a);
        high.MultiplyBy(static_cast<std::uint64_t>(b >> 64));
        // high < 2^192, so shifting it up one limb loses nothing, and the sum is the product, below 2^256.
        Wide sum(0);
        MoneyUInt carry = 0;
        for (int i = 0; i < 4; ++i) {
            const MoneyUInt limb = static_cast<MoneyUInt>(low.limbs_[i]) + (i > 0 ? high.limbs_[i - 1] : 0) + carry;
            sum.limbs_[i] = static_cast<std::uint64_t>(limb);
            carry = limb >> 64;
        }
        return sum;
    }

    // False when the product does not fit.
    bool MultiplyBy(std::uint64_t factor)
    {
        MoneyUInt carry = 0;
        for (std::uint64_t& limb : limbs_) {
            const MoneyUInt product = static_cast<MoneyUInt>(limb) * factor + carry;
            limb = static_cast<std::uint64_t>(product);
            carry = product >> 64;
        }
        return carry == 0;
    }

    // Floor division.
    void DivideBy(std::uint64_t divisor)
    {
        MoneyUInt remainder = 0;
        for (int i = 3; i >= 0; --i) {
            const MoneyUInt current = (remainder << 64) | limbs_[i];
            limbs_[i] = static_cast<std::uint64_t>(current / divisor);
            remainder = current % divisor;
        }
    }

    bool IsZero() const { return (limbs_[0] | limbs_[1] | limbs_[2] | limbs_[3]) == 0; }

    // The value when it is below 2^128.
    bool Narrow(MoneyUInt& value) const
    {
        if (limbs_[2] != 0 || limbs_[3] != 0)
            return false;
        value = (static_cast<MoneyUInt>(limbs_[1]) << 64) | limbs_[0];
        return true;
    }

private:
    std::array<std::uint64_t, 4> limbs_{};
};

std::string DigitsText(MoneyUInt value)
{
    std::string text;
    do {
        text.insert(text.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
        value /= 10;
    } while (value != 0);
    return text;
}

std::invalid_argument NotAnAmount(std::string_view text, char separator, std::string_view why = {})
{
    const std::string example = std::string("12") + separator + "50";
    if (text.empty())
        return std::invalid_argument("no amount: write one such as " + example);
    std::string message = QuotedText(text) + " is not an amount";
    message += why.empty() ? std::string(" such as ") + example + " (digits, at most one '" + separator +
                                 "' and no grouping or exponent)"
                           : std::string(why);
    return std::invalid_argument(message);
}

}  // namespace

Decimal Decimal::Of(double value)
{
    if (std::isnan(value))
        throw Fault(FaultKind::InvalidOperation, "A quantity that is not a number has no cost.");
    if (std::isinf(value))
        Overflow();
    if (value == 0)
        return {};
    // "d.ddddde-XX": the shortest digits that read back as the value, which is what the program shows and exports.
    char buffer[64];
    const auto printed = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<std::size_t>(printed.ptr - buffer));
    std::uint64_t digits = 0;
    int fraction = 0;
    std::size_t i = 0;
    for (bool afterPoint = false; text[i] != 'e'; ++i) {
        if (text[i] == '.') {
            afterPoint = true;
            continue;
        }
        digits = digits * 10 + static_cast<std::uint64_t>(text[i] - '0');
        fraction += afterPoint ? 1 : 0;
    }
    int power = 0;
    std::from_chars(text.data() + i + (text[i + 1] == '+' ? 2 : 1), text.data() + text.size(), power);
    return Decimal(digits, power - fraction, value < 0);
}

Decimal Decimal::Whole(long long value)
{
    const std::uint64_t magnitude =
        value < 0 ? static_cast<std::uint64_t>(-(value + 1)) + 1 : static_cast<std::uint64_t>(value);
    return Decimal(magnitude, 0, value < 0);
}

Decimal operator*(const Decimal& a, const Decimal& b)
{
    Decimal product;
    if (__builtin_mul_overflow(a.digits_, b.digits_, &product.digits_))
        Overflow();
    product.exponent_ = a.exponent_ + b.exponent_;
    product.negative_ = product.digits_ != 0 && a.negative_ != b.negative_;
    // Trailing zeros of the digits go into the exponent: 2.5 × 4 is 10, and fewer digits leave room for more factors.
    while (product.digits_ != 0 && product.digits_ % 10 == 0) {
        product.digits_ /= 10;
        ++product.exponent_;
    }
    return product;
}

std::string Decimal::Text() const
{
    std::string text = DigitsText(digits_);
    if (digits_ != 0) {
        if (exponent_ >= 0) {
            text.append(static_cast<std::size_t>(exponent_), '0');
        } else {
            const auto decimals = static_cast<std::size_t>(-exponent_);
            if (text.size() <= decimals)
                text.insert(0, decimals - text.size() + 1, '0');
            text.insert(text.size() - decimals, 1, '.');
        }
    }
    return negative_ ? "-" + text : text;
}

Money Money::Checked(MoneyInt units)
{
    const MoneyUInt magnitude = units < 0 ? static_cast<MoneyUInt>(-units) : static_cast<MoneyUInt>(units);
    if (magnitude >= kUnitBound)
        Overflow();
    return Money(units);
}

Money Money::FromCents(long long cents)
{
    return Checked(static_cast<MoneyInt>(cents) * kUnitsPerCent);
}

Money Money::Parse(std::string_view text, char separator)
{
    std::string_view rest = text;
    const bool negative = !rest.empty() && rest.front() == '-';
    if (!rest.empty() && (rest.front() == '-' || rest.front() == '+'))
        rest.remove_prefix(1);
    const std::size_t point = rest.find(separator);
    const std::string_view whole = rest.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : rest.substr(point + 1);
    const auto allDigits = [](std::string_view part) {
        return part.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (whole.empty() || !allDigits(whole) || !allDigits(fraction) ||
        (point != std::string_view::npos && fraction.empty()))
        throw NotAnAmount(text, separator);
    // Decimals beyond the ninth are taken when they are zeros ("1.5000000000" is 1.5), refused otherwise: rounding
    // a price the user wrote would change it.
    const std::size_t significant = fraction.find_last_not_of('0') + 1;
    if (significant > static_cast<std::size_t>(kDecimals))
        throw NotAnAmount(text, separator,
                          ": an amount has at most " + std::to_string(kDecimals) + " decimals, such as 0." +
                              std::string(static_cast<std::size_t>(kDecimals - 1), '0') + "1");
    const std::size_t leading = whole.find_first_not_of('0');
    if (leading != std::string_view::npos && whole.size() - leading > static_cast<std::size_t>(kIntegerDigits))
        throw NotAnAmount(text, separator,
                          ": an amount has at most " + std::to_string(kIntegerDigits) + " digits before the '" +
                              separator + "'");
    MoneyInt units = 0;
    for (const char c : whole)
        units = units * 10 + (c - '0');
    for (int i = 0; i < kDecimals; ++i)
        units =
            units * 10 + (static_cast<std::size_t>(i) < significant ? fraction[static_cast<std::size_t>(i)] - '0' : 0);
    return Money(negative ? -units : units);
}

std::string Money::Text(char separator) const
{
    const MoneyUInt magnitude = units_ < 0 ? static_cast<MoneyUInt>(-units_) : static_cast<MoneyUInt>(units_);
    const MoneyUInt scale = PowerOfTen(kDecimals);
    std::string fraction = DigitsText(magnitude % scale + scale).substr(1);
    while (fraction.size() > 2 && fraction.back() == '0')
        fraction.pop_back();
    return (units_ < 0 ? "-" : "") + DigitsText(magnitude / scale) + separator + fraction;
}

bool Money::IsWholeCents() const
{
    return units_ % kUnitsPerCent == 0;
}

Money operator+(Money a, Money b)
{
    // Both are below 10^36, so the sum fits 128 bits; the bound is checked on it.
    return Money::Checked(a.units_ + b.units_);
}

Money operator-(Money a, Money b)
{
    return Money::Checked(a.units_ - b.units_);
}

Money Money::operator-() const
{
    return Money(-units_);
}

Money Cost(Money price, const Decimal& quantity, const Decimal& unit)
{
    MoneyUInt divisor = unit.Digits();
    if (divisor == 0 || divisor > UINT64_MAX || unit.Negative())
        throw std::invalid_argument("a price's unit is a positive number of at most 19 digits");
    const bool negative = (price.units_ < 0) != quantity.Negative();
    const MoneyUInt magnitude =
        price.units_ < 0 ? static_cast<MoneyUInt>(-price.units_) : static_cast<MoneyUInt>(price.units_);
    // cents = price × 10^-9 × digits × 10^exponent × 100 ÷ (unit digits × 10^unit exponent), so
    // cents = price × digits × 10^shift ÷ unit digits. Halves round away from zero: the cents are
    // floor((2 × value + 1) / 2), taken as floor(floor(2 × value) + 1) / 2, and floor(floor(n / a) / b) is
    // floor(n / (a × b)), so the division goes by ten at a time and never needs a wide divisor.
    const long long shift = static_cast<long long>(quantity.Exponent()) - unit.Exponent() - (Money::kDecimals - 2);
    Wide value = Wide::Product(magnitude, quantity.Digits());
    if (!value.MultiplyBy(2))
        Overflow();
    for (long long i = 0; i < shift && !value.IsZero(); ++i)
        if (!value.MultiplyBy(10))
            Overflow();
    for (long long i = 0; i > shift && !value.IsZero(); --i)
        value.DivideBy(10);
    value.DivideBy(static_cast<std::uint64_t>(divisor));
    MoneyUInt twice = 0;
    if (!value.Narrow(twice))
        Overflow();
    const MoneyUInt cents = twice / 2 + twice % 2;
    if (cents >= kUnitBound / kUnitsPerCent)
        Overflow();
    const MoneyInt units = static_cast<MoneyInt>(cents) * kUnitsPerCent;
    return Money(negative ? -units : units);
}

}  // namespace quillet
