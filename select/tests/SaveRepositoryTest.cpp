/*
 * Saves repositories as applications and reads the result back through a separate engine object,
 * so the checks see what is on disk and not what the saving object remembers. The repositories
 * come either from executing the fixture's view or from cells filled in by hand. Later tests save
 * over an existing application while the disk is full, while another save runs or while a writer
 * holds the lock. They tell old and new records apart by the tag in field 4.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>

#include "platform/fs/File.h"
#include "platform/vb/DateTime.h"
#include "select/tests/ApplicationMakers.h"
#include "select/tests/ExecutionFixture.h"
#include "select/tests/HoldingWriter.h"
#include "testing/ForkedProcess.h"

namespace jxselect::testing {
namespace {

class SaveRepositoryTest : public ExecutionFixture {
protected:
    // The second record has no number, so a saved view also shows what becomes of a missing value.
    void SetUp() override {
        ExecutionFixture::SetUp();
        CreateApplication(
            {{"2004-03-07", "08:00:00", 9.5, "A"}, {"2004-03-07", "13:30:05", std::nullopt, "B"}});
        Open();
    }
    std::string Saved() const { return (temp / "saved").string(); }

    // `rows` rows whose text column 4 holds `tag`.
    static std::shared_ptr<jxrep::JxRepository> Tagged(int32_t rows, const std::string& tag) {
        auto rep = std::make_shared<jxrep::JxRepository>();
        rep->Fields()->Add("Date", jxrep::jxDateTime, 8);
        rep->Fields()->Add("Time", jxrep::jxDateTime, 8);
        rep->Fields()->Add("Value", jxrep::jxNumeric, 6, 2);
        rep->Fields()->Add("Tag", jxrep::jxText, 4);
        for (int32_t row = 1; row <= rows; ++row) {
            // The time in column 2 is not set, and the number is just the row, since the tests
            // that use these rows count tags alone.
            rep->SetValue(row, 1, {vb::Variant(vb::DateSerial(2004, 3, 7))});
            rep->SetValue(row, 3, {vb::Variant(static_cast<double>(row))});
            rep->SetValue(row, 4, {vb::Variant(tag)});
        }
        return rep;
    }
    // How many records of the saved application hold each tag in field 4; empty when it does not open.
    std::map<std::string, int> SavedTags() const { return jxtest::TagCounts(Saved(), 4); }
};

TEST_F(SaveRepositoryTest, ExecutedViewBecomesAnApplication) {
    Refresh();
    const jxrep::jxDataFieldPtr column = repository->Fields()->Item(vb::Variant(3));
    // The column gets a rule list of its own, and then C and A are switched on in that order. The
    // saved field must give them back as "CA", in the order of activation and not of the alphabet.
    column->setActiveRules(std::make_shared<jxrep::jxRules>());
    column->SetActiveRule(repository->Rules()->Item(vb::Variant("C")));
    column->SetActiveRule(repository->Rules()->Item(vb::Variant("A")));
    select->SaveRepository(repository, Saved());

    jxaccess::JXaccess saved;
    saved.OpenFile(vb::Variant(Saved()));
    ASSERT_TRUE(saved.FileExists());
    EXPECT_EQ(saved.Title(), "Line 1");
    EXPECT_EQ(saved.History(), -1);
    EXPECT_EQ(saved.Xaxis(), 2);
    ASSERT_EQ(saved.Fields()->Count(), 6);
    const jxaccess::Field& diameter = *saved.Fields()->Item(3);
    EXPECT_EQ(diameter.Name(), "Diameter");
    EXPECT_EQ(diameter.FieldType(), "N");
    EXPECT_EQ(diameter.Length(), 6);
    EXPECT_EQ(diameter.Decimals(), 2);
    EXPECT_EQ(diameter.USLflag(), "F");
    EXPECT_DOUBLE_EQ(diameter.USL(), 10.25);
    EXPECT_EQ(diameter.Rules(), "CA");
    // The date column is saved as a text field, which is why the date and time below are compared
    // as plain texts.
    EXPECT_EQ(saved.Fields()->Item(1)->FieldType(), "T");

    ASSERT_EQ(saved.RecordCount(), 2);
    saved.GetRecord(vb::Variant(int32_t{2}));
    EXPECT_EQ(vb::CStr(saved.Value(vb::Variant(int16_t{1}))), "2004-03-07");
    EXPECT_EQ(vb::CStr(saved.Value(vb::Variant(int16_t{2}))), "13:30:05");
    // The missing number comes back as Null and not as 0.
    EXPECT_TRUE(saved.Value(vb::Variant(int16_t{3})).IsNull());
    EXPECT_EQ(vb::CStr(saved.Value(vb::Variant(int16_t{4}))), "B");
    // The progress ended at the count of the 2 records, and its window was closed again.
    EXPECT_EQ(progress.values.back(), 2);
    EXPECT_EQ(progress.open, 0);
}

TEST_F(SaveRepositoryTest, NumericCellsAreStoredAsNumbersOrMissing) {
    struct Case {
        vb::Variant cell;  // Empty: never written
        vb::Variant stored;
    };
    // Text that reads as a number is stored as one; other text, empty text and Null become
    // missing. A cell that was never written differs from a Null one: it is stored as 0.
    const std::vector<Case> cases = {
        {vb::Variant("12.5"), vb::Variant(12.5)}, {vb::Variant("word"), vb::Variant::Null()},
        {vb::Variant(""), vb::Variant::Null()},   {vb::Variant::Null(), vb::Variant::Null()},
        {vb::Variant(), vb::Variant(0.0)},
    };
    jxrep::JxRepository rep;
    rep.Fields()->Add("Date", jxrep::jxDateTime, 8);
    rep.Fields()->Add("Time", jxrep::jxDateTime, 8);
    rep.Fields()->Add("Value", jxrep::jxNumeric, 6, 2);
    for (size_t i = 0; i < cases.size(); ++i) {
        const int32_t row = static_cast<int32_t>(i + 1);
        // The date is written in each row, so that the last case, which writes no value, still
        // makes a row and the record count comes to 5.
        rep.SetValue(row, 1, {vb::Variant(vb::DateSerial(2004, 3, 7))});
        if (!cases[i].cell.IsEmpty()) rep.SetValue(row, 3, {cases[i].cell});
    }
    // The repository lives on the stack, so the shared pointer gets a deleter that does nothing.
    // No copy of the pointer may be used after this test ends.
    auto shared = std::shared_ptr<jxrep::JxRepository>(&rep, [](jxrep::JxRepository*) {});
    select->SaveRepository(shared, Saved());

    jxaccess::JXaccess saved;
    saved.OpenFile(vb::Variant(Saved()));
    ASSERT_EQ(saved.RecordCount(), static_cast<int32_t>(cases.size()));
    for (size_t i = 0; i < cases.size(); ++i) {
        saved.GetRecord(vb::Variant(static_cast<int32_t>(i + 1)));
        const vb::Variant v = saved.Value(vb::Variant(int16_t{3}));
        EXPECT_EQ(v.IsNull(), cases[i].stored.IsNull()) << i;
        // A Null has no number to compare; a difference in being Null was already reported by the
        // check above.
        if (!v.IsNull()) {
            EXPECT_DOUBLE_EQ(vb::CDbl(v), vb::CDbl(cases[i].stored)) << i;
        }
        EXPECT_EQ(vb::CStr(saved.GetFieldText(1)), "2004-03-07") << i;
    }
}

TEST_F(SaveRepositoryTest, EmptyRepositoryGivesTemplateAndEmptyDataFile) {
    // The records are from 2004, so a range in 2030 selects none of them. The saved application
    // must still have its 6 fields, and its data file must open with 0 records.
    CurrentView().BegDateTimeText = "2030-01-01 00:00:00";
    CurrentView().EndDateTimeText = "2030-01-02 00:00:00";
    CurrentView().FromType = 0;
    CurrentView().ToType = 0;
    Refresh();
    ASSERT_EQ(repository->RecordCount(), 0);
    select->SaveRepository(repository, Saved());
    jxaccess::JXaccess saved;
    saved.OpenFile(vb::Variant(Saved()));
    EXPECT_EQ(saved.Fields()->Count(), 6);
    EXPECT_EQ(saved.RecordCount(), 0);
}

TEST_F(SaveRepositoryTest, AWriteTheEngineCannotMakeReachesTheCaller) {
    // This first save has to succeed, as its 2 "old" records are what must still be there after
    // the failed one. The 2000 rows that follow carry another tag, so even a few of them in the
    // file would show.
    select->SaveRepository(Tagged(2, "old"), Saved());
    // A disk too full for the records: the engine's error reaches the caller, and the application
    // the save would have replaced stays as it was.
    jxtest::ExpectAFullDiskKeepsTheApplication(
        Saved(), 4, [&] { select->SaveRepository(Tagged(2000, "new"), Saved()); }, {{"old", 2}});
}

// Two programs saving into one new application at once: one save after the other, or the second
// refused; never records of both.
TEST_F(SaveRepositoryTest, TwoSavesOfOneApplicationMeet) {
    // Each save has its own tag and row count, so the outcome shows which saves took effect: 300
    // records of A or 200 of B, but no mixture and no part of either.
    jxtest::ExpectMakersMeet(Saved(), 4,
                             {[&] { select->SaveRepository(Tagged(300, "A"), Saved()); }, "A", 300},
                             {[&] { select->SaveRepository(Tagged(200, "B"), Saved()); }, "B", 200});
}

// A writer that holds the lock of the application the save replaces adds its record first; the
// save then puts its files in place, and the writer's record never went into a file already gone.
TEST_F(SaveRepositoryTest, AWriterOfTheReplacedApplicationAddsBeforeTheSave) {
    using namespace std::chrono_literals;
    // The application must exist first, because the writer opens it and takes its lock.
    select->SaveRepository(Tagged(2, "old"), Saved());
    jxtest::Forked writer(jxtest::HoldingWriter(Saved(), 4, "add", 300ms));
    // Ready comes after the writer has the lock. Without this wait the save could be over before
    // the lock is taken, and the two would not meet.
    ASSERT_TRUE(writer.Ready());
    select->SaveRepository(Tagged(3, "new"), Saved());
    EXPECT_EQ(writer.Wait(), jxtest::kWrittenUnderName);
    // The writer's record went into the old file under its name, and that file was then replaced
    // as a whole, so neither "old" nor "add" is left, only the 3 new records.
    EXPECT_EQ(SavedTags(), (std::map<std::string, int>{{"new", 3}}));
}

}  // namespace
}  // namespace jxselect::testing
