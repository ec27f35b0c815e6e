/*
 * Calls members of a sample Sheet by name, as a script would, and compares the results with its
 * direct C++ accessors. GetProperty, SetProperty, CallMethod and CallMethodByRef look the name up,
 * check the argument count, convert each argument to the parameter's type and then run the member.
 * Failures on that path surface as vb::Error numbers, which the parameterized suite lists case by
 * case. The closing tests cover how a Variant becomes something callable at all.
 */
#include <gtest/gtest.h>

#include "platform/com/CollectionDispatch.h"
#include "platform/com/Dispatch.h"
#include "platform/com/tests/SampleObjects.h"
#include "platform/vb/Collection.h"
#include "platform/vb/Conversions.h"

namespace com {
namespace {

using testing::Field;
using testing::Sheet;

class MemberTableTest : public ::testing::Test {
protected:
    // The test framework builds a new fixture for each test, so values set in one test do not
    // reach another.
    std::shared_ptr<Sheet> sheet = std::make_shared<Sheet>();
};

TEST_F(MemberTableTest, IndexedPropertyIsReadAndWrittenByNameInAnyCase) {
    SetProperty(*sheet, "value", vb::Variant(42.5), {vb::Variant(3)});
    EXPECT_EQ(vb::CDbl(GetProperty(*sheet, "VALUE", {vb::Variant(3)})), 42.5);
    EXPECT_EQ(vb::CDbl(sheet->Value(3)), 42.5);
}

TEST_F(MemberTableTest, ArgumentsConvertByParameterType) {
    // The index parameter is numeric, so "2" selects cell 2, while the cell itself takes a Variant
    // and keeps the text "7".
    SetProperty(*sheet, "Value", vb::Variant("7"), {vb::Variant("2")});
    EXPECT_EQ(vb::CStr(sheet->Value(2)), "7");
    SetProperty(*sheet, "Title", vb::Variant(12));
    EXPECT_EQ(sheet->Title(), "12");
}

TEST_F(MemberTableTest, OutParametersWriteBackToTheCallersVariables) {
    sheet->setValue(1, vb::Variant(4));
    sheet->setValue(4, vb::Variant(-2.5));
    vb::Variant low, high;
    // Args holds pointers to the caller's variables, which therefore must outlive the call;
    // results are written through them.
    Args args{&low, &high};
    EXPECT_TRUE(vb::CBool(CallMethodByRef(*sheet, "GetLimits", args)));
    EXPECT_EQ(vb::CDbl(low), -2.5);
    EXPECT_EQ(vb::CDbl(high), 4.0);

    vb::Variant a("x"), b(2);
    // Both parameters are read and written, so the variables exchange types as well as values: a
    // ends up with the number, b with the text.
    Args swapped{&a, &b};
    CallMethodByRef(*sheet, "Swap", swapped);
    EXPECT_EQ(vb::CStr(a), "2");
    EXPECT_EQ(vb::CStr(b), "x");
}

TEST_F(MemberTableTest, OptionalParameterMayBeLeftOutOrMissing) {
    EXPECT_EQ(vb::CDbl(CallMethod(*sheet, "Scale", {vb::Variant(2)})), 20.0);
    // A Missing placeholder counts as an omitted argument, so the default factor of 10 applies: 2
    // * 10 = 20. With 3 given, the result is 6.
    EXPECT_EQ(vb::CDbl(CallMethod(*sheet, "Scale", {vb::Variant(2), vb::Variant::Missing()})), 20.0);
    EXPECT_EQ(vb::CDbl(CallMethod(*sheet, "Scale", {vb::Variant(2), vb::Variant(3)})), 6.0);
}

TEST_F(MemberTableTest, RawArgumentsTakeAnyNumber) {
    EXPECT_EQ(vb::CDbl(CallMethod(*sheet, "Sum", {})), 0.0);
    // The member receives the arguments unconverted and adds them up itself, the text "3"
    // included: 1 + 2.5 + 3 = 6.5.
    EXPECT_EQ(vb::CDbl(CallMethod(*sheet, "Sum", {vb::Variant(1), vb::Variant(2.5), vb::Variant("3")})), 6.5);
}

TEST_F(MemberTableTest, DefaultMemberIsUsedWhenNoNameIsGiven) {
    sheet->setValue(5, vb::Variant("five"));
    EXPECT_EQ(vb::CStr(GetProperty(*sheet, DefaultMember, {vb::Variant(5)})), "five");
    auto field = sheet->FieldAt(1);
    // Assigning without a name writes the field's Value, just as reading without a name reads the
    // sheet's Value above.
    SetProperty(*field, DefaultMember, vb::Variant(3));
    EXPECT_EQ(vb::CLng(field->Value()), 3);
}

TEST_F(MemberTableTest, ArgumentsAfterAParameterlessPropertyGoToTheDefaultMemberOfItsResult) {
    // Fields(2) is Fields.Item(2); Fields(2) = x assigns the default member of that item's result.
    vb::Variant field = GetProperty(*sheet, "Fields", {vb::Variant(2)});
    EXPECT_EQ(field.AsObject()->TypeName(), "Field");
    EXPECT_EQ(vb::CStr(GetProperty(*RequireDispatch(field), "Name")), "Height");
}

TEST_F(MemberTableTest, MethodAndPropertyGetAreInterchangeableForReading) {
    // Count is a property called as a method; the next line reads the method Scale as a property,
    // giving 1 * 10.
    EXPECT_EQ(vb::CLng(CallMethod(*sheet, "Count")), 5);
    EXPECT_EQ(vb::CDbl(GetProperty(*sheet, "Scale", {vb::Variant(1)})), 10.0);
}

TEST_F(MemberTableTest, EnumerationGivesTheItems) {
    sheet->setValue(2, vb::Variant(9));
    const std::vector<vb::Variant> items = sheet->NewEnum();
    ASSERT_EQ(items.size(), 5u);
    // Cells count from 1 but the vector from 0, so cell 2 is items[1].
    EXPECT_EQ(vb::CLng(items[1]), 9);
    // A Field has no items to enumerate, which is an error and not an empty list.
    EXPECT_THROW(sheet->FieldAt(1)->NewEnum(), vb::Error);
}

TEST_F(MemberTableTest, FindMemberDescribesKindAndArguments) {
    auto value = sheet->FindMember("value");
    ASSERT_TRUE(value);
    EXPECT_EQ(value->name, "Value");
    EXPECT_FALSE(value->isMethod);
    EXPECT_TRUE(value->canSet);
    // Only the index counts as an argument; the value being assigned is not included.
    EXPECT_EQ(value->minArgs, 1);
    auto scale = sheet->FindMember("Scale");
    ASSERT_TRUE(scale);
    EXPECT_TRUE(scale->isMethod);
    EXPECT_EQ(scale->minArgs, 1);
    EXPECT_EQ(scale->maxArgs, 2);
    auto password = sheet->FindMember("Password");
    ASSERT_TRUE(password);
    EXPECT_FALSE(password->canGet);
    // Password can be set yet takes 0 arguments, again because the assigned value is not counted.
    EXPECT_EQ(password->maxArgs, 0);
    // An unknown name gives an empty result here; the error 438 comes only when a call is
    // attempted.
    EXPECT_FALSE(sheet->FindMember("Nope"));
    EXPECT_EQ(sheet->FindMember(DefaultMember)->name, "Value");
    EXPECT_TRUE(sheet->FieldAt(1)->FindMember("Value")->canSet);
}

// One row of the error table: a call that must fail and the number it must raise. The text labels
// failures and also becomes the test's name, so it must stay unique within the suite.
struct FailingCall {
    const char* what;
    std::function<void(Sheet&)> call;
    int32_t number;
};

// Each row runs as its own test with its own Sheet, so one failing call does not hide the others.
class MemberTableErrors : public ::testing::TestWithParam<FailingCall> {};

TEST_P(MemberTableErrors, RaiseTheirNumbers) {
    Sheet sheet;
    try {
        GetParam().call(sheet);
        // Reached only when the call returned normally; the label tells which row it was.
        FAIL() << GetParam().what << " raised nothing";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), GetParam().number) << GetParam().what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Calls, MemberTableErrors,
    ::testing::Values(
        FailingCall{"unknown member", [](Sheet& s) { CallMethod(s, "Explode"); }, 438},
        FailingCall{"too few arguments", [](Sheet& s) { GetProperty(s, "Value"); }, 450},
        FailingCall{"too many arguments",
                    [](Sheet& s) {
                        // Scale takes one or two arguments, so the third is refused with 450.
                        CallMethod(s, "Scale", {1, 2, 3});
                    },
                    450},
        FailingCall{"argument of the wrong type",
                    [](Sheet& s) { GetProperty(s, "Value", {vb::Variant("abc")}); }, 13},
        FailingCall{"read-only property", [](Sheet& s) { SetProperty(s, "Count", vb::Variant(1)); }, 383},
        FailingCall{"write-only property", [](Sheet& s) { GetProperty(s, "Password"); }, 394},
        FailingCall{"assignment to a method", [](Sheet& s) { SetProperty(s, "Scale", vb::Variant(1)); }, 438},
        FailingCall{"error of the member itself",
                    [](Sheet& s) {
                        // An error raised inside the member reaches the caller with its own
                        // number, 1234, not one from the dispatch layer.
                        CallMethod(s, "Raise", {vb::Variant(1234), vb::Variant("t")});
                    },
                    1234},
        FailingCall{"index out of range", [](Sheet& s) { GetProperty(s, "Value", {vb::Variant(6)}); }, 9}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "read-only property"
        // becomes "read_only_property". The cast keeps isalnum defined for characters with
        // negative values.
        std::string name = info.param.what;
        for (char& c : name)
            if (!isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

TEST(MemberErrorTest, MemberErrorKeepsSourceAndDescription) {
    Sheet sheet;
    try {
        CallMethod(sheet, "Raise",
                   {vb::Variant(vb::vbObjectError + 1), vb::Variant("Error - View 'x' not found!")});
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), vb::vbObjectError + 1);
        // Source names the object whose member raised the error, although the call passed only a
        // number and a description.
        EXPECT_EQ(e.Source(), "Sheet");
        EXPECT_EQ(e.Description(), "Error - View 'x' not found!");
    }
}

TEST(CollectionDispatchTest, LanguageCollectionIsCallableByName) {
    auto collection = std::make_shared<vb::Collection>();
    collection->Add(vb::Variant("first"), vb::Variant("a"));
    // vb::Collection is reached through the dispatch AsDispatch gives for it; the additions below
    // go to the same collection, so Count is 2.
    DispatchPtr dispatch = AsDispatch(vb::Variant(vb::ObjectPtr(collection)));
    ASSERT_TRUE(dispatch);
    CallMethod(*dispatch, "add", {vb::Variant("second")});
    EXPECT_EQ(vb::CLng(GetProperty(*dispatch, "Count")), 2);
    // Text selects by key, ignoring case, so "A" finds the item stored under "a"; a number, as in
    // the next line, selects by position from 1.
    EXPECT_EQ(vb::CStr(GetProperty(*dispatch, DefaultMember, {vb::Variant("A")})), "first");
    EXPECT_EQ(vb::CStr(CallMethod(*dispatch, "Item", {vb::Variant(2)})), "second");
    EXPECT_EQ(dispatch->NewEnum().size(), 2u);
}

TEST(RequireDispatchTest, NonObjectsAreRefused) {
    // Gives 0 when nothing is raised, so a missing error shows up as a wrong number in the
    // expectations below.
    const auto numberOf = [](const vb::Variant& value) {
        try {
            RequireDispatch(value);
        } catch (const vb::Error& e) {
            return e.Number();
        }
        return 0;
    };
    // Three refusals, three numbers: a value that is no object gives 424, Nothing gives 91, and an
    // object that cannot be called by name gives 438.
    EXPECT_EQ(numberOf(vb::Variant(3)), 424);
    EXPECT_EQ(numberOf(vb::Nothing()), 91);
    EXPECT_EQ(numberOf(vb::Variant(vb::ObjectPtr(std::make_shared<vb::Object>()))), 438);
}

}  // namespace
}  // namespace com
