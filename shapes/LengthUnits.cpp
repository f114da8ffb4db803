#include "shapes/LengthUnits.h"

#include <iterator>

namespace quillet {

namespace {

constexpr std::string_view kNames[] = {"millimeter", "centimeter", "meter", "inch", "foot", "yard"};

static_assert(std::size(kNames) == static_cast<std::size_t>(LengthUnit::None));

}  // namespace

std::span<const std::string_view> LengthUnitNames()
{
    return kNames;
}

LengthUnit LengthUnitAtRow(int row)
{
    if (row < 0 || row >= static_cast<int>(LengthUnit::None))
        return LengthUnit::None;
    return static_cast<LengthUnit>(row);
}

// The switches below name every unit and have no default, so a unit added to the enum without its conversions is
// a compiler warning rather than a silent "unchanged".

double MetresPerUnit(LengthUnit unit)
{
    switch (unit) {
    case LengthUnit::Millimeter:
        return 0.001;
    case LengthUnit::Centimeter:
        return 0.01;
    case LengthUnit::Inch:
        return 0.0254;
    case LengthUnit::Foot:
        return 0.3048;
    case LengthUnit::Yard:
        return 0.9144;
    case LengthUnit::Meter:
    case LengthUnit::None:
        break;
    }
    return 1;
}

double CubicUnitToCubicMetres(double volume, LengthUnit unit)
{
    switch (unit) {
    case LengthUnit::Millimeter:
        return volume / 1000000000;
    case LengthUnit::Centimeter:
        return volume / 1000000;
    case LengthUnit::Inch:
        return volume * 0.0254 * 0.0254 * 0.0254;
    case LengthUnit::Foot:
        return volume * 0.3048 * 0.3048 * 0.3048;
    case LengthUnit::Yard:
        return volume * 0.9144 * 0.9144 * 0.9144;
    case LengthUnit::Meter:
    case LengthUnit::None:
        break;
    }
    return volume;
}

double CubicMetresToCubicUnit(double volume, LengthUnit unit)
{
    switch (unit) {
    case LengthUnit::Millimeter:
        return volume * 1000000000;
    case LengthUnit::Centimeter:
        return volume * 1000000;
    case LengthUnit::Inch:
        return volume / 1.6387064e-5;
    case LengthUnit::Foot:
        return volume / 0.028316846592;
    case LengthUnit::Yard:
        return volume / 0.764554857984;
    case LengthUnit::Meter:
    case LengthUnit::None:
        break;
    }
    return volume;
}

double LengthToMetres(double length, LengthUnit unit)
{
    switch (unit) {
    case LengthUnit::Millimeter:
        return length / 1000;
    case LengthUnit::Centimeter:
        return length / 100;
    case LengthUnit::Inch:
        return length * 0.0254;
    case LengthUnit::Foot:
        return length * 0.3048;
    case LengthUnit::Yard:
        return length * 0.9144;
    case LengthUnit::Meter:
    case LengthUnit::None:
        break;
    }
    return length;
}

}  // namespace quillet
