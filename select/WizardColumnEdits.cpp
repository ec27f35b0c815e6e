// Editing the wizard's result columns: the picks in the variables, statistics and pivot lists, the
// layout preview's clicks, Add, Replace, Delete, Clear and the "Order" arrows.
#include "platform/ui/Ui.h"
#include "platform/vb/Strings.h"
#include "select/FieldDefaults.h"
#include "select/ViewWizard.h"
#include "select/WizardLists.h"

namespace jxselect {
namespace {

// MoveDirection of the "Order" arrows.
constexpr int kMoveLeft = 1, kMoveRight = 2;

// Looked up on each call, so it follows the current view. Item positions start at 1 while
// currentColumn_ and rawField_ start at 0, hence the + 1 and - 1 around these calls.
ResultFieldTypes& Pending() {
    return *CurrentView().PendingResultField;
}

}  // namespace

std::string ViewWizard::Caption() const {
    std::string caption = std::string(wizard_text::CaptionPrefix) + RequireAccess().Title();
    const std::string& view = CurrentView().CurrentViewName;
    if (!view.empty()) caption += " [" + view + "]";
    return caption;
}

// Setting a list in code runs its click handling only when the selection changes.
void ViewWizard::BringRawField(int index) {
    if (index != rawField_) SelectRawField(index);
}
void ViewWizard::BringStatistic(int index) {
    if (index != statistic_) SelectStatistic(index);
}
void ViewWizard::BringPivot(int index) {
    if (index != pivot_) SelectPivot(index);
}

// Unlike BringRawField, this runs the click handling even when the same entry is picked again,
// which enables Add once more.
void ViewWizard::SelectRawField(int index) {
    rawField_ = index;
    RawFieldClick();
}
void ViewWizard::SelectStatistic(int index) {
    statistic_ = index;
    StatisticClick();
}
void ViewWizard::SelectPivot(int index) {
    pivot_ = index;
    PivotClick();
}

void ViewWizard::RawFieldClick() {
    addEnabled_ = true;
    deleteEnabled_ = false;
    if (Pending().Count() == 0) return;
    // From the third column on, any variable may replace the current one. The first two columns
    // accept only their own variable, and only with a summary chosen: with column 1 current and
    // sumBy_ 2, rawField_ 1 enables Replace and rawField_ 4 does not.
    if (currentColumn_ >= 2)
        replaceEnabled_ = true;
    else
        replaceEnabled_ = sumBy_ > 0 && rawField_ == currentColumn_;
}

void ViewWizard::StatisticClick() {
    addEnabled_ = true;
    deleteEnabled_ = false;
    if (Pending().Count() == 0) return;
    // The same rule as for a variable pick, but the first two columns need no summary here.
    replaceEnabled_ = currentColumn_ >= 2 || rawField_ == currentColumn_;
}

void ViewWizard::PivotClick() {
    addEnabled_ = true;
    // A pivot pick can turn Replace on but never off; for the first two columns it stays as it
    // was.
    if (currentColumn_ >= 2) replaceEnabled_ = true;
    deleteEnabled_ = false;
}

void ViewWizard::ClickColumn(int column) {
    if (column < 0 || column >= Pending().Count()) return;
    currentColumn_ = column;
    GridClick();
}

// Moves the three lists to the current column's settings. The buttons are set last because the
// Bring calls may run click handling that enables Add and Replace and disables Delete.
void ViewWizard::GridClick() {
    if (currentColumn_ >= 0 && currentColumn_ < Pending().Count()) {
        const ResultFieldType& shown = *Pending().Item(currentColumn_ + 1);
        BringPivot(shown.PivotField);
        BringRawField(shown.RawField - 1);
        BringStatistic(shown.Statistic);
    }
    addEnabled_ = false;
    if (Pending().Count() > 0) {
        deleteEnabled_ = currentColumn_ >= 2;
        replaceEnabled_ = false;
    }
}

// The refused name handed back unchanged is asked for once more; a second time gives up, so a
// dialog that only ever answers with its proposal (a run without a display) cannot loop forever.
std::optional<std::string> ViewWizard::UniqueColumnName(std::string name, int skipColumn) const {
    // Counts refusals in a row; an answer with a different name sets it back to 0.
    int unchanged = 0;
    for (;;) {
        const std::string wanted = vb::Trim(name);
        bool taken = false;
        // skipColumn is a position from 1, so 0 compares against every pending column.
        for (int i = 1; i <= Pending().Count() && !taken; ++i)
            taken = i != skipColumn && Pending().Item(i)->JXfield()->Name() == wanted;
        // Trimming serves the comparison only: a first name that is free goes back exactly as it
        // came in.
        if (!taken) return name;
        const std::optional<std::string> answer =
            ui::InputBox(std::string(wizard_text::NameNotUnique), Caption(), name);
        if (!answer || vb::Trim(*answer).empty()) return std::nullopt;
        unchanged = vb::Trim(*answer) == wanted ? unchanged + 1 : 0;
        if (unchanged == 2) return std::nullopt;
        name = vb::Trim(*answer);
    }
}

// Without a variable chosen there is nothing to build a column from.
void ViewWizard::ClickAdd() {
    if (rawField_ < 0) return;
    const std::optional<std::string> name =
        UniqueColumnName(GetColumnName(rawField_ + 1, statistic_, sumBy_, pivot_), 0);
    if (!name) return;
    AddLayoutColumn(rawField_ + 1, *name, statistic_, pivot_);
    replaceEnabled_ = true;
    // The pivot returns to entry 0 only after the new column has taken it.
    BringPivot(0);
    // Steps to the next variable so that repeated Adds walk through the list. With 5 variables,
    // index 3 moves to 4, and 4 stays.
    if (rawField_ < RequireAccess().Fields()->Count() - 1) SelectRawField(rawField_ + 1);
}

void ViewWizard::DoubleClickRawField(int index) {
    SelectRawField(index);
    ClickAdd();
    // Undoes the step ClickAdd makes to the next variable. If the name was given up, the selection
    // never moved and this does nothing.
    BringRawField(index);
}

void ViewWizard::ClickReplace() {
    if (rawField_ < 0 || currentColumn_ < 0 || currentColumn_ >= Pending().Count()) return;
    const int position = currentColumn_ + 1;
    // The column's own position is skipped, so keeping its present name is no clash.
    const std::optional<std::string> name =
        UniqueColumnName(GetColumnName(rawField_ + 1, statistic_, sumBy_, pivot_), position);
    if (!name) return;
    ResultFieldType& column = *Pending().Item(position);
    column.PivotField = static_cast<int16_t>(pivot_);
    column.RawField = static_cast<int16_t>(rawField_ + 1);
    column.Statistic = static_cast<int16_t>(statistic_);
    jxaccess::Field& field = *column.JXfield();
    field.setName(*name);
    const jxaccess::Field& source = *RequireAccess().Fields()->Item(rawField_ + 1);
    // Sizes start from the file's variable, not from the column being replaced, so an earlier
    // statistic's size does not carry over.
    int16_t length = source.Length(), decimals = source.Decimals();
    SetSummaryFieldSize(sumBy_, statistic_, length, decimals);
    field.setLength(length);
    field.setDecimals(decimals);
    if (statistic_ != 0 || sumBy_ != 0) SetFieldDefaults(field);
}

void ViewWizard::ClickDelete() {
    // The first two columns cannot be deleted.
    if (currentColumn_ >= 2 && currentColumn_ < Pending().Count()) {
        Pending().Remove(vb::Variant(static_cast<int32_t>(currentColumn_ + 1)));
        // Deleting the last column moves the selection one to the left: with 4 columns and index 3
        // current, 3 remain and index 2 becomes current. Otherwise the index stays and now points
        // at the following column.
        currentColumn_ = std::min(currentColumn_, Pending().Count() - 1);
    }
    if (currentColumn_ < 2 || Pending().Count() == 0) {
        deleteEnabled_ = false;
        replaceEnabled_ = false;
    }
    GridClick();
}

void ViewWizard::ClickClear() {
    Pending().Clear();
    currentColumn_ = -1;
    const auto& fields = *RequireAccess().Fields();
    // The layout keeps its two leading columns, or fewer when the file has fewer variables. With a
    // summary chosen, their names get the summary's statistic name in brackets.
    for (int n = 1; n <= 2 && n <= fields.Count(); ++n) {
        std::string name = fields.Item(n)->Name();
        if (sumBy_ > 0) {
            BringStatistic(0);
            name += "_[" + std::string(StatisticName(sumBy_, 0)) + "]";
        }
        AddLayoutColumn(n, name, 0, 0);
    }
    GridClick();
}

void ViewWizard::MoveColumnRight() {
    const int last = Pending().Count() - 1;
    if (currentColumn_ <= 1 || currentColumn_ >= last) return;
    // Column index 2 is position 3, so it trades places with position 4. The index then follows
    // the moved column.
    Pending().Swap(currentColumn_ + 1, currentColumn_ + 2);
    ++currentColumn_;
}

void ViewWizard::MoveColumnLeft() {
    // Index 2 is the leftmost place a column can move to, as the first two stay fixed. From index
    // 3 the swap is between positions 3 and 4.
    if (currentColumn_ <= 2 || currentColumn_ >= Pending().Count()) return;
    Pending().Swap(currentColumn_, currentColumn_ + 1);
    --currentColumn_;
}

// The press itself makes the first move; ticks make the following ones.
void ViewWizard::PressLeftRight(bool left) {
    leftRight_.Press(left ? kMoveLeft : kMoveRight);
    left ? MoveColumnLeft() : MoveColumnRight();
}

void ViewWizard::TickLeftRight() {
    // A tick that arrives when the repeat is not running moves nothing.
    if (!leftRight_.Running()) return;
    leftRight_.Direction() == kMoveLeft ? MoveColumnLeft() : MoveColumnRight();
    leftRight_.Shorten();
}

}  // namespace jxselect
