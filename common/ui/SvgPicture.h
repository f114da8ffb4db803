#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

namespace quillet::ui {

// The one way the program turns an SVG (a resource such as ":/size_cube.svg") into a pixmap: drawn to fit `size`
// logical pixels with its aspect kept and centred, antialiased, at `ratio` device pixels per logical pixel so that it
// stays sharp on a scaled screen. A null pixmap when the file is missing or not an SVG.
QPixmap SvgPicture(const QString& path, QSize size, qreal ratio = 1);

}  // namespace quillet::ui
