#include "common/MessageText.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace quillet {
namespace {

struct QuoteCase {
    const char* test_name;
    std::string_view text;
    std::string_view quoted;
};

class QuotedTextCase : public testing::TestWithParam<QuoteCase> {};

TEST_P(QuotedTextCase, ShowsEveryCharacterVisiblyOnOneLine)
{
    EXPECT_EQ(QuotedText(GetParam().text), GetParam().quoted);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuotedTextCase,
    testing::Values(QuoteCase{"PlainText", "Steel, carbon", "'Steel, carbon'"}, QuoteCase{"Empty", "", "''"},
                    // A cell that retitles the terminal and clears the screen when printed as it is.
                    QuoteCase{"TerminalTitleAndClear", "\x1B]0;owned\x07\x1B[2J12", "'\\x1B]0;owned\\x07\\x1B[2J12'"},
                    QuoteCase{"LineBreaksAndTab", "12\r\n13\n\t14\r", "'12\\r\\n13\\n\\t14\\r'"},
                    QuoteCase{"NulAndDelete", std::string_view("a\0b\x7F", 4), "'a\\x00b\\x7F'"},
                    QuoteCase{"NotUtf8", "caf\xE9 \xFF", "'caf\\xE9 \\xFF'"},
                    QuoteCase{"TruncatedSequence", "\xE2\x82", "'\\xE2\\x82'"},
                    QuoteCase{"OverlongSlash", "\xC0\xAF", "'\\xC0\\xAF'"},
                    QuoteCase{"EncodedSurrogate", "\xED\xA0\x80", "'\\xED\\xA0\\x80'"},
                    // U+009B is a one-character ESC [ for terminals that read 8-bit controls.
                    QuoteCase{"C1Control",
                              "a\xC2\x9B"
                              "2Jb",
                              "'a\\u009B2Jb'"},
                    QuoteCase{"RightToLeftOverride",
                              "abc\xE2\x80\xAE"
                              "fdp.exe",
                              "'abc\\u202Efdp.exe'"},
                    QuoteCase{"LineSeparator",
                              "a\xE2\x80\xA8"
                              "b",
                              "'a\\u2028b'"},
                    QuoteCase{"Utf8KeptAsItIs", "Kupfer \xC3\x97 2 \xC2\xB0", "'Kupfer \xC3\x97 2 \xC2\xB0'"},
                    QuoteCase{"BackslashKept", "C:\\lists\\cut.csv", "'C:\\lists\\cut.csv'"},
                    QuoteCase{"SixtyCharactersWhole", "123456789012345678901234567890123456789012345678901234567890",
                              "'123456789012345678901234567890123456789012345678901234567890'"},
                    QuoteCase{
                        "SixtyOneCut", "123456789012345678901234567890123456789012345678901234567890X",
                        "'123456789012345678901234567890123456789012345678901234567890'\xE2\x80\xA6 (61 characters)"}),
    [](const testing::TestParamInfo<QuoteCase>& info) { return std::string(info.param.test_name); });

// A cell of a megabyte once froze the window for seconds in the import message: only a short part is shown.
TEST(QuotedText, LongTextShowsItsBeginningAndLength)
{
    const std::string megabyte(1 << 20, 'x');
    EXPECT_EQ(QuotedText(megabyte),
              "'" + std::string(kQuotedTextCharacters, 'x') + "'\xE2\x80\xA6 (1048576 characters)");

    // Characters, not bytes: 100 copies of "é" are 100 characters, and the cut never splits one.
    std::string accents;
    for (int i = 0; i < 100; ++i)
        accents += "\xC3\xA9";
    const std::string quoted = QuotedText(accents);
    EXPECT_EQ(quoted, "'" + accents.substr(0, 2 * kQuotedTextCharacters) + "'\xE2\x80\xA6 (100 characters)");

    // Escapes do not stretch the cut: sixty control characters, shown as sixty escapes.
    const std::string escapes = QuotedText(std::string(1000, '\x1B'));
    EXPECT_EQ(escapes.find('\x1B'), std::string::npos);
    EXPECT_LT(escapes.size(), 4 * kQuotedTextCharacters + 40);
}

TEST(PrintableMessage, KeepsItsOwnLineBreaksAndEscapesTheRest)
{
    EXPECT_EQ(PrintableMessage("Row 2: unknown material 'x'\r\nNo item was added.\n"),
              "Row 2: unknown material 'x'\r\nNo item was added.\n");
    EXPECT_EQ(PrintableMessage("Cannot read the file \"a\x1B[2Jb\rc\tcsv\": denied."),
              "Cannot read the file \"a\\x1B[2Jb\\rc\\tcsv\": denied.");
    EXPECT_EQ(PrintableMessage("caf\xE9 \xE2\x80\xAE"), "caf\\xE9 \\u202E");
    // A message already made printable stays as it is.
    const std::string once = PrintableMessage("a\x1B\xFF\r\nb");
    EXPECT_EQ(PrintableMessage(once), once);
}

TEST(PrintableMessage, CutsAMessageOfMegabytes)
{
    const std::string message = "Row 2: unknown material '" + std::string(1 << 20, 'x') + "'";
    const std::string printable = PrintableMessage(message);
    EXPECT_EQ(printable, message.substr(0, kMessageCharacters) + "\xE2\x80\xA6 (" + std::to_string(message.size()) +
                             " characters)");
}

}  // namespace
}  // namespace quillet
