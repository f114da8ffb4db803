#pragma once

#include <span>
#include <string>
#include <string_view>

namespace quillet {

// One unit of a selection list. factor: kilograms (mass) or cubic metres (volume) per unit, so a value held in
// kilograms or cubic metres is shown in the unit by dividing it by factor. symbol: the short name a typed setting may
// use instead ("kg", "m3"), on the few rows that have a usual one.
struct UnitRow {
    std::string_view name;
    double factor;
    std::string_view symbol = {};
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

// Index of the row a typed unit names (the command line's unit options), or -1: the row's name in any case of its
// letters ("Kilogram"), or its symbol exactly as the row writes it ("mg"; "Mg" would be the megagram, so no symbol is
// read in another case). No text names two rows of one table.
int FindUnitNamed(std::span<const UnitRow> table, std::string_view text);

// The refusal of a text that FindUnitNamed does not know, naming the nearest units by name and symbol:
// "unknown mass unit 'kgs'; nearest: 'kilogram', ...". what: "mass unit" or "volume unit".
std::string UnknownUnitMessage(std::string_view what, std::span<const UnitRow> table, std::string_view text);

}  // namespace quillet
