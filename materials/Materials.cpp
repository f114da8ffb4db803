#include "materials/Materials.h"

#include "common/NumberFormat.h"

#include <algorithm>
#include <array>

namespace quillet {

namespace {

constexpr std::array<MaterialCategory, 11> kCategories{{
    {"Metal & Alloy", "metal.ini", 89},
    {"Non-metal", "non-metal.ini", 0},
    {"Liquid", "liquid.ini", 23},
    {"Gas", "gas.ini", 1},  // densities stored in thousandths of kg/m3
    {"Stone & Mineral", "stone.ini", 27},
    {"Wood (dry)", "wood.ini", 0},
    {"Construction", "construction.ini", 7},
    {"Fabric", "fabric.ini", 3},
    {"Food", "food.ini", 7},
    {"Other", "other.ini", 11},
    {"User defined", "user.ini", 0},
}};

constexpr std::array<DensityUnit, 4> kDensityUnits{{
    {" kg/m3", " kg/m3"},
    {" lb/in3", " lb/in3"},
    {" lb/ft3 ", " lb/ft3"},
    {" lb/yd3", " lb/yd3"},
}};

std::string EntryKey(int i)
{
    return std::to_string(i);
}

}  // namespace

int MaterialCount(const KeyFile& file)
{
    const int count = file.ReadInteger(kCountSection, kCountKey, 0);
    if (count < 1)
        return 0;
    const long highest = std::max(file.HighestNumberedKey(kNameSection), file.HighestNumberedKey(kDensitySection));
    return static_cast<int>(std::min<long>(count, highest + 1));
}

std::span<const MaterialCategory> MaterialCategories()
{
    return kCategories;
}

std::span<const DensityUnit> DensityUnits()
{
    return kDensityUnits;
}

double DensityInUnit(double d, int unit)
{
    switch (unit) {
    case 1:
        return d * 3.61273e-5;
    case 2:
        return d * 0.0624279606;
    case 3:
        return d / 0.593276;
    default:
        return d;
    }
}

double DensityFromUnit(double v, int unit)
{
    switch (unit) {
    case 1:
        return v / 3.61273e-5;
    case 2:
        return v / 0.0624279606;
    case 3:
        return v * 0.593276;
    default:
        return v;
    }
}

std::vector<std::string> ReadMaterialNames(const KeyFile& file)
{
    const int count = MaterialCount(file);
    std::vector<std::string> names;
    names.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        names.push_back(file.ReadString(kNameSection, EntryKey(i), EntryKey(i)));
    return names;
}

std::vector<double> ReadUserDensities(const KeyFile& file)
{
    const int count = MaterialCount(file);
    std::vector<double> densities;
    densities.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        densities.push_back(file.ReadFloat(kDensitySection, EntryKey(i), 1.0));
    return densities;
}

DensityReading ReadMaterialDensity(const KeyFile& file, int category, int entry, int unit)
{
    DensityReading reading{0, "0"};
    if (entry < 0)
        return reading;
    std::string plainLabel;
    if (category == kUserCategory) {
        double u = 0;
        if (file.ReadInteger(kCountSection, kCountKey, 0) > 0)
            u = file.ReadFloat(kDensitySection, EntryKey(entry), 0);
        reading.kgPerCubicMetre = u;
        plainLabel = FormatGeneral(u);
    } else {
        const int r = file.ReadInteger(kDensitySection, EntryKey(entry), 0);
        if (category == kGasCategory) {
            reading.kgPerCubicMetre = r / 1000.0;
            plainLabel = FormatGeneral(r / 1000.0);
        } else {
            reading.kgPerCubicMetre = r;
            plainLabel = std::to_string(r);
        }
    }
    if (unit == 0)
        reading.label = plainLabel;
    else if (unit >= 1 && unit <= 3)
        reading.label = FormatFixed(DensityInUnit(reading.kgPerCubicMetre, unit), 9, 3);
    return reading;
}

std::string DensityUnitLabel(float currentDensity, int unit)
{
    return FormatFixed(DensityInUnit(currentDensity, unit), 9, 3);
}

std::string UserDensityLabel(double kgPerCubicMetre, int unit)
{
    return FormatGeneral(DensityInUnit(kgPerCubicMetre, unit));
}

}  // namespace quillet
