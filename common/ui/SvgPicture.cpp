/*
 * Renders an SVG file into a transparent pixmap of the requested size.
 */
#include "common/ui/SvgPicture.h"

#include <QPainter>
#include <QSvgRenderer>

namespace quillet::ui {

QPixmap SvgPicture(const QString& path, QSize size, qreal ratio)
{
    QSvgRenderer renderer(path);
    if (!renderer.isValid() || size.isEmpty())
        return {};
    // Written as a negation so that NaN also becomes 1.
    if (!(ratio > 0))
        ratio = 1;
    const QSize pixels(qRound(size.width() * ratio), qRound(size.height() * ratio));
    QSizeF drawn = renderer.defaultSize();
    drawn.scale(pixels, Qt::KeepAspectRatio);
    QPixmap pixmap(pixels);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // A 100x50 drawing in 48x48 pixels scales to 48x24 and starts at (0, 12).
    const QPointF origin((pixels.width() - drawn.width()) / 2, (pixels.height() - drawn.height()) / 2);
    renderer.render(&painter, QRectF(origin, drawn));
    painter.end();
    // Set after painting, which works in device pixels.
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

}  // namespace quillet::ui
