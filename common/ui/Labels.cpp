#include "common/ui/Labels.h"

#include <QLabel>
#include <QString>

namespace quillet::ui {

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h,
                  Qt::Alignment align)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(x, y, w, h);
    label->setAlignment(align);
    return label;
}

}  // namespace quillet::ui
