#include "shapes/LengthUnits.h"

namespace quillet {

namespace {

enum Unit { Millimeter, Centimeter, Meter, Inch, Foot, Yard };

constexpr std::string_view kNames[] = {"millimeter", "centimeter", "meter", "inch", "foot", "yard"};

}  // namespace

std::span<const std::string_view> LengthUnitNames()
{
    return kNames;
}

double MetresPerUnit(int unit)
{
    switch (unit) {
    case Millimeter:
        return 0.001;
    case Centimeter:
        return 0.01;
    case Inch:
        return 0.0254;
    case Foot:
        return 0.3048;
    case Yard:
        return 0.9144;
    case Meter:
    default:
        return 1;
    }
}

double CubicUnitToCubicMetres(double volume, int unit)
{
    switch (unit) {
    case Millimeter:
        return volume / 1000000000;
    case Centimeter:
        return volume / 1000000;
    case Inch:
        return volume * 0.0254 * 0.0254 * 0.0254;
    case Foot:
        return volume * 0.3048 * 0.3048 * 0.3048;
    case Yard:
        return volume * 0.9144 * 0.9144 * 0.9144;
    default:
        return volume;
    }
}

double CubicMetresToCubicUnit(double volume, int unit)
{
    switch (unit) {
    case Millimeter:
        return volume * 1000000000;
    case Centimeter:
        return volume * 1000000;
    case Inch:
        return volume / 1.6387064e-5;
    case Foot:
        return volume / 0.028316846592;
    case Yard:
        return volume / 0.764554857984;
    default:
        return volume;
    }
}

double LengthToMetres(double length, int unit)
{
    switch (unit) {
    case Millimeter:
        return length / 1000;
    case Centimeter:
        return length / 100;
    case Inch:
        return length * 0.0254;
    case Foot:
        return length * 0.3048;
    case Yard:
        return length * 0.9144;
    default:
        return length;
    }
}

}  // namespace quillet
