#pragma once

#include <span>
#include <string>
#include <string_view>

namespace quillet {

// One unit of a selection list. factor: kilograms (mass) or cubic metres (volume) per unit, so a value held in
// kilograms or cubic metres is shown in the unit by dividing it by factor.
struct UnitRow {
    std::string_view name;
    double factor;
};

// The units values are shown in: the selected mass unit's name and its kg per unit, the selected volume unit's name
// and its m3 per unit. A value held in kg or m3 is shown divided by the factor.
struct DisplayUnits {
    std::string massUnit;
    double massFactor = 1;
    std::string volumeUnit;
    double volumeFactor = 1;
};

// Row order is the order of the unit's selection list: the list's selected index is the row index.
std::span<const UnitRow> MassUnitTable();        // 168 rows
std::span<const UnitRow> CommonMassUnitTable();  // 15 rows, each also in MassUnitTable with the same factor
std::span<const UnitRow> VolumeUnitTable();      // 79 rows

// Rows the windows select by name when they open or switch lists; UnitTables.cpp checks each name at compile time.
inline constexpr int kCommonGramRow = 2;        // CommonMassUnitTable: "gram"
inline constexpr int kGramRow = 50;             // MassUnitTable: "gram"
inline constexpr int kKilogramRow = 63;         // MassUnitTable: "kilogram"
inline constexpr int kCubicMeterRow = 24;       // VolumeUnitTable: "cubic meter"
inline constexpr int kCubicMillimeterRow = 26;  // VolumeUnitTable: "cubic millimeter"

// Index of the row whose name is exactly name (whole text, case-sensitive), or -1.
int FindUnit(std::span<const UnitRow> table, std::string_view name);

}  // namespace quillet
