/*
 * Checks the CSV writer and the CSV reader by literal text: fields and numbers are appended to
 * strings and compared, and whole texts are parsed to rows or to a CsvError whose message is
 * compared. The same kinds of text then go through CsvReader in small pieces supplied by a
 * callback, so the reader has to carry its state over a cut at an arbitrary byte. Next fills one
 * row of string views a call until it returns false, and what is to be kept from a row is copied
 * before the following call.
 */
#include "common/Csv.h"
#include "tests/TestText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace quillet {
namespace {

using Rows = std::vector<std::vector<std::string>>;
using test_support::ReadNumber;

// A field and a number as a line of CSV gets them.
std::string CsvField(std::string_view text)
{
    // Appending adds to what the string already holds, so it starts empty to give the field alone.
    std::string field;
    AppendCsvField(field, text);
    return field;
}

template <class T>
std::string CsvNumber(T value)
{
    std::string number;
    AppendCsvNumber(number, value);
    return number;
}

TEST(Csv, FieldsAreQuotedOnlyWhenTheyMustBe)
{
    // A comma, a quote, a line break or blanks at the ends bring on quotes, and a quote inside is
    // doubled: 6" pipe becomes "6"" pipe". A leading = does not, and passes through unchanged.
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

TEST(Csv, NumbersUseThePointAndReadBackExactly)
{
    // Compared exactly, without a tolerance: the text must carry enough digits to give the same
    // double again, which 1.0 / 3.0 would not with a fixed short precision.
    for (const double value : {0.1, 1.0 / 3.0, 7850.0, 1e-12, 123456789012345678.0, -2.5e-7, 6616.922000000001})
        EXPECT_EQ(ReadNumber(CsvNumber(value)), value) << CsvNumber(value);
    EXPECT_EQ(CsvNumber(7850.0f), "7850");
    EXPECT_EQ(CsvNumber(0.5), "0.5");
    EXPECT_EQ(CsvNumber(1e6), "1000000");
    EXPECT_EQ(CsvNumber(1e-300), "1e-300");
    // Read back as a float because a float was written: the digits only have to single out one
    // float, not the nearest double.
    float back = 0;
    const std::string text = CsvNumber(8.9e3f / 3);
    std::from_chars(text.data(), text.data() + text.size(), back);
    EXPECT_EQ(back, 8.9e3f / 3);
}

TEST(Csv, ReadsWhatSpreadsheetsWrite)
{
    // A final line end closes the last row without adding an empty one, while a blank line in
    // between is a row of one empty field. Two commas alone make three fields, and an empty text
    // makes no rows at all.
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

TEST(Csv, RefusesHostileTextNamingTheRow)
{
    // The NUL case gives its length of 6, since a string built from the bare literal would end at
    // the NUL. An open quote is reported at the row where it starts, although the text runs on to
    // a further line.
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
            ADD_FAILURE() << c.name << " was read";
        } catch (const CsvError& e) {
            EXPECT_STREQ(e.what(), c.message) << c.name;
        }
    }
}

// A list file is read in pieces, and a piece may end anywhere: inside a quoted field, between the quotes of "", between
// CR and LF, inside the byte-order mark. Read through pieces of every small size, each text gives the rows (or the
// refusal) it gives read whole.
TEST(Csv, PiecesReadAsTheWholeText)
{
    const std::string texts[] = {
        "a,b\r\n1,2\r\n",
        "\xEF\xBB\xBFindex,\"x, \"\"y\"\"\"\r\n\"one\r\ntwo\",3\r\n\r\nlast",
        "\"\",\"\"\"\"\r\n,,\r",
        "a\n\"open,b\nc\n",
        "\"a\"b\n",
        std::string("a\nb\0c\n", 6),
    };
    // A refusal becomes a last row holding its message, so the rows read before it and the refusal
    // itself are compared in one go.
    const auto read = [](CsvReader& reader) {
        std::vector<std::vector<std::string>> rows;
        std::vector<std::string_view> row;
        try {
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
        for (std::size_t piece = 1; piece <= 5; ++piece) {
            std::size_t at = 0;
            // Hands over at most piece bytes, less if the buffer or the rest of the text is
            // shorter, and returns 0 once the text is used up. The position starts at 0 again for
            // each piece size.
            CsvReader pieces([&](char* buffer, std::size_t size) {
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
TEST(Csv, BoundsOfAList)
{
    // Each case sets one bound low and leaves the others at 100, so only that one can be passed:
    // the first text has 12 bytes against 10. The limits are bytes, rows and bytes in a row, in
    // that order.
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
                // Four bytes at a time, so a bound is passed over several reads and not within a
                // single one.
                const std::size_t n = std::min({std::size_t{4}, size, c.text.size() - at});
                std::copy_n(c.text.data() + at, n, buffer);
                at += n;
                return n;
            },
            c.limits);
        std::vector<std::string_view> row;
        try {
            // The rows before the refusal are read and dropped; only the exception that ends the
            // loop matters.
            while (reader.Next(row)) {
            }
            ADD_FAILURE() << c.name << " was read";
        } catch (const CsvError& e) {
            EXPECT_STREQ(e.what(), c.message) << c.name;
        }
    }
    // The byte bound holds for a text already in memory as well, not just for one read through a
    // callback.
    EXPECT_THROW(ParseCsv("a\nbcdefghij\n", ',', {10, 100, 100}), CsvError);
    EXPECT_EQ(CsvTooLargeMessage(kCsvMaxBytes), "The file is larger than 1 GB.");
}

}  // namespace
}  // namespace quillet
