#pragma once
// The panes of the main window's splitter for each screen: InitSplitter empties the splitter and
// builds the current screen's panes with their controls, sizes and minimums. Other procedures reach
// into the panes by number, so each screen's pane numbers are fixed.
#include <cstdint>
#include <string>

namespace viewer {

// The splitter as the layout drives it. Controls are named as on the main window; "" is no control.
// Sizes are in twips; a pane's size is what the splitter reports at the moment it is read.
class PaneTree {
public:
    virtual ~PaneTree() = default;
    virtual int Count() const = 0;
    virtual int PaneIndex(const std::string& name) const = 0;
    virtual void setPaneName(int pane, const std::string& name) = 0;
    // Side 1 splits below, 3 to the right; returns the new pane's number.
    virtual int Split(int pane, int side, const std::string& newName = "") = 0;
    virtual const std::string& PaneName(int pane) const = 0;
    virtual void Remove(const std::string& name) = 0;
    virtual std::string Control(int pane) const = 0;
    // "" takes the control out of the pane without hiding it.
    virtual void setControl(int pane, const std::string& control) = 0;
    virtual void HideControl(const std::string& control) = 0;
    virtual double Width() const = 0;
    virtual double Height() const = 0;
    virtual double PaneWidth(int pane) const = 0;
    virtual double PaneHeight(int pane) const = 0;
    virtual void setPaneWidth(int pane, double twips) = 0;
    virtual void setPaneHeight(int pane, double twips) = 0;
    virtual void setMinWidth(int pane, double twips) = 0;
    virtual void setMinHeight(int pane, double twips) = 0;
    virtual void setLockWidth(int pane, bool locked) = 0;
    virtual void setLockHeight(int pane, bool locked) = 0;
};

inline constexpr int kSplitBelow = 1;
inline constexpr int kSplitRight = 3;

// What decides the layout besides the screen.
struct SplitterInputs {
    int32_t screen = 0;
    int16_t prioritizeDisplay = 0;
    int16_t summaryDisplay = 0;
    int16_t hideTrietoInterval = 0;
    // The repository's Compare: the Compare screen on a single variable.
    bool compare = false;
    // CompareStats1's ControlHeightMax, pixels.
    int32_t compareStatsHeight = 0;
    double twipsPerPixelY = 15;
};

// Down to one empty pane, the controls hidden and out.
void EmptySplitter(PaneTree& panes);
void InitSplitter(PaneTree& panes, const SplitterInputs& inputs);

// The Control screen's pane where the statistics box and the limit table take turns.
inline constexpr int kControlStatsPane = 2;

}  // namespace viewer
