#pragma once

#include "common/Messages.h"
#include "units/LengthUnits.h"

#include <functional>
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

// The length of stock of cross-section `section` (in the square of lengthUnit) that holds `cubicMetres`, in
// lengthUnit.
double SectionLength(double cubicMetres, double section, LengthUnit lengthUnit);

// The size page's choices: the shape tab and the kind of source value (the first and second row of its list). The
// cube and the rectangular bar are the page's first two tabs; round bar and round tube follow them.
enum class SizeShape { Cube, Bar, RoundBar, RoundTube };
enum class SizeSource { Mass, Volume };

// What the size page holds when its Calculate button is pressed: texts as typed, list rows as selected.
struct SizeRequest {
    SizeShape shape = SizeShape::Cube;
    SizeSource source = SizeSource::Mass;
    std::string value;   // the mass or volume
    int sourceUnit = 0;  // row of SizeMassUnits or SizeVolumeUnits
    // The cross-section in lengthUnit: the bar's sides A and B, the round bar's diameter D (sideA), the round tube's
    // outer diameter D (sideA) and wall T (sideB); unused for the cube.
    std::string sideA;
    std::string sideB;
    LengthUnit lengthUnit = LengthUnit::Millimeter;
};

struct SizeAnswer {
    enum class Status {
        Computed,  // size holds the cube's side or the length
        Missing,   // a text the shape needs is empty: the page shows its "Missing Data" box
        Refused,   // a round section that cannot be made: refusal says which dimension and what would do
    } status = Status::Missing;
    double size = 0;  // in the length unit
    std::string refusal;
};

// The cube's side or the length of the bar, round bar or round tube in the length unit. For a mass, refreshDensity
// runs after the mass is converted and before the division: it is the page's material-selection step, which reads
// the selected material's density anew and returns it in kg/m3. A volume never calls it. Faults of the arithmetic
// and of unreadable texts propagate.
//
// The round sections are those of the first page's shapes "Bar_Round" (0.7854 D^2) and "Pipe_Round"
// (3.1416 T (D - T)), computed by those shapes' own formulas: a length found here and booked there gives back the
// mass it was found for. A diameter of 0 or less, and a wall that leaves no material or no bore (T >= D / 2), are
// refused rather than computed.
SizeAnswer SizeFromRequest(const SizeRequest& request, const std::function<float()>& refreshDensity);

}  // namespace quillet
