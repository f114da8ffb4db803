/*
 * Weighs an item list row by row and writes either a report or the item list with results filled
 * in. Both units are looked up first, then each row from ItemRows is booked onto the running
 * totals, and its lines are gathered in RowLines and handed to the caller's callback. The totals
 * follow after the last row. A Fault while booking or costing a row is rethrown through RowFault
 * with that row's number.
 */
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

// Pairs each unit's name with its factor from the tables. A negative index from FindUnit means an
// unknown name, so it must be tested before the cast to size_t.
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

// The lines of one weighed row, each followed by the line end, put together in one buffer that keeps its storage
// from row to row and handed over at once.
class RowLines {
public:
    // Keeps a view and a reference, not copies: the line end and the callback must both outlive
    // this object.
    RowLines(std::string_view lineEnd, const std::function<void(std::string_view)>& text)
        : lineEnd_(lineEnd), text_(text)
    {}

    void Line(LinePieces pieces)
    {
        for (const std::string_view piece : pieces)
            lines_ += piece;
        lines_ += lineEnd_;
    }

    void CsvHeader(const ItemsCsvLayout& layout)
    {
        AppendItemsCsvHeader(lines_, layout);
        lines_ += lineEnd_;
    }

    void CsvLine(const ItemsCsvLine& line, const ItemsCsvLayout& layout)
    {
        AppendItemsCsvLine(lines_, line, layout);
        lines_ += lineEnd_;
    }

    // The callback gets a view of the buffer that is cleared right afterwards, so it must use or
    // copy the text before returning.
    void HandOver()
    {
        text_(lines_);
        lines_.clear();
    }

private:
    std::string_view lineEnd_;
    const std::function<void(std::string_view)>& text_;
    std::string lines_;
};

}  // namespace

void WeighItemList(ItemList& list, const ImportSettings& settings, std::string_view massUnit,
                   std::string_view volumeUnit, const WeighOptions& options, std::string_view lineEnd,
                   const std::function<void(std::string_view)>& text)
{
    const DisplayUnits units = WeighUnits(massUnit, volumeUnit);
    const Accumulator::BookingCheck showable = ShowableIn(units);
    const bool csv = options.output == WeighOutput::ItemsCsv;
    ItemRows rows(list, settings);
    ItemsCsvFormat format = options.csvFormat.value_or(rows.Format());
    // Must come before the layout is built, since the header and every line take their separator
    // from it. A format that already has decimal commas keeps its own separator.
    if (options.decimalComma && !format.DecimalComma())
        format.separator = ';';
    const ItemsCsvLayout layout{format, rows.Carried()};
    double totalVolume = 0;
    double totalMass = 0;
    AreaTotal totalArea;
    std::size_t index = 0;
    RowLines lines(lineEnd, text);
    const auto line = [&lines](LinePieces pieces) { lines.Line(pieces); };
    if (csv)
        lines.CsvHeader(layout);
    const PriceList noPrices;
    const PriceList& prices = settings.prices ? *settings.prices : noPrices;
    CostTotals costs;
    // Only the totals go from row to row, added up in the order of the list, as the window adds them.
    while (ImportedItem* item = rows.Next()) {
        // Anything but '-' counts as an addition.
        const Sign sign = item->inputs.sign == '-' ? Sign::Subtract : Sign::Add;
        BookedValues booked;
        try {
            booked =
                NextBooking(totalVolume, totalMass, item->computed.cubicMetres, sign, item->material.density, showable);
        } catch (const Fault& fault) {
            throw RowFault(item->row, fault);
        }
        // Taken over only once NextBooking has returned; the next row is booked on top of these.
        totalVolume = booked.totalVolume;
        totalMass = booked.totalMass;
        totalArea = AddArea(totalArea, item->computed.squareMetres, sign);
        // The record as the totals would keep it: booked with the material's working density.
        item->inputs.density = item->material.density;
        if (csv) {
            ItemCost cost;
            try {
                // Costing and adding to the sum share one try, so a Fault from either names this
                // row.
                cost = CostOfItem(prices, item->inputs, booked.itemMass, item->computed.squareMetres);
                costs.Add(cost);
            } catch (const Fault& fault) {
                throw RowFault(item->row, fault);
            }
            // Gives a subtracted row negative results: a booked mass of 2 is written from -2. An
            // unknown area stays empty rather than becoming 0.
            const double direction = sign == Sign::Subtract ? -1 : 1;
            const std::optional<double> area = item->computed.squareMetres;
            lines.CsvLine({&item->inputs, ++index, direction * booked.itemVolume, direction * booked.itemMass,
                           area ? std::optional(direction * *area) : std::nullopt, &units, &cost, nullptr,
                           rows.CarriedCells()},
                          layout);
        } else {
            lines.Line({SignLine(sign)});
            BookedItemBlock(item->inputs, item->material, booked.itemMass, booked.itemVolume, units, line);
        }
        // The first call also carries the CSV header, which has waited in the buffer since before
        // the loop.
        lines.HandOver();
    }
    // Stands after the loop, when it is known whether any row came, and before the totals. With no
    // rows, a throw here leaves the header not handed over.
    rows.CheckSomeItems();

    if (csv) {
        // A null item and number 0 mark the totals line, which takes the summed costs in place of
        // an item's cost.
        lines.CsvLine({nullptr, 0, totalVolume, totalMass, totalArea.Known(), &units, nullptr, &costs}, layout);
    } else {
        // The totals are divided by the unit factors here: a total mass of 2 with a factor of
        // 0.001 shows as 2000.
        for (const std::string& footer :
             BuildReport({}, totalMass / units.massFactor, massUnit, totalVolume / units.volumeFactor, volumeUnit))
            lines.Line({footer});
    }
    lines.HandOver();
}

// Collects the pieces in a local string, so an exception discards the partial text with it.
std::string WeighItemList(std::string_view csvText, const ImportSettings& settings, std::string_view massUnit,
                          std::string_view volumeUnit, const WeighOptions& options)
{
    ItemList list(csvText);
    std::string weighed;
    WeighItemList(list, settings, massUnit, volumeUnit, options, kReportFileLineEnd,
                  [&weighed](std::string_view text) { weighed += text; });
    return weighed;
}

}  // namespace quillet
