#pragma once

class QLineEdit;

namespace quillet::ui {

// A number field selects its whole text when it gets focus, so that typing replaces the value instead of being added
// to it ("12" typed into the "1" of the quantity must give 12, not 112): by keyboard, by the program moving the focus,
// and by a click that gives the field focus without dragging a selection of its own. A click into a field that
// already has focus places the caret as usual, and a field that gets focus back from a context menu or from another
// window keeps its caret.
void SelectAllOnFocus(QLineEdit* edit);

}  // namespace quillet::ui
