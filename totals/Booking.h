#pragma once

#include "items/Item.h"
#include "totals/Accumulator.h"

#include <functional>

namespace quillet {

struct DisplayUnits;

// Books a computed item as ADD and SUBTRACT do: the commit into the totals with the item's inputs as its record
// (Accumulator::CommitItem), then the item's block in the report, in the display units. readMaterial is the
// material-selection step; it runs inside the commit, after the undo copy is taken. checkBooking, when given, may
// refuse the values about to be booked (see Accumulator::CommitItem). When the commit throws, nothing is booked.
void BookItem(Accumulator& totals, ItemInputs inputs, const ComputedItem& item,
              const std::function<ItemMaterial()>& readMaterial, const DisplayUnits& units,
              const std::function<void(double, double, double, double)>& checkBooking = {});

}  // namespace quillet
