#pragma once

#include "lists/ItemList.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quillet {

// What weighing a list gives: the report as Save writes it, or the item list as Export writes it, every row with
// its volume and mass filled in.
enum class WeighOutput { Report, ItemsCsv };

// What weighing a list writes, and for the item list how.
struct WeighOptions {
    WeighOptions(WeighOutput what = WeighOutput::Report) : output(what) {}
    WeighOutput output;
    // The item list's separator and with it its decimal separator; nullopt: the list's own. Columns the reader does
    // not know are carried through in their places either way.
    std::optional<ItemsCsvFormat> csvFormat;
    // Decimal commas whatever the list had: a list with "," between fields is written with ";" instead.
    bool decimalComma = false;
};

// The whole list booked from empty totals, its output handed to `text` as soon as it is known, a row's lines at a
// time, each line followed by lineEnd: totals and the CSV's unit columns in the named units (mass units from the full
// list, volume units from the volume list). Only the totals are kept from row to row, so a list of millions of rows
// weighs in the memory of one. Throws ImportError for an unknown unit or a bad row; the text handed over before it is
// then no output, and the caller throws it away.
void WeighItemList(ItemList& list, const ImportSettings& settings, std::string_view massUnit,
                   std::string_view volumeUnit, const WeighOptions& options, std::string_view lineEnd,
                   const std::function<void(std::string_view)>& text);

// The same for a list in memory, the text returned with CR LF line ends, as a report file has them.
std::string WeighItemList(std::string_view csvText, const ImportSettings& settings, std::string_view massUnit,
                          std::string_view volumeUnit, const WeighOptions& options = {});

}  // namespace quillet
