#pragma once

#include "items/Item.h"
#include "prices/PriceList.h"
#include "units/UnitTables.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillet {

// Appends "Width=20; Thickness=10; Length=1000" to out. Typed texts that were booked are numbers, so they hold
// neither ";" nor "=".
void AppendDimensionsText(std::string& out, std::span<const std::pair<std::string, std::string>> dimensions);

// The reverse: parts split at ";", the name trimmed, the text after the first "=" kept exactly, as views into text,
// written over dimensions. Throws std::invalid_argument naming a part without "=".
void ParseDimensionsText(std::string_view text, std::vector<std::pair<std::string_view, std::string_view>>& dimensions);

// The index cell of the totals line, which the import skips.
inline constexpr std::string_view kItemsCsvTotalsIndex = "Total";

// How a list writes its fields and numbers: "," between fields and "." before decimals, or, as spreadsheets in
// comma-decimal languages save lists, ";" or a tab between fields and "," before decimals.
struct ItemsCsvFormat {
    char separator = ',';
    bool DecimalComma() const { return separator != ','; }
};

// A column of a list that the import does not read ("Pos", "Note"), which weighing the list writes back in its
// place: after the column of the table that it followed in the list.
struct CarriedColumn {
    std::string name;       // as the header writes it
    std::size_t after = 0;  // the table's column it follows: its position in ItemsCsvColumns() + 1; 0 before all
};

// How the lines of a list are laid out: the format, and the columns carried through in their places.
struct ItemsCsvLayout {
    ItemsCsvFormat format;
    std::span<const CarriedColumn> carried;
};

// What one line of the item list is written from: a booked item with its results, or the totals.
struct ItemsCsvLine {
    const ItemInputs* item = nullptr;  // nullptr in the totals line
    std::size_t index = 0;             // the item's, from 1
    double volume = 0;                 // m3, the item's own with its sign (below 0 for SUBTRACT), or the total
    double mass = 0;                   // kg, the same way
    std::optional<double> area;        // m², the same way; nothing: no surface (or no total of the surfaces)
    const DisplayUnits* units = nullptr;
    // The item's cost, or in the totals line the costs of all items; nullptr leaves the price columns empty.
    const ItemCost* cost = nullptr;
    const CostTotals* costs = nullptr;
    std::span<const std::string_view> carried = {};  // the cells of the layout's carried columns; none: empty
};

// The cells of a line that the import reads, as text: what a row of a list says before it is checked. They are views
// into the row, which the list's reader owns: it lends the cells to the code that checks them for that call only,
// and reads the next row over them. So they can be neither copied nor moved.
struct ItemsCsvInputs {
    ItemsCsvInputs() = default;
    ItemsCsvInputs(const ItemsCsvInputs&) = delete;
    ItemsCsvInputs& operator=(const ItemsCsvInputs&) = delete;

    std::string_view index;
    std::string_view sign;
    std::string_view category;
    std::string_view material;
    std::string_view density;
    std::string_view shape;
    std::string_view family;
    std::string_view size;
    std::string_view designation;
    std::string_view dimensions;
    std::string_view unit;
    std::string_view quantity;
    std::string_view price;
    std::string_view priceBasis;
};

// One column of the item list; the list has them in table order.
struct ItemsCsvColumn {
    std::string_view name;                                // in the header line
    void (*cell)(const ItemsCsvLine&, std::string& out);  // appends its text in a line (unquoted) to out
    bool inTotals;                                        // written in the totals line as well; else empty there
    std::string_view ItemsCsvInputs::*input;              // where the import reads it to; nullptr: a result, not read
    // What the column holds, in the manual's words (`code`); a column without shares the next column's entry.
    std::string_view meaning;
    // A text cell (a name, not a number): written with an apostrophe where it starts like a formula, read back through
    // FromSpreadsheetText.
    bool text = false;
};

// The columns of the item list, in order: what export writes, what the import reads and what the manual lists.
std::span<const ItemsCsvColumn> ItemsCsvColumns();

// The names of the columns the import reads, in table order.
std::vector<std::string_view> ItemsCsvInputColumnNames();

// The name of the column the import reads to `input`.
std::string_view ItemsCsvColumnName(std::string_view ItemsCsvInputs::*input);

// Appends the header line of the item list, without its line end, to out.
void AppendItemsCsvHeader(std::string& out, const ItemsCsvLayout& layout = {});

// Appends one line of the item list, without its line end, to out: an item's, or the totals line when line.item is
// nullptr.
void AppendItemsCsvLine(std::string& out, const ItemsCsvLine& line, const ItemsCsvLayout& layout = {});

// The rows of the item list without line ends: the header, one row per item (index from 1) and the totals row,
// whose index reads "Total". items, masses (kg), volumes (m3) and areas (m²; a row beyond them has no surface) have
// one entry per booked item, as the totals keep them (positive for SUBTRACT too: the rows get the item's sign); the
// totals are signed and in kg, m3 and m². The costs are the items' own prices' or the price list's. Throws as
// CostOfItem does.
std::vector<std::string> ItemsCsvRows(std::span<const ItemInputs> items, std::span<const double> masses,
                                      std::span<const double> volumes, double totalMass, double totalVolume,
                                      const DisplayUnits& units, std::span<const std::optional<double>> areas = {},
                                      std::optional<double> totalArea = std::nullopt, const PriceList& prices = {},
                                      ItemsCsvFormat format = {});

}  // namespace quillet
