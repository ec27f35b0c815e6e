// A range counted in records (the newest or the first so many) takes in its records of the moment
// the execution counts them, whatever the view's loading counted and whatever another program is
// adding meanwhile.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/TransactionPath.h"
#include "select/ViewState.h"
#include "select/tests/ExecutionFixture.h"
#include "testing/ForkedProcess.h"

namespace jxselect::testing {
namespace {

// Record 5 is deleted.
const std::vector<Row> kShift = {
    {"2024-03-01", "08:00:00", 9.5, "A"},         {"2024-03-01", "08:30:00", 10.0, "B"},
    {"2024-03-01", "09:15:00", std::nullopt, ""}, {"2024-03-01", "09:45:00", 10.4, "A"},
    {"2024-03-01", "10:05:00", 9.8, "B", true},   {"2024-03-01", "10:30:00", 10.1, "a"},
};

class CountedRangeTest : public ExecutionFixture {
protected:
    void SetUp() override {
        ExecutionFixture::SetUp();
        CreateApplication(kShift);
        // Adds are noted beside the data file until their transaction line is written.
        jxaccess::JXaccess a;
        a.setOpenMode(jxaccess::FileUpdate);
        a.OpenFile(vb::Variant(Base()));
        a.setLogFile("audit.log");
        a.UpdateJXT();
        a.CloseFile();
        Open();
    }
    std::vector<int32_t> RecordNumbers() const {
        std::vector<int32_t> numbers;
        for (int32_t r = 1; r <= repository->RecordCount(); ++r) numbers.push_back(repository->RowData(r));
        return numbers;
    }
    // The newest `amount` records, or the first.
    static void CountRange(bool newest, int32_t amount) {
        ViewState& s = CurrentView();
        s.FilterRangeType = newest ? -1 : 1;
        s.ToType = s.FromType = 14;
        s.BackwardUnits = s.ForwardUnits = 9;
        s.BackwardAmount = s.ForwardAmount = amount;
    }
};

TEST_F(CountedRangeTest, TheRangeEndsAtTheRecordsTheExecutionCountsNotTheOnesTheLoadingCounted) {
    struct Case {
        const char* name;
        bool newest;
        // The end the loading resolved from its own count: the begin of the newest, the end of the
        // first.
        const char* loadedEnd;
        std::vector<int32_t> records;
    };
    const Case cases[] = {
        {"newest 3, loaded with a record more", true, "2024-03-01 10:05:00", {4, 6}},
        {"first 2, loaded with one record", false, "2024-03-01 08:00:00", {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CountRange(c.newest, c.newest ? 3 : 2);
        (c.newest ? CurrentView().BegDateTimeText : CurrentView().EndDateTimeText) = c.loadedEnd;
        Refresh();
        EXPECT_EQ(RecordNumbers(), c.records);
    }
}

TEST_F(CountedRangeTest, ARecordAnotherProgramIsStillAddingIsNoneOfTheNewest) {
    const std::string base = Base();
    jxtest::Forked adding([&](const std::function<void()>& ready) {
        jxaccess::JXaccess writer;
        writer.setOpenMode(jxaccess::FileUpdate);
        writer.OpenFile(vb::Variant(base));
        writer.BeginRecordAdd(jxaccess::TransactionFilePath(writer.LogFile(), writer.FilePath()));
        writer.InitRecord();
        writer.setValue(vb::Variant(int16_t{1}), vb::Variant(std::string("2024-03-01")));
        writer.setValue(vb::Variant(int16_t{2}), vb::Variant(std::string("11:00:00")));
        writer.PutRecord(vb::Variant(int32_t{0}));
        ready();
        // Its line is never written: it is killed first.
        std::this_thread::sleep_for(std::chrono::minutes(1));
        return 0;
    });
    ASSERT_TRUE(adding.Ready());
    CountRange(true, 3);
    Refresh();
    EXPECT_EQ(RecordNumbers(), (std::vector<int32_t>{4, 6}));
    CountRange(false, 7);
    Refresh();
    EXPECT_EQ(RecordNumbers(), (std::vector<int32_t>{1, 2, 3, 4, 6}));
    adding.Kill();
    adding.Wait();
}

}  // namespace
}  // namespace jxselect::testing
