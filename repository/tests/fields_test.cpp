/*
 * Checks how a repository's fields are defined, formatted, found by key and given their limits and
 * rules. Adding a field sets its mask from the decimals, while the number format and the bounds
 * are derived later, when the length is set; several tests therefore set the same length again
 * after adding. Errors are checked together with the state they leave behind. Where the trace
 * output matters, the action runs with tracing sent to a file in the test's folder, and the lines
 * are read back and compared.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/trace/Trace.h"
#include "repository/tests/RepositoryTestSupport.h"

namespace jxrep::testing {
namespace {

using FieldsTest = RepositoryTest;

// The trace lines sent while `action` runs: "module|procedure|message".
std::vector<std::string> TraceOf(const std::filesystem::path& file, const std::function<void()>& action) {
    // The variable must be set before the reset and the action, and it is removed again before the
    // file is read, so that later tests don't run with it.
    setenv("JX_TRACE", file.c_str(), 1);
    trace::ResetForTesting();
    action();
    unsetenv("JX_TRACE");
    trace::ResetForTesting();
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> columns;
        std::stringstream split(line);
        // getline yields no column after a trailing tab, so a line with an empty message would
        // count four columns and fail the check below.
        for (std::string column; std::getline(split, column, '\t');) columns.push_back(column);
        EXPECT_EQ(columns.size(), 5u) << line;
        // EXPECT_EQ lets the test go on after a failure, so this guard keeps a short line from
        // being indexed past its end. The first column is not compared.
        if (columns.size() == 5) {
            EXPECT_EQ(columns[1], "JxRep");
            lines.push_back(columns[2] + "|" + columns[3] + "|" + columns[4]);
        }
    }
    return lines;
}

TEST_F(FieldsTest, NewChartLimitsHaveTheirDefaultKinds) {
    jxChartLimits limits;
    for (double value :
         {limits.USL(), limits.UCL(), limits.UWL(), limits.TGT(), limits.LWL(), limits.LCL(), limits.LSL()})
        EXPECT_EQ(value, 0);
    EXPECT_EQ(limits.USLType(), JXLT_BLANK);
    EXPECT_EQ(limits.LSLType(), JXLT_BLANK);
    // These calculated defaults are why a field never given limits still gets control and target
    // colours in ValueColorTest.
    for (JxLimitType kind :
         {limits.UCLType(), limits.UWLType(), limits.TGTType(), limits.LWLType(), limits.LCLType()})
        EXPECT_EQ(kind, JXLT_CALCULATED);
    // Stored unchecked: out of order values and unknown kinds.
    limits.setLCL(10);
    limits.setUCL(-10);
    limits.setUWLType(static_cast<JxLimitType>(7));
    EXPECT_EQ(limits.LCL(), 10);
    EXPECT_EQ(limits.UWLType(), 7);
}

TEST_F(FieldsTest, AddDefinesANumericColumn) {
    JxRepository repository;
    // The repository lives outside the action, so its destruction adds no lines. The getters run
    // inside it, and the five expected lines show that reading a field is not traced.
    std::vector<std::string> trace = TraceOf(Folder() / "trace.txt", [&] {
        auto field = repository.Fields()->Add("Weight", jxNumeric, 6, 2);
        EXPECT_EQ(field->Index(), 1);
        EXPECT_EQ(field->FormatString(), "##0.00");
        EXPECT_EQ(field->ReportType(), "V");
        // Add leaves the short-date pattern and zero bounds even on a numeric field; they are
        // replaced when setLength runs.
        EXPECT_EQ(field->NumberFormat(), ShortDatePattern);
        EXPECT_EQ(field->MaximumValue(), 0);
        EXPECT_EQ(field->MinimumValue(), 0);
        EXPECT_TRUE(field->Visible());
        EXPECT_EQ(field->CalculationType(), jxCalcTypePop);
        EXPECT_EQ(field->PopVars()->Count(), 0);
        EXPECT_EQ(field->FieldType(), jxNumeric);
        EXPECT_EQ(field->Length(), 6);
        EXPECT_EQ(field->Decimals(), 2);
    });
    EXPECT_EQ(trace,
              (std::vector<std::string>{"jxDataFields|Add|FieldName:Weight", "jxDataFields|Add|FieldType:4",
                                        "jxDataFields|Add|Length:6", "jxDataFields|Add|Decimals:2",
                                        "jxDataFields|Add|FormatString:##0.00"}));
}

TEST_F(FieldsTest, AddOfATextFieldSetsNoMask) {
    JxRepository repository;
    std::vector<std::string> trace =
        TraceOf(Folder() / "trace.txt", [&] { repository.Fields()->Add("Operator", jxText, 10); });
    // Stops the test on a wrong count, because back() on an empty vector is undefined.
    ASSERT_EQ(trace.size(), 5u);
    EXPECT_EQ(trace.back(), "jxDataFields|Add|FormatString:");
    auto field = repository.Fields()->Item(vb::Variant(1));
    EXPECT_EQ(field->FormatString(), "");
    EXPECT_EQ(field->ReportType(), "");
}

TEST_F(FieldsTest, DestructionIsTraced) {
    // The repository is created and destroyed within the action. The first line is already the
    // start of the termination, so construction sends nothing.
    std::vector<std::string> trace = TraceOf(Folder() / "trace.txt", [] { JxRepository repository; });
    ASSERT_EQ(trace.size(), 16u);
    EXPECT_EQ(trace.front(), "JxRepository|Class_Terminate|Begin Repository Terminate...");
    EXPECT_EQ(trace[1], "JxRepository|Class_Terminate|Erasing arrRowData...");
    EXPECT_EQ(trace[10], "JxRepository|Class_Terminate|Terminate TibSelections...");
    EXPECT_EQ(trace.back(), "JxRepository|Class_Terminate|Repository Terminate...COMPLETE");
}

TEST_F(FieldsTest, LengthAndDecimalsDeriveTheNumberFormat) {
    struct Case {
        int16_t length, decimals;
        const char* format;
        double maximum, minimum;
    };
    // The length counts the decimal point, and the minimum gives up one digit for the sign: 6 with
    // 2 decimals is three digits, the point and two digits, so 999.99 and -99.99. Decimals as many
    // as the length are dropped, so 5,5 gives the same as 5,0. A length of 1 has no room for a
    // sign, which makes the minimum 0.
    const Case cases[] = {
        {6, 2, "###.##", 999.99, -99.99}, {5, 0, "#####", 99999, -9999},
        {5, 5, "#####", 99999, -9999},    {1, 0, "#", 9, 0},
        {3, 3, "###", 999, -99},          {4, 1, "##.#", 99.9, -9.9},
    };
    for (const Case& c : cases) {
        jxDataFields fields;
        auto field = fields.Add("X", jxNumeric, c.length, c.decimals);
        field->setLength(c.length);
        EXPECT_EQ(field->NumberFormat(), c.format) << c.length << "," << c.decimals;
        EXPECT_DOUBLE_EQ(field->MaximumValue(), c.maximum);
        EXPECT_DOUBLE_EQ(field->MinimumValue(), c.minimum);
    }
}

TEST_F(FieldsTest, AnEmptyOrInvalidNumberFormatKeepsTheBounds) {
    jxDataFields fields;
    auto field = fields.Add("X", jxNumeric, 6, 2);
    field->setLength(6);
    // A length of 0 empties the format but leaves the bounds of length 6 in place.
    field->setLength(0);
    EXPECT_EQ(field->NumberFormat(), "");
    EXPECT_DOUBLE_EQ(field->MaximumValue(), 999.99);
    EXPECT_DOUBLE_EQ(field->MinimumValue(), -99.99);

    field->setLength(6);
    // The new length is stored before the format is derived, so after the error the field has
    // length -1 together with the format and bounds of length 6.
    EXPECT_EQ(RaisedBy([&] { field->setLength(-1); }).Number(), vb::err::InvalidProcedureCall);
    EXPECT_EQ(field->Length(), -1);
    EXPECT_EQ(field->NumberFormat(), "###.##");
    EXPECT_DOUBLE_EQ(field->MaximumValue(), 999.99);

    // A date field takes the short-date pattern and keeps its bounds; a text field keeps its format.
    auto date = fields.Add("D", jxDateTime, 10);
    date->setMaximumValue(5);
    date->setLength(8);
    EXPECT_EQ(date->NumberFormat(), ShortDatePattern);
    EXPECT_EQ(date->MaximumValue(), 5);
    auto text = fields.Add("T", jxText, 10);
    text->setNumberFormat("12.5 kg");
    text->setLength(3);
    EXPECT_EQ(text->NumberFormat(), "12.5 kg");
    // The maximum is read from the number at the start of the format, so the unit after 12.5 does
    // no harm.
    EXPECT_EQ(text->MaximumValue(), 12.5);
}

TEST_F(FieldsTest, FieldsAreKeptInOrderAndFoundByKey) {
    jxDataFields fields;
    // Names may repeat, as the two fields "A" show; keys may not, and they are compared without
    // regard to case, so "First" clashes with "first".
    fields.Add("A", jxNumeric, 5, 0, "first");
    fields.Add("A", jxNumeric, 5);
    fields.Add("C", jxText, 5, 0, "third");
    EXPECT_EQ(fields.Count(), 3);
    EXPECT_EQ(fields.Item(vb::Variant("THIRD"))->FieldName(), "C");
    EXPECT_EQ(RaisedBy([&] { fields.Add("D", jxText, 5, 0, "First"); }).Number(),
              vb::err::KeyAlreadyAssociated);
    EXPECT_EQ(fields.Count(), 3);

    // Removing a field moves the later ones up in position, but each keeps the Index it got from
    // Add: positions 1 and 2 now hold indexes 2 and 3.
    fields.Remove(vb::Variant(1));
    EXPECT_EQ(fields.Count(), 2);
    EXPECT_EQ(fields.Item(vb::Variant(1))->Index(), 2);
    EXPECT_EQ(fields.Item(vb::Variant(2))->Index(), 3);
    // A position past the end and an unknown key raise different errors, which callers can tell
    // apart.
    EXPECT_EQ(RaisedBy([&] { fields.Item(vb::Variant(3)); }).Number(), vb::err::SubscriptOutOfRange);
    EXPECT_EQ(RaisedBy([&] { fields.Item(vb::Variant("first")); }).Number(), vb::err::InvalidProcedureCall);
    std::vector<std::string> names;
    for (const auto& field : fields) names.push_back(field->FieldName());
    EXPECT_EQ(names, (std::vector<std::string>{"A", "C"}));
}

TEST_F(FieldsTest, SubObjectsAreCreatedOnFirstRead) {
    jxDataFields fields;
    auto field = fields.Add("X", jxNumeric, 5);
    auto limits = field->Limits();
    EXPECT_EQ(field->Limits(), limits);
    limits->setUSL(9);
    field->setLimits(nullptr);
    // The local pointer keeps the old object alive, so the new one can't reuse its address and the
    // comparison is meaningful. The next read after a null creates limits with their defaults, so
    // the 9 is gone.
    EXPECT_NE(field->Limits(), limits);
    EXPECT_EQ(field->Limits()->USL(), 0);
    EXPECT_EQ(field->Selections()->Count(), 4);
    EXPECT_EQ(field->Selections(), field->Selections());
    EXPECT_EQ(field->ActiveRules()->Count(), 0);

    // Unlike the limits, PopVars is not created again on reading: a null stays null.
    field->setPopVars(nullptr);
    EXPECT_EQ(field->PopVars(), nullptr);
}

TEST_F(FieldsTest, SetActiveRuleCopiesAllButTheColour) {
    jxDataFields fields;
    auto field = fields.Add("X", jxNumeric, 5);
    // A null rule is ignored and adds nothing.
    field->SetActiveRule(nullptr);
    EXPECT_EQ(field->ActiveRules()->Count(), 0);

    jxRules global;
    // Each property gets a value unlike its default, so one left out of the copy would show below.
    auto rule = global.Add("R7");
    rule->setCondition(">=");
    rule->setDesc1("one");
    rule->setDesc2("two");
    rule->setDesc3("three");
    rule->setMax(8);
    rule->setMin(2);
    rule->setName("Run of seven");
    rule->setWeight(3);
    rule->setZone("UCL");
    rule->setColor(255);
    field->SetActiveRule(rule);

    auto copy = field->ActiveRules()->Item(vb::Variant("r7"));
    EXPECT_NE(copy, rule);
    EXPECT_EQ(copy->Key(), "R7");
    EXPECT_EQ(copy->Condition(), ">=");
    EXPECT_EQ(copy->Desc1(), "one");
    EXPECT_EQ(copy->Desc2(), "two");
    EXPECT_EQ(copy->Desc3(), "three");
    EXPECT_EQ(copy->Max(), 8);
    EXPECT_EQ(copy->Min(), 2);
    EXPECT_EQ(copy->Name(), "Run of seven");
    EXPECT_EQ(copy->Weight(), 3);
    EXPECT_EQ(copy->Zone(), "UCL");
    EXPECT_EQ(copy->Color(), 0);
    // The field already has a rule with this key, so setting it again raises instead of replacing
    // the copy, and the count stays at 1.
    EXPECT_EQ(RaisedBy([&] { field->SetActiveRule(rule); }).Number(), vb::err::KeyAlreadyAssociated);
    EXPECT_EQ(field->ActiveRules()->Count(), 1);
}

TEST_F(FieldsTest, ReplacedFieldsAreNoColumnsAfterClear) {
    JxRepository repository;
    auto field = repository.Fields()->Add("X", jxNumeric, 5);
    repository.Clear();
    EXPECT_EQ(repository.Fields()->Count(), 0);
    // The caller's pointer keeps the field alive after the repository has dropped it, and writing
    // to it must still work without a repository column behind it.
    field->setFieldName("still usable");
    EXPECT_EQ(field->FieldName(), "still usable");
}

}  // namespace
}  // namespace jxrep::testing
