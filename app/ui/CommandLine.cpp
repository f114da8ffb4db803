#include "app/ui/CommandLine.h"

#include "app/Version.h"

#include <QCommandLineParser>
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
    parser.addOption(help);
    parser.addOption(version);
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
    std::fputs(line.output.toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
    exitCode = line.exitCode;
    return true;
}

}  // namespace quillet::ui
