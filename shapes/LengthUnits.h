#pragma once

#include <span>
#include <string_view>

namespace quillet {

// The length units of the main window's unit list and of the size calculation, in list order. None is what a list
// with no selected row stands for: it converts nothing (every conversion returns its argument unchanged and
// MetresPerUnit gives 1), so an item typed before a unit is chosen is taken as metres rather than refused.
enum class LengthUnit { Millimeter, Centimeter, Meter, Inch, Foot, Yard, None };

std::span<const std::string_view> LengthUnitNames();  // "millimeter", "centimeter", "meter", "inch", "foot", "yard"

// The unit at a row of a length-unit list; any row outside 0 .. 5 (-1: nothing selected) is None. The one place a
// list index becomes a unit.
LengthUnit LengthUnitAtRow(int row);

double MetresPerUnit(LengthUnit unit);  // 0.001, 0.01, 1, 0.0254, 0.3048, 0.9144

// Each conversion is carried out exactly as listed, in this order of operations (÷ 1000 and × 0.001, or one
// multiplication by the cube and three by the factor, can differ in the last bit; stored totals were made this way).
// volume in the cube of the unit → m³: ÷ 1000000000, ÷ 1000000, unchanged, × 0.0254 × 0.0254 × 0.0254,
// × 0.3048 × 0.3048 × 0.3048, × 0.9144 × 0.9144 × 0.9144
double CubicUnitToCubicMetres(double volume, LengthUnit unit);
// m³ → volume in the cube of the unit: × 1000000000, × 1000000, unchanged, ÷ 1.6387064e-5, ÷ 0.028316846592,
// ÷ 0.764554857984 (the cubes of the inch, foot and yard in metres)
double CubicMetresToCubicUnit(double volume, LengthUnit unit);
// length in the unit → metres: ÷ 1000, ÷ 100, unchanged, × 0.0254, × 0.3048, × 0.9144
double LengthToMetres(double length, LengthUnit unit);

}  // namespace quillet
