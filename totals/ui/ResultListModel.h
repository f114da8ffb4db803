#pragma once

#include "totals/Accumulator.h"

#include <QAbstractListModel>

namespace quillet::ui {

// One result list (masses or volumes): a line per booked item, the separator and the total. Lines are formatted
// when the view asks for them, so a refresh costs the same with ten items or ten thousand.
class ResultListModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum class Kind { Mass, Volume };
    using QAbstractListModel::QAbstractListModel;

    // Each item line's tool tip names the item from its record.
    void Show(const Accumulator* totals, Kind kind, double factor, double totalInUnit);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    const Accumulator* totals_ = nullptr;
    Kind kind_ = Kind::Mass;
    double factor_ = 1;
    double totalInUnit_ = 0;
    int items_ = 0;
};

}  // namespace quillet::ui
