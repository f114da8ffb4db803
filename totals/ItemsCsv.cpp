#include "totals/ItemsCsv.h"

#include "common/Text.h"
#include "shapes/LengthUnits.h"

#include <array>
#include <charconv>

namespace quillet {

namespace {

constexpr std::string_view kColumns[] = {
    "index", "sign",     "category",  "material", "density_kg_m3", "shape",       "family", "size",      "dimensions",
    "unit",  "quantity", "volume_m3", "mass_kg",  "volume",        "volume_unit", "mass",   "mass_unit",
};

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

std::string RowText(const std::vector<std::string>& fields)
{
    std::string row;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i)
            row += ',';
        row += CsvField(fields[i]);
    }
    return row;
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

std::span<const std::string_view> ItemsCsvColumns()
{
    return kColumns;
}

std::vector<std::string> ItemsCsvRows(std::span<const ItemInputs> items, std::span<const double> masses,
                                      std::span<const double> volumes, double totalMass, double totalVolume,
                                      const DisplayUnits& units)
{
    std::vector<std::string> rows;
    rows.reserve(items.size() + 2);
    rows.push_back(RowText(std::vector<std::string>(std::begin(kColumns), std::end(kColumns))));
    const std::string massUnit(units.massUnit);
    const std::string volumeUnit(units.volumeUnit);
    for (std::size_t i = 0; i < items.size() && i < masses.size() && i < volumes.size(); ++i) {
        const ItemInputs& item = items[i];
        // Divided as the result lists divide, so the two show the same value.
        const double volumeInUnit = volumes[i] / units.volumeFactor;
        const double massInUnit = masses[i] / units.massFactor;
        rows.push_back(
            RowText({std::to_string(i + 1), std::string(1, item.sign), item.category, item.material,
                     CsvNumber(item.density), item.shape, item.family, item.size, DimensionsText(item.dimensions),
                     std::string(LengthUnitInfo(item.unit).name), std::to_string(item.quantity), CsvNumber(volumes[i]), CsvNumber(masses[i]),
                     CsvNumber(volumeInUnit), volumeUnit, CsvNumber(massInUnit), massUnit}));
    }
    const double totalVolumeInUnit = totalVolume / units.volumeFactor;
    const double totalMassInUnit = totalMass / units.massFactor;
    rows.push_back(
        RowText({"Total", "", "", "", "", "", "", "", "", "", "", CsvNumber(totalVolume), CsvNumber(totalMass),
                 CsvNumber(totalVolumeInUnit), volumeUnit, CsvNumber(totalMassInUnit), massUnit}));
    return rows;
}

std::vector<std::vector<std::string>> ParseCsv(std::string_view text)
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
            if (i < text.size() && text[i] != ',' && text[i] != '\r' && text[i] != '\n')
                fail("text after a closing quote");
            continue;
        }
        if (c == ',') {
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
