#pragma once

#include "totals/Item.h"
#include "totals/UnitTables.h"

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillet {

// "Width=20; Thickness=10; Length=1000". Typed texts that were booked are numbers, so they hold neither ";" nor "=".
std::string DimensionsText(std::span<const std::pair<std::string, std::string>> dimensions);
// The same appended to text.
void AppendDimensionsText(std::span<const std::pair<std::string, std::string>> dimensions, std::string& text);

// The reverse: parts split at ";", the name trimmed, the text after the first "=" kept exactly, as views into text
// (dimensions keeps its storage from row to row of a list). Throws std::invalid_argument naming a part without "=".
void ParseDimensionsText(std::string_view text, std::vector<std::pair<std::string_view, std::string_view>>& dimensions);

// A number as a spreadsheet reads it whatever its language: "." as the decimal point, no grouping, the shortest text
// that reads back as the same double (or float).
std::string CsvNumber(double value);
std::string CsvNumber(float value);

// A text cell is written as a spreadsheet will not run it: a text starting with "=", "+", "-", "@", tab or CR (after
// any apostrophes) gets an apostrophe in front, the mark spreadsheets take for "this is text". A user material may be
// named "=cmd|' /C calc'!A0"; exported as it is, opening the list would run it. This is the reverse, for the import:
// one leading apostrophe taken off a cell that export would have marked, so an exported list reads back to the same
// names. Any other cell is returned as it is.
std::string_view FromSpreadsheetText(std::string_view cell);

// A field quoted as RFC 4180 asks when it holds a comma, a quote, CR or LF, or starts or ends with a blank.
std::string CsvField(std::string_view text);
// The same for a text cell, with the apostrophe in front where a spreadsheet would take it for a formula (above).
std::string CsvTextField(std::string_view text);

// The index cell of the totals line, which the import skips.
inline constexpr std::string_view kItemsCsvTotalsIndex = "Total";

// What one line of the item list is written from: a booked item with its results, or the totals.
struct ItemsCsvLine {
    const ItemInputs* item = nullptr;  // nullptr in the totals line
    std::size_t index = 0;             // the item's, from 1
    double volume = 0;                 // m3: the item's own (positive for SUBTRACT too), or the signed total
    double mass = 0;                   // kg, the same way
    const DisplayUnits* units = nullptr;
};

// The cells of a line that the import reads, as text: what a row of a list says before it is checked. Views into
// the row being read, valid until the next row is.
struct ItemsCsvInputs {
    std::string_view index;
    std::string_view sign;
    std::string_view category;
    std::string_view material;
    std::string_view density;
    std::string_view shape;
    std::string_view family;
    std::string_view size;
    std::string_view dimensions;
    std::string_view unit;
    std::string_view quantity;
};

// One column of the item list; the list has them in table order.
struct ItemsCsvColumn {
    std::string_view name;                                // in the header line
    void (*cell)(const ItemsCsvLine&, std::string& out);  // appends its text in a line (unquoted) to out
    bool inTotals;                                        // written in the totals line as well; else empty there
    std::string_view ItemsCsvInputs::*input;              // where the import reads it to; nullptr: a result, not read
    // What the column holds, in the manual's words (`code`); a column without shares the next column's entry.
    std::string_view meaning;
    // A text cell (a name, not a number): written with an apostrophe where it starts like a formula, read back through
    // FromSpreadsheetText.
    bool text = false;
};

// The columns of the item list, in order: what export writes, what the import reads and what the manual lists.
std::span<const ItemsCsvColumn> ItemsCsvColumns();

// The name of the column the import reads to `input`.
std::string_view ItemsCsvColumnName(std::string_view ItemsCsvInputs::*input);

// The header line of the item list, without its line end.
std::string ItemsCsvHeader();

// One line of the item list, without its line end: an item's, or the totals line when line.item is nullptr.
std::string ItemsCsvLineText(const ItemsCsvLine& line);
// The same appended to text: weighing a list writes a line a row into one buffer.
void AppendItemsCsvLine(const ItemsCsvLine& line, std::string& text);

// The rows of the item list without line ends: the header, one row per item (index from 1) and the totals row,
// whose index reads "Total". items, masses (kg) and volumes (m3) have one entry per booked item; the totals are
// signed and in kg and m3.
std::vector<std::string> ItemsCsvRows(std::span<const ItemInputs> items, std::span<const double> masses,
                                      std::span<const double> volumes, double totalMass, double totalVolume,
                                      const DisplayUnits& units);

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
    Step ParseRow(std::vector<std::string_view>& row, std::size_t& fields);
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

// The rows of a whole CSV text, read by CsvReader.
std::vector<std::vector<std::string>> ParseCsv(std::string_view text, char separator = ',', CsvLimits limits = {});

}  // namespace quillet
