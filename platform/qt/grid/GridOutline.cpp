// The outline (tree) over the grid's rows and the sorting that keeps subtrees together.
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>

#include "platform/qt/grid/GridModel.h"
#include "platform/qt/grid/GridStorage.h"
#include "platform/vb/Error.h"

namespace jxgrid {

namespace {

// True only if the whole text is one number, apart from spaces around it: " 12 " gives 12, while
// "12a" and an empty text fail. Use value only after a true result, since "12a" has already
// written 12 to it.
bool ParseNumber(const std::string& text, double& value) {
    const char* begin = text.c_str();
    while (*begin == ' ') ++begin;
    if (!*begin) return false;
    char* end = nullptr;
    value = std::strtod(begin, &end);
    if (end == begin) return false;
    while (*end == ' ') ++end;
    return *end == '\0';
}

int CompareIgnoringCase(const std::string& a, const std::string& b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // std::tolower is undefined for negative values other than EOF, and a plain char above 127
        // can be negative, hence the cast.
        const int x = std::tolower(static_cast<unsigned char>(a[i]));
        const int y = std::tolower(static_cast<unsigned char>(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    // When one text is the start of the other, the shorter comes first: "Ab" sorts before "abc".
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

}  // namespace

// Numbers compare by value and come before all other texts, so "9", "10", "abc" is ascending
// order. An empty text is no number and sorts among the texts.
int GridModel::CompareGeneric(const std::string& a, const std::string& b) {
    double x = 0, y = 0;
    const bool xNumber = ParseNumber(a, x), yNumber = ParseNumber(b, y);
    if (xNumber && yNumber) return x < y ? -1 : (x > y ? 1 : 0);
    if (xNumber != yNumber) return xNumber ? -1 : 1;
    return CompareIgnoringCase(a, b);
}

// Sorts rows first to last, both included, by their text in col. With subtrees, a node and its
// descendants form one block that moves as a whole, placed by the node's own text.
void GridModel::SortBlocks(int first, int last, int col, SortOrder order, bool withSubtrees) {
    if (order == gridSortNone || first > last) return;
    CheckCol(col);
    struct Block {
        int begin, end;  // rows [begin, end)
    };
    std::vector<Block> blocks;
    for (int r = first; r <= last;) {
        const int end = (withSubtrees ? LastDescendant(r) : r) + 1;
        blocks.push_back({r, end});
        r = end;
    }
    const bool generic = order == gridSortGenericAscending || order == gridSortGenericDescending;
    const bool descending = order == gridSortGenericDescending || order == gridSortStringDescending;
    // Descending order tests for greater instead of negating the ascending test. Equal keys then
    // count as equal both ways, as the sort requires, and keep their earlier order.
    std::stable_sort(blocks.begin(), blocks.end(), [&](const Block& a, const Block& b) {
        const std::string& x = rows_[a.begin].cells[col].text;
        const std::string& y = rows_[b.begin].cells[col].text;
        const int compared = generic ? CompareGeneric(x, y) : CompareIgnoringCase(x, y);
        return descending ? compared > 0 : compared < 0;
    });
    // The blocks refer to positions before the sort, so rows are gathered in a second vector
    // before any is overwritten. A row carries only a pointer to its cells, so the cells stay
    // where they are.
    std::vector<Row> sorted;
    sorted.reserve(last - first + 1);
    for (const Block& block : blocks)
        for (int r = block.begin; r < block.end; ++r) sorted.push_back(std::move(rows_[r]));
    std::move(sorted.begin(), sorted.end(), rows_.begin() + first);
    Changed();
}

void GridModel::Sort(int col, SortOrder order) {
    if (source_) throw vb::Error(vb::err::InvalidProcedureCall);
    SortBlocks(fixedRows_, Rows() - 1, col, order, false);
}

void GridModel::SetIsNode(int row, bool node) {
    EditRow(row).node = node;
    UpdateOutlineHidden();
    Changed();
}

void GridModel::SetRowOutlineLevel(int row, int level) {
    if (level < 0) throw vb::Error(vb::err::InvalidPropertyValue);
    EditRow(row).level = level;
    UpdateOutlineHidden();
    Changed();
}

// The parent is the nearest node above with a lower level, or -1. If nodes in rows 1 to 4 have
// levels 0, 1, 2, 1, row 4 passes over rows 3 and 2 and finds row 1.
int GridModel::NodeParent(int row) const {
    const int level = RowAt(row).level;
    for (int r = row - 1; r >= fixedRows_; --r)
        if (rows_[r].node && rows_[r].level < level) return r;
    return -1;
}

// Subtrees are not stored but follow from row order and level: one ends before the next row at the
// same or a lower level. A row that is no node returns itself, so callers stepping to the result
// plus one always move forward.
int GridModel::LastDescendant(int row) const {
    const Row& node = RowAt(row);
    if (!node.node || IsVirtualRow(row)) return row;
    int last = row;
    while (last + 1 < static_cast<int>(rows_.size()) && rows_[last + 1].level > node.level) ++last;
    return last;
}

std::vector<int> GridModel::NodeChildren(int row) const {
    std::vector<int> children;
    const int last = LastDescendant(row);
    // Jumping past each child's subtree leaves out the grandchildren: for levels 0, 1, 2, 1 in
    // rows 1 to 4, row 1 has the children 2 and 4.
    for (int r = row + 1; r <= last; r = LastDescendant(r) + 1) children.push_back(r);
    return children;
}

int GridModel::AddNode(int parent, bool asFirstChild, const std::string& items) {
    int position = Rows(), level = 0;
    if (parent >= 0) {
        // The parent must be a node before LastDescendant is asked, which would otherwise return
        // the parent itself and ignore deeper rows below it.
        EditRow(parent).node = true;
        position = asFirstChild ? parent + 1 : LastDescendant(parent) + 1;
        level = rows_[parent].level + 1;
    }
    AddItem(items, position);
    rows_[position].node = true;
    rows_[position].level = level;
    UpdateOutlineHidden();
    Changed();
    return position;
}

void GridModel::RemoveNode(int row) {
    const int last = LastDescendant(row);
    EditRow(row);
    DropRows(row, last + 1);
    // Fewer rows may remain than were frozen: with 4 rows left, one of them fixed, 5 frozen rows
    // become 3.
    frozenRows_ = std::min(frozenRows_, Rows() - fixedRows_);
    UpdateOutlineHidden();
    Changed();
}

// Orders the direct children only; rows inside each child's subtree keep their order. Without
// descendants the range is empty and SortBlocks returns at once.
void GridModel::SortChildren(int row, int col, SortOrder order) {
    const int last = LastDescendant(row);
    SortBlocks(row + 1, last, col, order, true);
    UpdateOutlineHidden();
}

void GridModel::SetCollapsed(int row, bool collapsed) {
    EditRow(row).collapsed = collapsed;
    // Must be set before the update, which returns early without it. Expanding does not clear it,
    // because the update still has to run to show the rows again.
    if (collapsed) anyCollapsed_ = true;
    UpdateOutlineHidden();
    Changed();
}

void GridModel::ExpandAll() {
    for (Row& row : rows_) row.collapsed = false;
    UpdateOutlineHidden();
    Changed();
}

void GridModel::UpdateOutlineHidden() {
    // Until a node is collapsed no row hides under one, and a tree filled row by row stays linear.
    if (!anyCollapsed_) return;
    struct Open {
        int level;
        bool hides;  // this node or one above it is collapsed
    };
    // Holds the chain of nodes above the current row, popped back to those of lower level. A node
    // passes on hiding from above, so rows under an expanded node stay hidden while a node higher
    // up is collapsed.
    std::vector<Open> nodes;
    for (Row& row : rows_) {
        while (!nodes.empty() && nodes.back().level >= row.level) nodes.pop_back();
        const bool above = !nodes.empty() && nodes.back().hides;
        row.outlineHidden = above;
        if (row.node) nodes.push_back({row.level, above || row.collapsed});
    }
}

}  // namespace jxgrid
