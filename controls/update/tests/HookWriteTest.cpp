// A JX_DuringUpdate hook that inserts, through an engine object of its own, a record stamped before
// every other while the save holds the lock: each record moves up one place. The save's action
// lands on the record the screen showed, its record number and the view's rows follow the move,
// and the save asks for a refresh, since only one shows the hook's record.
#include <gtest/gtest.h>

#include "controls/update/DataFileCheck.h"
#include "controls/update/RecordWriter.h"
#include "controls/update/tests/WriterFixture.h"
#include "platform/vb/Strings.h"

namespace jxupdate::testing {
namespace {

struct HookCase {
    const char* name;
    int action;
    int32_t row;
    bool hookInserts;
    std::vector<std::string> tags;  // file order afterwards, a deleted record's tag with "-"
    int32_t recordNo;               // the record the save wrote, as the state reports it
    std::vector<int32_t> rows;      // each row's record afterwards
};

void PrintTo(const HookCase& c, std::ostream* os) {
    *os << c.name;
}

class HookWriteTest : public WriterFixture, public ::testing::WithParamInterface<HookCase> {
protected:
    void HookScript(bool inserts) {
        std::string body = "Function JX_DuringUpdate(a)\r\n";
        if (inserts)
            body +=
                "  Dim acc\r\n"
                "  Set acc = CreateObject(\"JXaccessClass.JXaccess\")\r\n"
                "  acc.OpenMode = 2\r\n"
                "  acc.OpenFile \"" +
                Base() +
                "\"\r\n"
                "  acc.InitRecord\r\n"
                "  acc.Value(1) = \"2024-03-05\"\r\n"
                "  acc.Value(2) = \"09:00:00\"\r\n"
                "  acc.Value(4) = \"HK\"\r\n"
                "  acc.InsertRecord\r\n"
                "  acc.CloseFile\r\n";
        files::WriteAllBytes(Base() + ".jxx", body + "End Function\r\n");
        LoadScripts(state);
    }
    std::vector<std::string> Tags() const {
        std::vector<std::string> tags;
        for (const std::string& r : Records())
            tags.push_back((r[0] == '*' ? "-" : "") + vb::Trim(FieldBytes(r, 4)));
        return tags;
    }
};

TEST_P(HookWriteTest, TheSaveFollowsTheHooksInsertAndAsksForARefresh) {
    const HookCase& c = GetParam();
    CreateApplication(Spaced(10));
    ShowView();
    // The view as it ran: the data file unchanged since.
    select->setLastJXDstamp(select->JXaccess()->JXDstamp());
    HookScript(c.hookInserts);
    Open(c.action, c.row);
    if (c.action == jxAction_Edit) Set(3, vb::Variant(66.0));
    if (c.action == jxAction_Insert || c.action == jxAction_Add) {
        Set(1, vb::Variant("2024-03-05"));
        Set(2, vb::Variant(c.action == jxAction_Insert ? "10:45:00" : "14:07:09"));
        Set(4, vb::Variant("NEW"));
    }
    WriteCurrentRecord(state, ActionLetter(c.action));
    EXPECT_EQ(Tags(), c.tags);
    EXPECT_EQ(RowNumbers(), c.rows);
    const int32_t written =
        c.action == jxAction_Add ? repository->RowData(state.CurrentRow) : state.CurrentRecordNo;
    EXPECT_EQ(written, c.recordNo);
    if (c.action == jxAction_Edit) {
        EXPECT_EQ(vb::Trim(FieldBytes(Records()[static_cast<size_t>(c.recordNo - 1)], 3)), "66.00");
    }
    EXPECT_EQ(state.NeedsRefresh, c.hookInserts) << "the hook's record is shown only by a refresh";
    EXPECT_FALSE(DataFileChanged(state) && !state.NeedsRefresh);
}

const std::vector<std::string> kTen = {"R01", "R02", "R03", "R04", "R05", "R06", "R07", "R08", "R09", "R10"};

std::vector<std::string> With(std::vector<std::string> tags, size_t at, const std::string& tag) {
    tags.insert(tags.begin() + static_cast<std::ptrdiff_t>(at), tag);
    return tags;
}
std::vector<std::string> Deleting(std::vector<std::string> tags, size_t at) {
    tags[at] = "-" + tags[at];
    return tags;
}
std::vector<int32_t> Numbers(std::initializer_list<int32_t> n) {
    return n;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HookWriteTest,
    ::testing::Values(HookCase{"Edit", jxAction_Edit, 6, true, With(kTen, 0, "HK"), 7,
                               Numbers({2, 3, 4, 5, 6, 7, 8, 9, 10, 11})},
                      HookCase{"Delete", jxAction_Delete, 6, true, Deleting(With(kTen, 0, "HK"), 6), 7,
                               Numbers({2, 3, 4, 5, 6, 8, 9, 10, 11})},
                      HookCase{"Insert", jxAction_Insert, 6, true, With(With(kTen, 5, "NEW"), 0, "HK"), 7,
                               Numbers({2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})},
                      HookCase{"Add", jxAction_Add, 1, true, With(With(kTen, 10, "NEW"), 0, "HK"), 12,
                               Numbers({2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})},
                      // A hook that writes nothing: the view's numbers hold and nothing asks for a refresh.
                      HookCase{"EditWithAHookThatWritesNothing", jxAction_Edit, 6, false, kTen, 6,
                               Numbers({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace jxupdate::testing
