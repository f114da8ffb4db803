#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quillet {

// The value of a text made of digits only (0-9, and a-f or A-F in base 16), at most `bound`. An empty text, any other
// character (a sign, a blank, a point) and a value over the bound give nullopt, however many digits it has: callers
// add their own signs, blanks and prefixes around it and decide what a refusal means.
inline std::optional<uint64_t> ReadDigits(std::string_view digits, uint64_t bound, int base = 10)
{
    if (digits.empty())
        return std::nullopt;
    uint64_t value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, base);
    if (error != std::errc() || stop != end || value > bound)
        return std::nullopt;
    return value;
}

}  // namespace quillet
