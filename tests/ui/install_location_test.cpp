#include "tests/ui/UiFixture.h"

#include <QStandardPaths>

namespace quillet::ui::testing {
namespace {

// An installed program's folder is not writable by its users: their materials go to their own data folder.
TEST(UserMaterialsLocation, BesideAWritableProgramOtherwiseInTheUsersDataFolder)
{
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir writable;
    SetProgramFolder(writable.path());
    EXPECT_EQ(UserMaterialsFile(), writable.filePath(QStringLiteral("user.ini")));

    SetProgramFolder(writable.filePath(QStringLiteral("no-such-folder")));
    const QString fallback = UserMaterialsFile();
    EXPECT_EQ(
        fallback,
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("user.ini")));
    EXPECT_TRUE(QDir(QFileInfo(fallback).path()).exists()) << "the data folder is made when needed";
    SetProgramFolder(QString());
    QStandardPaths::setTestModeEnabled(false);
}

}  // namespace
}  // namespace quillet::ui::testing
