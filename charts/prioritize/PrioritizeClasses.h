#pragma once
// Makes the prioritize list's content classes creatable by name, so that a host can build its
// own rows and columns. Calling it again changes nothing.
namespace jxcharts {

inline constexpr const char* kPrioritizeItemsProgId = "JxCharts.PrioritizeItems";
inline constexpr const char* kPrioritizeColumnsProgId = "JxCharts.PrioritizeColumns";

void RegisterPrioritizeClasses();

}  // namespace jxcharts
