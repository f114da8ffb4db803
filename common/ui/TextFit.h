#pragma once

#include <QFont>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QRect>
#include <QStringList>

#include <array>
#include <functional>
#include <list>
#include <utility>

class QWidget;

namespace quillet::ui {

// The advances of characters in one font as they were asked for.
struct CharAdvances {
    CharAdvances() { latin1.fill(-1); }
    std::array<qreal, 256> latin1;  // -1 where not asked yet
    QHash<char16_t, qreal> other;
};

// The width of the widest of `texts` in `font`, in whole pixels, as QFontMetricsF measures each (rounded up). A
// caller that keeps a width anyway asks only whether anything is wider: when every text surely fits in `fitsIn`
// pixels, the answer may be any width up to `fitsIn`. `advances`, when given, keeps the characters' advances in that
// font from one call to the next.
int WidestText(const QFont& font, const QStringList& texts, int fitsIn = 0, CharAdvances* advances = nullptr);

// What a window tells TextFit beyond the controls as drawn. It is given whole when the fit is installed, so the window
// is measured once at start-up rather than once per rule.
struct TextFitRules {
    // Texts a control shows at times (captions set per shape): it is made wide enough for the widest.
    QHash<QWidget*, QStringList> texts;
    // Lists whose items come from the user's or the data files' names: those may be cut, their hint shows the name.
    QList<QWidget*> ignoredItems;
    // Controls that keep one width between them (a title centred above a notice).
    QList<QPair<QWidget*, QWidget*>> sameWidth;
};

// The windows place their controls at fixed positions drawn for one font. TextFit keeps those positions where the
// texts fit and makes room where they do not: a label, button, check box or list whose text needs more width than it
// has grows, whatever stands wholly to its right (or below, for height) moves along by the same amount, and the
// boxes and pages around grow with their contents, keeping their margins. It runs when installed and again after
// every font or style change of the window or of any of its controls, always from the positions as drawn, so growing
// is never cumulative.
class TextFit : public QObject {
    Q_OBJECT

public:
    // When the first fit is made. A window that opens later (a dialog) is fitted as it is first shown, with the fonts
    // it then has: measuring its texts is work no one sees before, and start-up paid for every dialog.
    enum class First { Now, WhenShown };

    // Records the positions of every control inside `root` as they are now and fits them (now, or when the root is
    // first shown); `fitted` receives the size the root's contents need (never less than the root's drawn size)
    // after every fit.
    TextFit(QWidget* root, std::function<void(QSize)> fitted, TextFitRules rules = {}, First first = First::Now);

    void Refit();
    QSize Needed() const { return needed_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Placed {
        QRect drawn;   // as the window's code placed it
        QRect fitted;  // where the last fit put it; a move by the program since then is kept
    };
    void Record(QWidget* container);
    QSize FitChildren(QWidget* container);
    QHash<QWidget*, int> Shifts(const QList<QWidget*>& children, const QHash<QWidget*, QSize>& grow,
                                bool horizontal) const;
    QWidget* RightNeighbour(const QList<QWidget*>& children, QWidget* w, int& gap) const;
    void KeepCaptionsAtTheirFields(const QList<QWidget*>& children, const QHash<QWidget*, int>& dx,
                                   QHash<QWidget*, QSize>& grow) const;
    QSize Place(QWidget* container, const QList<QWidget*>& children, const QHash<QWidget*, QSize>& grow,
                const QHash<QWidget*, int>& dx, const QHash<QWidget*, int>& dy);
    QSize Growth(QWidget* control);
    QSize OwnNeed(QWidget* control) const;
    CharAdvances* AdvancesFor(const QFont& font) const;

    QWidget* root_;
    std::function<void(QSize)> fitted_;
    QHash<QWidget*, Placed> placed_;
    TextFitRules rules_;
    QSize drawnSize_;
    QSize needed_;
    bool queued_ = false;
    bool fittedOnce_ = false;
    // The characters' advances per font, for the length of one fit.
    mutable std::list<std::pair<QFont, CharAdvances>> advances_;
};

}  // namespace quillet::ui
