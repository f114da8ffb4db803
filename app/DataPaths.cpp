#include "app/DataPaths.h"

#include "materials/Materials.h"

#include <cstdlib>
#include <string_view>

#include <pwd.h>
#include <unistd.h>

namespace quillet {

namespace {

// The folder names are the program's own and never depend on how it was started: the window's application name
// and the command line's (taken from argv[0]) once put the same user's materials in two folders.
constexpr std::string_view kDataFolderName = "Quillet";
constexpr std::string_view kSettingsFile = "Korvel/Calc.ini";

std::string Join(const std::string& folder, std::string_view name)
{
    if (folder.empty())
        return std::string(name);
    return folder.back() == '/' ? folder + std::string(name) : folder + "/" + std::string(name);
}

// An XDG base folder when it is set to an absolute path, otherwise the fallback below the home folder.
std::string BaseFolder(const std::string& xdg, const std::string& home, std::string_view fallback)
{
    if (!xdg.empty() && xdg.front() == '/')
        return xdg;
    return Join(home, fallback);
}

bool FolderIsWritable(const std::string& folder)
{
    std::string probe = Join(folder, ".quillet-write-test-XXXXXX");
    const int fd = ::mkstemp(probe.data());
    if (fd < 0)
        return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

std::string Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

}  // namespace

PathEnvironment PathEnvironment::OfThisProcess()
{
    PathEnvironment environment{Variable("HOME"), Variable("XDG_DATA_HOME"), Variable("XDG_CONFIG_HOME")};
    if (environment.home.empty())
        if (const passwd* entry = ::getpwuid(::geteuid()); entry && entry->pw_dir)
            environment.home = entry->pw_dir;
    return environment;
}

std::string DataPaths::CategoryFile(int category) const
{
    if (category == kUserCategory)
        return userMaterials;
    return Join(programFolder, MaterialCategories()[static_cast<std::size_t>(category)].file);
}

DataPaths DecideDataPaths(const std::string& programFolder, const PathEnvironment& environment)
{
    DataPaths paths;
    paths.programFolder = programFolder;
    paths.manual = Join(programFolder, "QUILLET.html");
    // The user's price list lies where the user's materials do: both are the user's own data.
    const std::string userFolder =
        FolderIsWritable(programFolder)
            ? programFolder
            : Join(BaseFolder(environment.xdgDataHome, environment.home, ".local/share"), kDataFolderName);
    paths.userMaterials = Join(userFolder, "user.ini");
    paths.priceList = Join(userFolder, "prices.ini");
    paths.settingsFile = Join(BaseFolder(environment.xdgConfigHome, environment.home, ".config"), kSettingsFile);
    return paths;
}

}  // namespace quillet
