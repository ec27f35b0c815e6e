#pragma once
// The in-memory result of one executed view: a grid of rows (records or summary intervals) by
// columns (data fields), with the fields' limits and selections, four record ranges, the rules,
// the statistic definitions, the limit captions and the drawing colours. Scripts see it as JXrep.
//
// Threads and ownership: the repository belongs to one thread. The statistics calculation may read
// its grid from helper threads (see CellBlock), each thread writing only the
// results of its own fields, and returns only when they have all finished. The repository owns its
// grid; its collections (Fields, selections, statistics, rules) are shared by shared_ptr with the
// charts and scripts that hold them.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/com/MemberTable.h"
#include "platform/com/RequiredObject.h"
#include "repository/DataGrid.h"
#include "repository/DataValue.h"
#include "repository/ScriptMembers.h"
#include "repository/jxChartColors.h"
#include "repository/jxDataFields.h"
#include "repository/jxLimitProps.h"
#include "repository/jxRules.h"
#include "repository/jxStatProps.h"
#include "repository/jxTibSelections.h"

namespace jxrep {

// clang-format off
// Not reset by Clear.
#define JX_REPOSITORY_KEPT_SETTINGS(X) \
    X(std::string, DateFormat, "", ) \
    X(std::string, TimeFormat, "", ) \
    X(bool, Compare, false, )
// Copied from the template; stored without checks and reset by Clear.
#define JX_REPOSITORY_VIEW_SETTINGS(X) \
    X(std::string, Title, "", ) \
    X(int16_t, AxisField, 0, ) \
    X(int16_t, AnnotatedField1, 0, ) \
    X(int16_t, AnnotatedField2, 0, ) \
    X(int32_t, LockVar, 0, ) \
    X(std::string, HelpFile, "", ) \
    X(std::string, PreProcess, "", ) \
    X(std::string, PostProcess, "", )
// The limit methods' window; a changed value marks every selection's statistics invalid.
#define JX_REPOSITORY_WINDOW_SETTINGS(X) \
    X(double, LimitPercent, 20, ) \
    X(int32_t, LimitMin, 20, ) \
    X(int32_t, LimitMax, 100, )
// Sigma multipliers of the calculated limits; every write rewrites two statistic captions and
// marks every selection's statistics invalid.
#define JX_REPOSITORY_MULTIPLIERS(X) \
    X(double, SpecLimitMultiplier, 4, ) \
    X(double, ControlLimitMultiplier, 3, ) \
    X(double, WarningLimitMultiplier, 1.5, )
// The viewer's cursor; a value outside the grid is not taken.
#define JX_REPOSITORY_CURSOR(X) \
    X(int32_t, CurrentRecord, 0, ) \
    X(int32_t, CurrentField, 0, )
// clang-format on

class JxRepository : public com::Dispatchable<JxRepository> {
public:
    using Self = JxRepository;
    JxRepository();
    ~JxRepository() override;
    JxRepository(const JxRepository&) = delete;
    JxRepository& operator=(const JxRepository&) = delete;
    static const com::MemberTable<JxRepository>& Members();

    JX_PROPERTIES(JX_REPOSITORY_KEPT_SETTINGS)
    JX_PROPERTIES(JX_REPOSITORY_VIEW_SETTINGS)
    JX_PROPERTIES_WITH_OWN_SETTERS(JX_REPOSITORY_WINDOW_SETTINGS)
    JX_PROPERTIES_WITH_OWN_SETTERS(JX_REPOSITORY_MULTIPLIERS)
    JX_PROPERTIES_WITH_OWN_SETTERS(JX_REPOSITORY_CURSOR)

    int32_t RecordCount() const { return recordCount_; }
    double NullValue() const { return jxrep::NullValue; }
    // Kept for callers; always 0, and a written value is ignored.
    int32_t LimitCount() const { return 0; }
    void setLimitCount(int32_t) {}

    // Member objects. Fields and Rules are created empty at the first read; a set replaces the
    // object (shared with the caller).
    const jxDataFieldsPtr& Fields();
    void setFields(jxDataFieldsPtr value) { fields_ = std::move(value); }
    const jxRulesPtr& Rules();
    void setRules(jxRulesPtr value) { rules_ = std::move(value); }
    const jxChartColorsPtr& ApplicationColors() const { return applicationColors_; }
    void setApplicationColors(jxChartColorsPtr value) { applicationColors_ = std::move(value); }
    // StatProps and LimitProps are never Nothing: the charts read them unchecked, so a set of
    // Nothing raises 91 and keeps the held object.
    const jxStatPropsPtr& StatProps() const { return statProps_; }
    void setStatProps(jxStatPropsPtr value) { statProps_ = com::RequiredObject(std::move(value)); }
    const jxLimitPropsPtr& LimitProps() const { return limitProps_; }
    void setLimitProps(jxLimitPropsPtr value) { limitProps_ = com::RequiredObject(std::move(value)); }
    const jxTibSelectionsPtr& TibSelections() const { return tibSelections_; }
    void setTibSelections(jxTibSelectionsPtr value) { tibSelections_ = std::move(value); }

    // The grid. Storing into a row beyond RecordCount grows the grid to that row (rows between
    // stay empty); growth needs the data fields defined, and their count may change only on an
    // empty grid (after Clear). A cell outside the grid raises 9.
    void SetValue(int32_t Row, int32_t Column, const DataValueType& DataValue);
    // As SetValue with a String or a Double value and no attribute, without building the value.
    void SetText(int32_t Row, int32_t Column, std::string_view text);
    void SetNumber(int32_t Row, int32_t Column, double number);
    // For rows written apart, on any threads, while nothing else touches the repository: the
    // storage of an empty grid as `rows` rows of the data fields, not written yet; then the first
    // rows of it, every cell written by CellBlock::TextCell and NumberCell, taken back as the
    // records, with their RowData. A grid with rows refuses both (9).
    CellStorage TakeRowStorage(int32_t rows);
    void AdoptRows(CellStorage cells, std::vector<int32_t> rowData);
    // Row `Row`'s cells from column 1 on, made apart by CellBlock::TextCell and NumberCell, as
    // SetText and SetNumber of each write them; more cells than data fields raise 9.
    void SetRowCells(int32_t Row, std::span<const PackedCell> cells);
    // Room for `rows` rows of the data fields, so that growing to them moves no cell; nothing
    // that can be seen changes.
    void ReserveRows(int32_t rows);
    // A row or column outside the grid gives the empty record, without error.
    void GetValue(int32_t Row, int32_t Column, DataValueType& DataValue) const;
    // A row outside the grid is ignored; a bad column with a valid row raises 9.
    void SetValueLimits(int32_t Row, int32_t Column, const DataValueLimits& DataLimits);
    void GetValueLimits(int32_t Row, int32_t Column, DataValueLimits& DataLimits) const;
    // The caller's number of a row (the data-file record); 0 and ignored outside the grid.
    int32_t RowData(int32_t Row) const;
    void setRowData(int32_t Row, int32_t value);

    // Raises 0x80040001 "Invalid row index." for a row outside the grid.
    void DeleteRecord(int32_t Row);
    // The rows of `from` (cells and row numbers) after the last row; its fields match these.
    void AppendRecords(const JxRepository& from);
    // The first `count` rows removed, the others moved up.
    void RemoveFirstRecords(int32_t count);
    // Empties the grid and resets the view settings.
    void Clear();
    // Empties the rows; the cell limits stay and come back when rows are stored again.
    void ClearRecords();
    // Raises 0x80040002 "Invalid column index." for a column outside the fields.
    void ClearHighlight(int32_t FieldIndex);

    // Keeps only the rows of record range 2. An invalid range 2 raises 9 and changes nothing.
    void Zoom();
    // Keeps (Include) or drops the rows of record range 2 whose SourceField text equals that of
    // SourceValue, ignoring case; rows outside the range stay.
    void Filter(int32_t SourceField, const vb::Variant& SourceValue, bool Include);

    // The display text of a cell, by its field's type, case rule and mask.
    std::string GetFormattedData(int32_t R, int32_t C) const;
    // The colour of the band of the field's limits in which the cell's value lies; 0 for none.
    int32_t GetValueColor(int32_t Record, int32_t Field, int16_t Selection);

    // Every statistic of selection SelectionIndex (1..4) of field FieldIndex, with its display
    // text, highlight and reason, the selection's calculated limits, rule violation and method
    // window. An invalid index raises 0x80040002 or 0x80040003 before anything changes; any other
    // error ends the call with the statistics reached so far and StatsInvalid unchanged.
    void CalcStatistics(int16_t FieldIndex, int16_t SelectionIndex);
    // The range chart of the selection: R-bar, the range's standard deviation and RangeLimits.
    void CalcRangeStats(int16_t FieldIndex, int16_t SelectionIndex);
    // The first active rule of the field that the newest points of the selection break, with its
    // Color set to the band colour of the newest point; none when no rule fires. Never raises.
    jxRulePtr CalculateRule(int32_t FieldIndex, int16_t SelectionIndex, bool HighlightRulePoints = false);
    // The highest and lowest moving average over record range Selection; unchanged for a field
    // that is not numeric.
    void GetHighLowAvg(int32_t FieldIndex, int16_t Selection, double& dwHighAvg, double& dwLowAvg);
    // The field's column for rows 0..RecordCount (element 0 Empty) with the gaps between two
    // numbers filled linearly; unchanged when there are no records.
    void InterpolateData(int32_t FieldIndex, vb::Variant& vData);
    // Correlation of two fields over record range SelectionIndex, and the regression line of y on x.
    void CalcCC(int32_t xFieldIndex, int32_t yFieldIndex, int16_t SelectionIndex, double& dblR, double& dblT,
                bool& bHighlight, double& M, double& B, double& Se);
    // F and t tests of two selections (f1/s1 against f2/s2), and of selections 3 and 4 of one field.
    void GetFandT2(int32_t f1, int32_t s1, int32_t f2, int32_t s2, double& fDiff, double& fCalc,
                   double& fTable, double& tDiff, double& tCalc, double& tTable);
    void GetFandT(int32_t FieldIndex, double& fDiff, double& fCalc, double& fTable, double& tDiff,
                  double& tCalc, double& tTable);
    // The standard normal upper-tail area at lpIndex / 100; 0 outside 0..499.
    double GetTableZ(int16_t lpIndex) const;

    // Library-internal steps of the calculation.
    // The deviation (divisor n - 1) of the field's numbers in rows Start..End about Average; a
    // failure is shown in a message box and gives the no-value mark.
    double GetPopulationSD(int32_t FieldIndex, int32_t Start, int32_t End, double Average);
    // Result receives the average subgroup or moving range of rows First..Last; unchanged when
    // there is no range.
    void AvgRange(int32_t FieldIndex, int32_t First, int32_t Last, double& Result);
    // The median of the field's own column in rows Start..End; the no-value mark on any failure.
    double CalcMedian(int32_t FieldIndex, int32_t Start, int32_t End) const;
    // Percentages of the normal model beyond the fixed specification limits, and beyond one named
    // limit in one direction (">" or "<"); the no-value mark when there is no such fraction.
    double GetCOOL(int16_t FieldIndex, int16_t SelectionIndex);
    double GetCOOLEx(int16_t FieldIndex, int16_t SelectionIndex, std::string_view LimitName,
                     std::string_view Direction);
    // Writes the upper confidence bounds DST_UCIoPPM and DST_UCIcPPM; failures go to a message box.
    void CalcUciValues(int16_t FieldIndex, int16_t SelectionIndex);
    // The field at that position; 0x80040002 "Invalid column index." outside 1..Fields.Count.
    jxDataFieldPtr FieldAt(int32_t FieldIndex) const;
    // The selection's statistics object; 0x80040003 for a selection outside 1..4.
    jxSelectionPtr SelectionAt(const jxDataField& field, int32_t SelectionIndex) const;
    // The bounds of record range SelectionIndex.
    std::pair<int32_t, int32_t> RangeBounds(int32_t SelectionIndex) const;

    // Library-internal: marks selection SelectionIndex of every field.
    void SetStatsInvalid(int16_t SelectionIndex, bool Flag);
    // Library-internal read access for the calculations: the cell's value as a number when it is
    // numeric (a number, or a text that reads as one); a cell outside the grid raises 9.
    bool NumericCell(int32_t Row, int32_t Column, double& value) const;
    const DataGrid& Grid() const { return grid_; }
    // Library-internal: the control-chart factors, filled by the calculations before each use.
    using TableXR = std::array<std::array<float, 4>, 25>;
    TableXR& arrTableXR() { return tableXR_; }

    static const com::PropertyTable<JxRepository>& Properties();

private:
    static constexpr int16_t RangeCount = 4;
    enum class RangeReset { WholeGrid, Emptied };
    void ResetRanges(RangeReset reset);
    void InvalidateAllSelections();
    // The record range; raises 91 when the ranges were replaced by none.
    jxTibSelectionPtr RecordRange(int32_t index) const;
    void Grow(int32_t rows);
    int32_t FieldCount() const { return fields_ ? fields_->Count() : 0; }
    bool IsCellOfGrid(int32_t row, int32_t column) const;
    // A row beyond RecordCount raises 9 like one beyond the storage.
    void CheckVisibleRow(int32_t row) const;
    void RewriteMultiplierCaptions(double k, jxDataStatTypeConstants upper, jxDataStatTypeConstants lower);

    int32_t recordCount_ = 0;
    DataGrid grid_;
    TableXR tableXR_{};
    jxDataFieldsPtr fields_;
    jxRulesPtr rules_;
    jxChartColorsPtr applicationColors_;
    jxStatPropsPtr statProps_;
    jxLimitPropsPtr limitProps_;
    jxTibSelectionsPtr tibSelections_;
    // The record ranges reach the repository through this; it dies with the repository.
    std::shared_ptr<RangeOwner> rangeOwner_;
    JX_PROPERTY_FIELDS(JX_REPOSITORY_KEPT_SETTINGS)
    JX_PROPERTY_FIELDS(JX_REPOSITORY_VIEW_SETTINGS)
    JX_PROPERTY_FIELDS(JX_REPOSITORY_WINDOW_SETTINGS)
    JX_PROPERTY_FIELDS(JX_REPOSITORY_MULTIPLIERS)
    JX_PROPERTY_FIELDS(JX_REPOSITORY_CURSOR)
};
using JxRepositoryPtr = std::shared_ptr<JxRepository>;

}  // namespace jxrep
