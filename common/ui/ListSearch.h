#pragma once

#include <QComboBox>

#include <functional>

namespace quillet::ui {

// Item data role of a QStringList with further names that typing finds an entry by (a size's designation).
inline constexpr int kSearchNamesRole = Qt::UserRole + 41;

// A pick-only list whose popup shows as many rows as its maxVisibleItems, with a scroll bar for the rest. The desktop
// styles open such a popup over the list, as tall as the screen allows, and ignore that count. The style that keeps
// the count is set when the popup first opens, which keeps the main window's start-up free of it.
class DropDownList : public QComboBox {
public:
    using QComboBox::QComboBox;
    void showPopup() override;
};

// How long a search waits for the next key before it ends: long enough for a look at the list and the next part of a
// designation ("L 50x50", a glance, "x5"), short enough that the next search starts afresh.
inline constexpr int kSearchPauseMs = 3000;

// What a list's owner shows of a search under way: the text typed so far (empty once the search has ended) and the
// row it stands on, -1 while the text matches nothing.
using ShowSearch = std::function<void(const QString& typed, int row)>;

// Typing in a pick-only list, closed or open, finds an entry by its text or its further names, compared as
// SearchKey compares them (blanks, case and "×" do not count): exact and prefix matches first, then a name with a
// word that starts with the typed text, then one that contains it anywhere; a single character finds only a name that
// begins with it ("x" is in every "50 x 50" and names no size). The keys typed make one search text until the user
// stops typing for kSearchPauseMs, leaves the list or presses a key that is not typing (Backspace takes back the last
// character): a Space while a search is under way is part of it ("cubic f", "W 310 x 28.3") and opens the list only
// when no search is under way. On a closed list a match selects its entry as a chosen entry (the list's activated
// signal); in the open list it becomes the current row, which Return takes.
//
// The search text is shown while it lasts: by `show` when the owner has a place for it (the size list's note line),
// else in a tool tip at the list. A text that matches nothing moves nothing: the list stays where it stood before the
// search began (chosen again if the first keys had moved it), and a tool tip at the list says `noMatch` with the typed
// text for %1 ("No size matches “%1”"). The timer that ends a search is the filter's child "TypeToFindPause", made at
// the first key.
void EnableTypeToFind(QComboBox* list, const QString& noMatch, ShowSearch show = {});

}  // namespace quillet::ui
