#include <gtest/gtest.h>

#include <cerrno>

#include "engine/tests/RecordFixture.h"
#include "platform/fs/File.h"

using namespace jxaccess;
using namespace enginetest;

namespace {

class InsertTest : public RecordTest {
protected:
    void SetUp() override {
        Open(a, FileUpdate, LineTemplate({"AUTONUMBER=3"}));
        for (const char* time : {"08:00:00", "09:00:00", "09:00:00", "09:00:00", "10:00:00"})
            Append(a, "24-01-05", time);
    }
    // Stamp and lot of every record, in file order.
    std::vector<std::string> Stored() {
        std::vector<std::string> out;
        const std::string data = DataFile();
        for (size_t at = 0; at + kLineRecordLen <= data.size(); at += kLineRecordLen)
            out.push_back(data.substr(at + 9, 8) + " " + data.substr(at + kLotAt, 5));
        return out;
    }
    void Insert(const std::string& date, const std::string& time) {
        a.InitRecord();
        a.setValue(vb::Variant(1), vb::Variant(date));
        a.setValue(vb::Variant(2), vb::Variant(time));
        a.InsertRecord();
    }
    JXaccess a;
};

}  // namespace

TEST_F(InsertTest, GoesAfterEqualStampsAndMovesRecordsUnchanged) {
    Insert("24-01-05", "09:00:00");
    EXPECT_EQ(Stored(), (std::vector<std::string>{"08:00:00 1    ", "09:00:00 2    ", "09:00:00 3    ",
                                                  "09:00:00 4    ", "09:00:00 6    ", "10:00:00 5    "}));
    EXPECT_EQ(a.RecordNo(), 5);
    const std::string data = DataFile(), index = temp.Read("app/line.jxi");
    ASSERT_EQ(index.size(), 6u * 17);
    for (size_t n = 0; n < 6; ++n)
        EXPECT_EQ(index.substr(n * 17, 17), data.substr(n * kLineRecordLen, 17)) << n;
}

TEST_F(InsertTest, PlaceFollowsTheStamp) {
    struct Case {
        std::string date, time;
        int32_t place;
    };
    for (const Case& c : std::vector<Case>{{"24-01-04", "23:00:00", 1},
                                           {"24-01-05", "11:00:00", 6},
                                           {"99-12-31", "23:00:00", 1},
                                           {"24-01-05", "08:30:00", 2},
                                           {"50-01-01", "00:00:00", 1},
                                           {"49-12-31", "23:00:00", 6},
                                           {"24-01-05", "09:30:00", 5}}) {
        std::filesystem::remove(temp / "app/line.jxd");
        std::filesystem::remove(temp / "app/line.jxn");
        a.CloseFile();
        SetUp();
        Insert(c.date, c.time);
        EXPECT_EQ(a.RecordNo(), c.place) << c.date << " " << c.time;
        EXPECT_EQ(Stored()[static_cast<size_t>(c.place - 1)].substr(0, 8), c.time);
        EXPECT_EQ(a.RecordCount(), 6);
    }
}

TEST_F(InsertTest, FailedMoveLeavesTheFilesAsTheyWere) {
    const std::string data = DataFile(), index = temp.Read("app/line.jxi");
    files::SetWriteFaultForTesting(ENOSPC);
    const int error = ErrorOf([&] { Insert("24-01-05", "08:30:00"); });
    files::SetWriteFaultForTesting(0);
    EXPECT_NE(error, 0);
    EXPECT_EQ(DataFile(), data);
    EXPECT_EQ(temp.Read("app/line.jxi"), index);
    EXPECT_EQ(temp.Read("app/line.jxn").substr(0, 8), "       5");
}
