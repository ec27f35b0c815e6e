/*
 * Checks how a show or hide chosen in the Trieto chart becomes a row of the where list.
 * ApplyTrietoFilter receives that list, the repository and a callback that does the filtering; its
 * result and the row that stays depend on whether records were removed. Refused values bring up a
 * message before the callback is reached.
 */
#include "viewer/screens/TrietoFilter.h"

#include <gtest/gtest.h>

#include "platform/ui/Ui.h"
#include "select/ViewCollections.h"
#include "viewer/screens/tests/SmallRepository.h"

namespace viewer {
namespace {

class TrietoFilterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The message log and the quiet switch are shared by the whole process, so they are set
        // here and put back in TearDown.
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
        repository = testing::MakeRepository(
            {{"Date", jxrep::jxDateTime}, {"Time", jxrep::jxDateTime}, {"Width"}, {"Cause", jxrep::jxText}},
            {{{}, {}, vb::Variant(1.0), vb::Variant("Jam")},
             {{}, {}, vb::Variant(2.0), vb::Variant("")},
             {{}, {}, vb::Variant(3.0), vb::Variant("@gauge.txt")}});
        // Number 12 differs from the field index 4, so a row shows which of the two was written.
        repository->FieldAt(4)->setVariableNo(12);
        where = std::make_shared<jxselect::WhereTypes>();
    }
    void TearDown() override {
        ui::headless::Clear();
        ui::headless::SetQuiet(false);
    }
    // Counts its runs, so a test can tell a filter that removed nothing from one that was never
    // started.
    std::function<void()> RepositoryFilter(int32_t field, const vb::Variant& value, bool include) {
        return [this, field, value, include] {
            ++filterCalls;
            repository->Filter(field, value, include);
        };
    }
    std::shared_ptr<jxrep::JxRepository> repository;
    std::shared_ptr<jxselect::WhereTypes> where;
    int filterCalls = 0;
};

TEST_F(TrietoFilterTest, HideOfTheBlankRowFiltersOnNull) {
    const vb::Variant blank("");
    // Hiding the blank value is written as <> NULL rather than as an empty text. Record 2 goes,
    // which leaves two.
    EXPECT_TRUE(ApplyTrietoFilter(*where, *repository, 4, blank, false, RepositoryFilter(4, blank, false)));
    ASSERT_EQ(where->Count(), 1);
    const jxselect::WhereType& row = *where->Item(1);
    EXPECT_EQ(row.AndOr, 1);
    EXPECT_EQ(row.Par1, "");
    EXPECT_EQ(row.Variable, 12);
    EXPECT_EQ(row.Condition, "<>");
    EXPECT_EQ(row.Value, "NULL");
    EXPECT_EQ(row.Par2, "");
    EXPECT_EQ(repository->RecordCount(), 2);
}

TEST_F(TrietoFilterTest, ShowThatRemovesNothingTakesItsRowOut) {
    const vb::Variant any("Jam");
    // Show of a value every record of range 2 carries removes nothing.
    testing::SetRange(*repository, 2, 1, 1);
    EXPECT_FALSE(ApplyTrietoFilter(*where, *repository, 4, any, true, RepositoryFilter(4, any, true)));
    EXPECT_EQ(filterCalls, 1);
    EXPECT_EQ(where->Count(), 0);
}

TEST_F(TrietoFilterTest, LiveValueAddressesAndPromptsAreRefused) {
    for (const char* value : {"@gauge.txt", " @DDE|item", "?"}) {
        EXPECT_FALSE(ApplyTrietoFilter(*where, *repository, 4, vb::Variant(value), true,
                                       RepositoryFilter(4, vb::Variant(value), true)));
        ASSERT_FALSE(ui::headless::Log().empty());
        EXPECT_EQ(ui::headless::Log().back().prompt,
                  std::string("The value '") + value + "' cannot be used as a filter.");
        EXPECT_EQ(ui::headless::Log().back().title, "Trieto");
        EXPECT_EQ(ui::headless::Log().back().style, ui::vbExclamation);
    }
    EXPECT_EQ(filterCalls, 0);
    EXPECT_EQ(where->Count(), 0);
    EXPECT_EQ(repository->RecordCount(), 3);
    EXPECT_FALSE(TrietoFilterValueRefused("a@b"));
    EXPECT_FALSE(TrietoFilterValueRefused("??"));
}

// Width has no variable number, so its index 3 is used, and 2.0 is written as 2.
TEST_F(TrietoFilterTest, RowVariableFallsBackToTheFieldIndex) {
    const TrietoFilterRow row = TrietoFilterRowOf(*repository, 3, vb::Variant(2.0), true);
    EXPECT_EQ(row.Variable, 3);
    EXPECT_EQ(row.Condition, "=");
    EXPECT_EQ(row.Value, "2");
}

}  // namespace
}  // namespace viewer
