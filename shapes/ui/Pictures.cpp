#include "shapes/ui/Pictures.h"
#include "common/ui/QtText.h"

#include <QPainter>
#include <QString>
#include <QSvgRenderer>

namespace quillet::ui {

QPixmap ResourcePicture(const QString& path, QSize size)
{
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    QSizeF drawn = renderer.defaultSize();
    drawn.scale(size, Qt::KeepAspectRatio);
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF origin((size.width() - drawn.width()) / 2, (size.height() - drawn.height()) / 2);
    renderer.render(&painter, QRectF(origin, drawn));
    return pixmap;
}

QPixmap ShapePicture(std::string_view resourceName, QSize size)
{
    QString name = ToQString(resourceName);
    if (name.endsWith(QLatin1String("_2")))
        name.chop(2);
    return ResourcePicture(QStringLiteral(":/pictures/") + name + QStringLiteral(".svg"), size);
}

}  // namespace quillet::ui
