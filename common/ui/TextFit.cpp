#include "common/ui/TextFit.h"

#include "common/ui/QtText.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace quillet::ui {

namespace {

bool IsContainer(const QWidget* w)
{
    return w->metaObject() == &QWidget::staticMetaObject || qobject_cast<const QGroupBox*>(w) ||
           qobject_cast<const QTabWidget*>(w) || qobject_cast<const QStackedWidget*>(w);
}

QList<QWidget*> Pages(QWidget* w)
{
    QList<QWidget*> pages;
    if (auto* tabs = qobject_cast<QTabWidget*>(w))
        for (int i = 0; i < tabs->count(); ++i)
            pages << tabs->widget(i);
    if (auto* stack = qobject_cast<QStackedWidget*>(w))
        for (int i = 0; i < stack->count(); ++i)
            pages << stack->widget(i);
    return pages;
}

bool IsDesignChild(const QObject* o)
{
    const auto* w = qobject_cast<const QWidget*>(o);
    return w && !w->isWindow() && !w->objectName().startsWith(QLatin1String("qt_"));
}

int TextWidth(const QFont& font, const QString& text, int fitsIn)
{
    return WidestText(font, {text}, fitsIn);
}

int TextHeight(const QFont& font)
{
    return static_cast<int>(std::ceil(QFontMetricsF(font).height()));
}

QSize Max(QSize a, QSize b)
{
    return a.expandedTo(b);
}

}  // namespace

// Shaping a text is what measuring costs, and the main window measures some 2,000 at start-up (every size label, size
// note and unit name). The sum of a text's character advances is cheap and close: it leaves out kerning and
// ligatures, which take a few per cent off a Latin text and add hardly anything to one. So only the texts whose sum
// comes within a sixth of the largest sum can be the widest; they are shaped from the largest sum down, and no longer
// once a sum could not, even with a little added, reach the widest shaped so far. A text with a character that may
// shape quite differently (a mark, a format character, any script but Latin; "≈" and "·" of the size notes are
// plain) is always shaped. Each character's advance is asked of the font once (once per fit when the fit hands in
// its table): asking per character of every text cost the main window a millisecond.
namespace {

// The sum of the characters' advances of a text, each asked of the font once; nothing for a text with a character
// that may shape quite differently from its advance (see WidestText).
std::optional<qreal> AdvanceSum(const QString& text, const QFontMetricsF& metrics, CharAdvances& advances)
{
    const auto plain = [](QChar c) {
        const QChar::Script script = c.script();
        return !c.isSurrogate() && !c.isMark() && c.category() != QChar::Other_Format &&
               (script == QChar::Script_Common || script == QChar::Script_Latin);
    };
    qreal sum = 0;
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code <= 0xff) {
            qreal& a = advances.latin1[code];
            if (a < 0)
                a = metrics.horizontalAdvance(c);
            sum += a;
            continue;
        }
        if (!plain(c))
            return std::nullopt;
        auto known = advances.other.constFind(code);
        if (known == advances.other.cend())
            known = advances.other.insert(code, metrics.horizontalAdvance(c));
        sum += *known;
    }
    return sum;
}

}  // namespace

int WidestText(const QFont& font, const QStringList& texts, int fitsIn, CharAdvances* advances)
{
    constexpr qreal kMostShapingAdds = 1.05;
    const QFontMetricsF metrics(font);
    CharAdvances own;
    if (!advances)
        advances = &own;
    qreal widest = 0;
    qreal largestSum = 0;
    std::vector<std::pair<qreal, qsizetype>> summed;  // sum of advances, text
    summed.reserve(static_cast<std::size_t>(texts.size()));
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (const std::optional<qreal> sum = AdvanceSum(texts[i], metrics, *advances)) {
            summed.emplace_back(*sum, i);
            largestSum = std::max(largestSum, *sum);
        } else {
            widest = std::max(widest, metrics.horizontalAdvance(texts[i]));
        }
    }
    // Most captions have room to spare where they were drawn: when even the largest sum with a little added fits,
    // nothing needs shaping.
    const int bound = static_cast<int>(std::ceil(std::max(widest, largestSum * kMostShapingAdds)));
    if (bound <= fitsIn)
        return bound;
    std::sort(summed.begin(), summed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [sum, i] : summed) {
        if (sum < largestSum * 5 / 6 || sum * kMostShapingAdds <= widest)
            break;
        widest = std::max(widest, metrics.horizontalAdvance(texts[i]));
    }
    return static_cast<int>(std::ceil(widest));
}

TextFit::TextFit(QWidget* root, std::function<void(QSize)> fitted, TextFitRules rules, First first)
    : QObject(root), root_(root), fitted_(std::move(fitted)), rules_(std::move(rules)), drawnSize_(root->size())
{
    Record(root);
    root->installEventFilter(this);
    if (first == First::Now)
        Refit();
}

void TextFit::Record(QWidget* container)
{
    for (QObject* o : container->children()) {
        if (!IsDesignChild(o))
            continue;
        auto* w = static_cast<QWidget*>(o);
        placed_.insert(w, {w->geometry(), w->geometry()});
        // A desktop theme may give one kind of control a font of its own (labels, say), which reaches those
        // controls and not the window: each control's own change asks for a fit.
        w->installEventFilter(this);
        if (!IsContainer(w))
            continue;
        const QList<QWidget*> pages = Pages(w);
        if (pages.isEmpty())
            Record(w);
        for (QWidget* page : pages)
            Record(page);
    }
}

bool TextFit::eventFilter(QObject* watched, QEvent* event)
{
    // Events of the root and of every recorded control come here.
    const QEvent::Type type = event->type();
    if (!fittedOnce_) {
        // The root's show event comes before the window is mapped, so it opens at its fitted size. A font or style
        // changed before that is measured by this first fit.
        if (type == QEvent::Show && watched == root_)
            Refit();
        return false;
    }
    if (!queued_ &&
        (type == QEvent::FontChange || type == QEvent::ApplicationFontChange || type == QEvent::StyleChange)) {
        // After the change has reached every control.
        queued_ = true;
        QMetaObject::invokeMethod(this, &TextFit::Refit, Qt::QueuedConnection);
    }
    return false;
}

CharAdvances* TextFit::AdvancesFor(const QFont& font) const
{
    for (auto& [known, table] : advances_)
        if (known == font)
            return &table;
    advances_.push_back({font, {}});
    return &advances_.back().second;
}

void TextFit::Refit()
{
    queued_ = false;
    // A font or style change is what asks for a refit: the advances are asked again.
    advances_.clear();
    fittedOnce_ = true;
    needed_ = drawnSize_ + FitChildren(root_);
    if (fitted_)
        fitted_(needed_);
}

QSize TextFit::OwnNeed(QWidget* control) const
{
    const QSize drawn = placed_.value(control).drawn.size();
    QStringList texts = rules_.texts.value(control);
    QSize need = drawn;
    if (auto* label = qobject_cast<QLabel*>(control)) {
        if (label->wordWrap() || !label->pixmap().isNull())
            return drawn;
        // A caption with a buddy shows its mnemonic underlined, not its "&".
        texts << (label->buddy() ? ShownCaption(label->text()) : label->text());
        const QSize frame =
            label->size() - label->contentsRect().size() + QSize(2 * label->margin(), 2 * label->margin());
        // The blanks that end a left-aligned caption ("Result: ") take no room that shows.
        const bool left = !(label->alignment() & (Qt::AlignRight | Qt::AlignHCenter));
        if (left)
            for (QString& shown : texts)
                while (shown.endsWith(QLatin1Char(' ')))
                    shown.chop(1);
        // Two pixels of air, so that a caption never touches the field it stands against.
        constexpr int kAir = 2;
        const int widest =
            WidestText(label->font(), texts, drawn.width() - kAir - frame.width(), AdvancesFor(label->font()));
        need = QSize(widest + kAir, TextHeight(label->font())) + frame;
    } else if (auto* button = qobject_cast<QPushButton*>(control)) {
        texts << button->text();
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        if (button->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QSize frame = button->size() - contents.size();
        // A little air beside the text, as the style gives buttons that size themselves.
        constexpr int kAir = 8;
        const int widest =
            WidestText(button->font(), texts, drawn.width() - kAir - frame.width(), AdvancesFor(button->font()));
        need = QSize(widest + kAir, TextHeight(button->font())) + frame;
    } else if (qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control)) {
        need = control->sizeHint();
    } else if (auto* tool = qobject_cast<QToolButton*>(control)) {
        if (tool->icon().isNull() && !tool->text().isEmpty())
            need = QSize(TextWidth(tool->font(), tool->text(), drawn.width() - 6) + 6, drawn.height());
    } else if (auto* list = qobject_cast<QComboBox*>(control)) {
        if (!rules_.ignoredItems.contains(control))
            for (int i = 0; i < list->count(); ++i)
                texts << list->itemText(i);
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.editable = list->isEditable();
        option.frame = list->hasFrame();
        const QRect field =
            list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
        const int beside = 4 + (list->width() - field.width());
        const int widest = WidestText(list->font(), texts, drawn.width() - beside, AdvancesFor(list->font()));
        need.setWidth(widest + beside);
    }
    return Max(need, drawn);
}

QSize TextFit::Growth(QWidget* control)
{
    const QSize drawn = placed_.value(control).drawn.size();
    if (auto* tabs = qobject_cast<QTabWidget*>(control)) {
        QSize grow;
        for (QWidget* page : Pages(control))
            grow = Max(grow, FitChildren(page));
        grow.setWidth(std::max(grow.width(), tabs->tabBar()->sizeHint().width() + 4 - drawn.width()));
        return grow;
    }
    if (qobject_cast<QStackedWidget*>(control)) {
        QSize grow;
        for (QWidget* page : Pages(control))
            grow = Max(grow, FitChildren(page));
        return grow;
    }
    if (auto* group = qobject_cast<QGroupBox*>(control)) {
        QSize grow = FitChildren(control);
        const int title = TextWidth(group->font(), group->title(), drawn.width() - 16) + 16;
        grow.setWidth(std::max(grow.width(), title - drawn.width()));
        return grow;
    }
    if (IsContainer(control))
        return FitChildren(control);
    return OwnNeed(control) - drawn;
}

QSize TextFit::FitChildren(QWidget* container)
{
    QList<QWidget*> children;
    for (QObject* o : container->children())
        if (IsDesignChild(o) && placed_.contains(static_cast<QWidget*>(o)))
            children << static_cast<QWidget*>(o);
    if (children.isEmpty())
        return {};

    QHash<QWidget*, QSize> grow;
    for (QWidget* w : children)
        grow[w] = Max(Growth(w), QSize(0, 0));
    for (const auto& [a, b] : rules_.sameWidth) {
        if (!grow.contains(a) || !grow.contains(b))
            continue;
        const int width =
            std::max(placed_[a].drawn.width() + grow[a].width(), placed_[b].drawn.width() + grow[b].width());
        grow[a].setWidth(width - placed_[a].drawn.width());
        grow[b].setWidth(width - placed_[b].drawn.width());
    }
    const QHash<QWidget*, int> dx = Shifts(children, grow, true);
    const QHash<QWidget*, int> dy = Shifts(children, grow, false);
    KeepCaptionsAtTheirFields(children, dx, grow);
    return Place(container, children, grow, dx, dy);
}

// What stands wholly right of (below) a control moves with its growth; the order of the drawn left (top) edges lets
// every control be placed after everything that can push it.
QHash<QWidget*, int> TextFit::Shifts(const QList<QWidget*>& children, const QHash<QWidget*, QSize>& grow,
                                     bool horizontal) const
{
    QList<QWidget*> order = children;
    const auto start = [&](QWidget* w) { return horizontal ? placed_[w].drawn.x() : placed_[w].drawn.y(); };
    const auto end = [&](QWidget* w) {
        const QRect& r = placed_[w].drawn;
        return horizontal ? r.x() + r.width() : r.y() + r.height();
    };
    const auto growth = [&](QWidget* w) { return horizontal ? grow[w].width() : grow[w].height(); };
    std::stable_sort(order.begin(), order.end(), [&](QWidget* a, QWidget* b) { return start(a) < start(b); });
    QHash<QWidget*, int> shift;
    for (QWidget* w : order) {
        int s = 0;
        for (QWidget* v : order) {
            if (v == w || start(v) >= start(w))
                break;
            if (end(v) <= start(w))
                s = std::max(s, shift[v] + growth(v));
        }
        shift[w] = s;
    }
    return shift;
}

// The nearest control right of `w` on its row, with the gap between them; nullptr when none.
QWidget* TextFit::RightNeighbour(const QList<QWidget*>& children, QWidget* w, int& gap) const
{
    const QRect& drawn = placed_[w].drawn;
    QWidget* nearest = nullptr;
    for (QWidget* v : children) {
        const QRect& other = placed_[v].drawn;
        const int g = other.x() - (drawn.x() + drawn.width());
        if (v == w || g < 0 || other.y() >= drawn.y() + drawn.height() || drawn.y() >= other.y() + other.height())
            continue;
        if (!nearest || g < gap) {
            nearest = v;
            gap = g;
        }
    }
    return nearest;
}

// A right-aligned caption keeps standing against the field to its right, however far that field moved.
void TextFit::KeepCaptionsAtTheirFields(const QList<QWidget*>& children, const QHash<QWidget*, int>& dx,
                                        QHash<QWidget*, QSize>& grow) const
{
    for (QWidget* w : children) {
        const auto* label = qobject_cast<QLabel*>(w);
        if (!label || !(label->alignment() & Qt::AlignRight))
            continue;
        int gap = 0;
        QWidget* nearest = RightNeighbour(children, w, gap);
        if (!nearest)
            continue;
        const QRect& drawn = placed_[w].drawn;
        const int right = placed_[nearest].drawn.x() + dx[nearest] - gap;
        grow[w].setWidth(std::max(grow[w].width(), right - (drawn.x() + dx[w]) - drawn.width()));
    }
}

// Moves and sizes the children as fitted; returns how much further right and down the fitted children reach than
// the drawn ones.
QSize TextFit::Place(QWidget* container, const QList<QWidget*>& children, const QHash<QWidget*, QSize>& grow,
                     const QHash<QWidget*, int>& dx, const QHash<QWidget*, int>& dy)
{
    int drawnRight = 0, drawnBottom = 0, right = 0, bottom = 0;
    for (QWidget* w : children) {
        Placed& p = placed_[w];
        const QPoint moved = w->pos() - p.fitted.topLeft();  // a move by the program since the last fit
        p.fitted = QRect(p.drawn.topLeft() + QPoint(dx[w], dy[w]), p.drawn.size() + grow[w]);
        if (!Pages(container).contains(w))
            w->setGeometry(p.fitted.translated(moved));
        drawnRight = std::max(drawnRight, p.drawn.x() + p.drawn.width());
        drawnBottom = std::max(drawnBottom, p.drawn.y() + p.drawn.height());
        right = std::max(right, p.fitted.x() + p.fitted.width());
        bottom = std::max(bottom, p.fitted.y() + p.fitted.height());
    }
    return {std::max(0, right - drawnRight), std::max(0, bottom - drawnBottom)};
}

}  // namespace quillet::ui
