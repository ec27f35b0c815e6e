// A popup's save killed at each of its file steps in turn (every write, flush, rename and delete),
// then the next save to its end, by another program that opens the popup first or by one that saves
// a popup it built without opening it: the popup is the one saved last, and nothing the killed save
// wrote under a temporary name is left beside it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "platform/fs/File.h"
#include "popup/PopupClass.h"
#include "popup/tests/PopupFixtures.h"
#include "testing/FileStepFaults.h"
#include "testing/TempFolder.h"

namespace {

class KilledPopupSaveTest : public ::testing::TestWithParam<bool> {
protected:
    KilledPopupSaveTest() { setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1); }
    ~KilledPopupSaveTest() override { unsetenv("XDG_DATA_HOME"); }

    // The popup DEFECTS with one answer of `value`; opened from its files first when `open`.
    int SaveDefects(const std::string& value, bool open) const {
        popup::PopupClass popup;
        popup.setPopupPath(folder.path().string());
        popup.setDataSource("DEFECTS");
        if (open) {
            popup.OpenPopup();
            popup.Items()
                ->Item(vb::Variant(int32_t{1}))
                ->Values()
                ->Item(vb::Variant(int32_t{1}))
                ->setValue(value);
        } else {
            popuptest::Build(popup, "Defects", {"Defect"}, {{"Description", 20}}, {{"01", {value}}});
        }
        popuptest::Save(popup);
        return 0;
    }
    std::string SavedValue() const {
        popup::PopupClass popup;
        popup.setPopupPath(folder.path().string());
        popup.setDataSource("DEFECTS");
        popup.OpenPopup();
        return popup.Items()->Item(vb::Variant(int32_t{1}))->Values()->Item(vb::Variant(int32_t{1}))->Value();
    }
    std::vector<std::string> Temporaries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with(files::kWholeFileTempPrefix)) names.push_back(name);
        }
        return names;
    }
    std::map<std::string, std::string> Files() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            if (entry.is_regular_file())
                files[entry.path().filename().string()] = popuptest::ReadBytes(entry.path());
        return files;
    }
    void Restore(const std::map<std::string, std::string>& files) const {
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            if (entry.is_regular_file() && !files.contains(entry.path().filename().string()))
                std::filesystem::remove(entry.path());
        for (const auto& [name, bytes] : files) folder.Write(name, bytes);
    }

    jxtest::TempFolder folder;
};

TEST_P(KilledPopupSaveTest, TheNextSaveRemovesWhatAKilledOneLeft) {
    const bool opens = GetParam();
    SaveDefects("Old", false);
    const std::map<std::string, std::string> start = Files();
    int leftSomething = 0;
    const int steps = jxtest::ForEachStep(
        jxtest::StepFault::Kill, 0, [&] { return SaveDefects("Killed", true); },
        [&](int k, const jxtest::ChildEnd& end) {
            if (!end.reached) return;
            ASSERT_TRUE(end.killed) << k;
            leftSomething += !Temporaries().empty();
            const jxtest::ChildEnd next = jxtest::RunWithStepFault(
                0, jxtest::StepFault::Kill, 0, [&] { return SaveDefects("Next", opens); });
            EXPECT_EQ(next.result, 0) << "killed at step " << k;
            EXPECT_EQ(SavedValue(), "Next") << "killed at step " << k;
            EXPECT_EQ(Temporaries(), std::vector<std::string>{})
                << "killed at step " << k << ": " << ::testing::PrintToString(Temporaries());
            Restore(start);
        });
    EXPECT_GT(steps, 10);
    EXPECT_GT(leftSomething, 0);
}

INSTANTIATE_TEST_SUITE_P(NextSave, KilledPopupSaveTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "OpensThePopupFirst" : "SavesWithoutOpening";
                         });

}  // namespace
