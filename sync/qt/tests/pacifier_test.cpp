/*
 * Checks the progress window on its own: its first look, the animation chosen by direction, and
 * the way it goes away. Hiding it through HidePacifier also stops the animation, while the close
 * box hides it and calls onCloseBox.
 */
#include <gtest/gtest.h>

#include <QCloseEvent>

#include "sync/qt/frmPacifier.h"
#include "testing/QtTesting.h"

namespace jxsync::qt::testing {
namespace {

TEST(Pacifier, DesignCaptionStatusAndSize) {
    jxtesting::App();
    frmPacifier pacifier;
    EXPECT_EQ(pacifier.windowTitle().toStdString(), "PocketJXSync ");
    EXPECT_EQ(pacifier.StatusText(), "Connect");
    EXPECT_EQ(pacifier.PlayingSegment(), AnimationSegment::None);
    EXPECT_EQ(pacifier.width(), 399);   // 5985 twips
    EXPECT_EQ(pacifier.height(), 273);  // 4095 twips
}

TEST(Pacifier, SegmentFollowsDirectionAndStops) {
    jxtesting::App();
    struct Case {
        bool toPC;
        AnimationSegment segment;
    };
    const Case cases[] = {{true, AnimationSegment::ToPC}, {false, AnimationSegment::ToDevice}};
    // A new window for each direction, so neither case starts from what the other left behind.
    for (const Case& c : cases) {
        frmPacifier pacifier;
        pacifier.show();
        pacifier.PlayAVI(c.toPC);
        EXPECT_EQ(pacifier.PlayingSegment(), c.segment) << c.toPC;
        pacifier.HidePacifier();
        EXPECT_EQ(pacifier.PlayingSegment(), AnimationSegment::None) << c.toPC;
        EXPECT_FALSE(pacifier.isVisible()) << c.toPC;
    }
}

TEST(Pacifier, CloseBoxOnlyHidesAndTellsTheOwner) {
    jxtesting::App();
    frmPacifier pacifier;
    int told = 0;
    pacifier.onCloseBox = [&told] { ++told; };
    pacifier.show();
    pacifier.PlayAVI(false);
    // close() reports false because the close event is refused, yet the window is hidden. The
    // callback has to run once, as the owner uses it to react.
    EXPECT_FALSE(pacifier.close());
    EXPECT_FALSE(pacifier.isVisible());
    EXPECT_EQ(told, 1);
}

TEST(Pacifier, Screenshot) {
    jxtesting::App();
    frmPacifier pacifier;
    pacifier.SetStatus("Status: Connecting. Please be Patient.");
    pacifier.show();
    pacifier.PlayAVI(true);
    jxtesting::Screenshot(pacifier, "sync_pacifier.png");
}

}  // namespace
}  // namespace jxsync::qt::testing
