#pragma once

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

}  // namespace quillet
