#pragma once
// Time and date texts of date serials as the status grid and the schedule show them. A schedule
// holds few distinct times, each shown in many rows: each distinct serial is formatted once.
#include <string>

namespace sched {

// "hh:mm:ss".
std::string TimeText(double serial);
// "yyyy-mm-dd".
std::string DateText(double serial);

}  // namespace sched
