#pragma once
// The classes of the statistics panels that hosts create by program id and hand to a control:
// "JxCharts.StatColumns" (for a statistics box) and "JxCharts.HiwayItems" (for an overview).
namespace jxcharts {

void RegisterPanelClasses();

}  // namespace jxcharts
