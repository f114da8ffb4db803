#pragma once

#include "materials/MaterialList.h"

#include <QAbstractListModel>

#include <memory>

namespace quillet::ui {

// The names of the material list (ComboBox1) as a model over the parsed key file: a category of a million entries is
// listed by pointing at it, and a name is made into text only when the list shows or asks for it.
class MaterialListModel : public QAbstractListModel {
public:
    explicit MaterialListModel(QObject* parent = nullptr);

    // Shows the list; the selection of the views is reset.
    void Show(std::shared_ptr<const MaterialList> list);
    const std::shared_ptr<const MaterialList>& List() const { return list_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::shared_ptr<const MaterialList> list_;
};

}  // namespace quillet::ui
