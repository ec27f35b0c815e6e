// CalcStatistics: the frame of the calculation, the counting statistics, the capability indices,
// the calculated fractions, the rule and the description of the variable.
#include <algorithm>
#include <array>
#include <cmath>

#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "repository/CalculationSteps.h"
#include "repository/Formatting.h"
#include "repository/StatisticsCalculation.h"
#include "repository/basConstants.h"
#include "repository/stats/BasicStatistics.h"
#include "repository/stats/Capability.h"
#include "repository/stats/ControlChartConstants.h"

namespace jxrep {
namespace {

constexpr const char* PercentMask = "0.000";
constexpr const char* CountMask = "0";

constexpr std::string_view AboveFixedUSL = " is greater than the fixed Upper Specification Limit (USL)";
constexpr std::string_view BelowFixedLSL = " is less than the fixed Lower Specification Limit (LSL)";
constexpr std::string_view GreaterThanZero = " is greater than 0";
constexpr std::string_view NotEqualToZero = " is not equal to 0";
constexpr const char* CVReason = "Statistic %CV is greater than 1.67";
// The text names 1.67; the threshold is 1.66666 on purpose.
constexpr double CVThreshold = 1.66666;

struct FractionCodes {
    jxDataStatTypeConstants percent, ppm, count;
};

// Indexed by stats::ObservedBlock.
constexpr std::array<FractionCodes, 10> ObservedCodes{{
    {DST_OBSPCT, DST_OBSPPM, DST_OBS_N_OSL},
    {DST_OBSPCT_ABOVE_USL, DST_OBSPPM_ABOVE_USL, DST_OBS_N_ABOVE_USL},
    {DST_OBSPCT_ABOVE_UCL, DST_OBSPPM_ABOVE_UCL, DST_OBS_N_ABOVE_UCL},
    {DST_OBSPCT_ABOVE_UWL, DST_OBSPPM_ABOVE_UWL, DST_OBS_N_ABOVE_UWL},
    {DST_OBSPCT_ABOVE_TGT, DST_OBSPPM_ABOVE_TGT, DST_OBS_N_ABOVE_TGT},
    {DST_OBSPCT_BELOW_TGT, DST_OBSPPM_BELOW_TGT, DST_OBS_N_BELOW_TGT},
    {DST_OBSPCT_ON_TGT, DST_OBSPPM_ON_TGT, DST_OBS_N_ON_TGT},
    {DST_OBSPCT_LWL, DST_OBSPPM_LWL, DST_OBS_N_BELOW_LWL},
    {DST_OBSPCT_LCL, DST_OBSPPM_LCL, DST_OBS_N_BELOW_LCL},
    {DST_OBSPCT_BELOW_LSL, DST_OBSPPM_BELOW_LSL, DST_OBS_N_BELOW_LSL},
}};

// The fraction beyond the specification limits first (no limit name), then the one-sided ones.
struct CalculatedRow {
    const char* limitName;
    const char* direction;
    FractionCodes codes;
};
constexpr std::array<CalculatedRow, 9> CalculatedRows{{
    {nullptr, nullptr, {DST_CALCPCT, DST_CALCPPM, DST_CALC_N_OSL}},
    {"USL", ">", {DST_CALCPCT_ABOVE_USL, DST_CALCPPM_ABOVE_USL, DST_CALC_N_ABOVE_USL}},
    {"UCL", ">", {DST_CALCPCT_ABOVE_UCL, DST_CALCPPM_ABOVE_UCL, DST_CALC_N_ABOVE_UCL}},
    {"UWL", ">", {DST_CALCPCT_ABOVE_UWL, DST_CALCPPM_ABOVE_UWL, DST_CALC_N_ABOVE_UWL}},
    {"TGT", ">", {DST_CALCPCT_ABOVE_TGT, DST_CALCPPM_ABOVE_TGT, DST_CALC_N_ABOVE_TGT}},
    {"TGT", "<", {DST_CALCPCT_BELOW_TGT, DST_CALCPPM_BELOW_TGT, DST_CALC_N_BELOW_TGT}},
    {"LWL", "<", {DST_CALCPCT_LWL, DST_CALCPPM_LWL, DST_CALC_N_BELOW_LWL}},
    {"LCL", "<", {DST_CALCPCT_LCL, DST_CALCPPM_LCL, DST_CALC_N_BELOW_LCL}},
    {"LSL", "<", {DST_CALCPCT_BELOW_LSL, DST_CALCPPM_BELOW_LSL, DST_CALC_N_BELOW_LSL}},
}};

struct IndexRule {
    jxDataStatTypeConstants code;
    const char* mask;
    bool (*highlighted)(double);
    std::string_view suffix;
};
constexpr std::array<IndexRule, 5> IndexRules{{
    {DST_CR, "0.00", [](double v) { return v > 0.75; }, " is greater than 0.75"},
    {DST_CPK, "0.00", [](double v) { return v < 1.33; }, " is less than 1.33"},
    {DST_CP, "0.00", [](double v) { return v < 1.333; }, " is less than 1.333"},
    {DST_TZ, "0.0", [](double v) { return v >= 0.5 || v <= -0.5; },
     " is greater than or equal to 0.5 or less than or equal to -0.5"},
    {DST_SIGMA, "0.0", [](double v) { return v < 6; }, " is less than 6"},
}};

bool IsNoValue(const vb::Variant& value) {
    return value.holds<double>() && value.get<double>() == NullValue;
}

bool IsNumericKind(int32_t type) {
    return type < jxDateTime || type > jxLookup;
}

}  // namespace

bool IsBlankCell(const vb::Variant& value) {
    // Null has no text form; it counts as blank rather than failing the calculation.
    if (value.IsEmpty() || value.IsNull()) return true;
    return vb::Trim(vb::CStr(value)).empty();
}

bool HasNumberStatistics(jxDataField& field) {
    return IsNumericKind(field.FieldType()) && !AllLimitsBlank(*field.Limits());
}

void JxRepository::CalcStatistics(int16_t FieldIndex, int16_t SelectionIndex) {
    StatisticsCalculation(*this, FieldIndex, SelectionIndex).Run();
}

StatisticsCalculation::StatisticsCalculation(JxRepository& repository, int16_t fieldIndex,
                                             int16_t selectionIndex)
    : repository_(repository),
      fieldIndex_(fieldIndex),
      selectionIndex_(selectionIndex),
      field_(repository.FieldAt(fieldIndex)),
      selection_(repository.SelectionAt(*field_, selectionIndex)),
      statistics_(selection_->Statistics()),
      stats_(*statistics_) {}

const jxStatProps& StatisticsCalculation::Props() const {
    const jxStatPropsPtr& props = repository_.StatProps();
    if (!props) throw vb::Error(vb::err::ObjectVariableNotSet);
    return *props;
}

void StatisticsCalculation::Store(jxDataStatTypeConstants code, double value, const std::string& mask) {
    jxStatistic& statistic = stats_[code];
    statistic.setValue(vb::Variant(value));
    statistic.setFormattedValue(vb::Variant(FormatStatValue(value, mask)));
}

void StatisticsCalculation::Run() {
    Reset();
    SetCalculationTypeAndMembers();
    std::tie(start_, end_) = repository_.RangeBounds(selectionIndex_);
    const jxChartLimits& limits = *field_->Limits();
    statisticsFlag_ = HasNumberStatistics(*field_);
    fixed_ = FixedLimitsOf(limits);

    CalcBasicStatistics();
    valueFormat_ = StatisticsMask(*field_, 0);
    jxStatistic& count = stats_[DST_NUMPOINTS];
    count.setFormattedValue(count.Value());
    jxStatistic& last = stats_[DST_LASTVALUE];
    last.setFormattedValue(IsNoValue(last.Value()) ? vb::Variant(NoValueText) : last.Value());

    if (statisticsFlag_) {
        for (auto code : {DST_SUM, DST_MAXVALUE, DST_MINVALUE}) Store(code, Number(code), valueFormat_);
        FormatObservedFractions();
        fineFormat_ = StatisticsMask(*field_, 1);
        Store(DST_AVERAGE, Number(DST_AVERAGE), fineFormat_);
        const double average = Number(DST_AVERAGE);
        Store(DST_POPSD,
              running_ ? PopulationSDOf(running_->deviation, average, *field_)
                       : PopulationSDOf(numbers_, average, *field_),
              fineFormat_);
        selection_->setMethodStart(start_);
        selection_->setMethodEnd(end_);
        CalcDeviationLimits();
        if (running_) {
            const KnownRange range{start_, end_, running_->range.Average()};
            CalcRangeStatistics(repository_, fieldIndex_, selectionIndex_, &cells_, &range);
        } else {
            CalcRangeStatistics(repository_, fieldIndex_, selectionIndex_, &cells_);
        }
        CalcLimitMethod();
        CalcCapability();
        CalcFractions();
        Store(DST_MEDIAN, Median(), fineFormat_);
        CalcRule();
    }
    DescribeVariable();
    statistics_->setStatsInvalid(false);
}

// The median of the field's own column: the numbers of the first pass when they are that column,
// ordered where they are (no later step reads them).
double StatisticsCalculation::Median() {
    if (running_) {
        if (running_->median.Answers()) return running_->median.Value();
        std::vector<double> numbers = RunningNumbers();
        return MedianOf(numbers);
    }
    const ColumnSpan columns = ColumnsOf(*field_, fieldIndex_);
    if (columns.first != fieldIndex_ || columns.last != fieldIndex_)
        return repository_.CalcMedian(fieldIndex_, start_, end_);
    return MedianOf(numbers_);
}

void StatisticsCalculation::Reset() {
    for (const jxStatisticPtr& statistic : *statistics_) {
        statistic->setValue(vb::Variant(NullValue));
        statistic->setFormattedValue(vb::Variant(NoValueText));
        SetHighlight(*statistic, false);
    }
    jxStatistic& count = stats_[DST_NUMPOINTS];
    count.setValue(vb::Variant(int16_t{0}));
    count.setFormattedValue(vb::Variant(int16_t{0}));
}

void StatisticsCalculation::SetCalculationTypeAndMembers() {
    field_->SetCalculationType(jxCalcTypeNone);
    std::vector<std::string> members;
    if (field_->FieldType() == jxCalculated) {
        const std::string& calculation = field_->Calculation();
        members = ParsePopVars(calculation);
        std::string upper = vb::UCase(calculation);
        if (upper.starts_with("@POP"))
            field_->SetCalculationType(jxCalcTypePop);
        else if (upper.starts_with("@XBAR"))
            field_->SetCalculationType(jxCalcTypeXBar);
    }
    const std::shared_ptr<vb::Collection>& popVars = field_->PopVars();
    if (!popVars) throw vb::Error(vb::err::ObjectVariableNotSet);
    popVars->Clear();
    for (std::string& member : members) popVars->Add(vb::Variant(std::move(member)));
}

bool StatisticsCalculation::FollowsAppends() const {
    return field_->CalculationType() == jxCalcTypeNone && start_ >= 1 && end_ >= start_ &&
           end_ == repository_.RecordCount();
}

StatisticsCalculation::Counted StatisticsCalculation::CountRunning() {
    RunningColumn& running = selection_->Running();
    const DataGrid& grid = repository_.Grid();
    grid.HoldRows(end_);
    const RunningKey key{grid.Edits(), fieldIndex_, start_, statisticsFlag_, fixed_};
    const bool goesOn = running.GoesOnTo(key, end_);
    const int32_t first = goesOn ? running.end + 1 : start_;
    CellNumbers cells = ReadCells(repository_, {fieldIndex_, fieldIndex_}, first, end_);
    if (!goesOn) {
        running = RunningColumn{};
        running.key = key;
    }
    try {
        running.Add(std::move(cells), first, grid);
        // Once the middle walked out of the band, it starts afresh from every number.
        if (key.numbers && goesOn && running.MedianStartsAfresh()) running.RestartMedian(RunningNumbers());
    } catch (...) {
        running = RunningColumn{};
        throw;
    }
    running.end = end_;
    running_ = &running;
    return {running.nonBlank, running.lastRow, running.lastRow ? fieldIndex_ : 0};
}

std::vector<double> StatisticsCalculation::RunningNumbers() const {
    std::vector<double> numbers;
    ReadNumbers(repository_, {fieldIndex_, fieldIndex_}, start_, end_, numbers);
    return numbers;
}

StatisticsCalculation::Counted StatisticsCalculation::CountCells(ColumnSpan columns) {
    // One reading: numeric cells go to numbers_, every non-blank cell counts; only the position of
    // the last non-blank cell is kept, its text is taken once at the end.
    const DataGrid& grid = repository_.Grid();
    cells_ = {columns, start_, end_, ReadCells(repository_, columns, start_, end_)};
    const CellNumbers& cells = cells_.cells;
    const auto width = static_cast<size_t>(columns.Width());
    const auto rowOf = [&](size_t i) { return start_ + static_cast<int32_t>(i / width); };
    const auto columnOf = [&](size_t i) { return columns.first + static_cast<int32_t>(i % width); };
    double nonBlank = 0;
    size_t last = cells.numbers.size();
    if (!cells.numbers.empty() &&
        std::find(cells.numeric.begin(), cells.numeric.end(), 0) == cells.numeric.end()) {
        // Every cell a number: they all count, in reading order.
        nonBlank = static_cast<double>(cells.numbers.size());
        last = cells.numbers.size() - 1;
        numbers_ = cells_.cells.numbers;
    } else {
        if (statisticsFlag_) compacted_.reserve(cells.numbers.size());
        for (size_t i = 0; i < cells.numbers.size(); ++i) {
            if (cells.numeric[i]) {
                if (statisticsFlag_) compacted_.push_back(cells.numbers[i]);
            } else if (IsBlankCell(grid.Value(rowOf(i), columnOf(i)))) {
                continue;
            }
            ++nonBlank;
            last = i;
        }
        numbers_ = compacted_;
    }
    if (!statisticsFlag_) numbers_ = {};
    if (last >= cells.numbers.size()) return {nonBlank, 0, 0};
    return {nonBlank, rowOf(last), columnOf(last)};
}

void StatisticsCalculation::CalcBasicStatistics() {
    const ColumnSpan columns = ColumnsOf(*field_, fieldIndex_);
    if (start_ == 0 && end_ == 0) return;
    const Counted counted = FollowsAppends() ? CountRunning() : CountCells(columns);
    const double nonBlank = counted.nonBlank;
    const DataGrid& grid = repository_.Grid();
    stats_[DST_NUMPOINTS].setValue(vb::Variant(nonBlank));
    stats_[DST_LASTVALUE].setValue(
        vb::Variant(counted.lastRow ? vb::CStr(grid.Value(counted.lastRow, counted.lastColumn)) : ""));
    if (nonBlank == 0 || !statisticsFlag_) return;

    const stats::BasicStatistics basic =
        running_ ? running_->sums.Result(nonBlank) : stats::CalcBasicStatistics(numbers_, nonBlank);
    stats_[DST_SUM].setValue(vb::Variant(basic.Sum));
    stats_[DST_AVERAGE].setValue(vb::Variant(basic.Average));
    stats_[DST_MAXVALUE].setValue(vb::Variant(basic.MaxValue));
    stats_[DST_MINVALUE].setValue(vb::Variant(basic.MinValue));
    HighlightExtremes();

    const std::string& reportType = field_->ReportType();
    if (!stats::IsVariableClass(reportType)) {
        int16_t sample = stats::AttributeSampleNumber(reportType);
        if (sample < 1) return;
        stats::AttributeFraction fraction = stats::ObservedAttribute(basic.Average, sample);
        stats_[DST_OBSPCT].setValue(vb::Variant(fraction.Percent));
        stats_[DST_OBSPPM].setValue(vb::Variant(fraction.Ppm));
        ApplyGreaterThanZeroRule(DST_OBSPCT);
        ApplyGreaterThanZeroRule(DST_OBSPPM);
        return;
    }
    const stats::FixedLimitCounts counts =
        running_ ? running_->counts : stats::CountFixedLimits(numbers_, fixed_);
    for (const stats::ObservedResult& result : stats::ObservedBlocks(counts, fixed_, nonBlank)) {
        const FractionCodes& codes = ObservedCodes[static_cast<size_t>(result.Block)];
        stats_[codes.percent].setValue(vb::Variant(result.Fraction.Percent));
        stats_[codes.ppm].setValue(vb::Variant(result.Fraction.Ppm));
        stats_[codes.count].setValue(vb::Variant(result.Fraction.Count));
        // A count of 0 beyond the spec limits leaves that count as the reset left it.
        ApplyGreaterThanZeroRule(codes.count, codes.count != DST_OBS_N_OSL);
        ApplyGreaterThanZeroRule(codes.percent);
        ApplyGreaterThanZeroRule(codes.ppm);
    }
}

void StatisticsCalculation::HighlightExtremes() {
    struct Extreme {
        jxDataStatTypeConstants code;
        const std::optional<double>& limit;
        bool above;
        std::string_view suffix;
    };
    for (const Extreme& e : {Extreme{DST_MAXVALUE, fixed_.USL, true, AboveFixedUSL},
                             Extreme{DST_MINVALUE, fixed_.LSL, false, BelowFixedLSL}}) {
        jxStatistic& statistic = stats_[e.code];
        statistic.setHighlighted(false);
        double value = Number(e.code);
        if (value == NullValue || !e.limit) continue;
        bool beyond = e.above ? value > *e.limit : value < *e.limit;
        SetHighlight(statistic, beyond, beyond ? ReasonFor(e.code, e.suffix) : "");
    }
}

void StatisticsCalculation::ApplyGreaterThanZeroRule(jxDataStatTypeConstants code, bool clearWhenZero) {
    if (Number(code) > 0)
        SetHighlight(stats_[code], true, ReasonFor(code, GreaterThanZero));
    else if (clearWhenZero)
        SetHighlight(stats_[code], false);
}

void StatisticsCalculation::FormatObservedFractions() {
    for (const FractionCodes& codes : ObservedCodes) {
        double percent = Number(codes.percent);
        stats_[codes.percent].setFormattedValue(vb::Variant(FormatStatValue(percent, PercentMask)));
        stats_[codes.count].setFormattedValue(vb::Variant(FormatStatValue(Number(codes.count), CountMask)));
        if (percent != NullValue)
            stats_[codes.ppm].setFormattedValue(vb::Variant(FormatStatValue(percent * 10000, CountMask)));
    }
}

void StatisticsCalculation::CalcCapability() {
    const double m = Number(DST_AVERAGE);
    const double s = Number(DST_POPSD);
    jxStatistic& cv = stats_[DST_CV];
    SetHighlight(cv, false);
    if (m != 0 && m != NullValue && s != 0 && s != NullValue) {
        double value = std::abs(100 * s / m);
        cv.setValue(vb::Variant(value));
        if (value > CVThreshold) SetHighlight(cv, true, CVReason);
    } else if (Number(DST_NUMPOINTS) == 0) {
        cv.setValue(vb::Variant(NullValue));
    } else {
        cv.setValue(vb::Variant(int16_t{0}));
    }
    cv.setFormattedValue(vb::Variant(FormatStatValue(vb::CDbl(cv.Value()), PercentMask)));

    Store(DST_TARGETDEV, stats::GetTargetDev(m, fixed_), fineFormat_);
    const std::string& reportType = field_->ReportType();
    for (const IndexRule& rule : IndexRules) {
        double value = NullValue;
        switch (rule.code) {
            case DST_CR: value = stats::GetCr(s, m, fixed_, reportType); break;
            case DST_CPK: value = stats::GetCpk(s, m, fixed_, reportType); break;
            case DST_CP: value = stats::CalcCp(Number(DST_CR)); break;
            case DST_TZ: value = stats::GetTz(s, m, fixed_, reportType); break;
            default: value = stats::CalcSigma(s, fixed_); break;
        }
        jxStatistic& statistic = stats_[rule.code];
        statistic.setValue(vb::Variant(value));
        if (value == NullValue) continue;
        bool highlighted = rule.highlighted(value);
        SetHighlight(statistic, highlighted, highlighted ? ReasonFor(rule.code, rule.suffix) : "");
        statistic.setFormattedValue(vb::Variant(FormatStatValue(value, rule.mask)));
    }
}

void StatisticsCalculation::CalcFractions() {
    const double numPoints = Number(DST_NUMPOINTS);
    for (const CalculatedRow& row : CalculatedRows) {
        const FractionCodes& c = row.codes;
        for (auto code : {c.percent, c.ppm, c.count}) stats_[code].setHighlighted(false);
        double percent =
            row.limitName ? repository_.GetCOOLEx(fieldIndex_, selectionIndex_, row.limitName, row.direction)
                          : repository_.GetCOOL(fieldIndex_, selectionIndex_);
        stats_[c.percent].setValue(vb::Variant(percent));
        stats_[c.ppm].setValue(vb::Variant(NullValue));
        stats_[c.count].setValue(vb::Variant(NullValue));
        if (percent == NullValue) continue;
        // The expected number of values beyond the limit, not made whole.
        Store(c.count, numPoints * (percent / 100), PercentMask);
        Store(c.percent, percent, PercentMask);
        Store(c.ppm, percent * 10000, CountMask);
        for (auto code : {c.count, c.percent, c.ppm})
            SetHighlight(stats_[code], percent != 0, percent != 0 ? ReasonFor(code, NotEqualToZero) : "");
    }
    repository_.CalcUciValues(fieldIndex_, selectionIndex_);
    for (auto code : {DST_UCIcPPM, DST_UCIoPPM})
        stats_[code].setFormattedValue(vb::Variant(FormatStatValue(Number(code), CountMask)));
}

void StatisticsCalculation::CalcRule() {
    jxRulePtr rule = repository_.CalculateRule(fieldIndex_, selectionIndex_, true);
    selection_->setRuleViolation(rule);
    jxStatistic& statistic = stats_[DST_RULE];
    if (!rule) {
        statistic.setValue(vb::Variant(NullValue));
        statistic.setFormattedValue(vb::Variant(""));
        SetHighlight(statistic, false);
        return;
    }
    statistic.setValue(vb::Variant(rule->Name()));
    statistic.setFormattedValue(vb::Variant(rule->Name()));
    SetHighlight(statistic, true, rule->Desc1() + " " + rule->Desc2() + " " + rule->Desc3());
}

void StatisticsCalculation::DescribeVariable() {
    const jxDataField& f = *field_;
    const jxChartLimits& l = *field_->Limits();
    auto fixedOrEmpty = [](JxLimitType type, double value) {
        return type == JXLT_FIXED ? vb::Variant(value) : vb::Variant("");
    };
    const std::array<std::pair<jxDataStatTypeConstants, vb::Variant>, 21> description{{
        {DST_VNO, vb::Variant(f.VariableNo())},
        {DST_VNAME, vb::Variant(vb::Replace(f.FieldName(), "_", " "))},
        {DST_VXREF, vb::Variant(f.XRef())},
        {DST_VTYPE, vb::Variant(basConstants::GetFieldTypeName(f.FieldType()))},
        {DST_VLENGTH, vb::Variant(f.Length())},
        {DST_VDECIMALS, vb::Variant(f.Decimals())},
        {DST_VSAMPLING, vb::Variant(f.Sample())},
        {DST_VREPTYPE, vb::Variant(f.ReportType())},
        {DST_VMAX, vb::Variant(f.MaximumValue())},
        {DST_VUSL, fixedOrEmpty(l.USLType(), l.USL())},
        {DST_VUCL, fixedOrEmpty(l.UCLType(), l.UCL())},
        {DST_VUWL, fixedOrEmpty(l.UWLType(), l.UWL())},
        {DST_VTGT, fixedOrEmpty(l.TGTType(), l.TGT())},
        {DST_VLWL, fixedOrEmpty(l.LWLType(), l.LWL())},
        {DST_VLCL, fixedOrEmpty(l.LCLType(), l.LCL())},
        {DST_VLSL, fixedOrEmpty(l.LSLType(), l.LSL())},
        {DST_VMIN, vb::Variant(f.MinimumValue())},
        {DST_VUNITS, vb::Variant(f.Units())},
        {DST_VCATEGORY, vb::Variant(f.Category())},
        {DST_VLIMITSBASEDON, vb::Variant(basConstants::GetLimitMethodName(f.LimitMethod()))},
        {DST_VLIMITSCENTEREDON, vb::Variant(basConstants::GetTargetMethodName(f.TargetMethod()))},
    }};
    for (const auto& [code, value] : description) {
        stats_[code].setValue(value);
        stats_[code].setFormattedValue(value);
    }
}

}  // namespace jxrep
