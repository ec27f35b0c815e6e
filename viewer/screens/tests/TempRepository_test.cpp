/*
 * Checks the short-lived repository that the charts of recent records are drawn from.
 * BuildTempRepository takes a source, a variable and a limit policy, and returns a copy of at most
 * 21 records ending where range 2 ends. The fixture fills a source of 100 records whose Width
 * equals the record number, so a copied value tells which record it came from. The tests then
 * follow records, fields, rules and limits into the copy, and check how unset bounds of range 2
 * are filled in.
 */
#include "viewer/screens/TempRepository.h"

#include <gtest/gtest.h>

#include <array>

#include "viewer/screens/tests/SmallRepository.h"

namespace viewer {
namespace {

using jxrep::jxChartLimits;

// 100 records of Date and Width (Width = the record number), Date as the axis field, one rule.
class TempRepositoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<std::vector<vb::Variant>> rows;
        for (int i = 1; i <= 100; ++i)
            rows.push_back({testing::At(2024, 1, 1, 0, i), vb::Variant(double(i))});
        source =
            testing::MakeRepository({{"Date", jxrep::jxDateTime}, {"Bore_Width", jxrep::jxNumeric, 2}}, rows);
        source->setAxisField(1);
        // Record 55 is marked in both columns. The cell is read first so that its value is kept
        // when the attribute and the exclusion are written back.
        for (int32_t column : {1, 2}) {
            jxrep::DataValueType marked;
            source->GetValue(55, column, marked);
            marked.Attribute = jxrep::jxAttribute_Highlight;
            marked.Excluded = true;
            source->SetValue(55, column, marked);
        }
        // The rule's properties get values unlike one another where they can, so that a property
        // left out of the copy, or copied into another, shows up.
        const jxrep::jxRulePtr rule = source->Rules()->Add("R7");
        rule->setName("Seven up");
        rule->setCondition("7 > C");
        rule->setZone("C");
        rule->setWeight(3);
        rule->setColor(0x00FF00);
        rule->setDesc2("second");
        rule->setMax(7);
        // The rule is made active on Width as well as listed in the repository; the copy has to
        // carry both.
        field().SetActiveRule(rule);
        field().setMaximumValue(500);
        field().setMinimumValue(-5);
    }
    jxrep::jxDataField& field() { return *source->FieldAt(2); }
    // Limits belong to a selection, and the tests work with selection 2. These are the calculated
    // ones; controlChart() gives the separate set used for subgroups.
    jxChartLimits& calculated() { return *field().Selections()->Item(vb::Variant(2))->CalculatedLimits(); }
    jxChartLimits& controlChart() {
        return *field().Selections()->Item(vb::Variant(2))->ControlChartLimits();
    }
    // Reads a whole column as numbers, from row 1 to RecordCount(), so values[0] is record 1.
    static std::vector<double> Column(jxrep::JxRepository& repository, int32_t column) {
        std::vector<double> values;
        jxrep::DataValueType cell;
        for (int32_t row = 1; row <= repository.RecordCount(); ++row) {
            repository.GetValue(row, column, cell);
            values.push_back(vb::CDbl(cell.Value));
        }
        return values;
    }
    std::shared_ptr<jxrep::JxRepository> source;
};

TEST_F(TempRepositoryTest, RecordsEndWhereRangeTwoEnds) {
    struct Case {
        int32_t start, end;
        double first, last;
        std::size_t rows;
    };
    // The end of range 2 decides, not its start: 50 to 60 gives records 40 to 60, which is 60 - 21
    // + 1 = 40 for the first. An end of 5 has too few records before it, so the copy holds just 1
    // to 5.
    for (const Case& c : {Case{50, 60, 40, 60, 21}, Case{1, 5, 1, 5, 5}, Case{1, 100, 80, 100, 21}}) {
        testing::SetRange(*source, 2, c.start, c.end);
        auto temp = BuildTempRepository(*source, 2, RecentLimitPolicy::Prioritize);
        const std::vector<double> values = Column(*temp, 1);
        ASSERT_EQ(values.size(), c.rows) << c.end;
        EXPECT_EQ(values.front(), c.first);
        EXPECT_EQ(values.back(), c.last);
        // Ranges 1 and 2 of the copy both span its own rows, numbered from 1, whatever the
        // source's range was.
        EXPECT_EQ(testing::Range(*temp, 1), std::make_pair(1, int32_t(c.rows)));
        EXPECT_EQ(testing::Range(*temp, 2), std::make_pair(1, int32_t(c.rows)));
        const jxrep::jxStatistics& stats =
            *temp->FieldAt(1)->Selections()->Item(vb::Variant(2))->Statistics();
        // The statistics are already computed when the copy is returned, so a caller can read them
        // at once.
        EXPECT_FALSE(stats.StatsInvalid());
        EXPECT_EQ(vb::CDbl(stats.Item(jxrep::DST_NUMPOINTS)->Value()), double(c.rows));
    }
}

TEST_F(TempRepositoryTest, CopiesFieldsRulesAndWholeValues) {
    testing::SetRange(*source, 2, 1, 60);
    auto temp = BuildTempRepository(*source, 2, RecentLimitPolicy::Summary);
    EXPECT_EQ(temp->DateFormat(), "YYYY-MM-DD");
    // The variable becomes field 1 and the axis field 2, so the axis index changes from 1 in the
    // source to 2 here.
    EXPECT_EQ(temp->AxisField(), 2);
    ASSERT_EQ(temp->Fields()->Count(), 2);
    jxrep::jxDataField& copy = *temp->FieldAt(1);
    EXPECT_EQ(copy.FieldName(), "Bore_Width");
    EXPECT_EQ(copy.Decimals(), 2);
    EXPECT_EQ(copy.MaximumValue(), 500);
    EXPECT_EQ(copy.MinimumValue(), -5);
    EXPECT_EQ(temp->FieldAt(2)->FieldName(), "Date");
    EXPECT_EQ(temp->FieldAt(2)->FormatString(), "YYYY-MM-DD HH:MM:SS");

    // The variable's highlights are the rule test's again once the statistics ran; the axis keeps them.
    jxrep::DataValueType cell;
    // The copy starts at record 40, so record 55 lands in row 55 - 40 + 1 = 16.
    temp->GetValue(55 - 40 + 1, 1, cell);
    EXPECT_EQ(vb::CDbl(cell.Value), 55);
    EXPECT_TRUE(cell.Excluded);
    temp->GetValue(55 - 40 + 1, 2, cell);
    EXPECT_EQ(cell.Attribute, jxrep::jxAttribute_Highlight);
    EXPECT_TRUE(cell.Excluded);
    // Compares display texts, which agree only if the date's format came along with its value. Row
    // 1 of the copy is record 40.
    EXPECT_EQ(temp->GetFormattedData(1, 2), source->GetFormattedData(40, 1));

    ASSERT_EQ(temp->Rules()->Count(), 1);
    const jxrep::jxRule& rule = *temp->Rules()->Item(vb::Variant(1));
    EXPECT_EQ(rule.Key(), "R7");
    EXPECT_EQ(rule.Name(), "Seven up");
    EXPECT_EQ(rule.Condition(), "7 > C");
    EXPECT_EQ(rule.Zone(), "C");
    EXPECT_EQ(rule.Weight(), 3);
    EXPECT_EQ(rule.Color(), 0x00FF00);
    EXPECT_EQ(rule.Desc2(), "second");
    EXPECT_EQ(rule.Max(), 7);
    // The active rule has to be found through the field too, not just in the repository's list.
    ASSERT_EQ(copy.ActiveRules()->Count(), 1);
    EXPECT_EQ(copy.ActiveRules()->Item(vb::Variant(1))->Name(), "Seven up");
}

TEST_F(TempRepositoryTest, UnsetWorkingRangeBoundsAreCompleted) {
    // A bound of 0 counts as unset: the start becomes 1 and the end the record count, 100. Bounds
    // that are set stay, so 5 and 0 give 5 to 100, and 7 and 9 are left alone.
    for (const auto& [start, end, expected] :
         {std::tuple{0, 0, std::pair{1, 100}}, std::tuple{5, 0, std::pair{5, 100}},
          std::tuple{0, 30, std::pair{1, 30}}, std::tuple{7, 9, std::pair{7, 9}}}) {
        testing::SetRange(*source, 2, start, end);
        CompleteWorkingRange(*source);
        EXPECT_EQ(testing::Range(*source, 2), expected);
    }
}

// Axis field 0 means there is none: the copy then has one field and an axis index of 0 as well,
// while the number of records stays 21.
TEST_F(TempRepositoryTest, WithoutAxisFieldOnlyTheVariable) {
    source->setAxisField(0);
    auto temp = BuildTempRepository(*source, 2, RecentLimitPolicy::Prioritize);
    EXPECT_EQ(temp->Fields()->Count(), 1);
    EXPECT_EQ(temp->AxisField(), 0);
    EXPECT_EQ(temp->RecordCount(), 21);
}

// Under Prioritize a calculated limit becomes a fixed one holding the value from selection 2, here
// UCL 33. A limit that was fixed already keeps its own value, so USL stays 90 and not 44, and a
// blank one stays blank.
TEST_F(TempRepositoryTest, PrioritizeFixesCalculatedLimits) {
    jxChartLimits& own = *field().Limits();
    own.setTGTType(jxrep::JXLT_FIXED);
    own.setTGT(10);
    own.setUSLType(jxrep::JXLT_FIXED);
    own.setUSL(90);
    own.setUCLType(jxrep::JXLT_CALCULATED);
    own.setUWLType(jxrep::JXLT_BLANK);
    // The target follows the target method and not its limit type: based on calculation it is 11,
    // though TGT is typed as fixed with a value of 10.
    field().setTargetMethod(jxrep::jxTargetBasedOnCalc);
    calculated().setTGT(11);
    calculated().setUCL(33);
    calculated().setUSL(44);
    const auto temp = BuildTempRepository(*source, 2, RecentLimitPolicy::Prioritize);
    const jxChartLimits& fixed = *temp->FieldAt(1)->Limits();
    EXPECT_EQ(fixed.TGTType(), jxrep::JXLT_FIXED);
    EXPECT_EQ(fixed.TGT(), 11);
    EXPECT_EQ(fixed.UCLType(), jxrep::JXLT_FIXED);
    EXPECT_EQ(fixed.UCL(), 33);
    EXPECT_EQ(fixed.USLType(), jxrep::JXLT_FIXED);
    EXPECT_EQ(fixed.USL(), 90);
    EXPECT_EQ(fixed.UWLType(), jxrep::JXLT_BLANK);

    // With the method set to fixed, the same source gives the field's own target, 10.
    field().setTargetMethod(jxrep::jxTargetBasedOnFixed);
    EXPECT_EQ(BuildTempRepository(*source, 2, RecentLimitPolicy::Prioritize)->FieldAt(1)->Limits()->TGT(),
              10);
}

TEST_F(TempRepositoryTest, SummaryTakesControlChartLimitsForSubgroups) {
    jxChartLimits& own = *field().Limits();
    // Spreads seven different values over a set of limits, from base + 7 for USL down to base + 1
    // for LSL, so a mixed-up pair shows in the result.
    auto setAll = [](jxChartLimits& limits, double base) {
        limits.setUSL(base + 7);
        limits.setUCL(base + 6);
        limits.setUWL(base + 5);
        limits.setTGT(base + 4);
        limits.setLWL(base + 3);
        limits.setLCL(base + 2);
        limits.setLSL(base + 1);
    };
    for (auto set : {&jxChartLimits::setUSLType, &jxChartLimits::setUCLType, &jxChartLimits::setUWLType,
                     &jxChartLimits::setTGTType, &jxChartLimits::setLWLType, &jxChartLimits::setLCLType,
                     &jxChartLimits::setLSLType})
        (own.*set)(jxrep::JXLT_CALCULATED);
    setAll(calculated(), 100);
    setAll(controlChart(), 200);
    using Getter = double (jxChartLimits::*)() const;
    using TypeGetter = jxrep::JxLimitType (jxChartLimits::*)() const;
    // Runs in the same falling order as setAll, so the limit at index i holds base + 7 - i.
    // Indexes 0 and 6 are USL and LSL.
    const std::array<std::pair<Getter, TypeGetter>, 7> limits = {
        {{&jxChartLimits::USL, &jxChartLimits::USLType},
         {&jxChartLimits::UCL, &jxChartLimits::UCLType},
         {&jxChartLimits::UWL, &jxChartLimits::UWLType},
         {&jxChartLimits::TGT, &jxChartLimits::TGTType},
         {&jxChartLimits::LWL, &jxChartLimits::LWLType},
         {&jxChartLimits::LCL, &jxChartLimits::LCLType},
         {&jxChartLimits::LSL, &jxChartLimits::LSLType}}};

    // XBar works on subgroups, so the limits come from the control chart set with base 200: UCL,
    // at index 1, is 207 - 1 = 206.
    field().SetCalculationType(jxrep::jxCalcTypeXBar);
    const auto forSubgroups = BuildTempRepository(*source, 2, RecentLimitPolicy::Summary);
    const jxChartLimits& subgroups = *forSubgroups->FieldAt(1)->Limits();
    for (std::size_t i = 0; i < 7; ++i) {
        // For subgroups USL and LSL are typed blank, yet their values are still copied, which is
        // why the value check runs for all seven.
        const bool spec = i == 0 || i == 6;
        EXPECT_EQ((subgroups.*limits.at(i).second)(), spec ? jxrep::JXLT_BLANK : jxrep::JXLT_FIXED) << i;
        EXPECT_EQ((subgroups.*limits.at(i).first)(), 207 - double(i)) << i;
    }
    // For the population type the same source gives the calculated set with base 100, and USL and
    // LSL become fixed like the rest.
    field().SetCalculationType(jxrep::jxCalcTypePop);
    const auto forPopulation = BuildTempRepository(*source, 2, RecentLimitPolicy::Summary);
    const jxChartLimits& population = *forPopulation->FieldAt(1)->Limits();
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ((population.*limits.at(i).second)(), jxrep::JXLT_FIXED) << i;
        EXPECT_EQ((population.*limits.at(i).first)(), 107 - double(i)) << i;
    }
}

}  // namespace
}  // namespace viewer
