/*
 * Checks how the hub keeps its window placement and last folder in the registry, and how it turns
 * stored text back into numbers. The tests write through the jxsetup functions and then read the
 * raw text through a small helper, so the stored form is checked apart from what the reading
 * functions return. Creating the product key is a step of its own, because the last-folder
 * functions behave differently without it.
 */
#include "platform/registry/Registry.h"

#include <gtest/gtest.h>

#include <string>

#include "setup/hub/SetupRegistry.h"
#include "testing/TempFolder.h"

namespace {

using jxsetup::kProductKey;
using jxsetup::kWindowKey;

std::string Value(std::string_view key, std::string_view name) {
    // A missing key and a missing value give different marks, so a stored empty string cannot be
    // taken for either.
    const auto opened = registry::OpenKey(key);
    if (!opened) return "<no key>";
    return opened->QueryString(name).value_or("<none>");
}

TEST(SetupRegistry, WindowKeyIsCreatedWithTheDefaultsOnTheFirstRead) {
    jxtest::TempFolder temp;
    registry::CreateKey(kProductKey);
    // The read itself writes the defaults: the five values counted below exist though nothing was
    // saved.
    const jxsetup::WindowValues values = jxsetup::ReadWindowValues("frmJXSetup");
    EXPECT_EQ(values.width, 8800);
    EXPECT_EQ(values.height, 8400);
    const auto names = registry::OpenKey(kWindowKey)->EnumValues();
    ASSERT_EQ(names.size(), 5u);
    EXPECT_EQ(names[0].name, "Height");
    EXPECT_EQ(Value(kWindowKey, "Height"), "8400");
    EXPECT_EQ(Value(kWindowKey, "Width"), "8800");
    EXPECT_EQ(Value(kWindowKey, "State"), "0");
}

TEST(SetupRegistry, ValuesAreClippedAndMinimisedIsStoredAsNormal) {
    jxtest::TempFolder temp;
    // The order is height, width, top, left, state. 40000 and -40000 lie outside 16 bits and are
    // stored as the nearest limit; state 1 becomes 0, while 2 is kept.
    jxsetup::WriteWindowValues("frmJXSetup", {40000, -40000, 15, 30, 1});
    EXPECT_EQ(Value(kWindowKey, "Height"), "32767");
    EXPECT_EQ(Value(kWindowKey, "Width"), "-32768");
    EXPECT_EQ(Value(kWindowKey, "State"), "0");
    jxsetup::WriteWindowValues("frmJXSetup", {100, 200, 15, 30, 2});
    const jxsetup::WindowValues back = jxsetup::ReadWindowValues("frmJXSetup");
    EXPECT_EQ(back.height, 100);
    EXPECT_EQ(back.width, 200);
    EXPECT_EQ(back.top, 15);
    EXPECT_EQ(back.left, 30);
    EXPECT_EQ(back.state, 2);
}

TEST(SetupRegistry, LeadingNumberOfAText) {
    struct Case {
        std::string text;
        int number;
    };
    // The explicit length 3 keeps the zero byte and the 9 in the text; reading stops at the zero
    // byte and gives 7.
    for (const Case& c : {Case{"8400", 8400}, Case{" 12abc", 12}, Case{"-5", -5}, Case{"abc", 0}, Case{"", 0},
                          Case{std::string("7\0"
                                           "9",
                                           3),
                               7},
                          Case{"99999", 32767}, Case{"-99999999999", -32768}})
        EXPECT_EQ(jxsetup::LeadingNumber(c.text), c.number) << c.text;
}

TEST(SetupRegistry, LastFolder) {
    jxtest::TempFolder temp;
    EXPECT_EQ(jxsetup::GetLastFolder("/prog"), std::nullopt);
    jxsetup::SaveLastFolder("/x/");
    EXPECT_EQ(registry::OpenKey(kProductKey), std::nullopt);  // never created by a save

    registry::CreateKey(kProductKey);
    EXPECT_EQ(jxsetup::GetLastFolder("/prog"), "/prog/");
    // The read left an empty value behind, yet returned the default folder with a separator added.
    EXPECT_EQ(Value(kProductKey, "LastFolder"), "");
    // The added separator follows the path's own style; a path that already ends in one gets no
    // second.
    jxsetup::SaveLastFolder("C:\\SPC");
    EXPECT_EQ(jxsetup::GetLastFolder("/prog"), "C:\\SPC\\");
    jxsetup::SaveLastFolder("/data/spc/");
    EXPECT_EQ(jxsetup::GetLastFolder("/prog"), "/data/spc/");
    jxsetup::ClearLastFolder();
    EXPECT_EQ(jxsetup::GetLastFolder("/prog/"), "/prog/");
}

}  // namespace
