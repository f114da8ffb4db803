#include "common/MessageText.h"

#include "common/Utf8.h"

#include <cstdint>

namespace quillet {

namespace {

constexpr std::string_view kEllipsis = "\xE2\x80\xA6";  // "…"

void AppendHex(std::string& out, std::string_view prefix, std::uint32_t value, int digits)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    out += prefix;
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
        out += kDigits[(value >> shift) & 0xF];
}

// Appends the character at `at` as it is shown, and returns the bytes it took.
std::size_t AppendVisible(std::string& out, std::string_view text, std::size_t at)
{
    const Utf8Char decoded = DecodeUtf8At(text, at);
    const char32_t c = decoded.code;
    if (c == Utf8Char::kInvalid) {
        AppendHex(out, "\\x", static_cast<unsigned char>(text[at]), 2);
    } else if (c == '\r') {
        out += "\\r";
    } else if (c == '\n') {
        out += "\\n";
    } else if (c == '\t') {
        out += "\\t";
    } else if (c < 0x20 || c == 0x7F) {
        AppendHex(out, "\\x", c, 2);
    } else if ((c >= 0x80 && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x2028 && c <= 0x202E) ||
               (c >= 0x2066 && c <= 0x2069)) {
        // C1 controls; the Arabic letter mark, left-to-right and right-to-left marks; line and paragraph separators;
        // the embeddings, overrides and isolates that reorder the text around them.
        AppendHex(out, "\\u", c, 4);
    } else {
        out.append(text.substr(at, decoded.length));
    }
    return decoded.length;
}

// Characters as counted for a length: one per UTF-8 sequence, one per byte that is not part of one.
std::size_t CharacterCount(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at += DecodeUtf8At(text, at).length)
        ++count;
    return count;
}

void AppendLength(std::string& out, std::size_t characters)
{
    out += kEllipsis;
    out += " (";
    out += std::to_string(characters);
    out += " characters)";
}

}  // namespace

std::string QuotedText(std::string_view text)
{
    std::string quoted = "'";
    std::size_t at = 0;
    for (std::size_t shown = 0; at < text.size() && shown < kQuotedTextCharacters; ++shown)
        at += AppendVisible(quoted, text, at);
    quoted += '\'';
    if (at < text.size())
        AppendLength(quoted, kQuotedTextCharacters + CharacterCount(text.substr(at)));
    return quoted;
}

std::string PrintableMessage(std::string_view message)
{
    std::string printable;
    printable.reserve(message.size() < kMessageCharacters ? message.size() : kMessageCharacters);
    std::size_t at = 0;
    for (std::size_t shown = 0; at < message.size() && shown < kMessageCharacters; ++shown) {
        if (message[at] == '\n') {
            printable += '\n';
            ++at;
        } else if (message.substr(at, 2) == "\r\n") {
            printable += "\r\n";
            at += 2;
        } else {
            at += AppendVisible(printable, message, at);
        }
    }
    if (at < message.size())
        AppendLength(printable, kMessageCharacters + CharacterCount(message.substr(at)));
    return printable;
}

std::string OneLine(std::string_view text)
{
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.substr(i, 2) == "\r\n") {
            line += ' ';
            ++i;
        } else {
            line += text[i];
        }
    }
    return line;
}

}  // namespace quillet
