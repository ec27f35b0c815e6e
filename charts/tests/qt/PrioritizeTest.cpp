// The prioritize list and its column headers on the offscreen platform: the header menus and
// spinner, the control's properties and layout, primary columns, the current variable,
// refresh failures, printing and scripts.
#include <gtest/gtest.h>

#include <QMouseEvent>

#include "../ChartTestSupport.h"
#include "../PrioritizeTestSupport.h"
#include "QtTestSupport.h"
#include "charts/host/ControlSite.h"
#include "charts/prioritize/qt/Prioritize.h"
#include "charts/surface/RecordingSurface.h"
#include "platform/script/ScriptHost.h"
#include "platform/script/vbs/VBScriptEngine.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "repository/StatDefinitions.h"

namespace jxcharts::qt {
namespace {

using jxcharts::testing::ErrorOf;

// A header control is driven on its own here, with three statistic definitions, while
// PrioritizeTest below drives the whole list over a repository with hand-set statistics. Both
// fixtures create the application first, build their widget afterwards, and connect handlers that
// collect raised events into vectors. The tests compare those vectors whole, so an event raised
// twice, or raised by a change made from code, fails just as a missing one does. Choices are made
// through menu entries, the spinner or sent mouse events, and results are read from captions,
// check marks, grid text, pixels or recorded draw calls.
class PrioritizeHeaderTest : public jxcharts::testing::ChartTest {
protected:
    void SetUp() override {
        ChartTest::SetUp();
        testing::App();
        // Held by pointer so that the widget is constructed here, after the application exists,
        // and not along with the fixture.
        header_ = std::make_unique<HeaderCtl>();
        props_ = std::make_shared<jxrep::jxStatProps>();
        props_->Add(jxrep::DST_AVERAGE, "Average", "Avg", true, jxrep::ValueType_Numeric);
        props_->Add(jxrep::DST_RULE, "Rule Violation", "Rule", true, jxrep::ValueType_Numeric);
        props_->Add(jxrep::DST_MAXVALUE, "Maximum", "Max", false, jxrep::ValueType_Numeric);
        // The handler leaves summarize as it came in and only notes it; for the rule statistic it
        // tells the symbols entry (true) from the violations entry (false).
        header_->StatChanged.Connect(
            [this](int16_t stat, bool& summarize) { chosen_.emplace_back(stat, summarize); });
    }
    std::vector<std::string> Captions() const {
        std::vector<std::string> captions;
        for (QAction* entry : header_->StatEntries())
            if (entry->isVisible()) captions.push_back(entry->text().toStdString());
        return captions;
    }
    // Index of the first checked entry, or -1 when none is checked.
    int Checked() const {
        const auto& entries = header_->StatEntries();
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i]->isChecked()) return static_cast<int>(i);
        return -1;
    }
    // Sends press and release straight to the button, so both are handled before this returns. The
    // release carries no held buttons, as in a real click.
    void PressButton(Qt::MouseButton button) {
        QPushButton& b = header_->Button();
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), b.mapToGlobal(QPointF(5, 5)), button,
                          button, Qt::NoModifier);
        QApplication::sendEvent(&b, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), b.mapToGlobal(QPointF(5, 5)), button,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&b, &release);
    }

    std::unique_ptr<HeaderCtl> header_;
    jxrep::jxStatPropsPtr props_;
    std::vector<std::pair<int16_t, bool>> chosen_;
};

TEST_F(PrioritizeHeaderTest, StatisticsListOffersVisibleThenHiddenDefinitions) {
    header_->setStatProps(props_);
    // The rule definition yields two entries, so three definitions make four. The hidden one,
    // Maximum, comes last and is indented.
    EXPECT_EQ(Captions(), (std::vector<std::string>{"Average (Avg)", "Rule (Violations)", "Rule (Symbols)",
                                                    "   Maximum (Max)"}));
    const auto& tags = header_->StatTags();
    // The tags run parallel to the entries, and both rule entries carry 25: the tag alone does not
    // tell them apart.
    EXPECT_EQ(std::vector<int32_t>(tags.begin(), tags.begin() + 4), (std::vector<int32_t>{11, 25, 25, 7}));
    EXPECT_EQ(header_->Spinner().minimum(), 0);
    // The spinner counts entries from 0, so four entries give 0 to 3.
    EXPECT_EQ(header_->Spinner().maximum(), 3);
    // Filling the list is not a choice and raises nothing.
    EXPECT_TRUE(chosen_.empty());
}

TEST_F(PrioritizeHeaderTest, ChoosingAnEntryRaisesItsStatisticOnce) {
    header_->setStatProps(props_);
    header_->StatEntries()[2]->trigger();
    // The menu entry moves the spinner along with it. Since the spinner can also make a choice, as
    // setValue(3) does below, the test pins one event for each of the three choices.
    EXPECT_EQ(header_->Spinner().value(), 2);
    EXPECT_EQ(header_->Caption(), "Rule (Symbols)");
    header_->StatEntries()[1]->trigger();
    header_->Spinner().setValue(3);
    EXPECT_EQ(chosen_, (std::vector<std::pair<int16_t, bool>>{{25, true}, {25, false}, {7, false}}));
    EXPECT_EQ(Checked(), 3);
}

namespace {
// Qt takes a plain function as message handler, which cannot capture a test's local, so the target
// is passed through this pointer. It is null outside the one test that uses it.
std::vector<std::string>* capturedWarnings = nullptr;
void CaptureWarning(QtMsgType type, const QMessageLogContext&, const QString& text) {
    // Everything above debug level is collected, not warnings alone.
    if (capturedWarnings && type != QtDebugMsg) capturedWarnings->push_back(text.toStdString());
}
}  // namespace

TEST_F(PrioritizeHeaderTest, RebuildingTheListWarnsOfNothingAndEachEntryRaisesOnce) {
    std::vector<std::string> warnings;
    capturedWarnings = &warnings;
    const QtMessageHandler previous = qInstallMessageHandler(CaptureWarning);
    header_->setStatProps(props_);
    // The second call rebuilds a list that is already filled, where old entries and their
    // connections have to be replaced.
    header_->setStatProps(props_);
    // The earlier handler goes back before the pointer is cleared and before warnings leaves
    // scope, so no late message is written to a dead vector.
    qInstallMessageHandler(previous);
    capturedWarnings = nullptr;
    EXPECT_EQ(warnings, std::vector<std::string>{});
    header_->StatEntries()[3]->trigger();
    // A connection left over from the first build would give a second event here.
    EXPECT_EQ(chosen_, (std::vector<std::pair<int16_t, bool>>{{7, false}}));
}

TEST_F(PrioritizeHeaderTest, SelectedStatisticMatchesTheRuleEntryOfTheColumnType) {
    header_->setStatProps(props_);
    header_->setColumnType(3);
    // Statistic 25 fits two entries, and the column type decides: type 3 checks the symbols entry
    // (index 2), type 2 the violations entry (index 1), type 1 neither. Changing the type moves
    // the check without selecting the statistic again.
    header_->setSelectedStatistic(25);
    EXPECT_EQ(Checked(), 2);
    header_->setColumnType(2);
    EXPECT_EQ(Checked(), 1);
    header_->setColumnType(1);
    EXPECT_EQ(Checked(), -1);
    header_->setSelectedStatistic(11);
    EXPECT_EQ(Checked(), 0);
    EXPECT_TRUE(chosen_.empty());
}

TEST_F(PrioritizeHeaderTest, OnlyALeftPressOpensTheMenu) {
    header_->show();
    PressButton(Qt::RightButton);
    EXPECT_FALSE(header_->Menu().isVisible());
    PressButton(Qt::LeftButton);
    // The menu opens without blocking, so control is back here while it is still up. It is hidden
    // at the end so that no popup outlives the test.
    EXPECT_TRUE(header_->Menu().isVisible());
    header_->Menu().hide();
}

TEST_F(PrioritizeHeaderTest, MenuChecksFollowTheChoicesAndTheHost) {
    header_->setColumnCount(2);
    // A count the menu has no place for is ignored, and the check stays on 2.
    header_->setColumnCount(4);
    EXPECT_TRUE(header_->Entry("2")->isChecked());
    std::vector<bool> nulls;
    header_->ShowNullsChanged.Connect([&](bool show) { nulls.push_back(show); });
    header_->Entry("Show Nulls")->trigger();
    header_->Entry("Show Nulls")->trigger();
    EXPECT_EQ(nulls, (std::vector<bool>{true, false}));
    std::vector<int32_t> orders;
    header_->SortOrderChanged.Connect([&](int32_t order) { orders.push_back(order); });
    header_->Entry("Descending")->trigger();
    // The two sort orders exclude each other: checking one clears the other.
    EXPECT_FALSE(header_->Entry("Ascending")->isChecked());
    EXPECT_EQ(orders, (std::vector<int32_t>{1}));
    header_->setDisplay(1);
    EXPECT_TRUE(header_->Entry("Percent")->isChecked());
    EXPECT_FALSE(header_->Entry("Values")->isChecked());
    // Far narrower than the header allows; the next layout has to widen it to its minimum.
    header_->resize(5, 40);
    header_->setShowSpinner(true);  // lays the header out
    EXPECT_EQ(header_->width(), header_->MinWidth());
    for (const char* caption :
         {"Display", "Columns", "Sort Order", "Filter Variables", "Make Primary", "Statistics"})
        EXPECT_NE(header_->Entry(caption), nullptr) << caption;
}

// Six fields, four of them listed as items, with target deviations chosen so that rank, sign and
// null all matter: -3.2, 2.5, null and 0.3 for fields 3 to 6. The first statistic column shows
// that deviation, and the events raised by the list are kept for comparison.
class PrioritizeTest : public jxcharts::testing::ChartTest {
protected:
    void SetUp() override {
        ChartTest::SetUp();
        testing::App();
        // The message log is shared between tests, so it is emptied for the one that counts its
        // entries.
        ui::headless::Clear();
        repository_ = std::make_shared<jxrep::JxRepository>();
        auto props = std::make_shared<jxrep::jxStatProps>();
        props->Add(jxrep::DST_TARGETDEV, "Target Deviation", "TDev", true, jxrep::ValueType_Numeric);
        props->Add(jxrep::DST_CR, "Variation", "Cr", true, jxrep::ValueType_Numeric);
        props->Add(jxrep::DST_TZ, "Target Z", "Tz", true, jxrep::ValueType_Numeric);
        props->Add(jxrep::DST_CPK, "Capability", "Cpk", true, jxrep::ValueType_Numeric);
        props->Add(jxrep::DST_RULE, "Rule Violation", "Rule", true, jxrep::ValueType_Numeric);
        repository_->setStatProps(props);
        const char* names[] = {"f1", "f2", "Bore_depth", "f4", "f5", "f6"};
        const double deviations[] = {0, 0, -3.2, 2.5, jxrep::NullValue, 0.3};
        for (int f = 1; f <= 6; ++f) {
            auto field = repository_->Fields()->Add(names[f - 1], jxrep::jxNumeric, 8, 2);
            for (int s = 1; s <= 4; ++s) {
                auto& selection = field->Selections()->ItemRef(vb::Variant(s));
                // No records are added, so the statistics are marked valid and the values put in
                // below stand as they are. All four selections get the same ones.
                selection.Statistics()->setStatsInvalid(false);
                auto statistic = selection.Statistics()->Item(jxrep::DST_TARGETDEV);
                statistic->setValue(vb::Variant(deviations[f - 1]));
                statistic->setFormattedValue(vb::Variant(vb::CStr(vb::Variant(deviations[f - 1]))));
            }
        }
        container_.SetDisplayName("Prioritize1");
        owned_ = std::make_unique<Prioritize>();
        container_.Attach(list());
        list().InitNew();
        list().resize(600, 200);
        list().setRepository(repository_);
        for (int f : {3, 4, 5, 6}) list().PrioritizeItems()->Add("")->setDataFieldIndex(f);
        list().PrioritizeColumns()->Item(vb::Variant(1))->setStatistic(jxrep::DST_TARGETDEV);
        // Connected last, so events raised while the list is being set up are not in the records.
        list().FieldClick.Connect([this](int32_t row, int32_t field) { clicks_.emplace_back(row, field); });
        list().StatChanged.Connect(
            [this](int32_t stat, int16_t column) { stats_.emplace_back(stat, column); });
        list().OnRefreshComplete.Connect([this] { ++completed_; });
    }
    // The list is detached and destroyed before the base fixture is torn down.
    void TearDown() override {
        container_.Detach(list());
        owned_.reset();
        ChartTest::TearDown();
    }
    Prioritize& list() { return *owned_; }
    // Pending events are run so that layout and first paint are done before a test measures
    // anything.
    void Show() {
        list().show();
        QApplication::processEvents();
    }
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        // Starts at 1 because row 0 is the header.
        for (int r = 1; r < list().Grid().Model().Rows(); ++r)
            names.push_back(list().Grid().Model().TextMatrix(r, 0));
        return names;
    }

    jxrep::JxRepositoryPtr repository_;
    ControlContainer container_;
    std::unique_ptr<Prioritize> owned_;
    std::vector<std::pair<int32_t, int32_t>> clicks_;
    std::vector<std::pair<int32_t, int16_t>> stats_;
    int completed_ = 0;
};

TEST_F(PrioritizeTest, NewAndLoadedDefaultsAndRefusedValues) {
    EXPECT_EQ(list().ColumnCount(), 1);
    EXPECT_EQ(list().BorderStyle(), 0);
    EXPECT_EQ(list().LabelType(), PLT_PERCENT);
    // The two ways to start differ: InitNew gives one column and no border, while loading an empty
    // bag gives two columns and border 1.
    PropertyBag empty;
    Prioritize loaded;
    container_.Attach(loaded);
    loaded.Load(empty);
    EXPECT_EQ(loaded.ColumnCount(), 2);
    EXPECT_EQ(loaded.BorderStyle(), 1);
    container_.Detach(loaded);
    // Both counts are refused, but with different errors: 0 fails with 91, 4 with 380. The checks
    // at the end show that a refused value leaves the property as it was.
    EXPECT_EQ(ErrorOf([&] { list().setColumnCount(0); }), 91);
    EXPECT_EQ(ErrorOf([&] { list().setColumnCount(4); }), 380);
    std::string description;
    EXPECT_EQ(ErrorOf([&] { list().setSelection(5); }, &description), 380);
    EXPECT_EQ(description, "Invalid Property Value");
    EXPECT_EQ(ErrorOf([&] { list().setSelection(0); }), 380);
    EXPECT_EQ(list().ColumnCount(), 1);
    EXPECT_EQ(list().Selection(), 1);
}

TEST_F(PrioritizeTest, LoadedColumnsShareTheWidthAndKeepTheirFractions) {
    Show();
    PropertyBag empty;
    list().Load(empty);
    // The name column takes 0.3 and the three statistic columns share the rest: 0.7 / 3 = 0.2333.
    // At 600 pixels one pixel is 0.0017, so the tolerance allows a pixel of rounding here but not
    // for the statistic columns.
    EXPECT_NEAR(list().ColumnFraction(0), 0.3, 0.002);
    for (int c = 1; c <= 3; ++c) EXPECT_NEAR(list().ColumnFraction(c), 0.2333, 0.0005) << c;
    // A wider list must keep the same fractions, not the old pixel widths.
    list().resize(900, 200);
    QApplication::processEvents();
    for (int c = 1; c <= 3; ++c) EXPECT_NEAR(list().ColumnFraction(c), 0.2333, 0.0005) << c;
}

TEST_F(PrioritizeTest, RefreshRanksListsAndSelectsTheFirstRow) {
    list().setPrefixFieldName(true);
    list().setSortOrder(1);
    Show();
    list().Refresh();
    // Ranked by size without sign, largest first: 3.2, 2.5, 0.3. Field 5 has a null deviation and
    // gets no row. The underscore in Bore_depth is shown as a space.
    EXPECT_EQ(Names(), (std::vector<std::string>{"v3 - Bore depth", "v4 - f4", "v6 - f6"}));
    EXPECT_EQ(list().ItemCount(), 3);
    // Headers count from 1 with the name column first, so header 2 belongs to statistic column 1.
    EXPECT_EQ(list().Header(2).Caption(),
              repository_->StatProps()->Item(jxrep::DST_TARGETDEV)->Abbreviation());
    EXPECT_EQ(list().Header(1).Caption(), "Variable Name");
    EXPECT_EQ(completed_, 1);
    // Refreshing selects the first row and reports it as a click: row 1, field 3.
    EXPECT_EQ(clicks_, (std::vector<std::pair<int32_t, int32_t>>{{1, 3}}));
    clicks_.clear();
    list().setSortFieldIndex(5);  // not listed
    // Field 5 has no row, so the selection falls back to the first one and is reported again.
    EXPECT_EQ(clicks_, (std::vector<std::pair<int32_t, int32_t>>{{1, 3}}));
    list().setSortFieldIndex(6);
    EXPECT_EQ(clicks_.back(), std::make_pair(3, 6));
    list().setListFieldIndex(4);
    // Still the two clicks from above: setting the list field raises none.
    EXPECT_EQ(clicks_.size(), 2u);
    jxtesting::Screenshot(list(), "prioritize_list.png");
}

// The height of a bar label's ink: the rows that hold a pixel of its text, inside the bar (any
// colour but the bar's) or to the right of it, where a label too wide for the bar goes (dark).
int LabelInkHeight(const QImage& cell) {
    auto isBar = [&](int x, int y) {
        const QColor c = cell.pixelColor(x, y);
        return c.blue() > 200 && c.red() < 60 && c.green() < 60;
    };
    int left = cell.width(), right = -1, top = cell.height(), bottom = -1;
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x)
            if (isBar(x, y))
                left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
                bottom = std::max(bottom, y);
    int ink = 0;
    for (int y = 1; y < cell.height(); ++y) {
        bool text = false;
        // Only the inside of the box is looked at, so the bar's own edge does not pass for text.
        for (int x = left + 1; x < right && y > top && y < bottom && !text; ++x) text = !isBar(x, y);
        // Starts two pixels past the bar to keep clear of its edge, and takes dark pixels only,
        // since the background is not bar-coloured either.
        for (int x = right + 2; x < cell.width() && !text; ++x)
            text = cell.pixelColor(x, y).lightness() < 100;
        ink += text ? 1 : 0;
    }
    return ink;
}

TEST_F(PrioritizeTest, StatisticCellsAreDrawnInTheListsFont) {
    Show();
    list().Refresh();
    auto cellImage = [this](double points) {
        StdFont font = list().Font();
        font.Size = points;
        list().setFont(font);
        list().Grid().repaint();
        QApplication::processEvents();
        // The cell's place is asked for after the new font is painted, in case the row has moved
        // or grown.
        return list().Grid().grab(list().Grid().CellRect(1, 1)).toImage();
    };
    const int small = LabelInkHeight(cellImage(6));
    const int large = LabelInkHeight(cellImage(16));
    // Guards the comparison below, which would also hold if the small label were not found at all.
    EXPECT_GT(small, 0);
    EXPECT_GT(large, small + 4) << "the bar label ignores the list's font";
}

TEST_F(PrioritizeTest, MakePrimarySwapsTheFirstColumnWithItsOwn) {
    list().setColumnCount(2);
    auto& columns = *list().PrioritizeColumns();
    columns.Item(vb::Variant(1))->setStatistic(jxrep::DST_CR);
    columns.Item(vb::Variant(2))->setStatistic(jxrep::DST_RULE);
    columns.Item(vb::Variant(2))->setColumnType(PCT_SUMMARY);
    // Only the refresh caused by the menu choice is to be counted.
    completed_ = 0;
    // Header 3 belongs to column 2, as header 1 is the name column's.
    list().Header(3).Entry("Make Primary")->trigger();
    EXPECT_EQ(columns.Item(vb::Variant(1))->Statistic(), jxrep::DST_RULE);
    EXPECT_EQ(columns.Item(vb::Variant(1))->ColumnType(), PCT_SUMMARY);
    EXPECT_EQ(columns.Item(vb::Variant(2))->Statistic(), jxrep::DST_CR);
    EXPECT_EQ(columns.Item(vb::Variant(2))->ColumnType(), PCT_PARETO);
    // Statistic and column type move together, and each column reports its new statistic, first
    // column first. The earlier setStatistic calls are absent: setting a column from code raises
    // nothing.
    EXPECT_EQ(stats_, (std::vector<std::pair<int32_t, int16_t>>{{25, 1}, {21, 2}}));
    EXPECT_EQ(completed_, 1);
}

TEST_F(PrioritizeTest, AFailedRefreshShowsOneMessageAndTheListPaintsAgain) {
    // The repository has six fields, so field 42 makes the refresh fail.
    list().PrioritizeItems()->Add("")->setDataFieldIndex(42);
    Show();
    list().Refresh();
    const auto& log = ui::headless::Log();
    // Has to stop the test when it fails, as log[0] is read next.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].title, "Prioritize_Refresh");
    EXPECT_EQ(log[0].style, ui::vbOKOnly);
    // The failure must not leave the grid's painting switched off. The paint count below confirms
    // that it really paints.
    EXPECT_TRUE(list().Grid().Redraw());
    // A failed refresh does not report completion.
    EXPECT_EQ(completed_, 0);
    const int painted = list().Grid().PaintCount();
    list().Grid().repaint();
    EXPECT_GT(list().Grid().PaintCount(), painted);
}

TEST_F(PrioritizeTest, PrintingRecordsTheStatisticCellsScaled) {
    Show();
    list().Refresh();
    FixedFontMetrics metrics;
    const QSize client = list().Grid().viewport()->size();
    // Twice the client size in both directions, so every position on the page is doubled.
    RecordingSurface dest(metrics, {client.width() * 2, client.height() * 2});
    completed_ = 0;
    list().PrintControl(dest, 0, 0, client.width() * 2, client.height() * 2);
    // Printing refreshes the list itself, once.
    EXPECT_EQ(completed_, 1);
    const QRect cell = list().Grid().CellRect(1, 1);
    bool barAtDoubledPlace = false;
    for (const DrawCall& call : dest.Calls()) {
        // Only statistic cells are recorded, so the name text must not appear on the page.
        EXPECT_NE(call.text, "Bore depth");
        if (call.op == DrawOp::Polygon && call.state.brush == Brush::Solid(0xFF0000) &&
            call.points[0] == Point{2 * (cell.left() + 1 + 2), 2 * (cell.top() + 2)})
            barAtDoubledPlace = true;
    }
    EXPECT_TRUE(barAtDoubledPlace);
}

TEST_F(PrioritizeTest, HeaderMenuScreenshot) {
    list().setColumnCount(2);
    Show();
    list().Refresh();
    list().Header(2).show();
    QPushButton& button = list().Header(2).Button();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), button.mapToGlobal(QPointF(5, 5)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&button, &press);
    button.click();
    // Stops here if the menu is not open, as its screenshot would show nothing useful.
    ASSERT_TRUE(list().Header(2).Menu().isVisible());
    jxtesting::Screenshot(list(), "prioritize_header.png");
    jxtesting::Screenshot(list().Header(2).Menu(), "prioritize_header_menu.png");
    list().Header(2).Menu().hide();
}

TEST_F(PrioritizeTest, AScriptFillsTheItemsAndRefreshes) {
    // The engine is registered before the host is asked for it by language name.
    vbs::RegisterVBScript();
    script::ScriptHost host;
    host.setLanguage("VBScript");
    host.AddObject("Prioritize1", list().Object());
    host.AddCode(
        "Function Run()\n"
        "  Dim items, item\n"
        "  Set items = Prioritize1.PrioritizeItems\n"
        "  items.Clear\n"
        "  Set item = items.Add(\"\")\n"
        "  item.DataFieldIndex = 4\n"
        "  Set item = items.Add(\"\")\n"
        "  item.DataFieldIndex = 5\n"
        "  Prioritize1.PrioritizeColumns(1).Statistic = 2\n"
        "  Prioritize1.Refresh\n"
        "  Run = Prioritize1.ItemCount\n"
        "End Function\n");
    // ItemCount is the number of rows listed, not of items added: the script adds two and gets 1
    // back.
    EXPECT_EQ(vb::CLng(host.Eval("Run()")), 1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"f4"}));
}

}  // namespace
}  // namespace jxcharts::qt
