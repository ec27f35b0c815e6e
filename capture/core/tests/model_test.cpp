/*
 * Pins down the configuration model: its defaults, the field collection, the searches in the
 * device buffer, the $ notation and the check of field names. Positions count from 1 throughout,
 * and 0 from a search means not found. Failures are compared by their error number through
 * ErrorOf. Two families of searches are tested side by side, because they differ on case and on
 * overlapping matches and must not be exchanged.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "capture/core/JXRS232.h"
#include "platform/vb/Error.h"

namespace jxcapture {
namespace {

std::vector<std::string> Names(DeviceFields& fields) {
    std::vector<std::string> names;
    for (const auto& field : fields.NewEnum()) names.push_back(field->Name);
    return names;
}

// The key is left empty, so names may repeat without a clash of keys.
DeviceFields FieldsNamed(const std::vector<std::string>& names) {
    DeviceFields fields;
    for (const auto& name : names) fields.Add("", name, "", "", 0, false, 0, 0, 0, 0);
    return fields;
}

// Gives 0 when nothing is thrown, so a missing error shows up as a wrong number. Exceptions other
// than vb::Error pass through and fail the test.
int ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const vb::Error& e) {
        return e.Number();
    }
    return 0;
}

TEST(JXRS232Model, ANewObjectHasTheDefaults) {
    JXRS232 config;
    EXPECT_EQ(config.Device, "");
    EXPECT_EQ(config.Port, 1);
    EXPECT_EQ(config.PortSettings, "9600,N,8,1");
    EXPECT_FLOAT_EQ(config.Timeout, 0.2f);
    EXPECT_FALSE(config.AutoSend || config.AutoAccept || config.Advanced);
    EXPECT_EQ(config.MinSamples, 0);
    EXPECT_EQ(config.MaxSamples, 1);
    EXPECT_EQ(config.DeviceFields()->Count(), 0);
}

TEST(DeviceFieldsTest, AddNamesAnEmptyNameAndRefusesAKeyInUse) {
    DeviceFields fields;
    auto field = fields.Add("", "", "Numeric", "WT:", 1, true, 4, 6, -5, 50);
    EXPECT_EQ(field->Name, "New Field");
    EXPECT_EQ(field->FieldType, "Numeric");
    EXPECT_EQ(field->MinValue, -5);
    fields.Add("w", "Weight", "", "", 0, false, 0, 0, 0, 0);
    // Keys ignore case: "W" collides with "w" and raises 457, though the field names differ.
    EXPECT_EQ(ErrorOf([&] { fields.Add("W", "Other", "", "", 0, false, 0, 0, 0, 0); }), 457);
    EXPECT_EQ(fields.Item("W")->Name, "Weight");
    fields.Add("", "Third", "", "", 0, false, 0, 0, 0, 0);
    // New Field, Weight and Third make 3; the refused field was not added. Two fields with an
    // empty key can stand together, as an empty key is not checked for duplicates.
    EXPECT_EQ(fields.Count(), 3);
}

TEST(DeviceFieldsTest, APositionOutsideTheFieldsFails) {
    DeviceFields fields = FieldsNamed({"A", "B"});
    // With two fields the valid positions are 1 and 2; these lie just below, just above and in the
    // negative range.
    for (int position : {0, 3, -1}) {
        EXPECT_EQ(ErrorOf([&] { fields.Item(position); }), 9) << position;
        EXPECT_EQ(ErrorOf([&] { fields.Remove(position); }), 9) << position;
        EXPECT_EQ(ErrorOf([&] { fields.MoveItem(1, position); }), 9) << position;
        EXPECT_EQ(ErrorOf([&] { fields.MoveItem(position, 1); }), 9) << position;
    }
    // The failed calls must have left the list alone: removing position 1 now leaves B.
    fields.Remove(1);
    EXPECT_EQ(Names(fields), (std::vector<std::string>{"B"}));
}

// The destination is the position the field has in the finished list: moving 1 to 3 in A B C D
// gives B C A D, with A third.
TEST(DeviceFieldsTest, MoveItemPutsTheFieldAtTheDestination) {
    struct Case {
        int source;
        int destination;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {1, 3, {"B", "C", "A", "D"}}, {4, 2, {"A", "D", "B", "C"}}, {2, 2, {"A", "B", "C", "D"}},
        {1, 4, {"B", "C", "D", "A"}}, {4, 1, {"D", "A", "B", "C"}},
    };
    for (const Case& c : cases) {
        DeviceFields fields = FieldsNamed({"A", "B", "C", "D"});
        fields.MoveItem(c.source, c.destination);
        EXPECT_EQ(Names(fields), c.expected) << c.source << " -> " << c.destination;
    }
}

// A search of `sought` in `buffer` up to `stop`, and what it gives.
struct SearchCase {
    std::string buffer;
    std::string sought;
    // The number of the wanted occurrence when FindOffset is tested, the position reached when
    // FindOccurance is.
    int16_t stop;
    int16_t expected;
};

TEST(JXRS232Searches, FindOffsetCountsOverlappingExactOccurrences) {
    JXRS232 config;
    // In "aaaa" the text "aa" starts at 1, 2 and 3, so a fourth occurrence gives 0. In "ST,1,ST,2"
    // the second "ST" starts at 6. Case matters, and an empty search text gives 0.
    const SearchCase cases[] = {
        {"aaaa", "aa", 1, 1}, {"aaaa", "aa", 2, 2}, {"aaaa", "aa", 3, 3},
        {"aaaa", "aa", 4, 0}, {"aaaa", "aa", 0, 0}, {"ST,1,ST,2", "ST", 2, 6},
        {"ABC", "abc", 1, 0}, {"ABC", "", 1, 0},    {"ABC", "X", 1, 0},
    };
    for (const SearchCase& c : cases) {
        config.DeviceBuffer = c.buffer;
        EXPECT_EQ(config.FindOffset(c.sought, c.stop), c.expected)
            << c.buffer << " " << c.sought << " " << c.stop;
    }
}

TEST(JXRS232Searches, FindOccuranceCountsWholeOccurrencesReachedByThePosition) {
    JXRS232 config;
    // Here matches do not overlap: "aa" counts at 1 and 3 in "aaaa", so position 2 still gives 1.
    // An occurrence counts once the position reaches its first character, as 3 and 4 in "ABCABC"
    // show with 1 and 2.
    const SearchCase cases[] = {
        {"aaaa", "aa", 1, 1},    {"aaaa", "aa", 2, 1},  {"aaaa", "aa", 3, 2}, {"ABCABC", "ABC", 4, 2},
        {"ABCABC", "ABC", 3, 1}, {"ABCABC", "X", 6, 0}, {"ABCABC", "", 6, 0}, {"ABCABC", "abc", 6, 0},
    };
    for (const SearchCase& c : cases) {
        config.DeviceBuffer = c.buffer;
        EXPECT_EQ(config.FindOccurance(c.sought, c.stop), c.expected)
            << c.buffer << " " << c.sought << " " << c.stop;
    }
}

TEST(JXRS232Searches, TheCaptureRuleIgnoresCaseAndOverlaps) {
    JXRS232 config;
    config.DeviceBuffer = "aaaa";
    EXPECT_EQ(config.CaptureOccurrence("aa", 1), 1);
    EXPECT_EQ(config.CaptureOccurrence("aa", 2), 1);
    EXPECT_EQ(config.CaptureOccurrence("aa", 3), 2);
    // The second "aa" is found at 3, past the end of the first, where FindOffset gives 2 for the
    // same buffer.
    EXPECT_EQ(config.CaptureOffset("aa", 2), 3);
    config.DeviceBuffer = "wt:1 WT:2 Wt:3";
    // The second anchor begins at 6, so position 6 already counts it, although its case differs
    // from the first.
    EXPECT_EQ(config.CaptureOccurrence("WT:", 6), 2);
    EXPECT_EQ(config.CaptureOffset("WT:", 2), 6);
    EXPECT_EQ(config.CaptureOccurrence("WT:", 0), 0);
    EXPECT_EQ(config.CaptureOccurrence("X", 14), 0);
}

TEST(JXRS232Searches, SixteenBitOverflowsFail) {
    EXPECT_EQ(JXRS232::GetAbsoluteStart(-2, 10), 8);
    EXPECT_EQ(ErrorOf([] { JXRS232::GetAbsoluteStart(32767, 1); }), 6);
    JXRS232 config;
    // "END" starts at 40001, above the 16-bit limit of 32767, and must raise error 6 rather than
    // come back as a wrapped number.
    config.DeviceBuffer = std::string(40000, 'x') + "END";
    EXPECT_EQ(ErrorOf([&] { config.FindOffset("END", 1); }), 6);
}

TEST(ControlCodes, EncodeAndExpand) {
    struct Case {
        std::string text;
        std::string encoded;
    };
    // Codes below 32 and 127 are encoded, while bytes from 128 up stay. A "$" is not escaped
    // either, so "$5 " passes through unchanged.
    const Case cases[] = {
        {"WT:  12.5 kg\r\n", "WT:  12.5 kg$0D$0A"},
        {std::string("\x1b\x7f\x01", 3), "$1B$7F$01"},
        {"$5 \x80\xff", "$5 \x80\xff"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EncodeControlCodes(c.text), c.encoded);
        // Modes 0 and 2 both encode; mode 1, tested below, expands.
        EXPECT_EQ(JXRS232::ConvertBuffer(c.text, 0), c.encoded);
        EXPECT_EQ(JXRS232::ConvertBuffer(c.text, 2), c.encoded);
    }
    EXPECT_EQ(JXRS232::ConvertBuffer("P$0d$0A", 1), "P\r\n");
    // A "$" at the very end expands to a NUL, hence the explicit length of 2.
    EXPECT_EQ(JXRS232::ConvertBuffer("A$", 1), std::string("A\0", 2));
    // One hex digit is enough at the end of the text, but a "$" with no hex digit after it stays
    // as written.
    EXPECT_EQ(JXRS232::ConvertBuffer("$7", 1), "\x07");
    EXPECT_EQ(JXRS232::ConvertBuffer("$zz", 1), "$zz");
}

TEST(FieldNames, TheNineFileNameCharactersAreRefused) {
    // The character is put between two letters, so it is refused inside a name and not just at its
    // ends.
    for (char c : std::string("\\/:*?\"<>|")) EXPECT_FALSE(IsValidFieldName(std::string("a") + c + "b")) << c;
    EXPECT_TRUE(IsValidFieldName("Weight 2.kg"));
}

}  // namespace
}  // namespace jxcapture
