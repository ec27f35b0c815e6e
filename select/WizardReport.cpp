// The wizard's Report tab: the token menu of the header and footer boxes, and checking and ordering
// the report statistics.
#include <algorithm>

#include "select/ViewWizard.h"
#include "select/WizardLists.h"

namespace jxselect {
namespace {

// Handed to statsUpDown_ at the press and compared with its direction at each tick.
constexpr int kMoveUp = 1, kMoveDown = 2;

}  // namespace

void ViewWizard::SetReportText(ReportBox box, const std::string& text) {
    TextBox& target = box == ReportBox::Header ? header_ : footer_;
    // The caret goes to the end with nothing selected, so a token clicked next is appended.
    target = {text, text.size(), 0};
}

void ViewWizard::SelectReportText(ReportBox box, size_t start, size_t length) {
    TextBox& target = box == ReportBox::Header ? header_ : footer_;
    // The start is limited first, so the subtraction for the length cannot wrap below zero. In a
    // text of 10 characters, start 8 and length 5 become 8 and 2.
    target.selStart = std::min(start, target.text.size());
    target.selLength = std::min(length, target.text.size() - target.selStart);
}

// Puts "caption: token" into the box named by insertTarget_, in place of its selection, and asks
// for the focus to go there. An item outside the token table is ignored.
void ViewWizard::ClickToken(int item) {
    if (item < 0 || item >= static_cast<int>(kReportTokens.size())) return;
    const TokenEntry& entry = kReportTokens[static_cast<size_t>(item)];
    const std::string inserted = std::string(entry.caption) + ": " + std::string(entry.token);
    TextBox& target = insertTarget_ == ReportBox::Header ? header_ : footer_;
    target.text.replace(target.selStart, target.selLength, inserted);
    // The caret ends up behind the inserted text, so a second token follows the first instead of
    // replacing it.
    target.selStart += inserted.size();
    target.selLength = 0;
    focusedBox_ = insertTarget_;
}

void ViewWizard::ClickSelectAll() {
    for (ReportStatEntry& entry : reportStats_) entry.checked = true;
}

void ViewWizard::ClickSelectNone() {
    for (ReportStatEntry& entry : reportStats_) entry.checked = false;
}

// The moved item stays current; the window scrolls it into view.
void ViewWizard::MoveStat(int step) {
    const int other = currentStat_ + step;
    // The current index needs its own test: with -1 and a step of 1, the other index would be 0
    // and pass the range checks.
    if (currentStat_ < 0 || other < 0 || other >= static_cast<int>(reportStats_.size())) return;
    std::swap(reportStats_[static_cast<size_t>(currentStat_)], reportStats_[static_cast<size_t>(other)]);
    currentStat_ = other;
}

void ViewWizard::MoveStatUp() {
    MoveStat(-1);
}

void ViewWizard::MoveStatDown() {
    MoveStat(1);
}

// The first move happens at the press itself; TickStatsUpDown repeats it in the same direction
// while statsUpDown_ is running. At either end of the list MoveStat does nothing.
void ViewWizard::PressStatsUpDown(bool up) {
    statsUpDown_.Press(up ? kMoveUp : kMoveDown);
    up ? MoveStatUp() : MoveStatDown();
}

void ViewWizard::TickStatsUpDown() {
    if (!statsUpDown_.Running()) return;
    statsUpDown_.Direction() == kMoveUp ? MoveStatUp() : MoveStatDown();
    statsUpDown_.Shorten();
}

}  // namespace jxselect
