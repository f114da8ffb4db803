#pragma once

#include "shapes/VolumeFormulas.h"

#include <span>
#include <string_view>

namespace quillet {

// Text of the size page's "Missing Data" box: the words the volume calculation uses for data it cannot use.
inline constexpr std::string_view kMissingSizeData = kWarningData;

// A source unit of the size page, with the page's own rounded constant: the value in kg or m3 is v / constant, or
// v * constant where the constant is the unit's size itself.
struct SizeSourceUnit {
    std::string_view name;
    double constant;
    bool multiply;
};

std::span<const SizeSourceUnit> SizeMassUnits();    // "gram" ... "pound", 7 rows
std::span<const SizeSourceUnit> SizeVolumeUnits();  // "cubic meter" ... "bushel [US, dry]", 21 rows

// v in the source unit of `row` to kg or m3.
double ToBaseUnit(std::span<const SizeSourceUnit> table, int row, double v);

// A side typed in `lengthUnit`, in metres: multiplied by the unit's metres, as the page has always done (a millimetre
// side is v x 0.001, not v / 1000).
double SideInMetres(double side, int lengthUnit);

// The side of a cube of `kilograms` of a material of `density` kg/m3, in `lengthUnit`.
double CubeSideFromMass(double kilograms, float density, int lengthUnit);

// The side of a cube of volume `cubicMetres`, in the length unit `lengthUnit`. A negative volume has no root here
// and raises an invalid operation fault.
double CubeSide(double cubicMetres, int lengthUnit);

// The length of a bar whose cross-section sides are a and b (already in metres), in `lengthUnit`.
double BarLength(double cubicMetres, double a, double b, int lengthUnit);
double BarLengthFromMass(double kilograms, double a, double b, float density, int lengthUnit);

}  // namespace quillet
