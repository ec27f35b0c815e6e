/*
 * Tests the entry control as a component on its own: its frame, properties, fonts, layout and
 * events, without a written application behind it. Each test builds its own control once the
 * fixture has made the application object. Where a layout is judged, FillSample puts fixed texts
 * into the grids, the control is shown, and ResizePanes runs before positions are read.
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include "charts/host/ControlSite.h"
#include "controls/update/qt/JXupdateControl.h"
#include "controls/update/qt/PopupControl.h"
#include "platform/qt/grid/Grid.h"
#include "platform/qt/tests/QtTestApp.h"
#include "platform/vb/Conversions.h"
#include "repository/JxRepository.h"
#include "repository/jxChartColors.h"

namespace jxupdate::testing {
namespace {

using qt::JXupdateControl;

class JXupdateControlTest : public ::testing::Test {
protected:
    // Runs before the test body, where the controls are created as locals.
    JXupdateControlTest() { qttest::App(); }
    // What the entry screen shows for a numeric variable, enough to see the frame.
    void FillSample(JXupdateControl& c) {
        auto& grid = c.Grid().Model();
        // The sizes are set before the texts, because the loops below address cells up to the last
        // row and column.
        grid.SetCols(3);
        grid.SetRows(6);
        grid.SetFixedRows(1);
        grid.SetFixedCols(1);
        const char* rows[][3] = {{"", "Variable", "Value"},           {"1", "Date  YYYY-MM-DD", "2024-03-05"},
                                 {"2", "Time  HH:MM:SS", "14:07:09"}, {"3", "Diameter", "10.02"},
                                 {"4", "Operator", "ANNA"},           {"5", "Defect", "0102-Scratch"}};
        for (int r = 0; r < 6; ++r)
            for (int col = 0; col < 3; ++col) grid.SetTextMatrix(r, col, rows[r][col]);
        c.Grid().SetExtendLastCol(true);
        c.GridInfo().SetExtendLastCol(true);
        c.GridLimits().SetExtendLastCol(true);
        auto& info = c.GridInfo().Model();
        info.SetCols(1);
        info.SetRows(4);
        info.SetFixedRows(0);
        info.SetFixedCols(0);
        const char* lines[] = {"Diameter", "Type: Numeric   Format: ###.##", "Units: mm       Sampling: 1",
                               "Required   Finishing"};
        for (int r = 0; r < 4; ++r) info.SetTextMatrix(r, 0, lines[r]);
        auto& limits = c.GridLimits().Model();
        limits.SetCols(2);
        limits.SetRows(10);
        limits.SetFixedRows(1);
        limits.SetFixedCols(1);
        const char* names[] = {"LIMITS", "MAX", "USL", "UCL", "UWL", "TGT", "LWL", "LCL", "LSL", "MIN"};
        for (int r = 0; r < 10; ++r) limits.SetTextMatrix(r, 0, names[r]);
        limits.SetTextMatrix(2, 1, "F 10.250");
        limits.SetTextMatrix(3, 1, "C 10.130");
    }
};

TEST_F(JXupdateControlTest, FrameHoldsTheNamedPartsWithTheirCaptions) {
    JXupdateControl c;
    EXPECT_EQ(c.Splitter()->count(), 2);
    EXPECT_EQ(c.Splitter()->widget(0), c.fraEditWindow());
    EXPECT_EQ(c.Splitter()->widget(1), c.fraNumeric());
    EXPECT_EQ(c.fraNumeric()->title().toStdString(), "Numeric Information");
    EXPECT_EQ(c.fraText()->title().toStdString(), "Text Information");
    EXPECT_EQ(c.fraPopup()->title().toStdString(), "Popup Information");
    // The control hasn't been shown, so isVisible() would be false for all its parts.
    // isVisibleTo() tells whether the frame would appear if the control were shown.
    EXPECT_FALSE(c.fraText()->isVisibleTo(&c));
    EXPECT_FALSE(c.fraPopup()->isVisibleTo(&c));
    EXPECT_EQ(c.cmdCancel()->text().toStdString(), "F8-Cancel");
    EXPECT_EQ(c.cmdPrevValue()->text().toStdString(), "F9-PrevValue");
    EXPECT_EQ(c.cmdSave()->text().toStdString(), "F10-Save");
    EXPECT_EQ(c.cmdAvgCancel()->text().toStdString(), "Cancel");
    EXPECT_EQ(c.cmdAvgOk()->text().toStdString(), "Ok");
    EXPECT_EQ(c.txtTextEntry()->parentWidget(), c.fraText());
    EXPECT_EQ(c.PopupControl1()->parentWidget(), c.fraPopup());
    EXPECT_EQ(c.State().Status, jxModify_Idle);
}

TEST_F(JXupdateControlTest, PropertiesRoundTripThroughTheBag) {
    // The bag outlives the first control, which is destroyed at the end of the inner block. What
    // the second control knows can therefore come from the bag alone.
    jxcharts::PropertyBag bag;
    {
        JXupdateControl c;
        c.InitNew();
        EXPECT_TRUE(c.Enabled());
        EXPECT_EQ(c.BorderStyle(), 0);
        // This value and those below differ from the ones InitNew gives, so a property that was
        // lost on the way would show.
        c.setEnabled(false);
        c.setBorderStyle(1);
        jxcharts::StdFont courier;
        courier.Name = "Courier New";
        c.setFont2(courier);
        c.Save(bag);
    }
    JXupdateControl loaded;
    loaded.Load(bag);
    EXPECT_FALSE(loaded.Enabled());
    EXPECT_EQ(loaded.BorderStyle(), 1);
    // The loaded border style must also reach the widget: 1 appears as a box around the splitter.
    EXPECT_EQ(loaded.Splitter()->frameShape(), QFrame::Box);
    EXPECT_EQ(loaded.Font2().Name, "Courier New");
    // A loaded font waits for the host to give it to the grids.
    EXPECT_NE(loaded.Grid().Look().font.family().toStdString(), "Courier New");
    EXPECT_TRUE(loaded.PopupControl1()->KeyPrefix());
    // A new repository supplies the expected colours, so the test follows its defaults instead of
    // repeating their numbers.
    const jxrep::JxRepository fresh;
    EXPECT_EQ(loaded.State().Colors.NeutralColor, 0x010101);
    EXPECT_EQ(loaded.State().Colors.GridBackColor, fresh.ApplicationColors()->StandardBackColor());
    EXPECT_EQ(loaded.State().Colors.InLimitsColor, fresh.ApplicationColors()->TargetColor());
    EXPECT_EQ(loaded.State().Colors.HighlightColor, fresh.ApplicationColors()->StatHighlightColor());
}

TEST_F(JXupdateControlTest, TheInterfaceLetsNotifyTheContainerAsDeclared) {
    jxcharts::ControlContainer container;
    JXupdateControl c;
    container.Attach(c);
    c.InitNew();
    // One row for each property set by name, with the value and whether the container must hear of
    // the change.
    struct Case {
        const char* name;
        vb::Variant value;
        bool notifies;
    };
    const Case cases[] = {
        {"BorderStyle", vb::Variant(int16_t{1}), true}, {"CurrentRow", vb::Variant(int32_t{7}), true},
        {"CurrentCol", vb::Variant(int32_t{3}), true},  {"Action", vb::Variant(int16_t{2}), true},
        {"ClassicColor", vb::Variant(true), false},
    };
    for (const Case& c2 : cases) {
        // Emptied for each case, so the list holds just what this one assignment reports.
        container.ClearChangedProperties();
        JXupdateControl::Properties().Let(c, c2.name, c2.value);
        // Compared as text, so the value may come back in another Variant type than it went in
        // with.
        EXPECT_EQ(vb::CStr(JXupdateControl::Properties().Get(c, c2.name)), vb::CStr(c2.value)) << c2.name;
        const std::vector<std::string> expected =
            c2.notifies ? std::vector<std::string>{c2.name} : std::vector<std::string>{};
        EXPECT_EQ(container.ChangedProperties(), expected) << c2.name;
    }
    EXPECT_EQ(c.CurrentRow(), 7);
    EXPECT_EQ(c.Action(), 2);
    EXPECT_TRUE(c.ClassicColor());
    // The frame still shows the BorderStyle of 1 set by the first case.
    EXPECT_EQ(c.Splitter()->frameShape(), QFrame::Box);
    // Status only reads.
    EXPECT_ANY_THROW(JXupdateControl::Properties().Let(c, "Status", vb::Variant(int16_t{1})));
    EXPECT_EQ(c.Status(), jxupdate::jxModify_Idle);
    // Clears what the loop left, so the empty list below speaks for the repository alone.
    container.ClearChangedProperties();
    c.setRepository(std::make_shared<jxrep::JxRepository>());
    EXPECT_NE(c.Repository(), nullptr);
    EXPECT_TRUE(container.ChangedProperties().empty());
    // Detached while both objects still exist. The control was declared after the container and is
    // destroyed before it.
    container.Detach(c);
}

TEST_F(JXupdateControlTest, SettingTheFontsGivesThemToTheirGrids) {
    JXupdateControl c;
    jxcharts::StdFont courier;
    courier.Name = "Courier New";
    c.setFont(courier);
    // setFont must reach one side only: the info and limit grids still share a family, and the
    // entry grid has a different one.
    EXPECT_EQ(c.GridInfo().Look().font.family(), c.GridLimits().Look().font.family());
    EXPECT_NE(c.Grid().Look().font.family(), c.GridInfo().Look().font.family());
}

TEST_F(JXupdateControlTest, AVeryNarrowControlKeepsEachPaneAtItsLeastWidth) {
    JXupdateControl c;
    c.resize(60, 200);
    c.show();
    (void)QTest::qWaitForWindowExposed(&c);
    // The least width is twice the right edge of the Cancel button. With a button at 5 and 75
    // wide, for example, that would be 160. It is read after the control is shown, and both panes
    // must keep to it even though the control is just 60 wide.
    const int least = 2 * (c.cmdCancel()->x() + c.cmdCancel()->width());
    EXPECT_GE(c.fraEditWindow()->width(), least);
    EXPECT_GE(c.fraNumeric()->width(), least);
}

// The buttons' labels show whole in a larger bold font than the one their widths were made for,
// as the viewer's window gives them.
TEST_F(JXupdateControlTest, EveryButtonShowsItsLabelWholeInABoldLargerFont) {
    QWidget window;
    // Set on the parent before the control is created, so the control and its buttons inherit it.
    window.setFont(QFont("DejaVu Sans", 11, QFont::Bold));
    // The window is the parent and deletes the control, so there is no delete here.
    auto* c = new JXupdateControl(&window);
    c->InitNew();
    FillSample(*c);
    c->resize(760, 380);
    window.resize(760, 380);
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);
    // Run again once the window is on screen, so the positions checked below come from the final
    // sizes and font.
    c->ResizePanes();
    ASSERT_TRUE(
        c->grab().save(QString::fromStdString(std::string(JX_BUILD_DIR) + "/update_control_bold.png")));
    for (QPushButton* button :
         {c->cmdCancel(), c->cmdPrevValue(), c->cmdSave(), c->cmdAvgCancel(), c->cmdAvgOk()}) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        // Asks the style for the space left inside the button's borders. The whole button width
        // would be too generous a measure, since a label can be cut off inside it.
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        EXPECT_GE(room.width(), button->fontMetrics().horizontalAdvance(button->text()))
            << "\"" << button->text().toStdString() << "\" in " << room.width() << " px";
    }
    // Save ends level with the right edge of the grid. The next two checks keep the buttons in
    // order from left to right without overlap.
    EXPECT_EQ(c->cmdSave()->x() + c->cmdSave()->width(), c->Grid().x() + c->Grid().width());
    EXPECT_GE(c->cmdPrevValue()->x(), c->cmdCancel()->x() + c->cmdCancel()->width());
    EXPECT_GE(c->cmdSave()->x(), c->cmdPrevValue()->x() + c->cmdPrevValue()->width());
}

TEST_F(JXupdateControlTest, TheEntrysScriptEventsReachTheHost) {
    JXupdateControl c;
    std::vector<std::string> events;
    QObject::connect(&c, &JXupdateControl::ScriptStart,
                     [&](const std::string& n) { events.push_back("start " + n); });
    QObject::connect(&c, &JXupdateControl::ScriptEnd,
                     [&](const std::string& n) { events.push_back("end " + n); });
    bool cancel = false, refresh = false;
    QObject::connect(&c, &JXupdateControl::UpdateComplete, [&](bool a, bool b) {
        cancel = a;
        refresh = b;
    });
    // Raised through the state, as the entry does it, and expected as signals of the control. The
    // shared vector also proves their order.
    c.State().RaiseScriptStart("JX_Initialize");
    c.State().RaiseScriptEnd("JX_Initialize");
    // The fixtures of the entry tests put their own function here. This test leaves the control's
    // function in place, because that is what emits the signal.
    c.State().Events.UpdateComplete(true, true);
    EXPECT_EQ(events, (std::vector<std::string>{"start JX_Initialize", "end JX_Initialize"}));
    EXPECT_TRUE(cancel);
    EXPECT_TRUE(refresh);
}

TEST_F(JXupdateControlTest, UcaseReplaceAsTheReportControlDoesIt) {
    JXupdateControl c;
    // The mark is found whatever its case, but the text around it keeps its own: "Run" and "now"
    // are not turned into capitals.
    EXPECT_EQ(c.UcaseReplace("Run ~a now", "~A", "1"), "Run 1 now");
    // Marks other than the one asked for stay, even when they touch it: "~p~f" becomes "~pLine1".
    EXPECT_EQ(c.UcaseReplace("RUN.BAT ~a ~p~f", "~F", "Line1"), "RUN.BAT ~a ~pLine1");
}

TEST_F(JXupdateControlTest, ScreenshotOfTheFrame) {
    JXupdateControl c;
    c.InitNew();
    FillSample(c);
    c.resize(760, 380);
    c.show();
    (void)QTest::qWaitForWindowExposed(&c);
    c.ResizePanes();
    EXPECT_EQ(c.cmdSave()->x() + c.cmdSave()->width(), c.Grid().x() + c.Grid().width());
    // The gap between the grid and the buttons equals the grid's left margin.
    EXPECT_EQ(c.cmdCancel()->y(), c.Grid().y() + c.Grid().height() + c.Grid().x());
    ASSERT_TRUE(c.grab().save(QString::fromStdString(std::string(JX_BUILD_DIR) + "/update_control.png")));
}

}  // namespace
}  // namespace jxupdate::testing
