#pragma once
// The view wizard as a model: the state of its controls, the change handling its lists, boxes and
// buttons run, and the fill, check and store operations that view loading uses. The window binds
// to it; messages go through the ui hooks.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "select/ArrowRepeat.h"
#include "select/DateRange.h"
#include "select/ViewState.h"

namespace jxselect {

class ViewWizard {
public:
    // One side of the date range: its choice list, amount box, units list and amount check box.
    struct RangeSide {
        int choice = -1;  // -1: nothing selected
        bool choiceEnabled = true;
        std::string amountText;
        int units = -1;
        bool amountEnabled = false;
        bool checked = false;
        bool checkEnabled = true;
        std::string shown;  // the read-only date box
    };

    struct FilterRow {
        std::array<std::string, 6> cells;  // And/Or, "(", variable item, condition, value, ")"
        int16_t variable = 0;
    };
    static constexpr int kFilterRows = 100;

    // A multi-line report box; the selection counts bytes from 0, as a caret position does.
    struct TextBox {
        std::string text;
        size_t selStart = 0;
        size_t selLength = 0;
    };
    enum class ReportBox { Header, Footer };

    struct ReportStatEntry {
        std::string text;
        int16_t code = 0;
        bool checked = false;
    };

    ViewWizard();

    // --- Fill, check, store ---
    void SetFormDefaults();
    void ResetFormDefaults();
    bool CheckResults();
    void SaveResults();
    // The message of the last failed check.
    const std::string& LastMessage() const { return lastMessage_; }
    int CurrentTab() const { return currentTab_; }
    // The window's own tab moves, so a failing check starts from the tab the user is on.
    void SetCurrentTab(int tab) { currentTab_ = tab; }
    // A window showing the wizard sets this; a hidden form skips the column conversion of a
    // summary change.
    void SetShown(bool shown) { shown_ = shown; }
    // A window showing the wizard binds this to make a filter cell current and open its editor
    // as a click on it would; the filter check calls it on the row that lacks its value.
    std::function<void(int row, int column)> editFilterCell;

    // --- Date range (Filtering tab) ---
    const RangeSide& From() const { return from_; }
    const RangeSide& To() const { return to_; }
    void SelectFromChoice(int index);
    void SelectToChoice(int index);
    void SetFromAmountText(const std::string& text);
    void SetToAmountText(const std::string& text);
    void SelectFromUnits(int index);
    void SelectToUnits(int index);
    void SetFromAmountChecked(bool checked);
    void SetToAmountChecked(bool checked);
    // The date a calendar returned; switches that side to "Specific Date/Time -->" when it differs.
    void PickFromDate(double value);
    void PickToDate(double value);
    double WorkingFromDateTime() const { return workingFrom_; }
    double WorkingToDateTime() const { return workingTo_; }

    // --- Options tab ---
    void SetShiftDurationText(const std::string& text);
    void SetShiftStart(double timeOfDay);
    void ClickPlusMinus();
    void SelectWeekDays(int index);
    void SelectYearBegins(int index);
    const std::string& PlusMinusCaption() const { return plusMinusCaption_; }
    const std::string& ShiftDurationText() const { return shiftDurationText_; }
    double ShiftStart() const { return shiftStart_; }
    int WeekDays() const { return weekDays_; }
    int YearBegins() const { return yearBegins_; }
    int ExcludeEmpty() const { return excludeEmpty_; }
    void SelectReturnScreen(int position) { returnScreen_ = position; }
    int ReturnScreenPosition() const { return returnScreen_; }
    void SetExcludeEmpty(int value) { excludeEmpty_ = value; }

    // --- Filter grid ---
    FilterRow& Row(int row) { return rows_[static_cast<size_t>(row - 1)]; }
    // A pick in the list editor of a cell (columns 0, 1, 2, 3, 5); for column 2 the item's index
    // (0 "none", n variable n).
    void PickFilterCell(int row, int column, const std::string& text, int itemIndex = 0);
    // A keystroke or pick in the value editor.
    void TypeFilterValue(int row, const std::string& text);
    void ClearAllFilters();
    // The variable item "v<n> - <name>".
    std::string VariableItem(int n) const;
    // The value editor's drop-down: "NULL", then the distinct values of the row's variable in the
    // data file. Leaves the data-file engine without filter and sort keys.
    std::vector<std::string> FilterValueChoices(int row);

    // --- Variables tab ---
    void SelectSumBy(int index);
    int SumBy() const { return sumBy_; }
    bool IntervalEnabled() const { return intervalEnabled_; }
    bool NullIntervalsEnabled() const { return nullIntervalsEnabled_; }
    void SetInterval(double value) { interval_ = value; }
    double Interval() const { return interval_; }
    int NullPivots() const { return nullPivots_; }
    int NullIntervals() const { return nullIntervals_; }
    // User picks in the pivot, variables (entry i is variable i + 1) and statistics lists.
    void SelectPivot(int index);
    void SelectRawField(int index);
    void SelectStatistic(int index);
    int Pivot() const { return pivot_; }
    int RawFieldIndex() const { return rawField_; }
    int StatisticIndex() const { return statistic_; }
    void SetNullPivots(int value) { nullPivots_ = value; }
    void SetNullIntervals(int value) { nullIntervals_ = value; }
    const std::vector<std::string_view>& Statistics() const { return statistics_; }
    // The column name of a variable, statistic, summary choice and pivot variable.
    std::string GetColumnName(int rawField, int statistic, int sumBy, int pivotField) const;
    // Appends a pending result column built from the template variable and makes it current.
    void AddLayoutColumn(int rawField, const std::string& name, int statistic, int pivotField);
    // The name as the layout preview shows it, one part per line.
    static std::string GetColumnCaption(const std::string& name);

    // --- Layout preview: grid column k (from 0) is pending result column k + 1 ---
    void ClickColumn(int column);
    int CurrentColumn() const { return currentColumn_; }
    void ClickAdd();
    // Adds the variable and keeps it selected.
    void DoubleClickRawField(int index);
    void ClickReplace();
    // Also the Delete key in the grid.
    void ClickDelete();
    void ClickClear();
    void MoveColumnLeft();
    void MoveColumnRight();
    // The "Order" arrows; the window calls the tick when the repeat interval has passed.
    void PressLeftRight(bool left);
    void TickLeftRight();
    void ReleaseLeftRight() { leftRight_.Release(); }
    const ArrowRepeat& LeftRightRepeat() const { return leftRight_; }
    bool AddEnabled() const { return addEnabled_; }
    bool DeleteEnabled() const { return deleteEnabled_; }
    bool ReplaceEnabled() const { return replaceEnabled_; }
    // "Views for: " and the application's title, then the view name in brackets when there is one.
    std::string Caption() const;

    // --- Report tab ---
    // Typing leaves the caret after the text.
    void SetReportHeader(const std::string& text) { SetReportText(ReportBox::Header, text); }
    void SetReportFooter(const std::string& text) { SetReportText(ReportBox::Footer, text); }
    void SetReportText(ReportBox box, const std::string& text);
    void SelectReportText(ReportBox box, size_t start, size_t length);
    const TextBox& ReportText(ReportBox box) const { return box == ReportBox::Header ? header_ : footer_; }
    // An "Insert" button: the token menu then writes into its box.
    void ClickInsert(ReportBox box) { insertTarget_ = box; }
    // A pick of kReportTokens[item]: replaces the target's selection and focuses the target.
    void ClickToken(int item);
    ReportBox FocusedReportBox() const { return focusedBox_; }

    // The report type list and the five option boxes, which only keep what the user picks.
    int ReportType() const { return reportType_; }
    void SelectReportType(int index) { reportType_ = index; }
    enum ReportCheck { NumericOnly, IncludeDetails, IncludeColumns, IncludeStatistics, IncludeFilter };
    static constexpr int kReportChecks = 5;
    int ReportCheckValue(ReportCheck check) const { return reportChecks_[check]; }
    void SetReportCheck(ReportCheck check, int value) { reportChecks_[check] = value; }

    std::vector<ReportStatEntry>& ReportStats() { return reportStats_; }
    // The current item of the statistics list; -1 for none.
    void ClickReportStat(int index) { currentStat_ = index; }
    int CurrentReportStat() const { return currentStat_; }
    void ClickSelectAll();
    void ClickSelectNone();
    void MoveStatUp();
    void MoveStatDown();
    void PressStatsUpDown(bool up);
    void TickStatsUpDown();
    void ReleaseStatsUpDown() { statsUpDown_.Release(); }
    const ArrowRepeat& StatsUpDownRepeat() const { return statsUpDown_; }

private:
    Calendar CurrentCalendar() const;
    RangeEnds CurrentEnds() const;
    void FromChoiceClick();
    void ToChoiceClick();
    void ApplyForwardAmount();
    void ApplyBackwardAmount();
    void AmountTextChanged(RangeSide& side, bool forward);
    void AmountChecked(RangeSide& side, bool checked, bool forward);
    void RefreshChoices(bool shiftOnly);
    void BringFromTo(int index);
    void BringToTo(int index);
    void ShowFrom();
    void ShowTo();
    void SumByClick();
    void FillStatisticList();
    void FillReportControls();
    void BringRawField(int index);
    void BringStatistic(int index);
    void BringPivot(int index);
    void RawFieldClick();
    void StatisticClick();
    void PivotClick();
    void GridClick();
    // The name, changed by the user until no other pending column has it; nullopt when given up.
    std::optional<std::string> UniqueColumnName(std::string name, int skipColumn) const;
    void MoveStat(int step);
    void ResetFilterGrid();
    bool CheckFilterRows();
    bool Fail(int tab, std::string_view message);
    void Warn(std::string_view message, std::string_view title);

    RangeSide from_, to_;
    double workingFrom_ = 0, workingTo_ = 0;

    std::string shiftDurationText_;
    double shiftStart_ = 0;
    int weekDays_ = -1;
    int yearBegins_ = -1;
    int16_t dayBeginsSign_ = 0;
    std::string plusMinusCaption_;
    int returnScreen_ = -1;
    int excludeEmpty_ = 0;

    std::array<FilterRow, kFilterRows> rows_;

    int sumBy_ = -1;
    int pendingSumBy_ = 0;
    double interval_ = 0;
    bool intervalEnabled_ = false;
    bool nullIntervalsEnabled_ = false;
    int pivot_ = 0;
    int nullPivots_ = 0;
    int nullIntervals_ = 0;
    std::vector<std::string_view> statistics_;
    int rawField_ = -1;
    int statistic_ = -1;
    int currentColumn_ = -1;
    bool addEnabled_ = true, deleteEnabled_ = false, replaceEnabled_ = false;
    ArrowRepeat leftRight_;

    TextBox header_, footer_;
    ReportBox insertTarget_ = ReportBox::Header;
    ReportBox focusedBox_ = ReportBox::Header;
    int currentStat_ = -1;
    ArrowRepeat statsUpDown_;
    int reportType_ = -1;
    std::array<int, kReportChecks> reportChecks_{};
    std::vector<ReportStatEntry> reportStats_;

    // What CheckResults captures for SaveResults.
    struct Captured {
        int16_t sumBy = 0;
        double interval = 0;
        int16_t nullPivots = 0, nullIntervals = 0, excludeEmpty = 0;
        double shiftDuration = 0, shiftStart = 0;
        int16_t weekDays = 0, yearBegins = 0;
        std::string begText, endText;
    } captured_;

    int currentTab_ = SelectTabViews;
    bool shown_ = false;
    std::string lastMessage_;
};

// The wizard's form, loaded without being shown when none is.
ViewWizard& LoadWizard();
void CloseWizard();
bool WizardLoaded();

}  // namespace jxselect
