#pragma once

#include "common/ui/QtText.h"

#include <QComboBox>
#include <QStringList>

#include <functional>

namespace quillet::ui {

// Replaces the items of a list with the texts of a table's rows, in table order. text picks a row's text (a member
// such as &UnitRow::name); without it the rows are the texts. One addItems for the whole table, so a long unit
// table is one model update rather than one per row.
template <class Rows, class Text = std::identity>
void FillList(QComboBox* list, const Rows& rows, Text text = {})
{
    QStringList items;
    items.reserve(static_cast<qsizetype>(std::size(rows)));
    for (const auto& row : rows)
        items << ToQString(std::invoke(text, row));
    list->clear();
    list->addItems(items);
}

}  // namespace quillet::ui
