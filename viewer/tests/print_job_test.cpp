/*
 * Pins down the name a printed document gets from the viewer's state and the clock, and the
 * heading of each screen. The clock is fixed after the sample opens and released in TearDown, so
 * the names can be compared down to the second.
 */
#include <gtest/gtest.h>

#include "platform/vb/DateTime.h"
#include "select/JXselect.h"
#include "viewer/shell/PrintJob.h"
#include "viewer/shell/ViewerState.h"
#include "viewer/tests/FrameFixture.h"

namespace viewer {
namespace {

class PrintJobTest : public testing::FrameFixture {
protected:
    void TearDown() override {
        // The fixed clock outlives the test object, so without this later tests in the process
        // would still read 14:05:09.
        vb::ResetClockForTesting();
        FrameFixture::TearDown();
    }
};

TEST_F(PrintJobTest, TheDocumentNameIsTheTitleTheViewAndTheTime) {
    {
        // The view is stored before the application opens, so LoadView can find it by name below.
        auto select = jxselect::JXselect::Create();
        select->setFilename(AppPath(""));
        select->Initialize(true);
        select->SaveView("Shift A");
    }
    Open();
    vb::SetClockForTesting(vb::DateSerial(2024, 3, 7) + vb::TimeSerial(14, 5, 9));
    EXPECT_EQ(PrintDocumentName(TheViewerState()), "Line 1 - Shaft machining   2024-03-07 14:05:09");
    app->LoadView("Shift A");
    // The clock still stands, so the view's name is the only difference.
    EXPECT_EQ(PrintDocumentName(TheViewerState()),
              "Line 1 - Shaft machining - Shift A   2024-03-07 14:05:09");
}

TEST(PrintHeading, EachPictureScreenHasItsHeadingAndAddNone) {
    const std::pair<jxselect::jxScreenTypes, std::string> cases[] = {
        {jxselect::scrPrioritize, "Jexline Prioritize Chart"},
        {jxselect::scrControl, "Jexline Control Chart"},
        {jxselect::scrRelate, "Jexline Relationship Chart"},
        {jxselect::scrCompare, "Jexline Comparison Chart"},
        {jxselect::scrSummary, "Jexline Summary Chart"},
        {jxselect::scrTrieto, "Jexline Trieto Chart"},
        {jxselect::scrAdd, ""},
    };
    for (const auto& [screen, heading] : cases) EXPECT_EQ(ScreenHeading(screen), heading) << screen;
}

}  // namespace
}  // namespace viewer
