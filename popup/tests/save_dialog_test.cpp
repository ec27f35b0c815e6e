#include <gtest/gtest.h>

#include "platform/ui/Ui.h"
#include "popup/SaveDialog.h"

namespace {

TEST(SaveDialog, AChoiceGivesFolderAndNameAndCancelGivesNothing) {
    ui::headless::Clear();
    ui::headless::SetQuiet(true);
    ui::headless::QueueAnswer(ui::Answer::Text("/data/popups/COLOURS.xlsx"));
    const auto chosen =
        popup::ShowSave(0, "COLOURS", "Export", "/data", "Excel Workbook (*.xlsx)|*.xlsx", "xlsx", false);
    EXPECT_FALSE(chosen.Cancelled);
    EXPECT_EQ(chosen.FileCount, 1);
    ASSERT_EQ(chosen.FileNames.size(), 2u);
    EXPECT_EQ(chosen.FileNames[1], "COLOURS.xlsx");
    EXPECT_EQ(chosen.Folder, "/data/popups/");
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    EXPECT_EQ(ui::headless::Log()[0].kind, "SaveFile");
    EXPECT_EQ(ui::headless::Log()[0].title, "Export");

    ui::headless::QueueAnswer(ui::Answer::Text(std::nullopt));
    const auto cancelled = popup::ShowSave(0, "COLOURS", "Export", "", "", "", false);
    EXPECT_TRUE(cancelled.Cancelled);
    EXPECT_EQ(cancelled.FileCount, 0);
    EXPECT_TRUE(cancelled.FileNames.empty());
    EXPECT_EQ(cancelled.Folder, "");
    ui::headless::Clear();
    ui::headless::SetQuiet(false);
}

TEST(SaveDialog, TheRequestCarriesOwnerCentringAndDefaultName) {
    ui::FileDialogRequest seen;
    ui::Hooks hooks;
    hooks.saveFile = [&](const ui::FileDialogRequest& r) -> std::optional<std::string> {
        seen = r;
        return "C:\\Pop\\A.xlsx";
    };
    ui::InstallHooks(hooks);
    const auto chosen =
        popup::ShowSave(77, "A", "T", "C:\\Pop", "Excel Workbook (*.xlsx)|*.xlsx", "xlsx", true);
    ui::RemoveHooks();
    EXPECT_EQ(seen.owner, 77u);
    EXPECT_TRUE(seen.centreOnOwner);
    EXPECT_EQ(seen.fileName, "A");
    EXPECT_EQ(seen.filter, "Excel Workbook (*.xlsx)|*.xlsx");
    EXPECT_FALSE(seen.mustExist);
    EXPECT_EQ(chosen.Folder, "C:\\Pop\\");
    EXPECT_EQ(chosen.FileNames[1], "A.xlsx");
}

}  // namespace
