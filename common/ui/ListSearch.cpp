#include "common/ui/ListSearch.h"

#include "common/TextSearch.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPointer>
#include <QProxyStyle>
#include <QToolTip>

#include <string>
#include <vector>

namespace quillet::ui {

namespace {

class TypeToFindFilter : public QObject {
public:
    TypeToFindFilter(QComboBox* list, const QString& noMatch) : QObject(list), list_(list), noMatch_(noMatch) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Asking a list for its view makes its popup, which cost the main window's start-up more than all its
        // menus for the eleven lists that search. The popup is polished when it first opens, before any key can reach
        // it: the search takes its keys from then on.
        if (event->type() == QEvent::ChildPolished && watched == list_) {
            const auto* child = static_cast<QChildEvent*>(event)->child();
            if (child->isWidgetType() && static_cast<const QWidget*>(child)->isWindow())
                list_->view()->installEventFilter(this);
            return false;
        }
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
        const bool inList = watched != list_;
        if (typed_.isEmpty())
            startRow_ = inList ? list_->view()->currentIndex().row() : list_->currentIndex();
        typed_ += text;
        lastKey_.start();

        const int row = BestMatch(typed_.toStdString(), Names());
        if (row >= 0) {
            if (toolTipShown_)
                QToolTip::hideText();
            toolTipShown_ = false;
        }
        const int goTo = row >= 0 ? row : startRow_;
        if (!inList) {
            if (goTo >= 0 && goTo != list_->currentIndex()) {
                list_->setCurrentIndex(goTo);
                Q_EMIT list_->activated(goTo);
                Q_EMIT list_->textActivated(list_->itemText(goTo));
            }
        } else if (goTo >= 0) {
            QAbstractItemView* view = list_->view();
            const QModelIndex index = view->model()->index(goTo, list_->modelColumn(), view->rootIndex());
            view->setCurrentIndex(index);
            view->scrollTo(index);
        }
        if (row < 0)
            SayNoMatch(inList);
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

    // Under the closed list, or under the current row of the open one, where the eyes are.
    void SayNoMatch(bool inList)
    {
        QWidget* at = list_;
        QPoint below(0, list_->height());
        if (inList) {
            QAbstractItemView* view = list_->view();
            at = view->viewport();
            below = view->visualRect(view->currentIndex()).bottomLeft();
        }
        QToolTip::showText(at->mapToGlobal(below), noMatch_.arg(typed_), at);
        toolTipShown_ = true;
    }

    QComboBox* list_;
    QString noMatch_;
    QString typed_;
    int startRow_ = -1;
    bool toolTipShown_ = false;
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

void EnableTypeToFind(QComboBox* list, const QString& noMatch)
{
    auto* filter = new TypeToFindFilter(list, noMatch);
    list->installEventFilter(filter);
}

}  // namespace quillet::ui
