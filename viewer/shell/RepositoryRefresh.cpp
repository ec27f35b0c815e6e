#include "viewer/shell/RepositoryRefresh.h"

#include <algorithm>
#include <vector>

#include "platform/ui/Ui.h"
#include "repository/JxRepository.h"
#include "repository/StatisticsCalculation.h"
#include "viewer/shell/FieldHelpers.h"
#include "viewer/shell/ViewerState.h"

namespace viewer {
namespace {

constexpr int16_t kWorkingRange = 2;
constexpr const char* kCalculating = "\r\n...Calculating Statistics";
constexpr const char* kLeftOut = " is left out of the charts: its statistics could not be calculated (";

// Closes the progress and enables the window however the refresh ends.
class BusyWindow {
public:
    explicit BusyWindow(const RefreshProgress& progress) : progress_(progress) {
        if (progress_.setWindowEnabled) progress_.setWindowEnabled(false);
    }
    ~BusyWindow() {
        if (progress_.close) progress_.close();
        if (progress_.setWindowEnabled) progress_.setWindowEnabled(true);
    }
    BusyWindow(const BusyWindow&) = delete;
    BusyWindow& operator=(const BusyWindow&) = delete;

private:
    const RefreshProgress& progress_;
};

bool Failed(const std::vector<jxrep::FailedStatistics>& failures, int32_t field) {
    return std::any_of(failures.begin(), failures.end(),
                       [field](const jxrep::FailedStatistics& f) { return f.run.field == field; });
}

// The failures the previous refresh did not have, one line each.
std::string NewFailuresText(jxrep::JxRepository& repository, const std::vector<jxrep::FailedStatistics>& now,
                            const std::vector<jxrep::FailedStatistics>& before) {
    std::string text;
    for (const jxrep::FailedStatistics& failure : now) {
        if (Failed(before, failure.run.field)) continue;
        if (!text.empty()) text += "\r\n";
        text += repository.Fields()->Item(vb::Variant(failure.run.field))->FieldName() + kLeftOut +
                failure.error.Description() + ": " + std::to_string(failure.error.Number()) + ").";
    }
    return text;
}

}  // namespace

bool StatisticsFailed(const ViewerState& viewer, int32_t field) {
    return Failed(viewer.statisticsFailures, field);
}

void RefreshRepository(ViewerState& viewer, const RefreshProgress& progress) {
    std::string failuresText;
    {
        BusyWindow busy(progress);
        jxrep::JxRepository& repository = *viewer.repository;
        const auto fields = repository.Fields();
        const int32_t count = fields->Count();
        if (progress.show) progress.show(count, viewer.appFile + kCalculating);
        ui::DoEvents();
        viewer.numericFieldCount = 0;
        viewer.chartableFieldCount = 0;
        viewer.numericFields.assign(static_cast<size_t>(count) + 1, 0);
        std::vector<jxrep::StatisticsRun> runs;
        for (int32_t index = 1; index <= count; ++index)
            if (IsNumericField(repository, index))
                runs.push_back({static_cast<int16_t>(index), kWorkingRange});
        // Every field at once, each on a thread of its own where there are cores.
        std::vector<jxrep::FailedStatistics> failures = jxrep::CalcStatisticsGoingOn(repository, runs);
        failuresText = NewFailuresText(repository, failures, viewer.statisticsFailures);
        viewer.statisticsFailures = std::move(failures);
        // A field whose statistics failed is listed, and left out of the charts.
        int32_t found = 0;
        for (const jxrep::StatisticsRun& run : runs) {
            viewer.numericFields[static_cast<size_t>(++found)] = run.field;
            if (IsChartable(viewer, run.field)) ++viewer.chartableFieldCount;
            if (viewer.debug && !StatisticsFailed(viewer, run.field))
                repository.CalcRangeStats(run.field, kWorkingRange);
            if (progress.step) progress.step(run.field);
            ui::DoEvents();
        }
        if (found > 0) viewer.numericFields.resize(static_cast<size_t>(found) + 1);
        viewer.numericFieldCount = found;
    }
    // Once the window takes input again: each failure once, until a refresh no longer has it.
    if (!failuresText.empty()) ui::MsgBox(failuresText, ui::vbExclamation, ProgramTitle());
}

}  // namespace viewer
