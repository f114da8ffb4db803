#include "common/ui/ListSearch.h"

#include "common/TextSearch.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPointer>
#include <QProxyStyle>
#include <QTimer>
#include <QToolTip>

#include <string>
#include <vector>

namespace quillet::ui {

namespace {

class TypeToFindFilter : public QObject {
public:
    TypeToFindFilter(QComboBox* list, const QString& noMatch, ShowSearch show)
        : QObject(list), list_(list), noMatch_(noMatch), show_(std::move(show))
    {}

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
        // Leaving the list, or its popup closing, ends the search.
        if ((event->type() == QEvent::FocusOut && watched == list_) ||
            (event->type() == QEvent::Hide && watched != list_)) {
            EndSearch();
            return false;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool inList = watched != list_;
        if (!typed_.isEmpty() && inList != inList_)
            EndSearch();
        const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (plain && key->key() == Qt::Key_Backspace && !typed_.isEmpty()) {
            typed_.chop(1);
            if (typed_.isEmpty()) {
                GoTo(startRow_);
                EndSearch();
            } else {
                Search();
            }
            return true;
        }
        const QString text = key->text();
        if (!plain || text.isEmpty() || !text.at(0).isPrint()) {
            EndSearch();
            return false;
        }
        if (typed_.isEmpty() && key->key() == Qt::Key_Space)
            return false;  // opens the list, or takes the row of the open list
        if (typed_.isEmpty()) {
            inList_ = inList;
            startRow_ = inList ? list_->view()->currentIndex().row() : list_->currentIndex();
        }
        typed_ += text;
        Search();
        return true;
    }

private:
    // Moves to the best match of the text typed so far, or back to where the search began.
    void Search()
    {
        // Made at the first key, not with the eleven lists at start-up.
        if (!pause_) {
            pause_ = new QTimer(this);
            pause_->setObjectName(QStringLiteral("TypeToFindPause"));
            pause_->setSingleShot(true);
            pause_->setInterval(kSearchPauseMs);
            connect(pause_, &QTimer::timeout, this, [this] { EndSearch(); });
        }
        pause_->start();
        const int row = Match();
        GoTo(row >= 0 ? row : startRow_);
        if (row < 0) {
            ShowToolTip(noMatch_.arg(typed_));
            shown_ = Shown::NoMatch;
        } else if (show_) {
            HideToolTip();  // the owner shows the search; a note that the text matched nothing goes
        } else {
            ShowToolTip(QStringLiteral("Finding \u201c%1\u201d").arg(typed_));
            shown_ = Shown::Typed;
        }
        if (show_)
            show_(typed_, row);
    }

    // The best match; a single character only where a name begins with it (an "x" is in every "50 x 50" and names
    // no size).
    int Match() const
    {
        const std::string typed = typed_.toStdString();
        const std::vector<std::vector<std::string>> names = Names();
        const int row = BestMatch(typed, names);
        if (row < 0 || SearchKey(typed).size() > 1)
            return row;
        for (const std::string& name : names[static_cast<size_t>(row)])
            if (RankName(typed, name) >= MatchRank::Prefix)
                return row;
        return -1;
    }

    void GoTo(int row)
    {
        if (row < 0)
            return;
        if (!inList_) {
            if (row != list_->currentIndex()) {
                list_->setCurrentIndex(row);
                Q_EMIT list_->activated(row);
                Q_EMIT list_->textActivated(list_->itemText(row));
            }
            return;
        }
        QAbstractItemView* view = list_->view();
        const QModelIndex index = view->model()->index(row, list_->modelColumn(), view->rootIndex());
        view->setCurrentIndex(index);
        view->scrollTo(index);
    }

    void EndSearch()
    {
        if (pause_)
            pause_->stop();
        if (typed_.isEmpty())
            return;
        typed_.clear();
        HideToolTip();
        if (show_)
            show_(QString(), -1);
    }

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
    void ShowToolTip(const QString& text)
    {
        QWidget* at = list_;
        QPoint below(0, list_->height());
        if (inList_) {
            QAbstractItemView* view = list_->view();
            at = view->viewport();
            below = view->visualRect(view->currentIndex()).bottomLeft();
        }
        QToolTip::showText(at->mapToGlobal(below), text, at);
    }

    void HideToolTip()
    {
        if (shown_ != Shown::Nothing)
            QToolTip::hideText();
        shown_ = Shown::Nothing;
    }

    enum class Shown { Nothing, Typed, NoMatch };

    QComboBox* list_;
    QString noMatch_;
    ShowSearch show_;
    QTimer* pause_ = nullptr;
    QString typed_;
    bool inList_ = false;
    int startRow_ = -1;
    Shown shown_ = Shown::Nothing;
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

void EnableTypeToFind(QComboBox* list, const QString& noMatch, ShowSearch show)
{
    auto* filter = new TypeToFindFilter(list, noMatch, std::move(show));
    list->installEventFilter(filter);
}

}  // namespace quillet::ui
