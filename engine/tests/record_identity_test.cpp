// A rewrite of the record read, after another writer changed the file since the read: it goes to
// that record wherever it now stands, or, when the record cannot be told from another, nowhere. A
// record is followed to another place only once it was seen alone in the file as it was read.
#include <gtest/gtest.h>

#include <functional>

#include "engine/tests/RecordFixture.h"
#include "platform/vb/Error.h"

using namespace jxaccess;
using namespace enginetest;

namespace {

class RecordIdentityTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        Open(reader, FileUpdate, LineTemplate());
        for (const char* lot : {"A", "B", "C", "D", "E"}) Append(reader, "24-01-05", "09:00:00", lot);
        Open(other);
    }
    // The lots of the records in file order, a deleted one with a "*".
    std::vector<std::string> Lots() {
        std::vector<std::string> lots;
        const std::string data = DataFile();
        for (size_t at = 0; at + kLineRecordLen <= data.size(); at += kLineRecordLen) {
            std::string lot = data.substr(at + kLotAt, 1);
            if (data[at] == '*') lot += "*";
            lots.push_back(lot);
        }
        return lots;
    }

public:
    // What another writer does between the read and the rewrite.
    void OtherInsertsFirst(const std::string& lot) {
        other.InitRecord();
        other.setValue(vb::Variant(1), vb::Variant(std::string("24-01-05")));
        other.setValue(vb::Variant(2), vb::Variant(std::string("08:00:00")));
        other.setValue(vb::Variant(3), vb::Variant(lot));
        other.InsertRecord();
    }
    void ReaderLooksWhetherTheRecordStandsAlone() { reader.FindRecordReadAlone(); }
    void OtherRewrites(int32_t recNo, const std::string& lot) {
        other.GetRecord(vb::Variant(recNo));
        other.setValue(vb::Variant(3), vb::Variant(lot));
        other.PutRecord(vb::Variant(recNo));
    }

protected:
    JXaccess reader, other;
};

struct IdentityCase {
    const char* name;
    std::function<void(RecordIdentityTest&)> meanwhile;
    int32_t written;  // where the deleting rewrite of record 3 went; 0: refused
    std::vector<std::string> lots;
};

class RecordIdentityCaseTest : public RecordIdentityTest,
                               public ::testing::WithParamInterface<IdentityCase> {};

TEST_P(RecordIdentityCaseTest, ARewriteGoesToTheRecordReadOrNowhere) {
    const IdentityCase& c = GetParam();
    reader.GetRecord(vb::Variant(3));
    c.meanwhile(*this);
    reader.setDeleted(true);
    if (c.written == 0) {
        try {
            reader.PutRecord(vb::Variant(3));
            ADD_FAILURE() << "written";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.Number(), 75);
            EXPECT_NE(e.Description().find("nothing was written"), std::string::npos) << e.Description();
        }
    } else {
        reader.PutRecord(vb::Variant(3));
        EXPECT_EQ(reader.RecordNo(), c.written);
    }
    EXPECT_EQ(Lots(), c.lots);
}

INSTANTIATE_TEST_SUITE_P(
    Meanwhile, RecordIdentityCaseTest,
    ::testing::Values(IdentityCase{"Nothing", [](RecordIdentityTest&) {}, 3, {"A", "B", "C*", "D", "E"}},
                      IdentityCase{"AnotherRecordChanged",
                                   [](RecordIdentityTest& t) { t.OtherRewrites(4, "X"); },
                                   3,
                                   {"A", "B", "C*", "X", "E"}},
                      IdentityCase{"InsertedBeforeARecordSeenAlone",
                                   [](RecordIdentityTest& t) {
                                       t.ReaderLooksWhetherTheRecordStandsAlone();
                                       t.OtherInsertsFirst("Z");
                                   },
                                   4,
                                   {"Z", "A", "B", "C*", "D", "E"}},
                      IdentityCase{"InsertedBeforeARecordNotSeenAlone",
                                   [](RecordIdentityTest& t) { t.OtherInsertsFirst("Z"); },
                                   0,
                                   {"Z", "A", "B", "C", "D", "E"}},
                      IdentityCase{"SeenAloneThenChangedWhileATwinWasMade",
                                   [](RecordIdentityTest& t) {
                                       t.ReaderLooksWhetherTheRecordStandsAlone();
                                       t.OtherRewrites(5, "C");
                                       t.OtherRewrites(3, "X");
                                   },
                                   0,
                                   {"A", "B", "X", "D", "C"}},
                      IdentityCase{"TheRecordReadChanged",
                                   [](RecordIdentityTest& t) { t.OtherRewrites(3, "X"); },
                                   0,
                                   {"A", "B", "X", "D", "E"}},
                      IdentityCase{"MovedAndThereTwice",
                                   [](RecordIdentityTest& t) {
                                       t.OtherRewrites(5, "C");
                                       t.OtherInsertsFirst("Z");
                                   },
                                   0,
                                   {"Z", "A", "B", "C", "D", "C"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A write of a number the object did not read is the caller's choice, and goes there.
TEST_F(RecordIdentityTest, ANumberNotReadIsWrittenAsGiven) {
    reader.GetRecord(vb::Variant(3));
    OtherInsertsFirst("Z");
    reader.setValue(vb::Variant(3), vb::Variant(std::string("Y")));
    reader.PutRecord(vb::Variant(2));
    EXPECT_EQ(Lots(), (std::vector<std::string>{"Z", "Y", "B", "C", "D", "E"}));
}

}  // namespace
