// A views directory written from a list read earlier, after another program wrote the directory
// meanwhile: the object's changes are applied to the directory as it is now.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/ViewsMerge.h"

using namespace jxaccess;

namespace {

// "*1:A 2:B": the views in order, "*" marking the default.
ViewsListing Listing(const std::string& text) {
    ViewsListing listing;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        if (word.front() == '*') {
            listing.defaultView = static_cast<int16_t>(listing.views.size() + 1);
            word.erase(0, 1);
        }
        const size_t colon = word.find(':');
        listing.views.push_back(
            {word.substr(colon + 1), static_cast<int16_t>(std::stoi(word.substr(0, colon)))});
    }
    return listing;
}

std::string Text(const MergedViews& merged) {
    std::string text;
    for (size_t k = 0; k < merged.views.size(); ++k) {
        if (!text.empty()) text += " ";
        if (static_cast<size_t>(merged.defaultView) == k + 1) text += "*";
        text += std::to_string(merged.views[k].entry.no) + ":" + merged.views[k].entry.name;
    }
    return text;
}

TEST(ViewsMerge, TheObjectsChangesGoOntoTheDirectoryAsItIsNow) {
    const struct Case {
        const char* what;
        const char* loaded;
        const char* held;
        const char* onDisk;
        const char* merged;
    } cases[] = {
        {"nobody else wrote: the object's list as it is", "1:A 2:B", "*2:B 2:Copy", "1:A 2:B", "*2:B 2:Copy"},
        {"both added a view numbered alike: the object's takes the next number", "1:A 2:B", "1:A 2:B 3:Mine",
         "1:A 2:B 3:Theirs", "1:A 2:B 4:Mine 3:Theirs"},
        {"the object renamed a view while another added one", "1:A 2:B", "1:A 2:Renamed", "1:A 2:B 3:C",
         "1:A 2:Renamed 3:C"},
        {"a view another removed goes; the object's removal stays", "1:A 2:B 3:C", "1:A 2:B 4:D", "1:A 3:C",
         "1:A 4:D"},
        {"the object removed everything: the others' new views stay", "1:A 2:B", "", "1:A 2:B 3:C", "3:C"},
        {"a view both added alike is listed once", "1:A", "1:A 2:Same", "1:A 2:Same", "1:A 2:Same"},
        {"the object moved the default: its choice", "*1:A 2:B", "1:A *2:B", "*1:A 2:B 3:C", "1:A *2:B 3:C"},
        {"only another moved the default: theirs", "*1:A 2:B", "*1:A 2:B 5:E", "1:A 2:B *3:C",
         "1:A 2:B 5:E *3:C"},
        {"the others' default view is gone", "1:A *2:B", "1:A *2:B", "1:A", "1:A"},
        {"the object's list was never loaded: the directory's views stay", "", "7:New", "*1:A 2:B",
         "7:New *1:A 2:B"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Text(MergeViews(Listing(c.loaded), Listing(c.held), Listing(c.onDisk))), c.merged)
            << c.what;
    }
}

TEST(ViewsMerge, EachEntrySaysWhereItComesFrom) {
    const MergedViews merged =
        MergeViews(Listing("1:A 2:B"), Listing("2:B 1:A 3:Mine"), Listing("1:A 2:B 3:C"));
    ASSERT_EQ(merged.views.size(), 4u);
    const std::pair<int, int> from[] = {{0, 1}, {1, 0}, {2, -1}, {-1, 2}};
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(merged.views[k].held, from[k].first) << k;
        EXPECT_EQ(merged.views[k].onDisk, from[k].second) << k;
    }
}

}  // namespace
