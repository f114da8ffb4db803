#pragma once

#include "common/Messages.h"
#include "shapes/LengthUnits.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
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

std::span<const SizeSourceUnit> SizeMassUnits();    // "gram" ... "pound"
std::span<const SizeSourceUnit> SizeVolumeUnits();  // "cubic meter" ... "bushel [US, dry]"
// The page's first choice of source unit, SizeMassUnits' "kilogram", found by name when the program is built.
extern const int kSizeKilogramRow;

// v in the source unit of `row` to kg or m3.
double ToBaseUnit(std::span<const SizeSourceUnit> table, int row, double v);

// A side typed in `lengthUnit`, in metres: multiplied by the unit's metres (a millimetre side is v x 0.001, not
// v / 1000, which can differ in the last bit), so that the page's results match those users have from before.
double SideInMetres(double side, LengthUnit lengthUnit);

// The side of a cube of `kilograms` of a material of `density` kg/m3, in `lengthUnit`.
double CubeSideFromMass(double kilograms, float density, LengthUnit lengthUnit);

// The side of a cube of volume `cubicMetres`, in the length unit `lengthUnit`. A negative volume has no root here
// and raises an invalid operation fault.
double CubeSide(double cubicMetres, LengthUnit lengthUnit);

// The length of a bar whose cross-section sides are a and b (already in metres), in `lengthUnit`.
double BarLength(double cubicMetres, double a, double b, LengthUnit lengthUnit);
double BarLengthFromMass(double kilograms, double a, double b, float density, LengthUnit lengthUnit);

// The size page's choices: the shape tab and the kind of source value (the first and second row of its list).
enum class SizeShape { Cube, Bar };
enum class SizeSource { Mass, Volume };

// What the size page holds when its Calculate button is pressed: texts as typed, list rows as selected.
struct SizeRequest {
    SizeShape shape = SizeShape::Cube;
    SizeSource source = SizeSource::Mass;
    std::string value;   // the mass or volume
    int sourceUnit = 0;  // row of SizeMassUnits or SizeVolumeUnits
    std::string sideA;   // the bar's cross-section sides, in lengthUnit; unused for the cube
    std::string sideB;
    LengthUnit lengthUnit = LengthUnit::Millimeter;
};

// The cube's side or the bar's length in the length unit, or nothing when a text the shape needs is empty (the
// page then shows its "Missing Data" box). For a mass, refreshDensity runs after the mass is converted and before
// the division: it is the page's material-selection step, which reads the selected material's density anew and
// returns it in kg/m3. A volume never calls it. Faults of the arithmetic propagate.
std::optional<double> SizeFromRequest(const SizeRequest& request, const std::function<float()>& refreshDensity);

}  // namespace quillet
