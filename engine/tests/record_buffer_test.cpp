/*
 * Checks what setValue, Value, InitRecord and PutRecord do with the bytes of the record buffer.
 * The fixture opens an empty application in update mode with the clock held at noon; tests fill
 * the buffer through setValue or setRecBuffer and read it back as raw bytes, as values or from the
 * files. A numeric field takes two places in the buffer, its text and an eight-byte binary number,
 * which setValue writes together; a missing number is blanks and -9999. The last test works on the
 * buffer text functions alone, without a file.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/BufferText.h"
#include "engine/tests/RecordFixture.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/DateTime.h"

using namespace jxaccess;
using namespace enginetest;

namespace {

std::string BytesAt(const std::vector<uint8_t>& buffer, int at, int length) {
    return std::string(reinterpret_cast<const char*>(buffer.data()) + at, static_cast<size_t>(length));
}

double DoubleAt(const std::vector<uint8_t>& buffer, int at) {
    // Copied with memcpy because the number can sit at any offset in the byte buffer, where
    // reading it through a double pointer might not be aligned.
    double v;
    std::memcpy(&v, buffer.data() + at, 8);
    return v;
}

class RecordBufferTest : public RecordTest {
protected:
    void SetUp() override {
        // The clock is set before a record is stamped, so InitRecord writes 24-05-01 12:00:00
        // whenever the tests run.
        vb::SetClockForTesting(vb::DateSerial(2024, 5, 1) + 0.5);
        Open(a, FileUpdate, LineTemplate());
    }
    void TearDown() override { vb::SetClockForTesting(0); }
    JXaccess a;
};

}  // namespace

TEST_F(RecordBufferTest, WrittenRecordAndStampIndexAreTheLayoutByteForByte) {
    a.InitRecord();
    a.setValue(vb::Variant(1), vb::Variant("2024-05-01"));
    a.setValue(vb::Variant(2), vb::Variant("12:00:00"));
    a.setValue(vb::Variant(3), vb::Variant("ABCDEFGH"));
    a.setValue(vb::Variant(4), vb::Variant(3.14159));
    a.setValue(vb::Variant(5), vb::Variant::Null());
    a.PutRecord(vb::Variant(0));
    // What is stored differs from what was given: the century is dropped, the text cut to five
    // characters, and 3.14159 rounded to 3.14 in the text and binary parts alike.
    const std::string record =
        StoredRecord(' ', "24-05-01", "12:00:00", "ABCDE", "   3.14", 3.14, "   ", -9999);
    EXPECT_EQ(DataFile(), record);
    // An index entry is the first 17 bytes of the record, mark included, so marking a record
    // deleted has to change both files.
    EXPECT_EQ(temp.Read("app/line.jxi"), record.substr(0, 17));

    a.setDeleted(true);
    a.PutRecord(vb::Variant(1));
    EXPECT_EQ(DataFile(), "*" + record.substr(1));
    EXPECT_EQ(temp.Read("app/line.jxi"), "*" + record.substr(1, 16));
}

TEST_F(RecordBufferTest, NumericFieldStoresTextAndBinaryPart) {
    struct Case {
        vb::Variant value;
        std::string text;
        double binary;
    };
    // The field has seven places and two decimals, with no zero before the point. -9999 stands for
    // missing and so is stored as blanks, while -9999.5 is a real number that needs eight
    // characters and does not fit.
    const std::vector<Case> cases = {
        {vb::Variant(3.14159), "   3.14", 3.14},  {vb::Variant(3), "   3.00", 3},
        {vb::Variant(-0.5), "   -.50", -0.5},     {vb::Variant(2.125), "   2.13", 2.13},
        {vb::Variant("12.5"), "  12.50", 12.5},   {vb::Variant::Null(), "       ", -9999},
        {vb::Variant(""), "       ", -9999},      {vb::Variant("abc"), "       ", -9999},
        {vb::Variant(-9999), "       ", -9999},   {vb::Variant(-9999.5), "-9999.50", -9999.5},
        {vb::Variant(1234.5), "1234.50", 1234.5},
    };
    for (const Case& c : cases) {
        a.InitRecord();
        // An expected text longer than the field marks a case that must overflow and leave the
        // field missing.
        if (c.text.size() > 7) {
            EXPECT_EQ(enginetest::ErrorOf([&] { a.setValue(vb::Variant(4), c.value); }), vb::err::Overflow);
            EXPECT_EQ(BytesAt(a.RecBuffer(), kWeightAt, 7), "       ") << c.text;
            EXPECT_EQ(DoubleAt(a.RecBuffer(), kWeightBinaryAt), -9999) << c.text;
            continue;
        }
        a.setValue(vb::Variant(4), c.value);
        EXPECT_EQ(BytesAt(a.RecBuffer(), kWeightAt, 7), c.text) << c.text;
        EXPECT_EQ(DoubleAt(a.RecBuffer(), kWeightBinaryAt), c.binary) << c.text;
    }
}

TEST_F(RecordBufferTest, NumberWiderThanItsMaskIsStoredMissingAndReported) {
    a.InitRecord();
    // 42 is stored first to show that the refused 1234 does not leave the old number standing; -99
    // further down just fills the three places.
    a.setValue(vb::Variant(5), vb::Variant(42));
    EXPECT_EQ(enginetest::ErrorOf([&] { a.setValue(vb::Variant(5), vb::Variant(1234)); }), vb::err::Overflow);
    EXPECT_EQ(BytesAt(a.RecBuffer(), kCountAt, 3), "   ");
    EXPECT_EQ(DoubleAt(a.RecBuffer(), kCountBinaryAt), -9999);
    EXPECT_TRUE(a.Value(vb::Variant(5)).IsNull());
    a.setValue(vb::Variant(5), vb::Variant(-99));
    EXPECT_EQ(BytesAt(a.RecBuffer(), kCountAt, 3), "-99");
}

TEST_F(RecordBufferTest, TextFieldsAreCutOrPadded) {
    a.InitRecord();
    a.setValue(vb::Variant(3), vb::Variant("AB"));
    EXPECT_EQ(BytesAt(a.RecBuffer(), kLotAt, 5), "AB   ");
    a.setValue(vb::Variant(3), vb::Variant::Null());
    EXPECT_EQ(BytesAt(a.RecBuffer(), kLotAt, 5), "     ");
    a.setValue(vb::Variant(1), vb::Variant("2024-05-01"));
    EXPECT_EQ(BytesAt(a.RecBuffer(), 1, 8), "24-05-01");
}

TEST_F(RecordBufferTest, ValueReadsEveryFieldType) {
    a.InitRecord();
    a.setValue(vb::Variant(3), vb::Variant(" x "));
    a.setValue(vb::Variant(4), vb::Variant(7.5));
    // Index 0 is date and time as one number: 45413 is 1 May 2024 and .5 is noon. Value trims text
    // and gives an empty text for an unknown field, while GetFieldText returns the stored
    // characters with their blanks.
    EXPECT_DOUBLE_EQ(vb::CDbl(a.Value(vb::Variant(0))), 45413.5);
    EXPECT_EQ(vb::CStr(a.Value(vb::Variant(1))), "2024-05-01");
    EXPECT_EQ(vb::CStr(a.Value(vb::Variant(2))), "12:00:00");
    EXPECT_EQ(vb::CStr(a.Value(vb::Variant(3))), "x");
    EXPECT_EQ(vb::CDbl(a.Value(vb::Variant(4))), 7.5);
    EXPECT_TRUE(a.Value(vb::Variant(5)).IsNull());
    EXPECT_EQ(vb::CStr(a.Value(vb::Variant(99))), "");
    EXPECT_EQ(vb::CStr(a.Value(vb::Variant("abc"))), "");
    EXPECT_EQ(vb::CStr(a.GetFieldText(3)), " x   ");
    EXPECT_EQ(vb::CStr(a.GetFieldText(4)), "   7.50");

    // A stored -9999 text reads as the number; a stamp of 1951 keeps its century.
    std::vector<uint8_t> bytes = a.RecBuffer();
    // Just the text part is replaced and the binary part in these bytes still holds 7.5, so the
    // -9999 read below comes from the text. 18629.25 is 1 January 1951, 06:00.
    std::memcpy(bytes.data() + kWeightAt, "  -9999", 7);
    std::memcpy(bytes.data() + 1, "51-01-0106:00:00", 16);
    a.setRecBuffer(bytes);
    EXPECT_EQ(vb::CDbl(a.Value(vb::Variant(4))), -9999);
    EXPECT_DOUBLE_EQ(vb::CDbl(a.GetTypedValue(0)), 18629.25);
    EXPECT_EQ(vb::CStr(a.GetTypedValue(1)), "1951-01-01");
}

// Damaged stamps read as no stamp at all, whatever number their parts spell.
TEST_F(RecordBufferTest, StampsThatSpellHugeNumbersReadAsMissing) {
    a.InitRecord();
    for (const char* stamp : {"E9-01-0106:00:00", "E99-01-06:00:00"}) {
        std::vector<uint8_t> bytes = a.RecBuffer();
        std::memcpy(bytes.data() + 1, stamp, 16);
        a.setRecBuffer(bytes);
        EXPECT_TRUE(a.GetTypedValue(0).IsNull()) << stamp;
    }
}

TEST_F(RecordBufferTest, FieldNumbersThatNameNoFieldFailOnWrite) {
    a.InitRecord();
    const std::vector<uint8_t> before = a.RecBuffer();
    // The template has fields 1 to 5. Index 0 can be read as the combined stamp but not written.
    for (int index : {0, -1, 6, 99}) {
        EXPECT_EQ(enginetest::ErrorOf([&] { a.setValue(vb::Variant(index), vb::Variant("1")); }),
                  vb::err::SubscriptOutOfRange)
            << index;
        if (index != 0) {
            EXPECT_EQ(enginetest::ErrorOf([&] { a.GetFieldText(index); }), vb::err::SubscriptOutOfRange);
        }
    }
    EXPECT_EQ(a.RecBuffer(), before);
}

TEST_F(RecordBufferTest, BlankRecordIsStampedNowWithNumbersMissing) {
    a.setDeleted(true);
    a.InitRecord();
    EXPECT_FALSE(a.Deleted());
    EXPECT_EQ(a.RecBuffer().size(), static_cast<size_t>(kLineRecordLen));
    EXPECT_EQ(BytesAt(a.RecBuffer(), 0, 17), " 24-05-0112:00:00");
    EXPECT_TRUE(a.Value(vb::Variant(4)).IsNull());
    EXPECT_TRUE(a.Value(vb::Variant(5)).IsNull());
    EXPECT_EQ(DoubleAt(a.RecBuffer(), kCountBinaryAt), -9999);
}

TEST_F(RecordBufferTest, NumberTextInTheFieldsFormIsStoredAsTheNumberWouldBe) {
    for (const char* text :
         {"3.14", "-.50", "0.00", "1234.50", ".01", "-999.99", "12.5", "0", "-0.00", "7"}) {
        a.InitRecord();
        a.setValue(vb::Variant(4), vb::Variant(text));
        // The whole buffer is compared, binary part included; both runs start from InitRecord, and
        // the held clock gives them the same stamp.
        const std::vector<uint8_t> fromText = a.RecBuffer();
        a.InitRecord();
        a.setValue(vb::Variant(4), vb::Variant(vb::Val(text)));
        EXPECT_EQ(fromText, a.RecBuffer()) << text;
    }
}

TEST(BufferText, TextAfterBlanksIsTheTextWithTheBlanksBeforeIt) {
    struct Case {
        int pos, length;
        size_t blanks;
        std::string text;
    };
    // The edges are blanks and text too long together (4 blanks and ABCD for 6 places), more
    // blanks than the field holds (9), a field that runs past the 12 bytes (position 10, length 6)
    // and a field of length 0.
    const std::vector<Case> cases = {
        {3, 6, 0, "AB"}, {3, 6, 2, "AB"},        {3, 6, 4, "ABCD"}, {3, 6, 6, "AB"},  {3, 6, 9, "AB"},
        {3, 6, 0, ""},   {3, 6, 1, "ABCDEFGHI"}, {1, 12, 3, "ABC"}, {10, 6, 1, "AB"}, {3, 0, 2, "AB"}};
    for (const Case& c : cases) {
        // Both buffers start filled with x, so a byte that just one of the functions writes
        // outside the field shows up as a difference.
        std::vector<uint8_t> afterBlanks(12, 'x'), padded(12, 'x');
        PutBufferTextAfterBlanks(afterBlanks, c.pos, c.length, c.blanks, c.text);
        PutBufferText(padded, c.pos, c.length, std::string(c.blanks, ' ') + c.text);
        EXPECT_EQ(afterBlanks, padded) << c.pos << " " << c.length << " " << c.blanks << " " << c.text;
    }
}
