// Scripts drive the control chart and the navigation control by name, in both languages, and hear
// their events through the script host.
#include <gtest/gtest.h>

#include <QMouseEvent>

#include "../ChartTestSupport.h"
#include "QtTestSupport.h"
#include "charts/control_chart/qt/ControlChart.h"
#include "platform/script/ScriptHost.h"
#include "platform/script/vbs/VBScriptEngine.h"
#include "platform/vb/Conversions.h"

namespace jxcharts::qt {
namespace {

// Runs each test once in JScript and once in VBScript against a live control chart, its navigation
// control and a repository of eight records. SetUp gives these to the script host as Chart1, Nav
// and Rep; a test then adds code, runs or evaluates it, and compares the outcome with what the C++
// side sees. Events travel the other way, from the chart into script functions named after the
// object and the event. Some tests connect a C++ handler after the script's, to read what the
// script wrote into the arguments.
constexpr int32_t kSettingNotPermitted = 387;

// The same program in both languages. The checks after it are shared, so both texts must give the
// same result.
struct Program {
    const char* jscript;
    const char* vbscript;
};

class ChartScriptTest : public jxcharts::testing::ChartTest,
                        public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        ChartTest::SetUp();
        // Registered before setLanguage, which may ask for VBScript by name.
        vbs::RegisterVBScript();
        container_.SetDisplayName("Chart1");
        container_.Attach(*chart_);
        chart_->InitNew();
        chart_->resize(500, 300);
        // Handed to the script as Rep but not yet to the chart: each test that needs data on the
        // chart assigns it, from C++ or from the script.
        repository_ = WithValues({10, 12, 11, 14, 9, 13, 12, 10});
        chart_->setChartColors(std::make_shared<jxrep::jxChartColors>());
        host_.setLanguage(GetParam());
        host_.AddObject("Chart1", chart_->Object());
        host_.AddObject("Nav", chart_->Navigation1().Object());
        host_.AddObject("Rep", repository_);
    }
    void TearDown() override {
        // The chart may be gone already, since one test destroys it to see what a later call does.
        if (chart_) container_.Detach(*chart_);
        ChartTest::TearDown();
    }

    bool IsJScript() const { return GetParam() == "JScript"; }
    const char* Pick(const Program& program) const {
        return IsJScript() ? program.jscript : program.vbscript;
    }
    void AddCode(const Program& program) { host_.AddCode(Pick(program)); }
    // Turns the result into text, so that numbers and strings from both languages compare alike.
    std::string Eval(const Program& program) { return vb::CStr(host_.Eval(Pick(program))); }
    // The error a statement raises (0 for none).
    vb::Error FailureOf(const std::string& statement) {
        // Only vb::Error is turned into a result; another exception leaves the function and fails
        // the test.
        try {
            host_.ExecuteStatement(statement);
        } catch (const vb::Error& e) {
            return e;
        }
        return vb::Error(0, "", "");
    }

    // Starts the application while the members are initialised. It must stay above chart_, whose
    // initialiser creates a widget before SetUp runs.
    struct AppFirst {
        AppFirst() { testing::App(); }
    } app_;
    ControlContainer container_;
    std::unique_ptr<ControlChart> chart_ = std::make_unique<ControlChart>();
    jxrep::JxRepositoryPtr repository_;
    // Declared last and so destroyed first, while the chart and the repository it was given have
    // not yet been destroyed by the fixture.
    script::ScriptHost host_;
};

// The parameter also serves as the test's suffix, so a failure names its language. Such a suffix
// may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Languages, ChartScriptTest, ::testing::Values("JScript", "VBScript"),
                         [](const auto& info) { return info.param; });

// LineWidth is assigned as the text 3 and must read back as the number. True is -1 in VBScript, so
// that version negates its Boolean values to match the 1 that JScript gives.
TEST_P(ChartScriptTest, ScriptSetsPropertiesRefreshesAndReadsThemBack) {
    AddCode(
        {"function Test() {\n"
         "  Chart1.Repository = Rep;\n"
         "  Chart1.ControlChartStyle = 2; Chart1.LineWidth = '3'; Chart1.ShowRangeChart = true;\n"
         "  Chart1.Caption = 'Line 1'; Chart1.BackColor = 0xE0F0F0; Chart1.SelectionIndex = 3;\n"
         "  Chart1.RightMarginType = 1; Chart1.RightMarginWidth = 40; Chart1.CurrentRecord = 5;\n"
         "  Chart1.Refresh();\n"
         "  return [Chart1.ControlChartStyle, Chart1.LineWidth, Chart1.ShowRangeChart ? 1 : 0,\n"
         "          Chart1.Caption, Chart1.SelectionIndex, Chart1.RightMarginWidth, "
         "Chart1.GetRightMarginWidth(),\n"
         "          Chart1.ChartBottom > Chart1.ChartTop ? 1 : 0, Chart1.Repository.RecordCount].join(',');\n"
         "}",
         "Function Test()\n"
         "  Set Chart1.Repository = Rep\n"
         "  Chart1.ControlChartStyle = 2: Chart1.LineWidth = \"3\": Chart1.ShowRangeChart = True\n"
         "  Chart1.Caption = \"Line 1\": Chart1.BackColor = &HE0F0F0: Chart1.SelectionIndex = 3\n"
         "  Chart1.RightMarginType = 1: Chart1.RightMarginWidth = 40: Chart1.CurrentRecord = 5\n"
         "  Chart1.Refresh\n"
         "  Test = Chart1.ControlChartStyle & \",\" & Chart1.LineWidth & \",\" & -Chart1.ShowRangeChart & "
         "\",\" & _\n"
         "         Chart1.Caption & \",\" & Chart1.SelectionIndex & \",\" & Chart1.RightMarginWidth & \",\" "
         "& _\n"
         "         Chart1.GetRightMarginWidth() & \",\" & _\n"
         "         -(Chart1.ChartBottom > Chart1.ChartTop) & \",\" & Chart1.Repository.RecordCount\n"
         "End Function"});
    const std::string result = vb::CStr(host_.Run("Test"));
    // This width is not fixed by the test, so it is read from the chart and put into the expected
    // text. It is separate from the RightMarginWidth property, which gives back the assigned 40.
    const std::string labels = vb::CStr(vb::Variant(chart_->GetRightMarginWidth()));
    EXPECT_NE(labels, "0");
    // In order: style 2, line width 3, range chart on, the caption, selection 3, margin 40, the
    // width read above, bottom below top, and 8 records.
    EXPECT_EQ(result, "2,3,1,Line 1,3,40," + labels + ",1,8");
    EXPECT_EQ(chart_->ControlChartStyle(), CSC_BARS);
    EXPECT_EQ(chart_->BackColor(), 0xE0F0F0);
    EXPECT_EQ(chart_->Repository(), repository_);
    EXPECT_FLOAT_EQ(chart_->CursorX(), chart_->GetPointPosition(5)) << "Refresh drew the cursor at record 5";
    EXPECT_GT(chart_->RangeBottom(), chart_->RangeTop()) << "the range chart is laid out";
    // The language is part of the file name, so the second run does not overwrite the picture of
    // the first.
    jxtesting::Screenshot(*chart_, ("chart_script_" + std::string(GetParam()) + ".png").c_str());
}

struct ErrorCase {
    const char* statement;
    int32_t number;
    const char* source;  // nullptr: not checked
};

// Errors in a value carry the control's name, Chart1, as their source, except that of
// SelectionIndex, which names JxCharts. The read-only properties and the unknown member are
// checked by number alone.
TEST_P(ChartScriptTest, AssignmentsRaiseTheControlsErrorsAndKeepTheOldValue) {
    const ErrorCase cases[] = {
        {"Chart1.ControlChartStyle = 3", vb::err::InvalidPropertyValue, "Chart1"},
        {"Chart1.BandLabelType = -1", vb::err::InvalidPropertyValue, "Chart1"},
        {"Chart1.DataHighlightStyle = 6", vb::err::InvalidPropertyValue, "Chart1"},
        {"Chart1.RightMarginType = 2", vb::err::InvalidPropertyValue, "Chart1"},
        {"Chart1.LineWidth = 0", vb::err::InvalidPropertyValue, "Chart1"},
        {"Chart1.SelectionIndex = 5", vb::err::InvalidPropertyValue, "JxCharts"},
        {"Chart1.hwnd = 1", vb::err::PropertyIsReadOnly, nullptr},
        {"Chart1.ChartTop = 1", vb::err::PropertyIsReadOnly, nullptr},
        {"Nav.DropDownWidth = 1", vb::err::PropertyIsReadOnly, nullptr},
        {"Chart1.NoSuchMember = 1", vb::err::ObjectDoesntSupportMember, nullptr},
        {"Chart1.PrintControl 0, 0, 0", vb::err::InvalidProcedureCall, nullptr},
    };
    for (const ErrorCase& c : cases) {
        // An assignment reads the same in both languages. The one entry without " = " is a method
        // call, which JScript needs with brackets, so it is replaced there.
        std::string statement = c.statement;
        if (IsJScript() && statement.find(" = ") == std::string::npos)
            statement = "Chart1.PrintControl(0, 0, 0)";
        const vb::Error error = FailureOf(statement);
        EXPECT_EQ(error.Number(), c.number) << statement;
        if (c.source) {
            EXPECT_EQ(error.Source(), c.source) << statement;
        }
    }
    // None of the refused assignments may leave a trace: these are the values the chart had before
    // the loop.
    EXPECT_EQ(chart_->ControlChartStyle(), CSC_LINES);
    EXPECT_EQ(chart_->LineWidth(), 1);
    EXPECT_EQ(chart_->SelectionIndex(), 2);
    EXPECT_EQ(chart_->DataHighlightStyle(), DHS_Circle);

    // In the design view CurrentRecord cannot be set even to a number that is valid at run time,
    // and it stays 0.
    container_.SetUserMode(false);
    EXPECT_EQ(FailureOf("Chart1.CurrentRecord = 3").Number(), kSettingNotPermitted);
    EXPECT_EQ(chart_->CurrentRecord(), 0);
}

// Assigning nothing leaves the font as it was. Reading Font hands the script a copy, so changes to
// it reach a control only when it is assigned back, as is done here for Nav alone.
TEST_P(ChartScriptTest, FontAssignedNothingIsIgnoredAndDataSetsIsOneObject) {
    chart_->setFont(StdFont{"Courier New", 10});
    host_.ExecuteStatement(IsJScript() ? "Chart1.Font = null; Nav.Font = null"
                                       : "Set Chart1.Font = Nothing: Set Nav.Font = Nothing");
    EXPECT_EQ(chart_->Font().Name, "Courier New");
    host_.ExecuteStatement(IsJScript() ? "var f = Chart1.Font; f.Bold = true; f.Size = 12; Nav.Font = f"
                                       : "Set f = Chart1.Font: f.Bold = True: f.Size = 12: Set Nav.Font = f");
    EXPECT_EQ(chart_->Navigation1().Font(), (StdFont{"Courier New", 12, true}));
    EXPECT_EQ(chart_->Font().Size, 10) << "the script changed its own copy";
    EXPECT_EQ(
        Eval({"Chart1.Font.Name + ' ' + Chart1.Font.Size", "Chart1.Font.Name & \" \" & Chart1.Font.Size"}),
        "Courier New 10");

    host_.ExecuteStatement(IsJScript() ? "Chart1.DataSets.Add('extra', 1)"
                                       : "Chart1.DataSets.Add \"extra\", 1");
    // Add and Count each read DataSets anew. If every read made a new collection, the added entry
    // would be lost and the count would be 0.
    EXPECT_EQ(Eval({"Chart1.DataSets.Count", "Chart1.DataSets.Count"}), "1")
        << "one collection, made at the first read";
    EXPECT_EQ(chart_->DataSets()->Count(), 1);
}

// The script reads hwnd before C++ calls winId(), so the property itself has to bring the window
// id into being. Both sides are cut to 32 bits in the same way.
TEST_P(ChartScriptTest, HwndIsTheWidgetsWindowId) {
    const std::string chart = Eval({"Chart1.hwnd", "Chart1.hwnd"});
    const std::string navigation = Eval({"Nav.hwnd", "Nav.hwnd"});
    EXPECT_EQ(chart, std::to_string(static_cast<int32_t>(chart_->winId())));
    EXPECT_EQ(navigation, std::to_string(static_cast<int32_t>(chart_->Navigation1().winId())));
    EXPECT_NE(chart, "0");
    EXPECT_NE(chart, navigation);
}

TEST_P(ChartScriptTest, LeftPressReachesTheScriptAndItsTipTextReachesTheChart) {
    chart_->setRepository(repository_);
    // Lays the chart out; the positions used for the press below are read from that layout.
    chart_->Refresh();
    // In JScript an argument passed by reference arrives as an object with a value member, hence
    // button.value and tipText.value. Plain arguments such as record are used directly. VBScript
    // assigns to the parameter itself.
    AddCode(
        {"var log = '';\n"
         "function Chart1_MouseDown(button, shift, x, y) { log += 'down' + button.value + ' '; }\n"
         "function Chart1_RecordChanged(record, total) { log += 'record' + record + '/' + total + ' '; }\n"
         "function Chart1_CursorBarMove(index, tipText) { tipText.value = 'Record ' + index; }",
         "Dim log\n"
         "Sub Chart1_MouseDown(Button, Shift, X, Y): log = log & \"down\" & Button & \" \": End Sub\n"
         "Sub Chart1_RecordChanged(Record, Total): log = log & \"record\" & Record & \"/\" & Total & \" \": "
         "End Sub\n"
         "Sub Chart1_CursorBarMove(Index, TipText): TipText = \"Record \" & Index: End Sub"});
    std::string tip;
    chart_->CursorBarMove.Connect([&](int32_t, std::string& text) { tip = text; });  // after the script's
    // Halfway between top and bottom, so that the press falls inside the plot.
    const float y = (chart_->ChartTop() + chart_->ChartBottom()) / 2.0f;
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(chart_->GetPointPosition(4), y), QPointF(),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(chart_.get(), &press);
    // The chart moves to record 4 of 8 before it raises MouseDown, so the record entry comes
    // first.
    EXPECT_EQ(Eval({"log", "log"}), "record4/8 down1 ");
    EXPECT_EQ(tip, "Record 4");
}

// The handler is called while Draw is still running, from inside its Refresh. Draw can therefore
// return what the handler stored: the axis runs from record 1 to 8.
TEST_P(ChartScriptTest, RefreshFromTheScriptAsksItForTheAxisTexts) {
    repository_->setAxisField(1);
    AddCode(
        {"var seen = '';\n"
         "function Chart1_BeforeDrawAxis(axisStart, axisEnd, startText, endText, backColor, foreColor) {\n"
         "  seen = axisStart + '-' + axisEnd; startText.value = 'first'; backColor.value = 0x123456; }\n"
         "function Draw() { Chart1.Repository = Rep; Chart1.Refresh(); return seen; }",
         "Dim seen\n"
         "Sub Chart1_BeforeDrawAxis(AxisStart, AxisEnd, StartText, EndText, BackColor, ForeColor)\n"
         "  seen = AxisStart & \"-\" & AxisEnd: StartText = \"first\": BackColor = &H123456\nEnd Sub\n"
         "Function Draw()\n  Set Chart1.Repository = Rep: Chart1.Refresh: Draw = seen\nEnd Function"});
    std::string startText;
    int32_t back = 0;
    chart_->BeforeDrawAxis.Connect([&](int32_t, int32_t, std::string& start, std::string&, int32_t& color,
                                       int32_t&) {  // after the script's handler
        startText = start;
        back = color;
    });
    EXPECT_EQ(vb::CStr(host_.Run("Draw")), "1-8");
    // The text and colour written by the script have passed through the arguments to the next
    // handler of the same event.
    EXPECT_EQ(startText, "first");
    EXPECT_EQ(back, 0x123456);
}

// The error of an axis handler ends the script's Refresh, where the script's own trap hears it.
TEST_P(ChartScriptTest, AnAxisHandlersErrorReachesTheScriptsRefresh) {
    chart_->BeforeDrawAxis.Connect([](int32_t, int32_t, std::string&, std::string&, int32_t&, int32_t&) {
        throw vb::Error(vb::vbObjectError + 7, "Host", "No axis today");
    });
    // vbObjectError is &H80040000, so adding 7 gives the &H80040007 the VBScript version looks
    // for. On Error Resume Next goes on after Refresh and leaves the error in Err; JScript gets it
    // as an exception.
    AddCode(
        {"function Draw() {\n"
         "  Chart1.Repository = Rep;\n"
         "  try { Chart1.Refresh(); } catch (e) { return 'trapped'; }\n"
         "  return 'returned'; }",
         "Function Draw()\n"
         "  Set Chart1.Repository = Rep\n"
         "  On Error Resume Next\n"
         "  Chart1.Refresh\n"
         "  If Err.Number = &H80040007 Then Draw = \"trapped\" Else Draw = \"returned\"\n"
         "End Function"});
    EXPECT_EQ(vb::CStr(host_.Run("Draw")), "trapped");
}

TEST_P(ChartScriptTest, ScriptsCancelKeepsTheSelection) {
    chart_->setRepository(repository_);
    // Gives selection 2 the whole range, records 1 to 8, so that its start can be dragged inwards.
    SetTib(*repository_, 2, 1, 8);
    chart_->Refresh();
    AddCode(
        {"function Chart1_BeforeSelectionChange(tib, oldIndex, newIndex, cancel) {\n"
         "  cancel.value = newIndex > 2; }",
         "Sub Chart1_BeforeSelectionChange(TibIndex, OldIndex, NewIndex, Cancel)\n"
         "  Cancel = NewIndex > 2\nEnd Sub"});
    // The tib's mouse positions count from its own left edge, so that edge is subtracted from the
    // record's position. It is read anew for each drag because a drag that succeeds moves it.
    auto dragStartTo = [&](int32_t record) {
        const float left = static_cast<float>(chart_->VisibleTib(0).x());
        chart_->TibMouseDown(0, 0);
        chart_->TibMouseMove(0, chart_->GetPointPosition(record) - left);
        chart_->TibMouseUp(0, chart_->GetPointPosition(record) - left);
    };
    // Record 3 is greater than 2, so the script cancels and the start stays at 1. Record 2 is not,
    // so the next drag goes through.
    dragStartTo(3);
    EXPECT_EQ(Tib(*repository_, 2), (std::pair<int32_t, int32_t>{1, 8})) << "refused by the script";
    dragStartTo(2);
    EXPECT_EQ(Tib(*repository_, 2), (std::pair<int32_t, int32_t>{2, 8}));
}

// The entries are added through Chart1 and counted through Nav, which shows that both names lead
// to one collection.
TEST_P(ChartScriptTest, ScriptFillsTheNavigationAndHearsThePick) {
    chart_->setRepository(repository_);
    AddCode(
        {"var picked = '';\n"
         "function Fill() { var items = Chart1.NavigationItems; items.Add('a', 'Width', 0, 1);\n"
         "  items.Add('b', 'Depth', 0, 2); Nav.ShowVariableNumber = false; Nav.Refresh();\n"
         "  return Nav.NavigationItems.Count + ',' + Nav.DropDownWidth; }\n"
         "function Nav_ItemChanged(item) { picked += item.Caption + ' '; }\n"
         "function Chart1_FieldChanged(collectionIndex, relativeIndex) { picked += 'field' + relativeIndex; "
         "}",
         "Dim picked\n"
         "Function Fill()\n  Dim items: Set items = Chart1.NavigationItems\n"
         "  items.Add \"a\", \"Width\", 0, 1: items.Add \"b\", \"Depth\", 0, 2\n"
         "  Nav.ShowVariableNumber = False: Nav.Refresh\n"
         "  Fill = Nav.NavigationItems.Count & \",\" & Nav.DropDownWidth\nEnd Function\n"
         "Sub Nav_ItemChanged(Item): picked = picked & Item.Caption & \" \": End Sub\n"
         "Sub Chart1_FieldChanged(CollectionIndex, RelativeIndex): picked = picked & \"field\" & "
         "RelativeIndex: End Sub"});
    EXPECT_EQ(vb::CStr(host_.Run("Fill")), "2,0");
    ASSERT_EQ(chart_->Navigation1().ComboBox().count(), 2);
    // With the variable numbers switched off, the entry is the bare caption. The combo box counts
    // from 0 and PickEntry from 1, so item 1 here and entry 2 below are both Depth.
    EXPECT_EQ(chart_->Navigation1().ComboBox().itemText(1).toStdString(), "Depth");
    chart_->Navigation1().PickEntry(2);
    // The chart hears its navigation list first: it connected first.
    EXPECT_EQ(Eval({"picked", "picked"}), "field2Depth ");
    EXPECT_EQ(Eval({"Nav.SelectedItem.Key", "Nav.SelectedItem.Key"}), "b");
}

// The script host keeps the name Chart1 after the chart is destroyed. A call through it must end
// in an error the caller can catch, not reach the deleted widget.
TEST_P(ChartScriptTest, CallAfterTheChartIsGoneFails) {
    AddCode({"function Style() { return Chart1.ControlChartStyle; }",
             "Function Style()\nStyle = Chart1.ControlChartStyle\nEnd Function"});
    // Detached first, while the chart still exists; TearDown then finds chart_ empty and leaves
    // this step out.
    container_.Detach(*chart_);
    chart_.reset();
    try {
        host_.Run("Style");
        ADD_FAILURE() << "no error";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), vb::err::InvalidProcedureCall);
    }
}

}  // namespace
}  // namespace jxcharts::qt
