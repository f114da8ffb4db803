/*
 * Turns booked items into the lines of an item list and reads the text of its dimensions cell
 * back. One constant table ties a column's name to the function that writes its cell, to the input
 * it is read into and to its place in the totals line. Header and item lines walk that table
 * through the same visitor, which also slots in the carried columns, so their fields stay aligned.
 * A line without an item is the totals line, and the table decides which cell functions may run
 * for it.
 */
#include "lists/ItemsCsv.h"

#include "common/Csv.h"
#include "common/Text.h"
#include "items/ItemCost.h"
#include "profiles/ProfileTable.h"
#include "units/LengthUnits.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

namespace quillet {

namespace {

// The cells of an item's line, and of the totals line where the column says so, each appended to out.
// Results are divided as the result lists divide, so the two show the same value.
void IndexCell(const ItemsCsvLine& line, std::string& out)
{
    out += line.item ? std::to_string(line.index) : std::string(kItemsCsvTotalsIndex);
}
// This and the other cells that read line.item without a test belong to columns marked as absent
// from the totals line, which AppendItemsCsvLine skips when there is no item.
void SignCell(const ItemsCsvLine& line, std::string& out)
{
    out += line.item->sign;
}
void CategoryCell(const ItemsCsvLine& line, std::string& out)
{
    out += line.item->category;
}
void MaterialCell(const ItemsCsvLine& line, std::string& out)
{
    out += line.item->material;
}
void DensityCell(const ItemsCsvLine& line, std::string& out)
{
    AppendCsvNumber(out, line.item->density);
}
void ShapeCell(const ItemsCsvLine& line, std::string& out)
{
    out += line.item->shape;
}
void FamilyCell(const ItemsCsvLine& line, std::string& out)
{
    out += line.item->family;
}
void SizeCell(const ItemsCsvLine& line, std::string& out)
{
    out += line.item->size;
}
// What the size list's note calls the size, so that a spreadsheet shows "W 310x28.3" beside its label.
void DesignationCell(const ItemsCsvLine& line, std::string& out)
{
    // A size that is empty, or whose label is not among the family's rows, leaves the cell empty.
    if (line.item->size.empty())
        return;
    for (const ProfileRow* row : ProfileFamilyRows(line.item->shape, line.item->family)) {
        if (row->label == line.item->size) {
            out += row->designation;
            return;
        }
    }
}
void DimensionsCell(const ItemsCsvLine& line, std::string& out)
{
    AppendDimensionsText(out, line.item->dimensions);
}
void UnitCell(const ItemsCsvLine& line, std::string& out)
{
    out += LengthUnitInfo(line.item->unit).name;
}
void QuantityCell(const ItemsCsvLine& line, std::string& out)
{
    out += std::to_string(line.item->quantity);
}
void CubicMetresCell(const ItemsCsvLine& line, std::string& out)
{
    // Volume, mass and area arrive with their sign already applied by the caller, so the cell
    // functions write them as they are.
    AppendCsvNumber(out, line.volume);
}
void KilogramsCell(const ItemsCsvLine& line, std::string& out)
{
    AppendCsvNumber(out, line.mass);
}
void SquareMetresCell(const ItemsCsvLine& line, std::string& out)
{
    // A missing area gives an empty cell rather than 0, which would read as a measured surface.
    if (line.area)
        AppendCsvNumber(out, *line.area);
}
void VolumeInUnitCell(const ItemsCsvLine& line, std::string& out)
{
    // The line holds cubic metres and the factor is the size of one display unit in them: with a
    // factor of 0.001, 0.25 is written as 250.
    AppendCsvNumber(out, line.volume / line.units->volumeFactor);
}
void VolumeUnitCell(const ItemsCsvLine& line, std::string& out)
{
    out += line.units->volumeUnit;
}
void MassInUnitCell(const ItemsCsvLine& line, std::string& out)
{
    AppendCsvNumber(out, line.mass / line.units->massFactor);
}
void MassUnitCell(const ItemsCsvLine& line, std::string& out)
{
    out += line.units->massUnit;
}

// The price columns: the amounts with "." as any number of the list, the currency left to the reader.
void PriceCell(const ItemsCsvLine& line, std::string& out)
{
    if (line.cost && line.cost->price)
        out += line.cost->price->Text();
}
void PriceBasisCell(const ItemsCsvLine& line, std::string& out)
{
    if (line.cost && line.cost->price)
        out += BasisRow(line.cost->basis).text;
}
void CostCell(const ItemsCsvLine& line, std::string& out)
{
    // Only the totals line brings costs, so it is tested first. For an item, a state other than
    // priced or without a price writes nothing.
    if (line.costs)
        out += MaterialTotalText(*line.costs, {});
    else if (line.cost && line.cost->state == ItemCost::Material::Priced)
        out += line.cost->material.Text();
    else if (line.cost && line.cost->state == ItemCost::Material::NoPrice)
        out += kNoAmount;
}
void CoatingCostCell(const ItemsCsvLine& line, std::string& out)
{
    // The total appears once at least one item was counted as coated or uncoated; with both counts
    // at 0 the cell stays empty.
    if (line.costs && (line.costs->coated > 0 || line.costs->uncoated > 0))
        out += CoatingTotalText(*line.costs, {});
    else if (line.cost && line.cost->coatingPriced)
        out += CostText(line.cost->coating, {});
}

using In = ItemsCsvInputs;

// The columns in list order. The manual's table is made from the names and meanings here (resources/manual).
// clang-format off
constexpr ItemsCsvColumn kColumns[] = {
    {"index", IndexCell, true, &In::index, "1, 2, 3 … in booking order; `Total` in the last row"},
    {"sign", SignCell, false, &In::sign, "`+` for ADD, `-` for SUBTRACT"},
    {"category", CategoryCell, false, &In::category, "", true},
    {"material", MaterialCell, false, &In::material,
     "the material category and the material's name (the material is empty when none was selected)", true},
    {"density_kg_m3", DensityCell, false, &In::density, "the density the mass was computed with, in kg/m3"},
    {"shape", ShapeCell, false, &In::shape, "the shape's name as the shape picker shows it, e.g. `Bar_Round`", true},
    {"family", FamilyCell, false, &In::family, "", true},
    {"size", SizeCell, false, &In::size,
     "for the five profiles: the family and, for a standard size, the size as listed; empty otherwise", true},
    {"designation", DesignationCell, false, &In::designation,
     "a standard size's designation as the size list's note shows it, e.g. `HEA 200`; empty otherwise", true},
    {"dimensions", DimensionsCell, false, &In::dimensions,
     "each field's caption and the text you typed, e.g. `Width=20; Thickness=10; Length=1000`; a standard size "
     "has its length only", true},
    {"unit", UnitCell, false, &In::unit, "the length unit, e.g. `millimeter`", true},
    {"quantity", QuantityCell, false, &In::quantity, "the number of pieces"},
    {"volume_m3", CubicMetresCell, true, nullptr, ""},
    {"mass_kg", KilogramsCell, true, nullptr, ""},
    {"area_m2", SquareMetresCell, true, nullptr,
     "the item's volume, mass and outer surface, all its pieces, below 0 for a SUBTRACT row so that a plain sum of a "
     "column is the total (the surface is empty where it has none, and so is the total surface while any item has "
     "none)"},
    {"volume", VolumeInUnitCell, true, nullptr, ""},
    {"volume_unit", VolumeUnitCell, true, nullptr, "", true},
    {"mass", MassInUnitCell, true, nullptr, ""},
    {"mass_unit", MassUnitCell, true, nullptr, "the same in the units selected when you export", true},
    {"price", PriceCell, false, &In::price, ""},
    {"price_basis", PriceBasisCell, false, &In::priceBasis,
     "the price the cost is worked out with and what it is for: `per kg`, `per t`, `per lb`, `per m` or `per "
     "piece`. A list may bring its own, which then stand for the price list's; empty when there is no price"},
    {"cost", CostCell, true, nullptr,
     "price × mass, length or pieces, rounded to the cent; `—` for an item without a price, empty for SUBTRACT (the "
     "stock is bought whole). The totals line sums the costs and says how many items have no price"},
    {"coating_cost", CoatingCostCell, true, nullptr,
     "painting by the surface and galvanizing by the mass, as the price list prices them, signed as the row's mass "
     "is; `—` where the surface has no value, empty when the price list prices no coating"},
};
// clang-format on

}  // namespace

namespace {

// Visits a line's fields in order: the carried columns that come first, then each column of the table followed by
// the carried columns that follow it.
template <class TableField, class CarriedField>
void InLineOrder(const ItemsCsvLayout& layout, TableField table, CarriedField carried)
{
    // Scans all carried columns for each place, so those that share a place keep their own order.
    // Place 0 is before the first table column and place k + 1 directly after column k. For a
    // header "Pos,index,Note", Pos has place 0 and Note place 1, which gives Pos, index, Note,
    // sign and so on.
    const auto carriedAfter = [&](std::size_t after) {
        for (std::size_t i = 0; i < layout.carried.size(); ++i)
            if (layout.carried[i].after == after)
                carried(i);
    };
    carriedAfter(0);
    for (std::size_t k = 0; k < std::size(kColumns); ++k) {
        table(kColumns[k]);
        carriedAfter(k + 1);
    }
}

}  // namespace

void AppendItemsCsvLine(std::string& out, const ItemsCsvLine& line, const ItemsCsvLayout& layout)
{
    const char separator = layout.format.separator;
    bool first = true;
    // Runs before every field, even one that is then left empty, so that each line has as many
    // separators as the header.
    const auto separate = [&] {
        if (!first)
            out += separator;
        first = false;
    };
    const auto table = [&](const ItemsCsvColumn& column) {
        separate();
        // Returning here leaves an empty field in the totals line and keeps the cell function from
        // reading a null item.
        if (!line.item && !column.inTotals)
            return;
        // The cell is written in place; the few that need quotes or an apostrophe are written again.
        const std::size_t start = out.size();
        column.cell(line, out);
        // Only the bytes of this cell are changed, and before the test for quotes, which must see
        // the final text: 2.5 becomes 2,5 and needs quotes if the comma is also the separator.
        // Text columns keep their points.
        if (!column.text && layout.format.DecimalComma())
            std::replace(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(), '.', ',');
        const std::string_view cell(out.data() + start, out.size() - start);
        // Limited to text columns, so that a negative number or the sign "-" is not turned into
        // text by an apostrophe.
        const bool apostrophe = column.text && StartsLikeFormula(cell);
        if (apostrophe || CsvNeedsQuotes(cell, false, separator)) {
            // The cell is a view into out, so it is copied before out is cut back and written
            // again.
            const std::string plain(cell);
            out.resize(start);
            AppendCsvField(out, plain, apostrophe, separator);
        }
    };
    const auto carried = [&](std::size_t i) {
        // The separator comes first even when the line has fewer carried cells than the layout has
        // columns, as a totals line without any does; the missing ones become empty fields.
        separate();
        if (i < line.carried.size())
            AppendCsvField(out, line.carried[i], false, separator);
    };
    InLineOrder(layout, table, carried);
}

// Writes the pairs in their order, with a separator only between them: Width 20 and Length 1000
// give "Width=20; Length=1000".
void AppendDimensionsText(std::string& out, std::span<const std::pair<std::string, std::string>> dimensions)
{
    for (std::size_t i = 0; i < dimensions.size(); ++i) {
        if (i)
            out += "; ";
        out += dimensions[i].first;
        out += '=';
        out += dimensions[i].second;
    }
}

// The pairs are views into text, which must outlive them. The vector is emptied first so that its
// storage serves row after row; blank text leaves it empty. When a part is refused, the pairs
// before it are already in the vector.
void ParseDimensionsText(std::string_view text, std::vector<std::pair<std::string_view, std::string_view>>& dimensions)
{
    dimensions.clear();
    if (Trim(text).empty())
        return;
    while (true) {
        const std::size_t end = text.find(';');
        // For the last part end is npos, and substr then takes all that remains.
        const std::string_view part = text.substr(0, end);
        const std::size_t equals = part.find('=');
        // An empty part is refused here too, so "Width=20;" fails at the part after its semicolon.
        if (equals == std::string_view::npos)
            throw std::invalid_argument("'" + std::string(Trim(part)) + "' has no '='");
        // The first "=" divides the part, so a later one stays in the value. The name is trimmed,
        // while the value keeps its blanks for whoever reads it.
        dimensions.emplace_back(Trim(part.substr(0, equals)), part.substr(equals + 1));
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
        // "; " between parts: the blank belongs to the separator.
        if (!text.empty() && text.front() == ' ')
            text.remove_prefix(1);
    }
}

// The span views a constant table that lasts as long as the program, so callers may keep it.
std::span<const ItemsCsvColumn> ItemsCsvColumns()
{
    return kColumns;
}

std::vector<std::string_view> ItemsCsvInputColumnNames()
{
    std::vector<std::string_view> names;
    // Columns without an input are results that are written but not read back, such as the mass,
    // and are left out.
    for (const ItemsCsvColumn& column : kColumns)
        if (column.input)
            names.push_back(column.name);
    return names;
}

// Each input stands in one row of the table, so the first match is the only one. An input without
// a column gives an empty name.
std::string_view ItemsCsvColumnName(std::string_view ItemsCsvInputs::*input)
{
    for (const ItemsCsvColumn& column : kColumns)
        if (column.input == input)
            return column.name;
    return {};
}

void AppendItemsCsvHeader(std::string& out, const ItemsCsvLayout& layout)
{
    const char separator = layout.format.separator;
    bool first = true;
    const auto field = [&](std::string_view name) {
        if (!first)
            out += separator;
        first = false;
        AppendCsvField(out, name, false, separator);
    };
    // Uses the visitor of the item lines; a column added to the table thus appears in header and
    // lines at the same place.
    InLineOrder(
        layout, [&](const ItemsCsvColumn& column) { field(column.name); },
        [&](std::size_t i) { field(layout.carried[i].name); });
}

// Gives the header, one row per item and the totals row, none with a line end added. Masses,
// volumes and areas are expected without the sign of the item, since it is applied here; the three
// totals are taken as given.
std::vector<std::string> ItemsCsvRows(std::span<const ItemInputs> items, std::span<const double> masses,
                                      std::span<const double> volumes, double totalMass, double totalVolume,
                                      const DisplayUnits& units, std::span<const std::optional<double>> areas,
                                      std::optional<double> totalArea, const PriceList& prices, ItemsCsvFormat format)
{
    const ItemsCsvLayout layout{format, {}};
    std::vector<std::string> rows;
    // Two more than the items, for the header and the totals.
    rows.reserve(items.size() + 2);
    AppendItemsCsvHeader(rows.emplace_back(), layout);
    CostTotals costs;
    // Stops at the shortest of the three spans. The areas may be shorter still: an item beyond
    // their end counts as one without a surface.
    for (std::size_t i = 0; i < items.size() && i < masses.size() && i < volumes.size(); ++i) {
        const std::optional<double> area = i < areas.size() ? areas[i] : std::nullopt;
        // The cost is worked out from the unsigned mass and area and added to the sums before the
        // row is written, so the totals row covers the same items as the rows above it.
        const ItemCost cost = CostOfItem(prices, items[i], masses[i], area);
        costs.Add(cost);
        // A SUBTRACT item of 12.5 kg is written as -12.5.
        const double sign = items[i].sign == '-' ? -1 : 1;
        const std::optional<double> signedArea = area ? std::optional(sign * *area) : std::nullopt;
        AppendItemsCsvLine(rows.emplace_back(),
                           {&items[i], i + 1, sign * volumes[i], sign * masses[i], signedArea, &units, &cost}, layout);
    }
    // The null item makes this the totals line, and the summed costs take the place of a single
    // item's cost.
    AppendItemsCsvLine(rows.emplace_back(), {nullptr, 0, totalVolume, totalMass, totalArea, &units, nullptr, &costs},
                       layout);
    return rows;
}

}  // namespace quillet
