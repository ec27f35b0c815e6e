/*
 * Tests the breakdown of a field's values into counted groups with shares, bars and mean times
 * between records, and the text helpers that format them. ReadBreakdown fills a Pareto list from
 * the repository and returns the times; BreakdownRows turns the list and those times into rows of
 * cells, with a heading first and the combined totals second. The fixture's Texts runs both steps
 * in that order and keeps the rows and the elapsed minutes for closer checks. ReportText joins
 * such texts for export.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "ChartTestSupport.h"
#include "charts/trieto/TrietoBreakdown.h"
#include "charts/trieto/TrietoText.h"
#include "platform/vb/Error.h"

namespace jxcharts {
namespace {

constexpr double kDay = 46000;  // a day number; records follow it by minutes

class TrietoBreakdownTest : public testing::ChartTest {
protected:
    void SetUp() override {
        ChartTest::SetUp();
        NewRepository();
    }
    // Also called in the middle of a test to start again with no records. It resets the field
    // index and the percent switch, while the other members of fields_ keep what the test has set.
    void NewRepository() {
        repository_ = std::make_shared<jxrep::JxRepository>();
        repository_->Fields()->Add("Date", jxrep::jxDateTime, 10, 0);
        repository_->Fields()->Add("Time", jxrep::jxText, 8, 0);
        repository_->Fields()->Add("Defect_Type", jxrep::jxText, 10, 0);
        repository_->Fields()->Add("Bore", jxrep::jxNumeric, 6, 0);
        repository_->Fields()->Add("Down", jxrep::jxNumeric, 6, 2);
        fields_.DataFieldIndex = 3;
        fields_.ShowPercents = true;
    }
    void AddRecord(double minute, const std::string& defect, const vb::Variant& bore = {},
                   const vb::Variant& down = {}) {
        // The row number is taken once, before the first Store adds the record, so that the five
        // cells land on the same row.
        const int32_t row = repository_->RecordCount() + 1;
        // A day has 1440 minutes, so minute 60 is stored as kDay + 0.041666.
        Store(row, 1, vb::Variant(vb::Date{kDay + minute / 1440}));
        Store(row, 2, vb::Variant(std::string("08:00")));
        Store(row, 3, vb::Variant(defect));
        Store(row, 4, bore);
        Store(row, 5, down);
    }
    void Store(int32_t row, int32_t column, const vb::Variant& value) {
        jxrep::DataValueType cell;
        cell.Value = value;
        repository_->SetValue(row, column, cell);
    }
    std::vector<std::vector<std::string>> Texts() {
        Pareto list;
        const TrietoTimes times = ReadBreakdown(*repository_, fields_, list);
        elapsed_ = times.ElapsedMinutes;
        rows_ = BreakdownRows(*repository_, fields_, list, times);
        std::vector<std::vector<std::string>> texts;
        for (const auto& row : rows_) {
            texts.emplace_back();
            for (const auto& cell : row) texts.back().push_back(cell.Text);
        }
        return texts;
    }

    jxrep::JxRepositoryPtr repository_;
    TrietoFields fields_;
    std::vector<BreakdownRow> rows_;
    double elapsed_ = 0;
};

// The records span 120 minutes. The totals have three records and two gaps, 120 / 2 = 1h00m; A has
// two records and one gap, 2h00m. B has a single record and no gap, and its time is the whole
// span.
TEST_F(TrietoBreakdownTest, BreaksAFieldDownWithSharesBarsAndMeanTimes) {
    repository_->setDateFormat("DD-MM-YYYY");
    AddRecord(0, "A");
    AddRecord(60, "B");
    AddRecord(120, "A");
    const auto texts = Texts();
    const std::vector<std::vector<std::string>> expected = {
        {"Defect Type", "Frequency", "", "", "MCTBE "},
        {"        Combined Totals ", " 3   (100.0%) ", "", "", " 1h00m"},
        {"A", " 2   (66.7%) ", "", "", " 2h00m"},
        {"B", " 1   (33.3%) ", "", "", " 2h00m"},
    };
    EXPECT_EQ(texts, expected);
    EXPECT_DOUBLE_EQ(elapsed_, 120);
    // Bars are scaled to the largest group, not to the total: A with 2 fills 100 percent and B
    // with 1 gets 50. The totals row has no bar at all.
    EXPECT_DOUBLE_EQ(*rows_[2][1].BarPercent, 100);
    EXPECT_DOUBLE_EQ(*rows_[3][1].BarPercent, 50);
    EXPECT_FALSE(rows_[1][1].BarPercent);
    // The export trims the padding of each cell, but the empty cells in the middle keep their tabs
    // so that the columns stay aligned.
    EXPECT_EQ(ReportText(texts),
              "Defect Type\tFrequency\t\t\tMCTBE\r\nCombined Totals\t3   (100.0%)\t\t\t1h00m\r\n"
              "A\t2   (66.7%)\t\t\t2h00m\r\nB\t1   (33.3%)\t\t\t2h00m\r\n");
}

TEST_F(TrietoBreakdownTest, UnitsWeightAndDowntimeColumns) {
    for (int i = 0; i < 3; ++i) AddRecord(i * 100.0, "X", vb::Variant(2), vb::Variant(0.5));
    // A blank defect gets its own group under kBlankValue, and texts that are no numbers count as
    // 0 units and 0 downtime.
    AddRecord(300, "", vb::Variant("n/a"), vb::Variant("none"));
    fields_.AttrUnits = 4;
    fields_.AttrWeight = 4;
    fields_.AttrDowntime = 5;
    fields_.ShowPercents = false;
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 4u);
    // The last heading reads MRTBE once a downtime field is set, and MCTBE without one.
    EXPECT_EQ(texts[0], (std::vector<std::string>{"Defect Type", "Frequency", "Bore", "Bore", "MRTBE "}));
    // The totals divide the full 300 minutes by the three gaps between four records, giving 1h40m;
    // downtime is not taken off in this row.
    EXPECT_EQ(texts[1],
              (std::vector<std::string>{"        Combined Totals ", " 4 ", " 6 ", " 6 ", " 1h40m"}));
    // 300 minutes less 90 of downtime, over the two gaps between three records.
    EXPECT_EQ(texts[2], (std::vector<std::string>{"X", " 3 ", " 6 ", " 6 ", " 1h45m"}));
    // The lone blank record gets the 210 minutes left after the downtime of the whole list, which
    // is 3h30m.
    EXPECT_EQ(texts[3], (std::vector<std::string>{kBlankValue, " 1 ", " 0 ", " 0 ", " 3h30m"}));
    EXPECT_DOUBLE_EQ(*rows_[3][2].BarPercent, 0);
}

// The keys are padded to the field length of 6, so sorting them as text gives numeric order.
// Without the padding "12" would come before "5".
TEST_F(TrietoBreakdownTest, NumericKeysAreRightAlignedInTheFieldLength) {
    AddRecord(0, "A", vb::Variant(5));
    AddRecord(1, "A", vb::Variant(12));
    EXPECT_EQ(BreakdownKey(*repository_, 1, 4), "     5");
    EXPECT_EQ(BreakdownKey(*repository_, 2, 4), "    12");
    Pareto list;
    list.Add(BreakdownKey(*repository_, 2, 4), vb::Variant(1), {}, {});
    list.Add(BreakdownKey(*repository_, 1, 4), vb::Variant(1), {}, {});
    list.Sort(ParetoByValue, 1);
    EXPECT_EQ(list.Item(1).Value(), "     5");
}

// Each entry of a list as (value, amount 1, amount 2, amount 3), in list order.
std::vector<std::tuple<std::string, ParetoAmount, ParetoAmount, ParetoAmount>> Entries(const Pareto& list) {
    std::vector<std::tuple<std::string, ParetoAmount, ParetoAmount, ParetoAmount>> entries;
    // Starts at 0 and runs up to Count, because entry 0 stands outside the count and has to match
    // as well.
    for (int32_t p = 0; p <= list.Count(); ++p) {
        const ParetoItem item = list.Item(p);
        entries.emplace_back(item.Value(), item.Amount1(), item.Amount2(), item.Amount3());
    }
    return entries;
}

// The list a refresh reads against the same list made from every record's own key: the stored
// texts that differ only by case meet in one entry, in the order their keys first came.
TEST_F(TrietoBreakdownTest, ReadingEachStoredTextOnceGivesTheListOfEveryRecordsKey) {
    // Mixes case variants, a leading blank, an empty text, texts longer than the field, the number
    // 5 beside the text "5" and a value never set, as these are the places where grouping by
    // stored text and grouping by key could part.
    const std::vector<vb::Variant> defects = {vb::Variant("b"),
                                              vb::Variant("a"),
                                              vb::Variant("B"),
                                              vb::Variant(" a"),
                                              vb::Variant(""),
                                              vb::Variant("Longer than eight"),
                                              vb::Variant("LONGER than eight"),
                                              vb::Variant(5),
                                              vb::Variant("5"),
                                              vb::Variant(),
                                              vb::Variant("a"),
                                              vb::Variant("b")};
    for (const std::string upperCase : {"", "N"}) {
        for (int32_t field : {3, 4}) {
            SCOPED_TRACE(upperCase + " field " + std::to_string(field));
            NewRepository();
            repository_->Fields()->Item(vb::Variant(3))->setUpperCase(upperCase);
            for (size_t i = 0; i < defects.size(); ++i) {
                // Each record gets its own amount, 0.5, 1.5, 2.5 and so on, so a record put in the
                // wrong group changes a sum. In field 3 the records "b", "B" and "b" add up to 0.5
                // + 2.5 + 11.5 = 14.5.
                AddRecord(static_cast<double>(i), "x", {}, vb::Variant(static_cast<double>(i) + 0.5));
                // Replaces the "x" when field 3 is tested and fills the empty cell when it is
                // field 4.
                Store(static_cast<int32_t>(i) + 1, field, defects[i]);
            }
            fields_.DataFieldIndex = field;
            fields_.AttrUnits = 5;
            std::vector<std::tuple<std::string, ParetoAmount, ParetoAmount, ParetoAmount>> expected;
            {
                Pareto list;
                for (int32_t r = 1; r <= repository_->RecordCount(); ++r) {
                    jxrep::DataValueType units;
                    repository_->GetValue(r, 5, units);
                    list.Add(BreakdownKey(*repository_, r, field), vb::Variant(1), units.Value,
                             vb::Variant(0));
                }
                // ReadBreakdown returns its list already sorted by frequency, so the expected list
                // needs the same sort before the two are compared.
                list.Sort(ParetoByAmount1, 0);
                expected = Entries(list);
            }
            Pareto list;
            ReadBreakdown(*repository_, fields_, list);
            EXPECT_EQ(Entries(list), expected);
        }
    }
}

// An empty cell is accepted as a blank, but a stored Null is not. It sits in the second record, so
// the error must also come after a first record was read without trouble.
TEST_F(TrietoBreakdownTest, AStoredNullStillRaises) {
    AddRecord(0, "A");
    AddRecord(1, "A");
    Store(2, 3, vb::Variant(vb::NullValue{}));
    Pareto list;
    EXPECT_THROW(ReadBreakdown(*repository_, fields_, list), vb::Error);
}

// With no records the heading and the totals are left. The share is shown as 100 percent and the
// mean time as 0 minutes, with no division by zero.
TEST_F(TrietoBreakdownTest, WithoutRecordsOnlyTheTotalsRemain) {
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1][1], " 0   (100.0%) ");
    EXPECT_EQ(texts[1][4], " 0m");
}

TEST_F(TrietoBreakdownTest, RefusesMissingFields) {
    EXPECT_FALSE(CanBreakDown(nullptr, fields_));
    EXPECT_TRUE(CanBreakDown(repository_.get(), fields_));
    // The repository has five fields, so index 6 names none.
    fields_.AttrWeight = 6;
    EXPECT_FALSE(CanBreakDown(repository_.get(), fields_));
    // Set back to 0 so that the next refusal is down to the data field index alone.
    fields_.AttrWeight = 0;
    fields_.DataFieldIndex = 0;
    EXPECT_FALSE(CanBreakDown(repository_.get(), fields_));
}

// Minutes are cut, not rounded: 59.9 gives 59m. 1565.5 is one day of 1440 plus 125.5 minutes,
// hence 1d02h05m. A negative time is formatted by its size with one minus sign in front.
TEST(TrietoTextTest, DurationsSharesAndBars) {
    const struct {
        double minutes;
        const char* text;
    } durations[] = {
        {0, "0m"},          {59.9, "59m"},        {61, "1h01m"}, {120, "2h00m"},
        {1500, "1d01h00m"}, {1565.5, "1d02h05m"}, {-5, "-5m"},   {-1500, "-1d01h00m"},
    };
    for (const auto& d : durations) EXPECT_EQ(FormatMinutes(d.minutes), d.text) << d.minutes;
    // A zero total gives 0.0, and a negative amount gives an empty bar.
    EXPECT_EQ(FormatPercent(1, 0, kShareFormat), "0.0");
    EXPECT_EQ(FormatPercent(1, 3, kShareFormat), "33.3");
    EXPECT_DOUBLE_EQ(GetBarPercent(-5, 10), 0);
    EXPECT_DOUBLE_EQ(GetBarPercent(5, 10), 50);
    // Amounts are held in ten-thousandths, so 25000 is 2.5; trailing zeros are dropped.
    EXPECT_EQ(PlainAmount(25000), "2.5");
    EXPECT_EQ(PlainAmount(120000), "12");
    EXPECT_EQ(PlainAmount(12345), "1.2345");
    EXPECT_EQ(DisplayName("a_b_c"), "a b c");
}

// Line breaks inside a cell become one blank, cells are trimmed, and blank cells at the end of a
// line lose their tabs. A row of blanks still gives an empty line.
TEST(TrietoTextTest, ReportTextSkipsTrailingBlanksAndJoinsLines) {
    EXPECT_EQ(ReportText({{"a", " b\r\nc ", "  ", ""}, {"", " "}, {"x"}}), "a\tb c\r\n\r\nx\r\n");
}

}  // namespace
}  // namespace jxcharts
