/*
 * Checks how a window's position, size and state are read from and written to a registry key.
 * Values are stored one by one and read back through ReadStoredPlacement, where one that is
 * missing or not a whole number comes out empty instead of as an error.
 */
#include <gtest/gtest.h>

#include "platform/fs/Path.h"
#include "platform/fs/tests/Support.h"
#include "platform/registry/Registry.h"
#include "platform/registry/WindowPlacement.h"

namespace registry {
namespace {

constexpr std::string_view kWindow = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Tarvenic\\Products\\JX50\\Window";

class StoredWindowPlacement : public ::testing::Test {
protected:
    StoredWindowPlacement() { UseStoreFile(dir_ / "registry.txt"); }
    ~StoredWindowPlacement() override { UseStoreFile(""); }
    fstest::TempFolder dir_;
};

TEST_F(StoredWindowPlacement, EachValueReadsAsAWholeNumberOrNone) {
    struct Case {
        const char* name;
        Value stored;
        std::optional<int> read;
    };
    // Text counts only if the whole of it is an integer: "12.5" is not cut to 12, and "12px" does
    // not yield its leading digits.
    const Case cases[] = {
        {"Decimal", Value::String("1500"), 1500},
        {"Negative", Value::String("-120"), -120},
        {"AsANumber", Value::DWord(900), 900},
        {"Fraction", Value::String("12.5"), std::nullopt},
        {"TextAfter", Value::String("12px"), std::nullopt},
        {"Empty", Value::String(""), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what the previous case stored. Width is then the one value under the key, so
        // left and state must read as empty.
        DeleteKey(kWindow);
        CreateKey(kWindow).SetValue("Width", c.stored);
        const StoredPlacement read = ReadStoredPlacement(kWindow, "State");
        EXPECT_EQ(read.width, c.read);
        EXPECT_EQ(read.left, std::nullopt);
        EXPECT_EQ(read.state, std::nullopt);
    }
}

TEST_F(StoredWindowPlacement, WrittenValuesReadBackUnderTheStateNameGiven) {
    // The numbers are left, top, width, height and state, in that order.
    WriteStoredPlacement(kWindow, {10, 20, 57600, 40000, 2}, "State");
    const StoredPlacement read = ReadStoredPlacement(kWindow, "State");
    EXPECT_EQ(read.left, 10);
    EXPECT_EQ(read.top, 20);
    EXPECT_EQ(read.width, 57600);  // wider than a 16-bit value: kept whole
    EXPECT_EQ(read.height, 40000);
    EXPECT_EQ(read.state, 2);
    // Numbers are stored as text, and the state goes under the name the caller passes, so asking
    // for another name finds nothing.
    EXPECT_EQ(OpenKey(kWindow)->QueryString("State"), "2");
    EXPECT_EQ(ReadStoredPlacement(kWindow, "WindowState").state, std::nullopt);
    EXPECT_EQ(ReadStoredPlacement("HKEY_LOCAL_MACHINE\\Nowhere", "State").left, std::nullopt);
}

}  // namespace
}  // namespace registry
