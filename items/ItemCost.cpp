#include "items/ItemCost.h"

#include "common/NumberFormat.h"
#include "profiles/ProfileTable.h"

namespace quillet {

std::optional<Decimal> PieceLength(const ItemInputs& item)
{
    const std::string_view length = DimensionName(kStandardSizeLengthCaption);
    for (const auto& [name, text] : item.dimensions)
        if (name == length)
            return Decimal::Of(ParseDecimal(text)) * Decimal::Of(LengthUnitInfo(item.unit).metres);
    return std::nullopt;
}

ItemCost CostOfItem(const PriceList& prices, const ItemInputs& item, double massKg,
                    std::optional<double> areaSquareMetres)
{
    CostedItem costed;
    costed.sign = item.sign;
    costed.category = item.category;
    costed.material = item.material;
    costed.shape = item.shape;
    costed.family = item.family;
    costed.size = item.size;
    costed.massKg = massKg;
    costed.pieces = item.quantity;
    costed.areaSquareMetres = areaSquareMetres;
    costed.price = item.price;
    costed.basis = item.priceBasis;
    // The length is read only for a price per metre, which needs it; an item priced by mass never has to have one.
    const std::optional<ChosenPrice> chosen = ChoosePrice(prices, costed);
    if (chosen && BasisRow(chosen->basis).measure == PricedMeasure::Length)
        costed.lengthMetres = PieceLength(item);
    return CostOf(prices, costed, chosen);
}

}  // namespace quillet
