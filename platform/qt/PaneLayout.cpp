/*
 * Arranges panes as a tree of rows and columns inside a given width and height. A change of the
 * arrangement edits the tree or the extents and then calls Layout: Fit passes the lengths down and
 * adjusts the fractional extents, and Place rounds them into pixel rectangles. An extent runs
 * along the parent's axis, so it has to be set anew when a node comes under a parent of the other
 * axis. Groups have at least two children and the axis alternates from level to level; Split and
 * Remove keep this, and Fit relies on it.
 */
#include "platform/qt/PaneLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/fs/Path.h"
#include "platform/vb/Error.h"

namespace jxqt {

// Held by unique_ptr in panes_, so its address stays the same when the list grows; the pane and
// its leaf node point at each other.
struct PaneLayout::Pane {
    std::string name;
    Node* node = nullptr;
    int minWidth = 0;
    int minHeight = 0;
    bool lockWidth = false;
    bool lockHeight = false;
};

// A leaf holds a pane; a group lays its children out side by side or one above the other. A
// group's children never lie along the group's own axis again (such groups are merged).
struct PaneLayout::Node {
    Node* parent = nullptr;
    Pane* pane = nullptr;
    bool sideBySide = false;
    std::vector<std::unique_ptr<Node>> children;
    double extent = 0;  // along the parent's axis; kept fractional so that resizing does not drift
    PaneRect rect;
};

namespace {

using Node = PaneLayout::Node;

double MinAlong(const Node& node, bool horizontal, int bar);
bool LockedAlong(const Node& node, bool horizontal);

size_t IndexInParent(const Node& node) {
    const auto& siblings = node.parent->children;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == &node) return i;
    return 0;
}

// Shares `amount` out over `parts` in proportion to their sizes (equal shares when all are 0).
void Share(const std::vector<Node*>& parts, double amount) {
    // The total is taken before any part changes. Sizes 100 and 300 share 40 as 10 and 30; a
    // negative amount is taken away in the same way.
    double total = 0;
    for (Node* part : parts) total += part->extent;
    for (Node* part : parts)
        part->extent +=
            total > 0 ? amount * part->extent / total : amount / static_cast<double>(parts.size());
}

// Takes up to `need` from `parts` in proportion to their sizes, none below its minimum; returns
// what is still needed. Shares always follow the sizes, so growing and shrinking back restores them.
double Shrink(const std::vector<Node*>& parts, double need, bool horizontal, int bar) {
    std::vector<Node*> giving = parts;
    // Each round takes proportional shares, and parts that reach their minimum drop out. For 80
    // from 100 (minimum 90) and 300 (minimum 0), the first gives 10 of its 20 and the second 60;
    // the missing 10 comes from the second in the next round, leaving 90 and 230.
    while (need > 1e-9 && !giving.empty()) {
        double total = 0;
        for (Node* part : giving) total += part->extent;
        if (total <= 0) break;
        std::vector<Node*> still;
        double taken = 0;
        for (Node* part : giving) {
            const double min = MinAlong(*part, horizontal, bar);
            const double take = std::min(need * part->extent / total, std::max(0.0, part->extent - min));
            part->extent -= take;
            taken += take;
            if (part->extent > min) still.push_back(part);
        }
        need -= taken;
        if (taken <= 0) break;
        giving = std::move(still);
    }
    return std::max(0.0, need);
}

// Fits the children of a group to a new length along its axis: unlocked parts give and take first,
// locked ones only when the unlocked have nothing left to give; minimums give way last.
void Fit(Node& group, double axisLength, double crossLength, int bar) {
    const bool horizontal = group.sideBySide;
    // The bars between the children take their room first: a length of 600 with three children and
    // bars of 4 leaves 592.
    const double available = std::max(0.0, axisLength - bar * static_cast<double>(group.children.size() - 1));
    double used = 0;
    std::vector<Node*> unlocked, locked, all;
    for (auto& child : group.children) {
        used += child->extent;
        all.push_back(child.get());
        (LockedAlong(*child, horizontal) ? locked : unlocked).push_back(child.get());
    }
    const double delta = available - used;
    if (delta > 0) {
        // When every part is locked all of them grow, because the group has to fill its length.
        Share(unlocked.empty() ? all : unlocked, delta);
    } else if (delta < 0) {
        double need = Shrink(unlocked, -delta, horizontal, bar);
        need = Shrink(locked, need, horizontal, bar);
        if (need > 0) Share(all, -need);
    }
    for (auto& child : group.children) {
        child->extent = std::max(0.0, child->extent);
        // A child group runs across this one, so the cross length is its axis length and its
        // extent is its cross length.
        if (!child->pane) Fit(*child, crossLength, child->extent, bar);
    }
}

double MinAlong(const Node& node, bool horizontal, int bar) {
    if (node.pane) return horizontal ? node.pane->minWidth : node.pane->minHeight;
    double sum = 0, widest = 0;
    for (const auto& child : node.children) {
        const double m = MinAlong(*child, horizontal, bar);
        sum += m;
        widest = std::max(widest, m);
    }
    // Across the group's axis the widest child decides; along it the minimums and the bars add up.
    // Minimums of 50 and 80 with a bar of 4 need 80 across and 134 along.
    if (node.sideBySide != horizontal) return widest;
    return sum + bar * static_cast<double>(node.children.size() - 1);
}

// A part keeps its size along an axis when any pane in it is locked that way: the panes of a
// column all share its width.
bool LockedAlong(const Node& node, bool horizontal) {
    if (node.pane) return horizontal ? node.pane->lockWidth : node.pane->lockHeight;
    return std::any_of(node.children.begin(), node.children.end(),
                       [&](const auto& child) { return LockedAlong(*child, horizontal); });
}

void Place(Node& node, const PaneRect& rect, int bar, std::vector<PaneLayout::Bar>* bars) {
    node.rect = rect;
    if (node.pane) return;
    const bool horizontal = node.sideBySide;
    double at = horizontal ? rect.left : rect.top;
    for (size_t i = 0; i < node.children.size(); ++i) {
        Node& child = *node.children[i];
        // The running position is rounded, not each size, so neighbours meet without a gap. Three
        // parts of 33.33 from 0 with no bars end at 33, 67 and 100, which makes them 33, 34 and 33
        // wide.
        const int begin = static_cast<int>(std::lround(at));
        at += child.extent;
        const int end = static_cast<int>(std::lround(at));
        PaneRect part = rect;
        if (horizontal) {
            part.left = begin;
            part.width = end - begin;
        } else {
            part.top = begin;
            part.height = end - begin;
        }
        Place(child, part, bar, bars);
        if (i + 1 == node.children.size()) break;
        at += bar;
        if (bars) {
            PaneRect line = rect;
            if (horizontal) {
                line.left = end;
                line.width = static_cast<int>(std::lround(at)) - end;
            } else {
                line.top = end;
                line.height = static_cast<int>(std::lround(at)) - end;
            }
            bars->push_back({line, horizontal, &node, i});
        }
    }
}

// The part of `node` that lies directly in a row (or column) of neighbours, or null.
Node* PartAlong(Node* node, bool horizontal) {
    while (node->parent && node->parent->sideBySide != horizontal) node = node->parent;
    return node->parent ? node : nullptr;
}

// Gives part `index` of a group a new size; the parts after it, then those before it, make room
// (down to their minimums) or take what it gives up (the next one, or the previous for the last).
void SetExtent(Node& group, size_t index, double size, int bar) {
    const bool horizontal = group.sideBySide;
    auto& parts = group.children;
    double total = 0, othersMin = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        total += parts[i]->extent;
        if (i != index) othersMin += MinAlong(*parts[i], horizontal, bar);
    }
    const double min = MinAlong(*parts[index], horizontal, bar);
    // The upper bound leaves the other parts their minimums; the inner max keeps it from falling
    // below the lower bound, which clamp requires.
    size = std::clamp(size, min, std::max(min, total - othersMin));
    double rest = size - parts[index]->extent;
    parts[index]->extent = size;
    std::vector<Node*> order;
    for (size_t i = index + 1; i < parts.size(); ++i) order.push_back(parts[i].get());
    // Nearest first on both sides. With parts of 100, 200 and 100 and minimums of 50, setting the
    // first to 280 takes 150 from the second and 30 from the third.
    for (size_t i = index; i-- > 0;) order.push_back(parts[i].get());
    if (rest < 0) {
        // rest is negative here, so the subtraction makes the neighbour grow.
        order.front()->extent -= rest;
        return;
    }
    for (Node* part : order) {
        const double take = std::min(rest, std::max(0.0, part->extent - MinAlong(*part, horizontal, bar)));
        part->extent -= take;
        rest -= take;
    }
    if (rest > 0) parts[index]->extent -= rest;  // nobody could give more
}

}  // namespace

// Starts with one pane whose leaf is the root itself; Remove refuses to take the last pane, so
// root_ is never empty.
PaneLayout::PaneLayout() {
    root_ = std::make_unique<Node>();
    panes_.push_back(std::make_unique<Pane>());
    panes_[0]->name = "Pane0";
    panes_[0]->node = root_.get();
    root_->pane = panes_[0].get();
}

PaneLayout::~PaneLayout() = default;

PaneLayout::Pane& PaneLayout::At(int pane) {
    return const_cast<Pane&>(static_cast<const PaneLayout&>(*this).At(pane));
}

const PaneLayout::Pane& PaneLayout::At(int pane) const {
    if (pane < 0 || pane >= Count()) throw vb::Error(vb::err::SubscriptOutOfRange);
    return *panes_[static_cast<size_t>(pane)];
}

int PaneLayout::IndexOf(std::string_view name) const {
    for (int i = 0; i < Count(); ++i)
        if (files::EqualsIgnoreCase(panes_[static_cast<size_t>(i)]->name, name)) return i;
    return -1;
}

const std::string& PaneLayout::Name(int pane) const {
    return At(pane).name;
}

void PaneLayout::setName(int pane, const std::string& name) {
    const int other = IndexOf(name);
    // A match with the pane itself is allowed, so a name can change just its letter case.
    if (other >= 0 && other != pane) throw vb::Error(vb::err::KeyAlreadyAssociated);
    At(pane).name = name;
}

std::string PaneLayout::MadeUpName() const {
    // The count is only a first guess: with Pane0 and Pane2 left it is 2, Pane2 is taken, and the
    // result is Pane3.
    for (int n = Count();; ++n) {
        std::string name = "Pane" + std::to_string(n);
        if (IndexOf(name) < 0) return name;
    }
}

int PaneLayout::Split(int pane, SplitSide side, const std::string& newName) {
    Node* node = At(pane).node;
    const std::string name = newName.empty() ? MadeUpName() : newName;
    // Checked before anything changes, so the error leaves the layout as it was.
    if (IndexOf(name) >= 0) throw vb::Error(vb::err::KeyAlreadyAssociated);
    const bool horizontal = side == SplitRight;

    auto leaf = std::make_unique<Node>();
    auto created = std::make_unique<Pane>();
    created->name = name;
    created->node = leaf.get();
    leaf->pane = created.get();
    panes_.push_back(std::move(created));

    // The group already runs this way, so the new pane goes in right after the old one. An extent
    // of 205 with a bar of 4 leaves 201: 100 for the new pane and 101 for the old.
    if (node->parent && node->parent->sideBySide == horizontal) {
        const double room = std::max(0.0, node->extent - barWidth_);
        leaf->extent = std::floor(room / 2);
        node->extent = room - leaf->extent;
        leaf->parent = node->parent;
        auto& siblings = node->parent->children;
        siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(IndexInParent(*node)) + 1,
                        std::move(leaf));
    } else {
        // The pane becomes a row (or column) of two in its old place.
        auto group = std::make_unique<Node>();
        group->sideBySide = horizontal;
        group->extent = node->extent;
        group->parent = node->parent;
        // node->extent runs along the other axis, so the room comes from the last placed
        // rectangle. A room of 0 leaves both extents at 0, and Share later gives them equal parts.
        const double room =
            std::max(0.0, (horizontal ? node->rect.width : node->rect.height) - 1.0 * barWidth_);
        leaf->extent = std::floor(room / 2);
        // The slot is found before the move, because IndexInParent searches the list for the
        // node's pointer.
        std::unique_ptr<Node>& slot = node->parent ? node->parent->children[IndexInParent(*node)] : root_;
        std::unique_ptr<Node> old = std::move(slot);
        old->extent = room - leaf->extent;
        old->parent = group.get();
        leaf->parent = group.get();
        group->children.push_back(std::move(old));
        group->children.push_back(std::move(leaf));
        slot = std::move(group);
    }
    Layout();
    return Count() - 1;
}

void PaneLayout::Remove(int pane) {
    Node* node = At(pane).node;
    // With two or more panes each leaf has a parent, which the lines below rely on.
    if (Count() == 1) throw vb::Error(vb::err::InvalidProcedureCall);
    Node* group = node->parent;
    const size_t index = IndexInParent(*node);
    Node& heir = *group->children[index > 0 ? index - 1 : index + 1];
    // The neighbour before (after, for the first part) also takes the bar: 100 beside a removed 60
    // with a bar of 4 becomes 164.
    heir.extent += node->extent + barWidth_;
    group->children.erase(group->children.begin() + static_cast<std::ptrdiff_t>(index));
    // Panes with higher numbers move down by one.
    panes_.erase(panes_.begin() + pane);

    // A group of one is dissolved. The child takes over the group's extent, since its own ran
    // along the axis that goes away.
    if (group->children.size() == 1) {
        std::unique_ptr<Node> only = std::move(group->children[0]);
        only->extent = group->extent;
        Node* outer = group->parent;
        if (!outer) {
            only->parent = nullptr;
            root_ = std::move(only);
        } else if (!only->pane && only->sideBySide == outer->sideBySide) {
            const auto at = outer->children.begin() + static_cast<std::ptrdiff_t>(IndexInParent(*group));
            // The child runs the same way as the outer group, so its children move up into its
            // place; their extents already lie along that axis. The erase below destroys group,
            // which must not be used after it.
            std::vector<std::unique_ptr<Node>> moved = std::move(only->children);
            for (auto& child : moved) child->parent = outer;
            const auto place = outer->children.erase(at);
            outer->children.insert(place, std::make_move_iterator(moved.begin()),
                                   std::make_move_iterator(moved.end()));
        } else {
            only->parent = outer;
            outer->children[IndexInParent(*group)] = std::move(only);
        }
    }
    Layout();
}

// Removes from the end, so pane 0 survives with its name, minimums and locks.
void PaneLayout::Reset() {
    while (Count() > 1) Remove(Count() - 1);
}

void PaneLayout::Resize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    Layout();
}

void PaneLayout::Layout() {
    if (!root_->pane)
        Fit(*root_, root_->sideBySide ? width_ : height_, root_->sideBySide ? height_ : width_, barWidth_);
    Place(*root_, {0, 0, width_, height_}, barWidth_, nullptr);
}

PaneRect PaneLayout::Rect(int pane) const {
    return At(pane).node->rect;
}

void PaneLayout::setPaneWidth(int pane, int width) {
    // The width belongs to the nearest part that lies in a row, so a pane in a column resizes the
    // whole column. Locks have no say here, only in Fit.
    if (Node* part = PartAlong(At(pane).node, true))
        SetExtent(*part->parent, IndexInParent(*part), width, barWidth_);
    Layout();
}

void PaneLayout::setPaneHeight(int pane, int height) {
    if (Node* part = PartAlong(At(pane).node, false))
        SetExtent(*part->parent, IndexInParent(*part), height, barWidth_);
    Layout();
}

int PaneLayout::MinWidth(int pane) const {
    return At(pane).minWidth;
}
int PaneLayout::MinHeight(int pane) const {
    return At(pane).minHeight;
}
// Stored without a new layout; the rectangles stay as they are until a later change takes the
// minimum into account.
void PaneLayout::setMinWidth(int pane, int width) {
    At(pane).minWidth = std::max(0, width);
}
void PaneLayout::setMinHeight(int pane, int height) {
    At(pane).minHeight = std::max(0, height);
}
bool PaneLayout::LockWidth(int pane) const {
    return At(pane).lockWidth;
}
bool PaneLayout::LockHeight(int pane) const {
    return At(pane).lockHeight;
}
void PaneLayout::setLockWidth(int pane, bool locked) {
    At(pane).lockWidth = locked;
}
void PaneLayout::setLockHeight(int pane, bool locked) {
    At(pane).lockHeight = locked;
}

void PaneLayout::setBarWidth(int width) {
    barWidth_ = std::max(0, width);
    Layout();
}

std::vector<PaneLayout::Bar> PaneLayout::Bars() const {
    std::vector<Bar> bars;
    // Place writes the same rectangles again, since the extents have not changed; the call is made
    // for the list of bars.
    Place(*root_, {0, 0, width_, height_}, barWidth_, &bars);
    return bars;
}

// The bar has to come from Bars on the present tree: it points into a group, which Split can
// rearrange and Remove can destroy.
void PaneLayout::MoveBar(const Bar& bar, int position) {
    auto& parts = const_cast<Node*>(bar.group)->children;
    if (bar.index + 1 >= parts.size()) return;
    Node& before = *parts[bar.index];
    Node& after = *parts[bar.index + 1];
    const bool horizontal = bar.group->sideBySide;
    const double start = horizontal ? before.rect.left : before.rect.top;
    const double both = before.extent + after.extent;
    const double low = MinAlong(before, horizontal, barWidth_);
    const double high = std::max(low, both - MinAlong(after, horizontal, barWidth_));
    // The position is the bar's left or top edge. With a first part starting at 100, sizes of 200
    // and 100 and minimums of 50, position 380 asks for 280 and gets 250, which leaves 50 for the
    // second; the sum stays 300, so no other part moves.
    before.extent = std::clamp(position - start, low, high);
    after.extent = both - before.extent;
    Layout();
}

}  // namespace jxqt
