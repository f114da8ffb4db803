#include "lists/ItemsCsv.h"

#include "common/Csv.h"
#include "tests/TestText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace quillet {
namespace {

using Rows = std::vector<std::vector<std::string>>;

using test_support::ReadNumber;

TEST(ItemsCsv, DimensionsReadBackAsTyped)
{
    const std::vector<std::pair<std::string, std::string>> dimensions = {
        {"Width", "20"}, {"Thickness", " 1,5"}, {"Length", "1e3 "}};
    std::string text;
    AppendDimensionsText(text, dimensions);
    EXPECT_EQ(text, "Width=20; Thickness= 1,5; Length=1e3 ");
    // One vector for every text, as a list reads its rows: each text's parts replace the last one's.
    std::vector<std::pair<std::string_view, std::string_view>> views;
    const auto parsed = [&views](std::string_view text) {
        ParseDimensionsText(text, views);
        return std::vector<std::pair<std::string, std::string>>(views.begin(), views.end());
    };
    EXPECT_EQ(parsed(text), dimensions);
    EXPECT_EQ(parsed("Width=20;Length=5"),
              (std::vector<std::pair<std::string, std::string>>{{"Width", "20"}, {"Length", "5"}}));
    EXPECT_TRUE(parsed(" ").empty());
    EXPECT_THROW(parsed("Width=20; Length"), std::invalid_argument);
}

// The import finds a column by its name and reads it to its input: two columns of one name, or two read to one
// input, would lose a cell.
TEST(ItemsCsv, ColumnsAreNamedApartAndReadToInputsApart)
{
    std::set<std::string_view> names;
    // Pointers to members have no order, so they cannot go into a std::set as the names do; a
    // vector and a count serve instead.
    std::vector<std::string_view ItemsCsvInputs::*> inputs;
    for (const ItemsCsvColumn& column : ItemsCsvColumns()) {
        EXPECT_TRUE(names.insert(column.name).second) << column.name;
        if (!column.input)
            continue;
        EXPECT_EQ(std::count(inputs.begin(), inputs.end(), column.input), 0) << column.name;
        inputs.push_back(column.input);
        EXPECT_EQ(ItemsCsvColumnName(column.input), column.name);
    }
    EXPECT_FALSE(ItemsCsvColumns().back().meaning.empty()) << "a column without meaning shares the next one's";
}

TEST(ItemsCsv, RowsHoldEveryInputAndReadBack)
{
    ItemInputs plate;
    plate.sign = '-';
    plate.category = "User";
    plate.material = "Alloy \"A\", cast";
    plate.density = 2712.5f;
    plate.shape = "Plate_Rectangular";
    plate.dimensions = {{"Width", "20"}, {"Thickness", "10"}, {"Length", "1000"}};
    plate.unit = LengthUnit::Millimeter;
    plate.quantity = 3;
    const std::vector<ItemInputs> items{plate};
    const std::vector<double> masses{0.0162750001};
    const std::vector<double> volumes{0.000006};
    const std::vector<std::optional<double>> areas{0.1812};
    const std::vector<std::string> rows =
        ItemsCsvRows(items, masses, volumes, -0.0162750001, -0.000006, {"gram", 0.001, "liter", 0.001}, areas, -0.1812);
    ASSERT_EQ(rows.size(), 3u);
    // The whole line, column order included, is the golden file's (the window's export test); here each cell is
    // found by its column's name.
    EXPECT_NE(rows[1].find(",\"Alloy \"\"A\"\", cast\","), std::string::npos) << rows[1];

    std::string text;
    for (const std::string& row : rows)
        text += row + "\r\n";
    const Rows read = ParseCsv(text);
    ASSERT_EQ(read.size(), 3u);
    std::vector<std::string> names;
    for (const ItemsCsvColumn& column : ItemsCsvColumns())
        names.emplace_back(column.name);
    ASSERT_EQ(read[0], names);
    ASSERT_EQ(read[1].size(), names.size());
    ASSERT_EQ(read[2].size(), names.size());
    const auto cell = [&](std::size_t line, std::string_view name) {
        return read[line][static_cast<std::size_t>(std::find(names.begin(), names.end(), name) - names.begin())];
    };

    const struct {
        std::string_view column;
        const char* item;
        const char* total;
    } expected[] = {
        {"index", "1", "Total"},
        {"sign", "-", ""},
        {"category", "User", ""},
        {"material", "Alloy \"A\", cast", ""},
        {"density_kg_m3", "2712.5", ""},
        {"shape", "Plate_Rectangular", ""},
        {"family", "", ""},
        {"size", "", ""},
        {"designation", "", ""},
        {"dimensions", "Width=20; Thickness=10; Length=1000", ""},
        {"unit", "millimeter", ""},
        {"quantity", "3", ""},
        // A SUBTRACT row's results carry its sign, so that the column sums to the total.
        {"volume_m3", "-0.000006", "-0.000006"},
        {"mass_kg", "-0.0162750001", "-0.0162750001"},
        {"area_m2", "-0.1812", "-0.1812"},
        {"volume", "-0.006", "-0.006"},
        {"volume_unit", "liter", "liter"},
        {"mass", "-16.2750001", "-16.2750001"},
        {"mass_unit", "gram", "gram"},
    };
    for (const auto& e : expected) {
        EXPECT_EQ(cell(1, e.column), e.item) << e.column;
        EXPECT_EQ(cell(2, e.column), e.total) << e.column;
    }
    // The totals line fills only the columns that say so.
    for (const ItemsCsvColumn& column : ItemsCsvColumns()) {
        if (!column.inTotals) {
            EXPECT_EQ(cell(2, column.name), "") << column.name;
        }
    }
    EXPECT_EQ(ReadNumber(cell(1, "mass_kg")), -masses[0]);
    EXPECT_EQ(ReadNumber(cell(2, "mass_kg")), -masses[0]);
}

// An item without a surface has an empty cell, and so has the totals line then: a sum that leaves it out is none.
TEST(ItemsCsv, ASurfaceWithoutValueLeavesItsCellEmpty)
{
    ItemInputs cube;
    cube.shape = "Cube";
    cube.dimensions = {{"A", "1"}};
    const std::vector<ItemInputs> items{cube, cube};
    const std::vector<double> zeros{0, 0};
    const std::vector<std::optional<double>> areas{std::nullopt, 6.0};
    std::string text;
    for (const std::string& row :
         ItemsCsvRows(items, zeros, zeros, 0, 0, {"gram", 0.001, "liter", 0.001}, areas, std::nullopt))
        text += row + "\n";
    const Rows read = ParseCsv(text);
    ASSERT_EQ(read.size(), 4u);
    const std::size_t column =
        static_cast<std::size_t>(std::find(read[0].begin(), read[0].end(), "area_m2") - read[0].begin());
    ASSERT_LT(column, read[0].size());
    EXPECT_EQ(read[1][column], "");
    EXPECT_EQ(read[2][column], "6");
    EXPECT_EQ(read[3][column], "");
}

// A spreadsheet shows the size by the name engineers know it by, beside the label the import reads.
TEST(ItemsCsv, StandardSizesCarryTheirDesignation)
{
    ItemInputs beam;
    beam.shape = "H-Beam";
    beam.family = "All types";
    beam.size = "309 x 102 x 5.97 x 8.9";
    beam.dimensions = {{"Length", "6"}};
    // The same beam without a standard size, so the shape alone must not bring a designation.
    ItemInputs freeSize = beam;
    freeSize.family = "Free-Size";
    freeSize.size.clear();
    const std::vector<ItemInputs> items{beam, freeSize};
    const std::vector<double> zeros{0, 0};
    const Rows read = [&] {
        std::string text;
        for (const std::string& row : ItemsCsvRows(items, zeros, zeros, 0, 0, {"gram", 0.001, "liter", 0.001}))
            text += row + "\n";
        return ParseCsv(text);
    }();
    const std::size_t column =
        static_cast<std::size_t>(std::find(read[0].begin(), read[0].end(), "designation") - read[0].begin());
    // If the column were missing, its index would equal the row's size, and the accesses below
    // would run past the end.
    ASSERT_LT(column, read[0].size());
    EXPECT_EQ(read[1][column], "W 310x28.3");
    EXPECT_EQ(read[2][column], "");
    EXPECT_EQ(read[1][column - 1], "309 x 102 x 5.97 x 8.9") << "the designation follows the size";
}

}  // namespace
}  // namespace quillet
