#pragma once

#include "lists/ItemList.h"
#include "totals/Accumulator.h"
#include "units/UnitTables.h"

#include <cstddef>

namespace quillet {

// The most rows the window books from one list. The window keeps every item it books (for Undo, the report and
// Export), some hundreds of bytes each, so its bound stays where lists were bounded before they were read row by
// row; --weigh keeps only the totals and reads lists up to kCsvMaxRows.
inline constexpr std::size_t kImportMaxRows = 1000000;

// Reads the list and books every row as ADD books it, values that the selected units could not show refused as ADD
// refuses them. All or nothing: the rows are booked on a copy of the totals, which the totals take only when the last
// row is booked; on ImportError (naming the row) or ImportCancelled the totals are unchanged. Undo afterwards takes
// back the last row only, as after a run of ADDs. Returns the number of rows booked. A list of more than maxRows
// items is refused at the first row beyond them. format, when given, receives the list's separator, so that an export
// can write the list back as it came.
std::size_t ImportItemList(Accumulator& totals, ItemList& list, const ImportSettings& settings,
                           const DisplayUnits& units, std::size_t maxRows = kImportMaxRows,
                           ItemsCsvFormat* format = nullptr);

}  // namespace quillet
