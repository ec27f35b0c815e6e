// A viewer's save of a new view killed at each of its file steps in turn (every write, flush, rename
// and delete), and after each kill the application opened as an export opens it: every view the
// directory lists loads from its file and runs, the new one too when it is listed; otherwise it is
// simply not there. The save run again to its end then lists it.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "select/tests/WizardFlowFixture.h"
#include "testing/FileStepFaults.h"
#include "testing/ForkedProcess.h"

namespace jxselect::testing {
namespace {

// What an export of each listed view found, as the forked opener tells it.
enum Found { kAbsent = 0, kListedAndLoads = 1, kListedWithoutItsView = 2, kOldViewLost = 3, kRunFailed = 4 };

class ViewSaveKilledTest : public WizardFlowFixture {
protected:
    std::map<std::string, std::string> Folder() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(temp.path()))
            if (entry.is_regular_file())
                files[entry.path().filename().string()] = temp.Read(entry.path().filename().string());
        return files;
    }
    void Restore(const std::map<std::string, std::string>& files) const {
        for (const auto& entry : std::filesystem::directory_iterator(temp.path()))
            if (entry.is_regular_file() && !files.contains(entry.path().filename().string()))
                std::filesystem::remove(entry.path());
        for (const auto& [name, bytes] : files) temp.Write(name, bytes);
    }
    int SaveNewView() {
        flow->SetSaveName("NEWV");
        flow->ClickSaveView();
        return CurrentView().CurrentViewName == "NEWV" ? 0 : 1;
    }
    // Opened in a program of its own, as an export opens it, each listed view loaded and run.
    int Export() {
        jxtest::Forked exporter([&](const std::function<void()>&) {
            ResetViewStateForTesting();
            Open();
            jxaccess::JXaccess& access = RequireAccess();
            access.LoadViewsDirectory();
            std::vector<std::string> listed;
            for (const jxaccess::ViewPtr& view : *access.Views()) listed.push_back(view->Name());
            for (const char* old : {"Alpha", "Beta", "Gamma"})
                if (std::find(listed.begin(), listed.end(), old) == listed.end()) return int{kOldViewLost};
            bool newListed = false;
            for (const std::string& name : listed) {
                try {
                    select->LoadView(name);
                    select->Refresh(std::make_shared<jxrep::JxRepository>(), false);
                } catch (const vb::Error& e) {
                    const bool notFound = e.Description().find("not found") != std::string::npos;
                    return int{notFound ? kListedWithoutItsView : kRunFailed};
                }
                if (CurrentView().ReportFooter != "footer of " + name) return int{kRunFailed};
                newListed = newListed || name == "NEWV";
            }
            return int{newListed ? kListedAndLoads : kAbsent};
        });
        return exporter.Wait();
    }
};

TEST_F(ViewSaveKilledTest, AfterAKillAtEachStepTheNewViewLoadsOrIsNotListed) {
    OpenFlow(SelectTabSave);
    CurrentView().ReportFooter = "footer of NEWV";
    flow->Wizard().SetFormDefaults();
    ui::headless::Clear();
    const std::map<std::string, std::string> start = Folder();
    ASSERT_EQ(Export(), kAbsent);

    int absent = 0, listed = 0;
    const int steps = jxtest::ForEachStep(
        jxtest::StepFault::Kill, 0, [&] { return SaveNewView(); },
        [&](int k, const jxtest::ChildEnd& end) {
            if (!end.reached) {
                EXPECT_EQ(end.result, 0) << "the save to its end";
                EXPECT_EQ(Export(), kListedAndLoads);
                return;
            }
            ASSERT_TRUE(end.killed) << k;
            const int found = Export();
            EXPECT_TRUE(found == kAbsent || found == kListedAndLoads)
                << "killed at step " << k << ": " << found;
            absent += found == kAbsent;
            listed += found == kListedAndLoads;
            // The save again, from what the kill left: the view is listed and loads.
            const auto again = [&] {
                ui::headless::QueueAnswer(ui::Answer::Button(ui::vbYes));  // when it is listed already
                return SaveNewView();
            };
            EXPECT_EQ(jxtest::RunWithStepFault(0, jxtest::StepFault::Kill, 0, again).result, 0) << k;
            EXPECT_EQ(Export(), kListedAndLoads) << "saved again after a kill at step " << k;
            Restore(start);
        });
    EXPECT_GT(steps, 3);
    EXPECT_GT(absent, 0);
}

}  // namespace
}  // namespace jxselect::testing
