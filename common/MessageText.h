#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quillet {

// User text reaches messages from list cells, typed names, file names and the command line. Shown as it is, an ESC
// sequence in a cell retitles or clears the terminal that prints the message, a line break splits one quoted value
// over two lines, and a cell of megabytes freezes the message box that lays it out. Every message that quotes such a
// text quotes it through QuotedText; every message that leaves the program goes through PrintableMessage.

// How much of a quoted text a message shows, in characters; the rest is only counted.
inline constexpr std::size_t kQuotedTextCharacters = 60;

// Longest message shown whole, in characters: far beyond any message the program writes itself, far below what takes
// a message box noticeable time to lay out.
inline constexpr std::size_t kMessageCharacters = 8192;

// The text between single quotes, on one line, every character shown as something visible:
// - CR, LF and tab as \r, \n and \t, other control characters (U+0000..U+001F, DEL) and bytes that are not UTF-8 as
//   \xHH (ESC is \x1B);
// - the C1 controls (U+0080..U+009F, which some terminals obey like ESC sequences), the line and paragraph separators
//   and the invisible marks that reverse the order of text on screen as \uHHHH;
// - a backslash stays a backslash, so a Windows path reads as typed.
// A text longer than kQuotedTextCharacters shows only its first characters, then its length:
// 'AAAAAAAA'… (1048576 characters).
std::string QuotedText(std::string_view text);

// A whole message made safe to print on a terminal or show in a message box: its own line breaks (LF, CR LF) kept,
// every other character that QuotedText escapes escaped the same way, and a message longer than kMessageCharacters
// cut there with "… (N characters)" after it. Each way out applies it once: the prompt seam for every message box,
// the command line for standard error.
std::string PrintableMessage(std::string_view message);

// A message box's text on one line of an error message: CR LF as a blank.
std::string OneLine(std::string_view text);

}  // namespace quillet
