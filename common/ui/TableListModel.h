#pragma once

#include "common/ui/QtText.h"

#include <QAbstractListModel>
#include <QComboBox>

#include <functional>
#include <span>

namespace quillet::ui {

// The rows of a table as a read-only list: a row's text is made when a reader asks for it (a list drawing its
// popup, count(), itemText, findText), so a list of 168 unit names costs nothing until it is read, and every reader
// sees the whole table at once.
class TableListModel : public QAbstractListModel {
public:
    explicit TableListModel(QObject* parent) : QAbstractListModel(parent) {}

    // Shows `rows`, each by the text `text` picks (a member such as &UnitRow::name), in table order.
    template <class Row, class Text>
    void Show(std::span<const Row> rows, Text text)
    {
        beginResetModel();
        count_ = static_cast<int>(rows.size());
        text_ = [rows, text](int row) { return ToQString(std::invoke(text, rows[static_cast<std::size_t>(row)])); };
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : count_; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= count_ || (role != Qt::DisplayRole && role != Qt::EditRole))
            return {};
        return text_(index.row());
    }

private:
    int count_ = 0;
    std::function<QString(int)> text_;
};

// Lets `list` show the rows of a table through one TableListModel of its own, made the first time and reset on
// later calls (the size page's source unit switches between its mass and volume tables).
template <class Rows, class Text>
void ShowTable(QComboBox* list, const Rows& rows, Text text)
{
    auto* model = dynamic_cast<TableListModel*>(list->model());
    if (!model) {
        model = new TableListModel(list);
        list->setModel(model);
    }
    model->Show(std::span(rows), text);
}

}  // namespace quillet::ui
