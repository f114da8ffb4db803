#pragma once

#include "shapes/LengthUnits.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

// The quantity field read as a decimal integer; anything that is not one (empty, "2.5", "abc", beyond 32 bits)
// gives 1.
int32_t ParseQuantity(std::string_view text);

// What the report block of one committed item is made of.
struct ItemBlockParts {
    std::string materialName;             // empty when no material is selected
    std::string densityLabel;             // the density as displayed
    int densityUnit = 0;                  // selected density unit, -1 for none (then no material line)
    std::vector<std::string> shapeLines;  // heading and dimension lines
    std::string quantityText;             // already normalised
    double massInUnit = 0;
    std::string massUnit;
    double volumeInUnit = 0;
    std::string volumeUnit;
};

std::vector<std::string> ItemBlock(const ItemBlockParts& parts);

// The standard-size branch of the five profiles: volume in the cube of the selected length unit, from the unit
// weight (kg/m at 7860 kg/m3), the length typed in that unit and the quantity.
double StandardSizeVolume(double unitWeight, double length, LengthUnit lengthUnit, int32_t quantity);

// Its two item lines: "H-Beam: <label> mm" and "Length = <text> (<unit>)".
std::vector<std::string> StandardSizeLines(std::string_view shape, std::string_view label, std::string_view lengthText,
                                           std::string_view unitName);

}  // namespace quillet
