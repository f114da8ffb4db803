#include "common/Utf8.h"

namespace quillet {

Utf8Char DecodeUtf8At(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(at);
    if (first < 0x80)
        return {first, 1};
    std::size_t length = 0;
    char32_t code = 0;
    char32_t least = 0;
    if ((first & 0xE0) == 0xC0) {
        length = 2;
        code = first & 0x1F;
        least = 0x80;
    } else if ((first & 0xF0) == 0xE0) {
        length = 3;
        code = first & 0x0F;
        least = 0x800;
    } else if ((first & 0xF8) == 0xF0) {
        length = 4;
        code = first & 0x07;
        least = 0x10000;
    } else {
        return {Utf8Char::kInvalid, 1};
    }
    if (at + length > text.size())
        return {Utf8Char::kInvalid, 1};
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return {Utf8Char::kInvalid, 1};
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return {Utf8Char::kInvalid, 1};
    return {code, length};
}

bool HasControlCharacter(std::string_view text, std::string_view allowed)
{
    for (std::size_t at = 0; at < text.size();) {
        // Printable ASCII, nearly every character of a name, needs no decoding.
        if (const auto byte = static_cast<unsigned char>(text[at]); byte >= 0x20 && byte < 0x7F) {
            ++at;
            continue;
        }
        const Utf8Char c = DecodeUtf8At(text, at);
        const char32_t code = c.code == Utf8Char::kInvalid ? static_cast<unsigned char>(text[at]) : c.code;
        if ((code < 0x20 || (code >= 0x7F && code <= 0x9F)) &&
            (code >= 0x80 || allowed.find(static_cast<char>(code)) == std::string_view::npos))
            return true;
        at += c.length;
    }
    return false;
}

}  // namespace quillet
