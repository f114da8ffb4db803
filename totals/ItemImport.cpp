#include "totals/ItemImport.h"

#include "common/Fault.h"
#include "common/KeyFile.h"
#include "common/MessageText.h"
#include "common/NumberFormat.h"
#include "materials/Materials.h"
#include "profiles/ProfileTable.h"
#include "shapes/ItemBlock.h"
#include "shapes/LengthUnits.h"
#include "shapes/PanelCalculation.h"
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

enum Column {
    kIndex,
    kSign,
    kCategory,
    kMaterial,
    kDensity,
    kShape,
    kFamily,
    kSize,
    kDimensions,
    kUnit,
    kQuantity,
    kColumnCount
};
constexpr std::array<std::string_view, kColumnCount> kInputColumns = {"index",         "sign",  "category", "material",
                                                                      "density_kg_m3", "shape", "family",   "size",
                                                                      "dimensions",    "unit",  "quantity"};

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

std::string Quoted(std::string_view text)
{
    return QuotedText(text);
}

// Flattens a message box text into one line of an error message.
std::string OneLine(std::string_view text)
{
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.substr(i, 2) == "\r\n") {
            line += ' ';
            ++i;
        } else {
            line += text[i];
        }
    }
    return line;
}

// The material key files, each read once per import.
class MaterialFiles {
public:
    explicit MaterialFiles(const std::function<std::string(int)>& path) : path_(path) {}

    struct Entry {
        const KeyFile* file;
        int entry;
    };

    // The first entry named `name` in the category, -1 when there is none.
    std::optional<Entry> Find(int category, const std::string& name)
    {
        auto found = files_.find(category);
        if (found == files_.end()) {
            Loaded loaded;
            if (path_)
                loaded.file = KeyFile::Load(path_(category));
            loaded.names = ReadMaterialNames(loaded.file);
            found = files_.emplace(category, std::move(loaded)).first;
        }
        const auto& names = found->second.names;
        const auto at = std::find(names.begin(), names.end(), name);
        if (at == names.end())
            return std::nullopt;
        return Entry{&found->second.file, static_cast<int>(at - names.begin())};
    }

private:
    struct Loaded {
        KeyFile file = KeyFile::FromText("");
        std::vector<std::string> names;
    };
    const std::function<std::string(int)>& path_;
    std::map<int, Loaded> files_;
};

int CategoryIndex(std::string_view text)
{
    const auto categories = MaterialCategories();
    for (std::size_t i = 0; i < categories.size(); ++i)
        if (categories[i].text == text)
            return static_cast<int>(i);
    return -1;
}

class RowReader {
public:
    RowReader(const ImportSettings& settings, MaterialFiles& materials) : settings_(settings), materials_(materials) {}

    ImportedItem Read(const std::vector<std::string>& row, const std::array<int, kColumnCount>& columns)
    {
        const auto cell = [&](Column c) -> std::string {
            const int i = columns[c];
            return i >= 0 && i < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(i)] : std::string();
        };

        ImportedItem item;
        const std::string signCell = cell(kSign);
        const std::string_view sign = Trim(signCell);
        if (sign != "" && sign != "+" && sign != "-")
            throw Reason("'sign' must be + or - (" + Quoted(sign) + ")");
        const char signChar = sign == "-" ? '-' : '+';

        const std::string shapeName(Trim(cell(kShape)));
        const ShapeInfo* shape = FindShape(shapeName);
        if (!shape)
            throw Reason(shapeName.empty() ? std::string("no shape") : "unknown shape " + Quoted(shapeName));

        const std::string unitName(Trim(cell(kUnit)));
        const auto units = LengthUnitNames();
        const auto unitAt = std::find(units.begin(), units.end(), unitName);
        if (unitAt == units.end())
            throw Reason(unitName.empty() ? std::string("no length unit") : "unknown length unit " + Quoted(unitName));

        PanelState panel;
        panel.shapeName = shapeName;
        panel.unit = LengthUnitAtRow(static_cast<int>(unitAt - units.begin()));
        panel.unitName = unitName;
        panel.quantity = ParseQuantity(cell(kQuantity));
        panel.lengthCaption = "Length =";

        std::vector<std::pair<std::string, std::string>> dimensions;
        try {
            dimensions = ParseDimensionsText(cell(kDimensions));
        } catch (const std::invalid_argument& e) {
            throw Reason(std::string("dimension ") + e.what());
        }

        bool standardSize = false;
        if (shape->kind == PanelKind::Profile) {
            std::string family(Trim(cell(kFamily)));
            const std::string size(Trim(cell(kSize)));
            if (family.empty() && size.empty())
                family = kFreeSizeFamily;
            const auto families = ProfileFamilies(shape->name);
            if (std::find(families.begin(), families.end(), family) == families.end())
                throw Reason("unknown family " + Quoted(family) + " of " + shapeName);
            panel.family = family;
            if (family != kFreeSizeFamily) {
                const auto sizes = ProfileSizes(shape->name, family);
                if (std::find(sizes.begin(), sizes.end(), size) == sizes.end())
                    throw Reason("unknown size " + Quoted(size) + " of " + shapeName + " " + family);
                panel.size = size;
                standardSize = true;
            }
        }

        std::array<std::string, 10> texts;
        const auto field = [&](const std::string& name) -> const PanelRow* {
            for (const PanelRow& r : shape->rows)
                if (DimensionName(r.caption) == name)
                    return &r;
            return nullptr;
        };
        std::vector<std::string> seen;
        for (const auto& [name, text] : dimensions) {
            if (std::find(seen.begin(), seen.end(), name) != seen.end())
                throw Reason(Quoted(name) + " is given twice");
            seen.push_back(name);
            const PanelRow* r = standardSize ? nullptr : field(name);
            if (standardSize ? name != DimensionName(panel.lengthCaption) : !r)
                throw Reason(Quoted(name) + " is not a dimension of " + shapeName +
                             (standardSize ? " in a standard size" : ""));
            if (Trim(text).empty())
                throw Reason(Quoted(name) + " is empty");
            try {
                ParseDecimal(text);
            } catch (const Fault&) {
                throw Reason(Quoted(name) + " is not a valid number (" + Quoted(text) + ")");
            }
            if (standardSize)
                panel.lengthText = text;
            else
                texts[static_cast<std::size_t>(r->field)] = text;
        }
        if (standardSize) {
            if (panel.lengthText.empty())
                throw Reason(Quoted(DimensionName(panel.lengthCaption)) + " is missing");
        } else {
            for (const PanelRow& r : shape->rows)
                if (texts[static_cast<std::size_t>(r.field)].empty())
                    throw Reason(Quoted(DimensionName(r.caption)) + " is missing");
        }
        panel.text = [&texts](Field f) { return texts[static_cast<std::size_t>(f)]; };

        try {
            PanelItem computed = CalculatePanel(panel);
            if (computed.status == VolumeOutcome::Status::Warning)
                throw Reason(OneLine(computed.warning));
            if (computed.status != VolumeOutcome::Status::Computed)
                throw Reason(OneLine(kMissingDimensions));
            item.cubicMetres = Checked([&] { return CubicUnitToCubicMetres(computed.volume, panel.unit); });
            item.shapeLines = std::move(computed.shapeLines);
            item.inputs = std::move(computed.inputs);
        } catch (const Fault& fault) {
            throw Reason(fault.what());
        }
        item.inputs.sign = signChar;
        ReadMaterial(cell(kCategory), cell(kMaterial), cell(kDensity), item);
        return item;
    }

    // The reason a row cannot be booked; the caller adds the row number.
    struct RowProblem {
        std::string reason;
    };

private:
    static RowProblem Reason(std::string reason) { return {std::move(reason)}; }

    void ReadMaterial(const std::string& categoryText, const std::string& material, const std::string& densityText,
                      ImportedItem& item)
    {
        item.densityUnit = settings_.densityUnit;
        item.inputs.category = categoryText;
        item.inputs.material = material;
        if (!material.empty()) {
            const int named = CategoryIndex(categoryText);
            if (!categoryText.empty() && named < 0 && Trim(densityText).empty())
                throw Reason("unknown category " + Quoted(categoryText));
            const int first = categoryText.empty() ? 0 : named;
            const int last = categoryText.empty() ? static_cast<int>(MaterialCategories().size()) - 1 : named;
            for (int category = first; category >= 0 && category <= last; ++category) {
                if (const auto entry = materials_.Find(category, material)) {
                    const DensityReading reading =
                        ReadMaterialDensity(*entry->file, category, entry->entry, settings_.densityUnit);
                    item.inputs.category = std::string(MaterialCategories()[static_cast<std::size_t>(category)].text);
                    item.inputs.density = static_cast<float>(reading.kgPerCubicMetre);
                    item.densityLabel = reading.label;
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
        const auto result = std::from_chars(text.data(), text.data() + text.size(), density);
        if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(density) ||
            density < 0)
            throw Reason("'density_kg_m3' is not a valid number (" + Quoted(text) + ")");
        item.inputs.density = density;
        item.densityLabel = UserDensityLabel(density, settings_.densityUnit);
    }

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
        throw ImportError(e.what());
    }
    if (rows.empty())
        throw ImportError("The file is empty.");

    std::array<int, kColumnCount> columns;
    columns.fill(-1);
    for (std::size_t i = 0; i < rows[0].size(); ++i)
        for (std::size_t c = 0; c < kInputColumns.size(); ++c)
            if (Trim(rows[0][i]) == kInputColumns[c] && columns[c] < 0)
                columns[c] = static_cast<int>(i);
    if (columns[kShape] < 0)
        throw ImportError("Row 1: the header names no 'shape' column");

    MaterialFiles materials(settings.categoryFile);
    RowReader reader(settings, materials);
    std::vector<ImportedItem> items;
    items.reserve(rows.size() - 1);
    for (std::size_t r = 1; r < rows.size(); ++r) {
        if (settings.progress && r % 256 == 0 && !settings.progress(r - 1, rows.size() - 1))
            throw ImportCancelled();
        const auto& row = rows[r];
        if (std::all_of(row.begin(), row.end(), [](const std::string& cell) { return Trim(cell).empty(); }))
            continue;
        if (columns[kIndex] >= 0 && columns[kIndex] < static_cast<int>(row.size()) &&
            Trim(row[static_cast<std::size_t>(columns[kIndex])]) == "Total")
            continue;
        try {
            items.push_back(reader.Read(row, columns));
        } catch (const RowReader::RowProblem& problem) {
            throw ImportError("Row " + std::to_string(r + 1) + ": " + problem.reason);
        }
    }
    if (items.empty())
        throw ImportError("The file holds no items.");
    return items;
}

void BookItem(Accumulator& totals, const ImportedItem& item, const ItemsCsvUnits& units)
{
    const Sign sign = item.inputs.sign == '-' ? Sign::Subtract : Sign::Add;
    totals.CommitItem(item.cubicMetres, sign, [&item] { return item.inputs.density; });
    ItemBlockParts parts;
    parts.materialName = item.inputs.material;
    parts.densityLabel = item.densityLabel;
    parts.densityUnit = item.densityUnit;
    parts.shapeLines = item.shapeLines;
    parts.quantityText = std::to_string(item.inputs.quantity);
    parts.massInUnit = totals.ItemMass() / units.massFactor;
    parts.massUnit = units.massUnit;
    parts.volumeInUnit = totals.ItemVolume() / units.volumeFactor;
    parts.volumeUnit = units.volumeUnit;
    for (std::string& line : ItemBlock(parts))
        totals.AppendReportLine(std::move(line));
}

std::vector<std::string> WeighItemList(std::string_view csvText, const ImportSettings& settings,
                                       std::string_view massUnit, std::string_view volumeUnit, WeighOutput output)
{
    const int mass = FindUnit(MassUnitTable(), massUnit);
    if (mass < 0)
        throw ImportError("Unknown mass unit " + Quoted(massUnit) + ".");
    const int volume = FindUnit(VolumeUnitTable(), volumeUnit);
    if (volume < 0)
        throw ImportError("Unknown volume unit " + Quoted(volumeUnit) + ".");
    const ItemsCsvUnits units{massUnit, MassUnitTable()[static_cast<std::size_t>(mass)].factor, volumeUnit,
                              VolumeUnitTable()[static_cast<std::size_t>(volume)].factor};
    std::vector<ImportedItem> items = ReadItemList(csvText, settings);
    Accumulator totals;
    for (const ImportedItem& item : items)
        BookItem(totals, item, units);
    if (output == WeighOutput::ItemsCsv) {
        std::vector<ItemInputs> inputs;
        inputs.reserve(items.size());
        for (ImportedItem& item : items)
            inputs.push_back(std::move(item.inputs));
        return ItemsCsvRows(inputs, totals.ItemMasses(), totals.ItemVolumes(), totals.TotalMass(), totals.TotalVolume(),
                            units);
    }
    return BuildReport(totals.ReportLines(), totals.TotalMass() / units.massFactor, massUnit,
                       totals.TotalVolume() / units.volumeFactor, volumeUnit);
}

}  // namespace quillet
