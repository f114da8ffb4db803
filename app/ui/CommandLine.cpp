#include "app/ui/CommandLine.h"

#include "app/Version.h"
#include "app/ui/Weigh.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace quillet::ui {

CommandLine ReadCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Mass and volume calculator: the mass and volume of shapes made of a chosen material."));
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    // Qt's one-dash options are words ("-reverse", "-visual"): read as a bundle of letters they would contain -v.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    const QCommandLineOption weigh(
        QStringLiteral("weigh"),
        QStringLiteral("Weigh the item list FILE (CSV as Edit > Export Items writes it; - reads standard input) and "
                       "print the report to standard output, as Save would write it. Needs no display."),
        QStringLiteral("FILE"));
    const QCommandLineOption massUnit(QStringLiteral("mass-unit"),
                                      QStringLiteral("With --weigh: unit of the weight total (default: gram)."),
                                      QStringLiteral("NAME"), QStringLiteral("gram"));
    const QCommandLineOption volumeUnit(
        QStringLiteral("volume-unit"),
        QStringLiteral("With --weigh: unit of the volume total (default: cubic millimeter)."), QStringLiteral("NAME"),
        QStringLiteral("cubic millimeter"));
    parser.addOptions({help, version, weigh, massUnit, volumeUnit});
    // Unknown options are not an error: Qt's own (-platform, -style, ...) are handled when the window system starts.
    parser.parse(arguments);

    CommandLine result;
    if (parser.isSet(help)) {
        const QString name = arguments.isEmpty() ? QStringLiteral("quillet") : QFileInfo(arguments[0]).fileName();
        QString text = parser.helpText();
        // The parser names the program after the running application, which does not exist yet.
        const qsizetype end = text.indexOf(QLatin1Char('\n'));
        text.replace(0, end, QStringLiteral("Usage: ") + name + QStringLiteral(" [options]"));
        result.startProgram = false;
        result.output = text;
    } else if (parser.isSet(version)) {
        result.startProgram = false;
        result.output = QStringLiteral("Quillet " QUILLET_VERSION "\n");
    } else if (parser.isSet(weigh)) {
        result.startProgram = false;
        result.weigh = true;
        result.weighFile = parser.value(weigh);
        result.massUnit = parser.value(massUnit);
        result.volumeUnit = parser.value(volumeUnit);
    }
    return result;
}

bool HandleCommandLine(int argc, char** argv, int& exitCode)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine line = ReadCommandLine(arguments);
    if (line.startProgram)
        return false;
    if (line.weigh) {
        // The program's folder (where the category files are) comes from the application object.
        QCoreApplication app(argc, argv);
        exitCode = RunWeigh(line.weighFile, line.massUnit, line.volumeUnit);
        return true;
    }
    std::fputs(line.output.toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
    exitCode = line.exitCode;
    return true;
}

}  // namespace quillet::ui
