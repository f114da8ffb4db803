#pragma once

#include <cstddef>
#include <string_view>

namespace quillet {

// One character of a UTF-8 text: strict, so overlong forms, surrogates and values beyond U+10FFFF do not decode, and
// each byte of them is a character of its own for whoever shows or compares the text.
struct Utf8Char {
    static constexpr char32_t kInvalid = 0xFFFFFFFF;
    char32_t code;       // kInvalid for a byte that does not start a well-formed sequence
    std::size_t length;  // bytes taken: the sequence, or the one invalid byte
};

// The character that starts at byte `at` (< text.size()).
Utf8Char DecodeUtf8At(std::string_view text, std::size_t at);

}  // namespace quillet
