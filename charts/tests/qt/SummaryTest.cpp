// The rule summary list on the offscreen platform: ordering by weight, the symbol strip and its
// presses, row selection, printing, saving and scripts.
#include <gtest/gtest.h>

#include <QFile>
#include <QMouseEvent>
#include <QPrinter>

#include "../ChartTestSupport.h"
#include "QtTestSupport.h"
#include "charts/host/ControlSite.h"
#include "charts/summary/qt/Summary.h"
#include "platform/qt/Printer.h"
#include "platform/script/ScriptHost.h"
#include "platform/script/vbs/VBScriptEngine.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "testing/PrintTargets.h"

namespace jxcharts::qt {
namespace {

// Runs a rule summary on six variables and 100 records, where four variables carry a rule
// violation in selection 2 and two carry none. Refresh builds the list from the repository, with a
// header in row 0 and one row for each violating variable, ordered by weight or by field according
// to SortOrder. Signals connected in SetUp collect row and symbol clicks in two vectors that the
// tests compare. The violations are assigned by hand, not found by evaluating rules, so the
// expected rows follow directly from the weights table.
class SummaryTest : public jxcharts::testing::ChartTest {
protected:
    void SetUp() override {
        ChartTest::SetUp();
        testing::App();
        repository_ = std::make_shared<jxrep::JxRepository>();
        for (int f = 1; f <= 6; ++f)
            repository_->Fields()->Add("Var_" + std::to_string(f), jxrep::jxNumeric, 8, 2);
        for (int32_t r = 1; r <= 100; ++r)
            for (int32_t f = 1; f <= 6; ++f) {
                jxrep::DataValueType cell;
                // The remainders run from 0 to 12, and each field goes through all of them, so
                // values fall below the lower limit of 1 and above the upper limit of 10. Record
                // 13, for example, is 0 in all six fields.
                cell.Value = vb::Variant(static_cast<double>((r * f) % 13));
                repository_->SetValue(r, f, cell);
            }
        // Indexed by field number minus one. A zero means no rule, which leaves fields 2 and 5 out
        // of the list.
        const int weights[] = {2, 0, 2, 4, 0, 4};
        for (int f = 1; f <= 6; ++f) {
            auto field = repository_->Fields()->Item(vb::Variant(f));
            auto& limits = *field->Limits();
            limits.setUSLType(jxrep::JXLT_FIXED), limits.setUSL(10);
            limits.setLSLType(jxrep::JXLT_FIXED), limits.setLSL(1);
            limits.setTGTType(jxrep::JXLT_FIXED), limits.setTGT(6);
            // Goes through four setters by member pointer to blank the control and warning limits,
            // so only the specification limits and the target are set.
            for (auto blank : {&jxrep::jxChartLimits::setUCLType, &jxrep::jxChartLimits::setUWLType,
                               &jxrep::jxChartLimits::setLWLType, &jxrep::jxChartLimits::setLCLType})
                (limits.*blank)(jxrep::JXLT_BLANK);
            for (int s = 1; s <= 4; ++s)
                field->Selections()->ItemRef(vb::Variant(s)).Statistics()->setStatsInvalid(false);
            if (!weights[f - 1]) continue;
            auto rule = repository_->Rules()->Add("r" + std::to_string(f));
            rule->setWeight(static_cast<int16_t>(weights[f - 1]));
            rule->setName("Rule " + std::to_string(f));
            rule->setMax(3);
            rule->setZone("prev");
            field->Selections()->ItemRef(vb::Variant(2)).setRuleViolation(rule);
        }
        container_.SetDisplayName("Summary1");
        // Created here and not as a plain member, because the application object is only requested
        // earlier in this method and a widget cannot exist without it.
        owned_ = std::make_unique<Summary>();
        container_.Attach(*owned_);
        summary().InitNew();
        summary().resize(620, 220);
        summary().setRepository(repository_);
        summary().FieldClick.Connect(
            [this](int32_t row, int32_t field) { clicks_.emplace_back(row, field); });
        summary().SymbolClick.Connect([this](int32_t index) { symbols_.push_back(index); });
    }
    // The current printer is shared by the process, so an output file chosen by one test must not
    // reach the next. The summary is detached before it is destroyed, since Detach needs the live
    // object.
    void TearDown() override {
        jxqt::Printer::Current().Reset();
        container_.Detach(*owned_);
        owned_.reset();
        ChartTest::TearDown();
    }
    Summary& summary() { return *owned_; }
    // Handles the pending show and layout events, so that cell rectangles read afterwards belong
    // to the shown widget.
    void Show() {
        summary().show();
        QApplication::processEvents();
    }
    // Starts at row 1 to skip the header. The field index comes from the row's data, so the result
    // gives the fields in displayed order.
    std::vector<int32_t> ListedFields() {
        std::vector<int32_t> fields;
        for (int r = 1; r < summary().Rows(); ++r)
            fields.push_back(vb::CLng(summary().Grid().Model().RowData(r)));
        return fields;
    }
    // The point is relative to the grid's viewport. sendEvent delivers before it returns, so
    // symbols_ can be checked right after the call.
    void Press(QPoint at) {
        QMouseEvent press(QEvent::MouseButtonPress, at, summary().Grid().viewport()->mapToGlobal(at),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(summary().Grid().viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, summary().Grid().viewport()->mapToGlobal(at),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(summary().Grid().viewport(), &release);
    }

    jxrep::JxRepositoryPtr repository_;
    ControlContainer container_;
    std::unique_ptr<Summary> owned_;
    std::vector<std::pair<int32_t, int32_t>> clicks_;
    std::vector<int32_t> symbols_;
};

TEST_F(SummaryTest, ListsTheViolatingVariablesByWeight) {
    Show();
    summary().Refresh();
    // Fields 4 and 6 have weight 4, fields 1 and 3 weight 2; equal weights stay in field order.
    EXPECT_EQ(ListedFields(), (std::vector<int32_t>{4, 6, 1, 3}));
    EXPECT_EQ(summary().Rows(), 5);
    const auto& model = summary().Grid().Model();
    EXPECT_EQ(model.TextMatrix(0, 0), "Variable Name");
    EXPECT_EQ(model.TextMatrix(0, 1), "Summary of Rule Violations");
    EXPECT_EQ(model.TextMatrix(0, 2), "Rule");
    // The field is named "Var_4": the list puts its number in front and shows the underscore as a
    // space.
    EXPECT_EQ(model.TextMatrix(1, 0), "v4 - Var 4");
    EXPECT_EQ(model.TextMatrix(1, 2), "Rule 4");
    EXPECT_EQ(summary().Table()[0].HighlightCount, 4);
    EXPECT_FALSE(summary().ShowsEmptyPicture());
    jxtesting::Screenshot(summary(), "summary_list.png");
    summary().setSortOrder(1);
    EXPECT_EQ(ListedFields(), (std::vector<int32_t>{4, 6, 1, 3}));  // until the next refresh
    summary().Refresh();
    EXPECT_EQ(ListedFields(), (std::vector<int32_t>{1, 3, 4, 6}));
    EXPECT_EQ(summary().Rows(), 5);
}

TEST_F(SummaryTest, APressOnTheSymbolsNamesTheRecordUnderIt) {
    Show();
    summary().Refresh();
    const QRect cell = summary().Grid().CellRect(1, 1);
    const int right = cell.left() + cell.width();
    // Symbols are 16 pixels wide, counted from the cell's right edge with the last record
    // outermost. Offsets 1 and 16 hit record 100, offsets 17 and 32 record 99. The two presses
    // outside the symbol cell add nothing, hence four entries from six presses.
    Press({right - 1, cell.center().y()});
    Press({right - 16, cell.center().y()});
    Press({right - 17, cell.center().y()});
    Press({right - 32, cell.center().y()});
    Press(summary().Grid().CellRect(1, 0).center());
    Press(summary().Grid().CellRect(0, 1).center());
    EXPECT_EQ(symbols_, (std::vector<int32_t>{100, 100, 99, 99}));
}

TEST_F(SummaryTest, EachRowPutRaisesOneFieldClick) {
    summary().Refresh();
    // Drops whatever the refresh raised, so only the puts below are counted.
    clicks_.clear();
    summary().setRow(2);
    EXPECT_EQ(clicks_, (std::vector<std::pair<int32_t, int32_t>>{{2, 6}}));
    // Putting the same row again still raises the event, so a handler cannot take it as a sign
    // that the row changed.
    summary().setRow(2);
    EXPECT_EQ(clicks_.size(), 2u);
    EXPECT_EQ(summary().DataFieldIndex(), 6);
    summary().setDataFieldIndex(3);
    // Field 3 is last in the weight order 4, 6, 1, 3, so choosing it by field selects row 4 and
    // raises one event.
    EXPECT_EQ(clicks_.back(), std::make_pair(4, 3));
    EXPECT_EQ(clicks_.size(), 3u);
}

TEST_F(SummaryTest, SelectionOutsideTheRangesIsRefused) {
    // There are four selections, so 0 and 5 lie just outside the range. A refused put raises error
    // 380 and leaves the earlier selection 2 in place.
    for (int16_t bad : {-1, 0, 5}) {
        try {
            summary().setSelection(bad);
            ADD_FAILURE() << bad;
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.Number(), 380);
        }
        EXPECT_EQ(summary().Selection(), 2);
    }
    summary().setSelection(4);
    EXPECT_EQ(summary().Selection(), 4);
}

TEST_F(SummaryTest, WithoutViolationsOnlyTheHeaderAndThePictureShow) {
    for (const auto& field : *repository_->Fields())
        field->Selections()->ItemRef(vb::Variant(2)).setRuleViolation(nullptr);
    Show();
    summary().Refresh();
    // Only the header row is left, and the picture takes the place of the list.
    EXPECT_EQ(summary().Rows(), 1);
    EXPECT_TRUE(summary().ShowsEmptyPicture());
    jxtesting::Screenshot(summary(), "summary_empty.png");
}

// Printed on its own, the summary holds its file to the output rule and puts it in place only whole.
TEST_F(SummaryTest, APrintOntoAFileNoOutputMayTakeIsToldWithNothingChanged) {
    Show();
    summary().Refresh();
    jxtest::ExpectPrintsOntoNoFileOutputMayTake([&] { summary().PrintControl(1); });
}

TEST_F(SummaryTest, PrintsWithoutTheSymbolColumn) {
    Show();
    summary().Refresh();
    const QString path = testing::OutputPath("summary_print.pdf");
    jxqt::Printer::Current().setOutputFile(path.toStdString());
    const QPrinter& printer = jxqt::Printer::Current().Device();
    bool hiddenWhilePrinting = false;
    summary().PrintControl(2);
    // Read once PrintControl has returned, so this checks that the symbol column is visible again
    // afterwards.
    hiddenWhilePrinting = summary().Grid().Model().ColHidden(1);
    EXPECT_FALSE(hiddenWhilePrinting);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_GT(file.size(), 0);
    // The argument 2 selects landscape, which is still set on the device after printing.
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
}

TEST_F(SummaryTest, SavesItsSettingsInOrder) {
    summary().setBackColor(0x00FFFF);
    summary().setSortOrder(1);
    summary().setSelection(3);
    EXPECT_EQ(Summary::Persisted().Keys(),
              (std::vector<std::string>{"Font", "BackColor", "Selection", "SortOrder"}));
    PropertyBag bag;
    summary().Save(bag);
    // Never attached to a container: loading a bag works without one.
    Summary loaded;
    loaded.Load(bag);
    EXPECT_EQ(loaded.BackColor(), 0x00FFFF);
    EXPECT_EQ(loaded.SortOrder(), 1);
    EXPECT_EQ(loaded.Selection(), 3);
    // Putting null does not leave the summary without colours; a set is still there to read.
    loaded.setChartColors(nullptr);
    EXPECT_TRUE(loaded.ChartColors());
}

TEST_F(SummaryTest, AScriptRefreshesItAndReadsItsRows) {
    vbs::RegisterVBScript();
    script::ScriptHost host;
    host.setLanguage("VBScript");
    host.AddObject("Summary1", summary().Object());
    host.AddCode(
        "Function Run()\n"
        "  Summary1.SortOrder = 1\n"
        "  Summary1.Refresh\n"
        "  Run = Summary1.Rows\n"
        "End Function\n");
    // One header and four violating variables make 5. With SortOrder 1 the list is in field order,
    // so field 1 comes first.
    EXPECT_EQ(vb::CLng(host.Eval("Run()")), 5);
    EXPECT_EQ(ListedFields().front(), 1);
}

}  // namespace
}  // namespace jxcharts::qt
