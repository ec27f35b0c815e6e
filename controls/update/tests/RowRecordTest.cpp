// The record an action on a row of the view acts on. Another program (a forked copy of this one,
// as sync's commit step) inserts a record stamped before the one row 6 shows, after the view ran:
// the edit, delete, insert and copy opened on row 6 act on the record row 6 showed, wherever it
// stands now, or write nothing and ask for a refresh. A row the view does not hold has no record
// behind it: the action writes nothing and says so once.
#include <gtest/gtest.h>

#include <functional>

#include "controls/update/EntryActions.h"
#include "controls/update/tests/WriterFixture.h"
#include "platform/vb/Strings.h"
#include "testing/ForkedProcess.h"

namespace jxupdate::testing {
namespace {

struct Completion {
    int count = 0;
    bool cancel = false;
    bool needsRefresh = false;
};

// What another program writes; `insert` puts a record in stamp order, tagged, at the time given.
using OtherWrite = std::function<void(jxaccess::JXaccess&)>;

void Insert(jxaccess::JXaccess& a, const std::string& time, const std::string& tag) {
    a.InitRecord();
    a.setValue(I(1), vb::Variant(std::string("2024-03-05")));
    a.setValue(I(2), vb::Variant(time));
    a.setValue(I(3), vb::Variant(0.0));
    a.setValue(I(4), vb::Variant(tag));
    a.InsertRecord();
}

struct RowCase {
    const char* name;
    int action;
    OtherWrite other;
    std::vector<std::string> tags;  // file order afterwards, a deleted record's tag with "-"
    bool written;                   // false: refused with the refresh message
};

void PrintTo(const RowCase& c, std::ostream* os) {
    *os << c.name;
}

class RowRecordTest : public WriterFixture {
protected:
    void SetUp() override {
        WriterFixture::SetUp();
        state.Events.UpdateComplete = [this](bool cancel, bool refresh) {
            ++done.count;
            done.cancel = cancel;
            done.needsRefresh = refresh;
        };
    }
    // The view as it ran: the files unchanged since.
    void ViewRan() {
        auto engine = select->JXaccess();
        select->setLastJXTdateTime(engine->JXTdateTime());
        select->setLastJXDdateTime(engine->JXDdateTime());
        select->setLastJXDstamp(engine->JXDstamp());
    }
    void AsAnotherProgram(const OtherWrite& write) {
        const std::string base = Base();
        jxtest::Forked other([&](const std::function<void()>&) {
            jxaccess::JXaccess a;
            a.setOpenMode(jxaccess::FileUpdate);
            a.OpenFile(vb::Variant(base));
            write(a);
            a.CloseFile();
            return 0;
        });
        ASSERT_EQ(other.Wait(), 0);
    }
    // Opens `action` on `row`; a delete is answered Yes and saved at once, an edit types 66 into
    // Value, an insert a record NEW at 10:47 before the record shown; then saves.
    void Act(int action, int32_t row) {
        state.Action = static_cast<int16_t>(action);
        state.CurrentRow = row;
        state.CurrentCol = 3;
        state.JXselect = select;
        state.Repository = repository;
        if (action == jxAction_Delete) ui::headless::QueueAnswer(ui::Answer::Button(ui::vbYes));
        Display(state, screen);
        if (state.Status != jxModify_Busy) return;
        for (int m = 1; m <= state.EntryCount(); ++m) {
            EntryInfo& e = state.EntryAt(m);
            if (action == jxAction_Edit && e.VarNo == 3) e.Value = "66";
            if (action == jxAction_Insert && e.VarNo == 2) e.Value = "10:47:00";
            if (action == jxAction_Insert && e.VarNo == 4) e.Value = "NEW";
        }
        SaveEntry(state, screen);
    }
    std::vector<std::string> Tags() const {
        std::vector<std::string> tags;
        for (const std::string& r : Records()) {
            std::string tag = vb::Trim(FieldBytes(r, 4));
            if (tag == "R06" && vb::Trim(FieldBytes(r, 3)) == "66.00") tag = "R06=66";
            tags.push_back((r[0] == '*' ? "-" : "") + tag);
        }
        return tags;
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        for (const auto& s : ui::headless::Log())
            if (s.kind == "MsgBox") out.push_back(s.prompt);
        return out;
    }

    EntryScreen screen;
    Completion done;
};

class ActionAfterAnotherInsertTest : public RowRecordTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(ActionAfterAnotherInsertTest, ActsOnTheRecordTheRowShowedOrWritesNothing) {
    const RowCase& c = GetParam();
    CreateApplication(Spaced(10));
    ShowView();
    ViewRan();
    ASSERT_EQ(Text(6, 4), "R06");
    AsAnotherProgram(c.other);
    const std::vector<std::string> before = Tags();
    Act(c.action, 6);
    EXPECT_EQ(Tags(), c.written ? c.tags : before) << ::testing::PrintToString(Messages());
    EXPECT_EQ(done.count, 1);
    EXPECT_EQ(done.cancel, !c.written);
    EXPECT_TRUE(done.needsRefresh) << "the other program's record is shown only by a refresh";
    if (c.written) {
        EXPECT_EQ(LogTags().size(), 1u);
    } else {
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_NE(Messages()[0].find("Refresh the records and try again."), std::string::npos)
            << Messages()[0];
        EXPECT_EQ(Log(), "");
    }
}

const OtherWrite kInsertBeforeSix = [](jxaccess::JXaccess& a) { Insert(a, "10:45:00", "OT"); };

INSTANTIATE_TEST_SUITE_P(
    Cases, ActionAfterAnotherInsertTest,
    ::testing::Values(
        RowCase{"Delete",
                jxAction_Delete,
                kInsertBeforeSix,
                {"R01", "R02", "R03", "R04", "R05", "OT", "-R06", "R07", "R08", "R09", "R10"},
                true},
        RowCase{"Edit",
                jxAction_Edit,
                kInsertBeforeSix,
                {"R01", "R02", "R03", "R04", "R05", "OT", "R06=66", "R07", "R08", "R09", "R10"},
                true},
        RowCase{"Insert",
                jxAction_Insert,
                kInsertBeforeSix,
                {"R01", "R02", "R03", "R04", "R05", "OT", "NEW", "R06", "R07", "R08", "R09", "R10"},
                true},
        RowCase{"Copy",
                jxAction_Copy,
                kInsertBeforeSix,
                {"R01", "R02", "R03", "R04", "R05", "OT", "R06", "R07", "R08", "R09", "R10", "R06"},
                true},
        // A record with the same stamp as the one shown, after it: the row's values tell them apart.
        RowCase{"DeleteBesideATwinStamp",
                jxAction_Delete,
                [](jxaccess::JXaccess& a) {
                    Insert(a, "10:45:00", "OT");
                    Insert(a, "10:50:00", "TW");
                },
                {"R01", "R02", "R03", "R04", "R05", "OT", "-R06", "TW", "R07", "R08", "R09", "R10"},
                true},
        // The record shown now has another stamp, and none holds its own: nothing to act on.
        RowCase{"DeleteOfARecordWhoseStampChanged",
                jxAction_Delete,
                [](jxaccess::JXaccess& a) {
                    a.GetRecord(vb::Variant(int32_t{6}));
                    a.setValue(I(2), vb::Variant(std::string("10:55:00")));
                    a.PutRecord(vb::Variant(int32_t{6}));
                    Insert(a, "10:45:00", "OT");
                },
                {},
                false},
        // Two records with the row's stamp and values: neither is taken for it.
        RowCase{"EditOfARecordWithATwin",
                jxAction_Edit,
                [](jxaccess::JXaccess& a) {
                    a.GetRecord(vb::Variant(int32_t{6}));
                    a.InsertRecord();
                },
                {},
                false}),
    [](const auto& info) { return std::string(info.param.name); });

// The JX_AfterUpdate hook writes another record through an object of its own once the save is
// done: the view no longer shows the file, and the save asks for a refresh.
TEST_F(RowRecordTest, AWriteOfTheAfterUpdateHookAsksForARefresh) {
    CreateApplication(Spaced(3));
    ShowView();
    ViewRan();
    files::WriteAllBytes(Base() + ".jxx",
                         "Function JX_AfterUpdate(a)\r\n"
                         "  Set acc = CreateObject(\"JXaccessClass.JXaccess\")\r\n"
                         "  acc.OpenMode = 2\r\n"
                         "  acc.OpenFile \"" +
                             Base() +
                             "\"\r\n"
                             "  acc.GetRecord 1\r\n"
                             "  acc.Value(6) = \"hk\"\r\n"
                             "  acc.PutRecord 1\r\n"
                             "  acc.CloseFile\r\n"
                             "End Function\r\n");
    Act(jxAction_Edit, 2);
    EXPECT_EQ(vb::Trim(FieldBytes(Records()[0], 6)), "hk");
    EXPECT_EQ(vb::Trim(FieldBytes(Records()[1], 3)), "66.00");
    EXPECT_EQ(done.count, 1);
    EXPECT_FALSE(done.cancel);
    EXPECT_TRUE(done.needsRefresh);
}

// Rows 0 and 2 of a view of one record, and row 1 of an empty one: an edit or a delete writes no
// record and no line, and one message says why.
TEST_F(RowRecordTest, AnActionOnARowWithNoRecordWritesNothingAndSaysSoOnce) {
    struct Case {
        int records;
        int action;
        int32_t row;
    };
    const Case cases[] = {{1, jxAction_Edit, 0},   {1, jxAction_Edit, 2}, {1, jxAction_Delete, 0},
                          {1, jxAction_Delete, 2}, {0, jxAction_Edit, 1}, {0, jxAction_Delete, 1}};
    for (const Case& c : cases) {
        const std::string label = "action " + std::to_string(c.action) + ", row " + std::to_string(c.row) +
                                  " of " + std::to_string(c.records);
        folder =
            "app" + std::to_string(c.records) + "-" + std::to_string(c.action) + "-" + std::to_string(c.row);
        repository = std::make_shared<jxrep::JxRepository>();
        ui::headless::Clear();
        done = {};
        CreateApplication(Spaced(c.records));
        ShowView();
        ViewRan();
        const std::vector<std::string> before = Records();
        Act(c.action, c.row);
        EXPECT_EQ(Records(), before) << label;
        EXPECT_EQ(Log(), "") << label;
        EXPECT_EQ(Messages(), std::vector<std::string>{"Row " + std::to_string(c.row) +
                                                       " of the view holds no record: nothing was written."})
            << label;
        EXPECT_EQ(done.count, 1) << label;
        EXPECT_TRUE(done.cancel) << label;
    }
}

}  // namespace
}  // namespace jxupdate::testing
