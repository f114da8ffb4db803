#include "sizecalc/SizeCalculation.h"

#include "common/Fault.h"
#include "common/NumberFormat.h"
#include "shapes/VolumeFormulas.h"
#include "units/LengthUnits.h"

#include <array>
#include <cmath>
#include <string>
#include <variant>

namespace quillet {

namespace {

// The page's own constants, rounded (1.31 for the cubic yard among them), so that a result matches what users of
// the page have written down before.
constexpr SizeSourceUnit kSizeMassUnits[] = {
    {"gram", 1000, false},      {"kilogram", 1, false},        {"metric ton", 0.001, false}, {"carat", 5000, false},
    {"ounce", 35.27396, false}, {"troy ounce", 32.151, false}, {"pound", 2.20462, false},
};

constexpr SizeSourceUnit kSizeVolumeUnits[] = {
    {"cubic meter", 1, false},
    {"decaliter", 100, false},
    {"liter", 1000, false},
    {"milliliter", 1000000, false},
    {"gallon [UK]", 219.97, false},
    {"gallon [US, dry]", 227.02, false},
    {"gallon [US, liquid]", 264.17, false},
    {"quart [UK]", 879.88, false},
    {"quart [US, dry]", 908.08, false},
    {"quart [US, liquid]", 1056.69, false},
    {"pint [UK]", 1759.75, false},
    {"pint [US, dry]", 1816.17, false},
    {"pint [US, liquid]", 2113.38, false},
    {"barrel [UK]", 6.11, false},
    {"barrel [US, dry]", 8.65, false},
    {"barrel [US, liquid]", 0.119240472, true},
    {"cubic yard", 1.31, false},
    {"cubic foot", 35.31, false},
    {"cubic inch", 61023.74, false},
    {"bushel [UK]", 27.5, false},
    {"bushel [US, dry]", 0.03523907, true},
};

consteval int RowNamed(std::span<const SizeSourceUnit> table, std::string_view name)
{
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].name == name)
            return static_cast<int>(i);
    throw "no unit of that name in the table";
}

}  // namespace

constexpr int kSizeKilogramRow = RowNamed(kSizeMassUnits, "kilogram");

std::span<const SizeSourceUnit> SizeMassUnits()
{
    return kSizeMassUnits;
}

std::span<const SizeSourceUnit> SizeVolumeUnits()
{
    return kSizeVolumeUnits;
}

double ToBaseUnit(std::span<const SizeSourceUnit> table, int row, double v)
{
    if (row < 0 || row >= static_cast<int>(table.size()))
        row = 0;
    const SizeSourceUnit& unit = table[static_cast<size_t>(row)];
    return Checked([&] { return unit.multiply ? v * unit.constant : v / unit.constant; });
}

double CubeSide(double cubicMetres, LengthUnit lengthUnit)
{
    return Checked([&] {
        const double side = cubicMetres == 0 ? 0.0 : std::pow(cubicMetres, 1.0 / 3);
        return side / MetresPerUnit(lengthUnit);
    });
}

double SideInMetres(double side, LengthUnit lengthUnit)
{
    return Checked([&] { return side * MetresPerUnit(lengthUnit); });
}

double CubeSideFromMass(double kilograms, float density, LengthUnit lengthUnit)
{
    return CubeSide(Checked([&] { return kilograms / density; }), lengthUnit);
}

double BarLength(double cubicMetres, double a, double b, LengthUnit lengthUnit)
{
    return Checked([&] {
        const double length = cubicMetres / (a * b);
        return length / MetresPerUnit(lengthUnit);
    });
}

double BarLengthFromMass(double kilograms, double a, double b, float density, LengthUnit lengthUnit)
{
    return Checked([&] {
        const double length = kilograms / (a * b * density);
        return length / MetresPerUnit(lengthUnit);
    });
}

double SectionLength(double cubicMetres, double section, LengthUnit lengthUnit)
{
    return Checked([&] {
        const double metres = MetresPerUnit(lengthUnit);
        const double length = cubicMetres / (section * metres * metres);
        return length / metres;
    });
}

namespace {

std::string WithUnit(const std::string& text, LengthUnit lengthUnit)
{
    const std::string_view name = LengthUnitInfo(lengthUnit).name;
    return name.empty() ? text : text + " " + std::string(name);
}

// The cross-section of the first page's shape `shape` in the square of the typed length unit: its volume for a
// length of 1 and a quantity of 1. texts gives the shape's other fields.
double SectionOfShape(std::string_view shape, const std::function<std::string(Field)>& texts)
{
    const ShapeInfo* info = FindShape(shape);
    const VolumeOutcome outcome = ComputeVolume(
        *info, [&](Field field) { return field == Field::PL ? std::string("1") : texts(field); }, 1);
    return outcome.volume;
}

// The round section's area in the square of the length unit, or the reason it cannot be made.
std::variant<double, std::string> RoundSection(const SizeRequest& request)
{
    const double D = ParseDecimal(request.sideA);
    if (!(D > 0))
        return "D = " + WithUnit(request.sideA, request.lengthUnit) +
               " is not a diameter.\r\nThe diameter must be greater than 0.";
    if (request.shape == SizeShape::RoundBar)
        return SectionOfShape("Bar_Round", [&](Field) { return request.sideA; });
    const double T = ParseDecimal(request.sideB);
    if (!(T > 0))
        return "A wall of T = " + WithUnit(request.sideB, request.lengthUnit) +
               " leaves no material.\r\nThe wall must be greater than 0 and less than half of D.";
    if (!(T < D / 2))
        return "A wall of T = " + WithUnit(request.sideB, request.lengthUnit) +
               " leaves no bore in D = " + WithUnit(request.sideA, request.lengthUnit) +
               ".\r\nThe wall must be less than half of D (" + WithUnit(FormatGeneral(D / 2), request.lengthUnit) +
               ").";
    return SectionOfShape("Pipe_Round",
                          [&](Field field) { return field == Field::P1 ? request.sideA : request.sideB; });
}

}  // namespace

SizeAnswer SizeFromRequest(const SizeRequest& request, const std::function<float()>& refreshDensity)
{
    using Status = SizeAnswer::Status;
    const bool mass = request.source == SizeSource::Mass;
    float density = 0;
    // The source value in kg or m3; the mass case reads the density once the mass is known.
    const auto source = [&] {
        const double v = ParseDecimal(request.value);
        if (mass) {
            const double m = ToBaseUnit(SizeMassUnits(), request.sourceUnit, v);
            density = refreshDensity();
            return m;
        }
        return ToBaseUnit(SizeVolumeUnits(), request.sourceUnit, v);
    };
    const LengthUnit lengthUnit = request.lengthUnit;
    switch (request.shape) {
    case SizeShape::Cube: {
        if (request.value.empty())
            return {};
        const double value = source();
        return {
            Status::Computed, mass ? CubeSideFromMass(value, density, lengthUnit) : CubeSide(value, lengthUnit), {}};
    }
    case SizeShape::Bar: {
        if (request.value.empty() || request.sideA.empty() || request.sideB.empty())
            return {};
        const double a = SideInMetres(ParseDecimal(request.sideA), lengthUnit);
        const double b = SideInMetres(ParseDecimal(request.sideB), lengthUnit);
        const double value = source();
        return {Status::Computed,
                mass ? BarLengthFromMass(value, a, b, density, lengthUnit) : BarLength(value, a, b, lengthUnit),
                {}};
    }
    case SizeShape::RoundBar:
    case SizeShape::RoundTube: {
        const bool tube = request.shape == SizeShape::RoundTube;
        if (request.value.empty() || request.sideA.empty() || (tube && request.sideB.empty()))
            return {};
        const std::variant<double, std::string> section = RoundSection(request);
        if (const auto* refusal = std::get_if<std::string>(&section))
            return {Status::Refused, 0, *refusal};
        const double value = source();
        const double cubicMetres = mass ? Checked([&] { return value / density; }) : value;
        return {Status::Computed, SectionLength(cubicMetres, std::get<double>(section), lengthUnit), {}};
    }
    }
    return {};
}

}  // namespace quillet
