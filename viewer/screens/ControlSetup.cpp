/*
 * Sets up the main window's controls by name through SetupControls, with tables that say which
 * ones get the repository, which are released and which get the general font. A screen value is
 * mapped to a member pointer of ScreenEntryPoints, which InitCurrentScreen applies to the entry
 * points it is given. The caption helpers turn underscores into blanks for the navigation list and
 * the chart titles.
 */
#include "viewer/screens/ControlSetup.h"

#include <array>

#include "platform/trace/Trace.h"
#include "platform/vb/Strings.h"
#include "select/ViewSettings.h"
#include "viewer/shell/ViewerState.h"

namespace viewer {
namespace {

constexpr const char* kModule = "frmMain";

// ControlChart3 and ControlChart4 are not bound here, although the release and font tables include
// them; a control added to one table does not appear in the others by itself.
constexpr std::array kBound = {"HatChart1", "Trieto1",      "ControlChart1", "ControlChart2", "Histogram1",
                               "StatBox1",  "ScatterPlot1", "Prioritize1",   "Summary1"};

// The trace names Prioritize1 without its digit.
struct Released {
    const char* control;
    const char* traced;
};
constexpr std::array<Released, 11> kReleased = {{{"ControlChart1", "ControlChart1"},
                                                 {"ControlChart2", "ControlChart2"},
                                                 {"ControlChart3", "ControlChart3"},
                                                 {"ControlChart4", "ControlChart4"},
                                                 {"Histogram1", "Histogram1"},
                                                 {"StatBox1", "StatBox1"},
                                                 {"ScatterPlot1", "ScatterPlot1"},
                                                 {"Prioritize1", "Prioritize"},
                                                 {"HatChart1", "HatChart1"},
                                                 {"Trieto1", "Trieto1"},
                                                 {"Summary1", "Summary1"}}};

// In the order the fonts are given; the record entry control's Font2 follows its Font.
constexpr std::array kFontTargets = {"Navigation1",      "frmMain",          "ControlChart1", "ControlChart2",
                                     "ControlChart3",    "ControlChart4",    "Histogram1",    "ScatterPlot1",
                                     "VSFlexGrid1",      "StatBox1",         "Prioritize1",   "CompareStats1",
                                     "JXreportControl1", "JXupdateControl1", "HatChart1",     "Summary1",
                                     "Trieto1",          "vsfgIntervalStats"};
// Must be spelled as in kFontTargets, or the record entry control never gets its second font.
constexpr const char* kUpdateControl = "JXupdateControl1";

}  // namespace

void InitControls(SetupControls& controls, const ViewerState& viewer) {
    const jxrep::JxRepositoryPtr& repository = viewer.repository;
    // The trace line on either side of the call shows how far the binding got: a "Before" without
    // its "After" names the control whose binding did not return normally.
    for (const char* control : kBound) {
        trace::DebugPrint(kModule, "InitControls", std::string("Before ") + control);
        controls.setRepository(control, repository);
        trace::DebugPrint(kModule, "InitControls", std::string("After ") + control);
    }
}

void TerminateControls(SetupControls& controls) {
    for (const Released& released : kReleased) {
        trace::DebugPrint(kModule, "TerminateControls", std::string("Terminate ") + released.traced);
        // A null repository is the release. The trace line is written first, so it names the
        // control even if this call fails.
        controls.setRepository(released.control, nullptr);
    }
}

void SetControlFonts(SetupControls& controls, const ViewerState& viewer) {
    for (const char* control : kFontTargets) {
        controls.setFont(control, viewer.generalFont);
        // The string_view makes this a comparison of text; comparing the two char pointers
        // directly would compare addresses.
        if (std::string_view(control) == kUpdateControl) controls.setUpdateFont(viewer.updateFont);
    }
    // The rule tip is asked about first, as it may not be loaded when the fonts are given.
    if (controls.ruleTipLoaded()) controls.setRuleTipFont(viewer.generalFont);
}

// The result points to a data member, not to a function: it needs a ScreenEntryPoints object to
// yield the std::function stored there.
std::function<void()> ScreenEntryPoints::*ScreenInitialiser(int32_t screen) {
    switch (screen) {
        case jxselect::scrLogSheet: return &ScreenEntryPoints::SetLogSheetColumnWidths;
        case jxselect::scrPrioritize: return &ScreenEntryPoints::InitPrioritize;
        case jxselect::scrControl: return &ScreenEntryPoints::InitControlChart;
        case jxselect::scrRelate: return &ScreenEntryPoints::InitRelateChart;
        case jxselect::scrCompare: return &ScreenEntryPoints::InitCompareChart;
        case jxselect::scrReport: return &ScreenEntryPoints::InitReport;
        case jxselect::scrAdd: return &ScreenEntryPoints::InitAdd;
        case jxselect::scrTrieto: return &ScreenEntryPoints::InitTrieto;
        default: return nullptr;
    }
}

void InitCurrentScreen(const ScreenEntryPoints& screens, const ViewerState& viewer) {
    const auto initialiser = ScreenInitialiser(viewer.currentScreen);
    // Two separate things can be missing: the member pointer, for a value without an initialiser,
    // and the function in that member. Calling an empty std::function would throw
    // std::bad_function_call.
    if (initialiser && screens.*initialiser) (screens.*initialiser)();
}

std::string BlanksForUnderscores(const std::string& name) {
    return vb::Replace(name, "_", " ");
}

std::string ChartCaption(int32_t field, const std::string& fieldName) {
    // Field 3 named "Oven_Temp" gives "v3 - Oven Temp".
    return "v" + std::to_string(field) + " - " + BlanksForUnderscores(fieldName);
}

void LoadNavigationItems(jxcharts::NavigationItems& items, jxrep::JxRepository& repository) {
    items.Clear();
    // Takes the fields without a chartable test, unlike LoadChartNavigationItems, which skips
    // those that cannot be charted.
    for (const auto& field : *repository.Fields()) {
        const jxcharts::NavigationItemPtr item = items.Add("", "", 0, 0);
        item->setCaption(BlanksForUnderscores(field->FieldName()));
        item->setRelativeIndex(static_cast<int16_t>(field->Index()));
    }
}

}  // namespace viewer
