/*
 * Checks how Fields and Field turn loosely typed input into stored settings, and which error
 * number comes out when they refuse it. Fields are added in order and then reached by position,
 * while each keeps the variable number it got when added. Single settings are written by member
 * name through Let and read back through Get. ErrorOf gives the number of the error a step raises,
 * or 0 when it raises none.
 */
#include <gtest/gtest.h>

#include "engine/Fields.h"
#include "engine/GlobalRuleLetters.h"
#include "engine/tests/EngineTestSupport.h"

using namespace jxaccess;
using enginetest::ErrorOf;

// The type is upper-cased, and an empty, unknown or longer one becomes T. A length of 0 or below
// becomes 8.
TEST(FieldsAdd, AppliesNameTypeAndLengthRules) {
    struct Case {
        std::string name, type;
        int16_t length, decimals;
        std::string wantName, wantType;
        int16_t wantLength;
    };
    const Case cases[] = {
        {"", "n", 0, 0, "V3", "N", 8},
        {"Width", "X", 5, 2, "Width", "T", 5},
        {"Both", "na", 5, 0, "Both", "T", 5},  // one letter only
        {"Empty", "", 5, 0, "Empty", "T", 5},
        {" Lot ", "p", -3, 9, " Lot ", "P", 8},  // decimals stored unchecked
    };
    for (const auto& c : cases) {
        Fields fields;
        // Two fields go in first, so the case's field is number 3 and an empty name becomes V3.
        fields.Add("Date", "T", 8);
        fields.Add("Time", "T", 8);
        FieldPtr f = fields.Add(c.name, c.type, c.length, c.decimals);
        EXPECT_EQ(f->Name(), c.wantName);
        EXPECT_EQ(f->FieldType(), c.wantType) << c.type;
        EXPECT_EQ(f->Length(), c.wantLength);
        EXPECT_EQ(f->Decimals(), c.decimals);
        EXPECT_EQ(f->VariableNo(), 3);
        EXPECT_EQ(f->Pos(), 0);
    }
}

// Positions count from 1 and halves round to the even number: 2.5 finds B, 3.5 finds D. Text is
// read as a number, never looked up as a name. 70000 is too large for a 16-bit integer, so it
// raises 6 (overflow) and not 9 (out of range).
TEST(FieldsItem, IndexesAndErrors) {
    Fields fields;
    for (const char* name : {"A", "B", "C", "D"}) fields.Add(name, "T", 8);
    EXPECT_EQ(fields.Item(vb::Variant(int32_t{2}))->Name(), "B");
    EXPECT_EQ(fields.Item(vb::Variant("2"))->Name(), "B");
    EXPECT_EQ(fields.Item(vb::Variant(2.5))->Name(), "B");
    EXPECT_EQ(fields.Item(vb::Variant(3.5))->Name(), "D");
    EXPECT_EQ(ErrorOf([&] { fields.Item(vb::Variant("B")); }), 5);
    EXPECT_EQ(ErrorOf([&] { fields.Item(vb::Variant(int32_t{0})); }), 9);
    EXPECT_EQ(ErrorOf([&] { fields.Item(vb::Variant(int32_t{5})); }), 9);
    EXPECT_EQ(ErrorOf([&] { fields.Item(vb::Variant(int32_t{70000})); }), 6);
}

TEST(FieldsRemove, KeepsNumbersAndRefusesText) {
    Fields fields;
    for (const char* name : {"A", "B", "C"}) fields.Add(name, "T", 8);
    // Item takes the text 2 as a position, but Remove does not.
    EXPECT_EQ(ErrorOf([&] { fields.Remove(vb::Variant("2")); }), 5);
    fields.Remove(vb::Variant(int32_t{2}));
    ASSERT_EQ(fields.Count(), 2);
    EXPECT_EQ(fields.Item(1)->VariableNo(), 1);
    // C moves up to position 2 and keeps number 3, so a position cannot stand in for a variable
    // number after a removal.
    EXPECT_EQ(fields.Item(2)->VariableNo(), 3);
    EXPECT_EQ(fields.Clear(), 0);
    EXPECT_EQ(fields.Count(), 0);
}

TEST(FieldLet, ConvertsByDeclaredType) {
    struct Case {
        const char* member;
        vb::Variant value;
        int error;
        vb::Variant want;  // the value read back
    };
    const Case cases[] = {
        {"Length", vb::Variant(7.5), 0, vb::Variant(int16_t{8})},
        {"Length", vb::Variant(6.5), 0, vb::Variant(int16_t{6})},
        {"Length", vb::Variant(int32_t{40000}), 6, vb::Variant(int16_t{4})},
        {"Length", vb::Variant("wide"), 13, vb::Variant(int16_t{4})},
        {"Length", vb::Variant::Null(), 94, vb::Variant(int16_t{4})},
        {"Length", vb::Variant(), 0, vb::Variant(int16_t{0})},
        {"USL", vb::Variant("abc"), 0, vb::Variant(0.0)},
        {"USL", vb::Variant::Null(), 0, vb::Variant(0.0)},
        {"USL", vb::Variant("12.5"), 0, vb::Variant(12.5)},
        {"Name", vb::Variant(int32_t{12}), 0, vb::Variant("12")},
        {"Name", vb::Variant::Null(), 94, vb::Variant("Old")},
        {"LimitMethod", vb::Variant(int32_t{9}), 0, vb::Variant(int32_t{9})},
        {"length", vb::Variant(int16_t{3}), 0, vb::Variant(int16_t{3})},
    };
    for (const auto& c : cases) {
        Field f;
        // Start values that show the outcome: a refused Let must leave 4 or Old in place, while
        // text or Null given to USL must replace the 7 with 0.
        f.setLength(4);
        f.setName("Old");
        f.setUSL(7);
        EXPECT_EQ(ErrorOf([&] { f.Let(c.member, c.value); }), c.error) << c.member;
        EXPECT_TRUE(f.Get(c.member).storage() == c.want.storage()) << c.member;
    }
    Field f;
    EXPECT_EQ(ErrorOf([&] { f.Let("Colour", vb::Variant(int32_t{1})); }), 438);
}

TEST(FieldDefaults, RelationFlagsAndRuleLetters) {
    // A field takes the letters in force when it is constructed, so withRules keeps them after the
    // default is emptied.
    SetDefaultRuleLetters("ABCDEFGH");
    Field withRules;
    SetDefaultRuleLetters("");
    Field withoutRules;
    EXPECT_EQ(withRules.Rules(), "ABCDEFGH");
    EXPECT_EQ(withoutRules.Rules(), "");
    EXPECT_EQ(withoutRules.Relation(), "000,000,000,000,000,000,000,000,000,000,000,000");
    EXPECT_EQ(withoutRules.USLflag(), "C");
    EXPECT_EQ(withoutRules.FieldType(), "T");
    EXPECT_EQ(withoutRules.ReportType(), "V");
    EXPECT_EQ(withoutRules.UpperCase(), "N");
    // Adding or removing a property of Field means changing this count.
    EXPECT_EQ(Field::Properties().size(), 43u);
}
