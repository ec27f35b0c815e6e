/*
 * Puts a real application object and a real main frame over the fake window, with stubs in place
 * of the frame's screen procedures. SetUp joins the parts and installs the stubs; a test then
 * calls Open to load the frame and open the sample. What the frame asks for afterwards can be read
 * from `calls`, and the toolbar's state from Enabled.
 */
#pragma once
// The main window's frame over a copy of the sample application, its screen procedures recording
// their calls.
#include <memory>
#include <string>
#include <vector>

#include "platform/registry/Registry.h"
#include "repository/basRegistry.h"
#include "viewer/shell/Application.h"
#include "viewer/shell/MainFrame.h"
#include "viewer/tests/ApplicationFixture.h"
#include "viewer/tests/FakeMainWindow.h"

namespace viewer::testing {

class FrameFixture : public SampleFixture {
protected:
    // The base goes first: it resets the viewer state that the application and the frame are then
    // built on.
    void SetUp() override {
        SampleFixture::SetUp();
        app = Application::Create(window);
        frame = std::make_unique<MainFrame>(TheViewerState());
        frame->setApplicationObject(app);
        Record();
    }
    // The fake window shares ownership of the application, so it must let go too before the
    // application can end. All of this comes before the base resets the state.
    void TearDown() override {
        frame.reset();
        window.held.reset();
        app.reset();
        SampleFixture::TearDown();
    }
    // Every screen procedure adds its name to `calls`.
    void Record() {
        ScreenEntryPoints& s = frame->screens;
        // The list holds pointers to the frame's own function members, so assigning through
        // `entry` changes the frame although each pair is a copy.
        for (auto [entry, name] : std::vector<std::pair<std::function<void()>*, const char*>>{
                 {&s.InitSplitter, "InitSplitter"},
                 {&s.InitLogSheet, "InitLogSheet"},
                 {&s.ShowLogSheetRecord, "ShowLogSheetRecord"},
                 {&s.InitControlChart, "InitControlChart"},
                 {&s.InitRelateChart, "InitRelateChart"},
                 {&s.InitCompareChart, "InitCompareChart"},
                 {&s.InitReport, "InitReport"},
                 {&s.InitAdd, "InitAdd"},
                 {&s.InitPrioritize, "InitPrioritize"},
                 {&s.InitSummary, "InitSummary"},
                 {&s.InitTrieto, "InitTrieto"},
                 {&s.InitControls, "InitControls"},
                 {&s.TerminateControls, "TerminateControls"},
                 {&s.ArrangeControls, "ArrangeControls"}})
            *entry = [this, name = std::string(name)] { calls.push_back(name); };
        frame->window.ShowVariableInfo = [this] { calls.push_back("ShowVariableInfo"); };
        frame->window.openApplicationCommand = [this] { calls.push_back("OpenApplication"); };
    }
    void Open() {
        frame->Form_Load();
        // False means that the application opened. A failed assertion leaves only this helper, so
        // the test itself would run on with its logs uncleared.
        ASSERT_FALSE(app->OpenApplication(AppPath()));
        // Loading and opening make calls of their own; dropping them leaves a test with just those
        // it causes.
        calls.clear();
        ui::headless::Clear();
    }
    // Keys of the enabled buttons, in the order the frame keeps its buttons.
    std::vector<std::string> Enabled() const {
        std::vector<std::string> on;
        for (const ToolbarButtonState& b : frame->state.buttons)
            if (b.enabled) on.push_back(b.key);
        return on;
    }

    FakeMainWindow window;
    std::shared_ptr<Application> app;
    std::unique_ptr<MainFrame> frame;
    std::vector<std::string> calls;
};

}  // namespace viewer::testing
