#include "app/ui/Weigh.h"

#include "app/ui/Settings.h"
#include "totals/ItemImport.h"
#include "totals/ItemsCsv.h"
#include "totals/Report.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <iterator>

namespace quillet::ui {

namespace {

int Fail(const std::string& message)
{
    std::fprintf(stderr, "quillet: %s\n", message.c_str());
    return 1;
}

// At most one byte beyond the CSV limit, so a huge file is refused without being read whole.
bool ReadInput(const QString& name, std::string& text, std::string& error)
{
    const std::size_t limit = kCsvMaxBytes + 1;
    if (name == QLatin1String("-")) {
        text.resize(limit);
        std::size_t size = 0;
        while (size < limit) {
            const std::size_t got = std::fread(text.data() + size, 1, limit - size, stdin);
            if (got == 0)
                break;
            size += got;
        }
        text.resize(size);
        return true;
    }
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        error = "Cannot read the file \"" + name.toStdString() + "\": " + file.errorString().toStdString() + ".";
        return false;
    }
    const QByteArray bytes = file.read(static_cast<qint64>(limit));
    text.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return true;
}

}  // namespace

bool IsCommandLineRun(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (!std::strcmp(argv[i], "--weigh") || !std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h"))
            return true;
    return false;
}

int RunCommandLine(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quillet"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Mass and volume calculator."));
    parser.addHelpOption();
    const QCommandLineOption weigh(
        QStringLiteral("weigh"),
        QStringLiteral("Weigh the item list FILE (CSV as Edit > Export Items writes it; - reads standard input) and "
                       "print the report to standard output, as Save would write it. Needs no display."),
        QStringLiteral("FILE"));
    const QCommandLineOption massUnit(QStringLiteral("mass-unit"),
                                      QStringLiteral("Unit of the weight total (default: gram)."),
                                      QStringLiteral("NAME"), QStringLiteral("gram"));
    const QCommandLineOption volumeUnit(QStringLiteral("volume-unit"),
                                        QStringLiteral("Unit of the volume total (default: cubic millimeter)."),
                                        QStringLiteral("NAME"), QStringLiteral("cubic millimeter"));
    parser.addOptions({weigh, massUnit, volumeUnit});
    parser.process(app);  // --help prints and exits; an unknown option is reported and exits non-zero
    if (!parser.isSet(weigh))
        return Fail("nothing to do; see --help");

    std::string text;
    std::string error;
    if (!ReadInput(parser.value(weigh), text, error))
        return Fail(error);
    ImportSettings settings;
    settings.categoryFile = [](int category) { return QFile::encodeName(CategoryFile(category)).toStdString(); };
    try {
        const std::vector<std::string> report = WeighItemList(text, settings, parser.value(massUnit).toStdString(),
                                                              parser.value(volumeUnit).toStdString());
        const std::string bytes = ReportFileText(report);
        if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() || std::fflush(stdout) != 0)
            return Fail("Cannot write the report to standard output.");
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
    return 0;
}

}  // namespace quillet::ui
