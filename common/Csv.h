#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

// CSV as spreadsheets read and write it: the reader of any list of rows, and the pieces every CSV the program writes
// is made of (the item list, the cut plan, the price list).

// Appends a number as a spreadsheet reads it whatever its language: "." as the decimal point, no grouping, the
// shortest text that reads back as the same double (or float).
void AppendCsvNumber(std::string& out, double value);
void AppendCsvNumber(std::string& out, float value);

// A text cell is written as a spreadsheet will not run it: a text starting with "=", "+", "-", "@", tab or CR (after
// any apostrophes) gets an apostrophe in front, the mark spreadsheets take for "this is text". A user material may be
// named "=cmd|' /C calc'!A0"; exported as it is, opening the list would run it. This is the reverse, for the import:
// one leading apostrophe taken off a cell that export would have marked, so an exported list reads back to the same
// names. Any other cell is returned as it is.
std::string_view FromSpreadsheetText(std::string_view cell);

// Whether a spreadsheet could take a cell starting this way, after any apostrophes, for a formula.
bool StartsLikeFormula(std::string_view text);

// Whether a field, after an apostrophe when `apostrophe`, is written between quotes: when it holds the separator
// between fields (",", ";" or a tab), a quote, CR or LF, or starts or ends with a blank.
bool CsvNeedsQuotes(std::string_view text, bool apostrophe = false, char separator = ',');

// Appends a field, after an apostrophe when `apostrophe`, quoted as RFC 4180 asks where CsvNeedsQuotes says so.
void AppendCsvField(std::string& out, std::string_view text, bool apostrophe = false, char separator = ',');

// A CSV text that cannot be read; the message names the row (1 = the first line) and the reason.
class CsvError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The refusal of a list beyond the bound: "The file is larger than 1 GB.".
std::string CsvTooLargeMessage(std::size_t maxBytes);

// Limits that keep a hostile file from taking the memory or the time of the program. A list is read row by row
// (CsvReader), so what it costs in memory is one row and a buffer, whatever its length; the bounds on bytes and rows
// only keep a runaway file from running for hours.
inline constexpr std::size_t kCsvMaxBytes = std::size_t{1} << 30;
inline constexpr std::size_t kCsvMaxColumns = 64;
inline constexpr std::size_t kCsvMaxRows = 10000000;
// One row may be as long as a whole list could be before lists were read row by row; longer is no list.
inline constexpr std::size_t kCsvMaxRowBytes = std::size_t{16} << 20;

struct CsvLimits {
    std::size_t maxBytes = kCsvMaxBytes;
    std::size_t maxRows = kCsvMaxRows;
    std::size_t maxRowBytes = kCsvMaxRowBytes;
};

// Reads CSV rows one at a time (RFC 4180: "," or the given separator between fields, "" for a quote inside quotes,
// CR LF or LF between rows, a line break allowed inside quotes) from text or from a source read piece by piece. A
// UTF-8 byte-order mark at the start is skipped; a final line end makes no empty row. Cells are text and nothing
// else: "=1+1" stays "=1+1". Throws CsvError for NUL bytes, a quote that is never closed, text after a closing
// quote, more than kCsvMaxColumns fields in a row, a row longer than maxRowBytes, more than maxRows rows or more than
// maxBytes bytes; the message names the row (1 = the first line).
class CsvReader {
public:
    // Fills buffer with up to size bytes and returns how many; 0 at the end. May throw.
    using Source = std::function<std::size_t(char* buffer, std::size_t size)>;

    explicit CsvReader(std::string_view text, CsvLimits limits = {});
    explicit CsvReader(Source source, CsvLimits limits = {});

    // The first line (without its line end and the byte-order mark), to choose the separator by; reads no row.
    std::string_view FirstLine();
    void SetSeparator(char separator);

    // The next row's fields, read in place: each is valid until the next call. False after the last row.
    bool Next(std::vector<std::string_view>& row);

    // Bytes of the text or the source read into rows so far.
    std::size_t BytesRead() const { return bytesRead_ - (text_.size() - start_); }

private:
    enum class Step { Row, NeedMore, End };
    // Where a row is being parsed: the byte, its line, and how many of unescaped_ the row's fields use. A field's
    // parser returns false, for NeedMore, when the text may end before the field does.
    struct Cursor {
        std::size_t i;
        std::size_t line;
        std::size_t unescaped;
    };
    Step ParseRow(std::vector<std::string_view>& row, std::size_t& fields);
    bool QuotedField(Cursor& at, std::string_view& field);
    std::size_t NextQuote(Cursor& at) const;
    bool UnquotedField(Cursor& at, std::string_view& field) const;
    bool StepOverLineEnd(Cursor& at) const;
    bool Fill();
    [[noreturn]] void Fail(std::size_t line, const std::string& reason) const;

    Source source_;
    CsvLimits limits_;
    // The fields that held "" put together, one string a field at most; sized once, so a field's view of its string
    // stays valid while the row is read.
    std::vector<std::string> unescaped_;
    std::string buffer_;     // the source's bytes; the unparsed ones are text_[start_, ...)
    std::string_view text_;  // what is parsed: the whole text, or the buffer's filled part
    std::size_t start_ = 0;
    bool atEnd_ = false;  // text_ holds everything there is
    bool bomChecked_ = false;
    char separator_ = ',';
    std::array<bool, 256> stops_{};
    std::size_t line_ = 1;
    std::size_t rowLine_ = 1;
    std::size_t rows_ = 0;
    std::size_t bytesRead_ = 0;  // taken from the source, parsed or not
};

// The separator of a list whose header names some of `columns`: of ",", ";" (spreadsheets in comma-decimal languages
// save lists so) and tab, the one that splits the first line into the most of them, a header cell compared trimmed
// and regardless of case, as spreadsheets capitalise and pad headers; "," where none does better.
char ChooseCsvSeparator(std::string_view firstLine, std::span<const std::string_view> columns);

// The rows of a whole CSV text, read by CsvReader.
std::vector<std::vector<std::string>> ParseCsv(std::string_view text, char separator = ',', CsvLimits limits = {});

}  // namespace quillet
