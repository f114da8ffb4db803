/*
 * Serves booked masses or volumes to a Qt view as text lines. Show stores the source pointer, the
 * unit factor, the converted total and the item count; rowCount and data answer from these, so
 * Show must run again after the totals or the unit change. Item values are read from the
 * Accumulator on request, so it must outlive its use here.
 */
#include "totals/ui/ResultListModel.h"

#include "common/ui/QtText.h"
#include "totals/ResultList.h"

namespace quillet::ui {

void ResultListModel::Show(const Accumulator* totals, Kind kind, double factor, double totalInUnit)
{
    beginResetModel();
    totals_ = totals;
    kind_ = kind;
    factor_ = factor;
    totalInUnit_ = totalInUnit;
    // The count is held until the next reset, so the view sees it change only between
    // beginResetModel and endResetModel.
    items_ = static_cast<int>(totals->ItemCount());
    endResetModel();
}

int ResultListModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !totals_)
        return 0;
    // With 3 items this gives 5 rows: items at 0 to 2, the separator at 3, the total at 4.
    return items_ + 2;
}

QVariant ResultListModel::data(const QModelIndex& index, int role) const
{
    if (!totals_ || !index.isValid())
        return {};
    const int row = index.row();
    if (role == Qt::ToolTipRole) {
        const auto records = totals_->ItemRecords();
        if (row < items_ && static_cast<size_t>(row) < records.size())
            return ToQString(ItemCaption(records[static_cast<size_t>(row)]));
        return {};
    }
    if (role != Qt::DisplayRole)
        return {};
    if (row < items_) {
        const auto i = static_cast<size_t>(row);
        const auto signs = kind_ == Kind::Mass ? totals_->MassSigns() : totals_->VolumeSigns();
        const auto values = kind_ == Kind::Mass ? totals_->ItemMasses() : totals_->ItemVolumes();
        return ToQString(ResultLine(signs[i], values[i], factor_));
    }
    if (row == items_)
        return ToQString(kResultSeparator);
    if (row == items_ + 1)
        return ToQString(TotalLine(totalInUnit_));
    return {};
}

}  // namespace quillet::ui
