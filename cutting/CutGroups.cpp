/*
 * Turns a job's items and the typed descriptions of bars and offcuts into the input of a cut plan.
 * GroupCutPieces sets aside items that are not cut from bars, reads the length of the others and
 * gathers those of one material and section into a group, in order of first appearance. Lengths of
 * pieces, bars and offcuts all pass through CutMicrometres and become whole micrometres, so
 * different units compare exactly. An unreadable piece length throws CutPlanRefused and a bad
 * stock or offcut text throws std::invalid_argument, while an item that is no bar piece is only
 * listed as skipped.
 */
#include "cutting/CutGroups.h"

#include "common/Digits.h"
#include "profiles/ProfileTable.h"
#include "shapes/ShapeCatalogue.h"
#include "units/LengthUnits.h"

#include <cmath>
#include <map>
#include <stdexcept>
#include <tuple>

namespace quillet {

namespace {

// A count of units times micrometres per unit needs more than 64 bits before it is divided.
__extension__ typedef __int128 Wide;

// Micrometres per unit, from the unit table's metres (exact for every unit it has: 25.4 mm an inch and so on).
std::int64_t MicrometresPer(LengthUnit unit)
{
    // Rounded because the product of two doubles may land just beside the whole number: 0.0254 *
    // 1e6 has to give exactly 25400.
    return std::llround(LengthUnitInfo(unit).metres * 1e6);
}

[[noreturn]] void RefuseLength(const std::string& where, const std::string& text, LengthUnit unit)
{
    std::string message = where;
    message += ": the length '";
    message += text;
    message += "' (";
    message += LengthUnitInfo(unit).name;
    message += ") is not a length a cut plan can take: a plain decimal number more than 0, to a micrometre at the "
               "finest.";
    throw CutPlanRefused(message);
}

// A metre's mass of the item's section: its weight over its pieces' length.
std::optional<double> KilogramsPerMetre(const ItemInputs& item, CutLength length)
{
    // The mass is extra information: an item whose volume cannot be computed leaves it unknown and
    // does not stop the grouping.
    try {
        const ComputedItem computed = ComputeItem(item);
        if (computed.status != VolumeOutcome::Status::Computed || item.quantity < 1)
            return std::nullopt;
        // The volume is that of all the item's pieces, so the length must be too. Two pieces of
        // 3000000 micrometres make 6 metres; 0.012 cubic metres at a density of 7850 weigh 94.2
        // kg, which is 15.7 kg per metre.
        const double metres = static_cast<double>(length) / 1e6 * item.quantity;
        const double kg = computed.cubicMetres * static_cast<double>(item.density) / metres;
        return std::isfinite(kg) && kg > 0 ? std::optional<double>(kg) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string GroupName(const ItemInputs& item, const std::vector<std::pair<std::string, std::string>>& section)
{
    std::string name =
        item.material.empty() ? "density " + std::to_string(std::lround(item.density)) + " kg/m3" : item.material;
    name += ": ";
    name += item.shape;
    if (!item.size.empty()) {
        // A standard size by its designation, "HEA 200", as the size list's note names it.
        std::string_view size = item.size;
        // The label stays in the name when no row matches or the row has no designation.
        for (const ProfileRow* row : ProfileFamilyRows(item.shape, item.family))
            if (row->label == item.size && !row->designation.empty())
                size = row->designation;
        name += " ";
        name += size;
        return name;
    }
    for (const auto& [dimension, text] : section) {
        name += " ";
        name += dimension;
        name += '=';
        name += text;
    }
    // The dimensions are written as typed, so they mean nothing without the item's unit; a
    // standard size has returned above without one.
    name += " ";
    name += LengthUnitInfo(item.unit).symbol;
    return name;
}

}  // namespace

// Reads the digits as one whole number and a power of ten, with no floating point. "1.5" inches
// becomes 15 over 10, and 15 * 25400 / 10 gives 38100 micrometres. Signs, exponents and spaces are
// refused; ".5" and "5." are accepted.
std::optional<CutLength> CutMicrometres(std::string_view text, LengthUnit unit)
{
    std::int64_t whole = 0;
    std::int64_t scale = 1;  // 10 to the number of digits after the point
    bool point = false, digits = false;
    for (const char c : text) {
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        // A second point ends here too. The bounds are tested before the next digit is added, so
        // neither number grows far past kCutMaxLength; a very long run of zeros after the point is
        // therefore refused as well.
        if (c < '0' || c > '9' || whole > kCutMaxLength || scale > kCutMaxLength)
            return std::nullopt;
        whole = whole * 10 + (c - '0');
        digits = true;
        if (point)
            scale *= 10;
    }
    if (!digits)
        return std::nullopt;
    // whole / scale units, each MicrometresPer(unit) micrometres; sizes bounded above, so this fits.
    const Wide micro = static_cast<Wide>(whole) * MicrometresPer(unit);
    // A remainder means a length finer than a micrometre, which is refused and not rounded: 0.0001
    // mm is 1 * 1000 over 10000.
    if (micro % scale != 0)
        return std::nullopt;
    const auto length = static_cast<CutLength>(micro / scale);
    if (length <= 0 || length > kCutMaxLength)
        return std::nullopt;
    return length;
}

namespace {

// A count of bars or offcuts on hand as --stock and --offcut give it: a whole number from 0 to kCutMaxStockCount.
std::int64_t ReadOnHandCount(std::string_view count)
{
    const std::optional<uint64_t> n = ReadDigits(count, static_cast<uint64_t>(kCutMaxStockCount));
    if (!n)
        throw std::invalid_argument("the count on hand '" + std::string(count) + "' is not a whole number from 0 to " +
                                    std::to_string(kCutMaxStockCount));
    return static_cast<std::int64_t>(*n);
}

CutLength ReadOnHandLength(std::string_view length, std::string_view what, LengthUnit unit)
{
    const std::optional<CutLength> micrometres = CutMicrometres(length, unit);
    if (!micrometres)
        throw std::invalid_argument(std::string(what) + " '" + std::string(length) +
                                    "' is not a plain decimal number of " + std::string(LengthUnitInfo(unit).name) +
                                    "s more than 0");
    return *micrometres;
}

}  // namespace

CutStock ReadCutStock(std::string_view text, LengthUnit unit)
{
    std::optional<Money> price;
    bool perMetre = false;
    if (const std::size_t at = text.find('@'); at != std::string_view::npos) {
        std::string_view priceText = text.substr(at + 1);
        if (priceText.ends_with("/m")) {
            perMetre = true;
            priceText.remove_suffix(2);
        }
        price = Money::Parse(priceText, '.');  // throws std::invalid_argument quoting the text
        if (price->IsNegative())
            throw std::invalid_argument("the price '" + std::string(priceText) + "' is below 0");
        text = text.substr(0, at);
    }
    const std::size_t colon = text.find(':');
    CutStock stock;
    stock.length = ReadOnHandLength(text.substr(0, colon), "the stock length", unit);
    stock.price = price;
    stock.pricePerMetre = perMetre;
    // Without a colon the count keeps the default CutStock gives it, and the substr above has
    // taken the whole text as the length.
    if (colon != std::string_view::npos)
        stock.onHand = ReadOnHandCount(text.substr(colon + 1));
    return stock;
}

CutOffcutOnHand ReadCutOffcut(std::string_view text, LengthUnit unit)
{
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        throw std::invalid_argument("'" + std::string(text) +
                                    "' gives no count: an offcut on hand is LENGTH:COUNT, e.g. 2500:3");
    return {ReadOnHandLength(text.substr(0, colon), "the offcut length", unit),
            ReadOnHandCount(text.substr(colon + 1))};
}

std::optional<std::string> PriceListStockPrice(const PriceList& prices, const CutPieceGroup& group)
{
    const SizePrice* price = prices.FindSizePrice(group.shape, group.family, group.size);
    if (!price || (price->basis != PriceBasis::PerMetre && price->basis != PriceBasis::PerPiece))
        return std::nullopt;
    // The suffix is the one ReadCutStock looks for at the end of a price. Sizes priced on another
    // basis have returned nothing above, as if they had no price.
    return price->price.Text() + (price->basis == PriceBasis::PerMetre ? "/m" : "");
}

// `labels` must hold at least one entry for each item, as both are read with the same index.
CutPieces GroupCutPieces(std::span<const ItemInputs> items, std::span<const std::string> labels)
{
    CutPieces pieces;
    using Key = std::tuple<std::string, std::string, float, std::string, std::string, std::string,
                           std::vector<std::pair<std::string, std::string>>, LengthUnit>;
    // Holds indexes, not pointers, because the vector of groups may move its elements as it grows.
    std::map<Key, std::size_t> groupOf;
    const std::string lengthName(DimensionName(kStandardSizeLengthCaption));
    for (std::size_t n = 0; n < items.size(); ++n) {
        const ItemInputs& item = items[n];
        const std::string& where = labels[n];
        const ShapeInfo* shape = FindShape(item.shape);
        if (item.sign == '-') {
            pieces.skipped.push_back({where, "a hole (SUBTRACT), not a piece"});
            continue;
        }
        if (!shape || !shape->cutFromBars) {
            pieces.skipped.push_back({where, item.shape + " is not cut from bar stock"});
            continue;
        }
        // Tested before the length is read, so an item with nothing to cut cannot refuse the whole
        // plan over its length.
        if (item.quantity < 1) {
            pieces.skipped.push_back({where, "a quantity of " + std::to_string(item.quantity) + ", nothing to cut"});
            continue;
        }
        std::string lengthText;
        std::vector<std::pair<std::string, std::string>> section;
        // The length is kept out of the section, otherwise pieces of different lengths would never
        // share a group.
        for (const auto& [dimension, text] : item.dimensions) {
            if (dimension == lengthName)
                lengthText = text;
            else
                section.emplace_back(dimension, text);
        }
        const std::optional<CutLength> length = CutMicrometres(lengthText, item.unit);
        // An item without a length dimension arrives here with an empty text, which CutMicrometres
        // refuses because it has no digits.
        if (!length)
            RefuseLength(where, lengthText, item.unit);
        if (!item.size.empty())
            section.clear();  // a standard size is its section
        // Dimensions are compared as typed, so "10" and "10.0" make two groups, and the unit is
        // part of the key because 10 mm is not 10 inches. A standard size does not depend on the
        // unit, so its pieces measured in mm and in inches go together.
        const Key key{item.category, item.material, item.density, item.shape,
                      item.family,   item.size,     section,      item.size.empty() ? item.unit : LengthUnit::None};
        // The size before the push is the index the new group will get, so the push below must
        // happen whenever a key was added.
        auto [found, added] = groupOf.try_emplace(key, pieces.groups.size());
        if (added) {
            CutPieceGroup group;
            group.group.name = GroupName(item, section);
            group.group.unit = kCutMillimetres;
            group.category = item.category;
            group.material = item.material;
            group.density = item.density;
            group.shape = item.shape;
            group.family = item.family;
            group.size = item.size;
            group.section = section;
            group.unit = item.unit;
            // Taken from the group's first item, like the name and unit; later items only add
            // pieces.
            group.kgPerMetre = KilogramsPerMetre(item, *length);
            pieces.groups.push_back(std::move(group));
        }
        // One entry stands for all of an item's equal pieces, with the label that tells where they
        // came from.
        pieces.groups[found->second].group.pieces.push_back({*length, item.quantity, where});
    }
    return pieces;
}

}  // namespace quillet
