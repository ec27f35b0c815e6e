// Matching texts against keyword groups, and word lists of a fragment.
#include <gtest/gtest.h>

#include "testing/TempFolder.h"
#include "text/tests/TextTestSupport.h"

namespace jxtext::testing {
namespace {

int32_t HitsOf(const std::string& line, const std::string& buffer) {
    jxText text;
    text.AddKeyword(line);
    text.ProcessText(buffer);
    return text.KeyWords()->At(1).Frequency();
}

// A keyword without stars needs a whole word: a digit continues a word, so PUMP2 gives no hit,
// while "-", "_", "'" and code E9 end it. Hits don't overlap: "ana" fits BANANA at two places but
// counts once.
TEST(ProcessText, KeywordHits) {
    struct Case {
        const char* line;
        const char* text;
        int32_t hits;
    } cases[] = {
        {"aa", "AAA AA", 1},
        {"X = *ana*", "BANANA", 1},
        {"pump", "PUMP2", 0},
        {"pump", "PUMP-2", 1},
        {"pump", "pump_2 pump'x", 2},
        {"leak*", "leaks", 1},
        {"leak*", "leaking", 1},
        {"leak*", "bleak", 0},
        {"*leak", "bleak", 1},
        {"*leak", "leaks", 0},
        {"X = *leak*", "leaks bleak leaking", 3},
        {"pump", "pump", 1},
        {"pump", "pump\xE9", 1},
        {"oil leak", "an Oil Leak!", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(HitsOf(c.line, c.text), c.hits) << c.line << " in " << c.text;
}

// Loads the five groups anew for each test; the comment line adds none. Within a test text_ goes
// on from text to text, so the expected verdicts also show that ProcessText starts its counts
// afresh.
class ExampleFile : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string path = dir_.Write("k.txt",
                                            "Oil leak\r\n"
                                            "Pump = pump* +motor -test\r\n"
                                            "Seal = +(seal* gasket) -*ring\r\n"
                                            "Valve = (valve stem\r\n"
                                            "Scrap = -scrap\r\n"
                                            "; pumps and seals\r\n")
                                     .string();
        text_.LoadKeywordFile(path);
    }
    // Frequencies of Oil leak, Pump, Seal, Valve, Scrap.
    std::vector<int32_t> Verdicts(const std::string& buffer) {
        text_.ProcessText(buffer);
        std::vector<int32_t> out;
        for (int32_t g = 1; g <= text_.Words()->Count(); ++g) out.push_back(GroupFrequency(text_, g));
        return out;
    }
    jxtest::TempFolder dir_;
    jxText text_;
};

TEST_F(ExampleFile, GroupVerdicts) {
    struct Case {
        const char* text;
        std::vector<int32_t> verdicts;
        int32_t total;
    } cases[] = {
        {"Motor pumping noise", {0, 1, 0, 0, 1}, 2},
        {"", {0, 0, 0, 0, 1}, 1},
        {"leaking gasket o-ring test", {0, 0, 0, 0, 1}, 1},
        {"oil leak at the valve stem, scrap", {1, 0, 0, 1, 0}, 2},
        {"motor pump test", {0, 0, 0, 0, 1}, 1},
        {"seals and gaskets", {0, 0, 1, 0, 1}, 2},
    };
    // In the first text "pump*" and the required "motor" hit and "test" is absent, so Pump holds;
    // Scrap holds because its only keyword is an excluded one and absent, which is also why the
    // empty text totals 1. In the third, "ring" after the hyphen rules out Seal. In the last,
    // "seals" alone satisfies the bracket, as "gaskets" isn't the word "gasket".
    for (const Case& c : cases) {
        EXPECT_EQ(Verdicts(c.text), c.verdicts) << c.text;
        EXPECT_EQ(text_.TotalFrequency(), c.total) << c.text;
    }
}

TEST_F(ExampleFile, DuplicateCopiesTheEarlierCount) {
    text_.AddKeyword("Again = PUMP* -x");
    text_.ProcessText("pumps pumping");
    const KeyWords& keyWords = *text_.KeyWords();
    // The added group holds PUMP* and X, so its first keyword is the last but one. It points to 2,
    // since OIL LEAK is keyword 1, and takes over that keyword's two hits.
    const Keyword& last = keyWords.At(keyWords.Count() - 1);
    EXPECT_EQ(last.DupPointer(), 2);
    EXPECT_EQ(last.Frequency(), 2);
}

TEST_F(ExampleFile, ClearFrequenciesResetsCountsAndTotal) {
    text_.ProcessText("Motor pumping noise");
    text_.ClearFrequencies();
    EXPECT_EQ(text_.TotalFrequency(), 0);
    EXPECT_EQ(GroupFrequency(text_, 2), 0);
    EXPECT_EQ(text_.KeyWords()->At(2).Frequency(), 0);
}

// Mends: empty groups, empty values and brackets left open never fail or stall.
TEST(ProcessText, MendedModels) {
    struct Case {
        const char* first;
        const char* second;
        const char* text;
        int32_t a, b;
    } cases[] = {
        {"A =", "B = x", "x", 0, 1},
        {"A = a) (b c", "B = d", "b", 1, 0},
    };
    for (const Case& c : cases) {
        jxText text;
        text.AddKeyword(c.first);
        text.AddKeyword(c.second);
        text.ProcessText(c.text);
        EXPECT_EQ(GroupFrequency(text, 1), c.a) << c.first;
        EXPECT_EQ(GroupFrequency(text, 2), c.b) << c.first;
        // In each case exactly one group holds. In the second, "b" alone is enough, because "a"
        // has no "+" and so isn't required.
        EXPECT_EQ(text.TotalFrequency(), 1) << c.first;
    }
}

TEST(ProcessText, EmptyValueAndFragmentReturnAtOnce) {
    jxText text;
    std::string empty;
    // AddKeyword yields no keyword for a line without text, so the empty value goes straight into
    // the collection. A search for an empty string succeeds without moving on, so the scan has to
    // leave such a value out.
    text.KeyWords()->Add(empty);
    text.ProcessText("anything");
    EXPECT_EQ(text.KeyWords()->At(1).Frequency(), 0);
    text.ProcessKeywords("anything", "");
    EXPECT_EQ(text.KeyWords()->Count(), 1);
}

TEST(ProcessText, BracketSumStopsAtTheGroupsLastKeyword) {
    jxText text;
    text.AddKeyword("A = -(a b");
    text.KeyWords()->At(2).setCloseFlag(NoBracket);  // as a client may leave it
    text.AddKeyword("B = c");
    text.ProcessText("c");
    // Were the sum to run on to keyword 3, the hit on "c" would count for the excluded bracket and
    // make this 0.
    EXPECT_EQ(GroupFrequency(text, 1), 1);
}

TEST(ProcessKeywords, CountsEveryWordHoldingTheFragment) {
    jxText text;
    text.ProcessKeywords("leakage, leaks and leak", "leak");
    EXPECT_EQ(Describe(text), "LEAKAGE 0 0 0 0 0 | LEAKS 0 0 0 0 0 | LEAK 0 0 0 0 0");
    for (int32_t k = 1; k <= 3; ++k) EXPECT_EQ(text.KeyWords()->At(k).Frequency(), 1);
    // Counts of ProcessKeywords add up from call to call, unlike those of ProcessText, and words
    // already listed are not appended again.
    text.ProcessKeywords("leakage, leaks and leak", "leak");
    for (int32_t k = 1; k <= 3; ++k) EXPECT_EQ(text.KeyWords()->At(k).Frequency(), 2);

    jxText banana;
    banana.ProcessKeywords("banana", "an");
    ASSERT_EQ(banana.KeyWords()->Count(), 1);
    EXPECT_EQ(banana.KeyWords()->At(1).Value(), "BANANA");
    // Each place of the fragment counts: "an" stands twice in this one word.
    EXPECT_EQ(banana.KeyWords()->At(1).Frequency(), 2);

    jxText phrase;
    phrase.ProcessKeywords("an oil leakage", "l l");
    // The fragment spans a blank, so the entry grows to the word boundaries on both sides of it.
    EXPECT_EQ(phrase.KeyWords()->At(1).Value(), "OIL LEAKAGE");
}

TEST(ProcessKeywords, CountsALoadedKeywordInsteadOfAppending) {
    jxText text;
    text.AddKeyword("Leak = leak");
    text.ProcessKeywords("a leak", "lea");
    EXPECT_EQ(text.KeyWords()->Count(), 1);
    // "lea" grows to LEAK, which equals the loaded keyword, so that one is counted.
    EXPECT_EQ(text.KeyWords()->At(1).Frequency(), 1);
}

}  // namespace
}  // namespace jxtext::testing
