/*
 * Checks how a file list keys, numbers, rejects and removes its entries, with a helper that turns
 * a thrown vb::Error into its number.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/vb/Error.h"
#include "support/FileList.h"

namespace {

int ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const vb::Error& e) {
        return e.Number();
    }
    return 0;
}

TEST(FileList, KeysAreUniqueIgnoringCaseAndIndexesStartAtOne) {
    support::FileList list;
    list.Add("a.dll", "A.DLL");
    list.Add("b.dll", "b.dll");
    // An empty key is exempt from the uniqueness rule, so the same name goes in twice.
    list.Add("loose", "");
    list.Add("loose", "");
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(list.Item(1).Filename, "a.dll");
    EXPECT_EQ(list.Item("a.dll").Filename, "a.dll");
    EXPECT_EQ(list.Item("B.DLL").Filename, "b.dll");
    EXPECT_EQ(ErrorOf([&] { list.Add("again", "a.Dll"); }), 457);
    EXPECT_EQ(ErrorOf([&] { list.Item(0); }), 9);
    EXPECT_EQ(ErrorOf([&] { list.Item(5); }), 9);
    EXPECT_EQ(ErrorOf([&] { list.Item("c.dll"); }), 5);
    EXPECT_EQ(list.Count(), 4);

    // Removing a.dll by key moves the rest down: b.dll is now 1 and the loose entries are 2 and 3,
    // so Remove(2) takes the first loose one.
    list.Remove("A.dll");
    list.Remove(2);
    std::vector<std::string> names;
    for (const support::FileClass& file : list) names.push_back(file.Filename);
    EXPECT_EQ(names, (std::vector<std::string>{"b.dll", "loose"}));
    EXPECT_FALSE(list.Contains("a.dll"));
}

}  // namespace
