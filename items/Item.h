#pragma once

#include "common/Money.h"
#include "prices/PriceBasis.h"
#include "shapes/VolumeFormulas.h"
#include "units/LengthUnits.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillet {

struct DisplayUnits;

// One item from its inputs to its booking, the same whether ADD or SUBTRACT reads it from the dimension panel or the
// import reads it from a row of an item list:
//   ItemInputs (PanelInputs, or a row of the list) → ComputeItem → BookItem (totals/Booking.h).

// Every input of one item, so that an item list written out can be booked again and give the same numbers.
struct ItemInputs {
    char sign = '+';
    std::string category;  // text of the category list
    std::string material;  // empty when no material was selected
    float density = 0;     // kg/m3: the working density the item's mass was computed with
    std::string shape;     // the shape's name (its key)
    std::string family;    // profile shapes only
    std::string size;      // standard sizes only
    // Name (the caption without its " =", see DimensionName) and the text exactly as typed, in panel order; a
    // standard size has its length only.
    std::vector<std::pair<std::string, std::string>> dimensions;
    LengthUnit unit = LengthUnit::Millimeter;
    int32_t quantity = 1;
    // A price the item brings itself (an item list's price and price_basis columns): it stands for the price list's.
    std::optional<Money> price;
    PriceBasis priceBasis = PriceBasis::PerKilogram;
};

// Text of the "Missing Dimensions" box of ADD and SUBTRACT.
inline constexpr std::string_view kMissingDimensions = kWarningData;

// The input name of a dimension caption: "Width =" gives "Width" (a view into the caption).
std::string_view DimensionName(std::string_view caption);

// The quantity field read as a decimal integer; anything that is not one (empty, "2.5", "abc", beyond 32 bits)
// gives 1.
int32_t ParseQuantity(std::string_view text);

// What the dimension panel holds when ADD or SUBTRACT is pressed.
struct PanelTexts {
    std::string shape;       // the shape caption
    std::string family;      // selected item of the family list (profile shapes)
    std::string size;        // selected standard size
    std::string lengthText;  // text of the standard-size length field
    FieldText text;          // texts of the dimension edits
    LengthUnit unit = LengthUnit::Millimeter;
    int32_t quantity = 1;  // already normalised
};

// The inputs the panel gives for its shape: the texts of the fields the shape shows, in panel order, or for a
// standard size its length; the family of a profile shape and the size of a standard size. Sign and material are
// the caller's.
ItemInputs PanelInputs(const PanelTexts& panel);

// An item's inputs computed: standard sizes of the profiles from their unit weight, everything else from the shape's
// formula. A dimension the inputs do not name reads as empty.
struct ComputedItem {
    VolumeOutcome::Status status = VolumeOutcome::Status::Missing;
    std::string_view warning;  // Warning: text of the "Warning" box
    double cubicMetres = 0;    // Computed: the volume in m3, quantity included
    // Computed: the outer surface of all its pieces in m², quantity included and, like the volume, without the sign
    // of the booking (the totals take a SUBTRACT row's off); nothing when the shape's surface has no value for these
    // inputs, which never stops the item.
    std::optional<double> squareMetres;
};

// Throws Fault as ComputeVolume does, and for a volume that cannot be converted to m3.
ComputedItem ComputeItem(const ItemInputs& inputs);

// The heading and dimension lines of an item's block, for the inputs of a computed item: the shape's heading and a
// line per field as typed, or for a standard size its label and length. Only the report needs them, so an item is
// computed without them.
std::vector<std::string> ShapeLines(const ItemInputs& inputs);

// The material as the block of a booked item shows it, read when the item is booked.
struct ItemMaterial {
    float density = 0;         // kg/m3, the working density the mass is computed with
    std::string densityLabel;  // the density as displayed
    int densityUnit = 0;       // selected density unit, -1 for none (the block then has no material line)
};

// The lines of a booked item's block after its sign line (material, shape lines, quantity, weight and volume), its
// mass (kg) and volume (m3) divided as the displays divide them, handed to `line` as ItemBlock hands them: what
// BookItem appends to the report, and what weighing a list writes.
void BookedItemBlock(const ItemInputs& record, const ItemMaterial& material, double itemMass, double itemVolume,
                     const DisplayUnits& units,
                     const std::function<void(std::initializer_list<std::string_view>)>& line);

// One line naming the item for the result lists' tool tips, e.g. "I-Beam: 200 x 100 x 5.6 x 8.5 mm, 6000 mm, ×1" or
// "BAR(Round): Diameter = 10, Length = 1000 mm, ×2".
std::string ItemCaption(const ItemInputs& item);

}  // namespace quillet
