#include "tests/ui/UiFixture.h"

namespace quillet::ui::testing {
namespace {

// An installed program's folder is not writable by its users: their materials go to their own data folder, named
// the same whichever way the program was started.
TEST(UserMaterialsLocation, BesideAWritableProgramOtherwiseInTheUsersDataFolder)
{
    QTemporaryDir writable;
    QTemporaryDir data;
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    SetProgramFolder(writable.path());
    EXPECT_EQ(UserMaterialsFile(), writable.filePath(QStringLiteral("user.ini")));
    EXPECT_EQ(CategoryFile(0), writable.filePath(QStringLiteral("metal.ini")));

    SetProgramFolder(writable.filePath(QStringLiteral("no-such-folder")));
    EXPECT_EQ(UserMaterialsFile(), data.filePath(QStringLiteral("Quillet/user.ini")));
    EXPECT_EQ(CategoryFile(10), UserMaterialsFile());
    EXPECT_EQ(QFile::encodeName(UserMaterialsFile()).toStdString(),
              DecideDataPaths(QFile::encodeName(ProgramFolder()).toStdString(), PathEnvironment::OfThisProcess())
                  .userMaterials);
    SetProgramFolder(QString());
    if (saved.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", saved);
}

}  // namespace
}  // namespace quillet::ui::testing
