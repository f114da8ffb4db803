#include "totals/ResultList.h"

#include "common/NumberFormat.h"

namespace quillet {

namespace {

// Twelve significant digits and five decimals: what fits the result boxes and lists.
constexpr int kResultPrecision = 12;
constexpr int kResultDigits = 5;

}  // namespace

std::string ResultValue(double valueInUnit)
{
    return FormatFixed(valueInUnit, kResultPrecision, kResultDigits);
}

std::string ResultLine(char sign, double value, double factor)
{
    // Stored as a double before formatting, so the digits never depend on wider intermediate precision.
    const double inUnit = value / factor;
    std::string line = ResultValue(inUnit);
    line.insert(line.begin(), sign);
    return line;
}

std::string TotalLine(double totalInUnit)
{
    std::string line = ResultValue(totalInUnit);
    line.insert(0, "Total: ");
    return line;
}

std::string ResultListNumbers(std::span<const std::string> lines)
{
    constexpr std::string_view kTotal = "Total: ";
    std::string text;
    for (const std::string& line : lines) {
        if (line == kResultSeparator)
            continue;
        std::string_view number = line;
        if (number.starts_with(kTotal))
            number.remove_prefix(kTotal.size());
        if (!text.empty())
            text += '\n';
        text += number;
    }
    return text;
}

}  // namespace quillet
