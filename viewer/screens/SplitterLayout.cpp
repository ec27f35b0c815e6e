/*
 * Rebuilds the splitter from a single empty pane each time: EmptySplitter strips it down, then
 * InitSplitter picks one layout by screen number. A layout makes its splits first, then places
 * controls and sets sizes, and takes a pane's minimum from the size a pane reports at that moment.
 * Later calls address panes by the numbers the splits produced or, on the Compare screen, mostly
 * by name, so the order of the splits matters.
 */
#include "viewer/screens/SplitterLayout.h"

#include "select/ViewSettings.h"

namespace viewer {
namespace {

constexpr double kMinimumShare = 0.05;
constexpr double kHalf = 0.5;
constexpr double kListShare = 0.4;
constexpr double kRelateChartShare = 0.3;

// Takes 5% of the height that pane sizedBy reports now, so it has to run after the sizing that
// affects that pane: a reported 4000 twips gives a minimum of 200.
void MinHeightOf(PaneTree& panes, int pane, int sizedBy) {
    panes.setMinHeight(pane, kMinimumShare * panes.PaneHeight(sizedBy));
}
void MinWidthOf(PaneTree& panes, int pane, int sizedBy) {
    panes.setMinWidth(pane, kMinimumShare * panes.PaneWidth(sizedBy));
}
// The share is of the whole splitter, not of the pane that was split.
void Height(PaneTree& panes, int pane, double share) {
    panes.setPaneHeight(pane, share * panes.Height());
}
void Width(PaneTree& panes, int pane, double share) {
    panes.setPaneWidth(pane, share * panes.Width());
}

void ControlScreen(PaneTree& panes) {
    panes.Split(0, kSplitBelow);
    panes.Split(1, kSplitRight);
    panes.setControl(0, "ControlChart1");
    Height(panes, 0, kHalf);
    MinHeightOf(panes, 0, 0);
    panes.setControl(1, "Histogram1");
    Width(panes, 1, kListShare);
    MinWidthOf(panes, 1, 1);
    panes.setControl(kControlStatsPane, "StatBox1");
    MinWidthOf(panes, 2, 2);
}

// Prioritize and Summary: the list alone, or over the chart and the statistics.
void ListScreen(PaneTree& panes, const std::string& list, int16_t display) {
    if (display == 0) {
        panes.Split(0, kSplitBelow);
        panes.Split(1, kSplitRight);
        Height(panes, 0, kHalf);
        MinHeightOf(panes, 0, 0);
        Width(panes, 1, kListShare);
        MinWidthOf(panes, 1, 1);
        // Pane 2 takes its minimum from pane 1: with 10000 twips overall, pane 1 is set to 4000
        // and, if it reports that, both minimums are 200.
        MinWidthOf(panes, 2, 1);
        panes.setControl(1, "ControlChart3");
        panes.setControl(2, "StatBox1");
    }
    panes.setControl(0, list);
}

// The two charts take 30% of the height each, which leaves about 40% for the plot and the
// statistics in the bottom row.
void RelateScreen(PaneTree& panes) {
    panes.Split(0, kSplitBelow);
    panes.Split(1, kSplitBelow);
    panes.Split(2, kSplitRight);
    panes.setControl(0, "ControlChart1");
    Height(panes, 0, kRelateChartShare);
    MinHeightOf(panes, 0, 0);
    panes.setControl(1, "ControlChart2");
    Height(panes, 1, kRelateChartShare);
    MinHeightOf(panes, 1, 1);
    panes.setControl(2, "ScatterPlot1");
    Width(panes, 2, kListShare);
    MinWidthOf(panes, 2, 2);
    panes.setControl(3, "StatBox1");
    MinWidthOf(panes, 3, 3);
}

// Addressed by name; the names are also the controls they hold.
void CompareScreen(PaneTree& panes, const SplitterInputs& inputs) {
    constexpr const char* kChart1 = "ControlChart1";
    constexpr const char* kHistogram = "Histogram1";
    constexpr const char* kStats = "StatBox1";
    constexpr const char* kCompareStats = "CompareStats1";
    constexpr const char* kChart2 = "ControlChart2";
    panes.setPaneName(0, kChart1);
    // The order of the splits shapes the screen. The statistics go to the right of the histogram
    // before the comparison table goes below it, so the table sits under the histogram alone; the
    // second chart is split off last, when the first chart is already just the upper row.
    panes.Split(panes.PaneIndex(kChart1), kSplitBelow, kHistogram);
    panes.Split(panes.PaneIndex(kHistogram), kSplitRight, kStats);
    panes.Split(panes.PaneIndex(kHistogram), kSplitBelow, kCompareStats);
    const bool twoVariables = !inputs.compare;
    if (twoVariables) panes.Split(panes.PaneIndex(kChart1), kSplitRight, kChart2);

    const int chart1 = panes.PaneIndex(kChart1);
    panes.setControl(chart1, kChart1);
    Height(panes, chart1, kHalf);
    MinHeightOf(panes, chart1, chart1);
    if (twoVariables) {
        const int chart2 = panes.PaneIndex(kChart2);
        panes.setControl(chart2, kChart2);
        Height(panes, chart2, kHalf);
        MinHeightOf(panes, chart2, 0);
        Width(panes, chart2, kHalf);
        MinWidthOf(panes, chart2, chart2);
    }
    const int histogram = panes.PaneIndex(kHistogram);
    panes.setControl(histogram, kHistogram);
    Width(panes, histogram, kHalf);
    MinWidthOf(panes, histogram, 1);
    const int compareStats = panes.PaneIndex(kCompareStats);
    panes.setControl(compareStats, kCompareStats);
    // Pixels become twips here: 120 pixels at 15 twips each ask for 1800.
    panes.setPaneHeight(compareStats, inputs.compareStatsHeight * inputs.twipsPerPixelY);
    MinWidthOf(panes, compareStats, 2);
    const int stats = panes.PaneIndex(kStats);
    panes.setControl(stats, kStats);
    Width(panes, stats, kHalf);
    MinWidthOf(panes, stats, 3);
}

void TrietoScreen(PaneTree& panes, int16_t hideInterval) {
    // The interval panes are built only while the hide setting is 0; otherwise Trieto1 has the
    // splitter to itself.
    if (hideInterval == 0) {
        panes.Split(0, kSplitBelow);
        panes.Split(1, kSplitRight);
        panes.Split(2, kSplitRight);
        panes.setControl(1, "ControlChart4");
        panes.setControl(2, "Histogram2");
        panes.setControl(3, "vsfgIntervalStats");
        Width(panes, 1, kHalf);
    }
    panes.setControl(0, "Trieto1");
}

void TakeOut(PaneTree& panes, int pane) {
    const std::string control = panes.Control(pane);
    if (control.empty()) return;
    // Hidden before the pane is cleared, since setting "" alone would take the control out but
    // leave it visible.
    panes.HideControl(control);
    panes.setControl(pane, "");
}

}  // namespace

void EmptySplitter(PaneTree& panes) {
    TakeOut(panes, 0);
    // Pane 0 stays, and the others go from the highest number down, with their locks released
    // before removal.
    while (panes.Count() > 1) {
        const int last = panes.Count() - 1;
        TakeOut(panes, last);
        panes.setLockWidth(last, false);
        panes.setLockHeight(last, false);
        panes.Remove(panes.PaneName(last));
    }
}

void InitSplitter(PaneTree& panes, const SplitterInputs& inputs) {
    EmptySplitter(panes);
    switch (inputs.screen) {
        case jxselect::scrLogSheet: panes.setControl(0, "VSFlexGrid1"); break;
        case jxselect::scrReport: panes.setControl(0, "JXreportControl1"); break;
        case jxselect::scrAdd: panes.setControl(0, "JXupdateControl1"); break;
        case jxselect::scrControl: ControlScreen(panes); break;
        case jxselect::scrPrioritize: ListScreen(panes, "Prioritize1", inputs.prioritizeDisplay); break;
        case jxselect::scrSummary: ListScreen(panes, "Summary1", inputs.summaryDisplay); break;
        case jxselect::scrRelate: RelateScreen(panes); break;
        case jxselect::scrCompare: CompareScreen(panes, inputs); break;
        case jxselect::scrTrieto: TrietoScreen(panes, inputs.hideTrietoInterval); break;
        default: break;
    }
}

}  // namespace viewer
