#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <functional>

#include "controls/update/RecordWriter.h"
#include "controls/update/tests/WriterFixture.h"

namespace jxupdate::testing {
namespace {

// One save run with the k-th file write failing, for every k until a run needs no more writes.
// Whatever write fails, the save raises it (or, for a transaction line, goes on), the files
// hold whole records, and every record that no new transaction line names is as it was.
struct Scenario {
    const char* name;
    int action;
    int32_t row;
    bool movingAverage;
    std::function<void(WriterFixture&)> enter;
};

void PrintTo(const Scenario& s, std::ostream* os) {
    *os << s.name;
}

class FailureInjectionTest : public WriterFixture, public ::testing::WithParamInterface<Scenario> {
public:
    void Enter(int field, const vb::Variant& value) { Set(field, value); }
};

TEST_P(FailureInjectionTest, AFailedWriteLeavesEveryUnloggedRecordAsItWas) {
    const Scenario& s = GetParam();
    const std::string letter = ActionLetter(s.action);
    int failures = 0, cleanRuns = 0;
    // Past the last write of the save, runs no longer fail (a failed transaction line does not
    // stop the save either): a few clean runs in a row end the sweep.
    for (int k = 0; k < 80 && cleanRuns < 4; ++k) {
        SCOPED_TRACE("write " + std::to_string(k));
        folder = "k" + std::to_string(k);
        repository = std::make_shared<jxrep::JxRepository>();
        std::vector<Rec> recs = Spaced(6);
        recs[3].deleted = true;
        CreateApplication(recs, s.movingAverage);
        ShowView();
        Open(s.action, s.row);
        s.enter(*this);
        const std::vector<std::string> before = Records();
        const std::vector<int32_t> rowsBefore = RowNumbers();
        const std::string index = files::ReadAllBytes(Base() + ".jxi");
        bool failed = false;
        files::FailOneWriteForTesting(ENOSPC, k);
        try {
            WriteCurrentRecord(state, letter);
        } catch (const vb::Error& e) {
            failed = true;
            EXPECT_EQ(e.Number(), vb::err::PathFileAccessError);
        }
        files::FailOneWriteForTesting(0, 0);
        const std::vector<std::string> after = Records();
        const int64_t recordLength = select->JXaccess()->RecordLen();
        EXPECT_EQ(files::fileSize(Base() + ".jxd") % recordLength, 0);
        EXPECT_EQ(files::fileSize(Base() + ".jxi"), 17 * static_cast<int64_t>(after.size()));
        if (!failed) {
            cleanRuns += failures > 0;
            continue;
        }
        cleanRuns = 0;
        ++failures;
        std::vector<std::string> named = LogTags();
        const bool newNamed = std::find(named.begin(), named.end(), "NEW") != named.end();
        // The edited record is logged under the tag it got.
        if (s.action == jxAction_Edit && newNamed)
            named.push_back(vb::Trim(FieldBytes(before[static_cast<size_t>(state.CurrentRecordNo - 1)], 4)));
        if (!newNamed &&
            (s.action == jxAction_Insert || s.action == jxAction_Add || s.action == jxAction_Copy)) {
            // The new record never counted as written: the old records stand where they stood.
            ASSERT_GE(after.size(), before.size());
            EXPECT_TRUE(std::equal(before.begin(), before.end(), after.begin()));
            for (size_t i = before.size(); i < after.size(); ++i) EXPECT_EQ(after[i][0], '*');
            if (s.action == jxAction_Insert) {
                EXPECT_EQ(after.size(), before.size());
                EXPECT_EQ(files::ReadAllBytes(Base() + ".jxi"), index);
            }
            EXPECT_EQ(RowNumbers(), rowsBefore);
            EXPECT_TRUE(named.empty());
            continue;
        }
        // Every record the log does not name holds its old bytes (an insert moved the later ones).
        for (const std::string& old : before) {
            const std::string tag = vb::Trim(FieldBytes(old, 4));
            if (std::find(named.begin(), named.end(), tag) != named.end()) continue;
            EXPECT_NE(std::find(after.begin(), after.end(), old), after.end()) << tag;
        }
        // Followers are only rewritten after the changed record's own line.
        if (s.action == jxAction_Edit && !newNamed) {
            EXPECT_TRUE(named.empty());
        }
    }
    EXPECT_GT(failures, 2);
}

void EnterNew(WriterFixture& f) {
    auto& self = static_cast<FailureInjectionTest&>(f);
    self.Enter(3, vb::Variant(40.0));
    self.Enter(4, vb::Variant("NEW"));
}

void EnterInsert(WriterFixture& f) {
    EnterNew(f);
    static_cast<FailureInjectionTest&>(f).Enter(2, vb::Variant("10:15:00"));
}

INSTANTIATE_TEST_SUITE_P(
    Actions, FailureInjectionTest,
    ::testing::Values(Scenario{"Add", jxAction_Add, 1, true, EnterNew},
                      Scenario{"Copy", jxAction_Copy, 2, true, EnterNew},
                      Scenario{"EditRecalculated", jxAction_Edit, 2, true, EnterNew},
                      Scenario{"EditPlain", jxAction_Edit, 2, false, EnterNew},
                      Scenario{"InsertRecalculated", jxAction_Insert, 2, true, EnterInsert},
                      Scenario{"InsertPlain", jxAction_Insert, 2, false, EnterInsert},
                      Scenario{"DeleteRecalculated", jxAction_Delete, 2, true, [](WriterFixture&) {}}),
    [](const ::testing::TestParamInfo<Scenario>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace jxupdate::testing
