#pragma once

#include "prices/PriceList.h"

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quillet {

// The price list as a CSV file for a spreadsheet, what the Prices window imports and exports and what weighing a list
// reads its prices from. One line a price, the columns found by their header names in any order (a column of another
// name, such as the user's notes, is left alone):
//   kind       material, size, painting or galvanizing
//   category   material                    (material lines)
//   shape      family      size            (size lines: the size by its label or its designation)
//   price      basis                       ("per kg", "per t", "per lb"; "per m", "per piece"; painting "per m2",
//                                           galvanizing "per t")
//   currency   the currency symbol, the same on every line that gives one
// The date of the last change is not part of it: importing a list is a change of its own.

// A price list in CSV that cannot be read: the message names the row (1 = the header) and what is wrong.
class PriceCsvError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The column names, in the order export writes them.
std::span<const std::string_view> PriceCsvColumns();

// The list with CR LF line ends, the header first.
std::string PriceCsvText(const PriceList& prices);

// Reads a list with "," between fields, or ";" or a tab as spreadsheets in comma-decimal languages save them (then
// "," or "." is the decimal separator of an amount). Empty rows are skipped; anything else that is not exactly a
// price is refused, the first such row named.
PriceList ReadPriceCsv(std::string_view text);

// The same from a file: only a plain file of at most kMaxReadBytes, opened without blocking. The message of a
// refusal names the file.
PriceList LoadPriceCsv(const std::string& path);

}  // namespace quillet
