/*
 * Saves entries with WriteCurrentRecord and compares the three places a save reaches: the records
 * of the data file, the lines of the transaction file and the rows of the repository behind the
 * view. A test creates the application, shows its view, opens an action on a row, sets field
 * values and then saves with the action's letter. The order matters, because the save works on the
 * view and the entry that the earlier calls left in the shared state. Several tests also check
 * that the save takes over the data file's new time, which is later compared to notice a changed
 * file.
 */
#include <gtest/gtest.h>

#include "controls/update/RecordWriter.h"
#include "controls/update/tests/WriterFixture.h"
#include "platform/trace/Trace.h"

namespace jxupdate::testing {
namespace {

class RecordWriterTest : public WriterFixture {};

TEST_F(RecordWriterTest, AddToAnEmptyFileWritesRecordOneAndRowOne) {
    CreateApplication({});
    ShowView();
    Open(jxAction_Add, 1);
    Set(1, vb::Variant("2024-03-05"));
    Set(2, vb::Variant("14:07:09"));
    Set(3, vb::Variant(3.456));
    Set(4, vb::Variant("ab"));
    WriteCurrentRecord(state, "A");
    ASSERT_EQ(Records().size(), 1u);
    // One character for the deletion mark, blank here, then eight for the date without its century
    // and eight for the time: 17 in all.
    EXPECT_EQ(Records()[0].substr(0, 17), " 24-03-0514:07:09");
    // Values are logged as stored: 3.456 is rounded to 3.46 and right-aligned, ab is padded to its
    // field width, and fields without a value appear as blanks. The letter of the action closes
    // the line.
    EXPECT_EQ(Log(),
              "\"2024-03-05\",\"14:07:09\",  3.46,\"ab  \",        ,\"      \",\"        \",\"line1\","
              "\"2024-03-05\",\"14:07:09\",\"A\"\r\n");
    EXPECT_EQ(state.CurrentRow, 1);
    EXPECT_EQ(RowNumbers(), std::vector<int32_t>{1});
    // The view's first column joins the date and time fields into one date value, so the columns
    // after it still match the field numbers.
    EXPECT_DOUBLE_EQ(vb::CDbl(Cell(1, 1).Value), vb::DateSerial(2024, 3, 5) + vb::TimeSerial(14, 7, 9));
    EXPECT_EQ(Text(1, 3), "3.46");
    EXPECT_EQ(Text(1, 4), "ab");
    EXPECT_EQ(Text(1, 5), "");
    EXPECT_EQ(Cell(1, 3).Attribute, jxrep::jxAttribute_None);
    EXPECT_DOUBLE_EQ(select->LastJXDdateTime(), select->JXaccess()->JXDdateTime());
}

// Followers are rewritten down to the last record, beyond the three-record window of the average.
// Each rewritten record gets its own log line and hook call, with the letter E.
TEST_F(RecordWriterTest, EditWithAMovingAverageRewritesEveryLiveFollower) {
    std::vector<Rec> recs = Spaced(10);
    recs[5].deleted = true;
    CreateApplication(recs, true);
    ShowView();
    LoadRecordingScript();
    const std::vector<std::string> before = Records();
    Open(jxAction_Edit, 3);
    Set(3, vb::Variant(30.0));
    WriteCurrentRecord(state, "E");
    EXPECT_EQ(LogTags(), (std::vector<std::string>{"R03", "R04", "R05", "R07", "R08", "R09", "R10"}));
    EXPECT_EQ(LogLetters(), std::vector<std::string>(7, "E"));
    EXPECT_EQ(HookLetters(), "EEEEEEE");
    const std::vector<std::string> after = Records();
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(after[1], before[1]);
    EXPECT_EQ(after[5], before[5]);  // the deleted record is not rewritten
    // The averages over 3 records after the change, in their repository rows.
    const std::vector<std::pair<int32_t, std::string>> averages = {
        {3, "11.000"}, {4, "12.000"}, {5, "13.000"}, {6, "5.333"}, {7, "6.667"}};
    // Live values are now 1, 2, 30, 4, 5, 7, 8 and so on. Row 3 averages 1, 2 and 30 to 11. Row 6
    // shows record 7, because record 6 is deleted, and averages 4, 5 and 7 to 5.333.
    for (const auto& [row, text] : averages) EXPECT_EQ(Text(row, 5), text) << "row " << row;
    EXPECT_EQ(Text(3, 3), "30.00");
    EXPECT_EQ(Text(2, 5), "1.5");  // rows before the edited one are not touched
    EXPECT_DOUBLE_EQ(select->LastJXDdateTime(), select->JXaccess()->JXDdateTime());
}

// A changed time stamp is logged as a deletion of the old values followed by an addition of the
// new ones, although the record is rewritten in its place.
TEST_F(RecordWriterTest, EditThatMovesTheTimeLogsTheOldStateThenTheNew) {
    CreateApplication(Spaced(3));
    ShowView();
    Open(jxAction_Edit, 2);
    Set(2, vb::Variant("10:11:00"));
    WriteCurrentRecord(state, "E");
    EXPECT_EQ(LogLetters(), (std::vector<std::string>{"D", "A"}));
    EXPECT_EQ(
        Log().substr(0, Log().find("\r\n")),
        "\"2024-03-05\",\"10:10:00\",2,\"R02\",,\"n2\",\"\",\"line1\",\"2024-03-05\",\"14:07:09\",\"D\"");
    EXPECT_EQ(Records()[1].substr(9, 8), "10:11:00");
}

TEST_F(RecordWriterTest, EditKeepsFieldsOutsideTheViewButWritesTheSecurityVariable) {
    CreateApplication(Spaced(3));
    ShowView({1, 2, 3, 4});
    Open(jxAction_Edit, 3);
    Set(3, vb::Variant(7.5));
    Set(6, vb::Variant("zzz"));  // outside the view: the stored "n3" stays
    Set(kSecurityField, vb::Variant("bob"));
    WriteCurrentRecord(state, "E");
    // A second access object reads the file afresh, so the checks see what was stored and not the
    // values held by the writer's own object.
    jxaccess::JXaccess check;
    check.OpenFile(vb::Variant(Base()));
    check.GetRecord(vb::Variant(int32_t{3}));
    EXPECT_EQ(vb::CStr(check.Value(I(6))), "n3");
    EXPECT_EQ(vb::CStr(check.Value(I(kSecurityField))), "bob");
    EXPECT_DOUBLE_EQ(vb::CDbl(check.Value(I(3))), 7.5);
    check.CloseFile();
    EXPECT_EQ(Text(3, 3), "7.50");
}

TEST_F(RecordWriterTest, InsertBeforeTheFirstRecordMovesEveryRecordAndRowDown) {
    CreateApplication(Spaced(3), true);
    ShowView();
    const std::vector<std::string> before = Records();
    Open(jxAction_Insert, 1);
    Set(2, vb::Variant("09:55:00"));
    Set(3, vb::Variant(4.0));
    Set(4, vb::Variant("NEW"));
    WriteCurrentRecord(state, "I");
    const std::vector<std::string> after = Records();
    ASSERT_EQ(after.size(), 4u);
    EXPECT_EQ(after[0].substr(9, 8), "09:55:00");
    EXPECT_EQ(RowNumbers(), (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(Text(1, 4), "NEW");
    EXPECT_EQ(Text(2, 4), "R01");
    EXPECT_EQ(LogTags(), (std::vector<std::string>{"NEW", "R01", "R02", "R03"}));
    EXPECT_EQ(LogLetters(), (std::vector<std::string>{"I", "E", "E", "E"}));
    // The followers were recalculated with the new first record in their window.
    EXPECT_EQ(Text(2, 5), "2.500");
    // Row 2 averages 4 and 1 to 2.5. The window of this row holds 1, 2 and 3, so the new first
    // record no longer reaches it.
    EXPECT_EQ(Text(4, 5), "2.000");
}

TEST_F(RecordWriterTest, InsertInADescendingViewRaisesEveryRowOfALaterRecord) {
    CreateApplication(Spaced(3));
    ShowView({1, 2, 3, 4}, true);
    ASSERT_EQ(RowNumbers(), (std::vector<int32_t>{3, 2, 1}));
    jxrep::DataValueLimits limits;
    limits.UCL = 9.5;
    // Limits are planted on the row that is about to move, to show below that they travel with its
    // cells from row 2 to row 3.
    repository->SetValueLimits(2, 3, limits);
    Open(jxAction_Insert, 2);
    Set(2, vb::Variant("10:05:00"));
    Set(4, vb::Variant("NEW"));
    WriteCurrentRecord(state, "I");
    // The new record takes number 2 and the row it was opened on. The old record 2 becomes 3 and
    // moves one row down, and record 3 in the first row becomes 4 without moving.
    EXPECT_EQ(RowNumbers(), (std::vector<int32_t>{4, 2, 3, 1}));
    EXPECT_EQ(Text(1, 4), "R03");
    EXPECT_EQ(Text(2, 4), "NEW");
    EXPECT_EQ(Text(3, 4), "R02");
    EXPECT_EQ(Text(4, 4), "R01");
    EXPECT_EQ(FieldBytes(Records()[1], 4), "NEW ");
    EXPECT_EQ(Cell(3, 4).Attribute, 3);  // moved cells keep what they held
    jxrep::DataValueLimits moved;
    repository->GetValueLimits(3, 3, moved);
    EXPECT_DOUBLE_EQ(moved.UCL, 9.5);
    EXPECT_EQ(Cell(2, 4).Attribute, jxrep::jxAttribute_None);
}

TEST_F(RecordWriterTest, DeleteMarksTheRecordAndMovesTheCurrentRowOnlyFromTheLast) {
    struct Case {
        int32_t row;
        int32_t currentAfter;
        std::vector<int32_t> rows;
    };
    for (const Case& c : {Case{3, 2, {1, 2}}, Case{2, 2, {1, 3}}}) {
        SCOPED_TRACE(c.row);
        // Each case needs a fresh state within one test, so the fixture is restarted by hand. The
        // repository and the transaction file are replaced separately; a line left from the first
        // case would add a second D to the letters.
        TearDown();
        SetUp();
        repository = std::make_shared<jxrep::JxRepository>();
        std::filesystem::remove(LogPath());
        CreateApplication(Spaced(3));
        ShowView();
        Open(jxAction_Delete, c.row);
        WriteCurrentRecord(state, "D");
        EXPECT_EQ(Records()[static_cast<size_t>(c.row - 1)][0], '*');
        EXPECT_EQ(RowNumbers(), c.rows);
        // After deleting the last of three rows the current row falls back to 2. After deleting
        // row 2 it stays 2, which now shows record 3.
        EXPECT_EQ(state.CurrentRow, c.currentAfter);
        EXPECT_EQ(LogLetters(), std::vector<std::string>{"D"});
    }
}

// Copying row 1 leaves the source alone and adds record 4 with its tag R01 and the new time; the
// current row follows to the appended record.
TEST_F(RecordWriterTest, CopyIsAppendedWhateverRowItCameFrom) {
    CreateApplication(Spaced(3));
    ShowView();
    Open(jxAction_Copy, 1);
    Set(2, vb::Variant("11:00:00"));
    WriteCurrentRecord(state, "C");
    ASSERT_EQ(Records().size(), 4u);
    EXPECT_EQ(FieldBytes(Records()[3], 4), "R01 ");
    EXPECT_EQ(state.CurrentRow, 4);
    EXPECT_EQ(RowNumbers(), (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(LogLetters(), std::vector<std::string>{"C"});
}

TEST_F(RecordWriterTest, AnUnknownLetterOnlyTakesTheDataFileTime) {
    CreateApplication(Spaced(2));
    ShowView();
    const std::vector<std::string> before = Records();
    // No entry is opened first, since this letter leads to no write of a record or a log line.
    WriteCurrentRecord(state, "X");
    EXPECT_EQ(Records(), before);
    EXPECT_EQ(Log(), "");
    EXPECT_DOUBLE_EQ(select->LastJXDdateTime(), select->JXaccess()->JXDdateTime());
}

TEST_F(RecordWriterTest, ATransactionFileThatCannotBeWrittenIsTracedAndTheSaveGoesOn) {
    const std::string tracePath = (temp / "trace.txt").string();
    setenv("JX_TRACE", tracePath.c_str(), 1);
    trace::ResetForTesting();
    CreateApplication(Spaced(2));
    // The folder named missing is not created, so opening the transaction file fails while the
    // data file stays writable.
    select->JXaccess()->setLogFile((temp / "missing" / "line1.log").string());
    ShowView();
    Open(jxAction_Edit, 1);
    Set(3, vb::Variant(8.0));
    WriteCurrentRecord(state, "E");
    unsetenv("JX_TRACE");
    // The trace is reset after the variable is removed too, so that later tests do not go on
    // tracing into this test's temporary folder.
    trace::ResetForTesting();
    EXPECT_NE(files::ReadAllBytes(tracePath).find("Transaction file not written: " +
                                                  (temp / "missing" / "line1.log").string()),
              std::string::npos);
    EXPECT_EQ(Text(1, 3), "8.00");
}

TEST_F(RecordWriterTest, TracesTheStepsAndTheHookLetters) {
    const std::string tracePath = (temp / "trace.txt").string();
    setenv("JX_TRACE", tracePath.c_str(), 1);
    trace::ResetForTesting();
    CreateApplication(Spaced(2));
    ShowView();
    Open(jxAction_Edit, 1);
    WriteCurrentRecord(state, "E");
    unsetenv("JX_TRACE");
    trace::ResetForTesting();
    const std::string traced = files::ReadAllBytes(tracePath);
    // The search for the end starts at the hook's line, so an Ended traced by an earlier step does
    // not count.
    const size_t started = traced.find("Started"), hook = traced.find("JX_DuringUpdate: Action=E"),
                 ended = traced.find("Ended", hook == std::string::npos ? 0 : hook);
    EXPECT_NE(started, std::string::npos);
    EXPECT_LT(started, hook);
    EXPECT_NE(ended, std::string::npos);
    EXPECT_NE(traced.find("JXUpdateControl"), std::string::npos);
}

}  // namespace
}  // namespace jxupdate::testing
