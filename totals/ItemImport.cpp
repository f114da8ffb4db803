/*
 * Turns the CSV text of an item list into computed items, and can book such a list into fresh
 * totals to give a report or a list with results. ReadItemList maps the header to cell positions
 * once, then hands each row to one reader, which checks the cells, computes the item and settles
 * its density last. A bad row surfaces as a bare reason that gains its row number in the loop, and
 * ends the whole read. Material lists are cached for the length of one call. WeighItemList
 * finishes reading before it books the first item.
 */
#include "totals/ItemImport.h"

#include "common/Fault.h"
#include "common/KeyFile.h"
#include "common/MessageText.h"
#include "common/NumberFormat.h"
#include "common/Text.h"
#include "materials/MaterialList.h"
#include "materials/Materials.h"
#include "profiles/ProfileTable.h"
#include "shapes/LengthUnits.h"
#include "totals/Report.h"
#include "totals/UnitTables.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>

namespace quillet {

namespace {

std::string Quoted(std::string_view text)
{
    return QuotedText(text);
}

// A column named in a message, e.g. 'sign'.
std::string Quoted(std::string ItemsCsvInputs::*input)
{
    return Quoted(ItemsCsvColumnName(input));
}

// Where the header puts each column the import reads: the first column of that name.
class ColumnMap {
public:
    explicit ColumnMap(const std::vector<std::string>& header)
    {
        for (const ItemsCsvColumn& column : ItemsCsvColumns()) {
            // Columns without an input, such as designation or mass_kg, are results of the export;
            // they are ignored here and computed afresh.
            if (!column.input)
                continue;
            for (std::size_t i = 0; i < header.size(); ++i) {
                if (Trim(header[i]) == column.name) {
                    read_.push_back({column.input, i});
                    // Stopping at the first match settles duplicates: in "shape,unit,shape" the
                    // shape is read from position 0.
                    break;
                }
            }
        }
    }

    bool Has(std::string ItemsCsvInputs::*input) const
    {
        return std::any_of(read_.begin(), read_.end(), [input](const Read& r) { return r.input == input; });
    }

    // The cells of a row the import reads; a column the row is too short for reads as empty.
    ItemsCsvInputs Cells(const std::vector<std::string>& row) const
    {
        // A column the header lacks has no entry in read_, so its member stays empty just like a
        // cell missing from a short row.
        ItemsCsvInputs cells;
        for (const Read& r : read_)
            if (r.position < row.size())
                cells.*r.input = row[r.position];
        return cells;
    }

private:
    struct Read {
        std::string ItemsCsvInputs::*input;
        std::size_t position;
    };
    std::vector<Read> read_;
};

// Flattens a message box text into one line of an error message.
std::string OneLine(std::string_view text)
{
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only the pair CR LF becomes a blank, so "a\r\nb" gives "a b"; a lone CR or LF is copied.
        // At the last character substr yields one character and cannot match.
        if (text.substr(i, 2) == "\r\n") {
            line += ' ';
            ++i;
        } else {
            line += text[i];
        }
    }
    return line;
}

// The material key files, each read once per import and searched by name through the list's index.
class MaterialFiles {
public:
    explicit MaterialFiles(const std::function<std::string(int)>& path) : path_(path) {}

    // The pointer leads to the file of a list that files_ keeps alive, so an Entry must not be
    // used after its MaterialFiles is gone.
    struct Entry {
        const KeyFile* file;
        int entry;
    };

    // The first entry named `name` in the category, -1 when there is none.
    std::optional<Entry> Find(int category, const std::string& name)
    {
        auto found = files_.find(category);
        // The list is loaded on the first request for its category and kept. Without a path
        // callback an empty list is stored instead, so each name misses and the row has to bring
        // its own density.
        if (found == files_.end())
            found = files_
                        .emplace(category,
                                 path_ ? LoadMaterialList(path_(category)) : std::make_shared<const MaterialList>())
                        .first;
        const int entry = found->second->Find(name);
        if (entry < 0)
            return std::nullopt;
        return Entry{&found->second->File(), entry};
    }

private:
    // A reference to the caller's function, which has to outlive this object.
    const std::function<std::string(int)>& path_;
    std::map<int, std::shared_ptr<const MaterialList>> files_;
};

// The position in MaterialCategories, which is also the number the category's file is asked for
// by; -1 when no text matches exactly. Blanks around the text are not trimmed.
int CategoryIndex(std::string_view text)
{
    const auto categories = MaterialCategories();
    for (std::size_t i = 0; i < categories.size(); ++i)
        if (categories[i].text == text)
            return static_cast<int>(i);
    return -1;
}

// Builds one item from one row's cells, throwing RowProblem at the first check that fails. The
// order of the checks in Read therefore decides which of several problems is reported.
class RowReader {
public:
    RowReader(const ImportSettings& settings, MaterialFiles& materials) : settings_(settings), materials_(materials) {}

    ImportedItem Read(const ItemsCsvInputs& cells)
    {
        ImportedItem item;
        ItemInputs& inputs = item.inputs;
        const std::string_view sign = Trim(cells.sign);
        if (sign != "" && sign != "+" && sign != "-")
            throw Reason(Quoted(&ItemsCsvInputs::sign) + " must be + or - (" + Quoted(sign) + ")");
        // A blank sign counts as plus. The character goes into the inputs only after the item has
        // been computed.
        const char signChar = sign == "-" ? '-' : '+';

        inputs.shape = std::string(Trim(cells.shape));
        const ShapeInfo* shape = FindShape(inputs.shape);
        if (!shape)
            throw Reason(inputs.shape.empty() ? std::string("no shape") : "unknown shape " + Quoted(inputs.shape));

        const std::string unitName(Trim(cells.unit));
        const std::optional<LengthUnit> unit = FindLengthUnit(unitName);
        if (!unit)
            throw Reason(unitName.empty() ? std::string("no length unit") : "unknown length unit " + Quoted(unitName));
        inputs.unit = *unit;
        inputs.quantity = ParseQuantity(cells.quantity);

        std::vector<std::pair<std::string, std::string>> dimensions;
        // Text without '=' ends up here: "Width" alone gives "dimension 'Width' has no '='".
        try {
            dimensions = ParseDimensionsText(cells.dimensions);
        } catch (const std::invalid_argument& e) {
            throw Reason(std::string("dimension ") + e.what());
        }

        // Set once a listed size is found. From then on the row may give the length and nothing
        // else, as the other measures belong to the size.
        bool standardSize = false;
        if (shape->kind == PanelKind::Profile) {
            std::string family(Trim(cells.family));
            const std::string size(Trim(cells.size));
            // Only a profile with both cells blank is taken as free size; a size without a family
            // fails the family check below.
            if (family.empty() && size.empty())
                family = kFreeSizeFamily;
            const auto families = ProfileFamilies(shape->name);
            if (std::find(families.begin(), families.end(), family) == families.end())
                throw Reason("unknown family " + Quoted(family) + " of " + inputs.shape);
            inputs.family = family;
            if (family != kFreeSizeFamily) {
                const auto sizes = ProfileSizes(shape->name, family);
                if (std::find(sizes.begin(), sizes.end(), size) == sizes.end())
                    throw Reason("unknown size " + Quoted(size) + " of " + inputs.shape + " " + family);
                inputs.size = size;
                standardSize = true;
            }
        }

        // The texts by field, so that the inputs list them in panel order whatever order the row gives them in.
        std::array<std::string, 10> texts;
        std::string lengthText;
        const std::string lengthName = DimensionName(kStandardSizeLengthCaption);
        // The panel row whose caption carries this name, or null when the shape has no such
        // dimension.
        const auto field = [&](const std::string& name) -> const PanelRow* {
            for (const PanelRow& r : shape->rows)
                if (DimensionName(r.caption) == name)
                    return &r;
            return nullptr;
        };
        // Names already met in this row. Without this check "Width=20; Width=30" would silently
        // keep the later text.
        std::vector<std::string> seen;
        for (const auto& [name, text] : dimensions) {
            if (std::find(seen.begin(), seen.end(), name) != seen.end())
                throw Reason(Quoted(name) + " is given twice");
            seen.push_back(name);
            const PanelRow* r = standardSize ? nullptr : field(name);
            if (standardSize ? name != lengthName : !r)
                throw Reason(Quoted(name) + " is not a dimension of " + inputs.shape +
                             (standardSize ? " in a standard size" : ""));
            // Blank texts are refused here, so an empty string further down can only mean that the
            // dimension was not given.
            if (Trim(text).empty())
                throw Reason(Quoted(name) + " is empty");
            // Only the validity counts: the parsed value is dropped and the text goes into the
            // inputs as it was written.
            try {
                ParseDecimal(text);
            } catch (const Fault&) {
                throw Reason(Quoted(name) + " is not a valid number (" + Quoted(text) + ")");
            }
            // r is null for a standard size, so this branch must come first. Otherwise the field
            // number picks the slot, and it has to stay below the size of texts.
            if (standardSize)
                lengthText = text;
            else
                texts[static_cast<std::size_t>(r->field)] = text;
        }
        if (standardSize) {
            if (lengthText.empty())
                throw Reason(Quoted(lengthName) + " is missing");
            inputs.dimensions.emplace_back(lengthName, lengthText);
        } else {
            // Walking the panel rows gives both panel order and completeness: each row of the
            // shape must have received a text.
            for (const PanelRow& r : shape->rows) {
                const std::string& text = texts[static_cast<std::size_t>(r.field)];
                if (text.empty())
                    throw Reason(Quoted(DimensionName(r.caption)) + " is missing");
                inputs.dimensions.emplace_back(DimensionName(r.caption), text);
            }
        }

        // The inputs hold shape, size, unit, quantity and dimensions by now; sign and material
        // follow once the volume is known to be good.
        try {
            item.computed = ComputeItem(inputs);
        } catch (const Fault& fault) {
            throw Reason(fault.what());
        }
        // A warning refuses the row as well. It is tested first because it brings its own text,
        // while other failures share the missing-dimensions message.
        if (item.computed.status == VolumeOutcome::Status::Warning)
            throw Reason(OneLine(item.computed.warning));
        if (item.computed.status != VolumeOutcome::Status::Computed)
            throw Reason(OneLine(kMissingDimensions));
        inputs.sign = signChar;
        ReadMaterial(cells.category, cells.material, cells.density, item);
        return item;
    }

    // The reason a row cannot be booked; the caller adds the row number.
    struct RowProblem {
        std::string reason;
    };

private:
    // Only builds the problem; the places that use it do the throwing.
    static RowProblem Reason(std::string reason) { return {std::move(reason)}; }

    // Settles the density. A material found in the key files wins over the density cell, which is
    // read only when the lookup finds nothing or no material is named.
    void ReadMaterial(const std::string& categoryText, const std::string& material, const std::string& densityText,
                      ImportedItem& item)
    {
        item.material.densityUnit = settings_.densityUnit;
        item.inputs.category = categoryText;
        item.inputs.material = material;
        if (!material.empty()) {
            const int named = CategoryIndex(categoryText);
            // An unknown category is an error only when no density is given to fall back on.
            if (!categoryText.empty() && named < 0 && Trim(densityText).empty())
                throw Reason("unknown category " + Quoted(categoryText));
            const int first = categoryText.empty() ? 0 : named;
            const int last = categoryText.empty() ? static_cast<int>(MaterialCategories().size()) - 1 : named;
            // A blank category searches all of them in order and the first hit wins. A known one,
            // say 3, runs from 3 to 3; an unknown one starts at -1 and ends at once.
            for (int category = first; category >= 0 && category <= last; ++category) {
                if (const auto entry = materials_.Find(category, material)) {
                    const DensityReading reading =
                        ReadMaterialDensity(*entry->file, category, entry->entry, settings_.densityUnit);
                    // Replaces the cell's text by the category's listed name, which also fills in
                    // a category that was left blank.
                    item.inputs.category = std::string(MaterialCategories()[static_cast<std::size_t>(category)].text);
                    item.inputs.density = static_cast<float>(reading.kgPerCubicMetre);
                    // Copied from the narrowed float, so the record and the density handed to the
                    // commit are the same number.
                    item.material.density = item.inputs.density;
                    item.material.densityLabel = reading.label;
                    return;
                }
            }
        }
        const std::string_view text = Trim(densityText);
        if (text.empty()) {
            if (material.empty())
                throw Reason("no material and no density");
            throw Reason("unknown material " + Quoted(material) +
                         (categoryText.empty() ? std::string() : " in " + Quoted(categoryText)));
        }
        float density = 0;
        // The whole text must be consumed: "7850kg" stops at the 'k' and is refused. "inf" and
        // "nan" do parse, hence the isfinite test; zero is accepted.
        const auto result = std::from_chars(text.data(), text.data() + text.size(), density);
        if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(density) ||
            density < 0)
            throw Reason(Quoted(&ItemsCsvInputs::density) + " is not a valid number (" + Quoted(text) + ")");
        item.inputs.density = density;
        item.material.density = density;
        item.material.densityLabel = UserDensityLabel(density, settings_.densityUnit);
    }

    // Both references must outlive the reader; ReadItemList keeps them for the whole loop.
    const ImportSettings& settings_;
    MaterialFiles& materials_;
};

}  // namespace

std::vector<ImportedItem> ReadItemList(std::string_view csvText, const ImportSettings& settings)
{
    std::vector<std::vector<std::string>> rows;
    try {
        rows = ParseCsv(csvText);
    } catch (const CsvError& e) {
        // Passed on with the CSV reader's message unchanged, so callers meet one exception type
        // for an unreadable list.
        throw ImportError(e.what());
    }
    if (rows.empty())
        throw ImportError("The file is empty.");

    const ColumnMap columns(rows[0]);
    // Shape is the only column demanded up front. Others may be absent and count as blank: no sign
    // column means plus, while no unit column fails at the first item.
    if (!columns.Has(&ItemsCsvInputs::shape))
        throw ImportError("Row 1: the header names no " + Quoted(&ItemsCsvInputs::shape) + " column");

    MaterialFiles materials(settings.categoryFile);
    RowReader reader(settings, materials);
    std::vector<ImportedItem> items;
    items.reserve(rows.size() - 1);
    for (std::size_t r = 1; r < rows.size(); ++r) {
        // Asked before every 256th row, so at r = 256 it reports 255 rows done. A list with fewer
        // than 256 rows after the header never calls it.
        if (settings.progress && r % 256 == 0 && !settings.progress(r - 1, rows.size() - 1))
            throw ImportCancelled();
        const auto& row = rows[r];
        if (std::all_of(row.begin(), row.end(), [](const std::string& cell) { return Trim(cell).empty(); }))
            continue;
        const ItemsCsvInputs cells = columns.Cells(row);
        // The totals line is known by its index cell alone. In a list without an index column it
        // would be read as an item and fail with "no shape".
        if (Trim(cells.index) == kItemsCsvTotalsIndex)
            continue;
        try {
            items.push_back(reader.Read(cells));
        } catch (const RowReader::RowProblem& problem) {
            // r counts from 0 at the header, so rows[16] is reported as row 17. Records are
            // counted, not text lines: a line break inside quotes does not raise the number.
            throw ImportError("Row " + std::to_string(r + 1) + ": " + problem.reason);
        }
    }
    if (items.empty())
        throw ImportError("The file holds no items.");
    return items;
}

std::vector<std::string> WeighItemList(std::string_view csvText, const ImportSettings& settings,
                                       std::string_view massUnit, std::string_view volumeUnit, WeighOutput output)
{
    // Both units are looked up before the list is read, so a wrong unit name is reported ahead of
    // any bad row.
    const int mass = FindUnit(MassUnitTable(), massUnit);
    if (mass < 0)
        throw ImportError("Unknown mass unit " + Quoted(massUnit) + ".");
    const int volume = FindUnit(VolumeUnitTable(), volumeUnit);
    if (volume < 0)
        throw ImportError("Unknown volume unit " + Quoted(volumeUnit) + ".");
    const DisplayUnits units{std::string(massUnit), MassUnitTable()[static_cast<std::size_t>(mass)].factor,
                             std::string(volumeUnit), VolumeUnitTable()[static_cast<std::size_t>(volume)].factor};
    std::vector<ImportedItem> items = ReadItemList(csvText, settings);
    Accumulator totals;
    // Only the inputs are moved out, so the volume and the material are still intact when BookItem
    // calls the lambda. No booking check is passed.
    for (ImportedItem& item : items)
        BookItem(
            totals, std::move(item.inputs), item.computed, [&item] { return item.material; }, units);
    // The CSV rows take undivided totals and apply the unit factors themselves, whereas the report
    // gets totals already divided: with a factor of 1000, 2500 becomes 2.5.
    if (output == WeighOutput::ItemsCsv)
        return ItemsCsvRows(totals.ItemRecords(), totals.ItemMasses(), totals.ItemVolumes(), totals.TotalMass(),
                            totals.TotalVolume(), units);
    return BuildReport(totals.ReportLines(), totals.TotalMass() / units.massFactor, massUnit,
                       totals.TotalVolume() / units.volumeFactor, volumeUnit);
}

}  // namespace quillet
