#pragma once

// The properties of the fuzz targets for what the program reads before any window: its command line and its
// settings file. Shared with the window tests' replay of their findings, as FuzzChecks.h is with the core tests';
// these need Qt's core library (the texts are QStrings, the settings file is read by QSettings).

#include "app/Addresses.h"
#include "app/ui/CommandFiles.h"
#include "app/ui/CommandLine.h"
#include "app/ui/Settings.h"
#include "common/LinkAddress.h"
#include "common/ScratchFolder.h"
#include "materials/Materials.h"
#include "units/UnitTables.h"

#include <QFile>
#include <QSettings>
#include <QStringList>

#include <optional>
#include <string>
#include <string_view>

namespace quillet::fuzz {

// ---- ReadCommandLine ----------------------------------------------------------------------------------------
// Input: the arguments after the program's name, separated by NUL bytes, read as the program reads its own
// (QString::fromLocal8Bit).
// Properties: the line is one of four outcomes and nothing between them. The window starts with nothing printed; or
// --help, --version or --list-units print their text and end with status 0; or --weigh asks for a list, in units
// the unit tables name, and an --output that was given names a file; or a usage error ends with status 2, one line
// "quillet: ..." with no control character (typed text is quoted visibly), then where to read more. Reading twice
// gives the same.
inline bool IsOutputOption(const QString& argument)
{
    for (const char* spelled : {"--output", "-output"})
        if (argument == QLatin1String(spelled) || argument.startsWith(QLatin1String(spelled) + QLatin1Char('=')))
            return true;
    return false;
}

inline std::string CheckCommandLine(std::string_view input)
{
    QStringList arguments{QStringLiteral("quillet")};
    for (std::size_t start = 0; start <= input.size() && arguments.size() <= 32;) {
        const std::size_t nul = std::min(input.find('\0', start), input.size());
        const std::string_view piece = input.substr(start, nul - start);
        arguments << QString::fromLocal8Bit(piece.data(), static_cast<qsizetype>(piece.size()));
        start = nul + 1;
    }
    std::string failure;
    const ui::CommandLine line = ui::ReadCommandLine(arguments);
    const ui::CommandLine again = ui::ReadCommandLine(arguments);
    if (again.startProgram != line.startProgram || again.output != line.output || again.errors != line.errors ||
        again.exitCode != line.exitCode || again.weigh.has_value() != line.weigh.has_value())
        failure += "a second reading differs\n";

    if (line.startProgram) {
        if (!line.output.isEmpty() || !line.errors.isEmpty() || line.exitCode != ui::kExitDone || line.weigh)
            failure += "the window starts with something printed or weighed\n";
    } else if (line.exitCode == ui::kExitUsageError) {
        if (!line.output.isEmpty() || line.weigh)
            failure += "a usage error printed or weighed something\n";
        const QString first = line.errors.section(QLatin1Char('\n'), 0, 0);
        if (!first.startsWith(QLatin1String("quillet: ")))
            failure += "a usage error does not begin with \"quillet: \"\n";
        for (const QChar c : first)
            if (c.unicode() < 0x20 || c.unicode() == 0x7F)
                failure += "a usage error holds a control character\n";
        if (line.errors != ui::UsageErrorText(QStringLiteral("quillet"), first.mid(9).toStdString()))
            failure += "a usage error is not its one line and where to read more\n";
    } else if (line.exitCode != ui::kExitDone || !line.errors.isEmpty()) {
        failure += "an outcome that is neither done nor a usage error\n";
    } else if (line.weigh) {
        if (!line.output.isEmpty())
            failure += "--weigh printed something while reading the line\n";
        if (FindUnitNamed(MassUnitTable(), line.weigh->massUnit.toStdString()) < 0 ||
            FindUnitNamed(VolumeUnitTable(), line.weigh->volumeUnit.toStdString()) < 0)
            failure += "--weigh asks for a unit the tables do not name\n";
        bool outputGiven = false;
        for (const QString& argument : arguments)
            outputGiven = outputGiven || IsOutputOption(argument);
        if (outputGiven && line.weigh->outputFile.isEmpty())
            failure += "--output was given and names no file\n";
    } else if (line.output.isEmpty()) {
        failure += "the program ends with nothing done\n";
    }
    return failure;
}

// ---- The settings file --------------------------------------------------------------------------------------
// Input: the bytes of the settings file.
// Properties: the addresses the program shows and opens are the stored ones where they pass WebAddress and
// MailAddress, otherwise the build's; whatever is returned passes its check unchanged. The density unit is one of
// the units, the stored one where it is one.
inline std::string CheckSettings(std::string_view input)
{
    // A file of a new name each time: the settings library keeps what it read of a file by name.
    static const ScratchFolder folder("quillet-fuzz-settings");
    static unsigned long long count = 0;
    const QString path =
        QFile::decodeName(QByteArray::fromStdString(folder.Path() + "/" + std::to_string(count++) + ".ini"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(input.data(), static_cast<qint64>(input.size())) != static_cast<qint64>(input.size()))
            return "cannot write the settings file\n";
    }
    const QString home = QStringLiteral("https://quillet.example.net/");
    const QString mail = QStringLiteral("support@quillet.example.net");
    ui::SetBuiltInAddresses(home, mail);
    ui::SetSettingsFile(path);

    std::string failure;
    QVariant storedHome;
    QVariant storedMail;
    QVariant storedUnit;
    {
        const QSettings stored(path, QSettings::IniFormat);
        storedHome = stored.value(QStringLiteral("Links/HomePage"));
        storedMail = stored.value(QStringLiteral("Links/SupportMail"));
        storedUnit = stored.value(QLatin1String(ui::kDensityUnitsValue));
    }
    const auto expected = [](const QVariant& stored, const QString& builtIn,
                             std::optional<std::string> (*check)(std::string_view)) {
        if (stored.isValid())
            if (const auto address = check(stored.toString().toStdString()))
                return QString::fromStdString(*address);
        return builtIn;
    };
    const QString shownHome = ui::HomePageAddress();
    const QString shownMail = ui::SupportMailAddress();
    if (shownHome != expected(storedHome, home, &WebAddress))
        failure += "the home page is neither the stored one that passes nor the build's\n";
    if (shownMail != expected(storedMail, mail, &MailAddress))
        failure += "the mail address is neither the stored one that passes nor the build's\n";
    if (WebAddress(shownHome.toStdString()) != shownHome.toStdString())
        failure += "the home page shown does not pass its own check\n";
    if (MailAddress(shownMail.toStdString()) != shownMail.toStdString())
        failure += "the mail address shown does not pass its own check\n";

    const int unit = ui::StoredDensityUnit();
    bool isNumber = false;
    const int stored = storedUnit.toInt(&isNumber);
    const int units = static_cast<int>(DensityUnits().size());
    if (unit < 0 || unit >= units || (isNumber && stored >= 0 && stored < units && unit != stored) ||
        ((!isNumber || stored < 0 || stored >= units) && unit != 0))
        failure += "the density unit is not the stored one, nor the first where none is\n";

    ui::SetSettingsFile(QString());
    ui::SetBuiltInAddresses(QString::fromUtf8(ui::kBuiltInHomePage), QString::fromUtf8(ui::kBuiltInSupportMail));
    QFile::remove(path);
    return failure;
}

}  // namespace quillet::fuzz
