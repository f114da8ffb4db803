/*
 * Writes integer lengths as exact decimal text in integer arithmetic. CheckCutUnit runs before the
 * digits are split, because the padding of the fraction relies on the scale being a power of ten.
 */
#include "cutting/CutLengthText.h"

#include <stdexcept>

namespace quillet {

namespace {

// The number of decimals of a checked scale.
int Decimals(std::int64_t perUnit)
{
    int decimals = 0;
    while (perUnit > 1) {
        perUnit /= 10;
        ++decimals;
    }
    return decimals;
}

}  // namespace

void CheckCutUnit(const CutUnit& unit)
{
    std::int64_t scale = unit.perUnit;
    // A power of ten divides down to exactly 1, while 500 stops at 5 and is refused.
    while (scale > 1 && scale % 10 == 0)
        scale /= 10;
    if (unit.perUnit < 1 || scale != 1)
        throw std::invalid_argument("a cut plan's length scale must be a power of ten, not " +
                                    std::to_string(unit.perUnit));
}

std::string CutDecimal(CutLength length, const CutUnit& unit)
{
    CheckCutUnit(unit);
    // The magnitude as unsigned, so that the most negative length has one too.
    const bool negative = length < 0;
    const auto magnitude = negative ? ~static_cast<std::uint64_t>(length) + 1 : static_cast<std::uint64_t>(length);
    const auto perUnit = static_cast<std::uint64_t>(unit.perUnit);
    std::string text = negative ? "-" : "";
    text += std::to_string(magnitude / perUnit);
    std::uint64_t fraction = magnitude % perUnit;
    if (fraction == 0)
        return text;
    std::string digits = std::to_string(fraction);
    // Division drops the fraction's leading zeros, so they are put back: 1050 at 1000 per unit
    // leaves 50, padded to "050", trimmed to "05" and read as "1.05".
    digits.insert(0, static_cast<std::size_t>(Decimals(unit.perUnit)) - digits.size(), '0');
    digits.erase(digits.find_last_not_of('0') + 1);
    text += '.';
    text += digits;
    return text;
}

std::string CutLengthText(CutLength length, const CutUnit& unit)
{
    return CutDecimal(length, unit) + " " + unit.symbol;
}

}  // namespace quillet
