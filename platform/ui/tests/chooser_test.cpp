#include <gtest/gtest.h>

#include "platform/ui/Ui.h"

namespace ui {
namespace {

class ChooserTest : public ::testing::Test {
protected:
    void SetUp() override {
        headless::Clear();
        headless::SetQuiet(true);
    }
    void TearDown() override {
        RemoveHooks();
        headless::Clear();
    }
};

TEST_F(ChooserTest, SeveralFilesOneFileOrCancelled) {
    FileDialogRequest request;
    request.title = "Pick";
    request.initialDir = "C:\\Data\\";
    request.fileName = "C:\\Data\\last.io";
    headless::QueueAnswer(Answer::Files({"C:\\Data\\a.io", "C:\\Data\\b.io"}));
    headless::QueueAnswer(Answer::Text("C:\\Data\\c.io"));
    headless::QueueAnswer(Answer::Text(std::nullopt));
    EXPECT_EQ(GetOpenFileNames(request), (std::vector<std::string>{"C:\\Data\\a.io", "C:\\Data\\b.io"}));
    EXPECT_EQ(GetOpenFileNames(request), std::vector<std::string>{"C:\\Data\\c.io"});
    EXPECT_EQ(GetOpenFileNames(request), std::nullopt);
    EXPECT_EQ(GetOpenFileNames(request), std::nullopt) << "nobody to answer";
    ASSERT_EQ(headless::Log().size(), 4u);
    const Shown& shown = headless::Log()[0];
    EXPECT_EQ(shown.kind, "OpenFiles");
    EXPECT_EQ(shown.prompt, "C:\\Data\\last.io");
    EXPECT_EQ(shown.title, "Pick");
    EXPECT_EQ(shown.folder, "C:\\Data\\");
}

TEST_F(ChooserTest, FolderBrowserIsLoggedAndAnswered) {
    FolderBrowseRequest request{"Choose a folder", "C:\\Pop\\"};
    headless::QueueAnswer(Answer::Text("C:\\Other"));
    EXPECT_EQ(BrowseForFolder(request), "C:\\Other");
    EXPECT_EQ(BrowseForFolder(request), std::nullopt);
    ASSERT_EQ(headless::Log().size(), 2u);
    EXPECT_EQ(headless::Log()[0].kind, "BrowseFolder");
    EXPECT_EQ(headless::Log()[0].prompt, "Choose a folder");
    EXPECT_EQ(headless::Log()[0].folder, "C:\\Pop\\");
}

TEST_F(ChooserTest, InstalledHooksAnswerInstead) {
    Hooks hooks;
    hooks.openFiles = [](const FileDialogRequest& r) { return std::vector<std::string>{r.initialDir + "x"}; };
    hooks.browseForFolder = [](const FolderBrowseRequest& r) { return r.startFolder + "sub"; };
    InstallHooks(hooks);
    FileDialogRequest files;
    files.initialDir = "D:\\";
    EXPECT_EQ(GetOpenFileNames(files), std::vector<std::string>{"D:\\x"});
    EXPECT_EQ(BrowseForFolder({"t", "E:\\"}), "E:\\sub");
    EXPECT_TRUE(headless::Log().empty());
}

}  // namespace
}  // namespace ui
