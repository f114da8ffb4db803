/*
 * Converts masses, volumes and surfaces from kilograms, cubic and square metres to the selected
 * units, by dividing by the unit's factor. Masses and volumes go through InUnit, whose division
 * runs under Checked; CheckShowable uses the same path, so a check and the later display agree.
 * Surfaces use Unfaulted instead and turn a failure into a dash with a note.
 */
#include "totals/ValuesInUnits.h"

#include "common/Fault.h"
#include "totals/ResultList.h"

#include <optional>
#include <string_view>

namespace quillet {

// A row outside the table, such as -1 for no selection, falls back to row 0, so the table must
// have at least one row.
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
    // The quotients are dropped; the divisions are made only so that Checked sees each of them.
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

SurfaceDisplay SurfaceInUnit(const Accumulator& totals, double factor)
{
    constexpr std::string_view kNone = "\u2014";
    constexpr std::string_view kTooLarge = "Too large to show in this unit.";
    SurfaceDisplay shown;
    // A surface never stops anything: one the unit cannot show is said so, not refused.
    const auto write = [factor, kNone, kTooLarge](double squareMetres, std::string& text, std::string& note) {
        // An empty result means the division faulted; the text becomes the dash and the note gives
        // the reason. Otherwise the note stays untouched.
        const std::optional<double> inUnit = Unfaulted([&] { return squareMetres / factor; });
        text = inUnit ? ResultValue(*inUnit) : std::string(kNone);
        if (!inUnit)
            note = kTooLarge;
    };
    if (const std::optional<double> item = totals.ItemArea()) {
        write(*item, shown.item, shown.itemNote);
    } else {
        shown.item = kNone;
        shown.itemNote = "The last item's shape has no surface for its dimensions.";
    }
    const AreaTotal& total = totals.TotalArea();
    // Known() is empty when there is no total to show; the note then counts the items without a
    // surface: "1 item has", "3 items have".
    if (const std::optional<double> known = total.Known()) {
        write(*known, shown.total, shown.totalNote);
    } else {
        shown.total = kNone;
        shown.totalNote = std::to_string(total.without) + (total.without == 1 ? " item has" : " items have") +
                          " no surface, so the surfaces have no total.";
    }
    return shown;
}

Accumulator::BookingCheck ShowableIn(const DisplayUnits& units)
{
    // The check holds a reference to units, not a copy: units must outlive it, and a change to
    // them is seen by later calls.
    return [&units](double itemMass, double totalMass, double itemVolume, double totalVolume) {
        CheckShowable(units, itemMass, totalMass, itemVolume, totalVolume);
    };
}

}  // namespace quillet
