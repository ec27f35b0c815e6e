#pragma once
// The scheduler's two column choices, the status window's and the log window's, and the catalogue
// of the 23 task columns both start from.
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "scheduler/ReportClass.h"

namespace sched {

// Item numbers the grids and the tick refer to.
namespace column {
inline constexpr int32_t TaskName = 1;
inline constexpr int32_t EventValue = 4;
inline constexpr int32_t TimesRun = 11;
inline constexpr int32_t NextTime = 12;
inline constexpr int32_t LastDate = 13;
inline constexpr int32_t LastTime = 14;
}  // namespace column

inline constexpr std::array<std::string_view, 23> kColumnCatalogue = {
    "Task Name",   "Run",       "Parameters",        "Event Value", "Event Address",  "Start Time",
    "End Time",    "Interval",  "Start Date",        "End Date",    "Times Run",      "Next Time",
    "Last Date",   "Last Time", "Days to Run",       "Date Added",  "Time Added",     "Run Mode",
    "Show Option", "Comments",  "Condition Address", "Condition",   "Condition Value"};

class ColumnModels {
public:
    ColumnModels() { InitGrids(); }

    // Both models afresh with the whole catalogue, every column shown in catalogue order.
    void InitGrids();

    std::shared_ptr<ReportClass> objReport;    // log window
    std::shared_ptr<ReportClass> objTaskGrid;  // status window
    int32_t ReportItemCount() const { return reportItemCount_; }

private:
    int32_t reportItemCount_ = 0;
};

}  // namespace sched
