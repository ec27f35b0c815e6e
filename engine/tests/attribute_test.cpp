/*
 * Checks the 128-byte records that an application with an [ATTRIBUTE] section writes to its .jxa
 * file. SetUp opens such an application and fills the buffer without writing it; the record tests
 * then call PutRecord and compare the file's bytes. The last test instead has UpdateJXT rebuild
 * the key list from a field's KeyID.
 */
#include <gtest/gtest.h>

#include "engine/tests/RecordFixture.h"

using namespace jxaccess;
using namespace enginetest;

namespace {

// Date, Time, a popup Code of three segments, Units (6, one decimal) and Downtime (4).
const std::string kAttributeTemplate = CrLf(
    {"[GENERAL]",   "TITLE=Scrap", "[SYSTEM]",    "RECORDLEN=49", "[ATTRIBUTE]", "UNITS=4",   "DOWNTIME=5",
     "SEGMENT=3,1", "SEGMENT=3,2", "SEGMENT=3,3", "[FIELD]",      "NAME=Date",   "TYPE=T",    "LENGTH=8",
     "[FIELD]",     "NAME=Time",   "TYPE=T",      "LENGTH=8",     "[FIELD]",     "NAME=Code", "TYPE=P",
     "LENGTH=6",    "KEYID=3",     "[FIELD]",     "NAME=Units",   "TYPE=N",      "LENGTH=6",  "DECIMALS=1",
     "[FIELD]",     "NAME=Down",   "TYPE=N",      "LENGTH=4"});

// Copies the value's memory as it stands, so the expected bytes follow the machine's byte order.
template <class T>
std::string Bytes(T value) {
    return std::string(reinterpret_cast<const char*>(&value), sizeof value);
}

// The numbers take 8 + 4 + 4 * 8 = 44 bytes, so the keys start at offset 44 and have 83 bytes up
// to the deletion mark at offset 127.
std::string AttributeRecord(double date, int64_t units, const std::string& keys, uint8_t deleted) {
    std::string record = Bytes(date) + Bytes(int32_t{1}) + Bytes(units) + Bytes(int64_t{0}) +
                         Bytes(int64_t{0}) + Bytes(int64_t{0}) + keys;
    record.resize(127, '\0');
    return record + static_cast<char>(deleted);
}

class AttributeTest : public RecordTest {
protected:
    void SetUp() override {
        Open(a, FileUpdate, kAttributeTemplate);
        a.InitRecord();
        a.setValue(vb::Variant(1), vb::Variant("24-05-01"));
        a.setValue(vb::Variant(2), vb::Variant("12:00:00"));
        a.setValue(vb::Variant(3), vb::Variant("020513"));
        a.setValue(vb::Variant(4), vb::Variant(12.5));
    }
    JXaccess a;
};

}  // namespace

TEST_F(AttributeTest, RecordIsTheLayoutByteForByte) {
    a.PutRecord(vb::Variant(0));
    // Date and time join into day 45413 plus 0.5 for noon, 12.5 units are stored times 10000, and
    // the code "020513" splits into the key bytes 2, 5 and 13.
    const std::string active = AttributeRecord(45413.5, 125000, std::string("\x02\x05\x0d", 3), 0);
    EXPECT_EQ(temp.Read("app/line.jxa"), active);
    a.setDeleted(true);
    a.PutRecord(vb::Variant(0));
    EXPECT_EQ(temp.Read("app/line.jxa"), active + active.substr(0, 127) + '\xff');
}

TEST_F(AttributeTest, KeysStopBeforeTheDeletionMark) {
    // One key more than the 83 that fit: the 84th would land on offset 127 and mark the record
    // deleted.
    a.setAttrKeys(84);
    for (int i = 1; i <= 84; ++i) {
        a.setAttrKey(vb::Variant(i), 3);
        a.setAttrSeg(vb::Variant(i), 1);
    }
    a.PutRecord(vb::Variant(0));
    const std::string record = temp.Read("app/line.jxa");
    EXPECT_EQ(record.substr(44, 83), std::string(83, '\x02'));
    EXPECT_EQ(record[127], '\0');
}

TEST_F(AttributeTest, KeyListKeepsAtMostWhatFits) {
    a.Fields()->Item(3)->setKeyID(90);
    a.UpdateJXT();
    EXPECT_EQ(a.AttrKeys(), 83);
    EXPECT_EQ(a.AttrSeg(vb::Variant(83)), 83);
}
