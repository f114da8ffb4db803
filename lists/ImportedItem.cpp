/*
 * Builds the refusals of a row, a fault's message being flattened first and then worded by the
 * plain refusal.
 */
#include "lists/ImportedItem.h"

#include "common/MessageText.h"

#include <string>

namespace quillet {

ImportError RowRefusal(std::size_t row, std::string_view reason)
{
    return ImportError("Row " + std::to_string(row) + ": " + std::string(reason));
}

ImportError RowFault(std::size_t row, const Fault& fault)
{
    return RowRefusal(row, OneLine(fault.what()));
}

}  // namespace quillet
