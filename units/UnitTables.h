#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

// One unit of a selection list. factor: kilograms (mass) or cubic metres (volume) per unit, so a value held in
// kilograms or cubic metres is shown in the unit by dividing it by factor. symbol: the short name a typed setting may
// use instead ("kg", "m3"), on the few rows that have a usual one.
struct UnitRow {
    std::string_view name;
    double factor;
    std::string_view symbol = {};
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
std::span<const UnitRow> MassUnitTable();        // every mass unit, by name
std::span<const UnitRow> CommonMassUnitTable();  // the short list, each row also in MassUnitTable with the same factor
std::span<const UnitRow> VolumeUnitTable();      // every volume unit, by name
std::span<const UnitRow> AreaUnitTable();  // the surface units: m², cm², mm², ft², in² (factor: m² per unit)

// Rows the windows select when they open or switch lists, found in the tables by name when the program is built (a
// name missing from its table stops the build).
extern const int kCommonGramRow;       // CommonMassUnitTable: "gram"
extern const int kGramRow;             // MassUnitTable: "gram"
extern const int kKilogramRow;         // MassUnitTable: "kilogram"
extern const int kCubicMeterRow;       // VolumeUnitTable: "cubic meter"
extern const int kCubicMillimeterRow;  // VolumeUnitTable: "cubic millimeter"

// Index of the row whose name is exactly name (whole text, case-sensitive), or -1.
int FindUnit(std::span<const UnitRow> table, std::string_view name);

// Index of the row a typed unit names (the command line's unit options), or -1: the row's name or one of its other
// names ("litre", "kgs", "US gallon") in any case of its letters ("Kilogram"), or its symbol exactly as the row
// writes it ("mg"; "Mg" would be the megagram, so no symbol is read in another case). No text names two rows of one
// table.
int FindUnitNamed(std::span<const UnitRow> table, std::string_view text);

// The other names of a table's row ("litre", "litres", "liters" of "liter"); none for a table of the caller's own.
std::vector<std::string_view> UnitAliases(std::span<const UnitRow> table, std::size_t row);

// The refusal of a text that FindUnitNamed does not know, naming the nearest units by name and symbol:
// "unknown mass unit 'kgs'; nearest: 'kilogram', ...". what: "mass unit" or "volume unit".
std::string UnknownUnitMessage(std::string_view what, std::span<const UnitRow> table, std::string_view text);

}  // namespace quillet
