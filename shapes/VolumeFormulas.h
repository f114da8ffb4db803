#pragma once

#include "common/Messages.h"
#include "shapes/ShapeCatalogue.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

// The text of an edit field exactly as typed.
using FieldText = std::function<std::string(Field)>;

struct VolumeOutcome {
    enum class Status {
        Computed,  // volume holds the item's volume
        Missing,   // a required field is empty, or the shape has no formula ("Missing Dimensions")
        Warning,   // a tank level failed its check; warning holds the text
    } status;
    double volume = 0;         // in the cube of the selected length unit, quantity included
    std::string_view warning;  // Warning only: kWarningDimensions or kWarningData
    // Computed only: the outer surface of one piece in the square of the selected length unit, or nothing when the
    // shape's surface formula has no finite value for these inputs (an oblong with one end inside the other). The
    // surface never stops an item: it is an addition to what ADD and SUBTRACT always computed.
    std::optional<double> surface;
};

// The inputs of the shape's formula in the order they are checked and read: the shape's rows, except that bars and
// wires take their length first. Empty for a shape without a formula (a name not in the catalogue). For the profile
// shapes, the inputs of the "Free-Size" formula.
std::span<const Field> InputsInCheckOrder(const ShapeInfo& shape);

// Checks the shape's inputs for empty texts and reads them with ParseDecimal in check order, runs the tank level
// checks, then evaluates the formula as written, left to right, with its own decimal constants, and the surface
// formula with the same inputs. A text of blanks
// is not empty: it reaches ParseDecimal and fails there. Bars and wires check and read their length before looking
// at the other inputs; every other shape checks all inputs before it reads any.
// Throws Fault: Conversion for an unreadable text, InvalidOperation / DivisionByZero / Overflow when the volume
// formula raises that floating-point exception (the surface formula's exceptions leave the surface empty).
VolumeOutcome ComputeVolume(const ShapeInfo& shape, const FieldText& text, int32_t quantity);

}  // namespace quillet
