#pragma once
// A device for tests: the folder named by JX_DEVICE with its Windows folder holding one file, the
// handheld program's registry key with its INSTALLDIR value, and the install and templates folders.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/device/Device.h"
#include "platform/fs/File.h"
#include "platform/registry/Tree.h"

namespace device {

inline constexpr const char* kFixtureInstallDir = "\\Program Files\\PocketJX";
inline constexpr const char* kFixtureAppKey = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Apps\\Tarvenic PocketJX";

class DeviceFixture {
public:
    explicit DeviceFixture(const std::filesystem::path& folder) : root_(folder) {
        std::filesystem::create_directories(root_ / "Windows");
        files::WriteAllBytes((root_ / "Windows" / "wince.nls").string(), "nls");
        std::filesystem::create_directories(root_ / "Program Files" / "PocketJX" / "Templates");
        setenv(kDeviceEnv, root_.c_str(), 1);
        SetRegistryValue("INSTALLDIR", kFixtureInstallDir);
    }
    ~DeviceFixture() {
        unsetenv(kDeviceEnv);
        SetVanishedForTesting(false);
        SetDeleteFailsForTesting(false);
        SetReadFailsForTesting(false);
        SetShortWriteForTesting(-1);
        Uninit();
    }
    DeviceFixture(const DeviceFixture&) = delete;
    DeviceFixture& operator=(const DeviceFixture&) = delete;

    const std::filesystem::path& Root() const { return root_; }

    // Writes the app key with one value; an empty key path leaves the registry without it.
    void SetRegistryValue(const std::string& name, const registry::Value& value,
                          const std::string& keyPath = kFixtureAppKey) {
        registry::Tree tree;
        if (!keyPath.empty()) registry::SetValueIn(registry::CreateKeyIn(tree, keyPath), {name, value});
        files::WriteAllBytes((root_ / kRegistryFileName).string(), registry::FormatStore(tree));
    }
    void SetRegistryValue(const std::string& name, const std::string& text) {
        SetRegistryValue(name, registry::Value::String(text));
    }

private:
    std::filesystem::path root_;
};

}  // namespace device
