/*
 * Pulls the rows one at a time from the reader and books each on a trial copy before asking for
 * the next. The caller's totals and format are written only after the check for an empty list, so
 * nothing that throws earlier can touch them.
 */
#include "lists/ItemImport.h"

#include "common/Fault.h"
#include "totals/Booking.h"
#include "totals/ValuesInUnits.h"

#include <string>
#include <utility>

namespace quillet {

std::size_t ImportItemList(Accumulator& totals, ItemList& list, const ImportSettings& settings,
                           const DisplayUnits& units, std::size_t maxRows, ItemsCsvFormat* format)
{
    Accumulator trial = totals;
    const Accumulator::BookingCheck showable = ShowableIn(units);
    std::size_t booked = 0;
    ItemRows rows(list, settings);
    while (ImportedItem* row = rows.Next()) {
        ImportedItem& item = *row;
        // Tested before booking, so a list of exactly maxRows items still passes.
        if (booked == maxRows)
            throw RowRefusal(item.row, "more than " + std::to_string(maxRows) +
                                           " items; the window keeps every item it books, and weighs lists up to "
                                           "that length (quillet --weigh weighs longer ones)");
        // Booked as ADD books it, values that the selected units could not show refused as ADD refuses them.
        try {
            // Only the inputs are moved out; the row number stays readable for the refusal below.
            BookItem(
                trial, std::move(item.inputs), item.computed, [&item] { return item.material; }, units, showable);
        } catch (const Fault& fault) {
            throw RowFault(item.row, fault);
        }
        ++booked;
    }
    rows.CheckSomeItems();
    totals = std::move(trial);
    if (format)
        *format = rows.Format();
    return booked;
}

}  // namespace quillet
