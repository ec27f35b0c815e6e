// Filling the wizard from the view, checking its entries and storing them back.
#include "select/ViewWizard.h"

#include <memory>

#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Format.h"
#include "platform/vb/Rounding.h"
#include "platform/vb/Strings.h"
#include "select/FieldDefaults.h"
#include "select/ViewFileText.h"
#include "select/WizardLists.h"

namespace jxselect {
namespace {

// The stamp is read through the shared data-file engine: GetRecord has to come first, because the
// two Value calls read from the record it fetched. Values 1 and 2 are joined with one space.
std::string RecordStampText(int32_t recNo) {
    jxaccess::JXaccess& access = RequireAccess();
    access.GetRecord(vb::Variant(recNo));
    return vb::CStr(access.Value(vb::Variant(int16_t{1}))) + " " +
           vb::CStr(access.Value(vb::Variant(int16_t{2})));
}

// Strips a single trailing CR LF, so "abc\r\n\r\n" becomes "abc\r\n". A lone line feed at the end
// stays, and text shorter than two characters comes back unchanged.
std::string WithoutLastLineBreak(const std::string& text) {
    return text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0 ? text.substr(0, text.size() - 2)
                                                                             : text;
}

}  // namespace

// Creates the wizard on the first call and hands back the same object until CloseWizard destroys
// it. A reference kept past CloseWizard dangles.
ViewWizard& LoadWizard() {
    if (!WizardSlot()) WizardSlot() = std::make_unique<ViewWizard>();
    return *WizardSlot();
}
void CloseWizard() {
    WizardSlot().reset();
}
bool WizardLoaded() {
    return WizardSlot() != nullptr;
}

ViewWizard::ViewWizard() {
    ResetFilterGrid();
}

void ViewWizard::Warn(std::string_view message, std::string_view title) {
    lastMessage_ = std::string(message);
    ui::MsgBox(std::string(message), ui::vbOKOnly | ui::vbExclamation, std::string(title));
}

// Puts the user on the tab that holds the bad entry, then shows and keeps the message. The
// constant false lets a check end with "return Fail(...)".
bool ViewWizard::Fail(int tab, std::string_view message) {
    currentTab_ = tab;
    Warn(message, wizard_text::RunView);
    return false;
}

// Both SetFormDefaults and ResetFormDefaults end up here, so a reset brings the report tab back to
// the current view's values, not to fixed ones.
void ViewWizard::FillReportControls() {
    const ViewState& s = CurrentView();
    SetReportHeader(s.ReportHeader);
    SetReportFooter(s.ReportFooter);
    reportType_ = s.ReportType;
    // The order must match the ReportCheck enum and the indexes 0 to 4 that SaveResults reads
    // back.
    reportChecks_ = {s.ReportNumericOnly, s.ReportIncludeDetails, s.ReportIncludeColumns,
                     s.ReportIncludeStatistics, s.ReportIncludeFilter};
    // The entries are copies, so ticking or reordering them leaves the view alone until
    // SaveResults rebuilds its list.
    reportStats_.clear();
    for (const StatTypePtr& stat : *s.ReportStatistics)
        reportStats_.push_back({stat->Description, stat->Reference, stat->Selected});
    currentStat_ = reportStats_.empty() ? -1 : 0;
}

void ViewWizard::SetFormDefaults() {
    ViewState& s = CurrentView();
    s.ReferenceDateTime = vb::Now();
    // The range controls work on these copies. They are written back to the view further down,
    // after the range controls are set, so any change made to them in between reaches the view as
    // well.
    workingFrom_ = s.BegDateTime;
    workingTo_ = s.EndDateTime;

    SetShiftDurationText(vb::CStr(vb::Variant(s.ShiftDuration)));
    SetShiftStart(s.ShiftStart);
    SelectWeekDays(s.WeekDays);
    // The view counts YearBegins from 1 and the list from 0: a stored 1 selects entry 0, and
    // CheckResults adds the 1 again.
    SelectYearBegins(s.YearBegins - 1);
    // Any other stored value leaves the sign and its caption as they were.
    if (s.PlusMinus == -1 || s.PlusMinus == 1) {
        dayBeginsSign_ = s.PlusMinus;
        plusMinusCaption_ = s.PlusMinus == -1 ? "-" : "+";
    }

    const std::string forwardText = vb::CStr(vb::Variant(s.ForwardAmount));
    const std::string backwardText = vb::CStr(vb::Variant(s.BackwardAmount));
    // The type tells which side is given as an amount: -1 the To side (backward), 1 the From side
    // (forward), 0 neither. The side opposite an amount has its choice list and check box
    // disabled. SaveResults derives the same three values from the two check boxes.
    switch (s.FilterRangeType) {
        case -1:
            from_.amountEnabled = false;
            to_.amountEnabled = true;
            SetFromAmountText(forwardText);
            SetToAmountText(backwardText);
            from_.choiceEnabled = false;
            SelectFromChoice(s.FromType);
            to_.choiceEnabled = true;
            BringToTo(s.ToType);
            FromChoiceClick();
            SelectFromUnits(s.ForwardUnits);
            SelectToUnits(s.BackwardUnits);
            from_.checkEnabled = false;
            SetFromAmountChecked(false);
            to_.checkEnabled = true;
            SetToAmountChecked(true);
            break;
        case 0:
            from_.amountEnabled = false;
            to_.amountEnabled = false;
            SetFromAmountText(forwardText);
            SetToAmountText(backwardText);
            SelectFromUnits(s.ForwardUnits);
            SelectToUnits(s.BackwardUnits);
            from_.choiceEnabled = true;
            BringFromTo(s.FromType);
            to_.choiceEnabled = true;
            BringToTo(s.ToType);
            from_.checkEnabled = true;
            SetFromAmountChecked(false);
            to_.checkEnabled = true;
            SetToAmountChecked(false);
            break;
        case 1:
            from_.amountEnabled = true;
            to_.amountEnabled = false;
            SetFromAmountText(forwardText);
            SetToAmountText(backwardText);
            to_.choiceEnabled = false;
            BringToTo(s.ToType);
            from_.choiceEnabled = true;
            BringFromTo(s.FromType);
            SelectFromUnits(s.ForwardUnits);
            SelectToUnits(s.BackwardUnits);
            from_.checkEnabled = true;
            SetFromAmountChecked(true);
            to_.checkEnabled = false;
            SetToAmountChecked(false);
            break;
        default: break;
    }
    s.BegDateTime = workingFrom_;
    s.EndDateTime = workingTo_;
    ShowFrom();
    ShowTo();

    FillReportControls();

    // Position 1 stands when the stored code matches no entry of kReturnScreens.
    returnScreen_ = 1;
    for (size_t i = 0; i < kReturnScreens.size(); ++i) {
        if (kReturnScreens[i].code == s.ReturnScreen) {
            returnScreen_ = static_cast<int>(i);
            break;
        }
    }
    pivot_ = -1;  // the lists are refilled
    // With -1 here, a later BringRawField(0) counts as a change and runs its click handling, even
    // if variable 1 was selected before.
    rawField_ = -1;
    SelectPivot(0);
    nullIntervals_ = s.NullIntervals;
    nullPivots_ = s.NullPivots;
    excludeEmpty_ = s.ExcludeEmpty;
    sumBy_ = -1;  // the summary list is refilled
    interval_ = s.Interval;

    // The pending columns are a working copy of the stored ones. Edits go to the copy, and
    // SaveResults replaces the stored list with it.
    s.PendingResultField->Clear();
    currentColumn_ = -1;
    for (const ResultFieldTypePtr& stored : *s.ResultField) {
        BringPivot(stored->PivotField);
        AddLayoutColumn(stored->RawField, stored->JXfield()->Name(), stored->Statistic, stored->PivotField);
        // AddLayoutColumn has just appended a column built from the template variable, and
        // Item(Count()) is that column because positions start at 1. The stored field's properties
        // then overwrite the template's, except for the name already passed in.
        CopyFieldExcept(*stored->JXfield(),
                        *s.PendingResultField->Item(s.PendingResultField->Count())->JXfield(), {"Name"});
    }

    pendingSumBy_ = -1;
    SelectSumBy(s.SumBy);
    pendingSumBy_ = s.SumBy;
    intervalEnabled_ = sumBy_ == kSpecificInterval;
    BringRawField(0);
    FillStatisticList();
    // The last column becomes current and GridClick moves the lists to it. Without columns this
    // gives -1, and GridClick then leaves the lists alone.
    currentColumn_ = s.PendingResultField->Count() - 1;
    GridClick();
    // This has to follow GridClick, which enables Delete when the current column is the third or a
    // later one.
    deleteEnabled_ = false;
    replaceEnabled_ = false;

    ResetFilterGrid();
    int k = 0;
    for (const WhereTypePtr& where : *s.Where) {
        // The counter is raised before the test, so conditions 1 to 100 fill the grid and the
        // 101st ends the loop.
        if (++k > kFilterRows) break;
        FilterRow& row = Row(k);
        if (where->AndOr == Logic_NONE) row.cells[0].clear();
        if (where->AndOr == Logic_AND) row.cells[0] = "AND";
        if (where->AndOr == Logic_OR) row.cells[0] = "OR";
        row.cells[1] = where->Par1;
        row.cells[2] = VariableItem(where->Variable);
        // The cell holds only display text; CheckResults takes the variable number from here.
        row.variable = where->Variable;
        row.cells[3] = where->Condition;
        row.cells[4] = where->Value;
        row.cells[5] = where->Par2;
    }
}

void ViewWizard::ResetFormDefaults() {
    ViewState& s = CurrentView();
    jxaccess::JXaccess& access = RequireAccess();
    // A history of -1 stands for the whole file. Otherwise the range is the last History records:
    // the To side is checked with that amount, and the From side's choice list and check box are
    // locked.
    const bool wholeFile = access.History() == -1;
    s.ReferenceDateTime = vb::Now();
    SetFromAmountText("1");
    SetToAmountText(
        vb::CStr(vb::Variant(wholeFile ? access.RecordCount() : static_cast<int32_t>(access.History()))));
    SetShiftDurationText("8");
    SetShiftStart(0);
    SelectWeekDays(0);
    SelectYearBegins(0);
    from_.amountEnabled = false;
    to_.amountEnabled = false;
    SelectFromChoice(kRecordChoice);
    SelectToChoice(kRecordChoice);
    SelectFromUnits(kRecordUnits);
    SelectToUnits(kRecordUnits);
    to_.amountEnabled = !wholeFile;
    from_.choiceEnabled = wholeFile;
    from_.checkEnabled = wholeFile;
    ApplyBackwardAmount();
    SetToAmountChecked(!wholeFile);
    dayBeginsSign_ = 1;
    plusMinusCaption_ = "+";
    from_.shown = vb::Format(vb::Variant::FromDate(s.BegFileDateTime), "dd-mmm-yyyy  hh:mm:ss AM/PM");
    to_.shown = vb::Format(vb::Variant::FromDate(s.EndFileDateTime), "dd-mmm-yyyy  hh:mm:ss AM/PM");
    pivot_ = -1;  // the lists are refilled
    rawField_ = -1;
    SelectPivot(0);
    nullIntervals_ = 0;
    nullPivots_ = 1;
    excludeEmpty_ = 0;
    sumBy_ = -1;
    interval_ = 0;
    intervalEnabled_ = false;
    s.PendingResultField->Clear();
    // The default layout has one column per variable, in file order, without statistic or pivot.
    for (int n = 1; n <= access.Fields()->Count(); ++n)
        AddLayoutColumn(n, access.Fields()->Item(n)->Name(), 0, 0);
    pendingSumBy_ = 0;
    SelectSumBy(0);
    FillReportControls();
    FillStatisticList();
    deleteEnabled_ = false;
    replaceEnabled_ = false;
    ResetFilterGrid();
    s.PendingWhere->Clear();
}

// Stops at the first failing check. Only a full pass replaces captured_, which SaveResults stores,
// so SaveResults belongs after a call that returned true.
bool ViewWizard::CheckResults() {
    ViewState& s = CurrentView();
    if (!CheckFilterRows()) return false;
    if (!vb::IsNumeric(vb::Variant(shiftDurationText_)))
        return Fail(SelectTabOptions, wizard_text::ShiftNotNumeric);
    // An amount is tested only when its box is checked; an unchecked side may hold a number below
    // 1.
    if (from_.checked && NumberOf(from_.amountText) < 1)
        return Fail(SelectTabFilter, wizard_text::AmountBelowOne);
    if (to_.checked && NumberOf(to_.amountText) < 1)
        return Fail(SelectTabFilter, wizard_text::AmountBelowOne);

    std::string begText, endText;
    const int32_t records = RequireAccess().RecordCount();
    // A range counted in records is turned into record numbers, and the From side is looked at
    // first. The computed end takes its text from the record itself, the other end from the
    // working date. These two branches do not compare the dates.
    if (from_.checked && from_.units == kRecordUnits) {
        if (from_.choice != kRecordChoice) return Fail(SelectTabFilter, wizard_text::ForwardRecords);
        s.BegRecordNo = 1;
        // Asking for 500 records of a 300-record file ends at record 300.
        s.EndRecordNo = std::min(vb::CLng(vb::Variant(NumberOf(from_.amountText))), records);
        begText = DateTimeText(workingFrom_);
        endText = RecordStampText(s.EndRecordNo);
    } else if (to_.checked && to_.units == kRecordUnits) {
        if (to_.choice != kRecordChoice) return Fail(SelectTabFilter, wizard_text::BackwardRecords);
        s.EndRecordNo = records;
        // The + 1 makes both ends inclusive: the last 100 of 1000 records are 901 to 1000. An
        // amount larger than the file would give a number below 1 and is raised to 1.
        s.BegRecordNo = std::max(vb::CLng(vb::Variant(records - NumberOf(to_.amountText) + 1)), 1);
        endText = DateTimeText(workingTo_);
        begText = RecordStampText(s.BegRecordNo);
    } else {
        // Equal dates pass; only a To before the From is refused.
        if (workingFrom_ > workingTo_) return Fail(SelectTabFilter, wizard_text::ToBeforeFrom);
        begText = DateTimeText(workingFrom_);
        endText = DateTimeText(workingTo_);
    }
    if (sumBy_ == kSpecificInterval && interval_ == 0)
        return Fail(SelectTabVariables, wizard_text::NoInterval);

    // Emptied first so that repeated checks do not pile up conditions. Rows with a blank variable
    // cell are skipped, wherever they stand in the grid.
    s.PendingWhere->Clear();
    for (const FilterRow& row : rows_) {
        if (vb::Trim(row.cells[2]).empty()) continue;
        // The value is trimmed on the right only, so leading blanks stay part of the comparison
        // value. The other cells lose blanks on both sides.
        const WhereTypePtr where =
            s.PendingWhere->Add(Logic_NONE, vb::Trim(row.cells[1]), row.variable, vb::Trim(row.cells[3]),
                                vb::RTrim(row.cells[4]), vb::Trim(row.cells[5]));
        const std::string logic = vb::Trim(row.cells[0]);
        if (logic == "AND") where->AndOr = Logic_AND;
        if (logic == "OR") where->AndOr = Logic_OR;
    }
    // The values are matched by position, so their order must follow the members of Captured.
    captured_ = {static_cast<int16_t>(sumBy_),
                 interval_,
                 static_cast<int16_t>(nullPivots_),
                 static_cast<int16_t>(nullIntervals_),
                 static_cast<int16_t>(excludeEmpty_),
                 vb::CDbl(vb::Variant(shiftDurationText_)),
                 shiftStart_,
                 static_cast<int16_t>(weekDays_),
                 static_cast<int16_t>(yearBegins_ + 1),
                 begText,
                 endText};
    return true;
}

// Writes the checked entries into the view. It repeats no check and relies on captured_ and
// PendingWhere as CheckResults left them, while the range and report entries come straight from
// the controls.
void ViewWizard::SaveResults() {
    ViewState& s = CurrentView();
    s.BegDateTime = workingFrom_;
    s.EndDateTime = workingTo_;
    s.BegDateTimeText = captured_.begText;
    s.EndDateTimeText = captured_.endText;
    // Exactly one checked side gives a direction: From alone 1, To alone -1. Both or neither give
    // 0.
    s.FilterRangeType = from_.checked && !to_.checked ? 1 : to_.checked && !from_.checked ? -1 : 0;
    s.FromType = from_.choice;
    s.FromDateTime = workingFrom_;
    s.ForwardAmount = vb::CLng(vb::Variant(NumberOf(from_.amountText)));
    s.ForwardUnits = from_.units;
    s.ToType = to_.choice;
    s.ToDateTime = workingTo_;
    s.BackwardAmount = vb::CLng(vb::Variant(NumberOf(to_.amountText)));
    s.BackwardUnits = to_.units;
    s.ReportHeader = WithoutLastLineBreak(header_.text);
    s.ReportFooter = WithoutLastLineBreak(footer_.text);
    s.ReportType = reportType_;
    s.ReportNumericOnly = static_cast<int16_t>(reportChecks_[0]);
    s.ReportIncludeDetails = static_cast<int16_t>(reportChecks_[1]);
    s.ReportIncludeColumns = static_cast<int16_t>(reportChecks_[2]);
    s.ReportIncludeStatistics = static_cast<int16_t>(reportChecks_[3]);
    s.ReportIncludeFilter = static_cast<int16_t>(reportChecks_[4]);
    s.PlusMinus = dayBeginsSign_;
    s.SumBy = captured_.sumBy;
    s.NullPivots = captured_.nullPivots;
    s.NullIntervals = captured_.nullIntervals;
    s.ExcludeEmpty = captured_.excludeEmpty;
    s.ShiftDuration = captured_.shiftDuration;
    s.ShiftStart = captured_.shiftStart;
    s.WeekDays = captured_.weekDays;
    s.YearBegins = captured_.yearBegins;
    s.Interval = captured_.interval;
    // The negative test keeps an empty selection from indexing the array; it is stored as 0.
    s.ReturnScreen = returnScreen_ >= 0 ? kReturnScreens[static_cast<size_t>(returnScreen_)].code : 0;

    s.ResultField->Clear();
    for (const ResultFieldTypePtr& pending : *s.PendingResultField) {
        const ResultFieldTypePtr column = s.ResultField->Add(pending->PivotField, pending->RawField,
                                                             pending->Statistic, pending->JXfield()->Name());
        // Name and VariableNo stay as Add set them on the new column; the remaining properties
        // come from the pending field.
        CopyFieldExcept(*pending->JXfield(), *column->JXfield(), {"Name", "VariableNo"});
    }
    s.Where->Clear();
    for (const WhereTypePtr& w : *s.PendingWhere)
        s.Where->Add(w->AndOr, w->Par1, w->Variable, w->Condition, w->Value, w->Par2);

    const jxrep::JxRepository repository;
    // The view's list is rebuilt in the wizard's order, which is how moves made there are stored.
    // Clearing first loses nothing, as reportStats_ holds its own copies. The description is
    // looked up again by code, not taken from the entry's text.
    s.ReportStatistics->Clear();
    for (const ReportStatEntry& entry : reportStats_) {
        s.ReportStatistics->Add(entry.code, repository.StatProps()->Item(entry.code)->Description(),
                                entry.checked);
    }
}

}  // namespace jxselect
