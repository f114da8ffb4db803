#pragma once

#include "common/Csv.h"
#include "lists/ImportedItem.h"
#include "lists/ItemsCsv.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

// Where the bytes of an item list come from: text in memory, a list file or standard input. Rows are read from it
// piece by piece (CsvReader), so a list costs the memory of a row, not of the file.
class ItemList {
public:
    // The text is read where it is, and must outlive the list; a temporary string would not.
    explicit ItemList(std::string_view text);
    explicit ItemList(std::string&&) = delete;
    // Only a regular file is read, opened without blocking: a FIFO or a device at the path is refused at once instead
    // of holding the window or the command line until someone writes to it. Throws ImportError: "Cannot read the
    // file "<path>": <reason>." or, for a file beyond kCsvMaxBytes, "The file is larger than 1 GB.".
    static ItemList OpenFile(const std::string& path);
    // The same, but a FIFO (a shell's "<(...)") or a character device at the path is read to its end, as a command
    // that someone started on it expects: the window never reads one, a command line may.
    static ItemList OpenFileOrStream(const std::string& path);
    // Standard input ("-" on the command line), read to its end.
    static ItemList StandardInput();
    ~ItemList();
    ItemList(ItemList&& other) noexcept;
    ItemList& operator=(ItemList&&) = delete;

    CsvReader& Rows() { return *rows_; }
    // The bytes in all, for the progress; 0 when not known (standard input).
    std::size_t Size() const { return size_; }

private:
    ItemList(int fd, bool owned, std::string name, std::size_t size);
    int fd_ = -1;
    bool owned_ = false;
    std::size_t size_ = 0;
    std::unique_ptr<CsvReader> rows_;
};

// The rows of an item list in the export format, read and computed one by one with the steps of ADD and SUBTRACT. The
// header decides the columns, in any order and any case; a column named as a dimension of a shape ("Width") is read
// as part of the row's dimensions; other columns are carried (see Carried); a "Total" row and empty rows are
// skipped. It owns the row being read: the CSV fields, the cells the import reads (lent to the code that checks them
// for that call) and the item they are read into, each written over by the next row, so that a list of millions of
// rows is read in the storage of one.
class ItemRows {
public:
    // Reads the header. Throws ImportError for a list that is empty, not CSV, or names no column to read an item
    // from.
    ItemRows(ItemList& list, const ImportSettings& settings);
    ~ItemRows();
    ItemRows(const ItemRows&) = delete;
    ItemRows& operator=(const ItemRows&) = delete;

    // The next row that holds an item, read and computed, valid until the next call (which may take what it keeps
    // out of it); nullptr after the last. Throws ImportError naming the row, ImportCancelled when the progress says
    // stop.
    ImportedItem* Next();
    // Throws the refusal of a list in which no row holds an item.
    void CheckSomeItems() const;

    // The list's separator, and so its decimal separator.
    ItemsCsvFormat Format() const;
    // The list's columns that the reader does not know ("Pos", "Note"), in their order, and their cells in the row
    // Next returned last.
    std::span<const CarriedColumn> Carried() const;
    std::span<const std::string_view> CarriedCells() const;

private:
    class Reading;
    std::unique_ptr<Reading> reading_;
};

// Reads an item list with ItemRows, handing each row to `each` as soon as it is computed (the item is the reader's:
// `each` may move out of it what it keeps). Throws ImportError for the first bad row (CSV that cannot be read
// included), after the rows before it were handed over: all or nothing is the caller's, who books or writes nothing
// for good before the last row is read.
void ReadItemList(ItemList& list, const ImportSettings& settings, const std::function<void(ImportedItem&)>& each);

// The same, every row at once.
std::vector<ImportedItem> ReadItemList(std::string_view csvText, const ImportSettings& settings);

}  // namespace quillet
