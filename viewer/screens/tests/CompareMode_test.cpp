/*
 * Checks how ChooseCompareFields picks the current and the compare field, and how it falls back
 * when two different chartable fields can't be found. The fallback has to change the viewer's
 * flag, the repository's Compare flag and both menu check marks together, so the tests read all of
 * them.
 */
#include "viewer/screens/CompareMode.h"

#include <gtest/gtest.h>

#include "platform/ui/Ui.h"
#include "viewer/screens/tests/SmallRepository.h"
#include "viewer/shell/MainFrame.h"
#include "viewer/shell/ViewerState.h"

namespace viewer {
namespace {

// Each test starts in two-variable mode, where compareTwo is true and the repository's Compare is
// false. The viewer state is global, so it is reset on both sides of a test.
class CompareMode : public ::testing::Test {
protected:
    void SetUp() override {
        ResetViewerState();
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
        repository = testing::MakeRepository({{"Date", jxrep::jxDateTime}, {"Width"}, {"Height"}}, {});
        frame.viewer.compareTwo = true;
        repository->setCompare(false);
        frame.state.Menu("mnuOptionsCompareDouble").checked = true;
        frame.state.Menu("mnuOptionsCompareSingle").checked = false;
    }
    void TearDown() override {
        ui::headless::Clear();
        ui::headless::SetQuiet(false);
        ResetViewerState();
    }
    MainFrame frame{TheViewerState()};
    std::shared_ptr<jxrep::JxRepository> repository;
};

TEST_F(CompareMode, OneChartableFieldFallsBackToSingleVariable) {
    TheViewerState().currentField = 0;
    // Field 3 alone passes the test, so the search for a second field comes back to it and both
    // choices end as 3.
    EXPECT_FALSE(ChooseCompareFields(frame, *repository, [](int32_t f) { return f == 3; }));
    EXPECT_EQ(TheViewerState().currentField, 3);
    EXPECT_EQ(TheViewerState().compareField, 3);
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    EXPECT_EQ(ui::headless::Log()[0].title, "Compare");
    EXPECT_EQ(
        ui::headless::Log()[0].prompt,
        "Compare Chart 'Two Variables' option requires two different chartable variables. Jexline will now "
        "switch to 'Single Variable' mode.");
    EXPECT_EQ(ui::headless::Log()[0].style, ui::vbExclamation);
    EXPECT_FALSE(frame.viewer.compareTwo);
    EXPECT_TRUE(repository->Compare());
    EXPECT_TRUE(frame.state.Menu("mnuOptionsCompareSingle").checked);
    EXPECT_FALSE(frame.state.Menu("mnuOptionsCompareDouble").checked);

    // Built again, the screen stays in single-variable mode without another warning.
    EXPECT_FALSE(ChooseCompareFields(frame, *repository, [](int32_t f) { return f == 3; }));
    EXPECT_EQ(ui::headless::Log().size(), 1u);
}

TEST_F(CompareMode, TwoChartableFieldsKeepTwoVariables) {
    TheViewerState().currentField = 3;
    // Fields 2 and 3 are chartable and the current one is the last of three, so the search wraps
    // to field 1 and stops at 2.
    EXPECT_TRUE(ChooseCompareFields(frame, *repository, [](int32_t f) { return f >= 2; }));
    EXPECT_EQ(TheViewerState().compareField, 2);
    EXPECT_TRUE(ui::headless::Log().empty());
    EXPECT_TRUE(frame.viewer.compareTwo);
    EXPECT_FALSE(repository->Compare());
}

}  // namespace
}  // namespace viewer
