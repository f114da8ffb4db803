#pragma once

#include "common/FileIO.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

// user.ini shared by several running instances: every change is a read-modify-write of the file as it stands, done
// under a lock of the file (UpdateLock), so one instance never writes back a list it loaded before
// another instance changed the file.

// The list of user.ini as the handlers show it: names (a missing one reads as its entry number) and densities in
// kg/m3 (a missing or unreadable one reads as 1.0).
struct UserMaterialList {
    std::vector<std::string> names;
    std::vector<double> densities;
};

// Why a name cannot be stored, or an empty text when it can. A control character (CR, LF, tab, ...) written into
// the file would make lines of its own, a second [Density] section for one; a name longer than the key file's
// values are read would come back cut short. Any other name reads back as it was typed.
std::string MaterialNameRefusal(std::string_view name);

// Appends an entry to user.ini and returns the file's list afterwards, the new entry last. Every entry is written
// back (names and densities as the file holds them now, a missing key filled in). A missing folder is made. Throws
// Fault(FileRead) when the file exists but cannot be read and Fault(FileWrite) when it cannot be written or locked
// (a dangling link only with options.confirmedNewTarget, see ReplaceFileContents); the file is unchanged then.
// whileWaiting runs every few milliseconds while another program holds the file's lock (UpdateLock).
UserMaterialList AddUserMaterial(const std::string& path, std::string_view name, double kgPerCubicMetre,
                                 const ReplaceOptions& options = {}, const UpdateLock::Waiting& whileWaiting = {});

struct UserMaterialRemoval {
    bool removed = false;   // false: the entry is no longer in the file as it was shown; nothing was changed
    UserMaterialList list;  // the file's list afterwards
};

// Removes the entry the user selected: the one with that name and shown density (the density as selecting the
// entry read it), at selectedIndex if it is still there, otherwise the first such entry; later entries move up one.
// Throws as AddUserMaterial does.
UserMaterialRemoval RemoveUserMaterial(const std::string& path, std::string_view name, float shownDensity,
                                       int selectedIndex);
// The same with the name compared by the caller: a list shows names converted from the file's bytes, and a name
// that does not convert back exactly must still be found.
UserMaterialRemoval RemoveUserMaterial(const std::string& path,
                                       const std::function<bool(const std::string&)>& isShownName, float shownDensity,
                                       int selectedIndex, const UpdateLock::Waiting& whileWaiting = {});

}  // namespace quillet
