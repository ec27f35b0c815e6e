#pragma once
// A fixture device with the handheld program installed, the sync state reset to an empty listing
// and the headless answers cleared.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/device/DeviceFixture.h"
#include "platform/fs/File.h"
#include "platform/ui/Ui.h"
#include "sync/SyncState.h"
#include "testing/TempFolder.h"

namespace jxsync::test {

inline constexpr const char* kTemplates = "\\Program Files\\PocketJX\\Templates";

class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
        SyncState& state = SyncState::Instance();
        state.Connecting = false;
        state.Connected = true;
        state.InstallDir.clear();
        state.TemplatesDir = kTemplates;
        state.ProbePath = "\\Windows\\*.*";
        state.DeviceInfo = std::make_shared<PPCINFO>();
    }
    void TearDown() override { ui::headless::Clear(); }

    std::filesystem::path OnDevice(const std::string& relative) const { return fixture.Root() / relative; }
    // Writes a file on the device, its folders made first.
    void Write(const std::string& relative, const std::string& text) {
        std::filesystem::create_directories(OnDevice(relative).parent_path());
        files::WriteAllBytes(OnDevice(relative).string(), text);
    }
    std::string Log() const { return temp.Read("program/PocketJXSync.log"); }

    jxtest::TempFolder temp;
    device::DeviceFixture fixture{temp / "device"};
};

}  // namespace jxsync::test
