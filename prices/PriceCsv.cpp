/*
 * Writes a price list as CSV text and reads such text back, also from lists saved by spreadsheets
 * with other separators or column orders. On reading, Rows maps the header to columns and steps
 * through the rows, and ReadLine checks each one and enters it into the PriceList. Errors gain
 * context on the way out: ReadLine says what is wrong, ReadPriceCsv adds the row number and
 * LoadPriceCsv the path. A single bad row refuses the whole list.
 */
#include "prices/PriceCsv.h"

#include "common/Csv.h"
#include "common/FileIO.h"
#include "common/MessageText.h"
#include "common/NearestNames.h"
#include "common/Text.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <vector>

namespace quillet {

namespace {

// The values index kColumns, kTextColumn and each row's cells on export, so a new column needs its
// place in all of them; kColumnCount must stay last.
enum Column { kKind, kCategory, kMaterial, kShape, kFamily, kSize, kPrice, kBasis, kCurrency, kColumnCount };

constexpr std::array<std::string_view, kColumnCount> kColumns{"kind", "category", "material", "shape",   "family",
                                                              "size", "price",    "basis",    "currency"};
// Names and symbols: written so that a spreadsheet shows them as text, read back without the apostrophe.
constexpr std::array<bool, kColumnCount> kTextColumn{true, true, true, true, true, true, false, false, true};

constexpr std::string_view kMaterialKind = "material";
constexpr std::string_view kSizeKind = "size";
constexpr std::string_view kPaintingKind = "painting";
constexpr std::string_view kGalvanizingKind = "galvanizing";
constexpr std::array<std::string_view, 4> kKinds{kMaterialKind, kSizeKind, kPaintingKind, kGalvanizingKind};

constexpr std::string_view kLineEnd = "\r\n";

// Only text columns can be marked for the apostrophe; price and basis go out without it, so a
// spreadsheet can still take the price as a number.
void AppendLine(std::string& text, const std::array<std::string, kColumnCount>& cells)
{
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            text += ',';
        AppendCsvField(text, cells[i], kTextColumn[i] && StartsLikeFormula(cells[i]));
    }
    text += kLineEnd;
}

// Header names and kinds are compared in this form, so " Price " matches "price".
std::string ColumnKey(std::string_view cell)
{
    return LowerAscii(Trim(cell));
}

// A cursor over the data rows: the constructor consumes the header, then each Next loads one row,
// and Cell and Amount refer to the row loaded last. Call Next, and see it return true, before
// reading cells.
class Rows {
public:
    explicit Rows(std::string_view text) : csv_(text, {kMaxReadBytes, kCsvMaxRows, kCsvMaxRowBytes})
    {
        // The separator has to be set before the first Next, which already splits the header with
        // it.
        const char separator = ChooseCsvSeparator(csv_.FirstLine(), kColumns);
        csv_.SetSeparator(separator);
        decimalComma_ = separator != ',';
        std::vector<std::string_view> header;
        if (!csv_.Next(header))
            throw PriceCsvError("The file is empty.");
        // 0 is a valid position, so absence needs a value of its own.
        position_.fill(kAbsent);
        for (std::size_t i = 0; i < header.size(); ++i) {
            // Unknown headers are ignored, and the first of two equal ones counts:
            // "price,kind,price" puts price at 0 and kind at 1.
            const auto found = std::find(kColumns.begin(), kColumns.end(), ColumnKey(header[i]));
            if (found != kColumns.end() && position_[static_cast<std::size_t>(found - kColumns.begin())] == kAbsent)
                position_[static_cast<std::size_t>(found - kColumns.begin())] = i;
        }
        // Just these three are required of the header. Another missing column reads as empty
        // cells, so a list without a currency column is accepted.
        for (const Column required : {kKind, kPrice, kBasis})
            if (position_[required] == kAbsent)
                throw PriceCsvError("Row 1: the header names no " + QuotedText(kColumns[required]) + " column");
    }

    // The next row that is not empty; false after the last.
    bool Next()
    {
        while (csv_.Next(row_)) {
            // Counted before the blank test, so skipped rows keep their number: with a blank row
            // 2, the data after it is reported as row 3.
            ++rowNumber_;
            if (std::any_of(row_.begin(), row_.end(), [](std::string_view cell) { return !Trim(cell).empty(); }))
                return true;
        }
        return false;
    }

    std::size_t Number() const { return rowNumber_; }

    // A cell trimmed, a text cell without the apostrophe export put in front; empty when the row has no such cell.
    std::string_view Cell(Column column) const
    {
        const std::size_t at = position_[column];
        // A row may be shorter than the header; its missing trailing cells read as empty.
        if (at == kAbsent || at >= row_.size())
            return {};
        const std::string_view cell = Trim(row_[at]);
        return kTextColumn[column] ? FromSpreadsheetText(cell) : cell;
    }

    Money Amount() const
    {
        // In a ";" list "12,50" is parsed with the comma and "12.50" with the point; in a "," list
        // the separator is the point throughout.
        const std::string_view text = Cell(kPrice);
        // A list saved with ";" comes from a spreadsheet whose amounts may have either separator.
        const char separator = decimalComma_ && text.find(',') != std::string_view::npos ? ',' : '.';
        return Money::Parse(text, separator);
    }

private:
    static constexpr std::size_t kAbsent = static_cast<std::size_t>(-1);
    CsvReader csv_;
    bool decimalComma_ = false;
    std::array<std::size_t, kColumnCount> position_{};
    std::vector<std::string_view> row_;
    // Starts at 1 because the constructor has already read the header as row 1.
    std::size_t rowNumber_ = 1;
};

// A line gives the cells of its kind and no others: a size on a material line would otherwise be dropped unread.
void CheckOnly(const Rows& rows, std::initializer_list<Column> own)
{
    // Price, basis and currency are not tested, as they belong to lines of every kind. The coating
    // lines pass an empty list, so for them any of these five cells must be blank.
    for (const Column column : {kCategory, kMaterial, kShape, kFamily, kSize})
        if (std::find(own.begin(), own.end(), column) == own.end() && !rows.Cell(column).empty())
            throw std::invalid_argument("a " + QuotedText(ColumnKey(rows.Cell(kKind))) + " line has no " +
                                        QuotedText(kColumns[column]) + " (" + QuotedText(rows.Cell(column)) + ")");
}

// The parameter before is the price the list already holds for this coating; if it is set, this is
// a repeated line. The basis is compared directly, not through ReadPriceBasis, because "per m2" is
// not in the table of PriceBases.
std::optional<Money> CoatingPrice(const Rows& rows, std::string_view basis, const std::optional<Money>& before)
{
    if (before)
        throw std::invalid_argument("a second " + QuotedText(ColumnKey(rows.Cell(kKind))) + " line");
    if (!SameIgnoringCase(rows.Cell(kBasis), basis))
        throw std::invalid_argument(QuotedText(ColumnKey(rows.Cell(kKind))) + " is priced " + QuotedText(basis) +
                                    ", not " + QuotedText(rows.Cell(kBasis)));
    return rows.Amount();
}

}  // namespace

std::span<const std::string_view> PriceCsvColumns()
{
    return kColumns;
}

// Each line repeats the currency, and a coating without a price gets no line, so it is still unset
// when the text is read back.
std::string PriceCsvText(const PriceList& prices)
{
    std::string text;
    for (std::size_t i = 0; i < kColumns.size(); ++i)
        text += (i > 0 ? "," : "") + std::string(kColumns[i]);
    text += kLineEnd;
    const std::string& currency = prices.Currency();
    for (const MaterialPrice& p : prices.Materials())
        AppendLine(text, {std::string(kMaterialKind), p.category, p.material, "", "", "", p.price.Text(),
                          std::string(BasisRow(p.basis).text), currency});
    for (const SizePrice& p : prices.Sizes())
        AppendLine(text, {std::string(kSizeKind), "", "", p.shape, p.family, p.size, p.price.Text(),
                          std::string(BasisRow(p.basis).text), currency});
    if (prices.Painting())
        AppendLine(text, {std::string(kPaintingKind), "", "", "", "", "", prices.Painting()->Text(),
                          std::string(kPaintingBasis), currency});
    if (prices.Galvanizing())
        AppendLine(text, {std::string(kGalvanizingKind), "", "", "", "", "", prices.Galvanizing()->Text(),
                          std::string(kGalvanizingBasis), currency});
    return text;
}

namespace {

// One line of the list into prices. Throws std::invalid_argument saying what is wrong with it.
void ReadLine(const Rows& rows, PriceList& prices, std::optional<std::string>& currency)
{
    const std::string kind = ColumnKey(rows.Cell(kKind));
    // The first symbol found sets the currency of the whole list, and rows without one are
    // accepted. After "EUR", a blank cell passes but "USD" is refused, and so is "eur", as the
    // comparison is exact.
    if (const std::string_view symbol = rows.Cell(kCurrency); !symbol.empty()) {
        if (currency && *currency != symbol)
            throw std::invalid_argument("the currency " + QuotedText(symbol) + " differs from " +
                                        QuotedText(*currency) + " of the lines before");
        if (!currency)
            prices.SetCurrency(symbol);
        currency.emplace(symbol);
    }
    if (kind == kMaterialKind) {
        CheckOnly(rows, {kCategory, kMaterial});
        const std::string category(rows.Cell(kCategory)), material(rows.Cell(kMaterial));
        // Looked up before the price is set, so that a repeated material is refused and does not
        // reach SetMaterialPrice.
        if (prices.FindMaterialPrice(category, material))
            throw std::invalid_argument("a second price of " + QuotedText(material) + " in " + QuotedText(category));
        prices.SetMaterialPrice({category, material, rows.Amount(), ReadPriceBasis(rows.Cell(kBasis))});
    } else if (kind == kSizeKind) {
        CheckOnly(rows, {kShape, kFamily, kSize});
        // PriceList itself decides which sizes are the same: if it holds 3 sizes before the call
        // and still 3 after, the line repeated one of them. The list may have changed by then, but
        // the exception makes ReadPriceCsv discard it.
        const std::size_t before = prices.Sizes().size();
        prices.SetSizePrice({std::string(rows.Cell(kShape)), std::string(rows.Cell(kFamily)),
                             std::string(rows.Cell(kSize)), rows.Amount(), ReadPriceBasis(rows.Cell(kBasis))});
        if (prices.Sizes().size() == before)
            throw std::invalid_argument("a second price of the size " + QuotedText(rows.Cell(kSize)) + " in " +
                                        QuotedText(rows.Cell(kFamily)));
    } else if (kind == kPaintingKind) {
        CheckOnly(rows, {});
        // The price set so far is passed in, which is how CoatingPrice notices a second line.
        prices.SetPainting(CoatingPrice(rows, kPaintingBasis, prices.Painting()));
    } else if (kind == kGalvanizingKind) {
        CheckOnly(rows, {});
        prices.SetGalvanizing(CoatingPrice(rows, kGalvanizingBasis, prices.Galvanizing()));
    } else {
        // The message quotes the cell as it was typed, not the lowercase key used for matching.
        throw std::invalid_argument(kind.empty() ? std::string("no kind")
                                                 : UnknownNameMessage("kind", rows.Cell(kKind), kKinds));
    }
}

}  // namespace

PriceList ReadPriceCsv(std::string_view text)
{
    try {
        Rows rows(text);
        // Built locally and returned only after the last row, so a failure never hands the caller
        // a half-filled list.
        PriceList prices;
        std::optional<std::string> currency;
        while (rows.Next()) {
            // ReadLine does not give row numbers, so its message gets one here, as in "Row 4: no
            // kind". A CsvError is left to the outer handler, which passes on its text without
            // adding a number.
            try {
                ReadLine(rows, prices, currency);
            } catch (const std::invalid_argument& e) {
                throw PriceCsvError("Row " + std::to_string(rows.Number()) + ": " + e.what());
            }
        }
        return prices;
    } catch (const CsvError& e) {
        throw PriceCsvError(e.what());
    }
}

PriceList LoadPriceCsv(const std::string& path)
{
    // Returns the exception instead of throwing it, so that each use is a visible throw and no
    // case below falls through to the next.
    const auto refuse = [&path](const std::string& why) {
        return PriceCsvError("Cannot use the price list \"" + path + "\": " + why);
    };
    FileReading reading = ReadRegularFile(path);
    switch (reading.status) {
    case FileReading::Status::Read:
        break;
    case FileReading::Status::Missing:
        throw refuse("there is no such file.");
    case FileReading::Status::Unusable:
        throw refuse("not a plain file of a usable size.");
    // Shares the default branch, so a status not listed here is refused too and its text is never
    // parsed.
    case FileReading::Status::Failed:
    default:
        throw refuse(std::string(std::strerror(reading.error)) + ".");
    }
    // Puts the path in front of the reader's message: Cannot use the price list "p.csv": Row 4: no
    // kind.
    try {
        return ReadPriceCsv(reading.text);
    } catch (const PriceCsvError& e) {
        throw refuse(e.what());
    }
}

}  // namespace quillet
