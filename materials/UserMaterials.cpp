#include "materials/UserMaterials.h"

#include "common/FileIO.h"
#include "common/KeyFile.h"
#include "common/NumberFormat.h"
#include "common/Utf8.h"
#include "materials/Materials.h"

#include <cmath>

namespace quillet {

namespace {

UserMaterialList ListOf(const KeyFile& file)
{
    return {ReadMaterialNames(file), ReadUserDensities(file)};
}

bool SameDensity(double inFile, float shown)
{
    const auto value = static_cast<float>(inFile);
    return value == shown || (std::isnan(value) && std::isnan(shown));
}

// Whether entry i of the file is the one shown as name and shownDensity. Selecting an entry reads a missing density
// as 0, the list kept after a removal as 1: either is what the user saw.
bool IsShownEntry(const KeyFile& file, const UserMaterialList& list, size_t i,
                  const std::function<bool(const std::string&)>& isShownName, float shownDensity)
{
    if (!isShownName(list.names[i]))
        return false;
    const std::string key = std::to_string(i);
    return SameDensity(file.ReadFloat(kDensitySection, key, 0), shownDensity) ||
           SameDensity(list.densities[i], shownDensity);
}

}  // namespace

std::string MaterialNameRefusal(std::string_view name)
{
    if (HasControlCharacter(name))
        return "A material name cannot contain line breaks or other control characters.";
    if (name.size() > kKeyFileValueCharacters)
        return "A material name cannot be longer than " + std::to_string(kKeyFileValueCharacters) +
               " bytes (this one takes " + std::to_string(name.size()) +
               "): user.ini would give back only its beginning.";
    return {};
}

UserMaterialList AddUserMaterial(const std::string& path, std::string_view name, double kgPerCubicMetre,
                                 const ReplaceOptions& options, const UpdateLock::Waiting& whileWaiting)
{
    // The user's data folder of an installed program may not exist yet; the lock file goes into it.
    const auto slash = path.rfind('/');
    if (slash != std::string::npos && slash > 0)
        MakeFolders(path.substr(0, slash));
    const UpdateLock lock(path, kUpdateLockWait, whileWaiting);
    KeyFile file = KeyFile::LoadForUpdate(path);
    UserMaterialList list = ListOf(file);
    list.names.emplace_back(name);
    list.densities.push_back(kgPerCubicMetre);
    const size_t n = list.names.size();
    file.Write(kCountSection, kCountKey, std::to_string(n));
    for (size_t i = 0; i < n; ++i) {
        const std::string key = std::to_string(i);
        file.WriteText(kNameSection, key, list.names[i]);
        file.Write(kDensitySection, key, FormatGeneral(list.densities[i]));
    }
    file.Save(path, options);
    return list;
}

UserMaterialRemoval RemoveUserMaterial(const std::string& path, std::string_view name, float shownDensity,
                                       int selectedIndex)
{
    return RemoveUserMaterial(
        path, [name](const std::string& candidate) { return candidate == name; }, shownDensity, selectedIndex);
}

UserMaterialRemoval RemoveUserMaterial(const std::string& path, const std::function<bool(const std::string&)>& name,
                                       float shownDensity, int selectedIndex, const UpdateLock::Waiting& whileWaiting)
{
    const UpdateLock lock(path, kUpdateLockWait, whileWaiting);
    KeyFile file = KeyFile::LoadForUpdate(path);
    const UserMaterialList before = ListOf(file);
    size_t k = before.names.size();
    if (selectedIndex >= 0 && static_cast<size_t>(selectedIndex) < before.names.size() &&
        IsShownEntry(file, before, static_cast<size_t>(selectedIndex), name, shownDensity)) {
        k = static_cast<size_t>(selectedIndex);
    } else {
        for (size_t i = 0; i < before.names.size() && k == before.names.size(); ++i)
            if (IsShownEntry(file, before, i, name, shownDensity))
                k = i;
    }
    if (k == before.names.size())
        return {false, before};

    const size_t n = before.names.size();
    file.Write(kCountSection, kCountKey, std::to_string(n - 1));
    for (size_t j = k; j + 2 <= n; ++j) {
        const std::string next = std::to_string(j + 1);
        file.WriteText(kNameSection, std::to_string(j), file.ReadString(kNameSection, next, ""));
        file.Write(kDensitySection, std::to_string(j), FormatGeneral(file.ReadFloat(kDensitySection, next, 0)));
    }
    file.DeleteKey(kNameSection, std::to_string(n - 1));
    file.DeleteKey(kDensitySection, std::to_string(n - 1));
    file.Save(path);
    return {true, ListOf(file)};
}

}  // namespace quillet
