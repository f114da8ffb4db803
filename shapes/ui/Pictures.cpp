/*
 * Renders a shape's drawing from the SVG resource named after its bitmap.
 */
#include "shapes/ui/Pictures.h"
#include "common/ui/QtText.h"
#include "common/ui/SvgPicture.h"

#include <QString>

namespace quillet::ui {

QPixmap ShapePicture(std::string_view resourceName, QSize size, qreal ratio)
{
    QString name = ToQString(resourceName);
    // Both characters of "_2" go, so "_BARRECT_2" loads ":/pictures/_BARRECT.svg".
    if (name.endsWith(QLatin1String("_2")))
        name.chop(2);
    return SvgPicture(QStringLiteral(":/pictures/") + name + QStringLiteral(".svg"), size, ratio);
}

}  // namespace quillet::ui
