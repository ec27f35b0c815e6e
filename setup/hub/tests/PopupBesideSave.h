#pragma once
// The popup DEFECTS (one answer, "Old") in a folder of its own, for the hub's rename and removal
// run beside a popup editor's save, each a program of its own (a forked copy of the test) that
// waits at a marker file the test makes.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"
#include "popup/PopupClass.h"
#include "popup/tests/PopupFixtures.h"
#include "testing/FileStepFaults.h"
#include "testing/TempFolder.h"

namespace hubtest {

// What a forked save ends with.
inline constexpr int kSaved = 0, kRefusedAsRenamed = 3, kOtherFailure = 4, kNoGo = 7;

class PopupBesideSaveTest : public ::testing::Test {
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
    // DEFECTS opened from its files, its answer changed to "New" in memory.
    void OpenAndEdit(popup::PopupClass& popup) const {
        Name(popup, "DEFECTS");
        popup.OpenPopup();
        popup.Items()
            ->Item(vb::Variant(int32_t{1}))
            ->Values()
            ->Item(vb::Variant(int32_t{1}))
            ->setValue("New");
    }
    // A forked save of DEFECTS changed to "New": its files written under their working names, then
    // held before its exchange until the marker "exchange" is there.
    int SaveHeldBeforeExchange(const std::function<void()>& ready) const {
        popup::PopupClass popup;
        OpenAndEdit(popup);
        popup.WriteTemplate();
        popup.SavePopup();
        popuptest::WriteTree(popup, *popup.Items());
        popup.MakeIndex();
        ready();
        if (!WaitFor("exchange")) return kNoGo;
        popup.SaveClose();
        return kSaved;
    }
    // A forked save of DEFECTS changed to "New", begun once the marker "save" is there: kSaved, or
    // how it was refused.
    int SaveOnceMarked(const std::function<void()>& ready) const {
        popup::PopupClass popup;
        OpenAndEdit(popup);
        ready();
        if (!WaitFor("save")) return kNoGo;
        return SaveOrRefusal(popup);
    }
    // A save of DEFECTS changed to "New" killed at each of its steps in turn, each from the folder as
    // it stood before: `afterKill(k)` looks at what the kill at step k left, then the folder is put
    // back. Returns the number of steps the save took.
    int ForEachKilledSave(const std::function<void(int)>& afterKill) {
        const std::string start = temp.path().string() + ".start";
        std::filesystem::copy(temp.path(), start, std::filesystem::copy_options::recursive);
        const int steps = jxtest::ForEachStep(
            jxtest::StepFault::Kill, 0,
            [&] {
                popup::PopupClass popup;
                OpenAndEdit(popup);
                popuptest::Save(popup);
                return kSaved;
            },
            [&](int k, const jxtest::ChildEnd& end) {
                if (!end.reached) return;
                ASSERT_TRUE(end.killed) << k;
                afterKill(k);
                std::filesystem::remove_all(temp.path());
                std::filesystem::copy(start, temp.path(), std::filesystem::copy_options::recursive);
            });
        std::filesystem::remove_all(start);
        return steps;
    }
    // The save of `popup` to its end: kSaved, or how it was refused.
    static int SaveOrRefusal(popup::PopupClass& popup) {
        try {
            popuptest::Save(popup);
        } catch (const vb::Error& e) {
            return e.Description().find("renamed or removed") != std::string::npos ? kRefusedAsRenamed
                                                                                   : kOtherFailure;
        }
        return kSaved;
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
    // The files of the popup `stem` under their own names (no working or aside names).
    std::vector<std::string> SetFilesNamed(const std::string& stem) const {
        std::vector<std::string> names;
        for (const std::string& name : FilesNamed(stem))
            if (name.ends_with(".YPT") || name.ends_with(".YPD") || name.ends_with(".YPI") ||
                name.ends_with(".INF"))
                names.push_back(name);
        return names;
    }
    std::string Marker(const std::string& name) const { return (temp / (name + ".marker")).string(); }
    void Mark(const std::string& name) const { std::ofstream(Marker(name)) << name << "\n"; }
    bool WaitFor(const std::string& name) const {
        using namespace std::chrono_literals;
        const auto until = std::chrono::steady_clock::now() + 20s;
        while (!std::filesystem::exists(Marker(name)))
            if (std::chrono::steady_clock::now() > until)
                return false;
            else
                std::this_thread::sleep_for(1ms);
        return true;
    }

    jxtest::TempFolder temp;
};

}  // namespace hubtest
