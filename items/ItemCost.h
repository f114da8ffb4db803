#pragma once

#include "items/Item.h"
#include "prices/PriceList.h"

#include <optional>

namespace quillet {

// One piece's length in metres, exactly as typed: its "Length" dimension times the metres of its unit; nothing for a
// shape without one. Throws Fault for a length that is no number (a booked item's never is).
std::optional<Decimal> PieceLength(const ItemInputs& item);

// What a booked item costs: by its own price when it brings one, else by the price list's for its size or
// material; its coating by the list's coating lines. massKg is the item's own mass, all pieces; areaSquareMetres its
// surface, all pieces, when it has a value. Throws as CostOf does.
ItemCost CostOfItem(const PriceList& prices, const ItemInputs& item, double massKg,
                    std::optional<double> areaSquareMetres = std::nullopt);

}  // namespace quillet
