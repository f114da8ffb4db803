#include "common/ui/ListSearch.h"

#include "common/TextSearch.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPointer>
#include <QProxyStyle>

#include <string>
#include <vector>

namespace quillet::ui {

namespace {

class TypeToFindFilter : public QObject {
public:
    explicit TypeToFindFilter(QComboBox* list) : QObject(list), list_(list) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        const bool typing = !text.isEmpty() && text.at(0).isPrint() &&
                            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (!typing) {
            typed_.clear();
            return false;
        }
        if (!lastKey_.isValid() || lastKey_.elapsed() > QApplication::keyboardInputInterval())
            typed_.clear();
        if (typed_.isEmpty() && key->key() == Qt::Key_Space)
            return false;  // opens the list, or takes the row of the open list
        typed_ += text;
        lastKey_.start();

        const int row = BestMatch(typed_.toStdString(), Names());
        if (row < 0)
            return true;
        if (watched == list_) {
            if (row != list_->currentIndex()) {
                list_->setCurrentIndex(row);
                Q_EMIT list_->activated(row);
                Q_EMIT list_->textActivated(list_->itemText(row));
            }
        } else {
            QAbstractItemView* view = list_->view();
            const QModelIndex index = view->model()->index(row, list_->modelColumn(), view->rootIndex());
            view->setCurrentIndex(index);
            view->scrollTo(index);
        }
        return true;
    }

private:
    std::vector<std::vector<std::string>> Names() const
    {
        std::vector<std::vector<std::string>> names(static_cast<size_t>(list_->count()));
        for (int i = 0; i < list_->count(); ++i) {
            std::vector<std::string>& entry = names[static_cast<size_t>(i)];
            entry.push_back(list_->itemText(i).toStdString());
            for (const QString& more : list_->itemData(i, kSearchNamesRole).toStringList())
                entry.push_back(more.toStdString());
        }
        return names;
    }

    QComboBox* list_;
    QString typed_;
    QElapsedTimer lastKey_;
};

// The application's style in every respect but one: a list drops down below itself with its visible-row count.
// A style sheet saying the same ("combobox-popup: 0") cost the main window 8 ms of its start-up, parsed and polished
// once per list.
class DropDownListStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace

void DropDownList::showPopup()
{
    // Owned by the application, so that it outlives every list that uses it.
    static QPointer<DropDownListStyle> dropDown;
    if (!dropDown) {
        dropDown = new DropDownListStyle;
        dropDown->setParent(qApp);
    }
    if (style() != dropDown)
        setStyle(dropDown);
    QComboBox::showPopup();
}

void EnableTypeToFind(QComboBox* list)
{
    auto* filter = new TypeToFindFilter(list);
    list->installEventFilter(filter);
    list->view()->installEventFilter(filter);
}

}  // namespace quillet::ui
