/*
 * Changes the layout of a saved application and checks what its records become: some are dropped,
 * values change type, and the rest are sorted if the user agrees. Answers are queued before Save,
 * which takes them in the order of its questions; Prompts then shows what was asked. Files are
 * compared as well, because a refused or repeated save must leave no trace in the folder.
 */
#include "engine/Leftovers.h"
#include "platform/fs/File.h"
#include "setup/appl/RecordConversion.h"
#include "setup/appl/tests/SaveFixture.h"

namespace jxappl::test {
namespace {

// Six rows, of which four survive: the second has slashes in its date and the fourth gets marked
// deleted. The first and the last share a stamp, so their order after sorting shows whether the
// sort is stable.
const std::vector<Row> kFiveRows = {
    {"2024-03-01", "08:00:00", 1.5, 2.5, "10"}, {"2004/07/01", "08:00:00", 1, 1, "bad"},
    {"2024-03-01", "07:00:00", 3, 4, "x"},      {"2024-03-05", "10:00:00", 9, 9, "deleted"},
    {"2024-03-02", "09:00:00", -1.25, 0, ""},   {"2024-03-01", "08:00:00", 6, 7, "7"},
};

class ConversionTest : public SaveFixture {
protected:
    // Date, Time, Note (T to N), B (N to T), an added N, a calculated C; A is deleted.
    void NewLayout() {
        CreateLine1(kFiveRows);
        // Has to come between CreateLine1 and Open: it needs the finished file and opens it
        // itself.
        MarkDeleted(4);
        Open();
        // Copies of the pointers, so the fields outlive the old array when it is replaced below.
        // Slot 3, "A", is not taken over and so is deleted.
        const jxaccess::FieldPtr date = state.arrVariables[1], time = state.arrVariables[2],
                                 b = state.arrVariables[4], note = state.arrVariables[5];
        note->setFieldType("N");
        note->setLength(6);
        note->setDecimals(1);
        b->setFieldType("T");
        b->setLength(8);
        auto added = std::make_shared<jxaccess::Field>();
        added->setName("Added");
        added->setFieldType("N");
        added->setLength(6);
        auto calculated = std::make_shared<jxaccess::Field>();
        calculated->setName("Twice");
        calculated->setFieldType("C");
        calculated->setLength(8);
        calculated->setDecimals(1);
        // V3 counts in the new order, where the third variable is Note: 10 gives 20, 7 gives 14,
        // and a Null Note gives Null.
        calculated->setCalculation("V3*2");
        state.arrVariables = {nullptr, date, time, note, b, added, calculated};
        state.StructureChanged = true;
    }
    // Title and text of each message box in the order shown, joined so that one comparison covers
    // both.
    std::vector<std::string> Prompts() const {
        std::vector<std::string> prompts;
        for (const ui::Shown& s : ui::headless::Log())
            if (s.kind == "MsgBox") prompts.push_back(s.title + "|" + s.prompt);
        return prompts;
    }
};

// Dashes, colons and the full length all count: slashes, missing seconds and a blank are each
// refused.
TEST(CheckStampTest, SeparatorsAtTheirPlaces) {
    EXPECT_TRUE(CheckStamp("2004-07-01 08:00:00"));
    EXPECT_FALSE(CheckStamp("2004/07/01 08:00:00"));
    EXPECT_FALSE(CheckStamp("2004-07-01 08:00"));
    EXPECT_FALSE(CheckStamp(" "));
}

// The invalid date is asked about first, then the order. After the drops the stamps run 08:00,
// 07:00, next day 09:00, 08:00; two of them lie below the one before, hence "2 Record(s)". The
// deleted record is not counted among the errors.
TEST_F(ConversionTest, DropsCountsAsksAndSortsStably) {
    NewLayout();
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbYes));
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbYes));
    ASSERT_TRUE(Save());
    EXPECT_EQ(
        Prompts(),
        (std::vector<std::string>{
            "Data Errors Found|Errors found in Application Data:\r\n\r\n1 Records were found to have invalid "
            "dates and were deleted. Do you wish to continue?\r\n\r\nYou may select yes to continue saving "
            "this application without these deleted records or select no to cancel the save operations",
            "Dates out of Sequence|2 Record(s) were found to be out of sequence. Do you wish to sort the "
            "records?"}));
    const auto rows = Records(folder + "line1.jxt");
    ASSERT_EQ(rows.size(), 4u);
    // "x" and the empty Note are no numbers and become Null, and Added has no old value to take.
    // The two 08:00 records keep their order, 10 before 7.
    const std::vector<std::vector<std::string>> expected = {
        {"2024-03-01", "07:00:00", "-", "4", "-", "-"},
        {"2024-03-01", "08:00:00", "10", "2.5", "-", "20"},
        {"2024-03-01", "08:00:00", "7", "7", "-", "14"},
        {"2024-03-02", "09:00:00", "-", "0", "-", "-"}};
    EXPECT_EQ(rows, expected);
    EXPECT_TRUE(DollarFiles(temp / "apps").empty());
}

TEST_F(ConversionTest, NoAtDataErrorsLeavesEveryFileAndTheFlag) {
    NewLayout();
    // Taken after NewLayout, since CreateLine1 and MarkDeleted write to the folder themselves.
    const auto before = FolderFiles(temp / "apps");
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbNo));
    EXPECT_FALSE(Save());
    EXPECT_EQ(FolderFiles(temp / "apps"), before);
    // The flag has to survive the refusal, or the next save would not know that the records still
    // need converting.
    EXPECT_TRUE(state.StructureChanged);
    EXPECT_NEAR(state.objJXaccess->Version(), 5.003, 1e-9);
}

TEST_F(ConversionTest, LeftoverSortFilesDoNotDuplicateRecords) {
    NewLayout();
    // What an interrupted sort of an earlier save left: marked as that save's.
    jxaccess::FreeTemporarySet(folder + "line1", "$sort$");
    // Bytes that would show up as extra records if the sort appended to the old file instead of
    // starting afresh.
    temp.Write("apps/$sort$line1.jxd", std::string(400, '1'));
    temp.Write("apps/$sort$line1.jxt", "stale");
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbYes));
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbYes));
    ASSERT_TRUE(Save());
    EXPECT_EQ(Records(folder + "line1.jxt").size(), 4u);
    EXPECT_TRUE(DollarFiles(temp / "apps").empty());
}

TEST_F(ConversionTest, EmptyDataFileAsksNothing) {
    CreateLine1({});
    Open();
    // Makes it a layout change, so the conversion runs, here over no records. No answer is queued
    // because none may be needed.
    MoveVariable(3, 4);
    ASSERT_TRUE(Save());
    EXPECT_TRUE(Prompts().empty());
    EXPECT_TRUE(Records(folder + "line1.jxt").empty());
}

}  // namespace
}  // namespace jxappl::test
