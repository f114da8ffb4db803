#include "lists/ItemList.h"

#include "common/Fault.h"
#include "common/FileIO.h"
#include "common/MessageText.h"
#include "common/NearestNames.h"
#include "common/Text.h"
#include "common/Utf8.h"
#include "lists/RowReader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillet {

namespace {

// A header cell as the column names are written: spreadsheets capitalise headers ("Sign") and pad them.
std::string ColumnKey(std::string_view cell)
{
    return LowerAscii(Trim(cell));
}

// The position in the table of the column a header cell names, or -1.
int TableColumn(std::string_view cell)
{
    const std::string key = ColumnKey(cell);
    const auto columns = ItemsCsvColumns();
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i].name == key)
            return static_cast<int>(i);
    return -1;
}

int TableColumn(std::string_view ItemsCsvInputs::*input)
{
    return TableColumn(ItemsCsvColumnName(input));
}

// How many cells of a header row name a column of the list or a dimension.
std::size_t KnownColumns(std::span<const std::string_view> header)
{
    return static_cast<std::size_t>(std::count_if(header.begin(), header.end(), [](std::string_view cell) {
        return TableColumn(cell) >= 0 || IsDimensionColumn(cell);
    }));
}

// The separator that splits the first row into the most column and dimension names; "," where none does better, so
// a list that names no column is refused as one rather than read with a guess.
char ListSeparator(std::string_view firstLine)
{
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> made;
        for (const ItemsCsvColumn& column : ItemsCsvColumns())
            made.push_back(column.name);
        const auto dimensions = DimensionColumnNames();
        made.insert(made.end(), dimensions.begin(), dimensions.end());
        return made;
    }();
    return ChooseCsvSeparator(firstLine, names);
}

// What the header says of each of its columns: a column the import reads (the first of that name), a dimension, or
// one to carry through, placed after the table's column that the last known column before it stands for.
class ColumnMap {
public:
    explicit ColumnMap(std::span<const std::string_view> header)
    {
        std::size_t after = 0;
        for (std::size_t i = 0; i < header.size(); ++i) {
            const int table = TableColumn(header[i]);
            const ItemsCsvColumn* column = table >= 0 ? &ItemsCsvColumns()[static_cast<std::size_t>(table)] : nullptr;
            if (column) {
                if (column->input && !Has(column->input))
                    read_.push_back({column->input, i, column->text});
                after = static_cast<std::size_t>(table) + 1;
            } else if (IsDimensionColumn(header[i])) {
                dimensions_.push_back({Trim(header[i]), i});
                after = static_cast<std::size_t>(TableColumn(&ItemsCsvInputs::dimensions)) + 1;
            } else if (!Trim(header[i]).empty()) {
                carried_.push_back({std::string(Trim(header[i])), after});
                carriedAt_.push_back(i);
            }
        }
    }

    bool Has(std::string_view ItemsCsvInputs::*input) const
    {
        return std::any_of(read_.begin(), read_.end(), [input](const Read& r) { return r.input == input; });
    }

    // The cells of a row the import reads, views into it.
    void Cells(std::span<const std::string_view> row, ItemsCsvInputs& cells) const
    {
        for (const Read& r : read_) {
            std::string_view& cell = cells.*r.input;
            cell = r.text ? FromSpreadsheetText(row[r.position]) : row[r.position];
        }
    }

    // The row's cells under the dimension columns, written over dimensions.
    void Dimensions(std::span<const std::string_view> row, std::vector<ColumnDimension>& dimensions) const
    {
        dimensions.clear();
        for (const auto& [name, position] : dimensions_)
            dimensions.emplace_back(name, row[position]);
    }

    std::span<const CarriedColumn> Carried() const { return carried_; }

    // The row's cells under the carried columns, written over cells.
    void CarriedCells(std::span<const std::string_view> row, std::vector<std::string_view>& cells) const
    {
        cells.clear();
        for (const std::size_t position : carriedAt_)
            cells.push_back(row[position]);
    }

private:
    struct Read {
        std::string_view ItemsCsvInputs::*input;
        std::size_t position;
        bool text;
    };
    std::vector<Read> read_;
    std::vector<std::pair<std::string_view, std::size_t>> dimensions_;  // the header's names: the reader's texts
    std::vector<CarriedColumn> carried_;
    std::vector<std::size_t> carriedAt_;
};

// The refusal of a header from which no item can be read.
[[noreturn]] void RefuseHeader(std::span<const std::string_view> header)
{
    if (KnownColumns(header) == 0) {
        std::string names;
        for (const std::string_view name : ItemsCsvInputColumnNames())
            names += (names.empty() ? "" : ", ") + std::string(name);
        throw ImportError("Row 1: the header names no column of an item list; it would name some of " + names +
                          ", or a dimension of a shape (Width, Length, ...)");
    }
    // Name the first header cell that is no column: most often the shape column is there, misspelt.
    std::string unknown;
    std::vector<std::string_view> names;
    for (const ItemsCsvColumn& column : ItemsCsvColumns())
        names.push_back(column.name);
    for (const std::string_view cell : header) {
        if (!Trim(cell).empty() && KnownColumns({&cell, 1}) == 0) {
            unknown = " (" + UnknownNameMessage("column", Trim(cell), names) + ")";
            break;
        }
    }
    throw ImportError("Row 1: the header names no " + QuotedText(ItemsCsvColumnName(&ItemsCsvInputs::shape)) +
                      " column" + unknown);
}

}  // namespace

ItemList::ItemList(std::string_view text) : size_(text.size()), rows_(std::make_unique<CsvReader>(text)) {}

ItemList::ItemList(int fd, bool owned, std::string name, std::size_t size) : fd_(fd), owned_(owned), size_(size)
{
    rows_ = std::make_unique<CsvReader>([fd, name = std::move(name)](char* buffer, std::size_t size) {
        const long n = ReadSome(fd, buffer, size);
        if (n < 0)
            throw ImportError("Cannot read " + name + ": " + std::strerror(errno) + ".");
        return static_cast<std::size_t>(n);
    });
}

ItemList::ItemList(ItemList&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), owned_(other.owned_), size_(other.size_), rows_(std::move(other.rows_))
{}

ItemList::~ItemList()
{
    if (owned_ && fd_ >= 0)
        ::close(fd_);
}

ItemList ItemList::OpenFile(const std::string& path)
{
    const OpenedFile opened = OpenRegularFile(path, kCsvMaxBytes);
    const auto cannot = [&path](const std::string& reason) {
        return ImportError("Cannot read the file \"" + path + "\": " + reason + ".");
    };
    switch (opened.status) {
    case FileReading::Status::Read:
        return ItemList(opened.fd, true, "the file \"" + path + "\"", opened.size);
    case FileReading::Status::Missing:
        throw cannot(std::strerror(ENOENT));
    case FileReading::Status::Failed:
        throw cannot(std::strerror(opened.error));
    case FileReading::Status::Unusable:
        break;
    }
    if (RegularFileIdentity(path))
        throw ImportError(CsvTooLargeMessage(kCsvMaxBytes));
    throw cannot("it is not a regular file");
}

ItemList ItemList::OpenFileOrStream(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !(S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode)))
        return OpenFile(path);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        throw ImportError("Cannot read the file \"" + path + "\": " + std::strerror(errno) + ".");
    return ItemList(fd, true, "the file \"" + path + "\"", 0);
}

ItemList ItemList::StandardInput()
{
    return ItemList(STDIN_FILENO, false, "the standard input", 0);
}

class ItemRows::Reading {
public:
    Reading(ItemList& list, const ImportSettings& settings) : list_(list), csv_(list.Rows()), settings_(settings)
    {
        std::vector<std::string_view> header;
        try {
            format_.separator = ListSeparator(csv_.FirstLine());
            csv_.SetSeparator(format_.separator);
            if (!csv_.Next(header))
                throw ImportError("The file is empty.");
        } catch (const CsvError& e) {
            throw ImportError(e.what());
        }
        columns_.emplace(header);
        headerFields_ = header.size();
        // A standard size names its shape by its designation.
        if (!columns_->Has(&ItemsCsvInputs::shape) && !columns_->Has(&ItemsCsvInputs::size) &&
            !columns_->Has(&ItemsCsvInputs::designation))
            RefuseHeader(header);
        hasQuantity_ = columns_->Has(&ItemsCsvInputs::quantity);
        reader_.emplace(settings_, format_.DecimalComma());
    }

    ImportedItem* Next()
    {
        try {
            while (csv_.Next(row_)) {
                const std::size_t r = ++rowNumber_;
                if (settings_.progress && r % 256 == 0 && !settings_.progress(csv_.BytesRead(), list_.Size()))
                    throw ImportCancelled();
                if (std::all_of(row_.begin(), row_.end(), [](std::string_view cell) { return Trim(cell).empty(); }))
                    continue;
                CheckFieldCount(r);
                columns_->Cells(row_, cells_);
                // A list without a quantity column is a list of single pieces; an empty cell in the column is
                // refused.
                if (!hasQuantity_)
                    cells_.quantity = "1";
                if (Trim(cells_.index) == kItemsCsvTotalsIndex)
                    continue;
                columns_->Dimensions(row_, dimensions_);
                try {
                    reader_->Read(cells_, dimensions_, item_);
                } catch (const RowProblem& problem) {
                    throw RowRefusal(r, problem.reason);
                }
                columns_->CarriedCells(row_, carriedCells_);
                CheckCarriedCells(r);
                item_.row = r;
                ++items_;
                return &item_;
            }
        } catch (const CsvError& e) {
            throw ImportError(e.what());
        }
        return nullptr;
    }

    void CheckSomeItems() const
    {
        if (items_ == 0)
            throw ImportError("The file holds no items.");
    }

    ItemsCsvFormat Format() const { return format_; }
    std::span<const CarriedColumn> Carried() const { return columns_->Carried(); }
    std::span<const std::string_view> CarriedCells() const { return carriedCells_; }

private:
    // A carried cell goes out as it came, onto a terminal too: an escape sequence in it would drive the terminal. Tabs
    // and line breaks stay, quoted as any cell that holds them.
    void CheckCarriedCells(std::size_t r) const
    {
        for (std::size_t i = 0; i < carriedCells_.size(); ++i) {
            const std::string_view cell = carriedCells_[i];
            if (HasControlCharacter(cell, "\t\r\n"))
                throw RowRefusal(r, QuotedText(columns_->Carried()[i].name) + " holds a control character (" +
                                        QuotedText(cell) + ")");
        }
    }

    // A row must have a field for every column: one field too many shifts the cells after it into the wrong columns,
    // one too few leaves a column's cell to chance.
    void CheckFieldCount(std::size_t r) const
    {
        if (row_.size() == headerFields_)
            return;
        std::string message = "Row " + std::to_string(r) + " has " + std::to_string(row_.size()) +
                              " fields, the header " + std::to_string(headerFields_);
        if (row_.size() < headerFields_)
            message += ".";
        else if (format_.separator == ',')
            message += ": is a number written with a comma as a thousands separator?";
        else
            message += std::string(": does a cell hold a '") + (format_.separator == '\t' ? "\\t" : ";") +
                       "' without quotes around it?";
        throw ImportError(message);
    }

    ItemList& list_;
    CsvReader& csv_;
    const ImportSettings& settings_;
    ItemsCsvFormat format_;
    bool hasQuantity_ = false;
    std::size_t headerFields_ = 0;
    std::optional<ColumnMap> columns_;
    std::optional<RowReader> reader_;
    std::vector<std::string_view> row_;
    ItemsCsvInputs cells_;
    std::vector<ColumnDimension> dimensions_;
    std::vector<std::string_view> carriedCells_;
    ImportedItem item_;
    // Rows are counted as a spreadsheet numbers them, the header being row 1 (a quoted line break does not start a
    // row).
    std::size_t rowNumber_ = 1;
    std::size_t items_ = 0;
};

ItemRows::ItemRows(ItemList& list, const ImportSettings& settings) : reading_(std::make_unique<Reading>(list, settings))
{}

ItemRows::~ItemRows() = default;

ImportedItem* ItemRows::Next()
{
    return reading_->Next();
}

void ItemRows::CheckSomeItems() const
{
    reading_->CheckSomeItems();
}

ItemsCsvFormat ItemRows::Format() const
{
    return reading_->Format();
}

std::span<const CarriedColumn> ItemRows::Carried() const
{
    return reading_->Carried();
}

std::span<const std::string_view> ItemRows::CarriedCells() const
{
    return reading_->CarriedCells();
}

void ReadItemList(ItemList& list, const ImportSettings& settings, const std::function<void(ImportedItem&)>& each)
{
    ItemRows rows(list, settings);
    while (ImportedItem* item = rows.Next())
        each(*item);
    rows.CheckSomeItems();
}

std::vector<ImportedItem> ReadItemList(std::string_view csvText, const ImportSettings& settings)
{
    ItemList list(csvText);
    std::vector<ImportedItem> items;
    ReadItemList(list, settings, [&items](ImportedItem& item) { items.push_back(std::move(item)); });
    return items;
}

}  // namespace quillet
