/*
 * Runs the entry rules on a state built by hand: the fixture fills in five entries, and the tests
 * call the validators and averaging functions on it directly. A validator returns a message, and
 * the empty string means the text was accepted, so the tables compare message texts. Tests alter
 * single entries or the neighbour stamps before the call. The last test goes further and reads
 * stored ranges back from the engine's record.
 */
#include <gtest/gtest.h>

#include "controls/update/Averaging.h"
#include "controls/update/EntryValidation.h"
#include "controls/update/tests/WriterFixture.h"
#include "platform/vb/LocaleNumber.h"

namespace jxupdate {
namespace {

using testing::I;

// Entries: 1 date, 2 time, 3 Value N -99.99..999.99, 4 Tag T 4, 5 the same Value as an average.
class ValidationTest : public testing::WriterFixture {
protected:
    void SetUp() override {
        WriterFixture::SetUp();
        CreateApplication(testing::Spaced(2));
        // One element more than the five entries, which are numbered from 1.
        state.Entries.assign(6, EntryInfo{});
        // Every entry gets the same limits and format, the text ones too, so a case can show which
        // types the limits apply to.
        auto entry = [&](int m, int16_t var, const char* type) {
            EntryInfo& e = state.EntryAt(m);
            e.VarNo = var;
            e.RepCol = m;
            e.FieldType = type;
            e.MinValue = -99.99;
            e.MaxValue = 999.99;
            e.ValueFormat = "##0.00";
        };
        entry(1, 1, "T");
        entry(2, 2, "T");
        entry(3, 3, "N");
        entry(4, 4, "T");
        // Shares variable 3 with entry 3, so a text that the two entries judge differently is
        // judged by field type.
        entry(5, 3, "A");
    }
    void TearDown() override {
        // The locale is set outside the fixture's state, so a comma locale left in place would
        // reach the tests that run later.
        vb::SetNumberLocaleForTesting(std::nullopt);
        WriterFixture::TearDown();
    }
};

struct ValueCase {
    int entry;
    const char* text;
    const char* message;
};

class ValidateValueTest : public ValidationTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(ValidateValueTest, FirstFailingRule) {
    EXPECT_EQ(ValidateValue(state, GetParam().entry, GetParam().text), GetParam().message) << GetParam().text;
}

// Both limits are inclusive and an empty text passes. Entry 5 only has to be numeric here, so
// "1000" passes although it is above 999.99. Entry 4 is held to the Tag's width of 4: "ABCDE" is
// too long, while "1000" passes because text is not measured against MaxValue.
INSTANTIATE_TEST_SUITE_P(Rules, ValidateValueTest,
                         ::testing::Values(ValueCase{3, "abc", kNotNumeric},
                                           ValueCase{3, "1000", "Value of '1000' is too high!"},
                                           ValueCase{3, "-100", "Value of '-100' is too low!"},
                                           ValueCase{3, "999.99", ""}, ValueCase{3, "-99.99", ""},
                                           ValueCase{3, "", ""}, ValueCase{5, "abc", kNotNumeric},
                                           ValueCase{5, "1000", ""}, ValueCase{4, "ABCDE", kTooLong},
                                           ValueCase{4, "ABCD", ""}, ValueCase{4, "1000", ""},
                                           // The date row has no length rule.
                                           ValueCase{1, "2024-03-05 is long", ""}));

TEST_F(ValidationTest, CommaLocaleNumbers) {
    // With a decimal comma "999,99" is exactly the upper limit, and the point no longer makes a
    // number. The message quotes the text as it was typed.
    vb::SetNumberLocaleForTesting(vb::NumberLocale{",", "", "-"});
    EXPECT_EQ(ValidateValue(state, 3, "999,99"), "");
    EXPECT_EQ(ValidateValue(state, 3, "999.99"), kNotNumeric);
    EXPECT_EQ(ValidateValue(state, 3, "1000,5"), "Value of '1000,5' is too high!");
}

TEST_F(ValidationTest, RequiredOnlyWhenDue) {
    state.EntryAt(3).Required = "Y";
    state.EntryAt(3).Due = 1;
    EXPECT_FALSE(CheckRequired(state, 3, ""));
    EXPECT_TRUE(CheckRequired(state, 3, "5"));
    state.EntryAt(3).Due = 0;
    EXPECT_TRUE(CheckRequired(state, 3, ""));
    state.EntryAt(3).Due = 1;
    // An "H" entry may stay empty even while it is due; only "Y" together with Due refuses the
    // empty text.
    state.EntryAt(3).Required = "H";
    EXPECT_TRUE(CheckRequired(state, 3, ""));
}

TEST_F(ValidationTest, DateTimeBetweenTheNeighbours) {
    // The neighbours' own stamps are allowed: 10:00:00 and 10:10:00 pass, while 09:59:59 and
    // 10:11:00 fail with the same message.
    state.PrevStamp = vb::DateSerial(2024, 3, 5) + vb::TimeSerial(10, 0, 0);
    state.NextStamp = vb::DateSerial(2024, 3, 5) + vb::TimeSerial(10, 10, 0);
    EXPECT_EQ(ValidateDateTime(state, "2024-03-05 10:11:00"),
              "Date must be between [2024-03-05 10:00:00] and [2024-03-05 10:10:00]");
    EXPECT_EQ(ValidateDateTime(state, "2024-03-05 09:59:59"),
              "Date must be between [2024-03-05 10:00:00] and [2024-03-05 10:10:00]");
    EXPECT_EQ(ValidateDateTime(state, "2024-03-05 10:00:00"), "");
    EXPECT_EQ(ValidateDateTime(state, "2024-03-05 10:10:00"), "");
    // An empty file: anything up to now (the fixture's clock stands at 14:07:09).
    state.PrevStamp = state.NextStamp = 0;
    EXPECT_EQ(ValidateDateTime(state, "2024-03-05 14:07:09"), "");
    EXPECT_EQ(ValidateDateTime(state, "2024-03-05 14:07:10"),
              "Date cannot be greater than [2024-03-05 14:07:09]");
}

struct SampleCase {
    std::vector<std::string> samples;
    const char* value;
    const char* range;
};

class AverageTest : public ValidationTest, public ::testing::WithParamInterface<SampleCase> {};

TEST_P(AverageTest, AverageAndRange) {
    const AverageResult r = AverageSamples(state, 5, GetParam().samples);
    EXPECT_EQ(r.MissingRow, 0);
    EXPECT_EQ(r.ValueText, GetParam().value);
    EXPECT_EQ(r.RangeText, GetParam().range);
}

// Blank samples count neither in the sum nor in the divisor. For 1, 2 and 4 the average is 7 / 3,
// shown as "2.33" by the entry's format, and the range is 4 - 1 = 3 without padding decimals. In
// doubles 0.3 - 0.1 falls just short of 0.2, yet the text must read "0.2".
INSTANTIATE_TEST_SUITE_P(Samples, AverageTest,
                         ::testing::Values(SampleCase{{"1", "2", "4"}, "2.33", "3"},
                                           SampleCase{{"", " 2.5 ", ""}, "2.50", "0"},
                                           SampleCase{{"", "", ""}, "", ""},
                                           SampleCase{{"0.1", "0.3"}, "0.20", "0.2"}));

TEST_F(ValidationTest, RequiredAndDueAverageWantsEverySample) {
    state.EntryAt(5).Required = "Y";
    state.EntryAt(5).Due = 1;
    // MissingRow counts from 1 and names the blank second sample. Once the entry is not due, the
    // blank is skipped and (1 + 4) / 2 gives "2.50".
    EXPECT_EQ(AverageSamples(state, 5, {"1", "", "4"}).MissingRow, 2);
    state.EntryAt(5).Due = 0;
    EXPECT_EQ(AverageSamples(state, 5, {"1", "", "4"}).ValueText, "2.50");
}

TEST_F(ValidationTest, SamplesAreBoundedWhateverTheType) {
    // ValidateValue accepts this text for the same entry, so the limits of an average are enforced
    // on its samples.
    EXPECT_EQ(ValidateSample(state, 5, "1000"), "Value of '1000' is too high!");
    EXPECT_EQ(ValidateSample(state, 5, "-100"), "Value of '-100' is too low!");
    EXPECT_EQ(ValidateSample(state, 5, "x"), kNotNumeric);
    EXPECT_EQ(ValidateSample(state, 5, ""), "");
}

TEST_F(ValidationTest, RangesGoToEveryTiedVariable) {
    auto engine = select->JXaccess();
    // Ties fields 5 and 6 to variable 3, the VarNo of entry 5, so one StoreRanges call has to fill
    // both.
    engine->Fields()->Item(5)->setRange(3);
    engine->Fields()->Item(6)->setRange(3);
    engine->InitRecord();
    StoreRanges(state, 5, "3");
    EXPECT_EQ(ValueToText(engine->Value(I(5))), "3");
    EXPECT_EQ(vb::Trim(vb::CStr(engine->Value(I(6)))), "3");
    // An empty range must clear the 3 stored before, leaving Null and not zero.
    StoreRanges(state, 5, "");
    EXPECT_TRUE(engine->Value(I(5)).IsNull());
}

}  // namespace
}  // namespace jxupdate
