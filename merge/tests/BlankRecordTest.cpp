// A new record started from the blank record made once is the record an initialisation gives.
#include <vector>

#include "merge/BlankRecord.h"
#include "merge/tests/MergeFixture.h"

namespace jxmerge::testing {
namespace {

class BlankRecordTest : public MergeFixture {
protected:
    // The buffer with a fixed stamp: the initialisation's own is the clock's.
    static std::vector<uint8_t> Stamped(jxaccess::JXaccess& a) {
        a.setValue(vb::Variant(int16_t{1}), vb::Variant(std::string("2005-01-02")));
        a.setValue(vb::Variant(int16_t{2}), vb::Variant(std::string("08:00:00")));
        return a.RecBuffer();
    }
};

TEST_F(BlankRecordTest, StartsEveryRecordAsTheInitialisationDoes) {
    const std::string path = CreateApplication(
        "app", "App", {{"Temp", "N", 6, 2}, {"Note", "T", 4}},
        {{"2005-01-02", "07:00:00", {5.0, "abc"}}, {"2005-01-02", "07:30:00", {6.0, "x"}, true}});
    jxaccess::JXaccess a;
    a.setOpenMode(jxaccess::FileUpdate);
    a.OpenFile(vb::Variant(path));
    a.InitRecord();
    const std::vector<uint8_t> initialised = Stamped(a);

    BlankRecord blank;
    // The first, after a written buffer, and after reading a deleted record, whose mark must go.
    const std::vector<std::string> before = {"first", "written", "deleted"};
    for (const std::string& step : before) {
        if (step == "written") a.setValue(vb::Variant(int16_t{3}), vb::Variant(7.5));
        if (step == "deleted") {
            a.GetRecord(vb::Variant(int32_t{2}));
            ASSERT_TRUE(a.Deleted());
        }
        blank.Start(a);
        EXPECT_FALSE(a.Deleted()) << step;
        EXPECT_EQ(Stamped(a), initialised) << step;
    }
}

}  // namespace
}  // namespace jxmerge::testing
