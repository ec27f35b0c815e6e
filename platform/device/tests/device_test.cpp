#include "platform/device/Device.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/device/DeviceFixture.h"
#include "platform/fs/File.h"
#include "testing/TempFolder.h"

namespace device {
namespace {

class DeviceTest : public ::testing::Test {
protected:
    std::string Read(const std::string& path) {
        const int h = OpenRead(path);
        if (h == kInvalidHandle) return "<none>";
        std::string text = device::Read(h, static_cast<size_t>(FileSize(h)));
        Close(h);
        return text;
    }
    bool WriteFile(const std::string& path, const std::string& text) {
        const int h = CreateWrite(path);
        if (h == kInvalidHandle) return false;
        const bool whole = Write(h, text) == text.size();
        return Close(h) && whole;
    }
    std::vector<std::string> Names(const std::string& pattern) {
        std::vector<std::string> names;
        FindData found;
        const int h = FindFirst(pattern, found);
        if (h == kInvalidHandle) return names;
        do names.push_back(found.name + (found.attributes & kFolderAttribute ? "/" : ""));
        while (FindNext(h, found));
        FindClose(h);
        return names;
    }

    jxtest::TempFolder temp;
    DeviceFixture fixture{temp / "device"};
};

TEST_F(DeviceTest, OperationsAndTheirErrors) {
    ASSERT_TRUE(Connect(1000));
    const std::string templates = "\\program files\\POCKETJX\\Templates";
    struct Case {
        const char* what;
        std::function<bool()> call;
        bool ok;
        uint32_t error;
    };
    const Case cases[] = {
        {"create in a missing folder", [&] { return CreateWrite("\\Nowhere\\a.txt") != kInvalidHandle; },
         false, error::PathNotFound},
        {"write and read back ignoring case",
         [&] { return WriteFile(templates + "\\A.txt", "abc") && Read(templates + "\\a.TXT") == "abc"; },
         true, 0},
        {"read a missing file", [&] { return OpenRead(templates + "\\none.txt") != kInvalidHandle; }, false,
         error::FileNotFound},
        {"move onto an existing file",
         [&] {
             WriteFile(templates + "\\b.txt", "b");
             return MoveFile(templates + "\\a.txt", templates + "\\b.txt");
         },
         false, error::AlreadyExists},
        {"move",
         [&] {
             return MoveFile(templates + "\\a.txt", templates + "\\c.txt") &&
                    Read(templates + "\\c.txt") == "abc";
         },
         true, 0},
        {"delete",
         [&] {
             return DeleteFile(templates + "\\c.txt") && OpenRead(templates + "\\c.txt") == kInvalidHandle;
         },
         true, 0},
        {"create a folder", [&] { return CreateDirectory(templates + "\\T1"); }, true, 0},
        {"create it again", [&] { return CreateDirectory(templates + "\\T1"); }, false, error::AlreadyExists},
        {"create below a missing parent", [&] { return CreateDirectory(templates + "\\X\\Y"); }, false,
         error::PathNotFound},
        {"remove a folder that is not empty",
         [&] {
             WriteFile(templates + "\\T1\\T1.JXT", "x");
             return RemoveDirectory(templates + "\\T1");
         },
         false, error::DirNotEmpty},
        {"remove an empty folder",
         [&] { return DeleteFile(templates + "\\T1\\T1.JXT") && RemoveDirectory(templates + "\\T1"); }, true,
         0},
        {"a path that leaves the device",
         [&] { return OpenRead("\\Windows\\..\\..\\secret") != kInvalidHandle; }, false, error::InvalidName},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.call(), c.ok) << c.what;
        if (!c.ok) {
            EXPECT_EQ(LastError(), c.error) << c.what;
        }
    }
}

TEST_F(DeviceTest, SearchesMatchTheLastComponentAndHideTheRegistry) {
    WriteFile("\\Program Files\\PocketJX\\Templates\\20050708163008.OUT", "r");
    WriteFile("\\Program Files\\PocketJX\\Templates\\NOEXT", "r");
    EXPECT_EQ(Names("\\*"), (std::vector<std::string>{"Program Files/", "Windows/"}));
    EXPECT_EQ(Names("\\program files\\pocketjx\\templates\\*.*"),
              (std::vector<std::string>{"20050708163008.OUT", "NOEXT"}));
    EXPECT_EQ(Names("\\Program Files\\PocketJX\\Templates\\*.out"),
              std::vector<std::string>{"20050708163008.OUT"});
    EXPECT_EQ(Names("\\Program Files\\PocketJX\\Templates\\????????????????.OUT"),
              std::vector<std::string>{});
    EXPECT_EQ(LastError(), error::NoMoreFiles);
}

TEST_F(DeviceTest, RegistryDataBytes) {
    fixture.SetRegistryValue("  installdir ", registry::Value::String("\\PJ"));
    int key = 0;
    ASSERT_TRUE(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "software\\apps\\tarvenic pocketjx", key));
    uint32_t count = 0, largest = 0;
    ASSERT_TRUE(RegQueryInfoKey(key, count, largest));
    EXPECT_EQ(count, 1u);
    EXPECT_EQ(largest, 8u);
    std::string name, data;
    uint32_t type = 0;
    EXPECT_FALSE(RegEnumValue(key, 0, 7, name, type, data));
    EXPECT_EQ(LastError(), error::MoreData);
    ASSERT_TRUE(RegEnumValue(key, 0, largest, name, type, data));
    EXPECT_EQ(name, "  installdir ");
    EXPECT_EQ(type, REG_SZ);
    EXPECT_EQ(data, std::string("\\\0P\0J\0\0\0", 8));
    RegCloseKey(key);

    fixture.SetRegistryValue("Count", registry::Value::DWord(0x01020304));
    ASSERT_TRUE(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Apps\\Tarvenic PocketJX", key));
    ASSERT_TRUE(RegEnumValue(key, 0, 4, name, type, data));
    EXPECT_EQ(type, REG_DWORD);
    EXPECT_EQ(data, std::string("\x04\x03\x02\x01", 4));
    RegCloseKey(key);

    fixture.SetRegistryValue("INSTALLDIR", registry::Value::String("x"), "");
    EXPECT_FALSE(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Apps\\Tarvenic PocketJX", key));
}

TEST_F(DeviceTest, VanishingAndComingBack) {
    ASSERT_TRUE(WriteFile("\\Windows\\a.txt", "a"));
    SetVanishedForTesting(true);
    EXPECT_FALSE(Connect(1000));
    EXPECT_EQ(Read("\\Windows\\a.txt"), "<none>");
    EXPECT_FALSE(WriteFile("\\Windows\\b.txt", "b"));
    EXPECT_TRUE(Names("\\*").empty());
    int key = 0;
    EXPECT_FALSE(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Apps\\Tarvenic PocketJX", key));
    SetVanishedForTesting(false);
    EXPECT_TRUE(Connect(1000));
    EXPECT_EQ(Read("\\Windows\\a.txt"), "a");
}

TEST_F(DeviceTest, NoDeviceWithoutTheEnvironmentName) {
    unsetenv(kDeviceEnv);
    EXPECT_FALSE(Connect(1000));
    EXPECT_EQ(OpenRead("\\Windows\\wince.nls"), kInvalidHandle);
}

TEST_F(DeviceTest, ShortWritesAndFailingDeletes) {
    SetShortWriteForTesting(2);
    EXPECT_FALSE(WriteFile("\\Windows\\a.txt", "abcd"));
    EXPECT_EQ(Read("\\Windows\\a.txt"), "ab");
    SetShortWriteForTesting(-1);
    SetDeleteFailsForTesting(true);
    EXPECT_FALSE(DeleteFile("\\Windows\\a.txt"));
    EXPECT_EQ(Read("\\Windows\\a.txt"), "ab");
}

}  // namespace
}  // namespace device
