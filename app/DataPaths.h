#pragma once

#include <string>

namespace quillet {

// What decides where the program's files are, besides the program's own folder: the user's home and the XDG base
// folders, as the environment gives them (an empty text: not set).
struct PathEnvironment {
    std::string home;           // HOME
    std::string xdgDataHome;    // XDG_DATA_HOME
    std::string xdgConfigHome;  // XDG_CONFIG_HOME

    // The running process's environment; a missing HOME is the user's home folder from the password database.
    static PathEnvironment OfThisProcess();
};

// Every file the program reads or writes, for the window and the command line alike.
struct DataPaths {
    std::string programFolder;  // where the program lies, with its category files and manual
    std::string userMaterials;  // user.ini
    std::string priceList;      // prices.ini, beside user.ini
    std::string settingsFile;   // the per-user settings store
    std::string manual;         // QUILLET.html

    // The key file of material category 0 .. 10 (10: user.ini).
    std::string CategoryFile(int category) const;
};

// A copy of the program in a folder its user may write keeps user.ini beside itself; an installed one (a folder only
// root may write) keeps it in the user's data folder, $XDG_DATA_HOME/Quillet or ~/.local/share/Quillet. The settings
// are $XDG_CONFIG_HOME/Korvel/Calc.ini or ~/.config/Korvel/Calc.ini. Relative XDG folders are ignored, as the
// base-directory rules say. Whether the program folder can be written is tried, not read from its mode bits
// (read-only mounts, access lists).
DataPaths DecideDataPaths(const std::string& programFolder, const PathEnvironment& environment);

}  // namespace quillet
