/*
 * Builds a second repository whose rows are time intervals over range 2 of the main one, counting
 * the records that match the requested value and summing optional units and weights. The columns
 * come first, then the interval rows, then two passes over the records; the statistics come last
 * because they need the finished cells. Both passes only move forward through the intervals, so
 * they rely on records in ascending time. The event loop runs during the build, so other code can
 * act before it returns.
 */
#include "viewer/screens/IntervalRepository.h"

#include <optional>
#include <vector>

#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"
#include "repository/JxRepository.h"

namespace viewer {
namespace {

constexpr const char* kCalculatingIntervals = "Calculating Intervals...Please wait.";
constexpr const char* kLoadingIntervalData = "Loading Interval Data...Please wait.";
constexpr const char* kCombinedTotals = " [Combined Totals]";
constexpr int16_t kCountLength = 8;
constexpr int16_t kUnsetCountDecimals = 4;
constexpr int16_t kCommentsLength = 80;

std::string Trimmed(const vb::Variant& value) {
    return vb::Trim(vb::CStr(value));
}

// A count column of the interval repository: the interval sums, empty until a record reaches it.
struct CountColumn {
    int32_t sourceField = 0;  // 0: the column stays hidden and empty
    // An unset entry leaves its cell empty, while a sum of 0 is written as 0; the two mean "no
    // data" and "data, but no match".
    std::vector<std::optional<double>> sums;

    bool Shown() const { return sourceField > 0; }
    void Mark(int32_t interval) {
        // Keeps a sum that is already there, so marking an interval repeatedly does no harm.
        if (!sums[interval]) sums[interval] = 0;
    }
    // Works without a preceding Mark: an unset sum starts from 0.
    void Add(int32_t interval, double amount) { sums[interval] = sums[interval].value_or(0) + amount; }
};

void SetCountLimits(jxrep::jxDataField& field) {
    jxrep::jxChartLimits& limits = *field.Limits();
    limits.setUSLType(jxrep::JXLT_CALCULATED);
    limits.setUCLType(jxrep::JXLT_CALCULATED);
    limits.setUWLType(jxrep::JXLT_BLANK);
    limits.setTGTType(jxrep::JXLT_FIXED);
    limits.setTGT(0);
    limits.setLWLType(jxrep::JXLT_BLANK);
    limits.setLCLType(jxrep::JXLT_BLANK);
    limits.setLSLType(jxrep::JXLT_BLANK);
    // Provisional: CalculateColumns replaces this minimum once the calculated upper limit is
    // known.
    field.setMinimumValue(0);
    field.setTargetMethod(jxrep::jxTargetBasedOnCalc);
}

// The units or weight column: named, shaped and limited after its source field when there is one.
void AddAttributeColumn(jxrep::JxRepository& intervals, jxrep::JxRepository& main, int32_t sourceField) {
    // The column is added even without a source, only hidden, so that the columns after it keep
    // their numbers.
    if (sourceField <= 0) {
        intervals.Fields()
            ->Add("", jxrep::jxNumeric, kCountLength, kUnsetCountDecimals, "")
            ->setVisible(false);
        return;
    }
    jxrep::jxDataField& source = *main.FieldAt(sourceField);
    const jxrep::jxDataFieldPtr column = intervals.Fields()->Add(
        vb::Replace(source.FieldName(), "_", " "), jxrep::jxNumeric, kCountLength, source.Decimals(), "");
    column->setFormatString(source.FormatString());
    SetCountLimits(*column);
}

std::shared_ptr<jxrep::JxRepository> NewIntervalRepository(jxrep::JxRepository& main,
                                                           const IntervalRequest& request) {
    auto intervals = std::make_shared<jxrep::JxRepository>();
    intervals->setDateFormat(main.DateFormat());
    intervals->setTimeFormat(main.TimeFormat());
    intervals->setApplicationColors(main.ApplicationColors());
    jxrep::jxDataFields& fields = *intervals->Fields();
    const std::string timeFormat = main.DateFormat() + " " + main.TimeFormat();
    // The order of these additions must agree with the column constants, such as kDateStartColumn
    // and kCommentsColumn, through which the cells are addressed.
    fields.Add("DateStart", jxrep::jxDateTime, kCountLength, 0, "")->setFormatString(timeFormat);
    fields.Add("DateEnd", jxrep::jxDateTime, kCountLength, 0, "")->setFormatString(timeFormat);
    const jxrep::jxDataFieldPtr frequency = fields.Add("Frequency", jxrep::jxNumeric, kCountLength, 0, "");
    // A count shown through a date-time mask would read as a date.
    const jxrep::jxDataField& brokenDown = *main.FieldAt(request.DataFieldIndex);
    if (jxrep::IsNumericFieldType(brokenDown.FieldType()))
        frequency->setFormatString(brokenDown.FormatString());
    SetCountLimits(*frequency);
    AddAttributeColumn(*intervals, main, request.AttrUnits);
    AddAttributeColumn(*intervals, main, request.AttrWeight);
    fields.Add("Comments", jxrep::jxText, kCommentsLength, 0, "");
    return intervals;
}

void SetCell(jxrep::JxRepository& repository, int32_t row, int32_t column, vb::Variant value) {
    jxrep::DataValueType cell;
    cell.Value = std::move(value);
    repository.SetValue(row, column, cell);
}

vb::Variant CellValue(const jxrep::JxRepository& repository, int32_t row, int32_t column) {
    jxrep::DataValueType cell;
    repository.GetValue(row, column, cell);
    return cell.Value;
}

// Rows 1..count, one per interval from the first start until an interval holds t1; answers the
// interval ends in seconds.
std::vector<Seconds> GenerateIntervals(jxrep::JxRepository& intervals, const IntervalStarts& starts,
                                       Seconds t1, ui::Progress& progress) {
    std::vector<Seconds> ends;
    Seconds start = starts.First();
    Seconds next = 0;
    // Runs at least once and goes on while the next start is not after t1, so the last row is the
    // interval that holds t1.
    do {
        const int32_t row = static_cast<int32_t>(ends.size()) + 1;
        progress.SetValue(row);
        ui::DoEvents();
        next = starts.Start(row);
        // An interval ends one second before the next begins, which leaves no gap or overlap in
        // whole seconds: if the next start is 3600, this end is 3599.
        ends.push_back(next - 1);
        SetCell(intervals, row, kDateStartColumn, vb::Variant::FromDate(SerialOf(start)));
        SetCell(intervals, row, kDateEndColumn, vb::Variant::FromDate(SerialOf(next - 1)));
        SetCell(intervals, row, kCommentsColumn,
                intervals.GetFormattedData(row, kDateStartColumn) + " to " +
                    intervals.GetFormattedData(row, kDateEndColumn));
        // Empty values rather than zeros, so that an interval no record reaches shows nothing;
        // StoreCounts later writes just the sums that were set.
        for (int32_t column : {kFrequencyColumn, kUnitsColumn, kWeightColumn})
            SetCell(intervals, row, column, {});
        start = next;
    } while (next <= t1);
    return ends;
}

// The interval of time t, searching forward from `from` (0-based); none past the last interval.
std::optional<int32_t> IntervalOf(const std::vector<Seconds>& ends, int32_t from, Seconds t) {
    // Only the ends are compared: with ends 3599 and 7199, time 3600 gives 1. A time before the
    // interval at `from` would still be placed there, so times must not go backwards between
    // calls.
    for (int32_t j = from; j < static_cast<int32_t>(ends.size()); ++j)
        if (t <= ends[j]) return j;
    return std::nullopt;
}

Seconds RecordTime(const jxrep::JxRepository& main, int32_t record) {
    // The main repository's field 1 supplies the record's time, as a date serial that is converted
    // to seconds.
    return SecondsOf(vb::CDbl(CellValue(main, record, 1)));
}

void StoreCounts(jxrep::JxRepository& intervals, int32_t column, const CountColumn& counts) {
    // The sums are counted from 0 and the rows from 1, so sum 0 goes to row 1.
    for (std::size_t j = 0; j < counts.sums.size(); ++j)
        if (counts.sums[j])
            SetCell(intervals, static_cast<int32_t>(j) + 1, column, vb::Variant(*counts.sums[j]));
}

void CalculateColumns(jxrep::JxRepository& intervals) {
    const int32_t columns = intervals.Fields()->Count();
    for (int16_t column = 1; column <= columns; ++column) {
        // Both ranges are calculated before the limit is read, since the minimum below depends on
        // the result for range 2.
        intervals.CalcStatistics(column, 1);
        intervals.CalcStatistics(column, 2);
        jxrep::jxDataField& field = *intervals.FieldAt(column);
        const vb::Variant usl =
            field.Selections()->Item(vb::Variant(2))->Statistics()->Item(jxrep::DST_CALCUSL)->Value();
        // Either a non-numeric value or the null mark means that there is no limit, and the
        // minimum becomes 0. A limit of 50 gives -5, which leaves a tenth of it as room below
        // zero.
        const bool none = !vb::IsNumeric(usl) || vb::CDbl(usl) == jxrep::NullValue;
        // Without a spread there is no capability limit, and its null mark would break the scale.
        field.setMinimumValue(none ? 0 : -0.1 * vb::CDbl(usl));
    }
}

}  // namespace

bool IntervalValueMatches(const vb::Variant& Value, const vb::Variant& recordValue) {
    const std::string wanted = vb::CStr(Value);
    // An empty request accepts every record, even one whose field is blank; this is the combined
    // total.
    if (wanted.empty()) return true;
    // Tested before the comparisons by value, because this text stands for a blank field and is
    // not itself a value to look for.
    if (wanted == kBlankValue) return Trimmed(recordValue).empty();
    // Numbers are compared by value, not by their text, so a request for "5.0" matches a recorded
    // 5.
    if (vb::IsNumeric(recordValue)) return vb::Val(wanted) == vb::Val(vb::CStr(recordValue));
    return vb::UCase(wanted) == vb::UCase(Trimmed(recordValue));
}

std::shared_ptr<jxrep::JxRepository> BuildIntervalRepository(jxrep::JxRepository& main,
                                                             const IntervalRequest& request,
                                                             ui::Progress& progress) {
    std::shared_ptr<jxrep::JxRepository> intervals = NewIntervalRepository(main, request);
    const jxrep::jxTibSelectionPtr range = main.TibSelections()->Item(vb::Variant(2));
    // An unset bound would read the empty row 0 as the year 1899 and generate a century of
    // intervals: it stands for the first or the last record, as on the other screens.
    const int32_t first = range->StartIndex() == 0 ? 1 : range->StartIndex();
    const int32_t last = range->EndIndex() == 0 ? main.RecordCount() : range->EndIndex();
    const Seconds t1 = RecordTime(main, last);
    const IntervalStarts starts(request.Kind, request.Calendar, RecordTime(main, first));
    // Only sizes the progress range and the first allocation of rows; the real number of intervals
    // comes from GenerateIntervals.
    const int32_t estimate = starts.Estimate(t1);

    progress.SetRange(kCalculatingIntervals, 0, estimate);
    ui::DoEvents();
    // Writes to the estimated last row before the rows are filled. If the estimate was too high,
    // the loop after GenerateIntervals deletes the surplus from the end, which leaves the numbers
    // of the kept rows unchanged.
    SetCell(*intervals, estimate, kDateStartColumn, {});
    const std::vector<Seconds> ends = GenerateIntervals(*intervals, starts, t1, progress);
    const int32_t count = static_cast<int32_t>(ends.size());
    while (intervals->RecordCount() > count) intervals->DeleteRecord(intervals->RecordCount());

    // The source field here just makes Shown() true; no amount is read through it, because the
    // frequency grows by 1 per matching record.
    CountColumn frequency{kFrequencyColumn, std::vector<std::optional<double>>(ends.size())};
    // Copies the frequency sums while they are still unset, purely to get a list of the same
    // length.
    CountColumn units{request.AttrUnits, frequency.sums};
    CountColumn weight{request.AttrWeight, frequency.sums};
    // Pass 1: an interval with any non-blank value shows 0 rather than nothing.
    int32_t from = 0;
    for (int32_t record = first; record <= last; ++record) {
        // The requested value plays no part here: when "A" is wanted, an interval holding only "B"
        // shows 0, and one holding only blanks stays empty.
        if (Trimmed(CellValue(main, record, request.DataFieldIndex)).empty()) continue;
        const std::optional<int32_t> j = IntervalOf(ends, from, RecordTime(main, record));
        if (!j) continue;
        for (CountColumn* column : {&frequency, &units, &weight})
            if (column->Shown()) column->Mark(*j);
        // The next search starts at this interval, so the pass does not go through the earlier
        // ones again for each record.
        from = *j;
    }
    // Pass 2: the counts and sums of the matching records.
    progress.SetRange(kLoadingIntervalData, first, last);
    ui::DoEvents();
    // The second pass begins at the first record again; keeping the old position would put early
    // records into late intervals.
    from = 0;
    for (int32_t record = first; record <= last; ++record) {
        progress.SetValue(record);
        ui::DoEvents();
        if (!IntervalValueMatches(request.Value, CellValue(main, record, request.DataFieldIndex))) continue;
        const std::optional<int32_t> j = IntervalOf(ends, from, RecordTime(main, record));
        if (!j) continue;
        // A matching record can be a blank one that pass 1 skipped, so the interval may still be
        // unmarked; Add then starts its sum.
        frequency.Add(*j, 1);
        for (CountColumn* column : {&units, &weight}) {
            if (!column->Shown()) continue;
            const vb::Variant amount = CellValue(main, record, column->sourceField);
            // A non-numeric amount adds nothing to the units or weight, but the record has already
            // been counted in the frequency.
            if (vb::IsNumeric(amount)) column->Add(*j, vb::Val(vb::CStr(amount)));
        }
        from = *j;
    }
    StoreCounts(*intervals, kFrequencyColumn, frequency);
    // For a column without a source no sum was ever set, so this writes nothing.
    StoreCounts(*intervals, kUnitsColumn, units);
    StoreCounts(*intervals, kWeightColumn, weight);

    // Has to follow the three StoreCounts calls, or the statistics would miss the counts.
    CalculateColumns(*intervals);
    intervals->setAxisField(kDateStartColumn);
    intervals->setAnnotatedField1(0);
    intervals->setAnnotatedField2(kCommentsColumn);
    return intervals;
}

std::string IntervalNavigationCaption(const std::string& fieldName, const vb::Variant& Value) {
    const std::string value = vb::CStr(Value);
    // Field "Shift" with value "2" gives "Shift [2]". An empty value gives "Shift [Combined
    // Totals]", in line with IntervalValueMatches, where it accepts every record.
    return fieldName + (value.empty() ? std::string(kCombinedTotals) : " [" + value + "]");
}

}  // namespace viewer
