// The repository as user scripts receive it (JXrep) and as they create its classes by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/com/ClassFactory.h"
#include "platform/script/ScriptHost.h"
#include "platform/vb/Error.h"
#include "repository/ObjectModel.h"
#include "repository/tests/RepositoryTestSupport.h"

namespace jxrep::testing {
namespace {

// Drives the repository object model from VBScript run in a script host and checks the results
// both in the script's text answer and through the C++ interface. The fixture publishes a
// repository with two numeric fields as JXrep; Run wraps a script body in a function, executes it
// and returns its result as a string. Further tests create the classes by program identifier,
// without the fixture. The last group needs no script: it inspects the static member tables for
// order, and for agreement with the declared properties.
class ScriptObjectModelTest : public RepositoryTest {
protected:
    void SetUp() override {
        RepositoryTest::SetUp();
        repository = WithNumericFields(2);
        host.AddObject("JXrep", repository);
    }

    // Runs the VBScript function Test and returns its answer as text.
    std::string Run(const std::string& body) {
        // The body has to assign its result to Test and end with its own line break, because End
        // Function is appended directly behind it.
        host.AddCode("Function Test()\r\n" + body + "End Function\r\n");
        return vb::CStr(host.Run("Test"));
    }

    // Declared before host, so host is destroyed first and this pointer still holds the repository
    // while the host goes away.
    JxRepositoryPtr repository;
    script::ScriptHost host;
};

TEST_F(ScriptObjectModelTest, ScriptStoresAndReadsCellsAsRecords) {
    // A cell crosses the script boundary as a three-element array: value, attribute, excluded
    // flag. Storing into row 3 of an empty repository makes three records. Row 9 lies past the
    // end, yet reading it raises no error and yields Empty, 0 and False. RecordCount is taken
    // after that read, so the expected 3 also shows that reading adds no rows.
    std::string answer =
        Run("  JXrep.SetValue 3, 2, Array(12.5, 1, True)\r\n"
            "  Dim cell\r\n"
            "  JXrep.GetValue 3, 2, cell\r\n"
            "  Dim blank\r\n"
            "  JXrep.GetValue 9, 1, blank\r\n"
            "  Test = JXrep.RecordCount & \"|\" & cell(0) & \"|\" & cell(1) & \"|\" & cell(2) & \"|\" & _\r\n"
            "         IsEmpty(blank(0)) & \"|\" & blank(1) & \"|\" & blank(2) & \"|\" & _\r\n"
            "         JXrep.TibSelections(1).EndIndex\r\n");
    EXPECT_EQ(answer, "3|12.5|1|True|True|0|False|3");

    // Reading the same cell from C++ shows which member each array element landed in: the script's
    // 1 must arrive as jxAttribute_Highlight.
    DataValueType stored;
    repository->GetValue(3, 2, stored);
    EXPECT_EQ(vb::CDbl(stored.Value), 12.5);
    EXPECT_EQ(stored.Attribute, jxAttribute_Highlight);
    EXPECT_TRUE(stored.Excluded);
}

TEST_F(ScriptObjectModelTest, ScriptStoresAndReadsCellLimits) {
    repository->SetValue(1, 1, Cell(vb::Variant(1.0)));
    // Seven different numbers are used so that two swapped limits would change the joined text.
    std::string answer =
        Run("  JXrep.SetValueLimits 1, 1, Array(7, 6, 5, 4, 3, 2, 1)\r\n"
            "  Dim limits\r\n"
            "  JXrep.GetValueLimits 1, 1, limits\r\n"
            "  Test = Join(limits, \",\")\r\n");
    EXPECT_EQ(answer, "7,6,5,4,3,2,1");
    // The round trip alone would pass if writing and reading mixed up the order in the same way;
    // comparing with a structure filled in C++ rules that out.
    DataValueLimits limits;
    repository->GetValueLimits(1, 1, limits);
    EXPECT_EQ(limits, LimitsWith(1));
}

TEST_F(ScriptObjectModelTest, ScriptReachesFieldsThroughDefaultMembersAndForEach) {
    // Key and name differ on purpose: the loop reads Name, so the answer must contain Trend and
    // not R1.
    repository->Rules()->Add("R1")->setName("Trend");
    std::string answer = Run(
        "  Dim names, f, r\r\n"
        "  For Each f In JXrep.Fields\r\n"
        "    names = names & f.FieldName & \";\"\r\n"
        "  Next\r\n"
        "  For Each r In JXrep.Rules\r\n"
        "    names = names & r.Name & \";\"\r\n"
        "  Next\r\n"
        "  JXrep.Fields(2).Limits.UCL = 9.5\r\n"
        "  JXrep.Fields(2).Limits.UCLType = 2\r\n"
        "  Test = names & JXrep.Fields(1).FieldName & \"|\" & JXrep.Fields.Item(2).Index & \"|\" & _\r\n"
        "         JXrep.Fields(1).PopVars.Count & \"|\" & JXrep.StatProps(11).Abbreviation & \"|\" & _\r\n"
        "         JXrep.LimitProps(2).Caption & \"|\" & JXrep.Fields(2).Selections.Count\r\n");
    // The loops leave "F1;F2;Trend;" in names, and the first field's name follows directly, hence
    // "Trend;F1" before the first bar.
    EXPECT_EQ(answer, "F1;F2;Trend;F1|2|0|Avg|UCL|4");
    // Reading the limits back here proves that the script's chained assignment changed the
    // repository's own field, not a temporary copy.
    auto limits = repository->Fields()->Item(vb::Variant(2))->Limits();
    EXPECT_EQ(limits->UCL(), 9.5);
    EXPECT_EQ(limits->UCLType(), JXLT_FIXED);
}

// Column 1 receives 2, 4, 6 and 8, so the average in item 11 is 20 / 4 = 5, and item 1 gives 4, as
// many as the cells stored. CalcStatistics has to run before the items are read; afterwards
// StatsInvalid is False.
TEST_F(ScriptObjectModelTest, ScriptCalculatesStatisticsOfASelection) {
    std::string answer =
        Run("  Dim i\r\n"
            "  For i = 1 To 4\r\n"
            "    JXrep.SetValue i, 1, Array(i * 2, 0, False)\r\n"
            "  Next\r\n"
            "  JXrep.CalcStatistics 1, 1\r\n"
            "  Dim stats: Set stats = JXrep.Fields(1).Selections(1).Statistics\r\n"
            "  Test = stats(11).Value & \"|\" & stats.Item(1).Value & \"|\" & stats.StatsInvalid\r\n");
    EXPECT_EQ(answer, "5|4|False");
}

TEST_F(ScriptObjectModelTest, ObjectErrorsReachTheScriptWithNumberSourceAndText) {
    // Hex turns the negative Long in Err.Number back into its 32-bit pattern, so the code can be
    // compared as 80040001. Row numbers start at 1, which makes 0 an invalid index.
    std::string answer =
        Run("  On Error Resume Next\r\n"
            "  JXrep.DeleteRecord 0\r\n"
            "  Test = Hex(Err.Number) & \"|\" & Err.Source & \"|\" & Err.Description\r\n");
    EXPECT_EQ(answer, "80040001|JxRep.JxDataRecords|Invalid row index.");
}

TEST_F(ScriptObjectModelTest, AnUnhandledObjectErrorReachesTheHost) {
    // There is no On Error statement here, so the error leaves the script: Run throws, and the
    // host keeps the number and description for reading afterwards. Column 5 is invalid because
    // the repository has two fields.
    host.AddCode("Sub Test()\r\n  JXrep.ClearHighlight 5\r\nEnd Sub\r\n");
    EXPECT_THROW(host.Run("Test"), vb::Error);
    // The code does not fit a positive int32_t; the cast gives the negative value with the same
    // bits, -2147221502.
    EXPECT_EQ(host.Error().Number(), static_cast<int32_t>(0x80040002u));
    EXPECT_EQ(host.Error().Description(), "Invalid column index.");
}

// One VBScript statement, without a line break, and the Err.Number it must leave behind.
struct RefusedCall {
    const char* statement;
    int32_t number;
};

class RefusedCallTest : public ScriptObjectModelTest, public ::testing::WithParamInterface<RefusedCall> {};

// Resume Next lets the function continue after the refused statement, and Err keeps its number
// until the next line reads it. A statement that is accepted leaves 0 and fails the comparison.
TEST_P(RefusedCallTest, RaisesItsErrorInTheScript) {
    std::string answer = Run(std::string("  On Error Resume Next\r\n  ") + GetParam().statement +
                             "\r\n  Test = Err.Number\r\n");
    EXPECT_EQ(answer, std::to_string(GetParam().number)) << GetParam().statement;
}

// The cases cover a value that is no array, an array with two elements instead of three, column 3
// of two, writes to read-only properties, a member scripts cannot call, an unknown field key and a
// selection index out of range.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedCallTest,
    ::testing::Values(RefusedCall{"JXrep.SetValue 1, 1, 5", vb::err::TypeMismatch},
                      RefusedCall{"JXrep.SetValue 1, 1, Array(5, 0)", vb::err::TypeMismatch},
                      RefusedCall{"JXrep.SetValue 1, 3, Array(5, 0, False)", vb::err::SubscriptOutOfRange},
                      RefusedCall{"JXrep.RecordCount = 5", vb::err::PropertyIsReadOnly},
                      RefusedCall{"JXrep.Fields(1).CalculationType = 1", vb::err::PropertyIsReadOnly},
                      RefusedCall{"JXrep.SetStatsInvalid 1, True", vb::err::ObjectDoesntSupportMember},
                      RefusedCall{"JXrep.Fields(\"none\").Index = 1", vb::err::InvalidProcedureCall},
                      RefusedCall{"JXrep.TibSelections(5).StartIndex = 1", vb::err::SubscriptOutOfRange}));

TEST_F(ScriptObjectModelTest, ScriptCreatesTheRepositoryByName) {
    // The created repository is separate from JXrep: storing into its row 2 gives it two records,
    // while JXrep still reports 0.
    std::string answer =
        Run("  Dim rep: Set rep = CreateObject(\"JxRep.JxRepository\")\r\n"
            "  rep.Fields.Add \"Width\", 4, 6, 2\r\n"
            "  rep.SetValue 2, 1, Array(3.25, 0, False)\r\n"
            "  Test = TypeName(rep) & \"|\" & rep.RecordCount & \"|\" & rep.GetFormattedData(2, 1) & \"|\" & "
            "_\r\n"
            "         rep.Fields(1).FieldName & \"|\" & JXrep.RecordCount\r\n");
    EXPECT_EQ(answer, "JxRepository|2|3.25|Width|0");
}

class CreatableClassTest : public RepositoryTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(CreatableClassTest, IsCreatedUnderItsProgramIdentifier) {
    RegisterJxRepClasses();
    // The prefix is written in lower case here and as JxRep elsewhere, so this also checks that
    // the lookup ignores case.
    com::DispatchPtr object = com::CreateObject(std::string("jxrep.") + GetParam());
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->TypeName(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Classes, CreatableClassTest,
                         ::testing::Values("JxRepository", "jxDataFields", "jxChartLimits", "jxRules",
                                           "jxStatistics", "jxSelections", "jxStatProps", "jxLimitProps",
                                           "jxTibSelections", "jxChartColors"));

TEST_F(RepositoryTest, ItemClassesAreNotCreatableByName) {
    // Registration comes first; without it a name could be absent merely because nothing had been
    // registered yet.
    RegisterJxRepClasses();
    for (const char* name :
         {"JxRep.jxDataField", "JxRep.jxRule", "JxRep.jxStatistic", "JxRep.jxTibSelection"})
        EXPECT_FALSE(com::IsClassRegistered(name)) << name;
}

// `names` must appear in Members() in this order.
template <class T>
void ExpectInOrder(const std::vector<std::string>& names) {
    const std::vector<std::string> members = T::Members().Names();
    // A name that is not found yields end(), which compares greater than every real position. The
    // order check would therefore accept it as the later name, so presence is checked separately.
    auto at = [&](const std::string& name) { return std::find(members.begin(), members.end(), name); };
    for (size_t i = 0; i < names.size(); ++i) {
        EXPECT_NE(at(names[i]), members.end()) << T::Members().TypeName() << "." << names[i];
        if (i > 0) {
            // Only relative order counts: with members A, X, B the names A, B pass, as 0 < 2.
            // Members can be added between the listed ones, but moving a listed one past its
            // neighbour fails.
            EXPECT_LT(at(names[i - 1]), at(names[i])) << T::Members().TypeName() << "." << names[i];
        }
    }
}

TEST(ObjectModelOrderTest, MembersFollowTheInterfaceOrder) {
    ExpectInOrder<JxRepository>({"DateFormat",
                                 "TimeFormat",
                                 "GetFormattedData",
                                 "TibSelections",
                                 "Clear",
                                 "DeleteRecord",
                                 "RecordCount",
                                 "Fields",
                                 "CalculateRule",
                                 "CalcStatistics",
                                 "Compare",
                                 "Rules",
                                 "StatProps",
                                 "WarningLimitMultiplier",
                                 "SpecLimitMultiplier",
                                 "NullValue",
                                 "GetFandT",
                                 "Title",
                                 "ApplicationColors",
                                 "GetValueColor",
                                 "RowData",
                                 "LimitMin",
                                 "SetValue",
                                 "GetValue",
                                 "CurrentRecord",
                                 "CurrentField",
                                 "ClearRecords",
                                 "SetValueLimits",
                                 "GetValueLimits",
                                 "GetTableZ",
                                 "Zoom",
                                 "Filter",
                                 "GetFandT2"});
    ExpectInOrder<jxDataField>({"Key", "Index", "Length", "FieldName", "Decimals", "FieldType", "Limits",
                                "FormatString", "ActiveRules", "Selections", "Calculation", "CalculationType",
                                "PopVars", "SetActiveRule", "VariableNo", "XRef", "TargetMethod"});
    ExpectInOrder<jxRule>({"Key", "Weight", "Name", "Condition", "Zone", "Desc1", "Max", "Min", "Color"});
    ExpectInOrder<jxSelection>({"Key", "Statistics", "RuleViolation", "CalculatedLimits",
                                "ControlChartLimits", "RangeLimits", "MethodStart", "MethodEnd"});
    ExpectInOrder<jxStatProps>({"WriteSysFile", "MoveItem", "Item", "Count"});
    ExpectInOrder<jxChartLimits>({"USL", "USLType", "UCL", "TGTType", "LSL", "LSLType"});
}

// Every property a class declares for scripts is a member of its table, under the same access.
template <class T>
void ExpectEveryPlainPropertyIsAMember() {
    // The check runs one way: a table member without a declared property is not reported. A
    // property without a let function must be marked as not settable, and one with it as settable.
    for (const ScriptProperty<T>& property : T::Properties()) {
        auto member = T::Members().Find(property.name);
        // A missing member ends the check for this class, since the next line dereferences the
        // result; the calling test still goes on to the other classes.
        ASSERT_TRUE(member.has_value()) << T::Members().TypeName() << "." << property.name;
        EXPECT_EQ(member->canSet, property.let != nullptr) << T::Members().TypeName() << "." << property.name;
    }
}

// Classes are listed by hand, so a new class with plain properties needs its own line here to be
// checked.
TEST(ObjectModelOrderTest, EveryPlainPropertyIsAMember) {
    ExpectEveryPlainPropertyIsAMember<JxRepository>();
    ExpectEveryPlainPropertyIsAMember<jxDataField>();
    ExpectEveryPlainPropertyIsAMember<jxChartLimits>();
    ExpectEveryPlainPropertyIsAMember<jxChartColors>();
    ExpectEveryPlainPropertyIsAMember<jxRule>();
    ExpectEveryPlainPropertyIsAMember<jxSelection>();
    ExpectEveryPlainPropertyIsAMember<jxStatistic>();
    ExpectEveryPlainPropertyIsAMember<jxStatProp>();
    ExpectEveryPlainPropertyIsAMember<jxLimitProp>();
    ExpectEveryPlainPropertyIsAMember<jxTibSelection>();
}

}  // namespace
}  // namespace jxrep::testing
