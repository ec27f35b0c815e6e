/*
 * Checks the statistics the engine computes per field while it sorts, the same figures per summary
 * interval, and the pivot variant for a chosen range, field and pivot value. Records are added ten
 * minutes apart, the sort runs with statistics switched on, and results are read by property name
 * as text with their kind, such as "Long 3". The kind matters here: "Integer 0", "Double 0",
 * "Null" and an empty string are different outcomes. Statistics are found by field number.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

#include "engine/tests/RecordFixture.h"
#include "platform/vb/DateTime.h"

using namespace jxaccess;
using namespace enginetest;

namespace {

// Date, Time, Lot (text 5), X (numeric 6, 2 decimals), Pool (the values of X and Y together,
// 1 decimal) and Y (numeric 6, 1 decimal).
std::string PoolTemplate() {
    return CrLf({"[GENERAL]", "TITLE=Stats", "[SYSTEM]",         "RECORDLEN=64", "[FIELD]",   "NAME=Date",
                 "TYPE=T",    "LENGTH=8",    "[FIELD]",          "NAME=Time",    "TYPE=T",    "LENGTH=8",
                 "[FIELD]",   "NAME=Lot",    "TYPE=T",           "LENGTH=5",     "[FIELD]",   "NAME=X",
                 "TYPE=N",    "LENGTH=6",    "DECIMALS=2",       "[FIELD]",      "NAME=Pool", "TYPE=C",
                 "LENGTH=6",  "DECIMALS=1",  "CALC=@POP[V4,V6]", "[FIELD]",      "NAME=Y",    "TYPE=N",
                 "LENGTH=6",  "DECIMALS=1"});
}

// The field numbers follow the order of the sections in the template. Its CALC entry names V4 and
// V6, so these constants, the section order and that entry change together.
constexpr int kLot = 3, kX = 4, kPool = 5, kY = 6;

// Starts each test with an empty application and offers helpers to add records, sort, and read one
// statistic as text.
class StatisticsTest : public RecordTest {
protected:
    void SetUp() override { Reopen(); }
    // The file is closed before its data and index are deleted, and opening again reads the
    // template afresh, so limits set on a field do not carry over. SetUp calls this with nothing
    // open yet, which CloseFile has to accept.
    void Reopen() {
        a.CloseFile();
        for (const char* ext : {".jxd", ".jxi"}) std::filesystem::remove(Path("app/line") + ext);
        Open(a, FileUpdate, PoolTemplate());
    }
    // Records ten minutes apart from 10:00; an empty text is a missing value.
    void Add(const std::vector<std::string>& xs, const std::vector<std::string>& ys = {},
             const std::vector<std::string>& lots = {}) {
        for (size_t i = 0; i < xs.size(); ++i) {
            a.InitRecord();
            a.setValue(vb::Variant(1), vb::Variant("05-03-01"));
            a.setValue(vb::Variant(2), vb::Variant(TimeAt(i)));
            // An empty text is stored as Null, the missing value, rather than as an empty string.
            auto put = [&](int field, const std::string& text) {
                a.setValue(vb::Variant(field), text.empty() ? vb::Variant::Null() : vb::Variant(text));
            };
            put(kX, xs[i]);
            // Lists shorter than xs are filled up: Y is missing and the lot is "L".
            put(kY, i < ys.size() ? ys[i] : "");
            a.setValue(vb::Variant(kLot), vb::Variant(i < lots.size() ? lots[i] : "L"));
            a.PutRecord(vb::Variant(0));
        }
    }
    // Builds hour and minutes from the index: 0 gives 10:00:00 and 7 gives 70 minutes, so
    // 11:10:00. The hour has a fixed leading 1, so the index must stay below 60.
    static std::string TimeAt(size_t i) {
        const size_t minutes = 10 * i;
        return "1" + std::to_string(minutes / 60) + ":" + std::to_string(minutes % 60 / 10) + "0:00";
    }
    StatisticPtr Stat(int u) { return a.Statistics()->Item(vb::Variant(u)); }
    // Looks the property up by name, so a table of names and texts can drive the checks.
    std::string Prop(int u, std::string_view name) {
        return Shown(FindProperty(Statistic::Properties(), name).get(*Stat(u)));
    }
    // The switch has to be on before SortFile, which computes the statistics on its way through
    // the records.
    void Sort() {
        a.setCalcStatistics(true);
        a.SortFile();
    }
    JXaccess a;
};

using Expected = std::vector<std::pair<std::string, std::string>>;

}  // namespace

TEST_F(StatisticsTest, ValuesAndKindsOfOneVariable) {
    struct Case {
        std::string what;
        std::function<void(Field&)> limits;
        std::vector<std::string> values;
        Expected expected;
    };
    // Some cases need their arithmetic. For "2", missing, "4" the gap runs from the first record
    // to the third, 20 minutes or 1200 seconds, and the deviation is the square root of 2. With
    // averages of 4 the deviation 1 of the values 4, 5, 6 is multiplied by the square root of 4;
    // the calculated limits then lie at 5 + 3 * 2 = 11 and 5 - 4 * 2 = -3.
    const std::vector<Case> cases = {
        {"three values, upper limit 10",
         [](Field& f) {
             // The mean is 10 and the deviation 1, so the calculated limits lie 3 and 4 deviations
             // away: 13 and 7, 14 and 6. One of three values is above 10, an observed share of
             // 33.333 percent. The calculated share is 50, as half of a normal curve lies above
             // its mean, and CPK is 0 because the mean sits on the limit.
             f.setUSLflag("F");
             f.setUSL(10);
         },
         {"9", "10", "11"},
         {{"N", "Long 3"},
          {"Sum", "Double 30"},
          {"Mean", "Double 10"},
          {"SD", "Double 1"},
          {"Maximum", "Double 11"},
          {"Minimum", "Double 9"},
          {"Range", "Double 2"},
          {"CalcUSL", "Double 14"},
          {"CalcUCL", "Double 13"},
          {"CalcLCL", "Double 7"},
          {"CalcLSL", "Double 6"},
          {"OOOLpct", "Double 33.333"},
          {"OOOLppm", "Double 333333"},
          {"COOLpct", "Double 50"},
          {"COOLppm", "Double 500000"},
          {"CR", "Double 0"},
          {"CPK", "Double 0"},
          {"CV", "Double 10"},
          {"TZ", "String "},
          {"TDev", "String "},
          {"FirstValue", "Double 9"},
          {"LastValue", "Double 11"},
          {"AvgTimeBetween", "Double 600"}}},
        {"both limits and a target, mean 5, deviation 1",
         [](Field& f) {
             // Both limits are 5 away from the mean, so CPK is 5 / (3 * 1) = 1.67. The share of a
             // normal curve beyond five deviations rounds to 0, and the mean equals the target, so
             // TDev is 0.
             f.setUSLflag("F");
             f.setUSL(10);
             f.setLSLflag("F");
             f.setLSL(0);
             f.setTGTflag("F");
             f.setTGT(5);
         },
         {"4", "5", "6"},
         {{"CR", "Double 0.6"},
          {"CPK", "Double 1.67"},
          {"COOLpct", "Double 0"},
          {"COOLppm", "Double 0"},
          {"TZ", "Double 0"},
          {"TDev", "Double 0"},
          {"OOOLpct", "Double 0"}}},
        {"one value keeps its observed share",
         [](Field& f) {
             // One value gives no deviation. What depends on one is set to Integer 0, while the
             // observed share is still counted: 11 is above 10, so 100 percent. A time between
             // records needs two of them and stays empty.
             f.setUSLflag("F");
             f.setUSL(10);
         },
         {"11"},
         {{"N", "Long 1"},
          {"Sum", "Double 11"},
          {"Mean", "Double 11"},
          {"OOOLpct", "Double 100"},
          {"OOOLppm", "Double 1000000"},
          {"SD", "Integer 0"},
          {"CalcUSL", "Integer 0"},
          {"COOLpct", "Integer 0"},
          {"CR", "Integer 0"},
          {"TZ", "Integer 0"},
          {"CPK", "Integer 0"},
          {"CV", "Integer 0"},
          {"Range", "Integer 0"},
          {"AvgTimeBetween", "String "}}},
        {"missing values take part in nothing",
         [](Field&) {},
         {"2", "", "4"},
         {{"N", "Long 2"},
          {"Mean", "Double 3"},
          {"SD", "Double 1.414"},
          {"AvgTimeBetween", "Double 1200"},
          {"OOOLpct", "Null"},
          {"COOLpct", "Null"},
          {"CR", "Null"},
          {"CPK", "Null"},
          {"TZ", "String "}}},
        {"no value at all",
         [](Field&) {},
         {"", ""},
         {{"N", "Long 0"},
          {"FirstValue", "Null"},
          {"LastValue", "Null"},
          {"Sum", "String "},
          {"Mean", "String "}}},
        {"every limit blank",
         [](Field& f) {
             // Runs through the seven flag setters by member pointer. With all of them "B" the
             // count, the first and last value and the average time are still filled, and the sum
             // and deviation stay empty.
             for (auto set : {&Field::setUSLflag, &Field::setUCLflag, &Field::setUWLflag, &Field::setTGTflag,
                              &Field::setLWLflag, &Field::setLCLflag, &Field::setLSLflag})
                 (f.*set)("B");
         },
         {"1", "2"},
         {{"N", "Long 2"},
          {"FirstValue", "Double 1"},
          {"LastValue", "Double 2"},
          {"AvgTimeBetween", "Double 600"},
          {"Sum", "String "},
          {"SD", "String "}}},
        {"report type A",
         [](Field& f) {
             // With report type A the observed share is still counted, one of two values above 1,
             // but the calculated shares are Null.
             f.setReportType("A");
             f.setUSLflag("F");
             f.setUSL(1);
         },
         {"0", "2"},
         {{"OOOLpct", "Double 50"},
          {"COOLpct", "Null"},
          {"COOLppm", "Null"},
          {"CR", "Null"},
          {"TZ", "Null"},
          {"CPK", "Null"}}},
        {"report type A5 shares the mean, and has no target zone",
         [](Field& f) {
             // The share comes from the mean divided by the number in the type: (0.1 + 0.3) / 2 =
             // 0.2, and 0.2 / 5 = 0.04, which is 4 percent or 40000 per million.
             f.setReportType("A5");
             f.setTGTflag("F");
             f.setTGT(0.2);
         },
         {"0.1", "0.3"},
         {{"OOOLpct", "Double 4"}, {"OOOLppm", "Double 40000"}, {"TZ", "Null"}, {"CR", "Null"}}},
        {"averages of 4 double the deviation",
         [](Field& f) { f.setAvgCount(4); },
         {"4", "5", "6"},
         {{"SD", "Double 2"}, {"CalcUCL", "Double 11"}, {"CalcLSL", "Double -3"}}},
        {"mean 0", [](Field&) {}, {"-1", "1"}, {{"CV", "Integer 0"}, {"Mean", "Double 0"}}},
        {"negative values",
         [](Field&) {},
         {"-5", "-3", "-4"},
         {{"Maximum", "Double -3"}, {"Minimum", "Double -5"}, {"Range", "Double 2"}}},
        {"a target without limits gives its z value",
         [](Field& f) {
             // The mean is 2 and the deviation 1.414, so the z value is (2 - 0) / 1.414, shown as
             // 1.4. Without an upper or lower limit there is nothing to count values against,
             // hence the Null shares.
             f.setTGTflag("F");
             f.setTGT(0);
         },
         {"1", "3"},
         {{"TZ", "Double 1.4"},
          {"OOOLpct", "Null"},
          {"OOOLppm", "Null"},
          {"COOLppm", "Null"},
          {"CR", "Null"}}},
        {"equal values: no deviation",
         [](Field& f) {
             // A deviation of 0 cannot be divided by, so the calculated share and CPK stay empty
             // instead of raising an error.
             f.setUSLflag("F");
             f.setUSL(10);
         },
         {"5", "5"},
         {{"SD", "Double 0"}, {"COOLpct", "String "}, {"CPK", "String "}, {"CR", "Double 0"}}},
    };
    for (const Case& c : cases) {
        Reopen();
        // The limits go in after Reopen, which would drop them, and before Sort, which uses them.
        c.limits(*a.Fields()->Item(kX));
        Add(c.values);
        Sort();
        for (const auto& [name, value] : c.expected)
            EXPECT_EQ(Prop(kX, name), value) << c.what << ": " << name;
    }
}

TEST_F(StatisticsTest, PooledVariablesAndTexts) {
    Add({"1", "3"}, {"5", ""}, {" ab", "c"});
    Sort();
    // Record 1 gives 1 and 5, record 2 gives 3 and no Y: three values with sum 9 and mean 3.
    // Within a record X comes before Y, so the first value is 1, and the last is 3 because the
    // last Y is missing.
    const Expected pool = {{"N", "Long 3"},
                           {"Sum", "Double 9"},
                           {"Mean", "Double 3"},
                           {"FirstValue", "Double 1"},
                           {"LastValue", "Double 3"}};
    for (const auto& [name, value] : pool) EXPECT_EQ(Prop(kPool, name), value) << name;
    EXPECT_EQ(Prop(kLot, "N"), "Long 2");
    // Texts are counted and their first and last value kept without the leading blank; a mean is
    // not formed.
    EXPECT_EQ(Prop(kLot, "FirstValue"), "String ab");
    EXPECT_EQ(Prop(kLot, "LastValue"), "String c");
    EXPECT_EQ(Prop(kLot, "Mean"), "String ");
    EXPECT_EQ(Prop(kY, "VariableNo"), "Integer 6");
}

TEST_F(StatisticsTest, EverySummaryIntervalMeasuresItsGapsFromItsOwnRecords) {
    // 10:00 to 11:20, ten minutes apart: two hours, the second measured on from the first.
    Add({"1", "2", "3", "4", "5", "6", "7", "8", "9"});
    a.SummarizedFields()->Add(ByHour);
    a.setCalcStatistics(true);
    a.SortFile();
    // Read before the loop, because GetNextSummarized replaces the statistics of the whole
    // selection with those of the next interval.
    EXPECT_EQ(Prop(kX, "AvgTimeBetween"), "Double 600");  // the whole selection
    std::vector<std::string> rows;
    while (!a.SummarizedEOF()) {
        a.GetNextSummarized();
        rows.push_back(Prop(kX, "N") + " " + Prop(kX, "AvgTimeBetween"));
    }
    // Records 1 to 6 fall into the hour from 10:00 and 7 to 9 into the one from 11:00. The 600 for
    // the second hour depends on the span and the number of gaps matching: 1800 seconds over two
    // gaps would give 900, 1200 over three would give 400.
    EXPECT_EQ(rows, (std::vector<std::string>{"Long 6 Double 600", "Long 3 Double 600"}));
}

TEST_F(StatisticsTest, PivotWithoutPivotFieldEqualsThePlainStatistics) {
    a.Fields()->Item(kX)->setUSLflag("F");
    a.Fields()->Item(kX)->setUSL(4);
    Add({"1", "3", "", "7"}, {"2", "2", "4", ""}, {"A", "a", "B", "A"});
    Sort();
    for (int u : {kLot, kX, kPool, kY}) {
        // The plain results are copied first, since the pivot call writes into the same statistic
        // objects.
        std::map<std::string, std::string> plain;
        for (const auto& p : Statistic::Properties()) plain[std::string(p.name)] = Prop(u, p.name);
        double prevTime = 0;
        // Covers sorted positions 1 to 4 for field u; pivot field 0 means no selection by value.
        a.CalculatePivotStatistics(1, 4, static_cast<int16_t>(u), 0, "", prevTime);
        for (const auto& p : Statistic::Properties()) {
            // Where the plain run leaves an empty string, the pivot run gives Null.
            const std::string expected =
                plain[std::string(p.name)] == "String " ? "Null" : plain[std::string(p.name)];
            if (u == kLot && (p.name == "FirstValue" || p.name == "LastValue")) continue;
            EXPECT_EQ(Prop(u, p.name), expected) << u << " " << p.name;
        }
    }
}

TEST_F(StatisticsTest, PivotSelectsByValueAndCarriesTheTime) {
    Add({"1", "3", "5"}, {}, {"A", "a ", "B"});
    Sort();
    const std::string yBefore = Prop(kY, "N");
    double prevTime = 0;
    // The pivot value matches without regard to case and outer blanks, so " a " picks the lots "A"
    // and "a " with the values 1 and 3, mean 2.
    a.CalculatePivotStatistics(1, 3, kX, kLot, " a ", prevTime);
    EXPECT_EQ(Prop(kX, "N"), "Long 2");
    EXPECT_EQ(Prop(kX, "Mean"), "Double 2");
    EXPECT_EQ(Prop(kX, "AvgTimeBetween"), "Double 600");
    // The call computes just the field it is given; the statistics of Y keep their earlier result.
    EXPECT_EQ(Prop(kY, "N"), yBefore);

    a.CalculatePivotStatistics(1, 3, kX, kLot, "none", prevTime);
    for (const char* name : {"N", "Mean", "SD", "FirstValue", "AvgTimeBetween"})
        EXPECT_EQ(Prop(kX, name), "Null") << name;
    // For a text field the first value of an empty selection is an empty string, not Null.
    a.CalculatePivotStatistics(1, 3, kLot, kLot, "none", prevTime);
    EXPECT_EQ(Prop(kLot, "FirstValue"), "String ");

    // prevTime carries the time of the last record from call to call, and 0 means there is none.
    // The first call sees one record and no earlier time, so the gap is Null and 10:00 is handed
    // back. The second call measures its 10:10 record from that, 600 seconds.
    prevTime = 0;
    a.CalculatePivotStatistics(1, 1, kX, 0, "", prevTime);
    EXPECT_EQ(Prop(kX, "AvgTimeBetween"), "Null");
    EXPECT_EQ(Prop(kX, "SD"), "Integer 0");
    EXPECT_DOUBLE_EQ(prevTime, vb::DateSerial(2005, 3, 1) + 10.0 / 24);
    a.CalculatePivotStatistics(2, 2, kX, 0, "", prevTime);
    EXPECT_EQ(Prop(kX, "AvgTimeBetween"), "Double 600");
    // The template has six fields, so field 9 is out of range.
    EXPECT_EQ(ErrorOf([&] { a.CalculatePivotStatistics(1, 3, 9, 0, "", prevTime); }),
              vb::err::SubscriptOutOfRange);
}

TEST_F(StatisticsTest, CollectionMembers) {
    // Values go to the properties by place, VariableNo first and TDev third; std::nullopt is an
    // argument left out, and a property without a value reads as missing, not as Null.
    const std::optional<vb::Variant> values[] = {vb::Variant(int16_t{7}), std::nullopt, vb::Variant(2.5)};
    const StatisticPtr s = a.Statistics()->Add(values);
    EXPECT_EQ(Shown(s->VariableNo()), "Integer 7");
    EXPECT_TRUE(s->N().IsMissing());
    EXPECT_EQ(Shown(s->TDev()), "Double 2.5");
    // Item takes the text "1" as a position, but Remove accepts the position only as a number.
    EXPECT_EQ(a.Statistics()->Item(vb::Variant("1")), s);
    EXPECT_EQ(ErrorOf([&] { a.Statistics()->Remove(vb::Variant("1")); }), vb::err::InvalidProcedureCall);
    a.Statistics()->Remove(vb::Variant(1));
    EXPECT_EQ(a.Statistics()->Count(), 0);
}
