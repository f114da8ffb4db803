#include "lists/Weighing.h"

#include "common/Fault.h"
#include "common/MessageText.h"
#include "items/ItemCost.h"
#include "items/Report.h"
#include "items/Sign.h"
#include "lists/ItemsCsv.h"
#include "totals/Accumulator.h"
#include "totals/ValuesInUnits.h"
#include "units/UnitTables.h"

#include <string>

namespace quillet {

namespace {

DisplayUnits WeighUnits(std::string_view massUnit, std::string_view volumeUnit)
{
    const int mass = FindUnit(MassUnitTable(), massUnit);
    if (mass < 0)
        throw ImportError("Unknown mass unit " + QuotedText(massUnit) + ".");
    const int volume = FindUnit(VolumeUnitTable(), volumeUnit);
    if (volume < 0)
        throw ImportError("Unknown volume unit " + QuotedText(volumeUnit) + ".");
    return {std::string(massUnit), MassUnitTable()[static_cast<std::size_t>(mass)].factor, std::string(volumeUnit),
            VolumeUnitTable()[static_cast<std::size_t>(volume)].factor};
}

}  // namespace

void WeighItemList(ItemList& list, const ImportSettings& settings, std::string_view massUnit,
                   std::string_view volumeUnit, WeighOutput output, std::string_view lineEnd,
                   const std::function<void(std::string_view)>& text)
{
    const DisplayUnits units = WeighUnits(massUnit, volumeUnit);
    const Accumulator::BookingCheck showable = ShowableIn(units);
    double totalVolume = 0;
    double totalMass = 0;
    AreaTotal totalArea;
    std::size_t index = 0;
    // A row's lines are put together here and handed over at once.
    std::string lines;
    const auto pieces = [&lines, lineEnd](std::initializer_list<std::string_view> of) {
        for (const std::string_view piece : of)
            lines += piece;
        lines += lineEnd;
    };
    const auto line = [&pieces](std::string_view one) { pieces({one}); };
    if (output == WeighOutput::ItemsCsv)
        line(ItemsCsvHeader());
    const PriceList noPrices;
    const PriceList& prices = settings.prices ? *settings.prices : noPrices;
    CostTotals costs;
    // Only the totals go from row to row, added up in the order of the list, as the window adds them.
    ReadItemList(list, settings, [&](ImportedItem& item) {
        const Sign sign = item.inputs.sign == '-' ? Sign::Subtract : Sign::Add;
        BookedValues booked;
        try {
            booked =
                NextBooking(totalVolume, totalMass, item.computed.cubicMetres, sign, item.material.density, showable);
        } catch (const Fault& fault) {
            throw RowFault(item.row, fault);
        }
        totalVolume = booked.totalVolume;
        totalMass = booked.totalMass;
        totalArea = AddArea(totalArea, item.computed.squareMetres, sign);
        // The record as the totals would keep it: booked with the material's working density.
        item.inputs.density = item.material.density;
        if (output == WeighOutput::ItemsCsv) {
            ItemCost cost;
            try {
                cost = CostOfItem(prices, item.inputs, booked.itemMass, item.computed.squareMetres);
                costs.Add(cost);
            } catch (const Fault& fault) {
                throw RowFault(item.row, fault);
            }
            AppendItemsCsvLine(
                {&item.inputs, ++index, booked.itemVolume, booked.itemMass, item.computed.squareMetres, &units, &cost},
                lines);
            lines += lineEnd;
        } else {
            line(SignLine(sign));
            BookedItemBlock(item.inputs, item.computed, item.material, booked.itemMass, booked.itemVolume, units,
                            pieces);
        }
        text(lines);
        lines.clear();
    });

    if (output == WeighOutput::ItemsCsv) {
        AppendItemsCsvLine({nullptr, 0, totalVolume, totalMass, totalArea.Known(), &units, nullptr, &costs}, lines);
        lines += lineEnd;
    } else {
        for (const std::string& footer :
             BuildReport({}, totalMass / units.massFactor, massUnit, totalVolume / units.volumeFactor, volumeUnit))
            line(footer);
    }
    text(lines);
}

std::string WeighItemList(std::string_view csvText, const ImportSettings& settings, std::string_view massUnit,
                          std::string_view volumeUnit, WeighOutput output)
{
    ItemList list(csvText);
    std::string weighed;
    WeighItemList(list, settings, massUnit, volumeUnit, output, kReportFileLineEnd,
                  [&weighed](std::string_view text) { weighed += text; });
    return weighed;
}

}  // namespace quillet
