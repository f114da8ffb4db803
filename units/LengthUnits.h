#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace quillet {

// The length units of the main window's unit list and of the size calculation, in list order. None is what a list
// with no selected row stands for: it converts nothing (every conversion returns its argument unchanged and
// MetresPerUnit gives 1), so an item typed before a unit is chosen is taken as metres rather than refused.
enum class LengthUnit { Millimeter, Centimeter, Meter, Inch, Foot, Yard, None };

// One length unit. The conversions are carried out exactly as the row says, in this order of operations (÷ 1000 and
// × 0.001, or one multiplication by the cube and three by the factor, can differ in the last bit; stored totals were
// made this way):
// - a metric unit (perMetre > 0): length → metres ÷ perMetre; volume in the cube of the unit → m³ ÷ perMetre³;
//   m³ → cube of the unit × perMetre³;
// - any other: length → metres × metres; cube of the unit → m³ × metres × metres × metres; m³ → cube of the unit
//   ÷ cubicMetres, the cube of metres written out as the constant the program has always used.
struct LengthUnitRow {
    LengthUnit unit;
    std::string_view name;    // the text of the unit lists and of the item lists' "unit" column
    std::string_view symbol;  // the short form in the result lists' tool tips
    double metres;            // metres per unit
    double perMetre;          // units per metre of a metric unit; 0 for the others
    double cubicMetres;       // cubic metres per cubic unit of the others; 0 for the metric ones
};

// The six units of the lists, in list order: millimeter, centimeter, meter, inch, foot, yard.
std::span<const LengthUnitRow> LengthUnitRows();

// The row of a unit; None has an empty name and symbol and converts nothing.
const LengthUnitRow& LengthUnitInfo(LengthUnit unit);

// The unit whose name is exactly `name` (whole text, case-sensitive), or nothing.
std::optional<LengthUnit> FindLengthUnit(std::string_view name);

// The unit a person wrote: its name as the unit lists show it, another spelling of it ("metre", "millimetres",
// "feet") or its symbol ("mm", "ft"), in any case (no two length units differ only by case), with blanks around it;
// or nothing. Item lists name their units this way.
std::optional<LengthUnit> FindWrittenLengthUnit(std::string_view text);

// The unit at a row of a length-unit list; any row outside the list (-1: nothing selected) is None. The one place a
// list index becomes a unit.
LengthUnit LengthUnitAtRow(int row);

double MetresPerUnit(LengthUnit unit);  // 0.001, 0.01, 1, 0.0254, 0.3048, 0.9144
// volume in the cube of the unit → m³: ÷ 1000000000, ÷ 1000000, unchanged, × 0.0254 × 0.0254 × 0.0254,
// × 0.3048 × 0.3048 × 0.3048, × 0.9144 × 0.9144 × 0.9144
double CubicUnitToCubicMetres(double volume, LengthUnit unit);
// m³ → volume in the cube of the unit: × 1000000000, × 1000000, unchanged, ÷ 1.6387064e-5, ÷ 0.028316846592,
// ÷ 0.764554857984 (the cubes of the inch, foot and yard in metres)
double CubicMetresToCubicUnit(double volume, LengthUnit unit);
// area in the square of the unit → m²: ÷ 1000000, ÷ 10000, unchanged, × 0.0254 × 0.0254, × 0.3048 × 0.3048,
// × 0.9144 × 0.9144
double SquareUnitToSquareMetres(double area, LengthUnit unit);
// length in the unit → metres: ÷ 1000, ÷ 100, unchanged, × 0.0254, × 0.3048, × 0.9144
double LengthToMetres(double length, LengthUnit unit);

}  // namespace quillet
