/*
 * Checks how GetBegEndDateRecords turns two date texts into the first and last record numbers of a
 * range. The method returns whether it found any, and leaves the numbers for BegDateRecord and
 * EndDateRecord, which are therefore read after it.
 */
#include <gtest/gtest.h>

#include "engine/tests/RecordFixture.h"

using namespace jxaccess;
using namespace enginetest;

namespace {

class DateRangeTest : public RecordTest {};

}  // namespace

TEST_F(DateRangeTest, FindsFirstAndLastActiveRecordInTheRange) {
    std::string file;
    // These become records 1 to 5 in date order. The one flagged '*', record 3, is deleted: it may
    // lie inside a range but not begin or end one.
    for (auto [flag, date, time] :
         std::vector<std::tuple<char, std::string, std::string>>{{' ', "24-01-04", "23:00:00"},
                                                                 {' ', "24-01-05", "08:00:00"},
                                                                 {'*', "24-01-05", "12:00:00"},
                                                                 {' ', "24-01-05", "18:00:00"},
                                                                 {' ', "24-01-07", "09:00:00"}})
        file += StoredRecord(flag, date, time, "", "       ", -9999, "   ", -9999);
    temp.Write("app/line.jxd", file);
    JXaccess a;
    Open(a, FileReadOnly, LineTemplate());

    struct Case {
        std::string beg, end;
        bool found;
        int32_t first, last;
    };
    // A plain day at both ends covers the whole day, so record 4 at 18:00 is found. With 08:00 as
    // the beginning and the same plain day as the end, nothing is found, not even record 2 at
    // 08:00.
    const std::vector<Case> cases = {
        {"2024-01-05", "2024-01-05", true, 2, 4},
        {"2024-01-05", "2024-01-06 08:00", true, 2, 4},
        {"2024-01-05 10:00", "2024-01-05 20:00", true, 4, 4},
        {"2024-01-01", "2024-12-31", true, 1, 5},
        {"2024-01-04 23:00:00", "2024-01-05 08:00:00", true, 1, 2},
        {"2024-01-05 08:00", "2024-01-05", false, 0, 0},
        {"2023-12-01", "2023-12-31", false, 0, 0},
        {"2024-02-01", "2024-02-02", false, 0, 0},
        // Between two records, and only a deleted one inside: empty ranges.
        {"2024-01-06", "2024-01-06", false, 0, 0},
        {"2024-01-05 12:00:00", "2024-01-05 12:00:00", false, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(a.GetBegEndDateRecords(c.beg, c.end), c.found) << c.beg << " -> " << c.end;
        // One object serves all the cases, so a search without a result must also set the numbers
        // of the previous one back to 0.
        EXPECT_EQ(a.BegDateRecord(), c.first) << c.beg << " -> " << c.end;
        EXPECT_EQ(a.EndDateRecord(), c.last) << c.beg << " -> " << c.end;
    }
}

TEST_F(DateRangeTest, EmptyFileHasNoRange) {
    JXaccess a;
    Open(a, FileUpdate, LineTemplate());
    EXPECT_FALSE(a.GetBegEndDateRecords("2024-01-01", "2024-12-31"));
    EXPECT_EQ(a.BegDateRecord(), 0);
}
