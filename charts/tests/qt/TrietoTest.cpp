// The Trieto list on the offscreen platform: the breakdown grid, its header sort, value tracking,
// show/hide filters, the copied report, printing and scripts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPrinter>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "../ChartTestSupport.h"
#include "QtTestSupport.h"
#include "ScatterSampleRepository.h"
#include "charts/host/ControlSite.h"
#include "charts/trieto/qt/Trieto.h"
#include "platform/qt/Clipboard.h"
#include "platform/qt/Printer.h"
#include "platform/script/ScriptHost.h"
#include "platform/script/vbs/VBScriptEngine.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "testing/PrintTargets.h"

namespace jxcharts::qt {
namespace {

// Drives one breakdown list over a small repository and reads back its grid, events, clipboard
// text and files. SetUp stores three records an hour apart, attaches the list to a container and
// sets its repository and field; the fixture's tests then call Refresh before they look at rows.
// Grid row 0 is the header, row 1 the combined totals, and the values start at row 2. ValueChanged
// appends to values_, which the fixture shares with its tests.
constexpr double kDay = 46000;

// Records and fields count from 1: Date is 1, Time 2, Defect_Type 3 and Units 4. SetUp leaves
// Units unfilled, so a test that needs amounts stores them itself.
class TrietoTest : public jxcharts::testing::ChartTest {
protected:
    void SetUp() override {
        ChartTest::SetUp();
        testing::App();
        repository_ = std::make_shared<jxrep::JxRepository>();
        repository_->Fields()->Add("Date", jxrep::jxDateTime, 10, 0);
        repository_->Fields()->Add("Time", jxrep::jxText, 8, 0);
        repository_->Fields()->Add("Defect_Type", jxrep::jxText, 10, 0);
        repository_->Fields()->Add("Units", jxrep::jxNumeric, 8, 0);
        repository_->setDateFormat("DD-MM-YYYY");
        const char* defects[] = {"A", "B", "A"};
        for (int32_t r = 1; r <= 3; ++r) {
            // A day is 1.0, so each record is 1/24 later than the one before: 0:00, 1:00 and 2:00.
            // The mean times expected in the grid rest on these gaps.
            Store(r, 1, vb::Variant(vb::Date{kDay + (r - 1) / 24.0}));
            Store(r, 2, vb::Variant(std::string("08:00")));
            Store(r, 3, vb::Variant(std::string(defects[r - 1])));
        }
        container_.SetDisplayName("Trieto1");
        container_.Attach(trieto_);
        trieto_.InitNew();
        trieto_.resize(520, 200);
        trieto_.setRepository(repository_);
        trieto_.setDataFieldIndex(3);
        trieto_.setShowPercents(true);
        trieto_.ValueChanged.Connect([this](const vb::Variant& v) { values_.push_back(vb::CStr(v)); });
    }
    // Runs while the members are initialised, before SetUp. A widget needs the application to
    // exist first, so App() has to be called here as well.
    Trieto& Make() {
        testing::App();
        owned_ = std::make_unique<Trieto>();
        return *owned_;
    }
    // The current printer is shared beyond this fixture, so an output file set by one test is
    // cleared here. The list is detached while it still exists; after owned_ is reset, trieto_
    // refers to nothing and must not be used.
    void TearDown() override {
        jxqt::Printer::Current().Reset();
        container_.Detach(trieto_);
        owned_.reset();
        ChartTest::TearDown();
    }
    void Store(int32_t row, int32_t column, const vb::Variant& value) {
        jxrep::DataValueType cell;
        cell.Value = value;
        repository_->SetValue(row, column, cell);
    }
    // Events are processed so that the show and layout work is done before a test measures or
    // clicks anything.
    void Show() {
        trieto_.show();
        QApplication::processEvents();
    }
    // Gives the raw cell texts, with the padding blanks the grid keeps around them.
    std::vector<std::string> Row(int r) {
        std::vector<std::string> texts;
        for (int c = 0; c < 5; ++c) texts.push_back(trieto_.Grid().Model().TextMatrix(r, c));
        return texts;
    }
    // QRect::right() is the last pixel inside the cell, so the 1 is added to measure from the
    // outer edge. With fromRight 6, a cell spanning x 0 to 99 gives 94.
    QPoint HeaderPoint(int col, int fromRight) {
        const QRect cell = trieto_.Grid().CellRect(0, col);
        return {cell.right() + 1 - fromRight, cell.center().y()};
    }

    jxrep::JxRepositoryPtr repository_;
    ControlContainer container_;
    std::unique_ptr<Trieto> owned_;
    // Must stay below owned_: members are initialised in the order they are declared, and Make()
    // assigns to owned_, which has to be constructed by then.
    Trieto& trieto_ = Make();
    std::vector<std::string> values_;
};

// The defects are A, B, A, so A has 2 of 3 records (66.7%) and B 1 of 3 (33.3%). The two A records
// lie two hours apart, which gives A its 2h00m.
TEST_F(TrietoTest, RefreshWritesTheBreakdownAndCopiesItsReport) {
    Show();
    trieto_.Refresh();
    EXPECT_EQ(Row(0), (std::vector<std::string>{"Defect Type", "Frequency", "", "", "MCTBE "}));
    EXPECT_EQ(Row(1),
              (std::vector<std::string>{"        Combined Totals ", " 3   (100.0%) ", "", "", " 1h00m"}));
    EXPECT_EQ(Row(2), (std::vector<std::string>{"A", " 2   (66.7%) ", "", "", " 2h00m"}));
    EXPECT_EQ(Row(3), (std::vector<std::string>{"B", " 1   (33.3%) ", "", "", " 2h00m"}));
    const auto& model = trieto_.Grid().Model();
    // The bar is measured against the most frequent value, not the total: A with 2 fills 100, and
    // B with 1 fills 50, although their texts say 66.7% and 33.3%.
    EXPECT_DOUBLE_EQ(model.Format(2, 1).floodPercent, 100);
    EXPECT_DOUBLE_EQ(model.Format(3, 1).floodPercent, 50);
    EXPECT_EQ(model.Format(0, 1).backColor, static_cast<uint32_t>(kTrietoBarColor));
    EXPECT_EQ(trieto_.FrequencyBox().text(), "Frequency");
    EXPECT_EQ(trieto_.FieldList(2).itemText(0), "None");
    EXPECT_EQ(trieto_.FieldList(1).currentText(), "Defect Type");
    EXPECT_FALSE(trieto_.Loading());
    trieto_.CopyReport();
    // The report drops the padding around each cell, keeps empty columns as bare tabs and ends
    // every row, the last one too, with CR LF.
    EXPECT_EQ(jxqt::ClipboardText(),
              "Defect Type\tFrequency\t\t\tMCTBE\r\nCombined Totals\t3   (100.0%)\t\t\t1h00m\r\n"
              "A\t2   (66.7%)\t\t\t2h00m\r\nB\t1   (33.3%)\t\t\t2h00m\r\n");
    EXPECT_TRUE(trieto_.grab().toImage().save(testing::OutputPath("trieto_breakdown.png")));
}

// The variable's list stands in the first header cell: that column is wide enough for the chosen
// field's name, however short the values below it are.
TEST_F(TrietoTest, TheVariableListShowsTheChosenFieldWhole) {
    const auto repository = std::make_shared<jxrep::JxRepository>();
    repository->Fields()->Add("Date", jxrep::jxDateTime, 10, 0);
    repository->Fields()->Add("Time", jxrep::jxText, 8, 0);
    repository->Fields()->Add("Defect_Type", jxrep::jxText, 10, 0);
    repository->Fields()->Add("Surface_Defect_Category", jxrep::jxText, 10, 0);
    repository->setDateFormat("DD-MM-YYYY");
    for (int32_t r = 1; r <= 2; ++r) {
        for (const auto& [column, value] :
             {std::pair{1, vb::Variant(vb::Date{kDay + r / 24.0})},
              std::pair{2, vb::Variant(std::string("08:00"))}, std::pair{3, vb::Variant(std::string("A"))},
              std::pair{4, vb::Variant(std::string("B"))}}) {
            jxrep::DataValueType cell;
            cell.Value = value;
            repository->SetValue(r, column, cell);
        }
    }
    trieto_.setRepository(repository);
    // Both fields hold one-letter values, so only the field name can make the column wide. The
    // longer name comes second, which means the column has to grow on a Refresh.
    for (const int32_t field : {3, 4}) {
        trieto_.setDataFieldIndex(field);
        Show();
        trieto_.Refresh();
        // Lets pending layout work finish before the list's size is read.
        QApplication::processEvents();
        QComboBox& list = trieto_.FieldList(1);
        ASSERT_TRUE(list.isVisible());
        QStyleOptionComboBox option;
        option.initFrom(&list);
        // The style's edit field leaves out the frame and the arrow, so this is the room the text
        // really has. The list's full width would let a clipped name pass.
        const QRect text =
            list.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &list);
        EXPECT_LE(list.fontMetrics().horizontalAdvance(list.currentText()), text.width())
            << list.currentText().toStdString();
        EXPECT_TRUE(trieto_.rect().contains(list.geometry())) << list.currentText().toStdString();
    }
    EXPECT_TRUE(trieto_.grab().toImage().save(testing::OutputPath("trieto_long_field.png")));
}

// Row 2 reports A and the totals row reports an empty value. The header row reports nothing, so
// two entries come from three moves and Value stays empty.
TEST_F(TrietoTest, EnteringRowsReportsTheirValues) {
    Show();
    trieto_.Refresh();
    values_.clear();
    trieto_.Grid().SetRow(2);
    trieto_.Grid().SetRow(1);
    trieto_.Grid().SetRow(0);
    EXPECT_EQ(values_, (std::vector<std::string>{"A", ""}));
    EXPECT_EQ(vb::CStr(trieto_.Value()), "");
}

// The list starts out sorted by column 1, the frequency. A click 60 pixels in from the right edge
// of a header misses the arrow, and one 6 pixels in hits it.
TEST_F(TrietoTest, OnlyTheArrowPartOfTheFirstFourHeadersSorts) {
    Show();
    trieto_.Refresh();
    trieto_.ClickGridAt(HeaderPoint(0, 60));  // left of the arrow
    EXPECT_EQ(trieto_.SortColumn(), 1);
    trieto_.ClickGridAt(HeaderPoint(4, 4));  // the mean-time column never sorts
    EXPECT_EQ(trieto_.SortColumn(), 1);
    trieto_.ClickGridAt(HeaderPoint(0, 6));
    EXPECT_EQ(trieto_.SortColumn(), 0);
    EXPECT_EQ(trieto_.SortOrder(), 0);  // a new column keeps the order
    // Order 0 puts B before A, so it runs downwards. The second click on the same arrow turns it
    // to 1 and brings A to the top.
    EXPECT_EQ(Row(2)[0], "B");
    trieto_.ClickGridAt(HeaderPoint(0, 6));
    EXPECT_EQ(trieto_.SortOrder(), 1);
    EXPECT_EQ(Row(2)[0], "A");
    EXPECT_EQ(trieto_.Grid().Model().Format(0, 0).backColor, static_cast<uint32_t>(kTrietoBarColor));
}

// Adds a fourth record with an empty defect and widens the range to records 1 to 4, so that the
// blank value gets a row of its own.
TEST_F(TrietoTest, TheFilterMenuSendsTheValueOfItsRow) {
    Store(4, 1, vb::Variant(vb::Date{kDay + 0.5}));
    Store(4, 3, vb::Variant(std::string()));
    SetTib(*repository_, 2, 1, 4);
    Show();
    trieto_.Refresh();
    std::vector<std::tuple<int32_t, std::string, bool>> filters;
    trieto_.Filter.Connect([&](int32_t field, const vb::Variant& value, bool include) {
        filters.emplace_back(field, vb::CStr(value), include);
    });
    // B and the blank value both occur once, and a tie in frequency fixes no order between rows 3
    // and 4. The test therefore looks for the row.
    const int blank = Row(4)[0] == "<<< Blank >>>" ? 4 : 3;
    ASSERT_EQ(Row(blank)[0], "<<< Blank >>>");
    // The totals stand for no single value, so the same click that opens the menu on a value row
    // must not open it here.
    const QRect totals = trieto_.Grid().CellRect(1, 0);
    trieto_.ClickGridAt(totals.center(), 2);
    EXPECT_FALSE(trieto_.FilterMenu().isVisible());
    trieto_.ClickGridAt(trieto_.Grid().CellRect(blank, 0).center(), 2);
    EXPECT_TRUE(trieto_.FilterMenu().isVisible());
    EXPECT_EQ(trieto_.HideFilterAction().text(), "Hide Defect Type <<< Blank >>>");
    EXPECT_TRUE(trieto_.grab().toImage().save(testing::OutputPath("trieto_filter_menu.png")));
    EXPECT_TRUE(
        trieto_.FilterMenu().grab().toImage().save(testing::OutputPath("trieto_filter_menu_popup.png")));
    trieto_.FilterMenu().hide();
    // Triggered after the menu is hidden: the action still has to act on the row that was clicked.
    trieto_.HideFilterAction().trigger();
    trieto_.Grid().SetRow(2);
    trieto_.ShowFilterAction().trigger();
    ASSERT_EQ(filters.size(), 2u);
    // The handler gets the stored empty text, not the "<<< Blank >>>" shown in the grid, together
    // with the field number 3. The flag is false for hide and true for show.
    EXPECT_EQ(filters[0], std::make_tuple(3, std::string(), false));
    EXPECT_EQ(filters[1], std::make_tuple(3, std::string("A"), true));
}

// The first Refresh makes trieto_ the live list, so it has to come before the second list tries.
// The refusal is raised by Refresh; creating the second list and setting its properties goes
// through.
TEST_F(TrietoTest, ASecondLiveListIsRefusedAndErrorsEndTheLoading) {
    trieto_.Refresh();
    Trieto second;
    second.setRepository(repository_);
    second.setDataFieldIndex(3);
    try {
        second.Refresh();
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), 429);
        EXPECT_EQ(e.Description(), "Cannot have multiple instances of this class");
    }
    Store(1, 4, vb::Variant(9.0e14));
    Store(2, 4, vb::Variant(9.0e14));
    trieto_.setAttrUnits(4);
    EXPECT_THROW(trieto_.Refresh(), vb::Error);
    // A Refresh that throws must still end the loading state, or the list would go on reporting
    // that it is loading.
    EXPECT_FALSE(trieto_.Loading());
}

// The keys are compared as a vector, so their order counts as well as their names. The loaded list
// is not refreshed, and so can exist beside trieto_.
TEST_F(TrietoTest, SavedStateKeepsItsOrderAndDefaults) {
    PropertyBag bag;
    trieto_.setBarColor(0x123456);
    trieto_.setAttrDowntime(5);
    trieto_.setAttrWeight(2);
    trieto_.Save(bag);
    EXPECT_EQ(
        Trieto::Persisted().Keys(),
        (std::vector<std::string>{"Enabled", "BorderStyle", "Font", "DataFieldIndex", "BarColor", "ForeColor",
                                  "BackColor", "AttrUnits", "AttrWeight", "ShowPercents"}));
    Trieto loaded;
    loaded.Load(bag);
    EXPECT_EQ(loaded.BarColor(), 0x123456);
    EXPECT_EQ(loaded.AttrWeight(), 2);
    // AttrDowntime is not among the saved keys, so the 5 set above is lost and the loaded list has
    // its default of 0. AttrWeight is a key and comes back as 2.
    EXPECT_EQ(loaded.AttrDowntime(), 0);
    EXPECT_TRUE(loaded.ShowPercents());
    EXPECT_EQ(loaded.DataFieldIndex(), 3);
}

TEST_F(TrietoTest, PrintsToAPdfUnderItsName) {
    Show();
    trieto_.Refresh();
    const QString path = testing::OutputPath("trieto_report.pdf");
    // Has to be set before PrintReport, so that the pages go to this file.
    jxqt::Printer::Current().setOutputFile(path.toStdString());
    const QPrinter& printer = jxqt::Printer::Current().Device();
    // The 2 gives a landscape page, and the last argument becomes the document name.
    trieto_.PrintReport(false, 2, "Defects");
    EXPECT_EQ(printer.docName(), "Defects");
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_GT(file.size(), 0);
    // Printing must leave the grid stretching its last column on screen, as it does before.
    EXPECT_TRUE(trieto_.Grid().ExtendLastCol());
}

// Printed on its own, outside the viewer's print, the report holds its file to the output rule and
// puts it in place only whole.
TEST_F(TrietoTest, APrintOntoAFileNoOutputMayTakeIsToldWithNothingChanged) {
    Show();
    trieto_.Refresh();
    jxtest::ExpectPrintsOntoNoFileOutputMayTake([&] { trieto_.PrintReport(false, 1, "Defects"); });
    // The same holds after a refused print: leaving early may not skip putting the grid's setting
    // back.
    EXPECT_TRUE(trieto_.Grid().ExtendLastCol());
}

TEST_F(TrietoTest, AScriptRefreshesItAndReadsItsValue) {
    // The engine must be registered before setLanguage asks for it by name.
    vbs::RegisterVBScript();
    script::ScriptHost host;
    host.setLanguage("VBScript");
    // The name given here is what ties Trieto1_ValueChanged in the script to the list's event.
    host.AddObject("Trieto1", trieto_.Object());
    host.AddCode(
        "Dim heard\n"
        "Sub Trieto1_ValueChanged(NewValue)\n"
        "  heard = heard & \"[\" & NewValue & \"]\"\n"
        "End Sub\n"
        "Function Run()\n"
        "  Trieto1.DataFieldIndex = 3\n"
        "  Trieto1.Refresh\n"
        "  Run = \"<\" & Trieto1.Value & \">\"\n"
        "End Function\n");
    EXPECT_EQ(vb::CStr(host.Eval("Run()")), "<>");
    trieto_.Grid().SetRow(2);
    EXPECT_EQ(vb::CStr(host.Eval("Trieto1.Value")), "A");
    // The brackets make an empty value visible. Run() leads to one report of an empty value, and
    // entering row 2 adds A.
    EXPECT_EQ(vb::CStr(host.Eval("heard")), "[][A]");
}

TEST(TrietoSample, BreaksTheSampleApplicationDown) {
    testing::App();
    testing::SampleRepository sample;
    const jxrep::JxRepositoryPtr& repository = sample.Repository();
    ASSERT_GT(repository->RecordCount(), 0);
    int32_t field = 0;
    // Takes the first text field and stops there; field stays 0 if there is none, which the next
    // check catches.
    for (int32_t i = 1; i <= repository->Fields()->Count() && !field; ++i)
        if (repository->Fields()->Item(vb::Variant(i))->FieldType() == jxrep::jxText) field = i;
    ASSERT_GT(field, 0);
    ControlContainer container;
    Trieto trieto;
    container.Attach(trieto);
    trieto.InitNew();
    trieto.resize(640, 300);
    trieto.setRepository(repository);
    trieto.setDataFieldIndex(field);
    trieto.setShowPercents(true);
    trieto.show();
    trieto.Refresh();
    // Three rows are the header, the totals and at least one value.
    EXPECT_GE(trieto.Grid().Model().Rows(), 3);
    EXPECT_TRUE(trieto.grab().toImage().save(testing::OutputPath("trieto_sample.png")));
    // The list is declared after the container and so is destroyed before it, which is why it is
    // detached while both exist.
    container.Detach(trieto);
}

}  // namespace
}  // namespace jxcharts::qt
