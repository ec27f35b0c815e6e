#pragma once
// The pane tree of a splitter, without a widget: named panes made by splitting one pane below or to
// the right, their rectangles inside the whole area, minimum sizes and size locks, and the bars
// between neighbours. All sizes are in one unit that the caller chooses (the splitter uses pixels).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace jxqt {

// Where a split puts the new pane; the existing one keeps the upper or the left part.
enum SplitSide { SplitBelow = 1, SplitRight = 3 };

struct PaneRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PaneRect&) const = default;
};

class PaneLayout {
public:
    struct Node;
    // A bar between two neighbouring parts of one row or column.
    struct Bar {
        PaneRect rect;
        bool betweenColumns = false;  // a bar between side-by-side parts: it moves left and right
        const Node* group = nullptr;
        size_t index = 0;  // the bar follows child `index` of the group
    };

    PaneLayout();
    ~PaneLayout();
    PaneLayout(const PaneLayout&) = delete;
    PaneLayout& operator=(const PaneLayout&) = delete;

    // Panes are numbered from 0 in the order they were made.
    int Count() const { return static_cast<int>(panes_.size()); }
    // The number of the pane with this name (compared ignoring case), -1 when there is none.
    int IndexOf(std::string_view name) const;
    const std::string& Name(int pane) const;
    // Names are unique; a name another pane has raises an error.
    void setName(int pane, const std::string& name);

    // Splits a pane in two and returns the new pane's number. An empty name makes one up.
    int Split(int pane, SplitSide side, const std::string& newName = "");
    // The neighbour before it (or after it, for the first) takes its room. The last pane stays.
    void Remove(int pane);
    // Back to one pane, the first, keeping its name and settings.
    void Reset();

    void Resize(int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }
    PaneRect Rect(int pane) const;
    // A size can only change where the pane shares a row (width) or a column (height) with
    // others; the neighbours after it, then those before it, give or take the room.
    void setPaneWidth(int pane, int width);
    void setPaneHeight(int pane, int height);

    // A minimum holds from the next change of sizes on; it does not grow the pane at once.
    int MinWidth(int pane) const;
    int MinHeight(int pane) const;
    void setMinWidth(int pane, int width);
    void setMinHeight(int pane, int height);
    // A locked size keeps while the whole area is resized, as long as unlocked parts can give.
    bool LockWidth(int pane) const;
    bool LockHeight(int pane) const;
    void setLockWidth(int pane, bool locked);
    void setLockHeight(int pane, bool locked);

    int BarWidth() const { return barWidth_; }
    void setBarWidth(int width);
    std::vector<Bar> Bars() const;
    // Moves a bar so that its leading edge lies at `position` (along its group), held between the
    // minimums of the two parts beside it.
    void MoveBar(const Bar& bar, int position);

private:
    struct Pane;
    Pane& At(int pane);
    const Pane& At(int pane) const;
    std::string MadeUpName() const;
    void Layout();

    std::vector<std::unique_ptr<Pane>> panes_;
    std::unique_ptr<Node> root_;
    int width_ = 0;
    int height_ = 0;
    int barWidth_ = 4;
};

}  // namespace jxqt
