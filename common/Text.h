#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace quillet {

// The text without the blanks and tabs at either end: how the key files, the item lists and the addresses of the
// settings file read a value typed by hand. Other white space (a CR, a no-break space) is part of the text.
constexpr std::string_view Trim(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Letters A-Z to lower case; every other byte (UTF-8 included) as it is. Names, keys, units and headers the program
// reads compare this way, so "Meter", "METER" and "meter" are one word and no locale changes what matches.
constexpr char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline std::string LowerAscii(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        c = LowerAscii(c);
    return lower;
}

constexpr bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

}  // namespace quillet
