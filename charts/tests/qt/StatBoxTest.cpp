// The statistics box on the offscreen platform: its rows and columns from the definitions and the
// columns, the delta texts, highlights and tooltips, sizing, printing and persistence; and its
// column and item collections.
#include <gtest/gtest.h>

#include "../ChartTestSupport.h"
#include "QtTestSupport.h"
#include "ScatterSampleRepository.h"
#include "charts/statbox/qt/StatBox.h"
#include "platform/vb/Error.h"

namespace jxcharts::qt {
namespace {

using jxrep::jxStatProps;

// Sets up a statistics box on a small repository with two visible definitions, Average and the
// rule, and a hidden Median between them, so a refreshed grid has a header row and two data rows.
// A typical test adds columns, stores values directly in the repository's statistics, calls
// Refresh and reads the cells back from the grid model. No statistic is calculated for this
// fixture's own repository: what a test does not store stays without a value. The collection test
// at the end needs neither the box nor the repository.
class StatBoxTest : public jxcharts::testing::ChartTest {
protected:
    void SetUp() override {
        ChartTest::SetUp();
        container_.SetDisplayName("StatBox1");
        container_.Attach(box_);
        box_.InitNew();
        box_.resize(400, 200);
        repository_ = WithValues({1, 2, 3});
        repository_->Fields()->Add("Y", jxrep::jxNumeric, 8, 1);
        // The definitions are replaced before the box is given the repository, so the box starts
        // with these three.
        props_ = std::make_shared<jxStatProps>();
        props_->Add(jxrep::DST_AVERAGE, "Average", "Avg", true, jxrep::ValueType_Numeric);
        props_->Add(jxrep::DST_MEDIAN, "Median", "Med", false, jxrep::ValueType_Numeric);
        props_->Add(jxrep::DST_RULE, "Rule R&R", "Rule", true, jxrep::ValueType_Numeric);
        repository_->setStatProps(props_);
        box_.setRepository(repository_);
    }
    void TearDown() override {
        container_.Detach(box_);
        ChartTest::TearDown();
    }
    // Field and selection are looked up by their 1-based position, the statistic by its type. The
    // reference points into the repository, so a change made through it is there for the next
    // Refresh.
    jxrep::jxStatistic& Stat(int field, int selection, jxrep::jxDataStatTypeConstants type) {
        return *repository_->Fields()
                    ->Item(vb::Variant(field))
                    ->Selections()
                    ->Item(vb::Variant(selection))
                    ->Statistics()
                    ->Item(type);
    }
    // Number and display text are stored separately. std::to_string writes six decimals, 5
    // becoming "5.000000", so a delta text such as "2.50" cannot be this stored text.
    void SetStat(int field, int selection, jxrep::jxDataStatTypeConstants type, double value) {
        Stat(field, selection, type).setValue(vb::Variant(value));
        Stat(field, selection, type).setFormattedValue(vb::Variant(std::to_string(value)));
    }
    std::string Text(int row, int col) { return box_.GridControl().Model().TextMatrix(row, col); }
    jxgrid::GridModel& Model() { return box_.GridControl().Model(); }

    // Members are built in declaration order, so this one creates the application before box_, a
    // widget, is constructed. Moving it below box_ would break every test of the fixture.
    struct AppFirst {
        AppFirst() { testing::App(); }
    } app_;
    ControlContainer container_;
    StatBox box_;
    jxrep::JxRepositoryPtr repository_;
    std::shared_ptr<jxStatProps> props_;
};

TEST_F(StatBoxTest, OneRowPerVisibleDefinitionAndHeadersByType) {
    StatColumns& columns = *box_.StatColumns();
    columns.Add(1, jxStatCol_Description);
    columns.Add(1, jxStatCol_Abbreviation, jxStatColumnRight);
    // The spaces around the caption are there to be trimmed: the header is expected as "My Col".
    // The next column has no caption and shows "X" instead of a heading for its type.
    columns.Add(1, jxStatCol_Statistic, jxStatColumnLeft, "  My Col ");
    columns.Add(1, jxStatCol_Statistic, jxStatColumnCenter);
    columns.Add(1, jxStatCol_Delta);
    columns.Add(1, jxStatCol_DeltaPercent);
    box_.Refresh();
    // One header plus two visible definitions makes 3. This is an ASSERT because the cell reads
    // that follow need those rows.
    ASSERT_EQ(Model().Rows(), 3);
    EXPECT_EQ(Text(1, 0), "Average");
    EXPECT_EQ(Text(2, 0), "Rule R&R");
    EXPECT_EQ(Text(2, 1), "Rule");
    const std::vector<std::string> headers = {"Statistic", "Abbrev.", "My Col", "X", "Delta", "Delta %"};
    for (int c = 0; c < 6; ++c) EXPECT_EQ(Text(0, c), headers[c]) << c;
    EXPECT_EQ(Model().ColAlignment(1), jxgrid::gridAlignRightCenter);
    EXPECT_EQ(Model().ColAlignment(3), jxgrid::gridAlignCenterCenter);
    EXPECT_EQ(Text(1, 3), "n/a") << "a statistic without a value";
    EXPECT_EQ(columns.Item(vb::Variant(1))->StatItems()->Count(), 2);
    // The rule is the third definition but the second item, because the hidden median gets no
    // item.
    EXPECT_EQ(columns.Item(vb::Variant(1))->StatItems()->Item(vb::Variant(2))->ItemText(), "Rule R&R");

    // Clear takes the data rows away and leaves the header row, with three columns in place of the
    // six added.
    box_.Clear();
    EXPECT_EQ(Model().Rows(), 1);
    EXPECT_EQ(Model().Cols(), 3);
}

// The delta is the compare value minus the column's own, and the percentage is that delta over the
// own value: 12.5 - 10 = 2.50, and 2.5 / 10 = 25.0. An own value of zero gives "0.0" instead of a
// division. With the field at 1 decimal, the delta shows two places and the percentage one.
TEST_F(StatBoxTest, DeltaTextsAndTheirMissingCompareStatistic) {
    struct Case {
        const char* name;
        double own, compare;
        // A zero here or in the selection below means that no compare statistic is chosen, and
        // both texts become "n/a".
        int32_t compareField;
        int16_t compareSelection;
        const char* delta;
        const char* percent;
    };
    const Case cases[] = {
        {"higher", 10, 12.5, 2, 1, "2.50", "25.0"},
        {"own zero", 0, 3, 2, 1, "3.00", "0.0"},
        {"lower", 4, 3, 2, 1, "-1.00", "-25.0"},
        {"no compare field", 10, 12.5, 0, 1, "n/a", "n/a"},
        {"no compare selection", 10, 12.5, 2, 0, "n/a", "n/a"},
        {"null compare", 10, repository_->NullValue(), 2, 1, "n/a", "n/a"},
    };
    for (const Case& c : cases) {
        // Without this the columns of earlier cases would pile up, and grid columns 0 and 1 would
        // still be those of the first case.
        box_.StatColumns()->Clear();
        for (auto type : {jxStatCol_Delta, jxStatCol_DeltaPercent}) {
            StatColumnPtr column = box_.StatColumns()->Add(1, type);
            column->setCompareFieldIndex(c.compareField);
            column->setCompareSelection(c.compareSelection);
        }
        repository_->Fields()->Item(vb::Variant(1))->setDecimals(1);
        SetStat(1, 1, jxrep::DST_AVERAGE, c.own);
        // The compare value is stored even when the column's compare field or selection is 0, so
        // "n/a" in those cases comes from the zero and not from an absent value.
        SetStat(2, 1, jxrep::DST_AVERAGE, c.compare);
        box_.Refresh();
        EXPECT_EQ(Text(1, 0), c.delta) << c.name;
        EXPECT_EQ(Text(1, 1), c.percent) << c.name;
        EXPECT_EQ(Text(2, 0), "n/a") << c.name << ": the rule statistic";
    }
}

TEST_F(StatBoxTest, HighlightedStatisticHasItsColourAndItsReasonAsTooltip) {
    box_.StatColumns()->Add(1, jxStatCol_Statistic);
    SetStat(1, 1, jxrep::DST_AVERAGE, 5);
    Stat(1, 1, jxrep::DST_AVERAGE).setHighlighted(true);
    Stat(1, 1, jxrep::DST_AVERAGE).SetHighlightReason("Above the upper limit");
    // A colour unlike the expected one, so the check below can tell which of the two sources the
    // cell used.
    box_.setHighlightColor(0x123456);
    box_.show();
    box_.Refresh();
    EXPECT_EQ(Model().Format(1, 0).backColor, 0xFFFF00u) << "the colour set's, not HighlightColor";
    EXPECT_EQ(Model().Format(2, 0).backColor, 0xFFFFFFu);
    jxgrid::Grid& grid = box_.GridControl();
    // Raises the grid's own mouse event at the centre of a cell in column 0 and returns the
    // tooltip the box holds afterwards, so no real pointer is involved.
    auto hover = [&](int row) {
        const QRect cell = grid.CellRect(row, 0);
        grid.MouseMove.Raise(0, 0, cell.center().x(), cell.center().y());
        return box_.ToolTipText().toStdString();
    };
    EXPECT_EQ(hover(1), "Above the upper limit");
    EXPECT_EQ(hover(2), "");
    // Row 2 has just emptied the tooltip, so the reason is brought back first. Otherwise the next
    // move could not show that a point beyond the cells leaves the text alone.
    hover(1);
    grid.MouseMove.Raise(0, 0, 390, 190);
    EXPECT_EQ(box_.ToolTipText().toStdString(), "Above the upper limit") << "beyond the cells: unchanged";
}

// A reason is stored text (a rule's name) of the ANSI code page.
TEST_F(StatBoxTest, AReasonTooltipShowsStoredTextInTheAnsiCodePage) {
    box_.StatColumns()->Add(1, jxStatCol_Statistic);
    SetStat(1, 1, jxrep::DST_AVERAGE, 5);
    Stat(1, 1, jxrep::DST_AVERAGE).setHighlighted(true);
    // The byte FC is a u with diaeresis in the ANSI code page and is not valid UTF-8 by itself, so
    // the expected text only appears if the code page is applied. The hex escape ends at the "l";
    // a following letter from a to f would be read as part of it.
    Stat(1, 1, jxrep::DST_AVERAGE).SetHighlightReason("M\xFCller");
    box_.show();
    box_.Refresh();
    jxgrid::Grid& grid = box_.GridControl();
    const QRect cell = grid.CellRect(1, 0);
    grid.MouseMove.Raise(0, 0, cell.center().x(), cell.center().y());
    EXPECT_EQ(box_.ToolTipText(), QString::fromUtf8("M\u00fcller"));
}

TEST_F(StatBoxTest, AutoSizeModes) {
    // The first column becomes wide through its data and the second through its header alone, so
    // leaving the header out must narrow only the second.
    props_->Add(jxrep::DST_MAXVALUE, "A much longer description of a statistic", "Max", true,
                jxrep::ValueType_Numeric);
    box_.StatColumns()->Add(1, jxStatCol_Description);
    box_.StatColumns()->Add(1, jxStatCol_Abbreviation, jxStatColumnLeft,
                            "An abbreviation header that is long");
    box_.setAutoSizeType(AutoSize_ColumnData);
    box_.Refresh();
    const int description = Model().ColWidth(0), abbreviation = Model().ColWidth(1);
    EXPECT_GT(description, abbreviation / 2);
    // The widths have to differ here, or the equal widths expected of the fill mode below would
    // prove nothing.
    EXPECT_NE(description, abbreviation);
    box_.setAutoSizeType(AutoSize_ExcludeHeader);
    box_.Refresh();
    EXPECT_EQ(Model().ColWidth(0), description);
    EXPECT_LT(Model().ColWidth(1), abbreviation) << "the long header no longer counts";
    EXPECT_FALSE(box_.GridControl().ExtendLastCol());
    box_.setAutoSizeType(AutoSize_FillControl);
    box_.Refresh();
    EXPECT_EQ(Model().ColWidth(0), Model().ColWidth(1));
    // The fill mode gives both columns the larger of the two widths measured with headers
    // included, then lets the last column stretch.
    EXPECT_EQ(Model().ColWidth(0), std::max(description, abbreviation));
    EXPECT_TRUE(box_.GridControl().ExtendLastCol());
}

TEST_F(StatBoxTest, PrintedCellsKeepTheirAmpersands) {
    box_.StatColumns()->Add(1, jxStatCol_Description);
    box_.show();
    box_.Refresh();
    RecordingSurface page(metrics_, {800, 400});
    box_.PrintControl2(page, 0, 0, 800, 400);
    const DrawCall* rule = nullptr;
    for (const DrawCall& c : page.Calls())
        if (c.op == DrawOp::Text && c.text.find("Rule") != std::string::npos) rule = &c;
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->text, "Rule R&R");
    // An ampersand commonly marks the next letter as a shortcut to underline. Here it has to stay
    // in the text, and -1 stands for no underlined letter.
    EXPECT_EQ(rule->underline, -1);
    // The rule pointer refers to one of the recorded calls, so it must not be used after this.
    page.ClearCalls();
    box_.PrintControl(page, 10, 10);
    EXPECT_FALSE(page.Calls().empty());
}

TEST_F(StatBoxTest, PropertyBagKeysAndTheBorderDefault) {
    PropertyBag fresh;
    box_.Save(fresh);
    // Save writes just the values that differ from their key's default. A new box has border 0
    // against a default of 1, so that single key appears, and loading an empty bag below gives 1.
    EXPECT_EQ(fresh.Names(), std::vector<std::string>{"BorderStyle"})
        << "a new box has no border, the key's default is 3D";
    StatBox restored;
    container_.Attach(restored);
    restored.Load(PropertyBag());
    EXPECT_EQ(restored.BorderStyle(), 1);
    box_.setHighlightColor(0x00FF00);
    box_.setAutoSizeType(AutoSize_FillControl);
    EXPECT_EQ(container_.ChangedProperties().back(), "AutoSizeType");
    PropertyBag bag;
    box_.Save(bag);
    // The stored key is spelled "HighLightColor", unlike the property's name. Changing the
    // spelling would stop bags saved earlier from restoring the colour.
    EXPECT_EQ(bag.Names(), (std::vector<std::string>{"BorderStyle", "HighLightColor", "AutoSizeType"}));
    restored.Load(bag);
    EXPECT_EQ(restored.HighlightColor(), 0x00FF00);
    EXPECT_EQ(restored.BorderStyle(), 0);
    // The container outlives this local box, so the box is detached before it goes out of scope.
    container_.Detach(restored);
}

TEST(StatColumns, AddDefaultsAndCollectionErrors) {
    StatColumns columns;
    StatColumnPtr column = columns.Add(3, jxStatCol_Statistic);
    EXPECT_EQ(column->Caption(), "");
    EXPECT_EQ(column->FieldIndex(), 3);
    EXPECT_EQ(column->Selection(), 1);
    EXPECT_EQ(column->CompareFieldIndex(), 0);
    EXPECT_EQ(column->CompareSelection(), 0);
    EXPECT_EQ(column->Alignment(), jxStatColumnLeft);
    // A column made on its own starts at field 1, while Add stores the field it is given.
    EXPECT_EQ(StatColumn().FieldIndex(), 1);
    EXPECT_EQ(column->StatItems(), column->StatItems()) << "created once";

    StatItems& items = *column->StatItems();
    items.Add("a", "1", false);
    items.Add("b", "2", false);
    // Held beyond the collection's own life with it, to check after Clear that the item still
    // exists.
    const StatItemPtr keyed = items.Add("c", "3", true, "k");
    struct Case {
        const char* name;
        std::function<void()> call;
        int32_t number;
    };
    // The key "K" clashes with "k", so keys ignore case. With three items the valid positions are
    // 1 to 3, which makes 0 and 4 the nearest bad ones.
    const Case cases[] = {
        {"duplicate key", [&] { items.Add("d", "4", false, "K"); }, 457},
        {"position 0", [&] { items.Item(vb::Variant(0)); }, 9},
        {"past the end", [&] { items.Item(vb::Variant(4)); }, 9},
        {"missing key", [&] { items.Remove(vb::Variant("nope")); }, 5},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.name;
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.Number(), c.number) << c.name;
        }
    }
    // Still three: the refused Add stored nothing and the refused Remove took nothing away.
    EXPECT_EQ(items.Count(), 3);
    EXPECT_EQ(items.Item(vb::Variant("K")), keyed);
    items.Remove(vb::Variant(1));
    // Later items move up after a removal, so the second becomes position 1. Key() returns Add's
    // first argument, whereas lookup by name uses the optional fourth one.
    EXPECT_EQ(items.Item(vb::Variant(1))->Key(), "b");
    items.Clear();
    EXPECT_EQ(items.Count(), 0);
    EXPECT_EQ(keyed->ItemText(), "3") << "still usable by its holder";
}

TEST_F(StatBoxTest, ScreenshotOfTheSampleApplication) {
    testing::SampleRepository sample;
    const int16_t diameter = sample.Field("Diameter");
    ASSERT_GT(diameter, 0);
    // Both selections are calculated because the delta column below sets selection 1, the default,
    // against selection 2 of the same field.
    for (int16_t s : {1, 2}) sample.Repository()->CalcStatistics(diameter, s);
    box_.setRepository(sample.Repository());
    StatColumns& columns = *box_.StatColumns();
    columns.Add(diameter, jxStatCol_Description);
    columns.Add(diameter, jxStatCol_Abbreviation);
    columns.Add(diameter, jxStatCol_Statistic, jxStatColumnRight);
    StatColumnPtr delta = columns.Add(diameter, jxStatCol_Delta, jxStatColumnRight);
    delta->setCompareFieldIndex(diameter);
    delta->setCompareSelection(2);
    box_.setAutoSizeType(AutoSize_ColumnData);
    box_.resize(460, 360);
    box_.show();
    box_.Refresh();
    jxtesting::Screenshot(box_, "stat_box_sample.png");
}

}  // namespace
}  // namespace jxcharts::qt
