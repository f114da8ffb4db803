#pragma once

#include <QListView>

namespace quillet::ui {

// A list view that shows it has the keyboard focus also when it has no current row to draw the focus on (an empty
// result list, or one whose lines were all added by the program): it then frames its whole area.
class FocusFrameListView : public QListView {
public:
    using QListView::QListView;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace quillet::ui
