// Building the keyword model from lines and files, and the collections' addressing rules.
#include <gtest/gtest.h>

#include "platform/vb/tests/vb_test_util.h"
#include "testing/TempFolder.h"
#include "text/tests/TextTestSupport.h"

namespace jxtext::testing {
namespace {

using vb::testing::ErrorOf;

// Each line goes into a fresh jxText, so its group is number 1 and no other case's keyword can
// make the last number nonzero.
TEST(AddKeyword, ExampleLinesEachIntoAnEmptyModel) {
    struct Case {
        const char* line;
        int32_t groups;
        const char* name;
        // Mode is 1 for a star behind, 2 for one in front, 3 for both and 0 for none; kind is 1
        // for "+", 2 for "-" and 0 for neither. So "-*ring" reads "RING 2 2 0 0 0". The last
        // number is the position of an earlier equal keyword, or 0.
        const char* keywords;  // text mode kind open close dup
    } cases[] = {
        {"Oil leak", 1, "Oil leak", "OIL LEAK 0 0 0 0 0"},
        {"Pump = pump* +motor -test", 1, "Pump", "PUMP 1 0 0 0 0 | MOTOR 0 1 0 0 0 | TEST 0 2 0 0 0"},
        {"Seal = +(seal* gasket) -*ring", 1, "Seal", "SEAL 1 1 1 0 0 | GASKET 0 0 0 1 0 | RING 2 2 0 0 0"},
        {"Valve = (valve stem", 1, "Valve", "VALVE 0 0 1 0 0 | STEM 0 0 0 1 0"},
        {"-scrap", 1, "-scrap", "SCRAP 0 2 0 0 0"},
        {"; pumps and seals", 0, "", ""},
        {"(+pump", 1, "(+pump", "+PUMP 0 0 1 1 0"},
        {"X = +(pump", 1, "X", "PUMP 0 1 1 1 0"},
        {"X = a  b", 1, "X", "A 0 0 0 0 0 | B 0 0 0 0 0"},
        {"X = a, b", 1, "X", "A, 0 0 0 0 0 | B 0 0 0 0 0"},
        {"= a", 1, "", "A 0 0 0 0 0"},
        {"*", 0, "", ""},
        {"()", 0, "", ""},
        {"+", 0, "", ""},
        {"   ", 0, "", ""},
        {"pump )", 1, "pump )", "PUMP  0 0 0 1 0"},
        {"X = *ana*", 1, "X", "ANA 3 0 0 0 0"},
        {"X = +-a", 1, "X", "A 0 2 0 0 0"},
    };
    for (const Case& c : cases) {
        jxText text;
        // The comment line never reaches AddKeyword, so its case checks an untouched model.
        if (c.line[0] != ';') text.AddKeyword(c.line);
        ASSERT_EQ(text.Words()->Count(), c.groups) << c.line;
        EXPECT_EQ(Describe(text), c.keywords) << c.line;
        if (c.groups == 1) {
            EXPECT_EQ(text.Words()->At(1).Value(), c.name) << c.line;
        }
    }
}

TEST(AddKeyword, GroupRangesFollowEachOther) {
    jxText text;
    text.AddKeyword("Oil leak");
    text.AddKeyword("Pump = pump* +motor -test");
    text.AddKeyword("Seal = +(seal* gasket) -*ring");
    const Words& words = *text.Words();
    // Keywords are numbered from 1 through the whole model and both ends are inclusive: after the
    // single keyword of the first group, the three of the second take 2 to 4 and the next group
    // begins at 5.
    const int32_t expected[][2] = {{1, 1}, {2, 4}, {5, 7}};
    for (int32_t g = 1; g <= 3; ++g) {
        EXPECT_EQ(words.At(g).BegPos(), expected[g - 1][0]) << g;
        EXPECT_EQ(words.At(g).EndPos(), expected[g - 1][1]) << g;
    }
}

TEST(AddKeyword, DuplicatesNameTheEarliestEqualKeywordOfTheSameMode) {
    jxText text;
    text.AddKeyword("A = pump*");
    text.AddKeyword("B = +pump* -(pump)");
    // The second PUMP points to keyword 1 because text and mode agree, though its "+" makes the
    // kind differ. The third has no star, so its mode 0 matches nothing before it and it keeps 0.
    EXPECT_EQ(Describe(text), "PUMP 1 0 0 0 0 | PUMP 1 1 0 0 1 | PUMP 0 2 1 1 0");
}

// Mend: an empty group neither borrows the next group's keywords nor fails the duplicate scan.
TEST(AddKeyword, GroupWithoutKeywordsStaysEmpty) {
    jxText text;
    text.AddKeyword("A = (");
    text.AddKeyword("B = x");
    const Word& a = text.Words()->At(1);
    EXPECT_EQ(a.BegPos(), 1);
    EXPECT_EQ(a.EndPos(), 1);
    // A group of one keyword at the start of a model also reads 1 to 1, so the range alone can't
    // show that this one is empty; HasNoKeywords tells them apart.
    EXPECT_TRUE(a.HasNoKeywords());
    EXPECT_EQ(Describe(text), "X 0 0 0 0 0");
}

// Mend: ")" before "(" leaves no bracket open into the next group.
TEST(AddKeyword, BracketOpenAtGroupEndClosesAtItsLastKeyword) {
    jxText text;
    // The ")" closes at A without an opener, "(" opens at B, and C, as the last keyword, gets a
    // closing flag that the line never wrote.
    text.AddKeyword("A = a) (b c");
    text.AddKeyword("B = d");
    EXPECT_EQ(Describe(text), "A 0 0 0 1 0 | B 0 0 1 0 0 | C 0 0 0 1 0 | D 0 0 0 0 0");
}

TEST(LoadKeywordFile, ReadsGroupsSkipsCommentsAndStartsEmpty) {
    jxtest::TempFolder dir;
    const std::string path =
        dir.Write("k.txt", "Oil leak\r\n   \r\n  ; comment\r\nPump = pump* +motor -test\rSeal = seal\n")
            .string();
    jxText text;
    // Loading must replace this group, not add to it, or the count below would be 4.
    text.AddKeyword("Old");
    text.LoadKeywordFile(path);
    ASSERT_EQ(text.Words()->Count(), 3);
    EXPECT_EQ(text.Words()->At(3).Value(), "Seal");
    const std::string first = Describe(text);
    text.LoadKeywordFile(path);
    EXPECT_EQ(Describe(text), first);
    EXPECT_EQ(text.Words()->Count(), 3);
}

TEST(LoadKeywordFile, MissingFileLoadsNothingWithoutError) {
    jxtest::TempFolder dir;
    jxText text;
    text.AddKeyword("Old");
    text.LoadKeywordFile((dir / "none.txt").string());
    // The old model is gone although there was nothing to read, so clearing doesn't depend on the
    // file.
    EXPECT_EQ(text.Words()->Count(), 0);
    EXPECT_EQ(text.KeyWords()->Count(), 0);
}

TEST(Collections, ItemAddressing) {
    jxText text;
    text.AddKeyword("X = a b");
    KeyWords& keyWords = *text.KeyWords();
    struct Case {
        vb::Variant index;
        int32_t error;
    } cases[] = {
        {vb::Variant(1), 0},   {vb::Variant("2"), 0},   {vb::Variant(0), 5},
        {vb::Variant(3), 5},   {vb::Variant(40000), 6}, {vb::Variant("40000"), 6},
        {vb::Variant("a"), 5}, {vb::Variant(1.6), 0},   {vb::Variant(-1), 5},
    };
    // Numbers in text are converted and 1.6 rounds to 2. Error 6 (overflow) comes for 40000, past
    // the 16-bit limit of 32767, and error 5 for positions outside 1 to 2 and for text that is no
    // number.
    for (const Case& c : cases) EXPECT_EQ(ErrorOf([&] { keyWords.Item(c.index); }), c.error) << (&c - cases);
    EXPECT_EQ(keyWords.Item(vb::Variant(1.6))->Value(), "B");
    keyWords.Remove(vb::Variant(1));
    EXPECT_EQ(keyWords.Count(), 1);
    EXPECT_EQ(keyWords.At(1).Value(), "B");
    EXPECT_EQ(ErrorOf([&] { keyWords.Remove(vb::Variant(2)); }), 5);
}

TEST(Collections, OverflowEvenWhenThatManyMembersExist) {
    Words words;
    for (int i = 0; i < 40000; ++i) words.Add("w");
    // The index fails by its size alone, even though member 40000 exists.
    EXPECT_EQ(ErrorOf([&] { words.Item(vb::Variant(40000)); }), 6);
    EXPECT_EQ(ErrorOf([&] { words.Item(vb::Variant(32767)); }), 0);
}

TEST(Properties, LetThatDoesNotConvertKeepsTheValue) {
    auto keyword = std::make_shared<Keyword>();
    keyword->setFrequency(4);
    struct Case {
        vb::Variant value;
        int32_t error;
    } cases[] = {{vb::Variant("x"), 13}, {vb::Variant::Null(), 94}, {vb::Variant(1e10), 6}};
    // Error 13 is a type mismatch, 94 an invalid use of Null and 6 an overflow. Each must strike
    // before the field is written, so that 4 stays.
    for (const Case& c : cases) {
        EXPECT_EQ(ErrorOf([&] { com::SetProperty(*keyword, "Frequency", c.value); }), c.error);
        EXPECT_EQ(keyword->Frequency(), 4);
    }
    com::SetProperty(*keyword, "Frequency", vb::Variant("7"));
    EXPECT_EQ(keyword->Frequency(), 7);
}

TEST(Properties, CollectionsCreatedAfterNothingAndSharedWhenSet) {
    jxText text;
    text.setWords(nullptr);
    auto created = text.Words();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->Count(), 0);
    EXPECT_EQ(text.Words(), created);
    auto mine = std::make_shared<KeyWords>();
    text.setKeyWords(mine);
    // The model stores into the caller's own object and not into a copy, so the keyword shows up
    // in mine.
    text.AddKeyword("a");
    EXPECT_EQ(mine->Count(), 1);
}

}  // namespace
}  // namespace jxtext::testing
