#pragma once

#include <QComboBox>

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

// Typing in a pick-only list, closed or open, finds an entry by its text or its further names: exact and prefix
// matches first, then a name with a word that starts with the typed text, then one that contains it anywhere. Keys
// typed within the desktop's keyboard input interval make one search text, blanks included: a Space while a search
// is under way is part of it ("cubic f", "ton [metric]") and opens the list only when no search is under way. On a
// closed list a match selects its entry as a chosen entry (the list's activated signal); in the open list it becomes
// the current row, which Return takes.
void EnableTypeToFind(QComboBox* list);

}  // namespace quillet::ui
