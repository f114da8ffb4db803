#pragma once

#include "lists/ImportedItem.h"
#include "lists/ItemsCsv.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillet {

// The reason a row cannot be booked; the list's reader adds the row number.
struct RowProblem {
    std::string reason;
};

// A dimension a row gives in a column of its own: the column's name as the header writes it ("WIDTH"), and the
// row's cell under it.
using ColumnDimension = std::pair<std::string_view, std::string_view>;

// Reads the cells of one row into an item: every cell checked, names matched as people write them (exactly, or in
// another case where that names one thing only), the item computed with the steps of ADD and SUBTRACT. It keeps the
// material files it has read and the materials it has looked up from row to row.
class RowReader {
public:
    // decimalComma: the list has ";" or tab between its fields, so the comma is its decimal separator.
    RowReader(const ImportSettings& settings, bool decimalComma);
    ~RowReader();
    RowReader(const RowReader&) = delete;
    RowReader& operator=(const RowReader&) = delete;

    // Reads the row into item, written over the last row's. columns holds the dimensions given in columns of their
    // own, empty cells included. Throws RowProblem.
    void Read(const ItemsCsvInputs& cells, std::span<const ColumnDimension> columns, ImportedItem& item);

private:
    class Materials;

    int32_t Quantity(std::string_view cell) const;
    void CheckNumber(std::string_view name, std::string_view text) const;
    void CheckNotGrouped(std::string_view name, std::string_view text) const;
    void ReadDimensions(const ShapeInfo& shape, bool standardSize, std::span<const ColumnDimension> columns,
                        ItemInputs& inputs) const;
    void ReadMaterial(const ItemsCsvInputs& cells, ImportedItem& item);
    void ReadPrice(const ItemsCsvInputs& cells, ItemInputs& inputs) const;
    float Density(std::string_view text) const;

    const ImportSettings& settings_;
    bool decimalComma_;
    std::unique_ptr<Materials> materials_;
    std::vector<std::pair<std::string_view, std::string_view>> dimensions_;  // as the dimensions cell gives them
};

// Whether a header cell names a dimension of some shape ("Width", "diameter"), and so is read as one.
bool IsDimensionColumn(std::string_view header);

// Every dimension name of the shapes, each once, as the shapes' captions give them.
std::span<const std::string_view> DimensionColumnNames();

}  // namespace quillet
