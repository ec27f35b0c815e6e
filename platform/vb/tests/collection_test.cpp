/*
 * Tests a keyed, ordered collection: lookup, insertion, removal and the error numbers of failed
 * calls. The fixture starts with three items, and most checks flatten the collection to a list of
 * strings, so order and content are compared together. Positions count from 1 and keys ignore
 * case. Objects are held by reference, which a separate test shows with a nested collection.
 */
#include "platform/vb/Collection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/vb/Conversions.h"
#include "vb_test_util.h"

namespace vb {
namespace {

using vb::testing::ErrorOf;

// Goes through the collection's own iteration and CStr, so it also checks that iteration follows
// position order.
std::vector<std::string> Items(const Collection& c) {
    std::vector<std::string> out;
    for (const Variant& v : c) out.push_back(CStr(v));
    return out;
}

// The second item has no key on purpose: looking up "second" must fail although the item exists.
class CollectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        c.Add("one", "First");
        c.Add("two");
        c.Add("three", "Third");
    }
    Collection c;
};

TEST_F(CollectionTest, ItemsByPositionAndByKeyIgnoringCase) {
    EXPECT_EQ(c.Count(), 3);
    EXPECT_EQ(CStr(c.Item(int32_t{1})), "one");
    EXPECT_EQ(CStr(c.Item(int16_t{2})), "two");
    EXPECT_EQ(CStr(c.Item(2.5)), "two");  // indexes round half to even
    EXPECT_EQ(CStr(c.Item("THIRD")), "three");
    EXPECT_EQ(CStr(c.Item("first")), "one");
    EXPECT_EQ(Items(c), (std::vector<std::string>{"one", "two", "three"}));
}

TEST_F(CollectionTest, Errors) {
    struct Case {
        const char* call;
        std::function<void()> run;
        int32_t error;
    };
    const Case cases[] = {
        {"Item 0", [&] { c.Item(int32_t{0}); }, 9},
        {"Item 4", [&] { c.Item(int32_t{4}); }, 9},
        {"Item missing key", [&] { c.Item("second"); }, 5},
        {"Item Null", [&] { c.Item(Variant::Null()); }, 94},
        {"Item object", [&] { c.Item(Nothing()); }, 13},
        {"Add duplicate key", [&] { c.Add("again", "FIRST"); }, 457},
        {"Add numeric key", [&] { c.Add("x", int32_t{7}); }, 13},
        {"Add before and after", [&] { c.Add("x", Variant(), int32_t{1}, int32_t{2}); }, 5},
        {"Add before 9", [&] { c.Add("x", Variant(), int32_t{9}); }, 9},
        {"Add after missing key", [&] { c.Add("x", Variant(), Variant(), "none"); }, 5},
        {"Remove 0", [&] { c.Remove(int32_t{0}); }, 9},
        {"Remove missing key", [&] { c.Remove("none"); }, 5},
    };
    // The cases share one collection, so a call that failed but still changed it would disturb the
    // cases after it.
    for (const auto& e : cases) {
        SCOPED_TRACE(e.call);
        EXPECT_EQ(ErrorOf(e.run), e.error);
        // A failed call leaves the collection as it was.
        EXPECT_EQ(Items(c), (std::vector<std::string>{"one", "two", "three"}));
    }
}

TEST_F(CollectionTest, AddBeforeAndAfter) {
    c.Add("zero", Variant(), int32_t{1});
    // Position 3 is "two" by now, because "zero" moved the others up by one; the new item lands
    // between "two" and "three".
    c.Add("two and a half", "Half", Variant(), int32_t{3});
    c.Add("last", Variant(), Variant(), "third");
    // Missing() in the last argument counts as not given, so it does not clash with the key passed
    // before it.
    c.Add("first and a half", Variant(), "half", Variant::Missing());
    EXPECT_EQ(Items(c), (std::vector<std::string>{"zero", "one", "two", "first and a half", "two and a half",
                                                  "three", "last"}));
    EXPECT_EQ(CStr(c.Item("Half")), "two and a half");
}

TEST_F(CollectionTest, RemoveFreesTheKeyAndClearEmpties) {
    c.Remove("first");
    EXPECT_EQ(Items(c), (std::vector<std::string>{"two", "three"}));
    EXPECT_EQ(ErrorOf([&] { c.Item("First"); }), 5);
    // Adding under this key would raise 457 if the removal had left it behind.
    c.Add("new one", "FIRST");
    EXPECT_EQ(CStr(c.Item("first")), "new one");
    c.Remove(int32_t{1});
    EXPECT_EQ(Items(c), (std::vector<std::string>{"three", "new one"}));
    // Its item has moved from position 3 to 1, so keys must follow their items and not remember
    // positions.
    EXPECT_EQ(CStr(c.Item("third")), "three");
    c.Clear();
    EXPECT_EQ(c.Count(), 0);
    EXPECT_EQ(ErrorOf([&] { c.Item("third"); }), 5);
    c.Add("again", "Third");
    EXPECT_EQ(c.Count(), 1);
}

TEST(Collection, HoldsObjectsByReference) {
    auto inner = std::make_shared<Collection>();
    Collection outer;
    // The collection is put in while still empty; the item added to it afterwards must show
    // through the outer one.
    outer.Add(Variant(ObjectPtr(inner)), "inner");
    inner->Add("late");
    auto held = std::dynamic_pointer_cast<Collection>(outer.Item("INNER").AsObject());
    ASSERT_TRUE(held);
    EXPECT_EQ(held->Count(), 1);
    EXPECT_EQ(TypeName(outer.Item("inner")), "Collection");
}

}  // namespace
}  // namespace vb
