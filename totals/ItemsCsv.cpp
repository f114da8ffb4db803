#include "totals/ItemsCsv.h"

#include "common/Text.h"
#include "profiles/ProfileTable.h"
#include "shapes/LengthUnits.h"

#include <array>
#include <charconv>

namespace quillet {

namespace {

// The shortest text that reads back as the same value, in plain notation unless that gets long (1e-300), as
// "1e+06" in a cell puzzles more people than "1000000".
template <class T>
std::string ShortestText(T value)
{
    char buffer[64];
    const auto plain = std::to_chars(buffer, buffer + 24, value, std::chars_format::fixed);
    if (plain.ec == std::errc())
        return std::string(buffer, plain.ptr);
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// The cells of an item's line, and of the totals line where the column says so. Results are divided as the
// result lists divide, so the two show the same value.
std::string IndexCell(const ItemsCsvLine& line)
{
    return line.item ? std::to_string(line.index) : std::string(kItemsCsvTotalsIndex);
}
std::string SignCell(const ItemsCsvLine& line)
{
    return std::string(1, line.item->sign);
}
std::string CategoryCell(const ItemsCsvLine& line)
{
    return line.item->category;
}
std::string MaterialCell(const ItemsCsvLine& line)
{
    return line.item->material;
}
std::string DensityCell(const ItemsCsvLine& line)
{
    return CsvNumber(line.item->density);
}
std::string ShapeCell(const ItemsCsvLine& line)
{
    return line.item->shape;
}
std::string FamilyCell(const ItemsCsvLine& line)
{
    return line.item->family;
}
std::string SizeCell(const ItemsCsvLine& line)
{
    return line.item->size;
}
// What the size list's note calls the size, so that a spreadsheet shows "W 310x28.3" beside its label.
std::string DesignationCell(const ItemsCsvLine& line)
{
    if (line.item->size.empty())
        return {};
    for (const ProfileRow* row : ProfileFamilyRows(line.item->shape, line.item->family))
        if (row->label == line.item->size)
            return std::string(row->designation);
    return {};
}
std::string DimensionsCell(const ItemsCsvLine& line)
{
    return DimensionsText(line.item->dimensions);
}
std::string UnitCell(const ItemsCsvLine& line)
{
    return std::string(LengthUnitInfo(line.item->unit).name);
}
std::string QuantityCell(const ItemsCsvLine& line)
{
    return std::to_string(line.item->quantity);
}
std::string CubicMetresCell(const ItemsCsvLine& line)
{
    return CsvNumber(line.volume);
}
std::string KilogramsCell(const ItemsCsvLine& line)
{
    return CsvNumber(line.mass);
}
std::string VolumeInUnitCell(const ItemsCsvLine& line)
{
    return CsvNumber(line.volume / line.units->volumeFactor);
}
std::string VolumeUnitCell(const ItemsCsvLine& line)
{
    return line.units->volumeUnit;
}
std::string MassInUnitCell(const ItemsCsvLine& line)
{
    return CsvNumber(line.mass / line.units->massFactor);
}
std::string MassUnitCell(const ItemsCsvLine& line)
{
    return line.units->massUnit;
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
    {"designation", DesignationCell, false, nullptr,
     "a standard size's designation as the size list's note shows it, e.g. `HEA 200`; empty otherwise", true},
    {"dimensions", DimensionsCell, false, &In::dimensions,
     "each field's caption and the text you typed, e.g. `Width=20; Thickness=10; Length=1000`; a standard size "
     "has its length only", true},
    {"unit", UnitCell, false, &In::unit, "the length unit, e.g. `millimeter`", true},
    {"quantity", QuantityCell, false, &In::quantity, "the number of pieces"},
    {"volume_m3", CubicMetresCell, true, nullptr, ""},
    {"mass_kg", KilogramsCell, true, nullptr, "the item's volume and mass (always positive)"},
    {"volume", VolumeInUnitCell, true, nullptr, ""},
    {"volume_unit", VolumeUnitCell, true, nullptr, "", true},
    {"mass", MassInUnitCell, true, nullptr, ""},
    {"mass_unit", MassUnitCell, true, nullptr, "the same in the units selected when you export", true},
};
// clang-format on

std::string LineText(const ItemsCsvLine& line)
{
    std::string text;
    for (const ItemsCsvColumn& column : kColumns) {
        if (&column != kColumns)
            text += ',';
        if (line.item || column.inTotals)
            text += CsvField(column.text ? SpreadsheetText(column.cell(line)) : column.cell(line));
    }
    return text;
}

}  // namespace

std::string DimensionsText(std::span<const std::pair<std::string, std::string>> dimensions)
{
    std::string text;
    for (const auto& [name, value] : dimensions) {
        if (!text.empty())
            text += "; ";
        text += name;
        text += '=';
        text += value;
    }
    return text;
}

std::vector<std::pair<std::string, std::string>> ParseDimensionsText(std::string_view text)
{
    std::vector<std::pair<std::string, std::string>> dimensions;
    if (Trim(text).empty())
        return dimensions;
    while (true) {
        const std::size_t end = text.find(';');
        const std::string_view part = text.substr(0, end);
        const std::size_t equals = part.find('=');
        if (equals == std::string_view::npos)
            throw std::invalid_argument("'" + std::string(Trim(part)) + "' has no '='");
        const std::string_view value = part.substr(equals + 1);
        dimensions.emplace_back(std::string(Trim(part.substr(0, equals))), std::string(value));
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
        // "; " between parts: the blank belongs to the separator.
        if (!text.empty() && text.front() == ' ')
            text.remove_prefix(1);
    }
    return dimensions;
}

std::string CsvNumber(double value)
{
    return ShortestText(value);
}

std::string CsvNumber(float value)
{
    return ShortestText(value);
}

namespace {

// Whether a spreadsheet could take a cell starting this way, after any apostrophes, for a formula.
bool StartsLikeFormula(std::string_view text)
{
    const std::size_t first = text.find_first_not_of('\'');
    return first != std::string_view::npos && std::string_view("=+-@\t\r").find(text[first]) != std::string_view::npos;
}

}  // namespace

std::string SpreadsheetText(std::string_view text)
{
    return StartsLikeFormula(text) ? "'" + std::string(text) : std::string(text);
}

std::string_view FromSpreadsheetText(std::string_view cell)
{
    if (!cell.empty() && cell.front() == '\'' && StartsLikeFormula(cell))
        cell.remove_prefix(1);
    return cell;
}

std::string CsvField(std::string_view text)
{
    const bool quote = text.find_first_of(",\"\r\n") != std::string_view::npos ||
                       (!text.empty() && (text.front() == ' ' || text.back() == ' '));
    if (!quote)
        return std::string(text);
    std::string field = "\"";
    for (const char c : text) {
        if (c == '"')
            field += '"';
        field += c;
    }
    field += '"';
    return field;
}

std::span<const ItemsCsvColumn> ItemsCsvColumns()
{
    return kColumns;
}

std::string_view ItemsCsvColumnName(std::string ItemsCsvInputs::*input)
{
    for (const ItemsCsvColumn& column : kColumns)
        if (column.input == input)
            return column.name;
    return {};
}

std::vector<std::string> ItemsCsvRows(std::span<const ItemInputs> items, std::span<const double> masses,
                                      std::span<const double> volumes, double totalMass, double totalVolume,
                                      const DisplayUnits& units)
{
    std::vector<std::string> rows;
    rows.reserve(items.size() + 2);
    std::string header;
    for (const ItemsCsvColumn& column : kColumns) {
        if (!header.empty())
            header += ',';
        header += CsvField(column.name);
    }
    rows.push_back(std::move(header));
    for (std::size_t i = 0; i < items.size() && i < masses.size() && i < volumes.size(); ++i)
        rows.push_back(LineText({&items[i], i + 1, volumes[i], masses[i], &units}));
    rows.push_back(LineText({nullptr, 0, totalVolume, totalMass, &units}));
    return rows;
}

std::vector<std::vector<std::string>> ParseCsv(std::string_view text, char separator)
{
    if (text.size() > kCsvMaxBytes)
        throw CsvError("The file is larger than " + std::to_string(kCsvMaxBytes / (1024 * 1024)) + " MB.");
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);

    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string field;
    std::size_t line = 1;     // line of the text, for messages
    std::size_t rowLine = 1;  // line the current row started on
    const auto fail = [&](const std::string& reason) {
        throw CsvError("Row " + std::to_string(rowLine) + ": " + reason);
    };
    const auto endField = [&] {
        if (row.size() >= kCsvMaxColumns)
            fail("more than " + std::to_string(kCsvMaxColumns) + " columns");
        row.push_back(std::move(field));
        field.clear();
    };
    const auto endRow = [&] {
        endField();
        if (rows.size() >= kCsvMaxRows)
            fail("more than " + std::to_string(kCsvMaxRows) + " rows");
        rows.push_back(std::move(row));
        row.clear();
    };

    std::size_t i = 0;
    bool rowOpen = false;  // something of the current row has been read
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\0')
            fail("the file holds a NUL byte");
        if (c == '"' && field.empty()) {
            // A quoted field: up to the closing quote, "" standing for one quote.
            rowOpen = true;
            const std::size_t openedOn = line;
            ++i;
            while (true) {
                if (i >= text.size()) {
                    rowLine = openedOn;
                    fail("a quote is never closed");
                }
                const char q = text[i];
                if (q == '\0')
                    fail("the file holds a NUL byte");
                if (q == '"') {
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                if (q == '\n')
                    ++line;
                field += q;
                ++i;
            }
            if (i < text.size() && text[i] != separator && text[i] != '\r' && text[i] != '\n')
                fail("text after a closing quote");
            continue;
        }
        if (c == separator) {
            rowOpen = true;
            endField();
            ++i;
            continue;
        }
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            ++i;
            endRow();
            rowOpen = false;
            ++line;
            rowLine = line;
            continue;
        }
        if (c == '"')
            fail("a quote inside an unquoted field");
        rowOpen = true;
        field += c;
        ++i;
    }
    if (rowOpen || !field.empty())
        endRow();
    return rows;
}

}  // namespace quillet
