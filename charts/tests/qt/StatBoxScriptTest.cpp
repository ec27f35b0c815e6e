// A VBScript fills a statistics box's columns, refreshes it, hands it a column collection of its
// own making, and reads the scatter plot's and the overview's properties by name.
#include <gtest/gtest.h>

#include "../ChartTestSupport.h"
#include "QtTestSupport.h"
#include "charts/hiway/qt/Hiway.h"
#include "charts/scatter/qt/ScatterPlot.h"
#include "charts/statbox/PanelClasses.h"
#include "charts/statbox/qt/StatBox.h"
#include "platform/script/ScriptHost.h"
#include "platform/script/vbs/VBScriptEngine.h"
#include "platform/vb/Conversions.h"

namespace jxcharts::qt {
namespace {

using StatBoxScriptTest = jxcharts::testing::ChartTest;

// Puts three controls in one container, gives two of them the same repository, and exposes all
// three to one script host under the names the script text uses. The three functions run in turn
// on the same live objects, so results build on each other: Fill adds columns, Replace swaps in
// another collection, and Read joins property values into one string. The checks compare both the
// returned strings and the grid model that the script's Refresh filled. At the end a refused
// property put has to come back to C++ as a vb::Error.
TEST_F(StatBoxScriptTest, AVBScriptDrivesThePanelsByName) {
    // Qt widgets can only be built once the application object exists, so this comes before the
    // controls.
    testing::App();
    vbs::RegisterVBScript();
    RegisterPanelClasses();
    ControlContainer container;
    StatBox box;
    ScatterPlot scatter;
    Hiway hiway;
    for (ControlHost* control : std::initializer_list<ControlHost*>{&box, &scatter, &hiway}) {
        container.Attach(*control);
        control->InitNew();
    }
    auto repository = WithValues({1, 2, 3, 4});
    box.setRepository(repository);
    hiway.setRepository(repository);
    scatter.setxField(1);
    scatter.setyField(1);
    script::ScriptHost host;
    host.setLanguage("VBScript");
    host.AddObject("StatBox1", box.Object());
    host.AddObject("ScatterPlot1", scatter.Object());
    host.AddObject("Hiway1", hiway.Object());
    host.AddCode(
        "Function Fill()\n"
        "  StatBox1.StatColumns.Add 1, 0\n"
        "  StatBox1.StatColumns.Add 1, 2, 1, \"Values\"\n"
        "  StatBox1.Refresh\n"
        "  Fill = StatBox1.StatColumns.Count & \",\" & StatBox1.StatColumns(2).Caption & \",\" & "
        "StatBox1.StatColumns(1).StatItems.Count\n"
        "End Function\n"
        "Function Replace()\n"
        "  Dim columns\n"
        "  Set columns = CreateObject(\"JxCharts.StatColumns\")\n"
        "  columns.Add 1, 1\n"
        "  Set StatBox1.StatColumns = columns\n"
        "  StatBox1.Refresh\n"
        "  Replace = StatBox1.StatColumns.Count\n"
        "End Function\n"
        "Function Read()\n"
        "  Hiway1.HiwayItems.Add \"a\", 1\n"
        "  Hiway1.DataFieldIndex = 1\n"
        "  Read = ScatterPlot1.Caption & \",\" & ScatterPlot1.PointWidth & \",\" & ScatterPlot1.xField & "
        "\",\" & "
        "Hiway1.DataFieldIndex & \",\" & Hiway1.HiwayItems.Count & \",\" & Hiway1.MultiLine\n"
        "End Function\n");
    // The expected count is taken from the repository's own definitions, so the checks hold for
    // whatever set it carries.
    const int visible = [&] {
        int n = 0;
        for (const jxrep::jxStatPropPtr& p : *repository->StatProps()) n += p->Visible() ? 1 : 0;
        return n;
    }();
    EXPECT_EQ(vb::CStr(host.Eval("Fill()")), "2,Values," + std::to_string(visible));
    // The script's StatColumns(2) is grid column 1: the collection counts from 1, the grid from 0,
    // and grid row 0 holds the headers.
    EXPECT_EQ(box.GridControl().Model().TextMatrix(0, 1), "Values");
    EXPECT_EQ(box.GridControl().Model().Rows(), visible + 1);
    EXPECT_EQ(vb::CStr(host.Eval("Replace()")), "1");
    // Type 1 is the abbreviation column, so this header shows that the grid now follows the
    // assigned collection and not Fill's columns.
    EXPECT_EQ(box.GridControl().Model().TextMatrix(0, 0), "Abbrev.");
    EXPECT_EQ(vb::CStr(host.Eval("Read()")), "Scatter Plot,4,1,1,1,False");
    try {
        host.ExecuteStatement("ScatterPlot1.PointWidth = 0");
        ADD_FAILURE();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), vb::err::InvalidPropertyValue);
    }
    // The container outlives the controls, being declared before them, so they are detached while
    // both sides still exist.
    for (ControlHost* control : std::initializer_list<ControlHost*>{&box, &scatter, &hiway})
        container.Detach(*control);
}

}  // namespace
}  // namespace jxcharts::qt
