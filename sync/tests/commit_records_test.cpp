/*
 * Runs Commit_Records over a grid built by hand and compares the stored rows, the row colours, the
 * records still pending, the window calls and the log. The base fixture makes pending records and
 * returns their keys; ListRows then puts those keys into the recording windows, from which the
 * commit takes its work. The records therefore have to exist before the rows are listed. The
 * template takes row 0, so record n of a list, counted from 0, is at row n + 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/vb/Strings.h"
#include "sync/CommitRecords.h"
#include "sync/tests/CommitFixture.h"
#include "sync/tests/RecordingWindows.h"

namespace jxsync {
namespace {

using test::kTemplateKey;
using test::Row;

class CommitRecordsTest : public test::CommitFixture {
protected:
    // The template row, then one row per pending record with the check it is listed with.
    void ListRows(const std::vector<std::pair<std::string, RowCheck>>& records) {
        windows.rows = {{{kTemplateKey, "", RowCheck::None, "", ""}}};
        for (const auto& [key, check] : records) windows.rows.push_back({{key, kTemplateKey, check, "", ""}});
    }
    // A record is pending for as long as its template still lists it. This name hides the base
    // fixture's Pending, which creates a record, so the tests call that one with its class name in
    // front.
    bool Pending(const std::string& key) const {
        for (const auto& record : SyncState::Instance().DeviceInfo->Templates().Item(kTemplateKey)->Records())
            if (record->Key == key) return true;
        return false;
    }
    // The search moves on by one character after a hit, so overlapping matches count as well: "aa"
    // is found twice in "aaa".
    static size_t Count(const std::string& text, const std::string& part) {
        size_t n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    }

    test::RecordingWindows windows;
};

TEST_F(CommitRecordsTest, CheckedRowsAreCommittedGreenOrLeftRed) {
    const std::string good = CommitFixture::Pending("20050708080000", "V3 = 1\r\n");
    const std::string unchecked = CommitFixture::Pending("20050708090000", "V3 = 2\r\n");
    // The V999 value is what makes this record fail. It comes last, after one that succeeds and
    // one that is skipped.
    const std::string refused = CommitFixture::Pending("20050708100000", "V999 = 3\r\n");
    ListRows({{good, RowCheck::Checked}, {unchecked, RowCheck::Unchecked}, {refused, RowCheck::Checked}});

    Commit_Records();

    // The record names no date or time: it is stamped when it is added.
    EXPECT_EQ(Stored(), (std::vector<Row>{{"2005-07-09", "12:00:00", "1", "", "1"}}));
    // A committed row loses its check box and its record is no longer pending. A failed row keeps
    // its check, so the next commit tries it again, and an unchecked row stays white and
    // untouched.
    struct Expected {
        RowCheck check;
        uint32_t colour;
        bool pending;
    } expected[] = {
        {RowCheck::None, kCommittedColour, false},
        {RowCheck::Unchecked, 0xFFFFFF, true},
        {RowCheck::Checked, kFailedColour, true},
    };
    for (size_t i = 0; i < 3; ++i) {
        const auto& row = windows.rows[i + 1];
        EXPECT_EQ(row.cells.Check, expected[i].check) << i;
        EXPECT_EQ(row.colour, expected[i].colour) << i;
        EXPECT_EQ(Pending(row.cells.Key), expected[i].pending) << i;
    }
    EXPECT_EQ(windows.rows[0].colour, 0xFFFFFFu);
    EXPECT_EQ(windows.calls,
              (std::vector<std::string>{"ShowPacifier", "SetStatus Transfering Records to Jexline Templates",
                                        "PlayAVI ToPC", "HidePacifier"}));
    // The log names the record by the time in its file name, 2005-07-08 08:00:00, although the
    // stored row carries the stamp of the moment it was added, 2005-07-09 12:00:00.
    const std::string log = Log();
    EXPECT_LT(log.find("Starting Record Transfer"), log.find("Record 2005-07-08 08:00:00 was added"));
    EXPECT_LT(log.find("was added"), log.find("Finished Record Transfer"));
}

TEST_F(CommitRecordsTest, ACallDuringACommitReturnsAtOnce) {
    const std::string key = CommitFixture::Pending("20050708080000", "V3 = 1\r\n");
    ListRows({{key, RowCheck::Checked}});
    // AutoCommit at the end of a connect, or a second click, while the first commit shows its progress.
    windows.onCurrentRow = [](int32_t) { Commit_Records(); };
    // The hook calls Commit_Records again from within this call. Without the guard the nested run
    // would start on the same checked row, and its own hook call would nest further still.
    Commit_Records();
    EXPECT_EQ(Stored().size(), 1u);
    EXPECT_EQ(Count(Log(), "Starting Record Transfer"), 1u);
    // The guard is lifted afterwards.
    windows.onCurrentRow = nullptr;
    // The record is already committed and its row has no check left, so nothing more is stored.
    // The second start line in the log is what shows that the call was let in.
    Commit_Records();
    EXPECT_EQ(Count(Log(), "Starting Record Transfer"), 2u);
}

TEST_F(CommitRecordsTest, ATemplateWhoseAddRightIsRefusedGetsNoRecord) {
    CreateApplication("A");
    // The first test commits this same text, so a failure here comes from the add right and not
    // from the values.
    const std::string first = CommitFixture::Pending("20050708080000", "V3 = 1\r\n");
    const std::string second = CommitFixture::Pending("20050708090000", "V3 = 2\r\n");
    ListRows({{first, RowCheck::Checked}, {second, RowCheck::Checked}});
    Commit_Records();
    EXPECT_TRUE(Stored().empty());
    // The refusal covers the whole template, so both rows turn red and both records stay on the
    // list for a later commit.
    EXPECT_EQ(windows.rows[1].colour, kFailedColour);
    EXPECT_EQ(windows.rows[2].colour, kFailedColour);
    EXPECT_TRUE(Pending(first));
    EXPECT_TRUE(Pending(second));
    const std::string path = SyncState::Instance().DeviceInfo->Templates().Item(kTemplateKey)->Path;
    // Asked once for the template, not once per record.
    EXPECT_EQ(Count(Log(), "Adding records to the " + path + " template was refused."), 1u);
}

}  // namespace
}  // namespace jxsync
