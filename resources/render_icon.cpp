// Build tool: renders the program icon to the PNG sizes of the desktop's icon theme, with the same drawing the
// About box uses.
#include "common/ui/SvgPicture.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s icon.svg size out.png\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int size = QString::fromLatin1(argv[2]).toInt();
    if (size <= 0)
        return 1;
    const QPixmap picture = quillet::ui::SvgPicture(QString::fromLocal8Bit(argv[1]), QSize(size, size));
    return !picture.isNull() && picture.save(QString::fromLocal8Bit(argv[3])) ? 0 : 1;
}
