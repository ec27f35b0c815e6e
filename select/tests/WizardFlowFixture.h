/*
 * Builds saved views on disk and opens a fresh WizardFlow over them when a test asks for one.
 * SetUp writes the directory, saves one view file per name, then rewrites the directory with its
 * default and reopens the application. The fixture owns the flow, so a reference from OpenFlow is
 * valid only until the next OpenFlow or TearDown.
 */
#pragma once
// A small application with three saved views (numbers 1, 2 and 5, the second the default), each
// told apart by its report footer, and a wizard opened on it.
#include <memory>

#include "select/ViewFiles.h"
#include "select/WizardFlow.h"
#include "select/tests/AppFixture.h"

namespace jxselect::testing {

class WizardFlowFixture : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        CreateApplication(HourlyRecords(30));
        const std::vector<std::pair<int, std::string>> views = {{1, "Alpha"}, {2, "Beta"}, {5, "Gamma"}};
        WriteViewsDirectory(views);
        Open();
        for (const auto& [no, name] : views) {
            CurrentView().ReportFooter = "footer of " + name;
            ASSERT_TRUE(SaveFromView(name, Base()));
        }
        WriteViewsDirectory(views, 2);
        Open();
        CloseWizard();
        ui::headless::Clear();
    }
    void TearDown() override {
        // The flow is destroyed before the base fixture takes down the application it works on.
        flow.reset();
        AppFixture::TearDown();
    }

    WizardFlow& OpenFlow(int startTab = SelectTabViews) {
        flow.reset();
        CurrentView().WizardStartTab = startTab;
        // Cancel starts out true, so a later false shows that a run really took place.
        CurrentView().Cancel = true;
        flow = std::make_unique<WizardFlow>();
        flow->Open();
        return *flow;
    }
    std::vector<std::string> Entries() const { return flow->SavedViews(); }
    std::string Directory() const { return temp.Read("line1.yvm"); }
    std::vector<std::string> Logged(const std::string& kind = "MsgBox") const {
        std::vector<std::string> prompts;
        for (const ui::Shown& s : ui::headless::Log())
            if (s.kind == kind) prompts.push_back(s.prompt);
        return prompts;
    }

    std::unique_ptr<WizardFlow> flow;
};

}  // namespace jxselect::testing
