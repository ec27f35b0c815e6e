/*
 * Checks the stored variable filter and the search that fills it. FilterClass holds field indexes
 * under 1-based positions, next to the criteria and option they came from. SearchFilterVariables
 * finds candidates, StoreFilterChoice writes the chosen ones into the filter, and
 * PrioritizeFieldIndexes reads them back as the list of fields to show. A null filter there means
 * no narrowing.
 */
#include "viewer/screens/FilterClass.h"

#include <gtest/gtest.h>

#include "platform/vb/Error.h"
#include "viewer/screens/FilterSearch.h"
#include "viewer/screens/tests/SmallRepository.h"
#include "viewer/shell/ViewerState.h"

namespace viewer {
namespace {

// Reads the items through the public 1-based List, so position 1 is the first element of the
// result.
std::vector<int16_t> Items(const FilterClass& filter) {
    std::vector<int16_t> items;
    for (int16_t i = 1; i <= filter.ItemCount(); ++i) items.push_back(filter.List(i));
    return items;
}

// Gives the number of the raised vb::Error, or 0 when the call returns normally; exceptions of
// other types pass through.
int32_t ErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const vb::Error& e) {
        return e.Number();
    }
    return 0;
}

// RemoveItem takes a position, not a value: removing 2 from 5, 3, 9 drops the 3. Positions 0 and 3
// are outside the two remaining items and are ignored. Clear empties the items but keeps criteria
// and option.
TEST(FilterClass, KeepsTheItemsInOrder) {
    FilterClass filter;
    filter.setCriteria("Bore");
    filter.setFilterOption(1);
    for (int16_t item : {5, 3, 9}) filter.AddItem(item);
    EXPECT_EQ(Items(filter), (std::vector<int16_t>{5, 3, 9}));
    filter.RemoveItem(2);
    EXPECT_EQ(Items(filter), (std::vector<int16_t>{5, 9}));
    filter.RemoveItem(0);
    filter.RemoveItem(3);
    EXPECT_EQ(filter.ItemCount(), 2);
    filter.setList(2, 4);
    EXPECT_EQ(Items(filter), (std::vector<int16_t>{5, 4}));
    filter.Clear();
    EXPECT_EQ(filter.ItemCount(), 0);
    EXPECT_EQ(filter.Criteria(), "Bore");
    EXPECT_EQ(filter.FilterOption(), 1);
}

// Error 9 is Visual Basic's "Subscript out of range". Unlike RemoveItem, reading or writing an
// item outside 1 to ItemCount raises it.
TEST(FilterClass, ListOutsideTheItemsRaises9) {
    FilterClass filter;
    filter.AddItem(3);
    EXPECT_EQ(ErrorOf([&] { (void)filter.List(0); }), 9);
    EXPECT_EQ(ErrorOf([&] { (void)filter.List(2); }), 9);
    EXPECT_EQ(ErrorOf([&] { filter.setList(2, 1); }), 9);
    EXPECT_EQ(ErrorOf([&] { filter.setList(0, 1); }), 9);
    EXPECT_EQ(filter.List(1), 3);
}

// CurrentFilter never creates a filter and gives null before the first use; CurrentOrNewFilter
// creates one and then returns that same object.
TEST(FilterClass, TheViewerHoldsOne) {
    ResetViewerState();
    EXPECT_EQ(CurrentFilter(TheViewerState()), nullptr);
    FilterClass& made = CurrentOrNewFilter(TheViewerState());
    EXPECT_EQ(CurrentFilter(TheViewerState()), &made);
    EXPECT_EQ(&CurrentOrNewFilter(TheViewerState()), &made);
    ResetViewerState();
}

// f1 Date, f2 Time, f3 Bore_Depth (Machining, mm), f4 Width (no category), f5 Line_Speed (Line),
// f6 a text field, f7 Blank_Gauge with every limit blank (category Machining).
class FilterSearch : public ::testing::Test {
protected:
    void SetUp() override {
        repository = testing::MakeRepository({{"Date", jxrep::jxDateTime},
                                              {"Time", jxrep::jxDateTime},
                                              {"Bore_Depth"},
                                              {"Width"},
                                              {"Line_Speed"},
                                              {"Operator", jxrep::jxText},
                                              {"Blank_Gauge"}},
                                             {});
        repository->FieldAt(3)->setCategory("Machining");
        repository->FieldAt(3)->setUnits("mm");
        repository->FieldAt(5)->setCategory("Line");
        repository->FieldAt(6)->setCategory("People");
        repository->FieldAt(7)->setCategory("Machining");
        testing::BlankLimits(*repository->FieldAt(7)->Limits());
    }
    // Renders each match as caption and field index, so one comparison covers both and their
    // order. In lookIn, 0 searches the name, 1 the category and 2 the units.
    std::vector<std::string> Captions(int16_t lookIn, const std::string& text) {
        std::vector<std::string> captions;
        for (const FilterMatch& match : SearchFilterVariables(*repository, lookIn, text))
            captions.push_back(match.Caption + "=" + std::to_string(match.Index));
        return captions;
    }
    std::shared_ptr<jxrep::JxRepository> repository;
};

// The search finds a part of the text regardless of case, so "ePt" finds Bore Depth. Under
// category, an empty text matches variables that have one, which leaves out Width. An asterisk is
// an ordinary character here, not a wildcard.
TEST_F(FilterSearch, MatchesListedVariablesByAttribute) {
    using Captions_ = std::vector<std::string>;
    EXPECT_EQ(Captions(1, ""), (Captions_{"Bore Depth=3", "Line Speed=5"}));
    EXPECT_EQ(Captions(0, "ePt"), (Captions_{"Bore Depth=3"}));
    EXPECT_EQ(Captions(0, ""), (Captions_{"Bore Depth=3", "Width=4", "Line Speed=5"}));
    EXPECT_EQ(Captions(2, "MM"), (Captions_{"Bore Depth=3"}));
    EXPECT_EQ(Captions(1, "line"), (Captions_{"Line Speed=5"}));
    EXPECT_EQ(Captions(0, "*"), Captions_{});
}

// The arguments are the numbers of listed and of checked variables; an empty list is reported
// before missing checks.
TEST_F(FilterSearch, OkRefusesEmptyListsAndNoChecks) {
    EXPECT_EQ(FilterOkRefusal(0, 0), "The filter criteria did not return any results.");
    EXPECT_EQ(FilterOkRefusal(3, 0), "No variables have been selected from the list of filtered variables.");
    EXPECT_EQ(FilterOkRefusal(3, 1), std::nullopt);
}

// Storing replaces the earlier item 1 and keeps the order given. The list follows that order, 5
// before 3, and not the order of the fields.
TEST_F(FilterSearch, StoredChoiceNarrowsThePrioritizeList) {
    EXPECT_EQ(PrioritizeFieldIndexes(*repository, nullptr), (std::vector<int32_t>{3, 4, 5}));
    FilterClass filter;
    filter.AddItem(1);
    StoreFilterChoice(filter, 2, "m", {5, 7, 3});
    EXPECT_EQ(Items(filter), (std::vector<int16_t>{5, 7, 3}));
    EXPECT_EQ(filter.FilterOption(), 2);
    EXPECT_EQ(filter.Criteria(), "m");
    // A filtered variable without limits, or one the repository no longer has, is not listed.
    filter.AddItem(40);
    EXPECT_EQ(PrioritizeFieldIndexes(*repository, &filter), (std::vector<int32_t>{5, 3}));
}

}  // namespace
}  // namespace viewer
