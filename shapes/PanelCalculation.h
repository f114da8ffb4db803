#pragma once

#include "shapes/LengthUnits.h"
#include "shapes/VolumeFormulas.h"
#include "totals/ItemsCsv.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

// Text of the "Missing Dimensions" box of ADD and SUBTRACT.
inline constexpr std::string_view kMissingDimensions = kWarningData;

// What the dimension panel holds when ADD or SUBTRACT is pressed.
struct PanelState {
    std::string shapeName;                     // the shape caption
    std::string family;                        // selected item of the family list (profile shapes)
    std::string size;                          // selected standard size
    std::string lengthCaption;                 // caption of the standard-size length field
    std::string lengthText;                    // text of the standard-size length field
    FieldText text;                            // texts of the dimension edits
    LengthUnit unit = LengthUnit::Millimeter;  // length unit and its name
    std::string unitName;
    int32_t quantity = 1;  // already normalised
};

// The panel's item before it is booked.
struct PanelItem {
    VolumeOutcome::Status status = VolumeOutcome::Status::Missing;
    double volume = 0;                    // Computed: in the cube of the length unit, quantity included
    std::string_view warning;             // Warning: text of the "Warning" box
    std::vector<std::string> shapeLines;  // Computed: heading and dimension lines of the item block
    // Computed: shape, family, size, dimensions, unit and quantity of the item's inputs.
    ItemInputs inputs;
};

// The calculation of ADD and SUBTRACT up to the commit: standard sizes of the profiles from their unit weight,
// everything else from the shape's formula. Throws Fault as ComputeVolume does.
PanelItem CalculatePanel(const PanelState& panel);

}  // namespace quillet
