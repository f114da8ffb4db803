/*
 * Converts lengths, areas and volumes to metric base units, turns volumes back, and finds a length
 * unit by name, by written form or by list row. One table, kRows, holds each unit followed by its
 * aliases, and kUnits is filtered from it at compile time without them. Static assertions check
 * the order and the factors of kUnits, so a misplaced or inconsistent row stops the build. The
 * conversions fetch their row through LengthUnitInfo, which indexes kUnits by enum value, while
 * FindWrittenLengthUnit walks kRows because it needs the aliases.
 */
#include "units/LengthUnits.h"

#include "common/Text.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <string>

namespace quillet {

namespace {

// Another name of the unit in the row above it, as people write it in item lists: it has no symbol or factors of
// its own.
constexpr LengthUnitRow Alias(std::string_view name)
{
    return {LengthUnit::None, name, "", 0, 0, 0};
}

// Zero metres is the mark of an alias, so a real row needs a nonzero value; even None has 1, or it
// would be dropped from kUnits.
constexpr bool IsAlias(const LengthUnitRow& row)
{
    return row.metres == 0;
}

// clang-format off
constexpr LengthUnitRow kRows[] = {
    // unit                  name          symbol  metres  per metre  cubic metres
    {LengthUnit::Millimeter, "millimeter", "mm",   0.001,  1000,      0},
    Alias("millimetre"), Alias("millimeters"), Alias("millimetres"),
    {LengthUnit::Centimeter, "centimeter", "cm",   0.01,   100,       0},
    Alias("centimetre"), Alias("centimeters"), Alias("centimetres"),
    {LengthUnit::Meter,      "meter",      "m",    1,      1,         0},
    Alias("metre"), Alias("meters"), Alias("metres"),
    {LengthUnit::Inch,       "inch",       "in",   0.0254, 0,         1.6387064e-5},
    Alias("inches"),
    {LengthUnit::Foot,       "foot",       "ft",   0.3048, 0,         0.028316846592},
    Alias("feet"),
    {LengthUnit::Yard,       "yard",       "yd",   0.9144, 0,         0.764554857984},
    Alias("yards"),
    // Not in the lists: what a list with no selected row stands for. Dividing by 1 changes no value.
    {LengthUnit::None,       "",           "",     1,      1,         0},
};
// clang-format on

// The units' own rows, in enum order: what every conversion and list reads.
constexpr auto kUnits = [] {
    std::array<LengthUnitRow, std::count_if(std::begin(kRows), std::end(kRows),
                                            [](const LengthUnitRow& row) { return !IsAlias(row); })>
        units{};
    std::size_t i = 0;
    for (const LengthUnitRow& row : kRows)
        if (!IsAlias(row))
            units[i++] = row;
    return units;
}();

// LengthUnitInfo uses the enum value as an index, and LengthUnitRows leaves out the last row as
// None; both rest on this order.
constexpr bool RowsInEnumOrder()
{
    for (std::size_t i = 0; i < std::size(kUnits); ++i)
        if (kUnits[i].unit != static_cast<LengthUnit>(i))
            return false;
    // Catches a missing None row, which the loop alone would let pass.
    return kUnits[std::size(kUnits) - 1].unit == LengthUnit::None;
}
static_assert(RowsInEnumOrder(), "one row per LengthUnit, in enum order, None last");

// A row with neither factor would make CubicMetresToCubicUnit divide by zero. The metres of a
// metric row must equal the quotient to the last bit, as 0.001 equals 1 / 1000.
constexpr bool OneWayPerRow()
{
    for (const LengthUnitRow& row : kUnits)
        if ((row.perMetre > 0) == (row.cubicMetres > 0) || (row.perMetre > 0 && row.metres != 1 / row.perMetre))
            return false;
    return true;
}
static_assert(OneWayPerRow(), "a row is metric (per metre, 1 / metres) or not (cubic metres), never both");

// Only for rows with perMetre above 0; for an inch it would give 0, so callers test that first.
double PerCubicMetre(const LengthUnitRow& row)
{
    return row.perMetre * row.perMetre * row.perMetre;  // exact for the metric rows: 1e9, 1e6, 1
}

}  // namespace

std::span<const LengthUnitRow> LengthUnitRows()
{
    return std::span<const LengthUnitRow>(kUnits.data(), kUnits.size() - 1);
}

const LengthUnitRow& LengthUnitInfo(LengthUnit unit)
{
    // A value outside the enum, a negative one included, becomes an index past the end and gets
    // the None row.
    const auto row = static_cast<std::size_t>(unit);
    return kUnits[row < std::size(kUnits) ? row : std::size(kUnits) - 1];
}

std::optional<LengthUnit> FindLengthUnit(std::string_view name)
{
    for (const LengthUnitRow& row : LengthUnitRows())
        if (row.name == name)
            return row.unit;
    return std::nullopt;
}

std::optional<LengthUnit> FindWrittenLengthUnit(std::string_view text)
{
    // The key is lowered but the table is not, so names and symbols in kRows must be written in
    // lower case.
    const std::string key = LowerAscii(Trim(text));
    // An empty key would match the empty symbol of the first alias and come back as a millimeter.
    if (key.empty())
        return std::nullopt;
    LengthUnit unit = LengthUnit::None;
    for (const LengthUnitRow& row : kRows) {
        // Remembers the unit whose aliases follow: " Feet " becomes "feet", the foot row sets
        // Foot, and the alias below it matches and returns Foot.
        if (!IsAlias(row))
            unit = row.unit;
        if (unit != LengthUnit::None && (key == row.name || key == row.symbol))
            return unit;
    }
    return std::nullopt;
}

LengthUnit LengthUnitAtRow(int row)
{
    const auto rows = LengthUnitRows();
    if (row < 0 || row >= static_cast<int>(rows.size()))
        return LengthUnit::None;
    return rows[static_cast<std::size_t>(row)].unit;
}

double MetresPerUnit(LengthUnit unit)
{
    return LengthUnitInfo(unit).metres;
}

// 2500 mm³ gives 2500 / 1e9 = 0.0000025 m³; 2 in³ is multiplied by 0.0254 three times, about
// 0.0000327741 m³.
double CubicUnitToCubicMetres(double volume, LengthUnit unit)
{
    const LengthUnitRow& row = LengthUnitInfo(unit);
    if (row.perMetre > 0)
        return volume / PerCubicMetre(row);
    return volume * row.metres * row.metres * row.metres;
}

double CubicMetresToCubicUnit(double volume, LengthUnit unit)
{
    const LengthUnitRow& row = LengthUnitInfo(unit);
    if (row.perMetre > 0)
        return volume * PerCubicMetre(row);
    // Reached only with perMetre at 0, where OneWayPerRow guarantees a cubicMetres above 0.
    return volume / row.cubicMetres;
}

// 50 cm² gives 50 / 10000 = 0.005 m²; 2 ft² gives 2 × 0.3048 × 0.3048, about 0.185806 m².
double SquareUnitToSquareMetres(double area, LengthUnit unit)
{
    const LengthUnitRow& row = LengthUnitInfo(unit);
    if (row.perMetre > 0)
        return area / (row.perMetre * row.perMetre);  // 1e6, 1e4, 1: exact
    return area * row.metres * row.metres;
}

double LengthToMetres(double length, LengthUnit unit)
{
    const LengthUnitRow& row = LengthUnitInfo(unit);
    if (row.perMetre > 0)
        return length / row.perMetre;
    return length * row.metres;
}

}  // namespace quillet
