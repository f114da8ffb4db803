// Where the program's files are, decided once for the window and the command line.

#include "app/DataPaths.h"
#include "tests/core/ChildProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace quillet {
namespace {

namespace fs = std::filesystem;

TEST(DataPaths, UserMaterialsBesideAWritableProgramOtherwiseInTheUsersDataFolder)
{
    const fs::path dir = fs::temp_directory_path() / ("quillet-paths-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "program");
    const std::string writable = (dir / "program").string();
    const std::string missing = (dir / "no-such-folder").string();
    const struct {
        const char* name;
        std::string programFolder;
        PathEnvironment environment;
        std::string userMaterials;
        std::string settings;
    } cases[] = {
        {"a copy in a folder of its own",
         writable,
         {"/home/ann", "", ""},
         writable + "/user.ini",
         "/home/ann/.config/Korvel/Calc.ini"},
        {"installed",
         missing,
         {"/home/ann", "", ""},
         "/home/ann/.local/share/Quillet/user.ini",
         "/home/ann/.config/Korvel/Calc.ini"},
        {"installed, XDG folders set",
         missing,
         {"/home/ann", "/data/ann", "/conf/ann/"},
         "/data/ann/Quillet/user.ini",
         "/conf/ann/Korvel/Calc.ini"},
        {"installed, relative XDG folders are ignored",
         missing,
         {"/home/ann", "data", "conf"},
         "/home/ann/.local/share/Quillet/user.ini",
         "/home/ann/.config/Korvel/Calc.ini"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DataPaths paths = DecideDataPaths(c.programFolder, c.environment);
        EXPECT_EQ(paths.userMaterials, c.userMaterials);
        EXPECT_EQ(paths.CategoryFile(10), c.userMaterials);
        // The price list keeps the user's materials company, whichever folder that is.
        EXPECT_EQ(paths.priceList, (fs::path(c.userMaterials).parent_path() / "prices.ini").string());
        EXPECT_EQ(paths.settingsFile, c.settings);
        EXPECT_EQ(paths.CategoryFile(0), c.programFolder + "/metal.ini");
        EXPECT_EQ(paths.CategoryFile(9), c.programFolder + "/other.ini");
        EXPECT_EQ(paths.manual, c.programFolder + "/QUILLET.html");
    }
    EXPECT_EQ(fs::directory_iterator(dir / "program"), fs::directory_iterator()) << "the write test left a file";

    // An installed program's folder belongs to root: its users cannot write there.
    if (const auto user = test_support::UnprivilegedAccount()) {
        ::chmod(dir.c_str(), 0755);
        const int code = test_support::RunInChild(
            [&] {
                return DecideDataPaths(writable, {"/home/ann", "", ""}).userMaterials ==
                               "/home/ann/.local/share/Quillet/user.ini"
                           ? 0
                           : 1;
            },
            user);
        EXPECT_EQ(code, 0) << "a root-owned program folder was taken as writable";
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace quillet
