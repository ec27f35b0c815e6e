#include "platform/fs/Folders.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/fs/Path.h"
#include "platform/fs/tests/Support.h"

namespace files {
namespace {

using fstest::ScopedEnv;
using fstest::TempFolder;

// Installs folder settings for one test; the file layer alone has none.
class ScopedSettings {
public:
    explicit ScopedSettings(FolderSettings settings) { InstallFolderSettings(std::move(settings)); }
    ~ScopedSettings() { InstallFolderSettings({}); }
};

TEST(Folders, EnvironmentComesFirstAndIsCreated) {
    TempFolder dir;
    ScopedEnv system("JX_SYSTEM_DIR", dir / "sys");
    ScopedEnv program("JX_PROGRAM_DIR", dir / "prog/");
    ScopedSettings settings({nullptr, [] { return std::optional<std::string>("/not/this"); }, nullptr});
    EXPECT_EQ(SystemDirectory(), dir / "sys");
    EXPECT_EQ(ProgramDirectory(), dir / "prog");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "sys"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "prog"));
}

TEST(Folders, SettingsWhenNoEnvironment) {
    TempFolder dir;
    ScopedEnv system("JX_SYSTEM_DIR", std::nullopt);
    ScopedEnv program("JX_PROGRAM_DIR", std::nullopt);
    ScopedEnv drive("JX_DRIVE_E", std::nullopt);
    ScopedSettings settings(
        {[&](std::string_view d) { return d == "E" ? std::optional(dir / "e") : std::nullopt; },
         [&] { return std::optional(dir / "settings-sys"); },
         [&] { return std::optional(dir / "settings-prog"); }});
    EXPECT_EQ(SystemDirectory(), dir / "settings-sys");
    EXPECT_EQ(ProgramDirectory(), dir / "settings-prog");
    EXPECT_EQ(DriveFolder("e"), dir / "e");
    EXPECT_EQ(DriveFolder("F"), "/");
}

TEST(Folders, DefaultsUnderTheUserDataFolder) {
    TempFolder dir;
    ScopedEnv system("JX_SYSTEM_DIR", std::nullopt);
    ScopedEnv program("JX_PROGRAM_DIR", std::nullopt);
    ScopedEnv data("XDG_DATA_HOME", dir / "data");
    EXPECT_EQ(SystemDirectory(), dir / "data/jexline/system");
    EXPECT_EQ(ProgramDirectory(), dir / "data/jexline/program");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "data/jexline/system"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "data/jexline/program"));
}

TEST(Folders, DriveEnvironmentOverridesTheSetting) {
    ScopedEnv drive("JX_DRIVE_C", "/from/env");
    ScopedSettings settings(
        {[](std::string_view) { return std::optional<std::string>("/from/setting"); }, nullptr, nullptr});
    EXPECT_EQ(DriveFolder("c"), "/from/env");
    EXPECT_EQ(NativePath("C:\\x"), "/from/env/x");
}

TEST(Folders, ShippedFilesLieWhereTheInstallationPutsThemBesideTheProgram) {
    TempFolder dir;
    std::filesystem::create_directories(dir / "prefix/bin");
    std::filesystem::create_directories(dir / "bare/bin");
    const auto shipped =
        (std::filesystem::path(dir / "prefix/bin") / JX_DATA_FROM_PROGRAM).lexically_normal();
    std::filesystem::create_directories(shipped);

    EXPECT_EQ(InstalledDataDirectory(dir / "prefix/bin"), shipped.string());
    EXPECT_EQ(InstalledDataDirectory(dir / "prefix/bin/"), shipped.string());
    EXPECT_EQ(InstalledDataDirectory(dir / "bare/bin"), std::nullopt);
    EXPECT_EQ(InstalledDataDirectory(""), std::nullopt);
    // This test program lies in the build tree, which is no installation.
    EXPECT_EQ(InstalledDataDirectory(), std::nullopt);
}

}  // namespace
}  // namespace files
