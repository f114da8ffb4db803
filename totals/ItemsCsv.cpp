#include "totals/ItemsCsv.h"

#include "common/Text.h"
#include "profiles/ProfileTable.h"
#include "shapes/LengthUnits.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

namespace quillet {

namespace {

// Whether a spreadsheet could take a cell starting this way, after any apostrophes, for a formula.
bool StartsLikeFormula(std::string_view text)
{
    const std::size_t first = text.find_first_not_of('\'');
    return first != std::string_view::npos && std::string_view("=+-@\t\r").find(text[first]) != std::string_view::npos;
}

// Whether a field, after an apostrophe when `apostrophe`, is written between quotes.
bool NeedsQuotes(std::string_view text, bool apostrophe)
{
    // One pass over the cell, a table lookup a character (find_first_of would search the four characters once per
    // character of the cell): a weighed list writes some twenty cells a row.
    static constexpr auto kQuoted = [] {
        std::array<bool, 256> quoted{};
        for (const char c : {',', '"', '\r', '\n'})
            quoted[static_cast<unsigned char>(c)] = true;
        return quoted;
    }();
    bool quote = !text.empty() && ((!apostrophe && text.front() == ' ') || text.back() == ' ');
    for (std::size_t i = 0; i < text.size() && !quote; ++i)
        quote = kQuoted[static_cast<unsigned char>(text[i])];
    return quote;
}

// Appends a field as CsvField writes it, after an apostrophe when `apostrophe`.
void AppendCsvField(std::string& out, std::string_view text, bool apostrophe)
{
    if (!NeedsQuotes(text, apostrophe)) {
        if (apostrophe)
            out += '\'';
        out += text;
        return;
    }
    out += '"';
    if (apostrophe)
        out += '\'';
    for (const char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

// The shortest text that reads back as the same value, in plain notation unless that gets long (1e-300), as
// "1e+06" in a cell puzzles more people than "1000000". Appended to out.
template <class T>
void AppendShortest(T value, std::string& out)
{
    char buffer[64];
    const auto plain = std::to_chars(buffer, buffer + 24, value, std::chars_format::fixed);
    if (plain.ec == std::errc()) {
        out.append(buffer, plain.ptr);
        return;
    }
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

template <class T>
std::string ShortestText(T value)
{
    std::string text;
    AppendShortest(value, text);
    return text;
}

// The cells of an item's line, and of the totals line where the column says so, each appended to out.
// Results are divided as the result lists divide, so the two show the same value.
void IndexCell(const ItemsCsvLine& line, std::string& out)
{
    out += line.item ? std::to_string(line.index) : std::string(kItemsCsvTotalsIndex);
}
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
    AppendShortest(line.item->density, out);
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
    AppendDimensionsText(line.item->dimensions, out);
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
    AppendShortest(line.volume, out);
}
void KilogramsCell(const ItemsCsvLine& line, std::string& out)
{
    AppendShortest(line.mass, out);
}
void VolumeInUnitCell(const ItemsCsvLine& line, std::string& out)
{
    AppendShortest(line.volume / line.units->volumeFactor, out);
}
void VolumeUnitCell(const ItemsCsvLine& line, std::string& out)
{
    out += line.units->volumeUnit;
}
void MassInUnitCell(const ItemsCsvLine& line, std::string& out)
{
    AppendShortest(line.mass / line.units->massFactor, out);
}
void MassUnitCell(const ItemsCsvLine& line, std::string& out)
{
    out += line.units->massUnit;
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

}  // namespace

void AppendItemsCsvLine(const ItemsCsvLine& line, std::string& text)
{
    for (const ItemsCsvColumn& column : kColumns) {
        if (&column != kColumns)
            text += ',';
        if (line.item || column.inTotals) {
            // The cell is written in place; the few that need quotes or an apostrophe are written again.
            const std::size_t start = text.size();
            column.cell(line, text);
            const std::string_view cell(text.data() + start, text.size() - start);
            const bool apostrophe = column.text && StartsLikeFormula(cell);
            if (apostrophe || NeedsQuotes(cell, false)) {
                const std::string plain(cell);
                text.resize(start);
                AppendCsvField(text, plain, apostrophe);
            }
        }
    }
}

std::string ItemsCsvLineText(const ItemsCsvLine& line)
{
    std::string text;
    AppendItemsCsvLine(line, text);
    return text;
}

void AppendDimensionsText(std::span<const std::pair<std::string, std::string>> dimensions, std::string& text)
{
    for (std::size_t i = 0; i < dimensions.size(); ++i) {
        if (i)
            text += "; ";
        text += dimensions[i].first;
        text += '=';
        text += dimensions[i].second;
    }
}

std::string DimensionsText(std::span<const std::pair<std::string, std::string>> dimensions)
{
    std::string text;
    AppendDimensionsText(dimensions, text);
    return text;
}

void ParseDimensionsText(std::string_view text, std::vector<std::pair<std::string_view, std::string_view>>& dimensions)
{
    dimensions.clear();
    if (Trim(text).empty())
        return;
    while (true) {
        const std::size_t end = text.find(';');
        const std::string_view part = text.substr(0, end);
        const std::size_t equals = part.find('=');
        if (equals == std::string_view::npos)
            throw std::invalid_argument("'" + std::string(Trim(part)) + "' has no '='");
        dimensions.emplace_back(Trim(part.substr(0, equals)), part.substr(equals + 1));
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
        // "; " between parts: the blank belongs to the separator.
        if (!text.empty() && text.front() == ' ')
            text.remove_prefix(1);
    }
}

std::string CsvNumber(double value)
{
    return ShortestText(value);
}

std::string CsvNumber(float value)
{
    return ShortestText(value);
}

std::string_view FromSpreadsheetText(std::string_view cell)
{
    if (!cell.empty() && cell.front() == '\'' && StartsLikeFormula(cell))
        cell.remove_prefix(1);
    return cell;
}

std::string CsvField(std::string_view text)
{
    std::string field;
    AppendCsvField(field, text, false);
    return field;
}

std::string CsvTextField(std::string_view text)
{
    std::string field;
    AppendCsvField(field, text, StartsLikeFormula(text));
    return field;
}

std::span<const ItemsCsvColumn> ItemsCsvColumns()
{
    return kColumns;
}

std::string_view ItemsCsvColumnName(std::string_view ItemsCsvInputs::*input)
{
    for (const ItemsCsvColumn& column : kColumns)
        if (column.input == input)
            return column.name;
    return {};
}

std::string ItemsCsvHeader()
{
    std::string header;
    for (const ItemsCsvColumn& column : kColumns) {
        if (!header.empty())
            header += ',';
        header += CsvField(column.name);
    }
    return header;
}

std::vector<std::string> ItemsCsvRows(std::span<const ItemInputs> items, std::span<const double> masses,
                                      std::span<const double> volumes, double totalMass, double totalVolume,
                                      const DisplayUnits& units)
{
    std::vector<std::string> rows;
    rows.reserve(items.size() + 2);
    rows.push_back(ItemsCsvHeader());
    for (std::size_t i = 0; i < items.size() && i < masses.size() && i < volumes.size(); ++i)
        rows.push_back(ItemsCsvLineText({&items[i], i + 1, volumes[i], masses[i], &units}));
    rows.push_back(ItemsCsvLineText({nullptr, 0, totalVolume, totalMass, &units}));
    return rows;
}

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// What one read of a source asks for; a row longer than this grows the buffer.
constexpr std::size_t kCsvPiece = std::size_t{1} << 20;

std::string SizeText(std::size_t bytes)
{
    if (bytes >= (std::size_t{1} << 30) && bytes % (std::size_t{1} << 30) == 0)
        return std::to_string(bytes >> 30) + " GB";
    if (bytes >= (std::size_t{1} << 20) && bytes % (std::size_t{1} << 20) == 0)
        return std::to_string(bytes >> 20) + " MB";
    return std::to_string(bytes) + " bytes";
}

}  // namespace

std::string CsvTooLargeMessage(std::size_t maxBytes)
{
    return "The file is larger than " + SizeText(maxBytes) + ".";
}

CsvReader::CsvReader(std::string_view text, CsvLimits limits)
    : limits_(limits), unescaped_(kCsvMaxColumns), text_(text), atEnd_(true)
{
    SetSeparator(',');
    if (text.size() > limits_.maxBytes)
        throw CsvError(CsvTooLargeMessage(limits_.maxBytes));
    bytesRead_ = text.size();
}

CsvReader::CsvReader(Source source, CsvLimits limits)
    : source_(std::move(source)), limits_(limits), unescaped_(kCsvMaxColumns)
{
    SetSeparator(',');
}

void CsvReader::SetSeparator(char separator)
{
    separator_ = separator;
    // The characters that end an unquoted field or make it wrong, looked up rather than compared one by one: a list
    // of a million rows has a hundred million of them.
    stops_.fill(false);
    for (const char c : {separator, '\r', '\n', '"', '\0'})
        stops_[static_cast<unsigned char>(c)] = true;
}

void CsvReader::Fail(std::size_t line, const std::string& reason) const
{
    throw CsvError("Row " + std::to_string(line) + ": " + reason);
}

bool CsvReader::Fill()
{
    if (atEnd_)
        return false;
    // Only the unparsed rest of the buffer is kept: the start of a row that did not fit.
    const std::size_t left = text_.size() - start_;
    if (start_ > 0 && left > 0)
        std::memmove(buffer_.data(), buffer_.data() + start_, left);
    start_ = 0;
    if (buffer_.size() < left + kCsvPiece)
        buffer_.resize(std::max(left + kCsvPiece, buffer_.size() * 2));
    const std::size_t got = source_(buffer_.data() + left, buffer_.size() - left);
    bytesRead_ += got;
    if (bytesRead_ > limits_.maxBytes)
        throw CsvError(CsvTooLargeMessage(limits_.maxBytes));
    atEnd_ = got == 0;
    text_ = std::string_view(buffer_.data(), left + got);
    return got > 0;
}

std::string_view CsvReader::FirstLine()
{
    // The byte-order mark is skipped by Next as well; here it must not count as part of the header's first name.
    while (!atEnd_ && text_.find('\n', start_) == std::string_view::npos && text_.size() - start_ < limits_.maxRowBytes)
        Fill();
    std::string_view line = text_.substr(start_);
    if (!bomChecked_ && line.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        line.remove_prefix(kByteOrderMark.size());
    return line.substr(0, line.find('\n'));
}

bool CsvReader::Next(std::vector<std::string_view>& row)
{
    if (!bomChecked_) {
        while (!atEnd_ && text_.size() - start_ < kByteOrderMark.size())
            Fill();
        if (text_.substr(start_, kByteOrderMark.size()) == kByteOrderMark)
            start_ += kByteOrderMark.size();
        bomChecked_ = true;
    }
    for (;;) {
        std::size_t fields = 0;
        switch (ParseRow(row, fields)) {
        case Step::End:
            return false;
        case Step::Row:
            row.resize(fields);
            return true;
        case Step::NeedMore:
            if (text_.size() - start_ >= limits_.maxRowBytes)
                Fail(line_, "a row longer than " + SizeText(limits_.maxRowBytes));
            Fill();
            break;
        }
    }
}

// Parses the row at start_. Returns NeedMore, changing nothing but row, when the text ends before the row does and
// more may come.
CsvReader::Step CsvReader::ParseRow(std::vector<std::string_view>& row, std::size_t& fields)
{
    const std::string_view text = text_;
    const std::size_t n = text.size();
    std::size_t i = start_;
    if (i == n)
        return atEnd_ ? Step::End : Step::NeedMore;
    rowLine_ = line_;
    std::size_t line = line_;
    std::size_t unescaped = 0;
    // Only a row with more fields than the last one grows row, and only there can it reach the bound.
    if (row.size() > kCsvMaxColumns)
        row.resize(kCsvMaxColumns);
    for (;;) {
        if (fields == row.size()) {
            if (fields >= kCsvMaxColumns)
                Fail(rowLine_, "more than " + std::to_string(kCsvMaxColumns) + " columns");
            row.emplace_back();
        }
        std::string_view& field = row[fields];
        if (i < n && text[i] == '"') {
            // A quoted field: up to the closing quote, "" standing for one quote. Without "" the field is the text
            // between the quotes as it stands; with it, the field is put together in a string of its own.
            const std::size_t openedOn = line;
            const std::size_t open = ++i;
            std::string* built = nullptr;
            for (;;) {
                std::size_t j = i;
                while (j < n && text[j] != '"' && text[j] != '\0') {
                    line += text[j] == '\n';
                    ++j;
                }
                if (j == n) {
                    if (!atEnd_)
                        return Step::NeedMore;
                    Fail(openedOn, "a quote is never closed");
                }
                if (text[j] == '\0')
                    Fail(rowLine_, "the file holds a NUL byte");
                if (j + 1 == n && !atEnd_)
                    return Step::NeedMore;  // a quote that may be the first of ""
                if (j + 1 < n && text[j + 1] == '"') {
                    if (!built) {
                        built = &unescaped_[unescaped++];
                        built->assign(text.substr(open, j - open));
                    } else {
                        built->append(text.substr(i, j - i));
                    }
                    *built += '"';
                    i = j + 2;
                    continue;
                }
                if (built) {
                    built->append(text.substr(i, j - i));
                    field = *built;
                } else {
                    field = text.substr(open, j - open);
                }
                i = j + 1;
                break;
            }
            if (i == n && !atEnd_)
                return Step::NeedMore;
            if (i < n && text[i] != separator_ && text[i] != '\r' && text[i] != '\n')
                Fail(rowLine_, "text after a closing quote");
        } else {
            // Four characters looked up at a time, then the rest one by one.
            const auto* const bytes = reinterpret_cast<const unsigned char*>(text.data());
            std::size_t j = i;
            while (j + 4 <= n &&
                   !(stops_[bytes[j]] | stops_[bytes[j + 1]] | stops_[bytes[j + 2]] | stops_[bytes[j + 3]]))
                j += 4;
            while (j < n && !stops_[bytes[j]])
                ++j;
            if (j < n && text[j] == separator_) {
                // Most fields: unquoted and followed by another.
                field = text.substr(i, j - i);
                ++fields;
                i = j + 1;
                continue;
            }
            if (j == n && !atEnd_)
                return Step::NeedMore;
            if (j < n && text[j] == '\0')
                Fail(rowLine_, "the file holds a NUL byte");
            if (j < n && text[j] == '"')
                Fail(rowLine_, "a quote inside an unquoted field");
            field = text.substr(i, j - i);
            i = j;
        }
        ++fields;
        if (i < n && text[i] == separator_) {
            ++i;
            continue;
        }
        if (i < n) {
            // CR, LF or CR LF ends the row.
            if (text[i] == '\r') {
                if (i + 1 == n && !atEnd_)
                    return Step::NeedMore;
                if (i + 1 < n && text[i + 1] == '\n')
                    ++i;
            }
            ++i;
            ++line;
        }
        if (rows_ >= limits_.maxRows)
            Fail(rowLine_, "more than " + std::to_string(limits_.maxRows) + " rows");
        ++rows_;
        line_ = line;
        start_ = i;
        return Step::Row;
    }
}

std::vector<std::vector<std::string>> ParseCsv(std::string_view text, char separator, CsvLimits limits)
{
    CsvReader reader(text, limits);
    reader.SetSeparator(separator);
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string_view> row;
    while (reader.Next(row))
        rows.emplace_back(row.begin(), row.end());
    return rows;
}

}  // namespace quillet
