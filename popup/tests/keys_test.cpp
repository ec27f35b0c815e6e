/*
 * Checks the two forms of a popup key and the splitting of delimited lines. A compact key has two
 * digits per level used; a stored key has the fixed width of all levels, with the item's own
 * number at the right end and blanks before it.
 */
#include <gtest/gtest.h>

#include "engine/TextConventions.h"
#include "platform/vb/Error.h"
#include "popup/PopupKeys.h"

namespace {

using popup::ChildKeyPattern;
using popup::StoredKey;

TEST(PopupKeys, CompactToStoredWithThreeLevels) {
    const struct {
        const char* compact;
        // With three levels the width is six, so 0512 is stored as 05, two blanks and 12. The
        // level is the number of pairs that are not blank.
        const char* stored;
    } cases[] = {{"05", "    05"}, {"0512", "05  12"}, {"051207", "051207"}};
    for (const auto& c : cases) {
        EXPECT_EQ(StoredKey(c.compact, 3), c.stored) << c.compact;
        EXPECT_EQ(popup::CompactKey(c.stored), c.compact);
        EXPECT_EQ(popup::KeyLevel(c.stored), static_cast<int>(std::string(c.compact).size() / 2));
    }
}

TEST(PopupKeys, ChildPatterns) {
    const struct {
        int levels;
        const char* parent;
        // A parent on the lowest level can have no children. Its pattern has no star and is one
        // character shorter than a stored key.
        const char* pattern;
    } cases[] = {
        {3, "", "    *"}, {3, "    05", "05  *"}, {3, "05  12", "0512*"}, {3, "051207", "05120"},
        {1, "", "*"},     {2, "", "  *"},         {2, "  04", "04*"},     {2, "0407", "040"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChildKeyPattern(c.parent, c.levels), c.pattern) << c.levels << " '" << c.parent << "'";
    }
}

TEST(PopupKeys, NewAnswerParentAndOwnNumber) {
    EXPECT_EQ(popup::NewStoredKey("", 5, 3), "    05");
    EXPECT_EQ(popup::NewStoredKey("    05", 12, 3), "05  12");
    EXPECT_EQ(popup::NewStoredKey("05  12", 7, 3), "051207");
    EXPECT_EQ(popup::NewStoredKey("", 99, 1), "99");
    EXPECT_EQ(popup::ParentCompactKey("05  12"), "05");
    EXPECT_EQ(popup::ParentCompactKey("    05"), "");
    // The last two characters are the own number in either form.
    EXPECT_EQ(popup::OwnNumber("05  12"), "12");
    EXPECT_EQ(popup::OwnNumber("0512"), "12");
    EXPECT_EQ(popup::kCatchAllNumber, 99);
}

TEST(DelimitedLines, SeparatorsQuotesAndBlanks) {
    using jxaccess::SplitDelimitedLine;
    // An empty line still gives one field.
    EXPECT_EQ(SplitDelimitedLine(""), std::vector<std::string>{""});
    EXPECT_EQ(SplitDelimitedLine("5,30,\"Desc\""), (std::vector<std::string>{"5", "30", "Desc"}));
    // A TAB anywhere makes the TAB the only separator.
    EXPECT_EQ(SplitDelimitedLine("5\t\"a, b\""), (std::vector<std::string>{"5", "a, b"}));
    // Quotes are taken off before the blanks.
    EXPECT_EQ(SplitDelimitedLine("\"a\" ,b"), (std::vector<std::string>{"\"a\"", "b"}));
    // Quotes protect no separator.
    EXPECT_EQ(SplitDelimitedLine("\"a,b\""), (std::vector<std::string>{"\"a", "b\""}));
    // Here blanks come first, so the quotes are not at the ends and stay.
    EXPECT_EQ(jxaccess::UnquoteField("  \" x \"  "), "\" x \"");
    EXPECT_EQ(jxaccess::UnquoteField("\" x \""), "x");
    EXPECT_EQ(jxaccess::UnquoteField("\"\""), "");
    try {
        // One quote cannot both open and close a field.
        jxaccess::UnquoteField("\"");
        FAIL() << "a lone quote is refused";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), 5);
    }
}

}  // namespace
