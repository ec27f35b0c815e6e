// The elevator on the offscreen platform: its statistics list, its field index and the bar.
#include "charts/elevator/qt/Elevator.h"

#include <gtest/gtest.h>

#include <QHeaderView>

#include "../ChartTestSupport.h"
#include "QtTestSupport.h"
#include "platform/qt/Colors.h"
#include "platform/script/ScriptHost.h"
#include "platform/script/vbs/VBScriptEngine.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"

namespace jxcharts::qt {
namespace {

// Each test gets a borderless 320 by 240 elevator inside a named container, with no repository
// until Use hands one over. Drawing is checked by reading pixels of the back image, so the helpers
// repeat the control's layout arithmetic from its own font.
class ElevatorTest : public jxcharts::testing::ChartTest {
protected:
    void SetUp() override {
        ChartTest::SetUp();
        // The display name is what a refused property assignment carries as its error source,
        // which DataFieldIndexNeedsARepositoryAndAField compares with "Elevator1".
        container_.SetDisplayName("Elevator1");
        container_.Attach(elevator_);
        elevator_.InitNew();
        // Without a border the bar and the list share the full 320 by 240, the size the pixel
        // helpers and the geometry check count on.
        elevator_.setBorderStyle(jxBSC_NONE);
        elevator_.resize(320, 240);
        elevator_.show();
        // Two different colours let one pixel tell the part above the fill level from the part
        // below. They reach the elevator through the repository in Use.
        colors_->setChartLineColor(0x00AA0000);
        colors_->setChartPointColor(0x000000AA);
    }
    void TearDown() override {
        // Detaching happens here, while both the container and the elevator are alive; the members
        // are destroyed after TearDown returns.
        container_.Detach(elevator_);
        ChartTest::TearDown();
    }
    // The colours go in before the elevator receives the repository. The fixture keeps its own
    // reference, so a test can still change the repository or take it away from the elevator.
    void Use(jxrep::JxRepositoryPtr repository) {
        repository_ = std::move(repository);
        repository_->setApplicationColors(colors_);
        elevator_.setRepository(repository_);
    }
    QColor Pixel(int x, int y) { return elevator_.BackImage().pixelColor(x, y); }
    // The middle of the bar's column, at a fraction of its height from the top.
    QColor BarAt(double fraction) {
        // The column starts 5 pixels in and is as wide as "MMMM". The bar leaves one text height h
        // free at the top and bottom: with h = 16, fraction 0.1 gives 16 + 0.1 * 208 = 36.8, so
        // row 36. The 240 must follow the height set in SetUp.
        const int x = 5 + elevator_.OwnFont().metrics.Extent(elevator_.OwnFont().font, "MMMM").cx / 2;
        const int h = elevator_.OwnFont().metrics.Extent(elevator_.OwnFont().font, "M").cy;
        return Pixel(x, static_cast<int>(h + fraction * (240 - 2 * h)));
    }
    // Whether any pixel of the row between x0 and x1 differs from the background.
    bool Inked(int y, int x0, int x1) {
        // x0 is included and x1 is not; an empty range counts as blank.
        for (int x = x0; x < x1; ++x)
            if (Pixel(x, y) != QColor(Qt::white)) return true;
        return false;
    }

    // Members are built in declaration order, and a widget needs the application object to exist.
    // This one must stay above elevator_, or the widget would be built first.
    struct AppFirst {
        AppFirst() { testing::App(); }
    } app_;
    ControlContainer container_;
    Elevator elevator_;
    jxrep::JxRepositoryPtr repository_;
    std::shared_ptr<jxrep::jxChartColors> colors_ = std::make_shared<jxrep::jxChartColors>();
};

TEST_F(ElevatorTest, StatisticsRowsAndColumns) {
    QTreeWidget& list = elevator_.lvwStats();
    ASSERT_EQ(list.columnCount(), 4);
    EXPECT_EQ(list.headerItem()->text(0), "Stat");
    EXPECT_EQ(list.headerItem()->text(3), "% Below");
    elevator_.AutoSizeColumns();  // empty: fitted to the headers
    EXPECT_EQ(list.columnCount(), 4);
    EXPECT_GE(list.header()->sectionSize(2), list.header()->sectionSizeHint(2));
    elevator_.AddStat("Avg", 1.5, 10, 90);
    ASSERT_EQ(list.topLevelItemCount(), 1);
    const QTreeWidgetItem& row = *list.topLevelItem(0);
    EXPECT_EQ(row.text(0), "Avg");
    EXPECT_EQ(row.text(1), "1.5");
    EXPECT_EQ(row.text(2), "10");
    EXPECT_EQ(row.text(3), "90");
    elevator_.AddStat("A much longer statistic name", 123456.789, 0, 100);
    elevator_.AutoSizeColumns();
    EXPECT_FALSE(list.header()->stretchLastSection());
    // The text width is a lower bound, since a cell may add margins around its text.
    EXPECT_GE(list.header()->sectionSize(0),
              list.fontMetrics().horizontalAdvance("A much longer statistic name"));
    elevator_.ClearStats();
    EXPECT_EQ(list.topLevelItemCount(), 0);
    EXPECT_EQ(list.geometry(), QRect(160, 0, 160, 240)) << "the right half";
}

// A caption is stored text of the ANSI code page.
TEST_F(ElevatorTest, ARowCaptionShowsStoredTextInTheAnsiCodePage) {
    // The byte FC is the u with two dots in the Western ANSI code page and is not valid UTF-8 by
    // itself. The hex escape ends at the "l" because that is no hex digit; a following letter from
    // a to f would be swallowed into it.
    elevator_.AddStat("M\xFCller", 1.5, 10, 90);
    EXPECT_EQ(elevator_.lvwStats().topLevelItem(0)->text(0), QString::fromUtf8("M\u00fcller"));
}

TEST_F(ElevatorTest, DataFieldIndexNeedsARepositoryAndAField) {
    // Gives the number of the error raised, or 0 when the value is accepted, and checks the source
    // on the way.
    auto failure = [&](int32_t value) {
        try {
            elevator_.setDataFieldIndex(value);
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.Source(), "Elevator1");
            return e.Number();
        }
        return 0;
    };
    // The missing repository is reported as such, even though 1 is an index that is accepted once
    // there is one.
    EXPECT_EQ(failure(1), vb::err::ObjectVariableNotSet);
    Use(WithValues({1, 2}));
    EXPECT_EQ(failure(0), vb::err::InvalidPropertyValue);
    // There are two values but one field, so 2 is already past the end.
    EXPECT_EQ(failure(2), vb::err::InvalidPropertyValue);
    // Emptied here so that the comparison below sees just what the accepted assignment reports:
    // its own name, once.
    container_.ClearChangedProperties();
    EXPECT_EQ(failure(1), 0);
    EXPECT_EQ(container_.ChangedProperties(), std::vector<std::string>{"DataFieldIndex"});
}

TEST_F(ElevatorTest, TheFillShowsTheShareBelow) {
    Use(WithValues({1, 2, 3}));
    // The fourth and fifth arguments are the shares above and below in percent. With nothing
    // below, the whole bar has the line colour; the second call swaps them and the point colour
    // fills it.
    elevator_.DrawElevatorBar(1, 3, 2, 100, 0, 4, 0);
    EXPECT_EQ(BarAt(0.1), jxqt::ToQColor(0x00AA0000));
    EXPECT_EQ(BarAt(0.9), jxqt::ToQColor(0x00AA0000));
    elevator_.DrawElevatorBar(1, 3, 2, 0, 100, 4, 0);
    EXPECT_EQ(BarAt(0.1), jxqt::ToQColor(0x000000AA));
    EXPECT_EQ(BarAt(0.9), jxqt::ToQColor(0x000000AA));
}

TEST_F(ElevatorTest, WithoutStatisticsThePositionTextStandsAtTheFillLevel) {
    Use(WithValues({1, 2, 3}));
    elevator_.DrawElevatorBar(1, 7, 3.5, 75, 25, 10, 0);
    const int h = elevator_.OwnFont().metrics.Extent(elevator_.OwnFont().font, "M").cy;
    const int x2 = 5 + elevator_.OwnFont().metrics.Extent(elevator_.OwnFont().font, "MMMM").cx;
    // The fill rises from the bottom of the bar by the share below: with h = 16 that is 224 - 0.25
    // * 208 = row 172.
    const double level = (240 - h) - 0.25 * (240 - 2 * h);
    EXPECT_TRUE(Inked(static_cast<int>(level), x2 + 2, 160)) << "Pos: 3.50, Freq: 7";
    // One text height higher the same stretch is blank, which ties the text to the level.
    EXPECT_FALSE(Inked(static_cast<int>(level) - h, x2 + 2, 160));
    jxtesting::Screenshot(elevator_, "elevator.png");
}

TEST_F(ElevatorTest, NothingIsDrawnWithoutARepositoryOrField) {
    // With no repository the call returns quietly and leaves the background white; a repository
    // without colours raises an error instead.
    elevator_.DrawElevatorBar(1, 3, 2, 50, 50, 4, 0);
    EXPECT_EQ(BarAt(0.5), QColor(Qt::white));
    Use(WithValues({1}));
    repository_->setApplicationColors(nullptr);
    try {
        elevator_.DrawElevatorBar(1, 3, 2, 50, 50, 4, 0);
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Source(), "JxCharts.Elevator");
        // rfind with position 0 tests for a prefix: the sentence comes first, then the original
        // error number 91 on a new line. The text after the number is left open.
        EXPECT_EQ(e.Description().rfind("An error occurred while drawing the elevator bar.\r\n91: ", 0), 0u);
    }
}

TEST_F(ElevatorTest, BagKeysAndOrder) {
    PropertyBag fresh;
    // A separate control is needed because SetUp already changed the border style of the shared
    // one, which would then appear in the bag.
    Elevator brandNew;
    container_.Attach(brandNew);
    brandNew.InitNew();
    brandNew.Save(fresh);
    EXPECT_TRUE(fresh.Empty());
    container_.Detach(brandNew);
    Use(WithValues({1, 2}));
    PropertyBag bag;
    // 5 is beyond the single field and the setter would refuse it, but Load takes it over as
    // stored.
    bag.WriteProperty("DataFieldIndex", vb::Variant(5));
    bag.WriteProperty("BorderStyle", vb::Variant(int16_t{0}));
    elevator_.Load(bag);
    EXPECT_EQ(elevator_.DataFieldIndex(), 5) << "read without the let's check";
    elevator_.setFont(StdFont{"Courier New", 10});
    elevator_.setBackColor(0x123456);
    PropertyBag saved;
    elevator_.Save(saved);
    // The order is that of Save, not of the assignments: the font was set before the back colour
    // and still comes after it.
    EXPECT_EQ(saved.Names(),
              (std::vector<std::string>{"BackColor", "Font", "BorderStyle", "DataFieldIndex"}));
}

// Scripts fill the statistics list by name in both languages and meet the field checks.
class ElevatorScriptTest : public ElevatorTest, public ::testing::WithParamInterface<std::string> {};

// The language becomes part of the test name, which may hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Languages, ElevatorScriptTest, ::testing::Values("JScript", "VBScript"),
                         [](const auto& info) { return info.param; });

TEST_P(ElevatorScriptTest, AScriptFillsTheListAndDrawsTheBar) {
    vbs::RegisterVBScript();
    Use(WithValues({1, 2, 3, 4}));
    // Use has given the repository its colours; the elevator lets go of it again so that the
    // script can assign it. repository_ keeps it alive meanwhile.
    elevator_.setRepository(nullptr);
    script::ScriptHost host;
    host.setLanguage(GetParam());
    host.AddObject("Elevator1", elevator_.Object());
    host.AddObject("Rep", repository_);
    // An error raised by the control passes through the script engine and arrives with its number
    // intact; 0 means the statement ran.
    const auto fails = [&](const std::string& statement) {
        try {
            host.ExecuteStatement(statement);
        } catch (const vb::Error& e) {
            return e.Number();
        }
        return 0;
    };
    EXPECT_EQ(fails("Elevator1.DataFieldIndex = 1"), vb::err::ObjectVariableNotSet) << "no repository yet";
    const bool js = GetParam() == "JScript";
    // VBScript assigns objects with Set, and further down calls a method as a statement without
    // parentheses around several arguments.
    host.ExecuteStatement(js ? "Elevator1.Repository = Rep" : "Set Elevator1.Repository = Rep");
    host.ExecuteStatement("Elevator1.DataFieldIndex = 1");
    host.ExecuteStatement(js ? "Elevator1.AddStat('Avg', 1.5, 10, 90)"
                             : "Elevator1.AddStat \"Avg\", 1.5, 10, 90");
    host.ExecuteStatement(js ? "Elevator1.AutoSizeColumns()" : "Elevator1.AutoSizeColumns");
    host.ExecuteStatement(js ? "Elevator1.DrawElevatorBar(3, 7, 3.5, 25, 75, 4, 1)"
                             : "Elevator1.DrawElevatorBar 3, 7, 3.5, 25, 75, 4, 1");
    ASSERT_EQ(elevator_.lvwStats().topLevelItemCount(), 1);
    const QTreeWidgetItem& row = *elevator_.lvwStats().topLevelItem(0);
    EXPECT_EQ(row.text(0), "Avg");
    EXPECT_EQ(row.text(1), "1.5");
    EXPECT_EQ(row.text(2), "10");
    EXPECT_EQ(row.text(3), "90");
    EXPECT_EQ(elevator_.DataFieldIndex(), 1);
    EXPECT_EQ(fails("Elevator1.DataFieldIndex = 2"), vb::err::InvalidPropertyValue);
    EXPECT_EQ(fails("Elevator1.DataFieldIndex = 0"), vb::err::InvalidPropertyValue);
    // Both refused assignments leave the earlier index in place.
    EXPECT_EQ(elevator_.DataFieldIndex(), 1);
    host.ExecuteStatement(js ? "Elevator1.ClearStats()" : "Elevator1.ClearStats");
    EXPECT_EQ(elevator_.lvwStats().topLevelItemCount(), 0);
}

}  // namespace
}  // namespace jxcharts::qt
