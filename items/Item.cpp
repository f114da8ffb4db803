/*
 * Turns the typed texts of one item into a volume and surface, and into the lines that describe
 * it. PanelInputs packs the panel's texts into an ItemInputs, and ComputeItem reads that record: a
 * profile's standard size goes through its table row, everything else through the shape's formula,
 * and both paths meet at the conversion to cubic metres. ShapeLines, BookedItemBlock and
 * ItemCaption word the same record without computing it again. Dimensions are matched by the name
 * DimensionName makes of a caption, so writing and reading a record must both go through it.
 */
#include "items/Item.h"

#include "common/Digits.h"
#include "common/Fault.h"
#include "common/NumberFormat.h"
#include "common/Text.h"
#include "items/Report.h"
#include "profiles/ProfileTable.h"
#include "units/UnitTables.h"

#include <array>
#include <limits>
#include <span>
#include <vector>

namespace quillet {

namespace {

// The text of each dimension edit, found by the name the inputs give it (views into the inputs).
// The input names of every shape's fields (the captions without " ="), worked out once.
std::span<const std::string_view> FieldNames(const ShapeInfo& shape)
{
    // Built on the first call and then shared. The names are views into the captions of Shapes(),
    // so those texts must stay in place for as long as this table is used.
    static const std::vector<std::vector<std::string_view>> names = [] {
        std::vector<std::vector<std::string_view>> all;
        for (const ShapeInfo& each : Shapes()) {
            std::vector<std::string_view>& of = all.emplace_back();
            for (const PanelRow& row : each.rows)
                of.push_back(DimensionName(row.caption));
        }
        return all;
    }();
    // The lists were appended in the order of Shapes(), so this holds only while a shape's index
    // is its position there.
    return names[static_cast<std::size_t>(shape.index)];
}

// The text of each dimension edit, found by the name the inputs give it (views into the inputs): the first entry of
// that name. The inputs name the fields in panel order as a rule (the window and an exported list do), so while they
// do, each name is where its field is, and no entry before it can have its name (a shape's names differ).
std::array<std::string_view, 10> FieldTexts(const ShapeInfo& shape, const ItemInputs& inputs)
{
    // Starts as empty views, so a field the inputs do not name reads as empty text.
    std::array<std::string_view, 10> texts;
    const std::span<const std::string_view> names = FieldNames(shape);
    const auto& dimensions = inputs.dimensions;
    bool inPanelOrder = true;
    for (std::size_t i = 0; i < shape.rows.size(); ++i) {
        std::string_view& text = texts[static_cast<std::size_t>(shape.rows[i].field)];
        // Once false it stays false. For fields A, B, C given as A, C, B, the first is taken by
        // position; B and C are both searched for from the start.
        inPanelOrder = inPanelOrder && i < dimensions.size() && dimensions[i].first == names[i];
        if (inPanelOrder) {
            text = dimensions[i].second;
            continue;
        }
        for (const auto& [given, typed] : dimensions) {
            if (given == names[i]) {
                text = typed;
                break;
            }
        }
    }
    return texts;
}

// An absent length and a blank one both come back empty, which ComputeItem treats alike as
// missing.
std::string_view StandardSizeLength(const ItemInputs& inputs)
{
    const std::string_view name = DimensionName(kStandardSizeLengthCaption);
    for (const auto& [given, text] : inputs.dimensions)
        if (given == name)
            return text;
    return {};
}

// An empty family of a profile shape counts as a standard size too, since only the one name is
// excluded.
bool IsStandardSize(const ShapeInfo& shape, std::string_view family)
{
    // Any family but "Free-Size": for the tee bar that is "Standard", the only other item of its list.
    return shape.kind == PanelKind::Profile && family != kFreeSizeFamily;
}

}  // namespace

// Trimmed twice: first so that the "=" is the last character, then to drop the space before it.
// "Width = " becomes "Width =", "Width " and at last "Width".
std::string_view DimensionName(std::string_view caption)
{
    caption = Trim(caption);
    if (!caption.empty() && caption.back() == '=')
        caption.remove_suffix(1);
    return Trim(caption);
}

// Skips leading spaces, takes at most one sign and leaves the rest to ReadDigits. Only unreadable
// text falls back to 1: "-3" stays -3, so callers must not count on a positive result.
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
    // A negative number may reach one further than a positive one: 2147483648 against 2147483647.
    const uint64_t bound = std::numeric_limits<int32_t>::max() + uint64_t{negative};
    const std::optional<uint64_t> value = ReadDigits(text.substr(i), bound);
    if (!value)
        return 1;
    // Negated as unsigned, because 2147483648 does not fit an int32_t before its sign is applied;
    // 0u - 2147483648 wraps to the bits of -2147483648.
    const auto bits = static_cast<uint32_t>(*value);
    return static_cast<int32_t>(negative ? 0u - bits : bits);
}

// An unknown shape keeps its name, unit and quantity but gets no dimensions. The size is filled in
// only for a standard size, and ItemCaption relies on that to tell the two kinds apart.
ItemInputs PanelInputs(const PanelTexts& panel)
{
    ItemInputs inputs;
    inputs.shape = panel.shape;
    inputs.unit = panel.unit;
    inputs.quantity = panel.quantity;
    const ShapeInfo* shape = FindShape(panel.shape);
    if (!shape)
        return inputs;
    if (shape->kind == PanelKind::Profile)
        inputs.family = panel.family;
    if (IsStandardSize(*shape, panel.family)) {
        inputs.size = panel.size;
        inputs.dimensions.emplace_back(DimensionName(kStandardSizeLengthCaption), panel.lengthText);
        return inputs;
    }
    for (const PanelRow& row : shape->rows)
        inputs.dimensions.emplace_back(DimensionName(row.caption), panel.text(row.field));
    return inputs;
}

// The item starts out as Missing, so the early returns for an unknown shape or an empty length
// report missing dimensions without setting a status.
ComputedItem ComputeItem(const ItemInputs& inputs)
{
    ComputedItem item;
    const ShapeInfo* shape = FindShape(inputs.shape);
    if (!shape)
        return item;
    double volume = 0;  // in the cube of the length unit
    if (IsStandardSize(*shape, inputs.family)) {
        const std::string_view lengthText = StandardSizeLength(inputs);
        if (lengthText.empty())
            return item;
        const double length = ParseDecimal(lengthText);
        // The label's weight and its surface come from one row (ProfileUnitWeight's, found once).
        const ProfileRow* row = WeighingRow(shape->name, inputs.size);
        // A size with no table row goes on with 0 kg per metre and no surface; the item still ends
        // as Computed.
        volume = StandardSizeVolume(row ? row->kgPerMetre : 0.0, length, inputs.unit, inputs.quantity);
        if (row)
            item.squareMetres = StandardSizeSurface(*row, length, inputs.unit, inputs.quantity);
    } else {
        const std::array<std::string_view, 10> texts = FieldTexts(*shape, inputs);
        // Refers to the local texts, which are themselves views into inputs, so it must not be
        // kept beyond this call.
        const FieldText text = [&texts](Field field) { return std::string(texts[static_cast<std::size_t>(field)]); };
        const VolumeOutcome outcome = ComputeVolume(*shape, text, inputs.quantity);
        item.status = outcome.status;
        item.warning = outcome.warning;
        if (outcome.status != VolumeOutcome::Status::Computed)
            return item;
        volume = outcome.volume;
        if (outcome.surface) {
            // The surface is that of one piece, so the quantity is multiplied in here, while
            // ComputeVolume was handed the quantity. Unfaulted keeps a failing conversion from
            // stopping the item, unlike Checked below.
            item.squareMetres = Unfaulted([&] {
                return SquareUnitToSquareMetres(*outcome.surface * static_cast<double>(inputs.quantity), inputs.unit);
            });
        }
    }
    item.cubicMetres = Checked([&] { return CubicUnitToCubicMetres(volume, inputs.unit); });
    // Set only after the conversion has succeeded; the standard-size path has no other place that
    // sets it.
    item.status = VolumeOutcome::Status::Computed;
    return item;
}

// Chooses between standard size and formula by the same test as ComputeItem, so the lines describe
// what was computed. An unknown shape gives no lines.
std::vector<std::string> ShapeLines(const ItemInputs& inputs)
{
    const ShapeInfo* shape = FindShape(inputs.shape);
    if (!shape)
        return {};
    const std::string_view unitName = LengthUnitInfo(inputs.unit).name;
    if (IsStandardSize(*shape, inputs.family))
        return StandardSizeLines(shape->name, inputs.size, StandardSizeLength(inputs), unitName);
    const std::array<std::string_view, 10> texts = FieldTexts(*shape, inputs);
    const FieldText text = [&texts](Field field) { return std::string(texts[static_cast<std::size_t>(field)]); };
    std::vector<std::string> lines = DimensionLines(*shape, text, unitName);
    lines.emplace(lines.begin(), shape->heading);
    return lines;
}

namespace {

// Most of the parts are views, so record, shapeLines, material and units must outlive the result.
// The quantity is an owned string because its text is made here.
ItemBlockParts BookedBlockParts(const ItemInputs& record, std::span<const std::string> shapeLines,
                                const ItemMaterial& material, double itemMass, double itemVolume,
                                const DisplayUnits& units)
{
    ItemBlockParts parts;
    parts.materialName = record.material;
    parts.densityLabel = material.densityLabel;
    parts.densityUnit = material.densityUnit;
    parts.shapeLines = shapeLines;
    parts.quantityText = std::to_string(record.quantity);
    // Divided as the displays divide, so the block shows what Edit7 and Edit10 show.
    parts.massInUnit = itemMass / units.massFactor;
    parts.massUnit = units.massUnit;
    parts.volumeInUnit = itemVolume / units.volumeFactor;
    parts.volumeUnit = units.volumeUnit;
    return parts;
}

}  // namespace

void BookedItemBlock(const ItemInputs& record, const ItemMaterial& material, double itemMass, double itemVolume,
                     const DisplayUnits& units,
                     const std::function<void(std::initializer_list<std::string_view>)>& line)
{
    // Held in a local because the parts only span these lines while ItemBlock hands them on.
    const std::vector<std::string> shapeLines = ShapeLines(record);
    ItemBlock(BookedBlockParts(record, shapeLines, material, itemMass, itemVolume, units), line);
}

// Tells a standard size by its size text, without looking up the shape, and takes the first
// dimension as its length.
std::string ItemCaption(const ItemInputs& item)
{
    const std::string_view symbol = LengthUnitInfo(item.unit).symbol;
    std::string caption;
    if (!item.size.empty()) {
        const std::string_view length = item.dimensions.empty() ? std::string_view() : item.dimensions[0].second;
        // Only the heading line is used; the length follows in a shorter form, with the unit's
        // symbol instead of its name.
        caption = StandardSizeLines(item.shape, item.size, length, LengthUnitInfo(item.unit).name)[0];
        caption += ", ";
        caption += length;
        caption += ' ';
        caption += symbol;
    } else {
        const ShapeInfo* shape = FindShape(item.shape);
        // A shape not in the table is captioned with its own name. A closing colon is cut off and
        // one added back, so headings with and without it end up alike.
        std::string_view heading = shape ? shape->heading : std::string_view(item.shape);
        if (!heading.empty() && heading.back() == ':')
            heading.remove_suffix(1);
        caption = heading;
        caption += ':';
        for (std::size_t i = 0; i < item.dimensions.size(); ++i) {
            caption += i ? ", " : " ";
            caption += item.dimensions[i].first;
            caption += " = ";
            caption += item.dimensions[i].second;
        }
        caption += ' ';
        caption += symbol;
    }
    caption += ", \xC3\x97";  // "×"
    caption += std::to_string(item.quantity);
    return caption;
}

}  // namespace quillet
