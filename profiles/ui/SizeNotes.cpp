#include "profiles/ui/SizeNotes.h"

#include "common/ui/ListSearch.h"
#include "common/ui/QtText.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QToolTip>

namespace quillet::ui {

namespace {

constexpr int kGap = 24;  // between the longest label and its note

// Paints the label as usual and the note after it, right-aligned and in a lighter colour, so that the notes stand
// as a column of their own and the label stays what the eye reads first.
class SizeNoteDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        const QString note = index.data(kSizeNoteRole).toString();
        if (note.isEmpty())
            return;
        const bool selected = option.state & QStyle::State_Selected;
        QColor colour = option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
        colour.setAlphaF(selected ? 0.85f : 0.6f);
        painter->save();
        painter->setPen(colour);
        painter->setFont(option.font);
        const int margin = option.fontMetrics.horizontalAdvance(QLatin1Char(' '));
        painter->drawText(option.rect.adjusted(0, 0, -margin, 0), Qt::AlignRight | Qt::AlignVCenter, note);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        const QString note = index.data(kSizeNoteRole).toString();
        if (!note.isEmpty())
            size.rwidth() += kGap + option.fontMetrics.horizontalAdvance(note);
        return size;
    }
};

class SizeToolTipFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip)
            return false;
        auto* sizes = static_cast<QComboBox*>(watched);
        const QString text = SizeToolTip(sizes);
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text, sizes);
        return true;
    }
};

}  // namespace

void ShowSizeNotes(QComboBox* sizes, QLabel* note)
{
    sizes->setItemDelegate(new SizeNoteDelegate(sizes));
    sizes->installEventFilter(new SizeToolTipFilter(sizes));
    // The notes are written after the labels are added, so a new list's first size gets its note only then.
    const auto showSelected = [sizes, note] {
        const int row = sizes->currentIndex();
        note->setText(row >= 0 ? sizes->itemData(row, kSizeNoteRole).toString() : QString());
    };
    // While a designation is being typed the note line quotes it, before the designation and weight of the size it
    // found: the whole note leaves too little room for what was typed.
    const auto showSearch = [sizes, note, showSelected](const QString& typed, int row) {
        if (typed.isEmpty()) {
            showSelected();
            return;
        }
        const QString found = row >= 0 ? QStringLiteral(": ") + sizes->itemData(row, kSizeWeightNoteRole).toString()
                                       : QStringLiteral(": no size");
        const QFontMetrics metrics(note->font());
        const int room =
            note->contentsRect().width() - metrics.horizontalAdvance(found + QStringLiteral("\u201c\u201d"));
        note->setText(
            QStringLiteral("\u201c%1\u201d%2").arg(metrics.elidedText(typed, Qt::ElideLeft, std::max(room, 0)), found));
    };
    EnableTypeToFind(sizes, QStringLiteral("No size matches \u201c%1\u201d"), showSearch);
    QObject::connect(sizes, &QComboBox::currentIndexChanged, note, showSelected);
    QObject::connect(sizes->model(), &QAbstractItemModel::dataChanged, note,
                     [sizes, showSelected](const QModelIndex& from, const QModelIndex& to) {
                         const int row = sizes->currentIndex();
                         if (row >= from.row() && row <= to.row())
                             showSelected();
                     });
    showSelected();
}

void WriteSizeNotes(QComboBox* sizes, std::span<const ProfileRow* const> rows)
{
    const int count = std::min(sizes->count(), static_cast<int>(rows.size()));
    for (int i = 0; i < count; ++i) {
        const ProfileRow& row = *rows[static_cast<size_t>(i)];
        sizes->setItemData(i, ToQString(SizeNote(row)), kSizeNoteRole);
        sizes->setItemData(i, ToQString(SizeWeightNote(row)), kSizeWeightNoteRole);
        sizes->setItemData(i, ToQStrings(SizeSearchNames(row)), kSearchNamesRole);
    }
    // The open list is as wide as its widest label and note (and never narrower than the list itself).
    QAbstractItemView* view = sizes->view();
    const int scrollBar = view->verticalScrollBar()->sizeHint().width();
    view->setMinimumWidth(count > 0 ? view->sizeHintForColumn(0) + scrollBar + 2 * view->frameWidth() : 0);
}

QString SizeToolTip(const QComboBox* sizes)
{
    QString text = sizes->toolTip();
    const int row = sizes->currentIndex();
    const QString note = row >= 0 ? sizes->itemData(row, kSizeNoteRole).toString() : QString();
    if (note.isEmpty())
        return text;
    const QString label = sizes->itemText(row);
    if (!text.isEmpty())
        text += QLatin1Char('\n');
    text += text.startsWith(label + QLatin1Char('\n')) ? note : label + QStringLiteral(": ") + note;
    return text;
}

}  // namespace quillet::ui
