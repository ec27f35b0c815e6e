// Two viewers of one application saving new views at once, each a program of its own (a forked
// copy of the test): the second opened its wizard before the first saved, and saves while the
// first is writing its view. Both views are kept, each under a number of its own with its own file.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/fs/File.h"
#include "select/tests/WizardFlowFixture.h"
#include "testing/ForkedProcess.h"

namespace jxselect::testing {
namespace {

using namespace std::chrono_literals;

class ViewSavesMeetTest : public WizardFlowFixture {
protected:
    std::string Marker(const std::string& name) const { return (temp / (name + ".marker")).string(); }
    static bool WaitForFile(const std::string& path) {
        const auto until = std::chrono::steady_clock::now() + 10s;
        while (!std::filesystem::exists(path))
            if (std::chrono::steady_clock::now() > until)
                return false;
            else
                std::this_thread::sleep_for(1ms);
        return true;
    }
    // A viewer's save of the view `name`, its wizard opened first. 0: the wizard says saved (the
    // view is current and listed); 1: it said why not.
    int SaveInWizard(const std::string& name) {
        OpenFlow(SelectTabSave);
        ui::headless::Clear();
        CurrentView().ReportFooter = "footer of " + name;
        flow->Wizard().SetFormDefaults();
        return SaveOpened(name);
    }
    int SaveOpened(const std::string& name) {
        flow->SetSaveName(name);
        flow->ClickSaveView();
        return CurrentView().CurrentViewName == name ? 0 : 1;
    }
    // The directory's views as "number:name", read as a reader reads it.
    std::vector<std::string> Listed() const {
        jxaccess::JXaccess a;
        a.OpenFile(vb::Variant(Base()));
        a.LoadViewsDirectory();
        std::vector<std::string> listed;
        for (const jxaccess::ViewPtr& v : *a.Views())
            listed.push_back(std::to_string(v->No()) + ":" + v->Name());
        return listed;
    }
};

TEST_F(ViewSavesMeetTest, TwoNewViewsSavedAtOnceAreBothKeptUnderNumbersOfTheirOwn) {
    // The second viewer: its wizard open before the first saves; it saves once told to.
    jxtest::Forked second([&](const std::function<void()>& ready) {
        OpenFlow(SelectTabSave);
        CurrentView().ReportFooter = "footer of Second";
        flow->Wizard().SetFormDefaults();
        ready();
        if (!WaitForFile(Marker("go"))) return 7;
        std::ofstream(Marker("second saving")) << "saving\n";
        return SaveOpened("Second");
    });
    ASSERT_TRUE(second.Ready());
    // The first viewer: at its view file's first step it lets the second save, and goes on once the
    // second has begun.
    jxtest::Forked first([&](const std::function<void()>&) {
        bool reached = false;
        files::SetFileStepHookForTesting([&](files::FileStep, const std::string& path) {
            if (reached || path.find("line1.V") == std::string::npos) return 0;
            reached = true;
            std::ofstream(Marker("first writing")) << "writing\n";
            WaitForFile(Marker("second saving"));
            return 0;
        });
        return SaveInWizard("First");
    });
    ASSERT_TRUE(WaitForFile(Marker("first writing")));
    std::ofstream(Marker("go")) << "go\n";
    EXPECT_EQ(first.Wait(), 0);
    EXPECT_EQ(second.Wait(), 0);

    const std::vector<std::string> listed = Listed();
    ASSERT_EQ(listed.size(), 5u) << ::testing::PrintToString(listed);
    EXPECT_EQ(listed[3], "6:First");
    EXPECT_EQ(listed[4], "7:Second");
    EXPECT_NE(temp.Read("line1.V6").find("footer of First"), std::string::npos);
    EXPECT_NE(temp.Read("line1.V7").find("footer of Second"), std::string::npos);
}

// A viewer whose wizard did not list the name when it was opened, saving a view of a name another
// viewer saved meanwhile: it is asked whether to overwrite, and No keeps the other's view.
TEST_F(ViewSavesMeetTest, AViewOfANameSavedMeanwhileIsOverwrittenOnlyWhenTheUserSaysSo) {
    for (const int answer : {ui::vbNo, ui::vbYes}) {
        const std::string name = answer == ui::vbNo ? "Kept" : "Replaced";
        std::filesystem::remove(Marker("go"));
        jxtest::Forked second([&](const std::function<void()>& ready) {
            OpenFlow(SelectTabSave);
            CurrentView().ReportFooter = "footer of the second";
            flow->Wizard().SetFormDefaults();
            ready();
            if (!WaitForFile(Marker("go"))) return 7;
            ui::headless::Clear();
            ui::headless::QueueAnswer(ui::Answer::Button(answer));
            const int saved = SaveOpened(name);
            const bool asked = Logged() == std::vector<std::string>{"View already Exists.  Overwrite? "};
            return asked ? saved : 5;
        });
        ASSERT_TRUE(second.Ready());
        ASSERT_EQ(SaveInWizard(name), 0);
        std::ofstream(Marker("go")) << "go\n";
        EXPECT_EQ(second.Wait(), answer == ui::vbNo ? 1 : 0) << name;
        const std::vector<std::string> listed = Listed();
        EXPECT_EQ(std::count(listed.begin(), listed.end(), "6:" + name) +
                      std::count(listed.begin(), listed.end(), "7:" + name),
                  1)
            << ::testing::PrintToString(listed);
        const std::string file = temp.Read(listed.back().starts_with("6:") ? "line1.V6" : "line1.V7");
        EXPECT_NE(file.find(answer == ui::vbNo ? "footer of " + name : "footer of the second"),
                  std::string::npos)
            << name;
    }
}

}  // namespace
}  // namespace jxselect::testing
