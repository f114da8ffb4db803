#pragma once

#include "units/UnitTables.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quillet {

// The result line of the conversion dialogs: "<quantity> <from unit> = <result> <to unit>", both numbers written by
// FormatGeneral, the quantity as ParseDecimal read it. The result is quantity * factor(from) / factor(to), in that
// order, so the digits match what the main window shows for the same factors.
//
// Returns nullopt when either row is outside the table (a list without a selected row): there is nothing to convert
// and the caller keeps its last line. Throws Fault: Conversion for a quantity ParseDecimal cannot read, Overflow when
// the quantity or the result lies beyond the range of a double.
std::optional<std::string> ConversionLine(std::string_view quantityText, std::span<const UnitRow> table, int fromRow,
                                          int toRow);

}  // namespace quillet
