// Scripts drive the forecast chart by name in both languages and hear its events.
#include <gtest/gtest.h>

#include "../ChartTestSupport.h"
#include "QtTestSupport.h"
#include "charts/forecast/qt/Forecast.h"
#include "platform/script/ScriptHost.h"
#include "platform/script/vbs/VBScriptEngine.h"
#include "platform/vb/Conversions.h"

namespace jxcharts::qt {
namespace {

// The same test script in both languages. Pick chooses one by the test parameter, and any name
// other than JScript gets the VBScript text.
struct Program {
    const char* jscript;
    const char* vbscript;
};

class ForecastScriptTest : public jxcharts::testing::ChartTest,
                           public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        ChartTest::SetUp();
        vbs::RegisterVBScript();
        container_.SetDisplayName("Forecast1");
        container_.Attach(chart_);
        chart_.InitNew();
        chart_.resize(500, 300);
        repository_ = WithValues({2, 4, 6, std::nullopt, std::nullopt});
        host_.setLanguage(GetParam());
        host_.AddObject("Chart1", chart_.Object());
        host_.AddObject("Rep", repository_);
    }
    void TearDown() override {
        container_.Detach(chart_);
        ChartTest::TearDown();
    }
    const char* Pick(const Program& program) const {
        return GetParam() == "JScript" ? program.jscript : program.vbscript;
    }

    // Members are constructed in declaration order, so testing::App() runs before chart_. Qt needs
    // the application object to exist before a widget does, so this has to stay above chart_.
    struct AppFirst {
        AppFirst() { testing::App(); }
    } app_;
    ControlContainer container_;
    Forecast chart_;
    jxrep::JxRepositoryPtr repository_;
    script::ScriptHost host_;
};

INSTANTIATE_TEST_SUITE_P(Languages, ForecastScriptTest, ::testing::Values("JScript", "VBScript"),
                         [](const auto& info) { return info.param; });

TEST_P(ForecastScriptTest, ScriptFitsTheTrendAndIsRefusedABadWidth) {
    // Both texts return the same comma-separated string. VBScript's True is -1, so the highlight
    // is negated there to give the 1 that the JScript conditional gives.
    host_.AddCode(
        Pick({"function Test() {\n"
              "  Chart1.Repository = Rep; Chart1.GoalType = 1; Chart1.Goal = 3;\n"
              "  Chart1.Refresh();\n"
              "  return [Chart1.ValueM, Chart1.ValueB, Chart1.ValueHighlight ? 1 : 0, Chart1.GoalType,\n"
              "          Chart1.GetTibIndex(2)].join(',');\n"
              "}",
              "Function Test()\n"
              "  Set Chart1.Repository = Rep: Chart1.GoalType = 1: Chart1.Goal = 3\n"
              "  Chart1.Refresh\n"
              "  Test = Chart1.ValueM & \",\" & Chart1.ValueB & \",\" & -Chart1.ValueHighlight & \",\" & _\n"
              "         Chart1.GoalType & \",\" & Chart1.GetTibIndex(2)\n"
              "End Function"}));
    // Range 2 covers records 1 to 3, the ones with values. The points 2, 4, 6 lie on 2x + 0, hence
    // the slope 2 and intercept 0; the closing 3 is the range's last record, read by
    // GetTibIndex(2).
    SetTib(*repository_, 2, 1, 3);
    EXPECT_EQ(vb::CStr(host_.Run("Test")), "2,0,1,1,3");
    try {
        // The setter's error comes out of the script engine as a vb::Error that still carries 380,
        // the number for an invalid property value.
        host_.ExecuteStatement("Chart1.LineWidth = 0");
        ADD_FAILURE() << "accepted";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), 380);
    }
    EXPECT_EQ(chart_.LineWidth(), 1);
}

}  // namespace
}  // namespace jxcharts::qt
