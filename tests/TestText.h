#pragma once

// Small text helpers the tests share: names for parameterised cases, numbers read back exactly.

#include <gtest/gtest.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quillet::test_support {

// A text with everything but letters and digits left out, as GoogleTest wants a case's name: "HEA 200" gives
// "HEA200".
inline std::string Identifier(std::string_view text)
{
    std::string id;
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            id += c;
    }
    return id;
}

// A number cell read back with the shortest-text reader, the whole text or a failure; NaN when it cannot be read.
inline double ReadNumber(const std::string& text)
{
    double value = std::nan("");
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(result.ptr, text.data() + text.size()) << text;
    return value;
}

// The lines a writer hands over as their pieces (ItemBlock, BookedItemBlock), each put together: write is called with
// the callback to hand them to.
template <class Write>
std::vector<std::string> JoinedLines(Write write)
{
    std::vector<std::string> lines;
    write([&lines](std::initializer_list<std::string_view> pieces) {
        std::string& line = lines.emplace_back();
        for (const std::string_view piece : pieces)
            line += piece;
    });
    return lines;
}

// The rows of a CSV after its header, each its cells by the header's names: tests read a cell by its column's name,
// never by its place.
inline std::vector<std::map<std::string, std::string>> CsvRecords(const std::vector<std::vector<std::string>>& rows)
{
    std::vector<std::map<std::string, std::string>> records;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        records.emplace_back();
        for (std::size_t c = 0; c < rows[0].size() && c < rows[r].size(); ++c)
            records.back()[rows[0][c]] = rows[r][c];
    }
    return records;
}

}  // namespace quillet::test_support
