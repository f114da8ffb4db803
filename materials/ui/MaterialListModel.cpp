#include "materials/ui/MaterialListModel.h"

namespace quillet::ui {

MaterialListModel::MaterialListModel(QObject* parent)
    : QAbstractListModel(parent), list_(std::make_shared<const MaterialList>())
{}

void MaterialListModel::Show(std::shared_ptr<const MaterialList> list)
{
    beginResetModel();
    list_ = list ? std::move(list) : std::make_shared<const MaterialList>();
    endResetModel();
}

int MaterialListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : list_->Count();
}

QVariant MaterialListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= list_->Count() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    // Names are bytes of the system's 8-bit code page, as the key files hold them.
    const std::string name = list_->Name(index.row());
    return QString::fromLocal8Bit(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace quillet::ui
