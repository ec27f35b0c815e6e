#pragma once
// Where the global files (JXRULES.SYS, JXUNITS.SYS, jxstats.sys, JXscript.jxx, JXsecure.jxx,
// JXSECURE.DBF) and the per-program settings files (JXSchedule.ijx, jxversion.ijx, ...) live,
// the folders behind drive letters, and the files an installation ships beside its programs.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace files {

// The folder of the global files: env JX_SYSTEM_DIR, else the setting, else
// <user data folder>/jexline/system. Created when missing. Native path without trailing separator.
std::string SystemDirectory();
// The folder of the per-program settings files: env JX_PROGRAM_DIR, else the setting, else
// <user data folder>/jexline/program. Created when missing.
std::string ProgramDirectory();
// The folder behind a drive ("C", or "UNC" for network paths): env JX_DRIVE_<drive>, else the
// setting, else "/".
std::string DriveFolder(std::string_view drive);

// The folder of the running program's file.
std::string RunningProgramFolder();
// The suite's shipped files (the sample application, ...) where an installation puts them beside a
// program in `programFolder` (<prefix>/share/jexline for <prefix>/bin); nothing when that folder does
// not exist, as for a program of the build tree.
std::optional<std::string> InstalledDataDirectory(std::string_view programFolder);
// The same for the running program: set when it is an installed one.
std::optional<std::string> InstalledDataDirectory();

// The settings behind the folders above. The file layer sits below the settings store, which keeps
// its own file through this layer; so the store supplies these lookups when it is linked in, instead
// of the file layer calling up into it. A lookup that is missing or returns nothing means "no setting".
struct FolderSettings {
    std::function<std::optional<std::string>(std::string_view drive)> driveFolder;
    std::function<std::optional<std::string>()> systemDirectory;
    std::function<std::optional<std::string>()> programDirectory;
};
void InstallFolderSettings(FolderSettings settings);

}  // namespace files
