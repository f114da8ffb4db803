#pragma once

#include "common/Fault.h"
#include "items/Item.h"

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quillet {

class PriceList;

// What reading a row of an item list gives, how a list is read, and how it is refused.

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

// The refusal of a row: "Row 17: " and the reason.
ImportError RowRefusal(std::size_t row, std::string_view reason);
// The refusal of a row whose computing or booking raised a fault, the fault's message on one line.
ImportError RowFault(std::size_t row, const Fault& fault);

// Thrown when the progress callback asks to stop.
class ImportCancelled : public std::runtime_error {
public:
    ImportCancelled() : std::runtime_error("The import was cancelled.") {}
};

struct ImportSettings {
    // Path of the key file of a material category (0 .. 10), as the material lists read it.
    std::function<std::string(int category)> categoryFile;
    int densityUnit = 0;  // of the density label in the item blocks
    // Called now and then with the bytes read and the bytes in all (0 when not known); false stops the import
    // (ImportCancelled).
    std::function<bool(std::size_t done, std::size_t total)> progress;
    // The price list weighing costs its rows by (a row's own price stands for it); nullptr: none.
    const PriceList* prices = nullptr;
};

}  // namespace quillet
