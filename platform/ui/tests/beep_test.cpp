#include "platform/ui/Beep.h"

#include <gtest/gtest.h>

namespace {

TEST(Beep, EveryBeepIsCountedAndReachesTheInstalledSound) {
    ui::headless::ResetBeeps();
    ui::Beep();
    EXPECT_EQ(ui::headless::Beeps(), 1);
    int sounded = 0;
    ui::InstallBeep([&] { ++sounded; });
    ui::Beep();
    ui::Beep();
    ui::InstallBeep({});
    ui::Beep();
    EXPECT_EQ(sounded, 2);
    EXPECT_EQ(ui::headless::Beeps(), 4);
}

}  // namespace
