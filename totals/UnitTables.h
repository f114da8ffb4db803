#pragma once

#include <span>
#include <string_view>

namespace quillet {

// One unit of a selection list. factor: kilograms (mass) or cubic metres (volume) per unit, so a value held in
// kilograms or cubic metres is shown in the unit by dividing it by factor.
struct UnitRow {
    std::string_view name;
    double factor;
};

// Row order is the order of the unit's selection list: the list's selected index is the row index.
std::span<const UnitRow> MassUnitTable();        // 168 rows
std::span<const UnitRow> CommonMassUnitTable();  // 15 rows, each also in MassUnitTable with the same factor
std::span<const UnitRow> VolumeUnitTable();      // 79 rows

// Index of the row whose name is exactly name (whole text, case-sensitive), or -1.
int FindUnit(std::span<const UnitRow> table, std::string_view name);

}  // namespace quillet
