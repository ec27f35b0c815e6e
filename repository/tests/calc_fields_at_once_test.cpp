// The statistics of several fields calculated at once against the same runs one after another on
// two repositories built alike: every statistic, limit, rule and cell highlight bit for bit, the
// message boxes in their order, and the first error with what came before it.
#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "repository/StatisticsCalculation.h"
#include "repository/tests/CalcTestSupport.h"

namespace jxrep::testing {
namespace {

using FieldsAtOnceTest = CalcTest;

// Must stay at 5000 or more, because the second selection set in Build ends at row 5000.
constexpr int32_t kRows = 6000;

// A field of the fixture and how its column is filled.
struct FieldPlan {
    const char* name;
    jxFieldTypes type;
    const char* calculation;
    const char* reportType;
    jxLimitMethodConstants method;
    Mix mix;
    int16_t avgCount;  // below 0: the deviation fails with a message box
    bool flat;         // numbers so close together that the bound of the calculated fraction fails
                       // with a message box naming the field
};
// The position in this table is both the field number and its column, and the order of the runs
// follows it. Moving an entry changes the order of the expected messages and the number of the
// field "D" that the failure test relies on.
const FieldPlan kPlans[] = {
    {"A", jxNumeric, "", "V", jxLimitsBasedOnPopulation, {30, 10, 5, 5, 2}, 0, false},
    {"F", jxAverage, "", "V", jxLimitsBasedOnPopulation, {0, 0, 0, 0, 0}, -1, false},
    {"K", jxNumeric, "", "V", jxLimitsBasedOnPopulation, {}, 0, true},
    {"B", jxNumeric, "", "V", jxLimitsBasedOnLowVariation, {20, 5, 0, 2, 1}, 0, false},
    {"C", jxCalculated, "@POP[V1..V2]", "V", jxLimitsBasedOnMrEstimate, {50, 0, 0, 0, 0}, 0, false},
    {"D", jxCalculated, "@XBAR[V1..V3]", "V", jxLimitsBasedOnPopulation, {10, 10, 0, 0, 0}, 0, false},
    {"E", jxText, "", "V", jxLimitsBasedOnPopulation, {0, 10, 10, 80, 0}, 0, false},
    {"G", jxNumeric, "", "V", jxLimitsBasedOnHighAverage, {}, 0, true},
    {"H", jxNumeric, "", "A3", jxLimitsBasedOnPopulation, {30, 10, 5, 5, 2}, 0, false},
};
constexpr int16_t kFields = static_cast<int16_t>(std::size(kPlans));

// Fills a repository the same way each time: the generator has a fixed seed and the columns are
// filled in order. The tests depend on this, as they compare two repositories built by separate
// calls.
void Build(JxRepository& rep) {
    std::mt19937 random(41);
    for (const FieldPlan& plan : kPlans) {
        jxDataFieldPtr field = rep.Fields()->Add(plan.name, plan.type, 8, 2);
        field->setCalculation(plan.calculation);
        field->setReportType(plan.reportType);
        field->setLimitMethod(plan.method);
        field->setAvgCount(plan.avgCount);
        jxChartLimits& limits = *field->Limits();
        // A flat column has a deviation of about 0.00002 around 40, so a limit of 1000 lies some
        // 48 million deviations away. That distance is what makes the bound fail and show its
        // message.
        limits.setUSL(plan.flat ? 1000 : 62);
        limits.setUSLType(JXLT_FIXED);
        limits.setLSL(18);
        limits.setLSLType(JXLT_FIXED);
        // Two rules per field, so that rule violations and cell highlights are part of what is
        // compared.
        for (auto [zone, min, max] : {std::tuple{"+3S", 1, 1}, std::tuple{"AVG", 2, 3}}) {
            jxRulePtr rule = field->ActiveRules()->Add();
            rule->setName(std::string(zone) + " rule");
            rule->setZone(zone);
            rule->setCondition(">");
            rule->setMin(min);
            rule->setMax(max);
        }
    }
    for (int32_t column = 1; column <= kFields; ++column) {
        if (!kPlans[column - 1].flat) {
            FillColumn(rep, column, kRows, kPlans[column - 1].mix, random);
            continue;
        }
        for (int32_t row = 1; row <= kRows; ++row) rep.SetNumber(row, column, 40 + (row % 2) * 0.00004);
    }
    // Selection 1 covers all rows and selection 2 an inner range, so that each field is calculated
    // over two different sets of rows.
    for (auto [selection, start, end] : {std::tuple{1, 1, kRows}, std::tuple{2, 1001, 5000}}) {
        auto range = rep.TibSelections()->Item(vb::Variant(selection));
        range->setStartIndex(start);
        range->setEndIndex(end);
    }
}

// Field by field, both selections in turn: 1/1, 1/2, 2/1 and so on, 18 runs for nine fields. This
// order decides the expected order of messages and which failure counts as the first.
std::vector<StatisticsRun> EveryRun() {
    std::vector<StatisticsRun> runs;
    for (int16_t field = 1; field <= kFields; ++field)
        for (int16_t selection : {1, 2}) runs.push_back({field, selection});
    return runs;
}

// A value with a double's bits, so that equal texts mean equal values.
std::string Shown(const vb::Variant& value) {
    // Comparing bits tells 0.0 from -0.0 and lets a NaN equal itself, which a comparison of
    // doubles would not do.
    if (value.holds<double>()) {
        char bits[24];
        std::snprintf(bits, sizeof bits, "%016llx",
                      static_cast<unsigned long long>(std::bit_cast<uint64_t>(value.get<double>())));
        return bits;
    }
    // The index of the stored type goes first, so that a number and a text that read alike still
    // differ.
    return std::to_string(value.storage().index()) + ":" + vb::CStr(value);
}

// The seven limit values by their bits, followed by their types in the same order, so that a limit
// with an equal value but another type shows as a difference.
std::string LimitsText(jxChartLimits& l) {
    std::string text;
    for (double v : {l.USL(), l.UCL(), l.UWL(), l.TGT(), l.LWL(), l.LCL(), l.LSL()})
        text += Shown(vb::Variant(v)) + " ";
    for (JxLimitType t :
         {l.USLType(), l.UCLType(), l.UWLType(), l.TGTType(), l.LWLType(), l.LCLType(), l.LSLType()})
        text += std::to_string(t);
    return text;
}

// What the runs leave: one line per statistic and per selection, one per field's cell highlights.
std::vector<std::string> StateOf(JxRepository& rep, const std::vector<StatisticsRun>& runs) {
    std::vector<std::string> lines;
    for (const StatisticsRun& run : runs) {
        jxSelection& s =
            *rep.Fields()->Item(vb::Variant(run.field))->Selections()->Item(vb::Variant(run.selection));
        const std::string at = std::to_string(run.field) + "/" + std::to_string(run.selection) + " ";
        for (const jxStatisticPtr& statistic : *s.Statistics())
            lines.push_back(at + std::to_string(statistic->StatType()) + " " + Shown(statistic->Value()) +
                            " " + Shown(statistic->FormattedValue()) + " " +
                            std::to_string(statistic->Highlighted()) + " " + statistic->HighlightReason());
        // The selection's own results: whether its statistics are invalid, where its method starts
        // and ends, and the violated rule with its colour, or "-" when there is none.
        lines.push_back(at + std::to_string(s.Statistics()->StatsInvalid()) + " " +
                        std::to_string(s.MethodStart()) + " " + std::to_string(s.MethodEnd()) + " " +
                        (s.RuleViolation()
                             ? s.RuleViolation()->Name() + " " + std::to_string(s.RuleViolation()->Color())
                             : std::string("-")));
        for (jxChartLimits* limits :
             {s.CalculatedLimits().get(), s.ControlChartLimits().get(), s.RangeLimits().get()})
            lines.push_back(at + LimitsText(*limits));
        // One attribute per row over the whole column, also outside the run's range, so that a
        // highlight set on a wrong row shows up. The state is read after all runs, so both lines
        // of a field show the cells as its last run left them.
        std::string highlights = at;
        for (int32_t row = 1; row <= kRows; ++row) {
            DataValueType cell;
            rep.GetValue(row, run.field, cell);
            highlights += std::to_string(cell.Attribute);
        }
        lines.push_back(highlights);
    }
    return lines;
}

// Takes the messages and empties the log, so each call returns what was shown since the last one.
// The log is shared by all repositories: collect the messages of one before running another, or
// the two lists mix.
std::vector<std::string> MessagesShown() {
    std::vector<std::string> messages;
    for (const ui::Shown& shown : ui::headless::Log()) messages.push_back(shown.title + ": " + shown.prompt);
    ui::headless::Clear();
    return messages;
}

// Stops at the first difference, since a highlight line alone holds thousands of characters. The
// assertions leave just this helper; the calling test goes on.
void ExpectSameLines(const std::vector<std::string>& actual, const std::vector<std::string>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) ASSERT_EQ(actual[i], expected[i]) << "line " << i;
}

// `rep` built and every run done on it one after another: the messages they show.
std::vector<std::string> RunOneAfterAnother(JxRepository& rep, const std::vector<StatisticsRun>& runs) {
    Build(rep);
    for (const StatisticsRun& run : runs) rep.CalcStatistics(run.field, run.selection);
    return MessagesShown();
}

TEST_F(FieldsAtOnceTest, FieldsAtOnceGiveWhatTheRunsOneAfterAnotherGive) {
    JxRepository reference;
    const std::vector<StatisticsRun> runs = EveryRun();
    const std::vector<std::string> expectedMessages = RunOneAfterAnother(reference, runs);
    // Makes sure that the failing plans did show messages; two empty lists would compare equal and
    // prove nothing.
    ASSERT_GE(expectedMessages.size(), 4u);

    Build(Rep());
    // Twice: the second time the texts' numbers are known already.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        // The second pass runs on a repository that already holds results and must still end in
        // the same state and show the same messages as the single pass on the reference.
        CalcStatisticsOf(Rep(), runs);
        EXPECT_EQ(MessagesShown(), expectedMessages);
        ExpectSameLines(StateOf(Rep(), runs), StateOf(reference, runs));
    }
}

TEST_F(FieldsAtOnceTest, TheFirstFailingRunRaisesAfterWhatCameBeforeIt) {
    // The pooled field "D" has lost its member list: its first run fails at the start.
    constexpr int16_t failing = 6;
    JxRepository reference;
    Build(reference);
    reference.Fields()->Item(vb::Variant(failing))->setPopVars(nullptr);
    const std::vector<StatisticsRun> runs = EveryRun();
    std::vector<StatisticsRun> done;
    vb::Error expected(0);
    try {
        for (const StatisticsRun& run : runs) {
            // Noted before the call, so that the failing run is the last entry. Five fields with
            // two runs each come before it, which makes its index 10 and the size of this list 11.
            done.push_back(run);
            reference.CalcStatistics(run.field, run.selection);
        }
        FAIL() << "no run failed";
    } catch (const vb::Error& error) {
        expected = error;
    }
    // Guards against an earlier run failing for some other reason, which would make the comparison
    // below test the wrong thing.
    ASSERT_EQ(done.back().field, failing);
    const std::vector<std::string> expectedMessages = MessagesShown();

    Build(Rep());
    Rep().Fields()->Item(vb::Variant(failing))->setPopVars(nullptr);
    // Starts at a value that is no valid index, so the check below fails if the call does not set
    // it.
    size_t failedRun = runs.size();
    const vb::Error raised = RaisedBy([&] { CalcStatisticsOf(Rep(), runs, &failedRun); });
    EXPECT_EQ(failedRun, done.size() - 1) << "the failing run is named";
    EXPECT_EQ(raised.Number(), expected.Number());
    EXPECT_EQ(raised.Description(), expected.Description());
    // Fields after "D" show messages of their own in a full set of runs; none of those may appear
    // here.
    EXPECT_EQ(MessagesShown(), expectedMessages);
    // Compares the runs up to and including the failing one, so whatever that run left behind must
    // match too. The state of later runs is not checked.
    ExpectSameLines(StateOf(Rep(), done), StateOf(reference, done));
}

TEST_F(FieldsAtOnceTest, HeldMessagesAreShownInTheirOrderOnceTheWorkIsOver) {
    JxRepository reference;
    const std::vector<StatisticsRun> runs = EveryRun();
    const std::vector<std::string> expectedMessages = RunOneAfterAnother(reference, runs);

    // On threads and on the calling thread alone (one field at a time), with and without a failure.
    for (const bool oneAtATime : {false, true}) {
        SCOPED_TRACE(oneAtATime);
        JxRepository subject;
        Build(subject);
        // Preset to a text that cannot pass, so the test fails if the work is never called.
        std::vector<std::string> shownMeanwhile = {"not asked"};
        HoldingCalculationMessages([&] {
            if (oneAtATime)
                for (const StatisticsRun& run : runs) CalcStatisticsOf(subject, std::span(&run, 1));
            else
                CalcStatisticsOf(subject, runs);
            // Reads the log while the messages are still held back, so it must find nothing. They
            // arrive after the holding call returns and are collected there.
            shownMeanwhile = MessagesShown();
        });
        EXPECT_EQ(shownMeanwhile, std::vector<std::string>());
        EXPECT_EQ(MessagesShown(), expectedMessages);
    }
    JxRepository failing;
    Build(failing);
    // An error thrown by the work must reach the caller without losing the held messages. All runs
    // are over before the throw, so the full list is expected.
    const vb::Error raised = RaisedBy([&] {
        HoldingCalculationMessages([&] {
            CalcStatisticsOf(failing, runs);
            throw vb::Error(vb::err::Overflow);
        });
    });
    EXPECT_EQ(raised.Number(), vb::err::Overflow);
    EXPECT_EQ(MessagesShown(), expectedMessages);
}

}  // namespace
}  // namespace jxrep::testing
