/*
 * Checks how SyncFields turns a repository field into the field object that the form edits: type
 * letters, limits with their kinds, rules and plainly copied members. Each test starts from
 * RepositoryField, changes what it needs and compares the converted object.
 */
#include "controls/varinfo/SyncFields.h"

#include <gtest/gtest.h>

namespace jxvarinfo {
namespace {

// The 2 decimals set here decide the rounding that the limits test expects.
jxrep::jxDataFieldPtr RepositoryField(jxrep::jxFieldTypes type) {
    auto field = std::make_shared<jxrep::jxDataField>();
    field->setFieldName("Diameter");
    field->setFieldType(type);
    field->setLength(6);
    field->setDecimals(2);
    return field;
}

TEST(SyncFields, TypeLetters) {
    // Date and text fields share the letter T, so the letter alone doesn't tell them apart.
    const std::pair<jxrep::jxFieldTypes, const char*> cases[] = {
        {jxrep::jxDateTime, "T"}, {jxrep::jxText, "T"},    {jxrep::jxPopup, "P"}, {jxrep::jxLookup, "L"},
        {jxrep::jxNumeric, "N"},  {jxrep::jxAverage, "A"}, {jxrep::jxRange, "R"}, {jxrep::jxCalculated, "C"}};
    for (const auto& [type, letter] : cases)
        EXPECT_EQ(SyncFields(*RepositoryField(type))->FieldType(), letter);
    // A number outside the known types gives an empty letter.
    EXPECT_EQ(TypeLetterOf(12), "");
    EXPECT_EQ(LimitKindOf(jxrep::JXLT_BLANK), "B");
    EXPECT_EQ(LimitKindOf(jxrep::JXLT_CALCULATED), "C");
    EXPECT_EQ(LimitKindOf(jxrep::JXLT_FIXED), "F");
}

// The kind decides where a limit comes from. The fixed USL is taken over with one decimal more
// than the field, 12.34567 becoming 12.346; the blank LSL gives 0 although 3 is stored. The
// maximum is rounded to the field's 2 decimals, 50.12.
TEST(SyncFields, LimitsByKind) {
    auto field = RepositoryField(jxrep::jxNumeric);
    jxrep::jxChartLimits& limits = *field->Limits();
    limits.setUSLType(jxrep::JXLT_FIXED);
    limits.setUSL(12.34567);
    limits.setUCLType(jxrep::JXLT_CALCULATED);
    limits.setUCL(99);
    limits.setLSLType(jxrep::JXLT_BLANK);
    limits.setLSL(3);
    // A calculated limit comes from the calculated limits of selection 2, so 7.25 is expected and
    // the 99 above is ignored.
    field->Selections()->Item(vb::Variant(int32_t{2}))->CalculatedLimits()->setUCL(7.25);
    field->setMaximumValue(50.123);
    field->setMinimumValue(-1.005);
    const jxaccess::FieldPtr f = SyncFields(*field);
    EXPECT_EQ(f->USLflag(), "F");
    EXPECT_DOUBLE_EQ(f->USL(), 12.346);
    EXPECT_EQ(f->UCLflag(), "C");
    EXPECT_DOUBLE_EQ(f->UCL(), 7.25);
    EXPECT_EQ(f->LSLflag(), "B");
    EXPECT_EQ(f->LSL(), 0);
    EXPECT_DOUBLE_EQ(f->Maximum(), 50.12);
    EXPECT_EQ(f->Name(), "Diameter");
}

// The keys of the active rules are joined into one text, which is empty when there are none.
TEST(SyncFields, RulesFromActiveRuleKeys) {
    auto field = RepositoryField(jxrep::jxNumeric);
    EXPECT_EQ(SyncFields(*field)->Rules(), "");
    field->ActiveRules()->Add("A");
    field->ActiveRules()->Add("C");
    EXPECT_EQ(SyncFields(*field)->Rules(), "AC");
}

TEST(SyncFields, CopiedMembers) {
    auto field = RepositoryField(jxrep::jxPopup);
    field->setPopup("C:\\POP\\DEFECTS");
    field->setKeyID(2);
    field->setVariableNo(9);
    field->setUnits("mm");
    field->setTargetMethod(jxrep::jxTargetBasedOnCalc);
    const jxaccess::FieldPtr f = SyncFields(*field);
    EXPECT_EQ(f->Popup(), "C:\\POP\\DEFECTS");
    EXPECT_EQ(f->KeyID(), 2);
    EXPECT_EQ(f->VariableNo(), 9);
    EXPECT_EQ(f->Units(), "mm");
    // The enumerator arrives in the field as its plain number.
    EXPECT_EQ(f->TargetMethod(), 1);
    EXPECT_EQ(f->Length(), 6);
}

}  // namespace
}  // namespace jxvarinfo
