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

// Typing in a pick-only list, closed or open, finds an entry by its text or its further names, compared as
// SearchKey compares them (blanks, case and "×" do not count): exact and prefix matches first, then a name with a
// word that starts with the typed text, then one that contains it anywhere. Keys typed within the desktop's keyboard
// input interval make one search text: a Space while a search is under way is part of it ("cubic f", "W 310 x 28.3")
// and opens the list only when no search is under way. On a closed list a match selects its entry as a chosen entry
// (the list's activated signal); in the open list it becomes the current row, which Return takes.
//
// Each key moves to the best match of the text typed so far, so a text that ends up matching nothing would leave the
// list on whatever its beginning matched ("W 310 x 28.4" on the first "W 310" section): such a search puts the list
// back where it stood before the search began, chosen again, and says so in a tool tip at the list, `noMatch` with
// the typed text for %1 ("No size matches “%1”").
void EnableTypeToFind(QComboBox* list, const QString& noMatch);

}  // namespace quillet::ui
