#pragma once

#include <QPixmap>
#include <QSize>

#include <string_view>

namespace quillet::ui {

// A shape picture by its resource name ("_BARRECT", or the thumbnail name "_BARRECT_2", which is the same drawing),
// rendered to fit `size` with its aspect kept and centred. A null pixmap when there is no such picture.
QPixmap ShapePicture(std::string_view resourceName, QSize size);

// Any picture of the program's resources (":/size_cube.svg"), rendered the same way.
QPixmap ResourcePicture(const QString& path, QSize size);

}  // namespace quillet::ui
