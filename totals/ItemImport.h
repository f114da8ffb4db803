#pragma once

#include "totals/Item.h"
#include "totals/ItemsCsv.h"

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

// One row of an item list, computed and ready to be booked with BookItem.
struct ImportedItem {
    ItemInputs inputs;
    ComputedItem computed;
    ItemMaterial material;  // as the material display would show it, in the settings' density unit
    std::size_t row = 0;    // the line of the list it was read from (1 = the header), for messages
};

// A list that cannot be booked: the message names the row (1 = the header) and the reason, e.g.
// "Row 17: 'Width' is not a valid number ('2O')".
class ImportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Thrown when the progress callback asks to stop.
class ImportCancelled : public std::runtime_error {
public:
    ImportCancelled() : std::runtime_error("The import was cancelled.") {}
};

struct ImportSettings {
    // Path of the key file of a material category (0 .. 10), as the material lists read it.
    std::function<std::string(int category)> categoryFile;
    int densityUnit = 0;  // of the density label in the item blocks
    // Called now and then with the rows done and the rows in all; false stops the import (ImportCancelled).
    std::function<bool(std::size_t done, std::size_t total)> progress;
};

// Reads an item list in the export format (the header decides the columns, in any order; unknown columns are
// ignored; a "Total" row and empty rows are skipped) and computes every row with the steps of ADD and SUBTRACT.
// All or nothing: throws ImportError for the first bad row, CsvError for text that is not CSV.
std::vector<ImportedItem> ReadItemList(std::string_view csvText, const ImportSettings& settings);

// The text of the list file at path, for ReadItemList. Only a regular file is read, opened without blocking: a FIFO
// or a device at the path is refused at once instead of holding the window or the command line until someone
// writes to it. Throws ImportError: "Cannot read the file "<path>": <reason>." or, for a file beyond kCsvMaxBytes,
// the reader's own "The file is larger than 16 MB.".
std::string ReadItemListFile(const std::string& path);

// Books a list read by ReadItemList as ADD books each row, values that the selected units could not show refused as
// ADD refuses them, all or nothing: every row is booked on a copy of the totals, and the totals take the copy only
// when the last row is booked. Throws ImportError naming the row whose booking failed; totals are then unchanged.
// Undo afterwards takes back the last row only, as after a run of ADDs.
void BookItemList(Accumulator& totals, std::vector<ImportedItem> items, const DisplayUnits& units);

// What weighing a list gives: the report as Save writes it, or the item list as Export writes it, every row with
// its volume and mass filled in.
enum class WeighOutput { Report, ItemsCsv };

// The whole list booked into an empty accumulator and the lines (without line ends) of the chosen output, totals and
// the CSV's unit columns in the named units (mass units from the full list, volume units from the volume list).
// Throws ImportError for an unknown unit.
std::vector<std::string> WeighItemList(std::string_view csvText, const ImportSettings& settings,
                                       std::string_view massUnit, std::string_view volumeUnit,
                                       WeighOutput output = WeighOutput::Report);

}  // namespace quillet
