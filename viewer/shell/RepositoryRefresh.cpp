#include "viewer/shell/RepositoryRefresh.h"

#include "platform/ui/Ui.h"
#include "repository/JxRepository.h"
#include "viewer/shell/FieldHelpers.h"
#include "viewer/shell/Globals.h"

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

void RefreshRepository(const RefreshProgress& progress) {
    Globals& g = G();
    BusyWindow busy(progress);
    jxrep::JxRepository& repository = *g.gobjRepository;
    const auto fields = repository.Fields();
    const int32_t count = fields->Count();
    if (progress.show) progress.show(count, g.gstrAppFile + kCalculating);
    ui::DoEvents();
    g.gintNumericFieldCount = 0;
    g.gintChartableFieldCount = 0;
    g.arrNumericFields.assign(static_cast<size_t>(count) + 1, 0);
    int32_t found = 0;
    for (int32_t index = 1; index <= count; ++index) {
        if (!IsNumericField(index)) continue;
        g.arrNumericFields[static_cast<size_t>(++found)] = index;
        repository.CalcStatistics(static_cast<int16_t>(index), kWorkingRange);
        if (IsChartable(index)) ++g.gintChartableFieldCount;
        if (g.gblnDebug) repository.CalcRangeStats(static_cast<int16_t>(index), kWorkingRange);
        if (progress.step) progress.step(index);
        ui::DoEvents();
    }
    if (found > 0) g.arrNumericFields.resize(static_cast<size_t>(found) + 1);
    g.gintNumericFieldCount = found;
}

}  // namespace viewer
