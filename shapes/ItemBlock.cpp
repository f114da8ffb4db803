#include "shapes/ItemBlock.h"

#include "common/Fault.h"
#include "common/NumberFormat.h"
#include "materials/Materials.h"
#include "shapes/LengthUnits.h"

#include <limits>

namespace quillet {

int32_t ParseQuantity(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size())
        return 1;
    long long value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return 1;
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<long long>(std::numeric_limits<int32_t>::max()) + 1)
            return 1;
    }
    if (negative)
        value = -value;
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        return 1;
    return static_cast<int32_t>(value);
}

std::vector<std::string> ItemBlock(const ItemBlockParts& parts)
{
    std::vector<std::string> lines;
    if (parts.densityUnit >= 0 && parts.densityUnit < static_cast<int>(DensityUnits().size()))
        lines.push_back("Material: " + parts.materialName + "; Density: " + parts.densityLabel +
                        std::string(DensityUnits()[static_cast<size_t>(parts.densityUnit)].suffix));
    lines.insert(lines.end(), parts.shapeLines.begin(), parts.shapeLines.end());
    lines.push_back("Quantity: " + parts.quantityText);
    lines.push_back("Weight: " + FormatGeneral(parts.massInUnit) + " (" + parts.massUnit + ")");
    lines.push_back("Volume: " + FormatGeneral(parts.volumeInUnit) + " (" + parts.volumeUnit + ")");
    return lines;
}

double StandardSizeVolume(double unitWeight, double length, LengthUnit lengthUnit, int32_t quantity)
{
    return Checked([&] {
        const double metres = LengthToMetres(length, lengthUnit);
        // The unit weights are for steel of 7860 kg/m3.
        const double cubicMetres = unitWeight * metres * static_cast<double>(quantity) / 7860;
        return CubicMetresToCubicUnit(cubicMetres, lengthUnit);
    });
}

std::vector<std::string> StandardSizeLines(std::string_view shape, std::string_view label, std::string_view lengthText,
                                           std::string_view unitName)
{
    std::string head;
    if (shape == "Angle")
        head = "ANGLE: ";
    else if (shape == "Tee Bar")
        head = "TEE Bar: ";
    else
        head = std::string(shape) + ": ";  // "U-Channel: ", "H-Beam: ", "I-Beam: "
    return {head + std::string(label) + " mm",
            "Length = " + std::string(lengthText) + " (" + std::string(unitName) + ")"};
}

}  // namespace quillet
