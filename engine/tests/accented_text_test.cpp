// Filters and sort keys over texts with the accented letters of the single-byte text, stored as
// such (not UTF-8): both fold them as they fold a to z.
#include <gtest/gtest.h>

#include "engine/tests/RecordFixture.h"

using namespace jxaccess;
using namespace enginetest;

namespace {

// Date, Time and a text field wide enough for the eight-byte compare.
std::string NamesTemplate() {
    return CrLf({"[GENERAL]", "TITLE=Names", "[SYSTEM]", "RECORDLEN=48", "[FIELD]", "NAME=Date", "TYPE=T",
                 "LENGTH=8", "[FIELD]", "NAME=Time", "TYPE=T", "LENGTH=8", "[FIELD]", "NAME=Name", "TYPE=T",
                 "LENGTH=20"});
}

class AccentedTextTest : public RecordTest {
protected:
    void SetUp() override { Open(a, FileUpdate, NamesTemplate()); }
    void AddNames(const std::vector<std::string>& names) {
        for (const std::string& name : names) Append(a, "24-01-05", "10:00:00", name);
    }
    // The records that pass, once through the selection's scan and once record by record.
    std::pair<std::vector<int32_t>, std::vector<int32_t>> Passing(const std::string& condition,
                                                                  const std::string& value) {
        a.Filter()->Clear();
        a.Filter()->Add(Logic_NONE, "", 3, condition, value);
        a.SortFields()->Clear();
        a.SortFile();
        std::vector<int32_t> one;
        for (int32_t r = 1; r <= a.RecordCount(); ++r) {
            a.GetRecord(vb::Variant(r));
            if (a.Filtered()) one.push_back(r);
        }
        return {a.Sorted()->Numbers(), one};
    }
    std::vector<int32_t> SortBy(int16_t seq) {
        a.Filter()->Clear();
        a.SortFields()->Clear();
        a.SortFields()->Add(3, seq);
        a.SortFile();
        return a.Sorted()->Numbers();
    }
    JXaccess a;
};

}  // namespace

TEST_F(AccentedTextTest, FiltersCompareAccentedLettersWithoutRegardToCase) {
    AddNames({
        "\xE9"
        "cole normale",  // école normale
        "\xC9"
        "COLE",   // ÉCOLE
        "ecole",  //
        "gr\xFC\xDF"
        "e stra\xDF"
        "e",  // grüße straße
        "\x9C"
        "uvre \xFF",  // œuvre ÿ
    });
    struct Case {
        const char* what;
        std::string condition, value;
        std::vector<int32_t> passing;
    };
    const std::vector<Case> cases = {
        {"LIKE a capital with a wildcard", "LIKE", "\xC9*", {1, 2}},
        {"LIKE a small letter", "LIKE", "\xE9", {1, 2}},
        {"LIKE a long beginning folds whole words",
         "LIKE",
         "\xC9"
         "COLE NORM",
         {1}},
        {"LIKE a beginning with a sharp s",
         "LIKE",
         "GR\xDC\xDF"
         "E STR",
         {4}},
        {"LIKE ending with, sharp s has no capital",
         "LIKE",
         "%STRA\xDF"
         "E",
         {4}},
        {"equal",
         "=",
         "\xC9"
         "cole",
         {2}},
        {"equal over more than eight bytes",
         "=",
         "\xC9"
         "COLE NORMALE",
         {1}},
        {"the other letters of the page",
         "=",
         "\x8C"
         "UVRE \x9F",
         {5}},
        {"unequal",
         "<>",
         "\xE9"
         "COLE",
         {1, 3, 4, 5}},
        {"an accented capital orders after Z", ">", "Z", {1, 2, 5}},
    };
    for (const Case& c : cases) {
        const auto [scanned, one] = Passing(c.condition, c.value);
        EXPECT_EQ(scanned, c.passing) << c.what;
        EXPECT_EQ(one, c.passing) << c.what << " (record by record)";
    }
}

TEST_F(AccentedTextTest, SortKeysFoldAccentedLetters) {
    AddNames({"\xC4rger", "\xE4gypten", "Zoo", "\xE4rger"});  // Ärger ägypten Zoo ärger
    EXPECT_EQ(SortBy(Sort_ASC), (std::vector<int32_t>{3, 2, 1, 4}));
    EXPECT_EQ(SortBy(Sort_DESC), (std::vector<int32_t>{4, 1, 2, 3}));
    EXPECT_EQ(SortBy(Sort_DISTINCT), (std::vector<int32_t>{3, 2, 1}));  // ärger repeats Ärger
}
