// A script drives a hosted histogram by name and hears its cursor event.
#include <gtest/gtest.h>

#include <QMouseEvent>

#include "../ChartTestSupport.h"
#include "QtTestSupport.h"
#include "charts/histogram/qt/Histogram.h"
#include "platform/script/ScriptHost.h"
#include "platform/script/vbs/VBScriptEngine.h"
#include "platform/vb/Conversions.h"

namespace jxcharts::qt {
namespace {

using HistogramScriptTest = jxcharts::testing::ChartTest;

// The row number modulo ten fills field 2 with each digit from 0 to 9 ten times. With the USL
// fixed at 7.5 the digits 8 and 9 lie above it, 20 of 100 records, which is the "20" at the end of
// the expected string.
TEST_F(HistogramScriptTest, AVBScriptRefreshesAHistogramAndHearsItsCursor) {
    testing::App();
    vbs::RegisterVBScript();
    ControlContainer container;
    container.SetDisplayName("Histogram1");
    Histogram chart;
    container.Attach(chart);
    chart.InitNew();
    chart.setBorderStyle(jxBSC_NONE);
    chart.resize(300, 200);
    auto repository = std::make_shared<jxrep::JxRepository>();
    repository->Fields()->Add("A", jxrep::jxNumeric, 8, 2);
    repository->Fields()->Add("B", jxrep::jxNumeric, 8, 2);
    for (int32_t row = 1; row <= 100; ++row) {
        jxrep::DataValueType cell;
        cell.Value = vb::Variant(static_cast<double>(row % 10));
        repository->SetValue(row, 2, cell);
    }
    jxrep::jxChartLimits& limits = *repository->Fields()->Item(vb::Variant(2))->Limits();
    limits.setUSLType(jxrep::JXLT_FIXED);
    limits.setUSL(7.5);
    chart.setRepository(repository);
    script::ScriptHost host;
    host.setLanguage("VBScript");
    host.AddObject("Histogram1", chart.Object());
    // The variable heard is declared outside the procedures, so it outlives each event call and
    // can be read later with Eval. Run picks field 2 and refreshes before it reads the bar count,
    // because the classes come from the drawing.
    host.AddCode(
        "Dim heard\n"
        "Sub Histogram1_OnCursorBarMove(BarIndex, Frequency, Position, Above, Below, ScaleMax, ScaleMin)\n"
        "  heard = heard & BarIndex & \"/\" & Frequency & \"/\" & Above & \"/\" & Below & \" \"\n"
        "End Sub\n"
        "Function Run()\n"
        "  Histogram1.DataFieldIndex = 2\n"
        "  Histogram1.Refresh\n"
        "  Run = Histogram1.BarCount & \",\" & Histogram1.GetFrequency(3) & \",\" & "
        "Histogram1.PercentAboveUSL\n"
        "End Function\n");
    const std::string ran = vb::CStr(host.Eval("Run()"));
    EXPECT_EQ(ran,
              std::to_string(chart.BarCount()) + "," + vb::CStr(vb::Variant(chart.GetFrequency(3))) + ",20");
    EXPECT_EQ(chart.BarCount(), 15);
    EXPECT_EQ(chart.DataFieldIndex(), 2);
    // The control's refusal crosses the script engine with its error number intact, and the
    // property keeps its former value of 1.
    try {
        host.ExecuteStatement("Histogram1.LineWidth = 0");
        ADD_FAILURE();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), vb::err::InvalidPropertyValue);
    }
    EXPECT_EQ(chart.LineWidth(), 1);
    // A move event is caused by no button, so the held left button goes into the second button
    // argument. The chart's top edge belongs to the highest class, here bar 15.
    QMouseEvent move(QEvent::MouseMove, QPointF(100, chart.ChartTop()), QPointF(), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&chart, &move);
    const std::string heard = vb::CStr(host.Eval("heard"));
    // A search from the end limited to position 0 finds the text just at the start, so this tests
    // that the first report begins with "15/".
    EXPECT_EQ(heard.rfind(std::to_string(chart.BarCount()) + "/", 0), 0u) << heard;
    // The chart is declared after the container and so is destroyed before it; it is detached
    // while both are alive.
    container.Detach(chart);
}

}  // namespace
}  // namespace jxcharts::qt
