/*
 * Rebuilds the current view from the open application. SetDefaults reads the stamps of the first
 * and last records, writes the range, report and summary settings from them, and refills both
 * column lists. Its steps share the application's record position, which each seek moves, and the
 * state that CurrentView returns. LoadReportStatistics works on that same state, so it can also be
 * called by itself.
 */
#include "select/DefaultView.h"

#include "platform/vb/Conversions.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Strings.h"
#include "select/FieldDefaults.h"
#include "select/SelectTrace.h"
#include "select/ViewFileText.h"
#include "select/ViewState.h"

namespace jxselect {
namespace {

constexpr std::string_view kDefaultHeader = "%App_Title%\r\n%View_Name%";
constexpr int32_t kRecordUnits = 9;
constexpr int32_t kFirstLastRecord = 14;

// An application without records has no stamps: its range is day 0.
double CurrentStamp(jxaccess::JXaccess& access) {
    if (access.RecordCount() == 0) return 0;
    return StampDate(vb::CStr(access.Value(vb::Variant(int16_t{1}))),
                     vb::CStr(access.Value(vb::Variant(int16_t{2}))));
}

// One column per template variable, each described exactly as the template describes it.
void FillTemplateColumns(ResultFieldTypes& columns, jxaccess::JXaccess& access) {
    columns.Clear();
    int16_t raw = 0;
    for (const jxaccess::FieldPtr& field : *access.Fields()) {
        const ResultFieldTypePtr column = columns.Add(0, ++raw, 0, field->Name());
        // The name is left out because Add was already given it.
        CopyFieldExcept(*field, *column->JXfield(), {"Name"});
    }
}

}  // namespace

void SetDefaults() {
    TraceModule("SetDefaults", "Started");
    ViewState& s = CurrentView();
    jxaccess::JXaccess& access = RequireAccess();

    access.SeekFirst();
    access.GetNext();
    // CurrentStamp reads the record the application stands on, so the seek and read must come
    // before it.
    s.BegFileDateTime = CurrentStamp(access);
    access.SeekLast();
    access.GetPrev();
    s.EndFileDateTime = CurrentStamp(access);
    access.SeekFirst();

    const int16_t history = access.History();
    const int32_t records = access.RecordCount();
    s.BegDateTime = s.BegFileDateTime;
    s.EndDateTime = s.EndFileDateTime;
    s.ReferenceDateTime = vb::Now();
    s.FromType = kFirstLastRecord;
    s.FromDateTime = s.BegFileDateTime;
    s.ForwardAmount = 1;
    s.ForwardUnits = kRecordUnits;
    s.ToType = kFirstLastRecord;
    s.ToDateTime = s.EndFileDateTime;
    // A history of -1 means no limit, and type 0 then makes CountedRecords return nothing. Type -1
    // makes it take the last BackwardAmount records.
    s.FilterRangeType = history == -1 ? 0 : -1;
    s.BackwardAmount = history == -1 ? records : history;
    s.BackwardUnits = kRecordUnits;

    s.ReportHeader = std::string(kDefaultHeader);
    s.ReportFooter.clear();
    s.ReportType = 0;
    s.ReportNumericOnly = 1;
    s.ReportIncludeDetails = 0;
    s.ReportIncludeColumns = 1;
    s.ReportIncludeStatistics = 1;
    s.ReportIncludeFilter = 0;
    LoadReportStatistics();

    s.PlusMinus = 1;
    s.SumBy = 0;
    s.NullPivots = 1;
    s.NullIntervals = 0;
    s.ExcludeEmpty = 0;
    if (access.AttrInterval() != 0) {
        const std::string& time = access.AttrIntervalTime();
        s.ShiftDuration = access.AttrInterval();
        // Hours come from characters 1 and 2, minutes from 4 and 5: "07:30" starts the shift at
        // half past seven.
        s.ShiftStart = vb::TimeSerial(vb::CInt(vb::Variant(vb::Mid(time, 1, 2))),
                                      vb::CInt(vb::Variant(vb::Mid(time, 4, 2))), 0);
    } else {
        s.ShiftDuration = 8;
        s.ShiftStart = 0;
    }
    s.YearBegins = 1;
    s.WeekDays = 0;
    s.Interval = 0;
    s.ReturnScreen = scrLogSheet;
    RequireList(s.Where).Clear();
    s.PromptAnswers.clear();
    s.ReadOnly = false;

    s.BegDateTimeText = DateTimeText(s.BegDateTime);
    s.EndDateTimeText = DateTimeText(s.EndDateTime);

    FillTemplateColumns(RequireList(s.ResultField), access);
    FillTemplateColumns(RequireList(s.PendingResultField), access);

    s.EndRecordNo = records;
    // With 250 records, a history of 100 starts at 151. With 40 records, 40 - 100 + 1 = -59 is
    // raised to 1.
    s.BegRecordNo = history == -1 ? 1 : std::max(s.EndRecordNo - history + 1, 1);
    // The text must name the first record of the limited range, while BegDateTime keeps the file's
    // first stamp. Without records there is nothing to read and the text made above stays.
    if (records > 0) {
        access.GetRecord(vb::Variant(s.BegRecordNo));
        s.BegDateTimeText = vb::CStr(access.Value(vb::Variant(int16_t{1}))) + " " +
                            vb::CStr(access.Value(vb::Variant(int16_t{2})));
    }
    TraceModule("SetDefaults", "Ended");
}

void LoadReportStatistics() {
    ViewState& s = CurrentView();
    const jxrep::JxRepository repository;
    if (!s.ReportStatistics) s.ReportStatistics = std::make_shared<StatTypes>();
    // Cleared before filling, so a second call does not list the statistics twice.
    s.ReportStatistics->Clear();
    for (const auto& prop : *repository.StatProps()) {
        s.ReportStatistics->Add(static_cast<int16_t>(prop->StatType()), prop->Description(), prop->Visible());
    }
}

}  // namespace jxselect
