#pragma once

#include <QPixmap>
#include <QSize>

#include <string_view>

namespace quillet::ui {

// A shape picture by its resource name ("_BARRECT", or the thumbnail name "_BARRECT_2", which is the same drawing),
// rendered by SvgPicture to fit `size`. A null pixmap when there is no such picture.
QPixmap ShapePicture(std::string_view resourceName, QSize size, qreal ratio = 1);

}  // namespace quillet::ui
