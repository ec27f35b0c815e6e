/*
 * Drives the progress object and its window together: caption, bar and message lines go in through
 * the object and are read back from the display, while a click on the display's button comes back
 * as the cancelled state and event. The cancel timer runs while the window is shown, and the tests
 * call its check by hand instead of waiting for a tick.
 */
#include "platform/qt/Pacifier.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include "platform/qt/tests/QtTestApp.h"
#include "tool/qt/Pacifier.h"
#include "tool/qt/ProgressDisplay.h"

namespace {

TEST(ToolPacifier, ShowsWithoutBlockingAndReportsCancel) {
    qttest::App();
    jxtool::qt::Pacifier pacifier;
    int raised = 0;
    pacifier.CancelledEvent.Connect([&raised] { ++raised; });
    EXPECT_FALSE(pacifier.Cancelled());
    EXPECT_FALSE(pacifier.CancelTimer().isActive());

    pacifier.setCaption(vb::Variant(std::string("Reading records")));
    pacifier.ShowProgress();
    EXPECT_TRUE(pacifier.Display().isVisible());
    EXPECT_TRUE(pacifier.CancelTimer().isActive());
    EXPECT_EQ(pacifier.CancelTimer().interval(), 1000);
    // 25 / 200 is 0.125, which a double holds exactly, so the comparison needs no tolerance.
    pacifier.SetProgress(25, 200);
    pacifier.SetProgressMessage(2, "Second line");
    pacifier.SetProgressMessage(1, "Record 25 of 200");
    EXPECT_EQ(pacifier.Display().Bar()->Fraction(), 0.125);
    EXPECT_EQ(pacifier.Display().MessageText(), "Record 25 of 200\nSecond line");
    EXPECT_EQ(pacifier.Display().windowTitle(), "Reading records");
    jxtesting::ExpectLegible(pacifier.Display(), "tool_pacifier");

    pacifier.CheckCancel();
    EXPECT_EQ(raised, 0);
    pacifier.Display().CancelButton()->click();
    EXPECT_TRUE(pacifier.Cancelled());
    pacifier.CheckCancel();
    pacifier.CheckCancel();
    EXPECT_EQ(raised, 2);  // every tick while the cancel stands

    pacifier.HideProgress();
    EXPECT_FALSE(pacifier.Display().isVisible());
    EXPECT_FALSE(pacifier.CancelTimer().isActive());
    EXPECT_EQ(pacifier.Caption(), "Reading records");
    EXPECT_EQ(pacifier.MemberNames(),
              (std::vector<std::string>{"Caption", "Cancelled", "ShowProgress", "HideProgress", "SetProgress",
                                        "SetProgressMessage"}));
}

TEST(ToolPacifier, ObjectsHaveTheirOwnDisplays) {
    qttest::App();
    jxtool::qt::Pacifier a;
    jxtool::qt::Pacifier b;
    a.ShowProgress();
    // Only a is cancelled, so b's flag and timer show whether the two objects share state.
    a.Display().CancelButton()->click();
    EXPECT_TRUE(a.Cancelled());
    EXPECT_FALSE(b.Cancelled());
    EXPECT_FALSE(b.CancelTimer().isActive());
    a.HideProgress();
}

}  // namespace
