#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/fs/File.h"
#include "platform/ui/Ui.h"
#include "setup/hub/DirClass.h"
#include "setup/hub/tests/HubTestSupport.h"

namespace {

using jxsetup::DirRow;
using jxsetup::SaveChoice;

// The editor window as the model sees it: a caption box and grid rows with their row data.
class FakeEditor : public jxsetup::DirEditorView {
public:
    jxsetup::DirClass* dir = nullptr;
    std::string caption;
    struct GridRow {
        DirRow row;
        int data;
        bool red;
    };
    std::vector<GridRow> rows;
    bool saveEnabled = false;
    int shown = 0;
    std::optional<SaveChoice> saveAnswer;
    std::string saveDefault, saveFolder;

    std::string CaptionText() const override { return caption; }
    void SetCaptionText(const std::string& text) override {
        caption = text;
        dir->setChangeFlag(true);
    }
    void FocusCaption() override {}
    int RowCount() const override { return static_cast<int>(rows.size()); }
    DirRow Row(int row) const override { return rows.at(static_cast<size_t>(row - 1)).row; }
    void AddRow(const DirRow& row, int rowData, bool missing) override {
        rows.push_back({row, rowData, missing});
    }
    void AutoSizeColumns() override {}
    void SelectCell(int, int) override {}
    void SetSaveEnabled(bool enabled) override { saveEnabled = enabled; }
    void ShowModal() override { ++shown; }
    std::optional<SaveChoice> ShowSave(const std::string& defaultName, const std::string& folder) override {
        saveDefault = defaultName;
        saveFolder = folder;
        return saveAnswer;
    }
};

class DirClassTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
        editor_.dir = &dir_;
    }
    void TearDown() override { ui::headless::SetQuiet(false); }
    std::string Folder() const { return hubtest::Folder(temp_); }

    jxtest::TempFolder temp_;
    FakeEditor editor_;
    jxsetup::DirClass dir_{editor_};
};

TEST_F(DirClassTest, LoadingAnExistingListMarksMissingTemplatesAndTakesFoundTitles) {
    hubtest::WriteApplication(temp_, "LINE1", "Current Title");
    temp_.Write("plant.dir", jxsetup::DirFileText("Plant", {{"Old", "R (Read Only)", Folder() + "line1.jxt"},
                                                            {"Gone", "W", Folder() + "none.jxt"}}));
    dir_.Load_DIR(Folder() + "plant.dir");
    EXPECT_EQ(dir_.Filename(), "plant.dir");
    EXPECT_EQ(dir_.Path(), Folder());
    EXPECT_EQ(editor_.caption, "Plant");
    EXPECT_FALSE(dir_.ChangeFlag());
    EXPECT_TRUE(editor_.saveEnabled);  // set by the caption box and left so
    ASSERT_EQ(editor_.rows.size(), 2u);
    EXPECT_EQ(editor_.rows[0].row.title, "Current Title");
    EXPECT_EQ(editor_.rows[0].row.access, "R (Read Only)");
    EXPECT_FALSE(editor_.rows[0].red);
    EXPECT_EQ(editor_.rows[1].row.title, "Gone");
    EXPECT_TRUE(editor_.rows[1].red);
    EXPECT_EQ(editor_.shown, 1);
}

TEST_F(DirClassTest, AddRefusesADuplicateInOtherCaseAndAddsTheOthersInOrder) {
    const std::string a = hubtest::WriteApplication(temp_, "A", "Alpha");
    const std::string b = hubtest::WriteApplication(temp_, "B", "Beta");
    const std::string c = hubtest::WriteApplication(temp_, "C", "Gamma");
    dir_.Load_DIR(Folder());
    dir_.AddEntry(a);
    ui::headless::Clear();
    for (const std::string& path : {b, std::string(Folder()) + "a.jxt", c}) dir_.AddEntry(path);
    EXPECT_EQ(hubtest::Messages().size(), 1u);
    EXPECT_EQ(ui::headless::Log().at(0).title, "File Exists");
    ASSERT_EQ(editor_.rows.size(), 3u);
    EXPECT_EQ(editor_.rows[1].row.title, "Beta");
    EXPECT_EQ(editor_.rows[2].row.title, "Gamma");
    EXPECT_EQ(editor_.rows[2].data, 3);
}

TEST_F(DirClassTest, AddOfAMissingTemplateIsRefused) {
    dir_.Load_DIR(Folder());
    dir_.AddEntry(Folder() + "none.jxt");
    EXPECT_EQ(hubtest::Messages(),
              std::vector<std::string>{"Invalid Filename, or file does not exist, Add operation canceled"});
    EXPECT_EQ(dir_.getDirEntries().Count(), 0);
}

TEST_F(DirClassTest, ValidateNamesABlankCaptionThenAnEmptyList) {
    dir_.Load_DIR(Folder());
    EXPECT_FALSE(dir_.Save());
    editor_.caption = "Cap";
    EXPECT_FALSE(dir_.Save());
    EXPECT_EQ(hubtest::Messages(),
              (std::vector<std::string>{
                  "Dir File Caption cannot be blank",
                  "Dir File cannot have 0 File Entries. Please enter at least one Template."}));
}

TEST_F(DirClassTest, NewListSavedAsIntoTheChosenFolderThenSavedInPlace) {
    const std::string a = hubtest::WriteApplication(temp_, "A", "Alpha");
    std::filesystem::create_directories(temp_ / "other");
    dir_.Load_DIR(Folder());
    editor_.caption = "My List";
    dir_.AddEntry(a);
    editor_.saveAnswer = SaveChoice{Folder() + "other/", "mine"};
    ASSERT_TRUE(dir_.Save());
    EXPECT_EQ(editor_.saveDefault, "My List");
    EXPECT_EQ(editor_.saveFolder, Folder());
    EXPECT_TRUE(files::exists(Folder() + "other/mine.DIR"));
    EXPECT_FALSE(dir_.NewFlag());
    EXPECT_FALSE(dir_.ChangeFlag());
    EXPECT_FALSE(editor_.saveEnabled);

    editor_.saveAnswer.reset();  // a second Save As would be cancelled
    editor_.caption = "Renamed";
    ASSERT_TRUE(dir_.Save());
    EXPECT_NE(files::ReadAllBytes(Folder() + "other/mine.DIR").find("= Renamed"), std::string::npos);
}

TEST_F(DirClassTest, SaveOrderIsTheGridOrder) {
    const std::string a = hubtest::WriteApplication(temp_, "A", "Alpha");
    const std::string b = hubtest::WriteApplication(temp_, "B", "Beta");
    temp_.Write("l.dir", jxsetup::DirFileText("L", {{"", "W", a}, {"", "W", b}}));
    dir_.Load_DIR(Folder() + "l.dir");
    std::swap(editor_.rows[0], editor_.rows[1]);  // a drag
    ASSERT_TRUE(dir_.Save());
    const std::string text = files::ReadAllBytes(Folder() + "l.dir");
    EXPECT_LT(text.find("Beta"), text.find("Alpha"));
}

TEST_F(DirClassTest, FailedWriteKeepsTheOldFileAndTheChangeFlag) {
    const std::string a = hubtest::WriteApplication(temp_, "A", "Alpha");
    const std::string old = jxsetup::DirFileText("L", {{"", "W", a}});
    temp_.Write("l.dir", old);
    dir_.Load_DIR(Folder() + "l.dir");
    editor_.caption = "Changed";
    dir_.setChangeFlag(true);
    files::SetWriteFaultForTesting(ENOSPC);
    const bool saved = dir_.Save();
    files::SetWriteFaultForTesting(0);
    EXPECT_FALSE(saved);
    EXPECT_TRUE(dir_.ChangeFlag());
    EXPECT_TRUE(editor_.saveEnabled);
    EXPECT_EQ(files::ReadAllBytes(Folder() + "l.dir"), old);
    ASSERT_EQ(hubtest::Messages().size(), 1u);
    EXPECT_NE(hubtest::Messages()[0].find(Folder() + "l.dir"), std::string::npos);
}

}  // namespace
