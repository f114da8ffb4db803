#pragma once

#include "totals/Accumulator.h"
#include "units/UnitTables.h"

#include <span>
#include <string>

namespace quillet {

// The last item's and the running total's value in one display unit.
struct AmountInUnit {
    double item = 0;
    double total = 0;
};

// The factor of the selected row of a unit list. A list always has a selected row; the first row stands in should
// that ever fail, so a display never divides by a factor that is not in the table.
double FactorAt(std::span<const UnitRow> table, int row);

// A value held in kg or m3 shown in a unit of `factor`: a finite value can still overflow in a tiny unit (a huge
// total in "microgram"), which is the arithmetic's fault (thrown as a Fault), not a number to show.
double InUnit(double value, double factor);

// The totals' item and total mass (or volume) in a unit of `factor`, each through InUnit.
AmountInUnit MassInUnit(const Accumulator& totals, double factor);
AmountInUnit VolumeInUnit(const Accumulator& totals, double factor);

// What the surface boxes show: the last item's own surface and the signed total of the surfaces in a unit of
// `factor` (m² per unit), written as the result boxes write values, or "—" where there is none, with the reason
// in the note (empty beside a value).
struct SurfaceDisplay {
    std::string item;
    std::string itemNote;
    std::string total;
    std::string totalNote;
};
SurfaceDisplay SurfaceInUnit(const Accumulator& totals, double factor);

// ADD's check of a booking (Accumulator::CommitItem's checkBooking): the item's and the totals' mass and volume must
// be showable in the display units, or the booking is refused (a Fault) instead of leaving "INF" on the displays.
// The window and the import of item lists book through the same check.
void CheckShowable(const DisplayUnits& units, double itemMass, double totalMass, double itemVolume, double totalVolume);

// The same as a booking check; units must outlive it.
Accumulator::BookingCheck ShowableIn(const DisplayUnits& units);

}  // namespace quillet
