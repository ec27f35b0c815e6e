/*
 * Picks each folder by asking an environment variable first, then a lookup from the installed
 * settings, then a built-in default. The system and program directories also pass through the path
 * functions, which call back into DriveFolder when a path has a drive letter or network root; the
 * running flag keeps that circle from starting a second settings lookup. Nothing is cached, so a
 * changed variable or setting shows at the next call. Until InstallFolderSettings has run, only
 * the environment and the defaults count.
 */
#include "platform/fs/Folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/fs/Path.h"

namespace files {

namespace {

FolderSettings& InstalledSettings() {
    static FolderSettings settings;
    return settings;
}

// A lookup reads the settings store, whose file may itself sit behind a drive letter: while one
// runs, nested lookups take the defaults instead of recursing.
bool& LookupRunning() {
    static bool running = false;
    return running;
}

template <class Lookup, class... Args>
std::optional<std::string> AskSettings(const Lookup& lookup, Args&&... args) {
    if (!lookup || LookupRunning()) return std::nullopt;
    LookupRunning() = true;
    // Cleared by a destructor so that a lookup that throws also ends the running state; otherwise
    // later lookups would all report no setting.
    struct Reset {
        ~Reset() { LookupRunning() = false; }
    } reset;
    auto value = lookup(std::forward<Args>(args)...);
    // An empty setting counts as none, just as Environment treats an empty variable, so callers
    // fall through to their default.
    if (value && value->empty()) value.reset();
    return value;
}

std::optional<std::string> Environment(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

std::string UserDataFolder() {
    // A relative XDG_DATA_HOME is ignored. front() has a character to read because Environment
    // never returns an empty string.
    if (auto xdg = Environment("XDG_DATA_HOME"); xdg && xdg->front() == '/') return *xdg;
    std::string home = Environment("HOME").value_or("");
    if (home.empty()) {
        if (const passwd* user = getpwuid(getuid()); user && user->pw_dir) home = user->pw_dir;
    }
    if (home.empty()) home = std::filesystem::temp_directory_path().string();
    return home + "/.local/share";
}

std::string Prepared(std::string folder) {
    // Mapped first, so that the trimming below meets only "/": with drive D at "/", "D:\data\"
    // becomes "/data/" and then "/data". The root itself keeps its slash.
    folder = NativePath(folder);
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    // Takes over the spelling of folders already on disk, so that create_directories does not make
    // a second one differing only in case.
    folder = resolve(folder);
    std::error_code ignored;  // a folder that cannot be made shows up as errors of the files opened in it
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

std::string ConfiguredFolder(const char* variable, const std::function<std::optional<std::string>()>& setting,
                             const char* defaultName) {
    if (auto value = Environment(variable)) return Prepared(*value);
    if (auto value = AskSettings(setting)) return Prepared(*value);
    return Prepared(UserDataFolder() + "/jexline/" + defaultName);
}

}  // namespace

std::string SystemDirectory() {
    return ConfiguredFolder("JX_SYSTEM_DIR", InstalledSettings().systemDirectory, "system");
}

std::string ProgramDirectory() {
    return ConfiguredFolder("JX_PROGRAM_DIR", InstalledSettings().programDirectory, "program");
}

std::string DriveFolder(std::string_view drive) {
    std::string upper;
    // Folded so that "c" and "C" read the same variable, JX_DRIVE_C, and give the lookup the same
    // key.
    for (const char c : drive) upper += FoldCase(c);
    if (auto value = Environment("JX_DRIVE_" + upper)) return *value;
    if (auto value = AskSettings(InstalledSettings().driveFolder, std::string_view(upper))) return *value;
    return "/";
}

std::string RunningProgramFolder() {
    std::error_code failed;
    // Linux's link to the running executable. When it cannot be read the result is "", which
    // InstalledDataDirectory turns into nothing.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", failed);
    return failed ? std::string() : self.parent_path().string();
}

std::optional<std::string> InstalledDataDirectory(std::string_view programFolder) {
    if (programFolder.empty()) return std::nullopt;
    // Normalised as text only, without following symbolic links; a trailing "/" can survive this
    // and is dropped below.
    const std::filesystem::path folder =
        (std::filesystem::path(programFolder) / JX_DATA_FROM_PROGRAM).lexically_normal();
    std::error_code failed;
    if (!std::filesystem::is_directory(folder, failed)) return std::nullopt;
    std::string text = folder.string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}

std::optional<std::string> InstalledDataDirectory() {
    return InstalledDataDirectory(RunningProgramFolder());
}

// Replaces all three lookups at once; one left empty in the new set means no setting, even if it
// was set before.
void InstallFolderSettings(FolderSettings settings) {
    InstalledSettings() = std::move(settings);
}

}  // namespace files
