/*
 * Checks how the file dialogs turn a request into a call of the installed hook, and the hook's
 * answer into Count, Path and FileNames. No real dialog opens, because the hooks stand in for the
 * user and can record what was asked.
 */
#include <string>
#include <vector>

#include "merge/qt/FileDialogs.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"
#include "testing/QtTesting.h"

namespace jxmerge::testing {
namespace {

// Hooks outlive the test that installs them and capture its local variables by reference, so
// TearDown has to remove them before another test can call into dead objects.
class FileDialogsTest : public ::testing::Test {
protected:
    void SetUp() override { ui::headless::Clear(); }
    void TearDown() override { ui::RemoveHooks(); }
};

TEST_F(FileDialogsTest, OneThreeOrNoFiles) {
    struct Case {
        std::optional<std::vector<std::string>> chosen;
        int16_t count;
        std::string path;
        std::vector<std::string> names;
    };
    // The result has two shapes. One file gives a path with its closing slash, several give the
    // folder without it. In both, entry 0 of the names is empty and the files follow from entry 1
    // in the order chosen. A cancelled dialog gives no entries at all, not even the empty one.
    const std::vector<Case> cases = {
        {std::vector<std::string>{"/m/a.mrg"}, 1, "/m/", {"", "a.mrg"}},
        {std::vector<std::string>{"/m/c.mrg", "/m/a.mrg", "/m/b.mrg"},
         3,
         "/m",
         {"", "c.mrg", "a.mrg", "b.mrg"}},
        {std::nullopt, 0, "", {}},
    };
    for (const Case& c : cases) {
        ui::Hooks hooks;
        hooks.openFiles = [&](const ui::FileDialogRequest&) { return c.chosen; };
        ui::InstallHooks(hooks);
        const qt::FileDialogResult result = qt::ShowOpen(0, "x", "Title", "/m/", "(a)|*.a", "a", false);
        EXPECT_EQ(result.Count, c.count);
        EXPECT_EQ(result.Path, c.path);
        EXPECT_EQ(result.FileNames, c.names);
        EXPECT_EQ(result.Cancelled, !c.chosen.has_value());
    }
    // The hook of the last case is still installed, so this dialog is cancelled too and the first
    // path comes back empty.
    EXPECT_EQ(qt::FirstChosenPath(qt::ShowOpen(0, "", "", "", "", "", false)), "");
}

TEST_F(FileDialogsTest, MoreThanTwoHundredNamesRaiseAnIndexError) {
    ui::Hooks hooks;
    hooks.openFiles = [](const ui::FileDialogRequest&) {
        // 201 names is one more than the limit; the same path may repeat, since only the number
        // matters here.
        return std::optional<std::vector<std::string>>(std::vector<std::string>(201, "/m/a.mrg"));
    };
    ui::InstallHooks(hooks);
    try {
        qt::ShowOpen(0, "", "", "", "", "", false);
        FAIL() << "no error";
    } catch (const vb::Error& e) {
        // 9 is Visual Basic's "Subscript out of range".
        EXPECT_EQ(e.Number(), 9);
    }
}

TEST_F(FileDialogsTest, TheRequestCarriesTheCentringAndThePrompts) {
    std::vector<ui::FileDialogRequest> asked;
    ui::Hooks hooks;
    hooks.openFiles = [&](const ui::FileDialogRequest& r) {
        asked.push_back(r);
        // An empty optional means the user cancelled. The request has been recorded by then, which
        // is what this test looks at.
        return std::optional<std::vector<std::string>>();
    };
    hooks.saveFile = [&](const ui::FileDialogRequest& r) {
        asked.push_back(r);
        return std::optional<std::string>("/m/b.mrg");
    };
    ui::InstallHooks(hooks);
    qt::ShowOpen(7, "a", "Open", "/m/", "(m)|*.mrg", "mrg", true);
    const qt::FileDialogResult saved = qt::ShowSave(7, "b", "Save", "/m/", "(m)|*.mrg", "mrg", false);
    // Folder and name from the result must join to exactly the path the hook returned.
    EXPECT_EQ(qt::FirstChosenPath(saved), "/m/b.mrg");
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_TRUE(asked[0].centreOnOwner);
    EXPECT_EQ(asked[0].owner, 7u);
    // The open dialog also accepts the name of a file that does not exist.
    EXPECT_FALSE(asked[0].mustExist);
    EXPECT_EQ(asked[0].fileName, "a");
    EXPECT_FALSE(asked[1].centreOnOwner);
    EXPECT_TRUE(asked[1].overwritePrompt);
    EXPECT_EQ(asked[1].defaultExt, "mrg");
}

}  // namespace
}  // namespace jxmerge::testing
