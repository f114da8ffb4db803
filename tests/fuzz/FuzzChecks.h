#pragma once

// The properties the fuzz targets check, shared with the regression test that replays their findings. Each check
// takes one raw fuzzer input and returns an empty string when every property holds, otherwise what went wrong. A
// crash or a hang is caught by the fuzzer or the sanitizers, not here.
//
// Inputs are decoded by hand (no FuzzedDataProvider) so that the regression test, built by the normal compiler,
// reads a stored finding exactly as the fuzzer did.

#include "common/Csv.h"
#include "common/Fault.h"
#include "common/KeyFile.h"
#include "common/Money.h"
#include "common/NumberFormat.h"
#include "common/Utf8.h"
#include "items/Report.h"
#include "lists/ItemImport.h"
#include "lists/ItemList.h"
#include "lists/ItemsCsv.h"
#include "lists/Weighing.h"
#include "materials/Materials.h"
#include "prices/PriceCsv.h"
#include "prices/PriceFile.h"
#include "totals/Accumulator.h"
#include "units/UnitTables.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace quillet::fuzz {

// Separators a locale can give: the two usual ones and a multi-byte one (U+066B ARABIC DECIMAL SEPARATOR).
inline const char* SeparatorFor(uint8_t selector)
{
    static const char* const kSeparators[] = {".", ",", "\xD9\xAB"};
    return kSeparators[selector % 3];
}

// ---- ParseDecimal ----------------------------------------------------------------------------------------------
// Input: one byte choosing the separator, then the text of an edit field.
// Properties: a double comes back, or a Fault; nothing else escapes. A double is the correctly rounded value of the
// text (as glibc's strtod reads it with "." for either separator); an overflow fault is a text strtod reads as
// infinite.
inline std::string CheckParseDecimal(std::string_view input)
{
    if (input.empty())
        return {};
    const std::string separator = SeparatorFor(static_cast<uint8_t>(input[0]));
    SetDecimalSeparator(separator);
    const std::string text(input.substr(1));
    // The text as ParseDecimal reads it, with "." for the separator.
    std::string plain;
    for (size_t i = 0; i < text.size();) {
        if (text.compare(i, separator.size(), separator) == 0) {
            plain += '.';
            i += separator.size();
        } else {
            plain += (text[i] == ',' && separator == ".") ? '.' : text[i];
            ++i;
        }
    }
    std::string failure;
    try {
        const double value = ParseDecimal(text);
        if (plain.find_first_of("0123456789") == std::string::npos) {
            if (value != 0)
                failure = "a text without digits reads as " + std::to_string(value);
        } else {
            const double expected = std::strtod(plain.c_str(), nullptr);
            if (value != expected) {
                char message[160];
                std::snprintf(message, sizeof message, "reads as %.17g, strtod reads %.17g", value, expected);
                failure = message;
            }
        }
        bool overflow = false;
        const auto again = TextToFloat(text, &overflow);
        if (overflow && again)
            failure += "TextToFloat reported an overflow and a value";
    } catch (const Fault& f) {
        if (f.kind() == FaultKind::Overflow && !std::isinf(std::strtod(plain.c_str(), nullptr)))
            failure = "an overflow fault for a text strtod reads as finite";
    } catch (const std::exception& e) {
        failure = std::string("ParseDecimal threw something other than a Fault: ") + e.what();
    }
    SetDecimalSeparator(".");
    return failure;
}

// ---- FormatGeneral / FormatFixed -------------------------------------------------------------------------------

// The exact decimal expansion of |x| (glibc prints every digit of the binary value): digits and the exponent of the
// first one, value = d1.d2d3... x 10^exponent.
struct ExactDecimal {
    std::string digits;
    int exponent = 0;
};

inline ExactDecimal ExactDigits(double magnitude)
{
    // A double has at most 767 significant decimal digits.
    char buffer[900];
    std::snprintf(buffer, sizeof buffer, "%.780e", magnitude);
    ExactDecimal d;
    const char* p = buffer;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            d.digits.push_back(*p);
    d.exponent = std::atoi(p + 1);
    const auto last = d.digits.find_last_not_of('0');
    d.digits.resize(last == std::string::npos ? 1 : last + 1);
    return d;
}

// x rounded to 15 significant digits, halves away from zero, as the nearest double.
//
// The reference is glibc's "%.14e" read back by strtod. glibc rounds the exact binary value correctly, but breaks an
// exact tie to even, where FormatGeneral takes the half away from zero. A tie needs the exact expansion to end in a 5
// at the 16th significant digit, so it is decided from the exact digits and, there, rounded away from zero here.
// Only a value with few binary digits stops exactly there (100000000000000.5 = 200000000000001 / 2,
// 1000000000000005, 1234567890123.125), so the fuzzer makes such values on purpose (see DecodeDouble).
inline double RoundedTo15(double x)
{
    const double magnitude = std::fabs(x);
    const ExactDecimal exact = ExactDigits(magnitude);
    char text[64];
    if (exact.digits.size() == 16 && exact.digits[15] == '5') {
        std::string kept = exact.digits.substr(0, 15);
        int exponent = exact.exponent;
        int i = 14;
        while (i >= 0 && kept[i] == '9')
            kept[i--] = '0';
        if (i >= 0) {
            ++kept[i];
        } else {
            kept = "1" + kept.substr(0, 14);
            ++exponent;
        }
        std::snprintf(text, sizeof text, "%c.%se%d", kept[0], kept.c_str() + 1, exponent);
    } else {
        std::snprintf(text, sizeof text, "%.14e", magnitude);
    }
    const double rounded = std::strtod(text, nullptr);
    return x < 0 ? -rounded : rounded;
}

// Input: one byte choosing the separator and the way the value is made, then the value's bytes, then precision and
// digits for FormatFixed.
inline double DecodeDouble(std::string_view input, size_t& at)
{
    uint8_t bytes[8] = {};
    for (size_t k = 0; k < 8 && at < input.size(); ++k, ++at)
        bytes[k] = static_cast<uint8_t>(input[at]);
    const uint8_t mode = input.empty() ? 0 : static_cast<uint8_t>(input[0]) / 3 % 4;
    if (mode == 0) {
        // Any bit pattern.
        double x;
        std::memcpy(&x, bytes, sizeof x);
        return x;
    }
    // An integer scaled by a power of two: values with few binary digits, where exact decimal ties live.
    int64_t n;
    std::memcpy(&n, bytes, sizeof n);
    if (mode == 1)
        n %= 100000000000000000LL;  // up to 17 digits
    else if (mode == 2)
        n %= 1000000LL;
    const int shift = at < input.size() ? static_cast<int8_t>(input[at++]) % 70 : 0;
    return std::ldexp(static_cast<double>(n), shift);
}

inline std::string CheckFormatNumber(std::string_view input)
{
    if (input.empty())
        return {};
    const char* separator = SeparatorFor(static_cast<uint8_t>(input[0]));
    SetDecimalSeparator(separator);
    size_t at = 1;
    const double x = DecodeDouble(input, at);
    const int precision = at < input.size() ? 1 + static_cast<uint8_t>(input[at++]) % 18 : 15;
    const int digits = at < input.size() ? static_cast<uint8_t>(input[at++]) % 19 : 2;
    std::ostringstream failure;
    failure.precision(17);

    const std::string general = FormatGeneral(x);
    const std::string fixed = FormatFixed(x, precision, digits);
    if (!std::isfinite(x)) {
        SetDecimalSeparator(".");
        return {};
    }

    // FormatGeneral: reads back as x rounded to 15 significant digits. Next to the largest double that rounding can
    // go beyond the range (1.79769313486232E308): the text is right, and reading it is an overflow.
    const double expected = RoundedTo15(x);
    try {
        const double back = ParseDecimal(general);
        if (back != expected)
            failure << "FormatGeneral(" << x << ") = \"" << general << "\" reads back as " << back << ", expected "
                    << expected << "\n";
    } catch (const Fault& f) {
        if (!(f.kind() == FaultKind::Overflow && std::isinf(expected)))
            failure << "FormatGeneral(" << x << ") = \"" << general << "\" does not read back: " << f.what() << "\n";
    }

    // FormatFixed: reads back, at most half a unit of the last kept place away from x (an overflow only where that
    // rounding can pass the largest double); written in plain notation it has exactly `digits` decimals.
    const int firstPlace = x == 0 ? 0 : ExactDigits(std::fabs(x)).exponent;  // 10^firstPlace <= |x| < 10^(firstPlace+1)
    const int lastPlace = std::max(firstPlace - precision + 1, -digits);
    const double halfUnit = 0.5 * std::pow(10.0, lastPlace);
    try {
        const double back = ParseDecimal(fixed);
        if (x != 0) {
            // The written digits and their reading each add a rounding of the double nearest to them.
            const double slack = halfUnit * 1e-9 + std::fabs(x) * 4e-16;
            if (!(std::fabs(back - x) <= halfUnit + slack))
                failure << "FormatFixed(" << x << ", " << precision << ", " << digits << ") = \"" << fixed
                        << "\" reads back as " << back << ", more than " << halfUnit << " away\n";
        } else if (back != 0) {
            failure << "FormatFixed(0) = \"" << fixed << "\"\n";
        }
        if (fixed.find('E') == std::string::npos) {
            const auto point = fixed.find(separator);
            const size_t written = point == std::string::npos ? 0 : fixed.size() - point - std::strlen(separator);
            if (written != static_cast<size_t>(digits))
                failure << "FormatFixed(" << x << ", " << precision << ", " << digits << ") = \"" << fixed << "\" has "
                        << written << " decimals\n";
        }
    } catch (const Fault& f) {
        if (!(f.kind() == FaultKind::Overflow && std::fabs(x) + halfUnit > 1.7976931348623157e308))
            failure << "FormatFixed(" << x << ", " << precision << ", " << digits << ") = \"" << fixed
                    << "\" does not read back: " << f.what() << "\n";
    }
    SetDecimalSeparator(".");
    return failure.str();
}

// ---- KeyFile ----------------------------------------------------------------------------------------------------

struct RawLine {
    std::string_view text;
    std::string_view ending;
};

// The file's lines as the reader splits them: at "\r\n", "\n" or "\r".
inline std::vector<RawLine> SplitLines(std::string_view text)
{
    std::vector<RawLine> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t stop = text.find_first_of("\r\n", start);
        if (stop == std::string_view::npos)
            stop = text.size();
        size_t next = stop;
        if (stop < text.size())
            next += (text[stop] == '\r' && stop + 1 < text.size() && text[stop + 1] == '\n') ? 2 : 1;
        lines.push_back({text.substr(start, stop - start), text.substr(stop, next - stop)});
        start = next;
    }
    return lines;
}

inline bool Blank(char c)
{
    return c == ' ' || c == '\t';
}

inline bool Trimmed(std::string_view s)
{
    return s.empty() || (!Blank(s.front()) && !Blank(s.back()));
}

inline bool OneLine(std::string_view s)
{
    return s.find_first_of("\r\n") == std::string_view::npos;
}

// What a key file can hold. A section name: one line, trimmed, no "]". A key: one line, trimmed, not empty, no "=",
// and not starting with ";" (a comment) or "[" (a section). A value: one line, trimmed, not wrapped in matching
// quotes (they are taken off on reading), at most 2047 characters (the reading limit).
inline bool HoldableSection(std::string_view s)
{
    return OneLine(s) && Trimmed(s) && s.find(']') == std::string_view::npos;
}

inline bool HoldableKey(std::string_view k)
{
    return !k.empty() && OneLine(k) && Trimmed(k) && k.find('=') == std::string_view::npos && k.front() != ';' &&
           k.front() != '[';
}

inline bool HoldableValue(std::string_view v)
{
    const bool quoted = v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front();
    return OneLine(v) && Trimmed(v) && !quoted && v.size() <= 2047;
}

// Input: section, key and value separated by NUL bytes, then the file's text (which may hold NULs itself).
// Properties: the text reads and writes back unchanged; every reading function answers; a write with a line break
// in section, key or value is refused with a FileWrite fault and changes nothing, any other write goes through;
// writing a holdable key and reading it back, from the same object and from the written text, gives the value; the
// write changes one line or adds one (a new key) or two (a new section), and every other line keeps its bytes and its
// line end (the last line may gain one when something is added after it). WriteText gives back any one-line value of
// at most kKeyFileValueCharacters bytes exactly, blanks and quotes at its ends included, and refuses a longer one.
inline std::string CheckKeyFile(std::string_view input)
{
    std::string_view field[3];
    for (auto& f : field) {
        const auto nul = input.find('\0');
        f = input.substr(0, nul);
        input = nul == std::string_view::npos ? std::string_view{} : input.substr(nul + 1);
    }
    const std::string_view section = field[0], key = field[1], value = field[2], text = input;
    std::ostringstream failure;

    KeyFile file = KeyFile::FromText(text);
    if (file.Text() != text)
        failure << "the text does not write back unchanged\n";
    (void)file.Read(section, key);
    (void)file.ReadInteger(section, key, -7);
    (void)file.ReadFloat(section, key, -7.0);
    (void)file.HighestNumberedKey(section);
    (void)ParseIniInteger(value);

    const bool breaks = !OneLine(section) || !OneLine(key) || !OneLine(value);
    bool wrote = true;
    try {
        file.Write(section, key, value);
        if (breaks)
            failure << "a line break was written\n";
    } catch (const Fault& fault) {
        wrote = false;
        if (!breaks || fault.kind() != FaultKind::FileWrite)
            failure << "a write was refused: " << fault.what() << "\n";
        if (file.Text() != text)
            failure << "a refused write changed the text\n";
    }
    const std::string written = file.Text();
    if (wrote && HoldableSection(section) && HoldableKey(key) && HoldableValue(value)) {
        const auto direct = file.Read(section, key);
        const auto reread = KeyFile::FromText(written).Read(section, key);
        if (!direct || *direct != value)
            failure << "the written value does not read back from the same file\n";
        if (!reread || *reread != value)
            failure << "the written value does not read back from the written text\n";

        const std::vector<RawLine> before = SplitLines(text), after = SplitLines(written);
        const std::string keyLine = std::string(key) + "=" + std::string(value);
        const std::string header = "[" + std::string(section) + "]";
        // Line b kept as line a: same bytes, same end (the old last line may gain one).
        const auto kept = [&](size_t b, size_t a) {
            return after[a].text == before[b].text &&
                   (after[a].ending == before[b].ending || (b + 1 == before.size() && before[b].ending.empty()));
        };
        const auto keptFrom = [&](size_t b, size_t a) {
            for (; b < before.size(); ++b, ++a)
                if (!kept(b, a))
                    return false;
            return true;
        };
        size_t i = 0;  // first line that is not kept in place
        while (i < before.size() && i < after.size() && kept(i, i))
            ++i;
        bool ok = false;
        if (after.size() == before.size())  // the key's line replaced
            ok = i == before.size() ||
                 (after[i].text == keyLine && after[i].ending == before[i].ending && keptFrom(i + 1, i + 1));
        else if (after.size() == before.size() + 1)  // a key added to its section
            ok = after[i].text == keyLine && keptFrom(i, i + 1);
        else if (after.size() == before.size() + 2)  // a section added at the end
            ok = i == before.size() && after[i].text == header && after[i + 1].text == keyLine;
        if (!ok)
            failure << "the write changed more than the key's line (" << before.size() << " lines before, "
                    << after.size() << " after, first difference at line " << i + 1 << ")\n";
    }

    if (HoldableSection(section) && HoldableKey(key)) {
        KeyFile exact = KeyFile::FromText(text);
        try {
            exact.WriteText(section, key, value);
            if (value.size() > kKeyFileValueCharacters || !OneLine(value))
                failure << "WriteText wrote a value that cannot read back\n";
            const auto direct = exact.Read(section, key);
            const auto reread = KeyFile::FromText(exact.Text()).Read(section, key);
            if (!direct || *direct != value || !reread || *reread != value)
                failure << "WriteText's value does not read back as written\n";
        } catch (const Fault& fault) {
            if (value.size() <= kKeyFileValueCharacters && OneLine(value))
                failure << "WriteText refused a value it can hold: " << fault.what() << "\n";
            if (exact.Text() != text)
                failure << "a refused WriteText changed the text\n";
        }
    }

    // Deleting a key takes away its line and nothing else (the line before may end with CRLF instead of a lone CR,
    // so that an empty line after it stays a line of its own); an absent key changes nothing.
    KeyFile pruned = KeyFile::FromText(text);
    const bool present = pruned.Read(section, key).has_value();
    pruned.DeleteKey(section, key);
    const std::string remaining = pruned.Text();
    if (!present) {
        if (remaining != text)
            failure << "deleting an absent key changed the text\n";
    } else {
        const std::vector<RawLine> before = SplitLines(text), after = SplitLines(remaining);
        const auto same = [](const RawLine& x, const RawLine& y) { return x.text == y.text && x.ending == y.ending; };
        size_t i = 0;
        while (i < after.size() && same(before[i], after[i]))
            ++i;
        size_t removed = i;  // index in `before` of the line that went
        if (i < after.size() && before[i].text == after[i].text && before[i].ending == "\r" &&
            after[i].ending == "\r\n")
            removed = i + 1;
        bool ok = after.size() + 1 == before.size() && removed < before.size();
        for (size_t b = removed + 1; ok && b < before.size(); ++b)
            ok = same(before[b], after[b - 1]);
        if (!ok)
            failure << "deleting a key changed more than its line (" << before.size() << " lines before, "
                    << after.size() << " after)\n";
    }
    return failure.str();
}

// ---- ParseCsv and ReadItemList -----------------------------------------------------------------------------
// Input: the text of an item list.
// Properties: ParseCsv gives rows or a CsvError, never more than kCsvMaxColumns fields in a row; the rows written
// back with every field quoted read as the same rows. ReadItemList gives items or an ImportError (ImportCancelled
// when its progress says stop); nothing else escapes.
inline std::string CheckItemsCsv(std::string_view input)
{
    std::string failure;
    try {
        const std::vector<std::vector<std::string>> rows = ParseCsv(input);
        std::string again;
        for (const auto& row : rows) {
            if (row.size() > kCsvMaxColumns)
                failure += "a row of " + std::to_string(row.size()) + " fields\n";
            for (size_t i = 0; i < row.size(); ++i) {
                if (i)
                    again += ',';
                again += '"';
                for (const char c : row[i])
                    again += c == '"' ? std::string("\"\"") : std::string(1, c);
                again += '"';
            }
            again += "\r\n";
        }
        if (ParseCsv(again) != rows)
            failure += "the rows written back read differently\n";
    } catch (const CsvError&) {
    } catch (const std::exception& e) {
        failure += std::string("ParseCsv threw something other than a CsvError: ") + e.what() + "\n";
    }
    ImportSettings settings;
    settings.categoryFile = [](int) { return std::string("/nonexistent/quillet-fuzz.ini"); };
    settings.progress = [](size_t done, size_t) { return done < 512; };
    try {
        const std::vector<ImportedItem> items = ReadItemList(input, settings);
        for (const ImportedItem& item : items)
            if (!(item.computed.cubicMetres == item.computed.cubicMetres))
                failure += "an item with a NaN volume\n";
    } catch (const ImportError&) {
    } catch (const ImportCancelled&) {
    } catch (const std::exception& e) {
        failure += std::string("ReadItemList threw something other than an ImportError: ") + e.what() + "\n";
    }
    return failure;
}

// ---- ImportItemList and WeighItemList ----------------------------------------------------------------------
// Input: the text of an item list, read with the shipped category files where the build names their folder.
// Properties: all or nothing: a list that is refused (ImportError, naming its row) books nothing, the totals, the
// items and the report exactly as they were; a list that is booked adds its rows and nothing else. The totals are
// the sum of the booked rows, each added or taken away in the list's order; weighing the list gives the same
// totals in its footer, and refuses the lists the import refuses. No booked name holds a control character.
inline std::string CheckItemListBooking(std::string_view input)
{
    std::string failure;
    ImportSettings settings;
    settings.categoryFile = [](int category) {
#ifdef QUILLET_DATA_DIR
        return std::string(QUILLET_DATA_DIR "/") + std::string(MaterialCategories()[category].file);
#else
        (void)category;
        return std::string("/nonexistent/quillet-fuzz.ini");
#endif
    };
    const auto unit = [](std::span<const UnitRow> table, std::string_view name) {
        return table[static_cast<std::size_t>(FindUnit(table, name))].factor;
    };
    const DisplayUnits units{"gram", unit(MassUnitTable(), "gram"), "cubic millimeter",
                             unit(VolumeUnitTable(), "cubic millimeter")};
    const auto same = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };

    // Booked from empty totals, as --weigh books them.
    Accumulator fresh;
    bool booked = false;
    try {
        ItemList list(input);
        const std::size_t rows = ImportItemList(fresh, list, settings, units);
        booked = true;
        if (rows == 0 || rows != fresh.ItemCount())
            failure += "the import reports another number of rows than it booked\n";
    } catch (const ImportError&) {
    } catch (const std::exception& e) {
        failure += std::string("ImportItemList threw something other than an ImportError: ") + e.what() + "\n";
    }
    if (!booked &&
        (fresh.ItemCount() != 0 || fresh.TotalMass() != 0 || fresh.TotalVolume() != 0 || !fresh.ReportLines().empty()))
        failure += "a refused list booked something into empty totals\n";
    if (booked) {
        double mass = 0;
        double volume = 0;
        for (std::size_t i = 0; i < fresh.ItemCount(); ++i) {
            const bool add = fresh.MassSigns()[i] == '+';
            mass = add ? mass + fresh.ItemMasses()[i] : mass - fresh.ItemMasses()[i];
            volume = add ? volume + fresh.ItemVolumes()[i] : volume - fresh.ItemVolumes()[i];
            const ItemInputs& record = fresh.ItemRecords()[i];
            if (HasControlCharacter(record.category) || HasControlCharacter(record.material))
                failure += "a booked name holds a control character\n";
        }
        if (!same(mass, fresh.TotalMass()) || !same(volume, fresh.TotalVolume()))
            failure += "the totals are not the sum of the booked rows\n";
    }
    try {
        const std::string report = WeighItemList(input, settings, units.massUnit, units.volumeUnit);
        if (!booked) {
            failure += "--weigh weighs a list the import refuses\n";
        } else {
            std::string footer;
            for (const std::string& line : ReportFooter(fresh.TotalMass() / units.massFactor, units.massUnit,
                                                        fresh.TotalVolume() / units.volumeFactor, units.volumeUnit))
                footer += line + std::string(kReportFileLineEnd);
            if (!report.ends_with(footer))
                failure += "the weighed totals are not the booked ones\n";
        }
    } catch (const ImportError&) {
        if (booked)
            failure += "--weigh refuses a list the import books\n";
    } catch (const std::exception& e) {
        failure += std::string("WeighItemList threw something other than an ImportError: ") + e.what() + "\n";
    }

    // Booked on top of an item booked before: a refused list leaves everything as it was.
    Accumulator totals;
    try {
        ItemList first(std::string_view("shape,dimensions,unit,density_kg_m3\nCube,A=10,millimeter,7850\n"));
        ImportItemList(totals, first, settings, units);
    } catch (const std::exception& e) {
        return failure + "the first item was refused: " + e.what() + "\n";
    }
    const std::size_t count = totals.ItemCount();
    const double mass = totals.TotalMass();
    const double volume = totals.TotalVolume();
    const std::vector<std::string> lines = totals.ReportLines();
    try {
        ItemList list(input);
        const std::size_t rows = ImportItemList(totals, list, settings, units);
        if (totals.ItemCount() != count + rows)
            failure += "a booked list added another number of items than its rows\n";
    } catch (const std::exception&) {
        if (totals.ItemCount() != count || !same(totals.TotalMass(), mass) || !same(totals.TotalVolume(), volume) ||
            totals.ReportLines() != lines)
            failure += "a refused list changed the totals booked before it\n";
    }
    return failure;
}

// ---- The price list: amounts, the price file and its CSV form ----------------------------------------------------
// Input: one byte choosing the reader (an amount with "." or ",", the price file, the CSV), then its text.
// Properties: each reader gives a value or refuses with its own error, nothing else escapes; what it gives, written
// out again, reads back as the same value, so that nothing read is ever changed by being kept.
inline std::string CheckPriceList(std::string_view input)
{
    if (input.empty())
        return {};
    const std::string_view text = input.substr(1);
    std::string failure;
    switch (static_cast<uint8_t>(input[0]) % 4) {
    case 0:
    case 1: {
        const char separator = input[0] % 2 == 0 ? '.' : ',';
        try {
            const Money amount = Money::Parse(text, separator);
            if (Money::Parse(amount.Text(separator), separator) != amount)
                failure += "the amount " + amount.Text() + " does not read back\n";
        } catch (const std::invalid_argument&) {
        } catch (const std::exception& e) {
            failure += std::string("Money::Parse threw something other than invalid_argument: ") + e.what() + "\n";
        }
        break;
    }
    case 2:
        try {
            const PriceList prices = ReadPriceFileText(text, "fuzz.ini");
            if (!(ReadPriceFileText(PriceFileText(prices), "again.ini") == prices))
                failure += "the price file written back reads differently\n";
        } catch (const Fault& e) {
            if (e.kind() != FaultKind::FileRead)
                failure += std::string("the price file threw a fault other than FileRead: ") + e.what() + "\n";
        } catch (const std::exception& e) {
            failure += std::string("the price file threw something other than a Fault: ") + e.what() + "\n";
        }
        break;
    default:
        try {
            const PriceList prices = ReadPriceCsv(text);
            if (!(ReadPriceCsv(PriceCsvText(prices)) == prices))
                failure += "the price CSV written back reads differently\n";
        } catch (const PriceCsvError&) {
        } catch (const std::exception& e) {
            failure += std::string("the price CSV threw something other than a PriceCsvError: ") + e.what() + "\n";
        }
    }
    return failure;
}

}  // namespace quillet::fuzz
