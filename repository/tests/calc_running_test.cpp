// Statistics that go on from the previous calculation when rows were only added to the grid give
// what a calculation over every row gives, bit for bit; any other change since takes the whole
// calculation.
#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <random>

#include "repository/tests/CalcTestSupport.h"
#include "repository/tests/SameStatistics.h"

namespace jxrep::testing {
namespace {

// Serves both as the grid column of "Diameter" and as that field's position in Fields(), so
// DefineFields must add "Diameter" first.
constexpr int16_t kField = 1;

// Each test lets one repository grow or change between calculations, while a second one, built
// from the same cells, has no earlier calculation to go on from. A difference between the two
// therefore comes from what the first one kept.
class RunningStatisticsTest : public CalcTest {
protected:
    void SetUp() override {
        CalcTest::SetUp();
        DefineFields(Rep());
    }
    // Static and given its repository, because the scratch, fresh and comparison grids need the
    // same two columns in the same order as the one under test.
    static void DefineFields(JxRepository& rep) {
        jxDataFieldPtr field = rep.Fields()->Add("Diameter", jxNumeric, 8, 2);
        Fix(field, &jxChartLimits::setUSL, &jxChartLimits::setUSLType, 60);
        Fix(field, &jxChartLimits::setTGT, &jxChartLimits::setTGTType, 40);
        Fix(field, &jxChartLimits::setLSL, &jxChartLimits::setLSLType, 20);
        rep.Fields()->Add("Operator", jxText, 8, 0);
    }
    // `count` more rows of mixed cells after the last one.
    void AddRows(int32_t count, const Mix& mix) {
        // The cells are made in a grid of their own and then copied behind the last row, so the
        // rows already counted are not written again.
        JxRepository scratch;
        DefineFields(scratch);
        FillColumn(scratch, kField, count, mix, random_);
        // Read once before the loop, because the record count grows with each stored row. With 120
        // rows and a count of 3 the new rows are 121 to 123; read again inside the loop, the
        // second one would land on 123 and leave a gap.
        const int32_t base = Rep().RecordCount();
        DataValueType cell;
        for (int32_t r = 1; r <= count; ++r) {
            scratch.GetValue(r, kField, cell);
            Rep().SetValue(base + r, kField, cell);
            Rep().SetText(base + r, 2, r % 2 ? "A" : "B");
        }
    }
    // A repository of its own with the same cells, calculated afresh.
    JxRepositoryPtr Fresh() {
        auto fresh = std::make_shared<JxRepository>();
        // The limits set here are then overwritten with those of the tested field, so a test that
        // moves a limit gets the same limit in the copy.
        DefineFields(*fresh);
        *fresh->Fields()->Item(vb::Variant(kField))->Limits() =
            *Rep().Fields()->Item(vb::Variant(kField))->Limits();
        DataValueType cell;
        for (int32_t r = 1; r <= Rep().RecordCount(); ++r)
            for (int32_t c = 1; c <= 2; ++c) {
                Rep().GetValue(r, c, cell);
                fresh->SetValue(r, c, cell);
            }
        // Both repositories must calculate over the same rows, so ranges set by a test are carried
        // over for the two selections that are compared.
        for (int32_t s = 1; s <= 2; ++s) {
            auto mine = Rep().TibSelections()->Item(vb::Variant(s));
            auto theirs = fresh->TibSelections()->Item(vb::Variant(s));
            theirs->setStartIndex(mine->StartIndex());
            theirs->setEndIndex(mine->EndIndex());
        }
        return fresh;
    }
    // Calculates selection s of both and compares every statistic, limit and highlighted cell.
    void ExpectAsCalculatedAfresh(const std::string& what) {
        // The copy is taken before the tested repository calculates, so it doesn't contain
        // attributes set by the calculation that is about to be checked.
        JxRepositoryPtr fresh = Fresh();
        for (int16_t s : {1, 2}) {
            Rep().CalcStatistics(kField, s);
            fresh->CalcStatistics(kField, s);
            const auto mine = Selection(kField, s)->Statistics();
            const auto theirs =
                fresh->Fields()->Item(vb::Variant(kField))->Selections()->Item(vb::Variant(s));
            ExpectSameStatistics(*mine, *theirs->Statistics(), what + ", selection " + std::to_string(s));
            const jxChartLimits& a = *Selection(kField, s)->CalculatedLimits();
            const jxChartLimits& b = *theirs->CalculatedLimits();
            // Comparing the bits is stricter than comparing doubles: 0.0 and -0.0 count as
            // different, and two equal NaN patterns count as the same.
            for (auto limit : {&jxChartLimits::USL, &jxChartLimits::UCL, &jxChartLimits::TGT,
                               &jxChartLimits::LCL, &jxChartLimits::LSL})
                EXPECT_EQ(std::bit_cast<uint64_t>((a.*limit)()), std::bit_cast<uint64_t>((b.*limit)()))
                    << what << ", selection " << s;
            const jxChartLimits& ra = *Selection(kField, s)->RangeLimits();
            const jxChartLimits& rb = *theirs->RangeLimits();
            EXPECT_EQ(std::bit_cast<uint64_t>(ra.UCL()), std::bit_cast<uint64_t>(rb.UCL())) << what;
        }
        // Attributes are compared after both selections have been calculated in the same order on
        // both sides, so the check sees their combined result in the cells.
        DataValueType a, b;
        for (int32_t r = 1; r <= Rep().RecordCount(); ++r) {
            Rep().GetValue(r, kField, a);
            fresh->GetValue(r, kField, b);
            EXPECT_EQ(a.Attribute, b.Attribute) << what << ", row " << r;
        }
    }

    // The fixed seed repeats the same sequence in each run, and gtest builds a new fixture for
    // each test, so one test's draws don't shift those of another.
    std::mt19937 random_{20260};
};

const Mix kNumbersOnly{0, 0, 0, 0, 0};
const Mix kMixed{10, 8, 4, 6, 3};

TEST_F(RunningStatisticsTest, RowsAddedInStepsGiveTheStatisticsOfAllRows) {
    struct Growth {
        const char* name;
        Mix mix;
        std::vector<int32_t> steps;  // rows added at each step
    };
    // The mix also fills the first 120 rows of its case. The steps 3, 0, 57, 2 lead to 123, 123,
    // 180 and 182 rows; the 0 calculates again with nothing added.
    const Growth growths[] = {
        {"numbers, one at a time", kNumbersOnly, {1, 1, 1, 1}},
        {"numbers, several at once", kNumbersOnly, {3, 0, 57, 2}},
        {"blanks, texts and no-value marks", kMixed, {1, 5, 40, 1, 1}},
        {"only blanks added", Mix{0, 100, 0, 0, 0}, {2, 1}},
    };
    for (const Growth& growth : growths) {
        repository_ = std::make_shared<JxRepository>();
        DefineFields(Rep());
        AddRows(120, growth.mix);
        // This calculation has to come before the steps: it leaves the state that the first added
        // rows go on from.
        ExpectAsCalculatedAfresh(std::string(growth.name) + ", first");
        int step = 0;
        for (int32_t rows : growth.steps) {
            AddRows(rows, growth.mix);
            ExpectAsCalculatedAfresh(std::string(growth.name) + ", step " + std::to_string(++step));
        }
    }
}

TEST_F(RunningStatisticsTest, TheMedianFollowsRowsThatAllLieAboveIt) {
    // The middle walks up half a row for each row added, out of what the median keeps around it.
    AddRows(9000, kNumbersOnly);
    ExpectAsCalculatedAfresh("first");
    for (int step = 1; step <= 6; ++step) {
        // Step 1 adds 101.000 to 102.499, step 2 starts at 102.000, so neighbouring steps overlap.
        // Each step moves the middle by 750 places. After six steps the 9000 added numbers equal
        // the first 9000 in count, and the middle pair, the 9000th and 9001st of 18000, lies where
        // the old numbers meet the added ones.
        for (int32_t i = 0; i < 1500; ++i)
            Rep().SetNumber(Rep().RecordCount() + 1, kField, 100 + step + i / 1000.0);
        ExpectAsCalculatedAfresh("step " + std::to_string(step));
    }
}

TEST_F(RunningStatisticsTest, MediansOfEvenAndOddCountsFollowEachAddedNumber) {
    // Numbers chosen so that each added one moves the middle: below, above, on it, equal pairs.
    for (double x : {5.0, 1.0, 9.0, 5.0, 5.0, -3.0, 12.5, 4.0, 6.0, 6.0, 0.5, 7.0}) {
        // Calculating after each number alternates odd and even counts: the middle is 5, then the
        // pair 1 and 5, then 5 again once 9 is in.
        Rep().SetNumber(Rep().RecordCount() + 1, kField, x);
        ExpectAsCalculatedAfresh("after " + std::to_string(x));
    }
}

// Numbers with a large offset and a small spread: the statistics of a range to the last row, which
// go on from the rows counted before, show every text that the same range shows in a grid with a row
// more, where the deviation is a pass about the average.
TEST_F(RunningStatisticsTest, NumbersWithALargeOffsetShowTheTextsOfAPassAboutTheAverage) {
    std::normal_distribution<double> noise;
    for (int step = 1; step <= 4; ++step) {
        // Doubles of this size are 1024 apart, so a spread of 1e6 is only about a thousand steps
        // wide. Their squares, near 6.3e37, are about 9.4e21 apart, far more than the variance of
        // 1e12, so a plain difference of sums of squares would lose the deviation.
        for (int i = 0; i < 500; ++i)
            Rep().SetNumber(Rep().RecordCount() + 1, kField, 7.914257540785e18 + 1e6 * noise(random_));
        const int32_t rows = Rep().RecordCount();
        SetRange(1, 1, rows);
        Rep().CalcStatistics(kField, 1);
        JxRepository whole;
        DefineFields(whole);
        DataValueType cell;
        for (int32_t r = 1; r <= rows; ++r) {
            Rep().GetValue(r, kField, cell);
            whole.SetValue(r, kField, cell);
        }
        // This row lies behind the range and makes it end before the last row. Counting it by
        // mistake would show: with 500 rows the average would drop by about 1.6e16.
        whole.SetNumber(rows + 1, kField, 1);
        auto range = whole.TibSelections()->Item(vb::Variant(1));
        range->setStartIndex(1);
        range->setEndIndex(rows);
        whole.CalcStatistics(kField, 1);
        const auto mine = Selection(kField, 1)->Statistics();
        const auto theirs =
            whole.Fields()->Item(vb::Variant(kField))->Selections()->Item(vb::Variant(1))->Statistics();
        // The two collections are walked side by side, so both must hold the same statistics in
        // the same order.
        auto other = theirs->begin();
        for (const jxStatisticPtr& statistic : *mine) {
            EXPECT_EQ(vb::CStr(statistic->FormattedValue()), vb::CStr((*other)->FormattedValue()))
                << statistic->Key() << ", step " << step;
            ++other;
        }
        // The value may differ in its last digits, unlike the bitwise comparisons elsewhere in
        // this fixture. The tolerance is relative: a deviation of 1e6 allows 1e-6.
        const double deviation = vb::CDbl(theirs->Item(DST_POPSD)->Value());
        EXPECT_NEAR(Value(DST_POPSD, kField), deviation, 1e-12 * deviation) << "step " << step;
        // Two empty texts would pass the comparison above, so the deviation must show something.
        EXPECT_NE(Text(DST_POPSD, kField), "") << "step " << step;
    }
}

TEST_F(RunningStatisticsTest, AnyOtherChangeSinceTakesTheWholeCalculation) {
    struct Change {
        const char* name;
        std::function<void()> make;
    };
    // The lambdas capture the fixture and call Rep() only when they run. The table is built once,
    // yet each change reaches the repository that the loop has just created.
    const Change changes[] = {
        {"a number edited", [this] { Rep().SetNumber(7, kField, 95.25); }},
        {"a number edited in the last row", [this] { Rep().SetNumber(Rep().RecordCount(), kField, -4); }},
        {"a number made a text", [this] { Rep().SetText(3, kField, "none"); }},
        {"a number made a text of a number", [this] { Rep().SetText(3, kField, "77.5"); }},
        {"a row deleted", [this] { Rep().DeleteRecord(11); }},
        {"the first rows removed", [this] { Rep().RemoveFirstRecords(4); }},
        {"the rows emptied and others stored",
         [this] {
             Rep().ClearRecords();
             AddRows(90, kMixed);
         }},
        {"a fixed limit moved",
         [this] {
             Fix(Rep().Fields()->Item(vb::Variant(kField)), &jxChartLimits::setUSL,
                 &jxChartLimits::setUSLType, 45);
         }},
        {"a fixed limit added",
         [this] {
             Fix(Rep().Fields()->Item(vb::Variant(kField)), &jxChartLimits::setUCL,
                 &jxChartLimits::setUCLType, 52);
         }},
        {"every limit blank",
         [this] {
             jxChartLimits& limits = *Rep().Fields()->Item(vb::Variant(kField))->Limits();
             limits.setUSLType(JXLT_BLANK);
             limits.setTGTType(JXLT_BLANK);
             limits.setLSLType(JXLT_BLANK);
         }},
        {"the range starts later", [this] { SetRange(1, 9, Rep().RecordCount()); }},
        {"a highlight stored with a cell",
         [this] { Rep().SetValue(5, kField, Cell(vb::Variant(41.0), jxAttribute_Highlight)); }},
    };
    // Three comparisons per change: the first leaves a state that could be gone on from, the
    // second shows that the change is not missed, and the third adds rows to what the calculation
    // after the change has kept.
    for (const Change& change : changes) {
        repository_ = std::make_shared<JxRepository>();
        DefineFields(Rep());
        AddRows(150, kMixed);
        ExpectAsCalculatedAfresh(std::string(change.name) + ", before");
        change.make();
        ExpectAsCalculatedAfresh(change.name);
        AddRows(3, kMixed);
        ExpectAsCalculatedAfresh(std::string(change.name) + ", then rows added");
    }
}

TEST_F(RunningStatisticsTest, ARangeEndingBeforeTheLastRowIsCalculatedWhole) {
    AddRows(80, kMixed);
    SetRange(1, 1, 60);
    ExpectAsCalculatedAfresh("range to row 60");
    // Ten more rows come into the range although the grid itself has not grown, so the longer
    // range must not be mistaken for added rows.
    SetRange(1, 1, 70);
    ExpectAsCalculatedAfresh("range to row 70");
}

}  // namespace
}  // namespace jxrep::testing
