#pragma once

#include "common/FileIO.h"
#include "prices/PriceList.h"

#include <string>
#include <string_view>

namespace quillet {

// The user's price list on disk: a key file of its own beside user.ini (DataPaths::priceList), read by the program's
// key-file reader and written the way user.ini is. Amounts are written with "." whatever the user's language, so a
// file copied between machines reads the same.
//
//   [Prices]            Currency=€  Changed=2024-03-31  Painting=12.50 (per m²)  Galvanizing=450 (per t)
//   [MaterialCategory] [MaterialName] [MaterialPrice] [MaterialBasis]           entry n under the key "n"
//   [SizeShape] [SizeFamily] [SizeLabel] [SizePrice] [SizeBasis]                the same for the sizes
//
// Whatever the file says is read exactly or refused: a wrong number is not a price of 0 or of nothing, it stops the
// list from being used until the user puts it right.

// The price list in the file; a missing file is an empty list. Throws Fault(FaultKind::FileRead) for a file that
// exists but cannot be read (not a plain file, beyond kMaxReadBytes, no permission; a FIFO is refused without
// waiting on it) and for one that holds anything but a price list, the message naming the file, the section, the
// entry and what is wrong with it.
PriceList LoadPriceFile(const std::string& path);

// The same from the file's text; `path` only names the file in the messages.
PriceList ReadPriceFileText(std::string_view text, const std::string& path);

std::string PriceFileText(const PriceList& prices);

// Writes the list in one step under the update lock of the file's folder, which is made when missing (an installed
// program's data folder may not exist yet); mode and group of the file it replaces are kept, links are followed only
// as ReplaceFileContents allows. Throws Fault(FaultKind::FileWrite); the old file is untouched then.
void SavePriceFile(const std::string& path, const PriceList& prices, const ReplaceOptions& options = {});

}  // namespace quillet
