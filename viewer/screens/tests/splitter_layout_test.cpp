/*
 * Runs InitSplitter on panes held in memory and compares the controls, sizes and minimum sizes it
 * leaves with a table of screens and modes. FakePanes stands in for the splitter with plain
 * arithmetic and keeps its panes in a vector, so a pane's index is its place in creation order. It
 * also records the hidden controls and checks the locks, which lets the last test follow how one
 * layout is cleared away for the next.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <vector>

#include "select/ViewSettings.h"
#include "viewer/screens/SplitterLayout.h"

namespace viewer {
namespace {

// Panes in creation order; a split halves the pane it splits. Sizes read back as set.
class FakePanes : public PaneTree {
public:
    struct Pane {
        std::string name;
        std::string control;
        double width = 0, height = 0, minWidth = 0, minHeight = 0;
        bool lockWidth = false, lockHeight = false;
    };
    // The first pane is as large as Width and Height report, 9000 by 6000 twips.
    FakePanes() { panes.push_back({"Pane0", "", 9000, 6000}); }

    int Count() const override { return static_cast<int>(panes.size()); }
    int PaneIndex(const std::string& name) const override {
        for (size_t i = 0; i < panes.size(); ++i)
            if (panes[i].name == name) return static_cast<int>(i);
        // An unknown name throws and so fails the test, instead of letting a layout go on with
        // some other pane.
        throw std::out_of_range(name);
    }
    void setPaneName(int pane, const std::string& name) override { panes.at(pane).name = name; }
    int Split(int pane, int side, const std::string& newName) override {
        // This reference points into the vector and may dangle after the push_back below, so both
        // halvings come before it.
        Pane& old = panes.at(pane);
        // The new pane starts with the old one's full size, then both are halved in the direction
        // of the split: 9000 by 6000 split below gives two panes of 9000 by 3000. Minimum sizes,
        // locks and the control are not passed on. An empty name becomes "Pane1", "Pane2" and so
        // on.
        Pane made{newName.empty() ? "Pane" + std::to_string(++madeUp) : newName, "", old.width, old.height};
        (side == kSplitBelow ? old.height : old.width) /= 2;
        (side == kSplitBelow ? made.height : made.width) /= 2;
        // Appending leaves the indexes of the existing panes as they are, whichever side the split
        // is on.
        panes.push_back(made);
        return Count() - 1;
    }
    const std::string& PaneName(int pane) const override { return panes.at(pane).name; }
    void Remove(const std::string& name) override {
        const Pane& pane = panes.at(PaneIndex(name));
        EXPECT_FALSE(pane.lockWidth || pane.lockHeight) << "locks are off before a pane goes";
        // Later panes move down by one, so an index taken before a removal may name another pane
        // afterwards; names still hold.
        panes.erase(panes.begin() + PaneIndex(name));
        // The one pane left fills the splitter.
        if (panes.size() == 1) {
            panes[0].width = Width();
            panes[0].height = Height();
        }
    }
    std::string Control(int pane) const override { return panes.at(pane).control; }
    void setControl(int pane, const std::string& control) override { panes.at(pane).control = control; }
    // Only noted, in the order of the calls; the pane's own control entry is not touched.
    void HideControl(const std::string& control) override { hidden.push_back(control); }
    double Width() const override { return 9000; }
    double Height() const override { return 6000; }
    double PaneWidth(int pane) const override { return panes.at(pane).width; }
    double PaneHeight(int pane) const override { return panes.at(pane).height; }
    // The size is stored as given: no neighbour gives way and a lock does not prevent it. Expected
    // widths therefore need not add up to 9000, as with 3600 and 4500 side by side on the control
    // screen.
    void setPaneWidth(int pane, double twips) override { panes.at(pane).width = twips; }
    void setPaneHeight(int pane, double twips) override { panes.at(pane).height = twips; }
    void setMinWidth(int pane, double twips) override { panes.at(pane).minWidth = twips; }
    void setMinHeight(int pane, double twips) override { panes.at(pane).minHeight = twips; }
    void setLockWidth(int pane, bool locked) override { panes.at(pane).lockWidth = locked; }
    void setLockHeight(int pane, bool locked) override { panes.at(pane).lockHeight = locked; }

    std::vector<Pane> panes;
    std::vector<std::string> hidden;
    int madeUp = 0;
};

// One entry per pane in creation order, with an empty string for a pane that has no control.
std::vector<std::string> Controls(const FakePanes& panes) {
    std::vector<std::string> controls;
    for (const auto& pane : panes.panes) controls.push_back(pane.control);
    return controls;
}

// The key of sizes is the pane's index. A pane missing from the map is not measured, and an empty
// map leaves only the controls to be compared.
struct Layout {
    const char* what;
    SplitterInputs inputs;
    std::vector<std::string> controls;
    // Pane: width, height, min width, min height (0 where not set).
    std::map<int, std::array<double, 4>> sizes;
};

SplitterInputs Screen(int32_t screen) {
    SplitterInputs inputs;
    inputs.screen = screen;
    return inputs;
}

TEST(SplitterLayoutTest, EveryScreenAndMode) {
    SplitterInputs pareto = Screen(jxselect::scrPrioritize);
    pareto.prioritizeDisplay = 1;
    SplitterInputs rules = Screen(jxselect::scrSummary);
    rules.summaryDisplay = 1;
    SplitterInputs single = Screen(jxselect::scrCompare);
    single.compare = true;
    single.compareStatsHeight = 80;
    // Copied from single, so the two compare cases share the height of 80 and differ only in the
    // compare flag.
    SplitterInputs two = single;
    two.compare = false;
    SplitterInputs noInterval = Screen(jxselect::scrTrieto);
    noInterval.hideTrietoInterval = 1;
    // Where a minimum is expected it is a twentieth of the pane's size in that direction: 3000
    // gives 150, 3600 gives 180 and 4500 gives 225. StatBox1 on the prioritize screen differs,
    // with 180 at a width of 4500.
    const std::vector<Layout> layouts = {
        {"log sheet", Screen(jxselect::scrLogSheet), {"VSFlexGrid1"}, {}},
        {"report", Screen(jxselect::scrReport), {"JXreportControl1"}, {}},
        {"add", Screen(jxselect::scrAdd), {"JXupdateControl1"}, {}},
        {"control",
         Screen(jxselect::scrControl),
         {"ControlChart1", "Histogram1", "StatBox1"},
         {{0, {9000, 3000, 0, 150}}, {1, {3600, 3000, 180, 0}}, {2, {4500, 3000, 225, 0}}}},
        {"prioritize",
         Screen(jxselect::scrPrioritize),
         {"Prioritize1", "ControlChart3", "StatBox1"},
         {{0, {9000, 3000, 0, 150}}, {1, {3600, 3000, 180, 0}}, {2, {4500, 3000, 180, 0}}}},
        {"pareto only", pareto, {"Prioritize1"}, {}},
        {"summary", Screen(jxselect::scrSummary), {"Summary1", "ControlChart3", "StatBox1"}, {}},
        {"rules only", rules, {"Summary1"}, {}},
        {"relate",
         Screen(jxselect::scrRelate),
         {"ControlChart1", "ControlChart2", "ScatterPlot1", "StatBox1"},
         {{0, {9000, 1800, 0, 90}},
          {1, {9000, 1800, 0, 90}},
          {2, {3600, 1500, 180, 0}},
          {3, {4500, 1500, 225, 0}}}},
        {"compare single",
         single,
         {"ControlChart1", "Histogram1", "StatBox1", "CompareStats1"},
         {{0, {9000, 3000, 0, 150}},
          {1, {4500, 1500, 225, 0}},
          {2, {4500, 3000, 225, 0}},
          {3, {4500, 1200, 225, 0}}}},
        {"compare two",
         two,
         {"ControlChart1", "Histogram1", "StatBox1", "CompareStats1", "ControlChart2"},
         {{0, {4500, 3000, 0, 150}},
          {1, {4500, 1500, 225, 0}},
          {2, {4500, 3000, 225, 0}},
          {3, {4500, 1200, 225, 0}},
          {4, {4500, 3000, 225, 150}}}},
        {"trieto",
         Screen(jxselect::scrTrieto),
         {"Trieto1", "ControlChart4", "Histogram2", "vsfgIntervalStats"},
         {{1, {4500, 3000, 0, 0}}}},
        {"trieto without interval", noInterval, {"Trieto1"}, {}},
        {"no screen", Screen(9), {""}, {}},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.what);
        // The second round lays out the same panes twice. The result must not change, which it
        // would if panes, names or locks of the first layout were left behind.
        for (bool twice : {false, true}) {
            FakePanes panes;
            InitSplitter(panes, layout.inputs);
            if (twice) InitSplitter(panes, layout.inputs);
            EXPECT_EQ(Controls(panes), layout.controls);
            for (const auto& [pane, size] : layout.sizes) {
                // A failed comparison of the controls does not stop the test, so at() guards
                // against a layout that made fewer panes than the table lists.
                const FakePanes::Pane& p = panes.panes.at(pane);
                EXPECT_EQ((std::array<double, 4>{p.width, p.height, p.minWidth, p.minHeight}), size)
                    << "pane " << pane;
            }
        }
    }
}

// The compare flag keeps its default here, which gives the layout with two control charts and five
// panes. The names match the controls placed in the same panes.
TEST(SplitterLayoutTest, CompareNamesItsPanesInCreationOrder) {
    SplitterInputs two = Screen(jxselect::scrCompare);
    FakePanes panes;
    InitSplitter(panes, two);
    std::vector<std::string> names;
    for (const auto& pane : panes.panes) names.push_back(pane.name);
    EXPECT_EQ(names, (std::vector<std::string>{"ControlChart1", "Histogram1", "StatBox1", "CompareStats1",
                                               "ControlChart2"}));
}

TEST(SplitterLayoutTest, EmptyingHidesEveryPlacedControl) {
    FakePanes panes;
    InitSplitter(panes, Screen(jxselect::scrRelate));
    // Locks the pane of ScatterPlot1, so that the check in FakePanes::Remove fails unless
    // InitSplitter takes the lock off before it removes the pane.
    panes.panes[2].lockWidth = true;
    InitSplitter(panes, Screen(jxselect::scrLogSheet));
    EXPECT_EQ(Controls(panes), std::vector<std::string>{"VSFlexGrid1"});
    // The control of pane 0 is hidden first, then the others from the last pane back to pane 1.
    // The list covers both calls, so it also shows that the first layout, on an empty splitter,
    // hid nothing.
    EXPECT_EQ(panes.hidden,
              (std::vector<std::string>{"ControlChart1", "StatBox1", "ScatterPlot1", "ControlChart2"}));
    // The pane that remains goes by its starting name again; a layout may rename it, as compare
    // does.
    EXPECT_EQ(panes.panes[0].name, "Pane0");
}

}  // namespace
}  // namespace viewer
