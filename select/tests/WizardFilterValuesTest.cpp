// The distinct values the filter grid's value editor offers.
#include <gtest/gtest.h>

#include "select/ViewWizard.h"
#include "select/tests/ExecutionFixture.h"

namespace jxselect::testing {
namespace {

using Values = std::vector<std::string>;

class WizardFilterValuesTest : public ExecutionFixture {
protected:
    void SetUp() override {
        ExecutionFixture::SetUp();
        // Each record tests one rule: 2.25 occurs twice, "abc" and "ABC" differ only in letter
        // case, and the second record leaves both values empty. The 7 and "zed" of the last
        // record, the one with the extra true, are expected in no list.
        CreateApplication({{"2024-03-01", "00:00:00", 2.25, "abc"},
                           {"2024-03-01", "01:00:00", std::nullopt, ""},
                           {"2024-03-01", "02:00:00", 1.5, "ABC"},
                           {"2024-03-01", "03:00:00", 2.25, "bob"},
                           {"2024-03-01", "04:00:00", 7, "zed", true}});
        Open();
        CloseWizard();
        wizard = &LoadWizard();
        wizard->SetFormDefaults();
    }
    Values ChoicesFor(int variable) {
        // The row's variable must be picked before its choices are read, because the choices
        // follow the variable of that row.
        wizard->PickFilterCell(1, 2, wizard->VariableItem(variable), variable);
        return wizard->FilterValueChoices(1);
    }
    ViewWizard* wizard = nullptr;
};

TEST_F(WizardFilterValuesTest, EachVariableListsNullThenItsDistinctValues) {
    struct Case {
        int variable;
        Values values;
    };
    const std::vector<Case> cases = {
        {0, {"NULL"}},
        {4, {"NULL", "abc", "bob"}},  // letter case ignored: the first record's text stays
        {3, {"NULL", "1.5", "2.25"}},
        {5, {"NULL"}},  // Comments: blanks only
    };
    for (const Case& c : cases) EXPECT_EQ(ChoicesFor(c.variable), c.values) << c.variable;
}

TEST_F(WizardFilterValuesTest, TheEngineIsLeftWithoutFilterOrSortKeys) {
    jxaccess::JXaccess& access = *CurrentView().Access;
    // A filter is already in place beforehand, so Count() can only be 0 afterwards if listing the
    // values clears existing filters as well as its own.
    access.Filter()->Add(1, "", 4, "=", "abc", "");
    ChoicesFor(4);
    EXPECT_EQ(access.Filter()->Count(), 0);
    EXPECT_EQ(access.SortFields()->Count(), 0);
}

TEST_F(WizardFilterValuesTest, ClearAllLeavesNullAlone) {
    ChoicesFor(4);
    wizard->ClearAllFilters();
    // Row 1 had a variable until the clear, while rows 2 and 100 were never picked; all three
    // offer just NULL.
    for (int row : {1, 2, 100}) EXPECT_EQ(wizard->FilterValueChoices(row), Values{"NULL"}) << row;
}

}  // namespace
}  // namespace jxselect::testing
