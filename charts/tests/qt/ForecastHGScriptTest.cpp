// A script drives a hosted forecast histogram by name.
#include <gtest/gtest.h>

#include "../ChartTestSupport.h"
#include "QtTestSupport.h"
#include "charts/forecasthg/qt/ForecastHG.h"
#include "platform/script/ScriptHost.h"
#include "platform/script/vbs/VBScriptEngine.h"
#include "platform/vb/Conversions.h"

namespace jxcharts::qt {
namespace {

using ForecastHGScriptTest = jxcharts::testing::ChartTest;

// The script's calls must reach the real control, and the control's errors must come back out of
// the script with their numbers.
TEST_F(ForecastHGScriptTest, AVBScriptRefreshesAndReadsTheBars) {
    testing::App();
    // Registered before the host is given the language by name.
    vbs::RegisterVBScript();
    ControlContainer container;
    container.SetDisplayName("ForecastHG1");
    ForecastHG chart;
    container.Attach(chart);
    chart.InitNew();
    chart.resize(300, 200);
    auto repository = std::make_shared<jxrep::JxRepository>();
    repository->Fields()->Add("A", jxrep::jxNumeric, 8, 2);
    repository->Fields()->Add("B", jxrep::jxNumeric, 8, 2);
    for (int32_t row = 1; row <= 60; ++row) {
        jxrep::DataValueType cell;
        cell.Value = vb::Variant(5.0);
        // Values go to the second field alone, so a count of 60 shows that the script's
        // DataFieldIndex = 2 took effect.
        repository->SetValue(row, 2, cell);
    }
    chart.setRepository(repository);
    // Declared after the chart and so destroyed before it, while the object it was given still
    // exists.
    script::ScriptHost host;
    host.setLanguage("VBScript");
    host.AddObject("ForecastHG1", chart.Object());
    host.AddCode(
        "Function Run()\n"
        "  ForecastHG1.DataFieldIndex = 2\n"
        "  ForecastHG1.Refresh\n"
        "  Run = ForecastHG1.BarCount & \",\" & ForecastHG1.GetFrequency(8)\n"
        "End Function\n");
    // Sixty values ask for fewer than the minimum of 15 bars, and bar 8 is the middle one.
    EXPECT_EQ(vb::CStr(host.Eval("Run()")), "15,60") << "constant values all lie on the trend";
    try {
        host.ExecuteStatement("ForecastHG1.LineWidth = 0");
        ADD_FAILURE();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), vb::err::InvalidPropertyValue);
    }
    // The refused assignment left the old width in place.
    EXPECT_EQ(chart.LineWidth(), 1);
    container.Detach(chart);
}

}  // namespace
}  // namespace jxcharts::qt
