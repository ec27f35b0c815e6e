#include <gtest/gtest.h>

#include "platform/vb/Error.h"
#include "testing/TempFolder.h"
#include "viewer/launch/LaunchList.h"

namespace jxlaunch {
namespace {

TEST(LaunchList, AddedEntriesFollowTheOnesTheListHeld) {
    jxtest::TempFolder temp;
    temp.Write("jxlaunch.ijx",
               "[Entry1]\r\nCaption=Plant 3\r\nProgram=/opt/jx/JX\r\nArgument=/data/Plant3\r\n"
               "WindowState=1\r\nFlag=True\r\n");
    LaunchList list;
    list.setListFile((temp / "JXLAUNCH.IJX").string());
    list.Add("Plant 4 [Shift A]", "/opt/jx/JX", "/data/Plant[Shift A]", 2, true);
    list.Save();
    EXPECT_EQ(
        temp.Read("jxlaunch.ijx"),
        "[Entry1]\r\nCaption=Plant 3\r\nProgram=/opt/jx/JX\r\nArgument=/data/Plant3\r\nWindowState=1\r\n"
        "Flag=True\r\n[Entry2]\r\nCaption=Plant 4 [Shift A]\r\nProgram=/opt/jx/JX\r\n"
        "Argument=/data/Plant[Shift A]\r\nWindowState=2\r\nFlag=True\r\n");
    LaunchList again;
    again.setListFile((temp / "jxlaunch.ijx").string());
    ASSERT_EQ(again.Entries().size(), 2u);
    EXPECT_EQ(again.Entries()[1].caption, "Plant 4 [Shift A]");
    EXPECT_EQ(again.Entries()[1].windowState, 2);
    EXPECT_TRUE(again.Entries()[1].flag);
}

TEST(LaunchList, AValueCannotStartAKeyOrASectionOfItsOwn) {
    jxtest::TempFolder temp;
    LaunchList list;
    list.setListFile((temp / "jxlaunch.ijx").string());
    list.Add("A\r\n[Entry9]\r\nProgram=/bin/sh", "/opt/jx/JX", "x\ny", 0, true);
    list.Save();
    LaunchList again;
    again.setListFile((temp / "jxlaunch.ijx").string());
    ASSERT_EQ(again.Entries().size(), 1u);
    EXPECT_EQ(again.Entries()[0].program, "/opt/jx/JX");
    EXPECT_EQ(again.Entries()[0].argument, "x y");
}

TEST(LaunchList, TheLockFileLocksAndAFailedSaveRaises) {
    jxtest::TempFolder temp;
    LaunchList list;
    EXPECT_EQ(list.IsLocked((temp / "jxlaunch.LOK").string()), 0);
    temp.Write("JXLAUNCH.lok", "");
    EXPECT_NE(list.IsLocked((temp / "jxlaunch.LOK").string()), 0);
    list.setListFile((temp / "missing" / "jxlaunch.ijx").string());
    list.Add("A", "B", "C", 0, true);
    EXPECT_THROW(list.Save(), vb::Error);
}

}  // namespace
}  // namespace jxlaunch
