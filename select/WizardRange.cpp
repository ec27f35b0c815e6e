// The wizard's date range and calendar controls and what their changes run.
#include <cmath>

#include "platform/ui/Beep.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Format.h"
#include "select/ViewFileText.h"
#include "select/ViewWizard.h"
#include "select/WizardLists.h"

namespace jxselect {
namespace {

std::string DisplayText(double value) {
    return vb::Format(vb::Variant::FromDate(value), "dd-mmm-yyyy") + "  " +
           vb::Format(vb::Variant::FromDate(value), "hh:mm:ss AM/PM");
}

// Choices 5 and 12 are the ones RefreshChoices works out again when just the shift duration has
// changed.
bool IsShiftChoice(int index) {
    return index == 5 || index == 12;
}

}  // namespace

// Built afresh from the controls at each call, so a setter has to store its new value before it
// asks for a recalculation.
Calendar ViewWizard::CurrentCalendar() const {
    Calendar c;
    // The whole days of shiftStart_ are dropped and the sign applied to what is left: a start of
    // 2.25 with sign -1 gives -0.25 of a day.
    c.dayBegins = dayBeginsSign_ * (shiftStart_ - std::floor(shiftStart_));
    const vb::Variant hours(shiftDurationText_);
    // Empty or non-numeric text gives NaN, which fails any "> 0" test; SetShiftStart relies on
    // that to leave the dates alone while the duration is unusable.
    c.shiftHours = vb::IsNumeric(hours) && !shiftDurationText_.empty() ? vb::CDbl(hours) : std::nan("");
    // A negative index means nothing is selected and counts as the first entry.
    c.weekStart = weekDays_ < 0 ? 0 : weekDays_;
    c.yearStart = yearBegins_ < 0 ? 0 : yearBegins_;
    return c;
}

RangeEnds ViewWizard::CurrentEnds() const {
    return {CurrentView().BegFileDateTime, CurrentView().EndFileDateTime};
}

void ViewWizard::ShowFrom() {
    from_.shown = DisplayText(workingFrom_);
}
void ViewWizard::ShowTo() {
    to_.shown = DisplayText(workingTo_);
}

// Works out the From date again from the current choice, even when the choice is unchanged. The
// old date goes in as the last argument. With the From amount checked, the To end is then moved
// along.
void ViewWizard::FromChoiceClick() {
    if (from_.choice < 0) return;
    workingFrom_ = FromChoiceValue(from_.choice, CurrentView().ReferenceDateTime, CurrentCalendar(),
                                   CurrentEnds(), workingFrom_);
    ShowFrom();
    if (from_.checked) ApplyForwardAmount();
}

void ViewWizard::ToChoiceClick() {
    if (to_.choice < 0) return;
    workingTo_ = ToChoiceValue(to_.choice, CurrentView().ReferenceDateTime, CurrentCalendar(), CurrentEnds(),
                               workingTo_);
    ShowTo();
    if (to_.checked) ApplyBackwardAmount();
}

// Choosing the current entry again does nothing here; BringFromTo is the way to force a
// recalculation in that case.
void ViewWizard::SelectFromChoice(int index) {
    if (index == from_.choice) return;
    from_.choice = index;
    FromChoiceClick();
}

void ViewWizard::SelectToChoice(int index) {
    if (index == to_.choice) return;
    to_.choice = index;
    ToChoiceClick();
}

void ViewWizard::BringFromTo(int index) {
    if (index == from_.choice)
        FromChoiceClick();
    else
        SelectFromChoice(index);
}

void ViewWizard::BringToTo(int index) {
    if (index == to_.choice)
        ToChoiceClick();
    else
        SelectToChoice(index);
}

// Sets the To end to the From date plus the From amount. Record units have no date to compute, so
// To is just redrawn. With no unit selected (a negative index) the date stays, but the To choice
// still becomes the specific one.
void ViewWizard::ApplyForwardAmount() {
    const double n = NumberOf(from_.amountText);
    // AmountTextChanged lets a fraction such as 0.5 through; it is stopped here with the same
    // warning as a negative amount.
    if (n < 1) return Warn(wizard_text::AmountNotPositive, wizard_text::EditView);
    if (from_.units == kRecordUnits) return ShowTo();
    if (from_.units >= 0) {
        const auto end = ForwardEnd(from_.units, n, workingFrom_, CurrentCalendar());
        if (!end) return ui::Beep();  // the calendar cannot hold it: nothing changes
        workingTo_ = *end;
    }
    // workingTo_ must be stored by now, because SelectToChoice runs ToChoiceClick, which passes it
    // to ToChoiceValue. When the specific choice is already current, SelectToChoice returns at
    // once, so the ShowTo after it is what displays the new date.
    SelectToChoice(kSpecificChoice);
    ShowTo();
}

// The mirror of ApplyForwardAmount: the To date stays put and the From date is counted back from
// it.
void ViewWizard::ApplyBackwardAmount() {
    const double n = NumberOf(to_.amountText);
    if (n < 1) return Warn(wizard_text::AmountNotPositive, wizard_text::EditView);
    if (to_.units == kRecordUnits) return ShowFrom();
    if (to_.units >= 0) {
        const auto begin = BackwardBegin(to_.units, n, workingTo_, CurrentCalendar());
        if (!begin) return ui::Beep();
        workingFrom_ = *begin;
    }
    SelectFromChoice(kSpecificChoice);
    ShowFrom();
}

// Empty text and 0 are passed over silently, while "abc" and -3 bring a warning. The flag has to
// match the side, since the amount is read again from from_ or to_ by the method it selects.
void ViewWizard::AmountTextChanged(RangeSide& side, bool forward) {
    const vb::Variant text(side.amountText);
    if (side.amountText.empty()) return;
    if (!vb::IsNumeric(text)) return Warn(wizard_text::AmountNotNumeric, wizard_text::EditView);
    const double value = vb::CDbl(text);
    if (value < 0) return Warn(wizard_text::AmountNotPositive, wizard_text::EditView);
    if (value == 0) return;
    forward ? ApplyForwardAmount() : ApplyBackwardAmount();
}

void ViewWizard::SetFromAmountText(const std::string& text) {
    if (text == from_.amountText) return;
    // Stored before it is checked, as ApplyForwardAmount reads the member; a rejected text
    // therefore stays in the box.
    from_.amountText = text;
    AmountTextChanged(from_, true);
}

void ViewWizard::SetToAmountText(const std::string& text) {
    if (text == to_.amountText) return;
    to_.amountText = text;
    AmountTextChanged(to_, false);
}

void ViewWizard::SelectFromUnits(int index) {
    if (index == from_.units) return;
    from_.units = index;
    ApplyForwardAmount();
}

void ViewWizard::SelectToUnits(int index) {
    if (index == to_.units) return;
    to_.units = index;
    ApplyBackwardAmount();
}

// While one side's amount is checked, the other end is derived from it, so the other side's choice
// and check box are disabled. This also keeps the two amounts from being checked together through
// the controls and driving each other in turn. Unchecking enables them again and leaves both dates
// as they are.
void ViewWizard::AmountChecked(RangeSide& side, bool checked, bool forward) {
    RangeSide& other = forward ? to_ : from_;
    side.amountEnabled = checked;
    other.choiceEnabled = !checked;
    other.checkEnabled = !checked;
    if (checked) forward ? ApplyForwardAmount() : ApplyBackwardAmount();
}

void ViewWizard::SetFromAmountChecked(bool checked) {
    if (checked == from_.checked) return;
    from_.checked = checked;
    AmountChecked(from_, checked, true);
}

void ViewWizard::SetToAmountChecked(bool checked) {
    if (checked == to_.checked) return;
    to_.checked = checked;
    AmountChecked(to_, checked, false);
}

void ViewWizard::PickFromDate(double value) {
    const double kept = workingFrom_;
    // Set before the choice changes, because FromChoiceClick hands this value to FromChoiceValue.
    workingFrom_ = value;
    if (value != kept) SelectFromChoice(kSpecificChoice);
    ShowFrom();
    // Still needed after SelectFromChoice, which returns early when the specific choice was
    // already current and then moves nothing.
    if (from_.checked) ApplyForwardAmount();
}

void ViewWizard::PickToDate(double value) {
    const double kept = workingTo_;
    workingTo_ = value;
    if (value != kept) SelectToChoice(kSpecificChoice);
    ShowTo();
    if (to_.checked) ApplyBackwardAmount();
}

// A side whose choice is disabled is skipped: its date comes from the other side's amount, and the
// other side's click brings it up to date.
void ViewWizard::RefreshChoices(bool shiftOnly) {
    if (from_.choiceEnabled && (!shiftOnly || IsShiftChoice(from_.choice))) FromChoiceClick();
    if (to_.choiceEnabled && (!shiftOnly || IsShiftChoice(to_.choice))) ToChoiceClick();
}

void ViewWizard::SetShiftDurationText(const std::string& text) {
    if (text == shiftDurationText_) return;
    // Kept even when it is rejected below, so CurrentCalendar answers NaN hours until a number is
    // entered.
    shiftDurationText_ = text;
    if (!vb::IsNumeric(vb::Variant(text)) || text.empty()) {
        currentTab_ = SelectTabOptions;
        return Warn(wizard_text::ShiftNotNumeric, wizard_text::RunView);
    }
    // Zero or a negative duration is accepted without a message, but the dates are not worked out
    // again.
    if (vb::CDbl(vb::Variant(text)) > 0) RefreshChoices(true);
}

void ViewWizard::SetShiftStart(double timeOfDay) {
    if (timeOfDay == shiftStart_) return;
    shiftStart_ = timeOfDay;
    const Calendar c = CurrentCalendar();
    // A new shift start also moves the beginning of the day in the calendar, so both sides are
    // refreshed whatever their choice, not just the shift choices.
    if (c.shiftHours > 0) RefreshChoices(false);
}

void ViewWizard::ClickPlusMinus() {
    dayBeginsSign_ = dayBeginsSign_ == -1 ? 1 : -1;
    plusMinusCaption_ = dayBeginsSign_ == 1 ? "+" : "-";
}

void ViewWizard::SelectWeekDays(int index) {
    if (index == weekDays_) return;
    weekDays_ = index;
    RefreshChoices(false);
}

void ViewWizard::SelectYearBegins(int index) {
    if (index == yearBegins_) return;
    yearBegins_ = index;
    RefreshChoices(false);
}

}  // namespace jxselect
