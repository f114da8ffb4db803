/*
 * Commits one computed item into the totals, then appends its block to the report, keeping the
 * material read during the commit for that block.
 */
#include "totals/Booking.h"

#include "items/Report.h"
#include "items/Sign.h"
#include "units/UnitTables.h"

#include <string>
#include <utility>

namespace quillet {

void BookItem(Accumulator& totals, ItemInputs inputs, const ComputedItem& item,
              const std::function<ItemMaterial()>& readMaterial, const DisplayUnits& units,
              const std::function<void(double, double, double, double)>& checkBooking)
{
    // Read before inputs is moved away below; a sign other than '-' adds.
    const Sign sign = inputs.sign == '-' ? Sign::Subtract : Sign::Add;
    ItemMaterial material;
    totals.CommitItem(
        item.cubicMetres, sign,
        [&] {
            material = readMaterial();
            return material.density;
        },
        checkBooking, std::move(inputs), item.squareMetres);
    // Needs the commit to have succeeded: back() is then this item's record, and a throw above
    // leaves no block.
    BookedItemBlock(totals.ItemRecords().back(), material, totals.ItemMass(), totals.ItemVolume(), units,
                    [&totals](LinePieces pieces) {
                        std::string line;
                        for (const std::string_view piece : pieces)
                            line += piece;
                        totals.AppendReportLine(std::move(line));
                    });
}

}  // namespace quillet
