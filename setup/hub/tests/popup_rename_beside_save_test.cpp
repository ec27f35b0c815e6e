// The hub renaming a popup while a popup editor saves it, each a program of its own (a forked copy
// of the test): a save held before its exchange keeps the rename waiting, and the popup moves to its
// new name with the answers saved; a rename under way keeps the save waiting, and the save then
// finds its popup gone from its name, says so and writes nothing. A rename after a save killed on
// the way moves the popup whole, as it was or as the save made it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/fs/File.h"
#include "platform/vb/Error.h"
#include "popup/PopupClass.h"
#include "popup/tests/PopupFixtures.h"
#include "setup/hub/FileRename.h"
#include "testing/FileStepFaults.h"
#include "testing/ForkedProcess.h"
#include "testing/TempFolder.h"

namespace {

using namespace std::chrono_literals;

constexpr int kSaved = 0, kRefusedAsRenamed = 3, kOtherFailure = 4, kNoGo = 7;

class PopupRenameBesideSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("XDG_DATA_HOME", (temp / "trash").c_str(), 1);
        ui::headless::SetQuiet(true);
        popup::PopupClass popup;
        Name(popup, "DEFECTS");
        popuptest::Build(popup, "Defects", {"Defect"}, {{"Description", 20}}, {{"01", {"Old"}}});
        popuptest::Save(popup);
    }
    void TearDown() override { unsetenv("XDG_DATA_HOME"); }

    std::string Folder() const { return temp.path().string() + "/"; }
    void Name(popup::PopupClass& popup, const std::string& name) const {
        popup.setPopupPath(temp.path().string());
        popup.setDataSource(name);
    }
    std::string Answer(const std::string& name) const {
        popup::PopupClass popup;
        Name(popup, name);
        popup.OpenPopup();
        return popup.Items()->Item(vb::Variant(int32_t{1}))->Values()->Item(vb::Variant(int32_t{1}))->Value();
    }
    std::vector<std::string> FilesNamed(const std::string& stem) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(temp.path()))
            if (entry.path().stem() == stem) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string Marker(const std::string& name) const { return (temp / (name + ".marker")).string(); }
    void Mark(const std::string& name) const { std::ofstream(Marker(name)) << name << "\n"; }
    bool WaitFor(const std::string& name) const {
        const auto until = std::chrono::steady_clock::now() + 20s;
        while (!std::filesystem::exists(Marker(name)))
            if (std::chrono::steady_clock::now() > until)
                return false;
            else
                std::this_thread::sleep_for(1ms);
        return true;
    }
    // The hub's rename of DEFECTS to NEWNAME; 0 when it says done. `beforeFirstMove` runs once, as
    // the first file is about to move.
    int Rename(const std::function<void()>& beforeFirstMove = {}) const {
        jxsetup::RenameServices services = jxsetup::DefaultRenameServices(nullptr);
        const auto move = services.move;
        auto first = std::make_shared<bool>(true);
        services.move = [=](const std::string& from, const std::string& to) {
            if (std::exchange(*first, false) && beforeFirstMove) beforeFirstMove();
            move(from, to);
        };
        return jxsetup::ConfirmRename(Folder(), "DEFECTS.YPT", "NEWNAME", services) ? 0 : 1;
    }

    jxtest::TempFolder temp;
};

TEST_F(PopupRenameBesideSaveTest, ASaveHeldBeforeItsExchangeIsMovedWholeToTheNewName) {
    jxtest::Forked save([&](const std::function<void()>& ready) {
        popup::PopupClass popup;
        Name(popup, "DEFECTS");
        popup.OpenPopup();
        popup.Items()
            ->Item(vb::Variant(int32_t{1}))
            ->Values()
            ->Item(vb::Variant(int32_t{1}))
            ->setValue("New");
        popup.WriteTemplate();
        popup.SavePopup();
        popuptest::WriteTree(popup, *popup.Items());
        popup.MakeIndex();
        ready();
        if (!WaitFor("exchange")) return kNoGo;
        popup.SaveClose();
        return kSaved;
    });
    ASSERT_TRUE(save.Ready());
    jxtest::Forked rename([&](const std::function<void()>&) {
        Mark("renaming");
        return Rename();
    });
    ASSERT_TRUE(WaitFor("renaming"));
    std::this_thread::sleep_for(200ms);  // the rename waits for the save's lock meanwhile
    Mark("exchange");
    EXPECT_EQ(save.Wait(), kSaved);
    EXPECT_EQ(rename.Wait(), 0);

    EXPECT_EQ(FilesNamed("DEFECTS"), std::vector<std::string>{});
    EXPECT_EQ(FilesNamed("NEWNAME"),
              (std::vector<std::string>{"NEWNAME.INF", "NEWNAME.YPD", "NEWNAME.YPI", "NEWNAME.YPT"}));
    EXPECT_EQ(Answer("NEWNAME"), "New");
}

TEST_F(PopupRenameBesideSaveTest, ASaveOfAPopupRenamedMeanwhileSaysSoAndWritesNothing) {
    jxtest::Forked save([&](const std::function<void()>& ready) {
        popup::PopupClass popup;
        Name(popup, "DEFECTS");
        popup.OpenPopup();
        popup.Items()
            ->Item(vb::Variant(int32_t{1}))
            ->Values()
            ->Item(vb::Variant(int32_t{1}))
            ->setValue("New");
        ready();
        if (!WaitFor("save")) return kNoGo;
        try {
            popuptest::Save(popup);
        } catch (const vb::Error& e) {
            return e.Description().find("renamed or removed") != std::string::npos ? kRefusedAsRenamed
                                                                                   : kOtherFailure;
        }
        return kSaved;
    });
    ASSERT_TRUE(save.Ready());
    jxtest::Forked rename([&](const std::function<void()>&) {
        return Rename([&] {
            Mark("moving");
            WaitFor("move");
        });
    });
    ASSERT_TRUE(WaitFor("moving"));
    Mark("save");
    std::this_thread::sleep_for(200ms);  // the save waits for the rename's locks meanwhile
    Mark("move");
    EXPECT_EQ(rename.Wait(), 0);
    EXPECT_EQ(save.Wait(), kRefusedAsRenamed);

    EXPECT_EQ(FilesNamed("DEFECTS"), std::vector<std::string>{});
    EXPECT_EQ(FilesNamed("NEWNAME"),
              (std::vector<std::string>{"NEWNAME.INF", "NEWNAME.YPD", "NEWNAME.YPI", "NEWNAME.YPT"}));
    EXPECT_EQ(Answer("NEWNAME"), "Old");
}

TEST_F(PopupRenameBesideSaveTest, ARenameAfterASaveKilledAtEachStepMovesThePopupWhole) {
    const std::vector<std::string> whole = {"NEWNAME.INF", "NEWNAME.YPD", "NEWNAME.YPI", "NEWNAME.YPT"};
    const std::string start = temp.path().string() + ".start";
    std::filesystem::copy(temp.path(), start, std::filesystem::copy_options::recursive);
    int old = 0, made = 0;
    const int steps = jxtest::ForEachStep(
        jxtest::StepFault::Kill, 0,
        [&] {
            popup::PopupClass popup;
            Name(popup, "DEFECTS");
            popup.OpenPopup();
            popup.Items()
                ->Item(vb::Variant(int32_t{1}))
                ->Values()
                ->Item(vb::Variant(int32_t{1}))
                ->setValue("New");
            popuptest::Save(popup);
            return kSaved;
        },
        [&](int k, const jxtest::ChildEnd& end) {
            if (!end.reached) return;
            ASSERT_TRUE(end.killed) << k;
            EXPECT_EQ(Rename(), 0) << "killed at step " << k;
            std::vector<std::string> left;
            for (const std::string& name : FilesNamed("DEFECTS"))
                if (name.ends_with(".YPT") || name.ends_with(".YPD") || name.ends_with(".YPI") ||
                    name.ends_with(".INF"))
                    left.push_back(name);
            EXPECT_EQ(left, std::vector<std::string>{}) << "killed at step " << k;
            std::vector<std::string> moved;
            for (const std::string& name : FilesNamed("NEWNAME")) moved.push_back(name);
            EXPECT_EQ(moved, whole) << "killed at step " << k;
            const std::string answer = Answer("NEWNAME");
            EXPECT_TRUE(answer == "Old" || answer == "New") << "killed at step " << k << ": " << answer;
            old += answer == "Old";
            made += answer == "New";
            std::filesystem::remove_all(temp.path());
            std::filesystem::copy(start, temp.path(), std::filesystem::copy_options::recursive);
        });
    std::filesystem::remove_all(start);
    EXPECT_GT(steps, 10);
    EXPECT_GT(old, 0);
    EXPECT_GT(made, 0);
}

}  // namespace
