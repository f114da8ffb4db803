#pragma once

#include "app/DataPaths.h"
#include "app/Version.h"

#include <QString>

#include <memory>

class QSettings;

namespace quillet::ui {

// The folder of the running program, where the data files lie. Tests point it at a folder of their own.
QString ProgramFolder();
void SetProgramFolder(const QString& folder);

// Every data path of this run (DecideDataPaths for ProgramFolder and this process's environment): the window and
// --weigh both take their files from here.
DataPaths Paths();

// user.ini: beside the program where that folder can be written, otherwise in the user's data folder (an installed,
// root-owned program folder cannot hold it).
QString UserMaterialsFile();

// The key file of a material category (0 .. 10): a category file beside the program, or user.ini.
QString CategoryFile(int category);

// The per-user settings store, an INI file keeping the key path "Software\\Korvel\\Calc\\" and the version: that one
// file, and only while it is a plain file (nothing else is opened, so a FIFO anywhere a settings library would look
// cannot hold up the start). Tests point it at a temporary file.
std::unique_ptr<QSettings> OpenSettings();
void SetSettingsFile(const QString& path);
inline constexpr const char* kDensityUnitsValue = QUILLET_VERSION "/Options/DensityUnits";
// The density unit the settings store holds: its index in DensityUnits(), 0 (the first unit) when none is stored
// or the stored value is none of them (the program never writes one).
int StoredDensityUnit();

// The maker's addresses: the settings values "Links/HomePage" and "Links/SupportMail" where they hold an http(s) URL
// and a plain mail address, otherwise the ones the build was configured with, otherwise empty (nothing to show or
// open). Whatever else the settings file holds never reaches the desktop opener.
QString HomePageAddress();
QString SupportMailAddress();
// The build's addresses; tests replace them (an empty text: none configured).
void SetBuiltInAddresses(const QString& homePage, const QString& supportMail);

}  // namespace quillet::ui
