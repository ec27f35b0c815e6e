#include "scheduler/qt/RegistryEdit.h"

#include <cstdlib>
#include <filesystem>

#include "platform/qt/DesktopEntry.h"
#include "platform/registry/Registry.h"

namespace sched::qt {

namespace {

constexpr const char* kRunKey = "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr const char* kValueName = "JXScheduler";

std::filesystem::path AutostartFile() {
    return std::filesystem::path(AutostartFolder()) / "JXScheduler.desktop";
}

}  // namespace

std::string AutostartFolder() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && *config) return (std::filesystem::path(config) / "autostart").string();
    const char* home = std::getenv("HOME");
    return (std::filesystem::path(home ? home : ".") / ".config" / "autostart").string();
}

bool RunValueExists() {
    try {
        const auto key = registry::OpenKey(kRunKey);
        return key && key->QueryValue(kValueName).has_value();
    } catch (const std::exception&) {
        return false;
    }
}

void WriteRunValue(const std::string& programPath) {
    try {
        registry::CreateKey(kRunKey).SetString(kValueName, "\"" + programPath + "\"");
        std::filesystem::create_directories(AutostartFolder());
        jxqt::DesktopEntry entry{
            kValueName, programPath, {}, std::filesystem::path(programPath).parent_path().string()};
        jxqt::WriteDesktopEntry(AutostartFolder(), entry);
    } catch (const std::exception&) {
        // The registry calls report nothing to the user.
    }
}

void DeleteRunValue() {
    try {
        if (const auto key = registry::OpenKey(kRunKey)) key->DeleteValue(kValueName);
        std::error_code ignored;
        std::filesystem::remove(AutostartFile(), ignored);
    } catch (const std::exception&) {
    }
}

void setWindowsStartup(bool wanted, const std::string& programPath) {
    const bool exists = RunValueExists();
    if (wanted && !exists) WriteRunValue(programPath);
    if (!wanted && exists) DeleteRunValue();
}

}  // namespace sched::qt
