// Maintainer's tool: turns the dimension letters of the pictures (<text> elements) into outlines (<path>), in place.
//
//     cmake --build build --target quillet_outline_letters
//     build/tools/quillet_outline_letters resources/shapes/*.svg resources/size_*.svg
//
// Why: a picture with text makes the SVG renderer set up and shape a second font face (bold) the first time a picture
// is drawn, which is most of what drawing the first shape's picture costs at start-up and in the shape picker's first
// opening. Outlines draw the same letters as plain paths. The letter stays on its path as aria-label, so a reader of
// the file (and a screen reader of the manual, which inlines the pictures) still sees which dimension it names.
//
// To add a letter to a picture, write it as a <text> element with x, y, font-family, font-size, font-weight, fill and
// text-anchor, as the others were, and run the tool again: it converts only <text> elements, and leaves the outlines
// it made before as they are. It refuses a font the system does not have rather than outline a stand-in.
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainterPath>
#include <QRegularExpression>
#include <QStringList>

#include <cstdio>

namespace {

QString Number(qreal value)
{
    QString text = QString::number(value, 'f', 2);
    while (text.contains(QLatin1Char('.')) && (text.endsWith(QLatin1Char('0')) || text.endsWith(QLatin1Char('.'))))
        text.chop(1);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

QString Point(const QPainterPath::Element& e)
{
    return Number(e.x) + QLatin1Char(',') + Number(e.y);
}

QString PathData(const QPainterPath& path)
{
    QStringList parts;
    bool open = false;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            if (open)
                parts << QStringLiteral("Z");
            parts << QLatin1Char('M') + Point(e);
            open = true;
            break;
        case QPainterPath::LineToElement:
            parts << QLatin1Char('L') + Point(e);
            break;
        case QPainterPath::CurveToElement:
            parts << QLatin1Char('C') + Point(e) + QLatin1Char(' ') + Point(path.elementAt(i + 1)) + QLatin1Char(' ') +
                         Point(path.elementAt(i + 2));
            i += 2;
            break;
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    if (open)
        parts << QStringLiteral("Z");
    return parts.join(QString());
}

QString Attribute(const QString& attributes, const char* name)
{
    const QRegularExpression pattern(QLatin1String("\\b") + QLatin1String(name) + QLatin1String("=\"([^\"]*)\""));
    return pattern.match(attributes).captured(1);
}

// One <text> element as a <path>; an empty string (and a message) when its font cannot be had.
QString Outline(const QString& attributes, const QString& letters, const QString& file)
{
    const QStringList families = Attribute(attributes, "font-family").split(QLatin1Char(','), Qt::SkipEmptyParts);
    const QString family = families.isEmpty() ? QString() : families.first().trimmed();
    QFont font(family);
    font.setPixelSize(Attribute(attributes, "font-size").toInt());
    font.setBold(Attribute(attributes, "font-weight") == QLatin1String("bold"));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoFontMerging);
    if (family.isEmpty() || QFontInfo(font).family() != family) {
        std::fprintf(stderr, "%s: the font \"%s\" of \"%s\" is not installed\n", qPrintable(file), qPrintable(family),
                     qPrintable(letters));
        return {};
    }
    const qreal advance = QFontMetricsF(font).horizontalAdvance(letters);
    const QString anchor = Attribute(attributes, "text-anchor");
    qreal x = Attribute(attributes, "x").toDouble();
    if (anchor == QLatin1String("middle"))
        x -= advance / 2;
    else if (anchor == QLatin1String("end"))
        x -= advance;
    QPainterPath path;
    path.addText(QPointF(x, Attribute(attributes, "y").toDouble()), font, letters);
    return QStringLiteral("<path aria-label=\"%1\" fill=\"%2\" d=\"%3\"/>")
        .arg(letters, Attribute(attributes, "fill"), PathData(path));
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s picture.svg...\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QRegularExpression text(QStringLiteral("<text ([^>]*)>([^<]*)</text>"));
    int failed = 0;
    for (int a = 1; a < argc; ++a) {
        const QString name = QString::fromLocal8Bit(argv[a]);
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s: cannot be read\n", qPrintable(name));
            ++failed;
            continue;
        }
        const QString before = QString::fromUtf8(file.readAll());
        file.close();
        QString after;
        qsizetype done = 0;
        bool ok = true;
        for (QRegularExpressionMatchIterator it = text.globalMatch(before); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QString outline = Outline(m.captured(1), m.captured(2), name);
            ok = ok && !outline.isEmpty();
            after += before.mid(done, m.capturedStart() - done) + outline;
            done = m.capturedEnd();
        }
        after += before.mid(done);
        if (!ok) {
            ++failed;
            continue;
        }
        if (after == before)
            continue;
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(after.toUtf8()) < 0) {
            std::fprintf(stderr, "%s: cannot be written\n", qPrintable(name));
            ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}
