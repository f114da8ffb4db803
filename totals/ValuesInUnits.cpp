#include "totals/ValuesInUnits.h"

#include "common/Fault.h"

namespace quillet {

double FactorAt(std::span<const UnitRow> table, int row)
{
    if (row < 0 || row >= static_cast<int>(table.size()))
        row = 0;
    return table[static_cast<size_t>(row)].factor;
}

double InUnit(double value, double factor)
{
    return Checked([&] { return value / factor; });
}

void CheckShowable(const DisplayUnits& units, double itemMass, double totalMass, double itemVolume, double totalVolume)
{
    InUnit(itemMass, units.massFactor);
    InUnit(totalMass, units.massFactor);
    InUnit(itemVolume, units.volumeFactor);
    InUnit(totalVolume, units.volumeFactor);
}

AmountInUnit MassInUnit(const Accumulator& totals, double factor)
{
    const double item = InUnit(totals.ItemMass(), factor);
    return {item, InUnit(totals.TotalMass(), factor)};
}

AmountInUnit VolumeInUnit(const Accumulator& totals, double factor)
{
    const double item = InUnit(totals.ItemVolume(), factor);
    return {item, InUnit(totals.TotalVolume(), factor)};
}

Accumulator::BookingCheck ShowableIn(const DisplayUnits& units)
{
    return [&units](double itemMass, double totalMass, double itemVolume, double totalVolume) {
        CheckShowable(units, itemMass, totalMass, itemVolume, totalVolume);
    };
}

}  // namespace quillet
