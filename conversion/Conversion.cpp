#include "conversion/Conversion.h"

#include "common/Fault.h"
#include "common/NumberFormat.h"

namespace quillet {

namespace {

bool InTable(std::span<const UnitRow> table, int row)
{
    return row >= 0 && static_cast<size_t>(row) < table.size();
}

}  // namespace

std::optional<std::string> ConversionLine(std::string_view quantityText, std::span<const UnitRow> table, int fromRow,
                                          int toRow)
{
    if (!InTable(table, fromRow) || !InTable(table, toRow))
        return std::nullopt;
    const UnitRow& from = table[static_cast<size_t>(fromRow)];
    const UnitRow& to = table[static_cast<size_t>(toRow)];

    const double quantity = ParseDecimal(quantityText);
    const double result = Checked([&] { return quantity * from.factor / to.factor; });

    std::string line = FormatGeneral(quantity);
    line += ' ';
    line += from.name;
    line += " = ";
    line += FormatGeneral(result);
    line += ' ';
    line += to.name;
    return line;
}

}  // namespace quillet
