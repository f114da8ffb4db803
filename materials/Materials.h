#pragma once

#include "common/KeyFile.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

struct MaterialCategory {
    std::string_view text;  // item of the category list
    std::string_view file;  // key file beside the program
    int defaultEntry;       // selected after the list is loaded
};

// The sections of a material key file (the category files and user.ini): "[Count]" holds the entry count under
// the key "Count", "[Name]" and "[Density]" hold each entry under its number.
inline constexpr std::string_view kCountSection = "Count";
inline constexpr std::string_view kCountKey = "Count";
inline constexpr std::string_view kNameSection = "Name";
inline constexpr std::string_view kDensitySection = "Density";

inline constexpr int kGasCategory = 3;
inline constexpr int kUserCategory = 10;

std::span<const MaterialCategory> MaterialCategories();

struct DensityUnit {
    std::string_view text;    // item of the density-unit lists, blanks included
    std::string_view suffix;  // as written after the density in a report
};
std::span<const DensityUnit> DensityUnits();

// A density in kg/m3 expressed in density unit `unit` (0..3), and the reverse for an entered value.
double DensityInUnit(double kgPerCubicMetre, int unit);
double DensityFromUnit(double value, int unit);

// The number of entries of a material key file: its "Count", bounded by the highest entry number that has a "Name"
// or "Density" key, plus one.
int MaterialCount(const KeyFile& file);

// Names of a material key file in entry order. The entry count is bounded by the highest entry number that has a
// "Name" or "Density" key, plus one: a "Count" far beyond what the file holds must not fill a list of millions.
std::vector<std::string> ReadMaterialNames(const KeyFile& file);

// Densities of user.ini in kg/m3, entry order; a missing or unreadable density reads as 1.0.
std::vector<double> ReadUserDensities(const KeyFile& file);

struct DensityReading {
    double kgPerCubicMetre = 0;  // before rounding to the 32-bit working density
    std::string label;           // text of the density display
};

// The material-selection step's reading: density of entry `entry` (-1 for none) of `category` from its key file, and
// its display text in density unit `unit` (-1 for none).
DensityReading ReadMaterialDensity(const KeyFile& file, int category, int entry, int unit);

// Density display after a change of unit: always the fixed format.
std::string DensityUnitLabel(float currentDensity, int unit);

// Density display after a removal of a user material: general format in every unit.
std::string UserDensityLabel(double kgPerCubicMetre, int unit);

}  // namespace quillet
