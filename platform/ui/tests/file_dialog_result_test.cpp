#include <gtest/gtest.h>

#include "platform/ui/FileDialogResult.h"

namespace {

using ui::SeveralNamesFolder;

TEST(FileDialogResult, TheChosenPathsGiveTheFolderAndTheNamesFromOne) {
    struct Case {
        std::vector<std::string> paths;
        SeveralNamesFolder form;
        std::string folder;
        std::vector<std::string> names;
        std::string first;
    };
    const Case cases[] = {
        {{"C:\\data\\a.txt"},
         SeveralNamesFolder::WithoutSeparator,
         "C:\\data\\",
         {"", "a.txt"},
         "C:\\data\\a.txt"},
        {{"C:\\data\\a.txt", "C:\\data\\b.txt"},
         SeveralNamesFolder::WithoutSeparator,
         "C:\\data",
         {"", "a.txt", "b.txt"},
         "C:\\data\\a.txt"},
        {{"/m/c.mrg", "/m/a.mrg"},
         SeveralNamesFolder::WithoutSeparator,
         "/m",
         {"", "c.mrg", "a.mrg"},
         "/m/c.mrg"},
        {{"/logs/a.log", "/logs/b.log"},
         SeveralNamesFolder::WithSeparator,
         "/logs/",
         {"", "a.log", "b.log"},
         "/logs/a.log"},
        // The root keeps its separator, so that it still names a folder.
        {{"/a", "/b"}, SeveralNamesFolder::WithoutSeparator, "/", {"", "a", "b"}, "/a"},
        // A name without a folder stays a name, not a name in the root.
        {{"plain.txt"}, SeveralNamesFolder::WithoutSeparator, "", {"", "plain.txt"}, "plain.txt"},
    };
    for (const Case& c : cases) {
        const ui::FileDialogResult result = ui::ResultOfChosenPaths(c.paths, c.form);
        EXPECT_FALSE(result.Cancelled);
        EXPECT_EQ(result.Count, static_cast<int32_t>(c.paths.size()));
        EXPECT_EQ(result.Path, c.folder);
        EXPECT_EQ(result.FileNames, c.names);
        EXPECT_EQ(ui::FirstChosenPath(result), c.first);
    }
}

TEST(FileDialogResult, NoPathsAreACancelWithNothingChosen) {
    const ui::FileDialogResult result = ui::ResultOfChosenPaths({}, SeveralNamesFolder::WithSeparator);
    EXPECT_TRUE(result.Cancelled);
    EXPECT_EQ(result.Count, 0);
    EXPECT_TRUE(result.FileNames.empty());
    EXPECT_EQ(result.Path, "");
    EXPECT_EQ(ui::FirstChosenPath(result), "");
}

}  // namespace
