// Scripts drive the report control by name.
#include <gtest/gtest.h>

#include "controls/report/qt/JXreportControl.h"
#include "controls/report/tests/ReportFixture.h"
#include "platform/qt/tests/QtTestApp.h"
#include "platform/script/ScriptHost.h"
#include "platform/script/vbs/VBScriptEngine.h"
#include "platform/vb/Conversions.h"
#include "repository/StatDefinitions.h"

namespace jxreport::testing {
namespace {

// A base class, listed before ReportFixture, because bases are constructed in declaration order
// and members after them: the application and the VBScript registration are in place before the
// fixture, the control and the host are built.
struct WithScriptApp {
    WithScriptApp() {
        qttest::App();
        vbs::RegisterVBScript();
    }
};

class ReportScriptTest : public WithScriptApp, public ReportFixture {
protected:
    void SetUp() override {
        AddVariable("Bore_Depth");
        Select(jxrep::DST_NUMPOINTS);
        SetStat(3, jxrep::DST_NUMPOINTS, 4, "4");
        host.setLanguage("VBScript");
        host.AddObject("Report1", control.Object());
        host.AddObject("JXrep", rep);
        host.AddObject("JXselect", select);
    }
    // The result is compared as VB text, so a number arrives as "0" and a Boolean as "False".
    std::string Eval(const std::string& expression) { return vb::CStr(host.Eval(expression)); }

    qt::JXreportControl control;
    script::ScriptHost host;
};

TEST_F(ReportScriptTest, ReportsAndOutputsByName) {
    host.ExecuteStatement("Report1.ShowReport JXrep, JXselect");
    EXPECT_EQ(control.ReportKind(), 1);
    // InStr gives 0 when the text is not found, so anything else means the caption is somewhere in
    // the HTML.
    EXPECT_NE(Eval("InStr(Report1.GenerateHTML(), \"V3 - Bore Depth\")"), "0");
    host.ExecuteStatement("Report1.ShowSummaryReport JXrep, JXselect");
    EXPECT_EQ(control.ReportKind(), 3);
    EXPECT_EQ(Eval("Report1.UcaseReplace(\"Total %app_name%\", \"%App_Name%\", \"Line 3\")"), "Total Line 3");
    host.ExecuteStatement("Report1.Enabled = False");
    EXPECT_FALSE(control.Enabled());
    host.ExecuteStatement("Set Report1.Font = Nothing");
    EXPECT_EQ(control.Font(), jxcharts::StdFont{});
    EXPECT_EQ(Eval("Report1.GetGridWindow() = 0"), "False");
}

TEST_F(ReportScriptTest, NothingForTheRepositoryRaises91) {
    try {
        host.ExecuteStatement("Report1.ShowReport Nothing, JXselect");
        // FAIL() records the failure and returns from the test, so the catch sees just what the
        // script raised.
        FAIL() << "no error";
    } catch (const vb::Error& e) {
        // 91 is VB's "Object variable or With block variable not set".
        EXPECT_EQ(e.Number(), 91);
    }
}

}  // namespace
}  // namespace jxreport::testing
