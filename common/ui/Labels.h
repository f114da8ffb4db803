#pragma once

#include <Qt>

class QLabel;
class QString;
class QWidget;

namespace quillet::ui {

// A label at a fixed position in a window drawn for one font; name is the object name the tests find it by.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h = 24,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);

}  // namespace quillet::ui
