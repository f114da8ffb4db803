/*
 * Checks the CSV text of an item list in both directions, writing and reading. The first tests
 * take one field or one number at a time, the next feed whole texts to ParseCsv and pieces of text
 * to CsvReader, and the later ones build rows with ItemsCsvRows, join them with line ends and
 * parse them again. Texts that are malformed or too large have to end in a CsvError with an exact
 * message. ItemsCsvColumns ties header, cells and inputs together, so cells are mostly looked up
 * by column name, not by position.
 */
#include "totals/ItemsCsv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace quillet {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Reads with from_chars, which knows only the point whatever the locale. The value starts as NaN,
// so a text that is no number compares unequal to whatever the caller expects.
double ReadNumber(const std::string& text)
{
    double value = std::nan("");
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // Catches trailing characters: "1,5" would stop at the comma with 1 read. An empty text passes
    // here, as nothing is left over, and is caught by the NaN instead.
    EXPECT_EQ(result.ptr, text.data() + text.size()) << text;
    return value;
}

// A comma, a quote, a line break or a blank at either end forces quotes, and a quote inside is
// doubled: 6" pipe becomes "6"" pipe". A formula such as =1+1 is no reason for quotes and goes out
// unchanged.
TEST(ItemsCsv, FieldsAreQuotedOnlyWhenTheyMustBe)
{
    const struct {
        const char* text;
        const char* field;
    } cases[] = {
        {"Steel", "Steel"},
        {"", ""},
        {"Steel, carbon", "\"Steel, carbon\""},
        {"6\" pipe", "\"6\"\" pipe\""},
        {"two\r\nlines", "\"two\r\nlines\""},
        {" padded ", "\" padded \""},
        {"=1+1", "=1+1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CsvField(c.text), c.field) << c.text;
}

TEST(ItemsCsv, NumbersUseThePointAndReadBackExactly)
{
    // The comparison is exact, without a tolerance, so one digit too few in the text fails.
    // 123456789012345678 lies beyond the range where a double holds every integer. What must come
    // back is the same double, not the same decimal digits.
    for (const double value : {0.1, 1.0 / 3.0, 7850.0, 1e-12, 123456789012345678.0, -2.5e-7, 6616.922000000001})
        EXPECT_EQ(ReadNumber(CsvNumber(value)), value) << CsvNumber(value);
    EXPECT_EQ(CsvNumber(7850.0f), "7850");
    EXPECT_EQ(CsvNumber(0.5), "0.5");
    // A million is written out in full, while 1e-300 keeps its exponent instead of a long run of
    // zeros.
    EXPECT_EQ(CsvNumber(1e6), "1000000");
    EXPECT_EQ(CsvNumber(1e-300), "1e-300");
    // Starts at 0, so a failed parse cannot pass for the expected value. The text is read into a
    // float because the number written was one.
    float back = 0;
    const std::string text = CsvNumber(8.9e3f / 3);
    std::from_chars(text.data(), text.data() + text.size(), back);
    EXPECT_EQ(back, 8.9e3f / 3);
}

// A final line end closes the last row and opens no further one. A blank line in between is a row
// of one empty field, while an empty text has no rows at all. The byte-order mark must not stay in
// the first cell, or the column "index" would not be found by its name.
TEST(ItemsCsv, ReadsWhatSpreadsheetsWrite)
{
    const struct {
        const char* name;
        std::string text;
        Rows rows;
    } cases[] = {
        {"plain", "a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}},
        {"LF and no final line end", "a,b\n1,2", {{"a", "b"}, {"1", "2"}}},
        {"quoted comma and quote", "\"x, \"\"y\"\"\",z\n", {{"x, \"y\"", "z"}}},
        {"line break inside quotes", "\"one\r\ntwo\",3\r\n", {{"one\r\ntwo", "3"}}},
        {"empty fields", ",,\n", {{"", "", ""}}},
        {"empty quoted field", "\"\",x\n", {{"", "x"}}},
        {"byte-order mark", "\xEF\xBB\xBFindex\n", {{"index"}}},
        {"blank line in between", "a\n\nb\n", {{"a"}, {""}, {"b"}}},
        {"formula stays text", "=1+1,@SUM(A1)\n", {{"=1+1", "@SUM(A1)"}}},
        {"empty text", "", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseCsv(c.text), c.rows) << c.name;
}

TEST(ItemsCsv, RefusesHostileTextNamingTheRow)
{
    // Rows count from 1, and an open quote is reported for the row it starts in, although the text
    // runs on over the line end. The NUL case gives its length, 6, because a string built from the
    // bare literal would stop at the NUL.
    const struct {
        const char* name;
        std::string text;
        const char* message;
    } cases[] = {
        {"NUL byte", std::string("a\nb\0c\n", 6), "Row 2: the file holds a NUL byte"},
        {"unbalanced quote", "a\n\"open,b\nc\n", "Row 2: a quote is never closed"},
        {"text after a closing quote", "\"a\"b\n", "Row 1: text after a closing quote"},
        {"stray quote", "a\"b\n", "Row 1: a quote inside an unquoted field"},
        {"too many columns", std::string(10000, ','), "Row 1: more than 64 columns"},
    };
    for (const auto& c : cases) {
        try {
            ParseCsv(c.text);
            // Reached only if nothing was thrown. ADD_FAILURE does not leave the test, so the
            // remaining cases still run.
            ADD_FAILURE() << c.name << " was read";
        } catch (const CsvError& e) {
            EXPECT_STREQ(e.what(), c.message) << c.name;
        }
    }
}

// A list file is read in pieces, and a piece may end anywhere: inside a quoted field, between the quotes of "", between
// CR and LF, inside the byte-order mark. Read through pieces of every small size, each text gives the rows (or the
// refusal) it gives read whole.
TEST(ItemsCsv, PiecesReadAsTheWholeText)
{
    // The third text holds a field of one quote, written as four, and ends in a CR with no LF to
    // follow. The last three are refused, so errors too have to be the same at every piece size.
    const std::string texts[] = {
        "a,b\r\n1,2\r\n",
        "\xEF\xBB\xBFindex,\"x, \"\"y\"\"\"\r\n\"one\r\ntwo\",3\r\n\r\nlast",
        "\"\",\"\"\"\"\r\n,,\r",
        "a\n\"open,b\nc\n",
        "\"a\"b\n",
        std::string("a\nb\0c\n", 6),
    };
    // Collects the rows until Next returns false. A refusal becomes one more row holding its
    // message, so the comparison covers both the rows read before it and the error itself.
    const auto read = [](CsvReader& reader) {
        std::vector<std::vector<std::string>> rows;
        std::vector<std::string_view> row;
        try {
            // The same row vector is filled at each call, so its fields are copied into strings
            // before the next one.
            while (reader.Next(row))
                rows.emplace_back(row.begin(), row.end());
        } catch (const CsvError& e) {
            rows.push_back({e.what()});
        }
        return rows;
    };
    for (const std::string& text : texts) {
        CsvReader whole(text);
        const auto expected = read(whole);
        // Pieces of one byte put a boundary between any two bytes; the larger sizes shift the
        // boundaries along the text.
        for (std::size_t piece = 1; piece <= 5; ++piece) {
            // The source below keeps its position here by reference, so this has to outlive the
            // reader.
            std::size_t at = 0;
            CsvReader pieces([&](char* buffer, std::size_t size) {
                // Never more than the piece, the room in the buffer or what is left of the text.
                // The first text has 10 bytes: in pieces of 4 it arrives as 4, 4, 2 and then 0,
                // which tells the reader that the text has ended.
                const std::size_t n = std::min({piece, size, text.size() - at});
                std::copy_n(text.data() + at, n, buffer);
                at += n;
                return n;
            });
            EXPECT_EQ(read(pieces), expected) << text << " in pieces of " << piece;
        }
    }
}

// The bounds, small here, that keep a runaway list from reading for hours or a row without end from taking the memory.
TEST(ItemsCsv, BoundsOfAList)
{
    // The limits stand in the order total bytes, rows, bytes of one row. The first text has 2 + 9
    // + 1 = 12 bytes against 10. In the last one the line break is inside quotes, so both runs of
    // digits belong to row 2 and count together.
    const struct {
        const char* name;
        std::string text;
        CsvLimits limits;
        const char* message;
    } cases[] = {
        {"bytes", "a\nbcdefghij\n", {10, 100, 100}, "The file is larger than 10 bytes."},
        {"rows", "a\nb\nc\n", {100, 2, 100}, "Row 3: more than 2 rows"},
        {"a row's bytes", "a\n\"0123456789\n0123456789\"\n", {100, 100, 8}, "Row 2: a row longer than 8 bytes"},
    };
    for (const auto& c : cases) {
        std::size_t at = 0;
        CsvReader reader(
            [&](char* buffer, std::size_t size) {
                // At most 4 bytes per call, so a bound has to be counted across calls: the 12-byte
                // text passes its limit of 10 only in the third piece.
                const std::size_t n = std::min({std::size_t{4}, size, c.text.size() - at});
                std::copy_n(c.text.data() + at, n, buffer);
                at += n;
                return n;
            },
            c.limits);
        std::vector<std::string_view> row;
        try {
            // The rows themselves do not matter here; reading goes on until a bound stops it.
            while (reader.Next(row)) {
            }
            ADD_FAILURE() << c.name << " was read";
        } catch (const CsvError& e) {
            EXPECT_STREQ(e.what(), c.message) << c.name;
        }
    }
    // The limits hold for a text that is already whole in memory too.
    EXPECT_THROW(ParseCsv("a\nbcdefghij\n", ',', {10, 100, 100}), CsvError);
    EXPECT_EQ(CsvTooLargeMessage(kCsvMaxBytes), "The file is larger than 1 GB.");
}

TEST(ItemsCsv, DimensionsReadBackAsTyped)
{
    const std::vector<std::pair<std::string, std::string>> dimensions = {
        {"Width", "20"}, {"Thickness", " 1,5"}, {"Length", "1e3 "}};
    // Parts are joined by "; " and the values keep their blanks, so " 1,5" and "1e3 " come back as
    // they were typed. On reading, the blank after the semicolon may be missing.
    const std::string text = DimensionsText(dimensions);
    EXPECT_EQ(text, "Width=20; Thickness= 1,5; Length=1e3 ");
    // One vector for every text, as a list reads its rows: each text's parts replace the last one's.
    std::vector<std::pair<std::string_view, std::string_view>> views;
    // Returns strings of its own, since the shared views are overwritten by the next call.
    const auto parsed = [&views](std::string_view text) {
        ParseDimensionsText(text, views);
        return std::vector<std::pair<std::string, std::string>>(views.begin(), views.end());
    };
    EXPECT_EQ(parsed(text), dimensions);
    EXPECT_EQ(parsed("Width=20;Length=5"),
              (std::vector<std::pair<std::string, std::string>>{{"Width", "20"}, {"Length", "5"}}));
    // The views still hold the two parts of the text before, so this also shows that they are
    // cleared. A part without "=" is an error, not an empty value.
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
    // Mass and volume are handed in, not worked out from the plate: 20 x 10 x 1000 mm would be
    // 0.0002 m3. The cells must show these numbers as they are.
    const std::vector<double> masses{0.0162750001};
    const std::vector<double> volumes{0.000006};
    // The totals follow, then each unit with its size in kg or m3. The cells in the chosen unit
    // are divided by it: 0.0162750001 / 0.001 = 16.2750001 gram and 0.000006 / 0.001 = 0.006
    // liter.
    const std::vector<std::string> rows =
        ItemsCsvRows(items, masses, volumes, -0.0162750001, -0.000006, {"gram", 0.001, "liter", 0.001});
    ASSERT_EQ(rows.size(), 3u);
    // The whole line, column order included, is the golden file's (the window's export test); here each cell is
    // found by its column's name.
    EXPECT_NE(rows[1].find(",\"Alloy \"\"A\"\", cast\","), std::string::npos) << rows[1];

    // The rows come without line ends, which are added here.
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
    // The name must be one of the header's: an unknown one would index past the end of the row.
    // The size checks above make sure that both lines are as long as the header.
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
        {"volume_m3", "0.000006", "-0.000006"},
        {"mass_kg", "0.0162750001", "-0.0162750001"},
        {"volume", "0.006", "-0.006"},
        {"volume_unit", "liter", "liter"},
        {"mass", "16.2750001", "-16.2750001"},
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
    // Compares the numbers, not the text: the written digits must give exactly the double that was
    // passed in.
    EXPECT_EQ(ReadNumber(cell(1, "mass_kg")), masses[0]);
    EXPECT_EQ(ReadNumber(cell(2, "mass_kg")), -masses[0]);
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
