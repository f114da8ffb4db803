#pragma once

#include <span>
#include <string>
#include <string_view>

namespace quillet {

// The line between the per-item lines and the total of both result lists.
inline constexpr std::string_view kResultSeparator = "---------";

// One item of a result list: its sign followed directly by its own value in the selected unit, e.g. "+7850.00000".
// value is in kg or m3, factor the selected unit's kg or m3 per unit.
std::string ResultLine(char sign, double value, double factor);

// The last line of a result list, the signed total already in the selected unit: "Total: 7850.00000".
std::string TotalLine(double totalInUnit);

// The text of the result boxes of the last item, in the same fixed format as the lists.
std::string ResultValue(double valueInUnit);

// Result-list lines as plain numbers for the clipboard, one a line joined by "\n": an item line keeps its sign, the
// total loses its "Total: ", the separator is left out.
std::string ResultListNumbers(std::span<const std::string> lines);

}  // namespace quillet
