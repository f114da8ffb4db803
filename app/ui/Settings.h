#pragma once

#include <QString>

#include <memory>

class QSettings;

namespace quillet::ui {

// The folder of the running program, where the data files lie. Tests point it at a folder of their own.
QString ProgramFolder();
void SetProgramFolder(const QString& folder);
QString ProgramFile(const QString& name);

// user.ini: beside the program where that folder can be written, otherwise in the user's data folder (an installed,
// root-owned program folder cannot hold it).
QString UserMaterialsFile();

// The key file of a material category (0 .. 10): a category file beside the program, or user.ini.
QString CategoryFile(int category);

// The per-user settings store, an INI file keeping the key path "Software\\Korvel\\Calc\\7.2.1". Tests point it at a
// temporary file.
std::unique_ptr<QSettings> OpenSettings();
void SetSettingsFile(const QString& path);
inline constexpr const char* kDensityUnitsValue = "7.2.1/Options/DensityUnits";

// The maker's addresses, settings of the program with their defaults here.
QString HomePageAddress();
QString SupportMailAddress();

}  // namespace quillet::ui
