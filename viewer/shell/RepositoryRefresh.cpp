#include "viewer/shell/RepositoryRefresh.h"

#include <exception>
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

}  // namespace

void RefreshRepository(ViewerState& viewer, const RefreshProgress& progress) {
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
        if (IsNumericField(repository, index)) runs.push_back({static_cast<int16_t>(index), kWorkingRange});
    // Every field's statistics at once, each field on a thread of its own where there are cores.
    size_t failedRun = runs.size();
    std::exception_ptr failure;
    try {
        jxrep::CalcStatisticsOf(repository, runs, &failedRun);
    } catch (...) {
        failure = std::current_exception();
    }
    // A failing field ends the refresh as if the fields were done one after another: the fields
    // before it are listed and counted, it is listed, and the count of numeric fields stays 0.
    int32_t found = 0;
    for (size_t i = 0; i < failedRun; ++i) {
        const jxrep::StatisticsRun& run = runs[i];
        viewer.numericFields[static_cast<size_t>(++found)] = run.field;
        if (IsChartable(repository, run.field)) ++viewer.chartableFieldCount;
        if (viewer.debug) repository.CalcRangeStats(run.field, kWorkingRange);
        if (progress.step) progress.step(run.field);
        ui::DoEvents();
    }
    if (failure) {
        viewer.numericFields[static_cast<size_t>(found + 1)] = runs[failedRun].field;
        std::rethrow_exception(failure);
    }
    if (found > 0) viewer.numericFields.resize(static_cast<size_t>(found) + 1);
    viewer.numericFieldCount = found;
}

}  // namespace viewer
