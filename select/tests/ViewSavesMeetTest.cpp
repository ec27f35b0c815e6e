// Two viewers of one application saving new views at once, each a program of its own (a forked
// copy of the test): the second opened its wizard before the first saved, and saves while the
// first is writing its view. Both views are kept, each under a number of its own with its own file.
// The same for two scripts that each add a view to the list they loaded and save it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/fs/File.h"
#include "select/ScriptProcedures.h"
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

// A script's menu procedure that adds the view `name` to the list its application loaded, numbered
// after the highest there, and saves the directory and the view.
std::string AddViewProcedure(const std::string& name) {
    return "Sub MENU_Add" + name +
           "()\r\n"
           "  Dim v, no\r\n"
           "  no = 0\r\n"
           "  For Each v In JXfile.Views\r\n"
           "    If v.No > no Then no = v.No\r\n"
           "  Next\r\n"
           "  JXfile.Views.Add \"" +
           name +
           "\", no + 1\r\n"
           "  JXfile.SaveViewsDirectory\r\n"
           "  JXselect.SaveView \"" +
           name +
           "\"\r\n"
           "End Sub\r\n";
}

TEST_F(ViewSavesMeetTest, TwoScriptsThatEachAddAViewToTheListTheyLoadedKeepBoth) {
    files::WriteAllBytes(Base() + ".jxx", AddViewProcedure("First") + AddViewProcedure("Second"));
    // Each program opens the application (its views loaded), says it is ready and runs its
    // procedure once both are.
    const auto script = [&](const std::string& name) {
        return [this, name](const std::function<void()>& ready) {
            ResetViewStateForTesting();
            Open();
            CurrentView().ReportFooter = "footer of " + name;
            ui::headless::Clear();
            ready();
            if (!WaitForFile(Marker("go"))) return 7;
            RunScriptProcedure("MENU_Add" + name, select, std::make_shared<jxrep::JxRepository>());
            return ui::headless::Log().empty() ? 0 : 5;
        };
    };
    jxtest::Forked first(script("First"));
    jxtest::Forked second(script("Second"));
    ASSERT_TRUE(first.Ready());
    ASSERT_TRUE(second.Ready());
    std::ofstream(Marker("go")) << "go\n";
    EXPECT_EQ(first.Wait(), 0);
    EXPECT_EQ(second.Wait(), 0);

    std::vector<std::string> listed = Listed();
    ASSERT_EQ(listed.size(), 5u) << ::testing::PrintToString(listed);
    EXPECT_EQ(std::vector<std::string>(listed.begin(), listed.begin() + 3),
              (std::vector<std::string>{"1:Alpha", "2:Beta", "5:Gamma"}));
    std::sort(listed.begin() + 3, listed.end(), [](const std::string& a, const std::string& b) {
        return a.substr(a.find(':')) < b.substr(b.find(':'));
    });
    for (const auto& [entry, name] : {std::pair{listed[3], "First"}, std::pair{listed[4], "Second"}}) {
        const std::string number = entry.substr(0, entry.find(':'));
        EXPECT_EQ(entry.substr(entry.find(':') + 1), name);
        EXPECT_TRUE(number == "6" || number == "7") << entry;
        EXPECT_NE(temp.Read("line1.V" + number).find(std::string("footer of ") + name), std::string::npos)
            << entry;
    }
    EXPECT_NE(listed[3].substr(0, 1), listed[4].substr(0, 1));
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
