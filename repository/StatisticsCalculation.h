#pragma once
// One run of CalcStatistics for one field and selection. The steps run in a fixed order because
// later ones read the values of earlier ones.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "repository/CalculationSteps.h"
#include "repository/FieldColumns.h"
#include "repository/JxRepository.h"
#include "repository/RunningColumn.h"
#include "repository/StatisticsByCode.h"
#include "repository/StatisticsRun.h"

namespace jxrep {

// CalcStatistics for every run, with what running them one after another in that order gives:
// the same statistics, each field's runs in their order, the message boxes in their order, and the
// first failing run's error raised after what the runs before it gave (runs of other fields after
// it may be done too). Enough values spread the fields over several threads. When `failedRun` is
// given, it is set to the index in `runs` of the run whose error is raised.
void CalcStatisticsOf(JxRepository& repository, std::span<const StatisticsRun> runs,
                      size_t* failedRun = nullptr);
// CalcStatisticsOf going on past a run that fails (the program's own error): each failing run is
// kept with its error and the runs after it are done. Any other error goes on as it is.
std::vector<FailedStatistics> CalcStatisticsGoingOn(JxRepository& repository,
                                                    std::span<const StatisticsRun> runs);
// Runs `work` with the message boxes the calculation would show on this thread kept, and shows
// them in their order once it is over (before its error goes on): for a calculation run beside
// work on other threads that a box's event loop must not meet.
void HoldingCalculationMessages(const std::function<void()>& work);

class StatisticsCalculation {
public:
    StatisticsCalculation(JxRepository& repository, int16_t fieldIndex, int16_t selectionIndex);
    void Run();

private:
    void Reset();
    void SetCalculationTypeAndMembers();
    void CalcBasicStatistics();
    // The non-blank cells of the record range and the last of them, by reading them all, or (for a
    // plain field whose range ends at the last row) from the selection's running column, read on
    // from where it ended when the grid only had rows added since.
    struct Counted {
        double nonBlank = 0;
        int32_t lastRow = 0;
        int32_t lastColumn = 0;
    };
    Counted CountCells(ColumnSpan columns);
    Counted CountRunning();
    // Every number of the range, read again from the grid for a running column.
    std::vector<double> RunningNumbers() const;
    bool FollowsAppends() const;
    void HighlightExtremes();
    void ApplyGreaterThanZeroRule(jxDataStatTypeConstants code, bool clearWhenZero = true);
    void FormatObservedFractions();
    void CalcDeviationLimits();
    void CalcLimitMethod();
    void CalcCapability();
    void CalcFractions();
    void CalcRule();
    void DescribeVariable();
    double Median();

    void Store(jxDataStatTypeConstants code, double value, const std::string& mask);
    double Number(jxDataStatTypeConstants code) const { return stats_.Number(code); }
    const jxStatProps& Props() const;
    std::string ReasonFor(jxDataStatTypeConstants code, std::string_view suffix) const {
        return HighlightReasonFor(Props(), code, suffix);
    }

    JxRepository& repository_;
    const int16_t fieldIndex_;
    const int16_t selectionIndex_;
    const jxDataFieldPtr field_;
    const jxSelectionPtr selection_;
    const jxStatisticsPtr statistics_;
    const StatisticsByCode stats_;
    int32_t start_ = 0;
    int32_t end_ = 0;
    bool statisticsFlag_ = false;
    stats::FixedLimits fixed_;
    std::string valueFormat_;
    std::string fineFormat_;
    // The cells of the field's columns in the record range, every cell once, for the later steps
    // that read the same cells.
    ColumnCells cells_;
    // The numbers of those cells in reading order: the cells' own numbers when every cell is one,
    // else compacted_; for a running column none.
    std::span<double> numbers_;
    std::vector<double> compacted_;
    // The running column that counted the field's own column, when one did.
    RunningColumn* running_ = nullptr;
};

}  // namespace jxrep
