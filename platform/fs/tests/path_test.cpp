#include "platform/fs/Path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/fs/File.h"
#include "platform/fs/tests/Support.h"

namespace files {
namespace {

using fstest::ScopedEnv;
using fstest::TempFolder;

struct NativeCase {
    const char* path;
    const char* native;
};

TEST(NativePath, MapsSeparatorsDrivesAndNetworkPaths) {
    ScopedEnv c("JX_DRIVE_C", "/srv/c");
    ScopedEnv unc("JX_DRIVE_UNC", "/net/");
    ScopedEnv d("JX_DRIVE_D", std::nullopt);
    const NativeCase cases[] = {
        {"C:\\Apps\\Line1.JXT", "/srv/c/Apps/Line1.JXT"},
        {"c:/apps\\x", "/srv/c/apps/x"},
        {"C:file.txt", "/srv/c/file.txt"},
        {"C:", "/srv/c"},
        {"C:\\", "/srv/c/"},
        {"d:\\x", "/x"},  // no folder set for D: the root
        {"\\\\server\\share\\a.hlp", "/net/server/share/a.hlp"},
        {"/tmp//a\\b", "/tmp/a/b"},
        {"\\tmp\\a", "/tmp/a"},
        {"data\\Line1.JXD", "data/Line1.JXD"},
        {"", ""},
    };
    for (const auto& [path, native] : cases) EXPECT_EQ(NativePath(path), native) << path;
}

TEST(NativePath, AbsoluteAndNetworkTests) {
    EXPECT_TRUE(IsAbsolute("C:\\x"));
    EXPECT_TRUE(IsAbsolute("/x"));
    EXPECT_TRUE(IsAbsolute("\\\\srv\\x"));
    EXPECT_FALSE(IsAbsolute("x\\y"));
    EXPECT_FALSE(IsAbsolute("1:\\x"));
    EXPECT_TRUE(IsNetworkPath("\\\\srv\\x"));
    EXPECT_TRUE(IsNetworkPath("//srv/x"));
    EXPECT_FALSE(IsNetworkPath("\\srv\\x"));
}

TEST(FoldCase, FoldsAsciiAndWindows1252Letters) {
    EXPECT_TRUE(EqualsIgnoreCase("Line1.JXD", "line1.jxd"));
    EXPECT_TRUE(EqualsIgnoreCase("\xC9T\xC9", "\xE9t\xE9"));  // ÉTÉ / été
    EXPECT_TRUE(EqualsIgnoreCase("\x8A", "\x9A"));            // Š / š
    EXPECT_FALSE(EqualsIgnoreCase("\xD7", "\xF7"));           // × and ÷ are no pair
    EXPECT_FALSE(EqualsIgnoreCase("a[", "A{"));
    EXPECT_FALSE(EqualsIgnoreCase("abc", "ab"));
}

TEST(Resolve, FindsMixedCaseThroughMixedSeparators) {
    TempFolder dir;
    const std::string file = dir.Add("data/line1.jxd", "x");
    EXPECT_EQ(resolve(dir.Path() + "\\DATA\\Line1.JXD"), file);
    EXPECT_EQ(resolve(dir.Path() + "/Data/LINE1.jxd"), file);
    EXPECT_EQ(resolve(dir.Path() + "\\data\\"), dir / "data/");
}

TEST(Resolve, PrefersTheExactSpelling) {
    TempFolder dir;
    dir.Add("A.txt");
    const std::string lower = dir.Add("a.txt");
    EXPECT_EQ(resolve(dir / "a.txt"), lower);
    EXPECT_EQ(resolve(dir / "A.txt"), dir / "A.txt");
}

TEST(Resolve, KeepsTheCallersSpellingBelowTheFirstMissingName) {
    TempFolder dir;
    dir.Add("Apps/readme.txt");
    EXPECT_EQ(resolve(dir / "APPS/New/Line2.JXT"), dir / "Apps/New/Line2.JXT");
    // A file created through the result lands in the existing folder with the new name as given.
    WriteAllBytes(dir / "APPS\\Line2.JXT", "t");
    EXPECT_TRUE(std::filesystem::exists(dir / "Apps/Line2.JXT"));
}

TEST(Resolve, GoesThroughDriveLetters) {
    TempFolder dir;
    ScopedEnv c("JX_DRIVE_C", dir.Path());
    const std::string file = dir.Add("apps/line1.jxt");
    EXPECT_EQ(resolve("C:\\APPS\\Line1.JXT"), file);
}

struct PatternCase {
    const char* name;
    const char* pattern;
    bool matches;
};

TEST(MatchesPattern, WildcardsIgnoringCase) {
    const PatternCase cases[] = {
        {"line1.JXT", "*.jxt", true},
        {"line1.jxt", "*.jx", false},
        {"line1.v01", "*.V*", true},
        {"line1.jxd", "*.V*", false},
        {"README", "*.*", true},
        {"a.b.c", "*.*", true},
        {"line1", "line?", true},
        {"line12", "line?", false},
        {"abc", "a*b*c", true},
        {"acb", "a*b*c", false},
        {"", "*", true},
        {"x.jxt", "X.JXT", true},
        {"noext", "*.jxt", false},
        {"ab", "ab*", true},
        {"\xE9t\xE9.txt", "\xC9T\xC9.*", true},
    };
    for (const auto& [name, pattern, matches] : cases) {
        EXPECT_EQ(MatchesPattern(name, pattern), matches) << name << " ~ " << pattern;
    }
}

TEST(FindFiles, ListsMatchingNamesIgnoringCase) {
    TempFolder dir;
    dir.Add("Apps/line1.JXT");
    dir.Add("Apps/Line2.jxt");
    dir.Add("Apps/line1.jxd");
    dir.Add("Apps/line1.V01");
    dir.Add("Apps/sub.jxt/inner");  // a folder that matches the pattern

    EXPECT_EQ(FindFiles(dir.Path() + "\\APPS\\*.jxt"), (std::vector<std::string>{"line1.JXT", "Line2.jxt"}));
    EXPECT_EQ(FindFiles(dir.Path() + "/apps/*.v*"), (std::vector<std::string>{"line1.V01"}));
    EXPECT_EQ(FindFiles(dir.Path() + "/apps/*.jxt", EntryKind::Folders),
              (std::vector<std::string>{"sub.jxt"}));
    EXPECT_EQ(FindFiles(dir.Path() + "/apps/*.jxt", EntryKind::Both).size(), 3u);
    EXPECT_TRUE(FindFiles(dir.Path() + "/missing/*.*").empty());
}

struct TextPathCase {
    const char* name;
    const char* folder;
    const char* result;
};

TEST(MakeFullPath, KeepsDrivesAndNetworkNamesAndPrefixesTheRest) {
    const TextPathCase cases[] = {
        {"c:\\data\\a.hlp", "c:\\app\\", "c:\\data\\a.hlp"},
        {"\\\\server\\a.hlp", "c:\\app\\", "\\\\server\\a.hlp"},
        {"a.hlp", "c:\\app\\", "c:\\app\\a.hlp"},
        {"audit\\trail.log", "C:\\apps\\", "C:\\apps\\audit\\trail.log"},
        {"x\\\\y", "c:\\app\\", "x\\\\y"},
        {"/var/data/a.jxd", "/srv/app/", "/var/data/a.jxd"},
        {"data/a.jxd", "/srv/app/", "/srv/app/data/a.jxd"},
        {"", "c:\\app\\", ""},
    };
    for (const auto& [name, folder, result] : cases) EXPECT_EQ(MakeFullPath(name, folder), result) << name;
}

TEST(WithTrailingSeparator, KeepsTheFolderStyle) {
    EXPECT_EQ(files::WithTrailingSeparator("c:\\app"), "c:\\app\\");
    EXPECT_EQ(files::WithTrailingSeparator("/srv/app"), "/srv/app/");
    EXPECT_EQ(files::WithTrailingSeparator("/srv/app/"), "/srv/app/");
    EXPECT_EQ(files::WithTrailingSeparator(""), "");
}

TEST(StripFolder, CutsTheFolderIgnoringCase) {
    const TextPathCase cases[] = {
        {"C:\\APP\\a.hlp", "c:\\app\\", "a.hlp"},
        {"c:\\app\\help\\a.hlp", "c:\\app\\", "help\\a.hlp"},
        {"d:\\other\\a.hlp", "c:\\app\\", "d:\\other\\a.hlp"},
        {"c:\\ap", "c:\\app\\", "c:\\ap"},
        {"", "c:\\app\\", ""},
    };
    for (const auto& [name, folder, result] : cases) EXPECT_EQ(StripFolder(name, folder), result) << name;
}

TEST(PathParts, FolderAndFileName) {
    const TextPathCase cases[] = {
        // path, its folder, its name
        {"C:\\app\\a.jxt", "C:\\app\\", "a.jxt"},
        {"dir/sub/x", "dir/sub/", "x"},
        {"C:a.jxt", "C:", "a.jxt"},
        {"a.jxt", "", "a.jxt"},
        {"C:\\app\\", "C:\\app\\", ""},
    };
    for (const auto& [path, folder, name] : cases) {
        EXPECT_EQ(FolderOf(path), folder) << path;
        EXPECT_EQ(FileNameOf(path), name) << path;
    }
}

TEST(PathParts, EveryPartOfEveryShapeOfPath) {
    struct Case {
        const char* path;
        const char *folder, *name, *base, *extension;
    };
    for (const Case& c : std::vector<Case>{
             {"plant.jxt", "", "plant.jxt", "plant", "jxt"},  // no folder: the folder is ""
             {"C:\\Data\\", "C:\\Data\\", "", "", ""},        // trailing separator: no name
             {"C:\\Data/x\\plant.JXT", "C:\\Data/x\\", "plant.JXT", "plant", "JXT"},  // both separators
             {"/data/README", "/data/", "README", "README", ""},                      // no extension
             {"C:\\a.d\\abc", "C:\\a.d\\", "abc", "abc", ""},                         // a dot in a folder
             {"C:\\a\\b.c.JXT", "C:\\a\\", "b.c.JXT", "b.c", "JXT"},
             {"line1.", "", "line1.", "line1", ""},
             {".hidden", "", ".hidden", "", "hidden"},
             {"", "", "", "", ""},
         }) {
        EXPECT_EQ(FolderOf(c.path), c.folder) << c.path;
        EXPECT_EQ(FileNameOf(c.path), c.name) << c.path;
        EXPECT_EQ(BaseNameOf(c.path), c.base) << c.path;
        EXPECT_EQ(ExtensionOf(c.path), c.extension) << c.path;
        EXPECT_EQ(WithoutExtension(c.path), std::string(c.folder) + c.base) << c.path;
    }
}

TEST(PathParts, FolderOfANativePathForSystemCalls) {
    const std::pair<const char*, const char*> cases[] = {
        {"/data/apps/line1.jxd", "/data/apps"}, {"/line1.jxd", "/"}, {"line1.jxd", "."}, {"", "."}};
    for (const auto& [path, folder] : cases) EXPECT_EQ(NativeFolderOf(path), folder) << path;
}

}  // namespace
}  // namespace files
