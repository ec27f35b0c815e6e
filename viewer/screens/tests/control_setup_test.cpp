/*
 * Checks how the main form's controls receive the repository and fonts, and how the current
 * screen's initialiser is chosen. RecordingControls stands in for the real controls and notes the
 * order of calls along with what was passed. The tests compare that order name by name, and the
 * first one also reads the trace file written on the way. Viewer state and tracing are shared by
 * the process, so the fixture resets them after each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <vector>

#include "platform/trace/Trace.h"
#include "select/ViewSettings.h"
#include "testing/TempFolder.h"
#include "viewer/screens/ControlSetup.h"
#include "viewer/shell/ViewerState.h"

namespace viewer {
namespace {

// Keeps what each control was given, in order.
class RecordingControls : public SetupControls {
public:
    // A release comes in here as well, with a null pointer that replaces the earlier entry for
    // that control.
    void setRepository(const std::string& control, const jxrep::JxRepositoryPtr& repository) override {
        calls.push_back(control);
        repositories[control] = repository;
    }
    void setFont(const std::string& control, const jxcharts::StdFont& font) override {
        calls.push_back(control);
        fonts[control] = font;
    }
    // Kept apart from the fonts map, because this font comes from a different setting than the
    // rest.
    void setUpdateFont(const jxcharts::StdFont& font) override {
        calls.push_back("Font2");
        font2 = font;
    }
    // Lets a test decide whether the rule tip's form counts as loaded, on which its font call
    // depends.
    bool ruleTipLoaded() const override { return tipLoaded; }
    void setRuleTipFont(const jxcharts::StdFont& font) override {
        calls.push_back("frmRuleDesc");
        fonts["frmRuleDesc"] = font;
    }
    std::vector<std::string> calls;
    std::map<std::string, jxrep::JxRepositoryPtr> repositories;
    std::map<std::string, jxcharts::StdFont> fonts;
    jxcharts::StdFont font2;
    bool tipLoaded = false;
};

class ControlSetupTest : public ::testing::Test {
protected:
    void SetUp() override { ResetViewerState(); }
    void TearDown() override {
        ResetViewerState();
        // The environment variable outlives the test, so it is removed before tracing is reset for
        // the next one.
        unsetenv("JX_TRACE");
        trace::ResetForTesting();
    }
    RecordingControls controls;
};

TEST_F(ControlSetupTest, BindsAndReleasesInOrderWithTraces) {
    jxtest::TempFolder temp;
    const auto file = temp / "trace.log";
    // The variable is set before the reset, so that tracing starts over with this file.
    setenv("JX_TRACE", file.c_str(), 1);
    trace::ResetForTesting();
    TheViewerState().repository = std::make_shared<jxrep::JxRepository>();
    InitControls(controls, TheViewerState());
    EXPECT_EQ(controls.calls, (std::vector<std::string>{"HatChart1", "Trieto1", "ControlChart1",
                                                        "ControlChart2", "Histogram1", "StatBox1",
                                                        "ScatterPlot1", "Prioritize1", "Summary1"}));
    for (const auto& [control, repository] : controls.repositories)
        EXPECT_EQ(repository, TheViewerState().repository);
    // Emptied so that the next comparison sees the releases alone.
    controls.calls.clear();
    TerminateControls(controls);
    // Eleven controls are released though nine were bound: ControlChart3 and ControlChart4 are
    // added, and the order is different from that of binding.
    EXPECT_EQ(controls.calls,
              (std::vector<std::string>{"ControlChart1", "ControlChart2", "ControlChart3", "ControlChart4",
                                        "Histogram1", "StatBox1", "ScatterPlot1", "Prioritize1", "HatChart1",
                                        "Trieto1", "Summary1"}));
    // All recorded entries must now be null, those of the two added charts included.
    for (const auto& [control, repository] : controls.repositories) EXPECT_FALSE(repository) << control;

    const std::string text = temp.Read("trace.log");
    std::vector<std::string> messages;
    const std::string module = "\tfrmMain\t";
    // Cuts the message out of each trace line: it begins after the module name and its tab and
    // ends at the line break. Moving on by one character keeps find from returning the same place
    // again.
    for (size_t at = 0; (at = text.find(module, at)) != std::string::npos; ++at) {
        const size_t start = at + module.size();
        messages.push_back(text.substr(start, text.find("\r\n", start) - start));
    }
    // Nine bindings with a message before and after make 18, and eleven releases add one each: 18
    // + 11 = 29. Messages 0 to 17 are therefore from binding, and 18 is the first release.
    ASSERT_EQ(messages.size(), 29u) << text;
    EXPECT_EQ(messages.front(), "InitControls\tBefore HatChart1");
    EXPECT_EQ(messages[1], "InitControls\tAfter HatChart1");
    EXPECT_EQ(messages[17], "InitControls\tAfter Summary1");
    EXPECT_EQ(messages[18], "TerminateControls\tTerminate ControlChart1");
    // The eighth release, 18 + 7 = 25. Its trace text has no 1 at the end, unlike the control name
    // Prioritize1.
    EXPECT_EQ(messages[25], "TerminateControls\tTerminate Prioritize");
    EXPECT_EQ(messages.back(), "TerminateControls\tTerminate Summary1");
}

TEST_F(ControlSetupTest, FontsGoToTheTwentyTargetsInOrder) {
    TheViewerState().generalFont = {"Courier New", 11};
    TheViewerState().updateFont = {"Arial", 14};
    // Without the rule tip there are 19 targets; once it is loaded it comes last as the twentieth.
    for (bool tip : {false, true}) {
        controls.calls.clear();
        controls.tipLoaded = tip;
        SetControlFonts(controls, TheViewerState());
        std::vector<std::string> expected = {
            "Navigation1",   "frmMain",       "ControlChart1",    "ControlChart2",    "ControlChart3",
            "ControlChart4", "Histogram1",    "ScatterPlot1",     "VSFlexGrid1",      "StatBox1",
            "Prioritize1",   "CompareStats1", "JXreportControl1", "JXupdateControl1", "Font2",
            "HatChart1",     "Summary1",      "Trieto1",          "vsfgIntervalStats"};
        if (tip) expected.push_back("frmRuleDesc");
        EXPECT_EQ(controls.calls, expected);
    }
    // The two fonts differ in name and size, so a control given the wrong one is found here.
    for (const auto& [control, font] : controls.fonts)
        EXPECT_EQ(font, TheViewerState().generalFont) << control;
    EXPECT_EQ(controls.font2, TheViewerState().updateFont);
}

TEST_F(ControlSetupTest, ScreenTableRunsOneInitialiser) {
    ScreenEntryPoints screens;
    std::vector<std::string> ran;
    // Holds pointers to the members, so that the loop below fills the entries of screens itself.
    const std::vector<std::pair<std::function<void()>*, const char*>> entries = {
        {&screens.SetLogSheetColumnWidths, "SetLogSheetColumnWidths"},
        {&screens.InitPrioritize, "InitPrioritize"},
        {&screens.InitControlChart, "InitControlChart"},
        {&screens.InitRelateChart, "InitRelateChart"},
        {&screens.InitCompareChart, "InitCompareChart"},
        {&screens.InitReport, "InitReport"},
        {&screens.InitAdd, "InitAdd"},
        {&screens.InitSummary, "InitSummary"},
        {&screens.InitTrieto, "InitTrieto"}};
    // The name is copied into each lambda, while ran is shared by reference and collects whatever
    // is run.
    for (auto [entry, name] : entries) *entry = [&ran, name = std::string(name)] { ran.push_back(name); };
    // The position is the screen number. Screens 7 and 9 run nothing, and 7 does so although
    // InitSummary has been filled in.
    const std::vector<std::vector<std::string>> expected = {{"SetLogSheetColumnWidths"},
                                                            {"InitPrioritize"},
                                                            {"InitControlChart"},
                                                            {"InitRelateChart"},
                                                            {"InitCompareChart"},
                                                            {"InitReport"},
                                                            {"InitAdd"},
                                                            {},
                                                            {"InitTrieto"},
                                                            {}};
    for (int32_t screen = 0; screen < static_cast<int32_t>(expected.size()); ++screen) {
        // Cleared for each screen, so an initialiser run twice or for the wrong screen would show.
        ran.clear();
        TheViewerState().currentScreen = static_cast<jxselect::jxScreenTypes>(screen);
        InitCurrentScreen(screens, TheViewerState());
        EXPECT_EQ(ran, expected[static_cast<size_t>(screen)]) << "screen " << screen;
    }
}

TEST_F(ControlSetupTest, EmptyEntryRunsNothing) {
    TheViewerState().currentScreen = jxselect::scrRelate;
    // Calling an empty std::function throws std::bad_function_call, so an entry has to be tested
    // before it is run.
    EXPECT_NO_THROW(InitCurrentScreen(ScreenEntryPoints{}, TheViewerState()));
}

}  // namespace
}  // namespace viewer
