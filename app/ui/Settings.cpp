#include "app/ui/Settings.h"

#include "common/FileIO.h"
#include "common/ScratchFolder.h"

#include "app/Addresses.h"
#include "common/LinkAddress.h"
#include "common/ui/QtText.h"
#include "materials/Materials.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace quillet::ui {

namespace {

QString& ProgramFolderOverride()
{
    static QString folder;
    return folder;
}

QString& SettingsFileOverride()
{
    static QString path;
    return path;
}

struct BuiltInAddresses {
    QString homePage = QString::fromUtf8(kBuiltInHomePage);
    QString supportMail = QString::fromUtf8(kBuiltInSupportMail);
};

BuiltInAddresses& BuiltIn()
{
    static BuiltInAddresses addresses;
    return addresses;
}

// The settings value when it passes the check, otherwise the build's value when that does, otherwise empty.
QString CheckedAddress(const QString& key, const QString& builtIn,
                       std::optional<std::string> (*check)(std::string_view))
{
    const QVariant stored = OpenSettings()->value(key);
    if (stored.isValid())
        if (const auto address = check(stored.toString().toStdString()))
            return ToQString(*address);
    if (const auto address = check(builtIn.toStdString()))
        return ToQString(*address);
    return {};
}

QString FromPath(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

}  // namespace

QString ProgramFolder()
{
    if (!ProgramFolderOverride().isEmpty())
        return ProgramFolderOverride();
    return QCoreApplication::applicationDirPath();
}

void SetProgramFolder(const QString& folder)
{
    ProgramFolderOverride() = folder;
}

DataPaths Paths()
{
    // Deciding tries a write in the program folder. Every handler asks for a category file, so the decision is
    // kept for the run (per folder and environment, which tests change): user.ini stays where it was found, and
    // the program folder is not written to at every click.
    static std::string decidedFor;
    static DataPaths decided;
    const std::string folder = QFile::encodeName(ProgramFolder()).toStdString();
    const PathEnvironment environment = PathEnvironment::OfThisProcess();
    const std::string key =
        folder + '\n' + environment.home + '\n' + environment.xdgDataHome + '\n' + environment.xdgConfigHome;
    if (key != decidedFor) {
        decided = DecideDataPaths(folder, environment);
        decidedFor = key;
    }
    return decided;
}

QString UserMaterialsFile()
{
    return FromPath(Paths().userMaterials);
}

QString CategoryFile(int category)
{
    return FromPath(Paths().CategoryFile(category));
}

std::unique_ptr<QSettings> OpenSettings()
{
    // QSettings reads its file as it opens it, and would wait for ever on a FIFO or read a device without end. Given
    // a file name it opens that one file and no fallback (the system-wide files under XDG_CONFIG_DIRS included),
    // so checking it is enough. A settings file that is not a plain file of a sane size is passed over as if
    // missing: the settings read as their defaults and what is stored goes to a scratch file that is gone when the
    // program ends.
    const QString file = SettingsFileOverride().isEmpty() ? FromPath(Paths().settingsFile) : SettingsFileOverride();
    if (!IsMissingOrRegularFile(QFile::encodeName(file).toStdString())) {
        static const ScratchFolder scratch("quillet");
        return std::make_unique<QSettings>(FromPath(scratch.Path() + "/settings.ini"), QSettings::IniFormat);
    }
    return std::make_unique<QSettings>(file, QSettings::IniFormat);
}

int StoredDensityUnit()
{
    bool ok = false;
    const int stored = OpenSettings()->value(QLatin1String(kDensityUnitsValue), 0).toInt(&ok);
    return ok && stored >= 0 && static_cast<std::size_t>(stored) < DensityUnits().size() ? stored : 0;
}

void SetSettingsFile(const QString& path)
{
    SettingsFileOverride() = path;
}

QString HomePageAddress()
{
    return CheckedAddress(QStringLiteral("Links/HomePage"), BuiltIn().homePage, &WebAddress);
}

QString SupportMailAddress()
{
    return CheckedAddress(QStringLiteral("Links/SupportMail"), BuiltIn().supportMail, &MailAddress);
}

void SetBuiltInAddresses(const QString& homePage, const QString& supportMail)
{
    BuiltIn() = {homePage, supportMail};
}

}  // namespace quillet::ui
