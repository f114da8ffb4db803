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

// Whether the text holds a control character: U+0000..U+001F (CR, LF and tab among them), DEL, a C1 control
// (U+0080..U+009F, which terminals obey as they obey ESC sequences), or a byte 0x80..0x9F that is no part of a UTF-8
// sequence (a C1 control to a terminal that reads bytes; the letters of an 8-bit text lie above it). The ASCII
// characters in `allowed` do not count.
bool HasControlCharacter(std::string_view text, std::string_view allowed = {});

}  // namespace quillet
