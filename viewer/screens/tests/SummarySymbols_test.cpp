/*
 * Checks that a symbol clicked among all records finds its record in the short chart of the latest
 * 21.
 */
#include "viewer/screens/SummarySymbols.h"

#include <gtest/gtest.h>

#include "viewer/screens/TempRepository.h"
#include "viewer/screens/tests/SmallRepository.h"

namespace viewer {
namespace {

TEST(SummarySymbols, SymbolsMapOntoTheRecentChart) {
    std::vector<std::vector<vb::Variant>> rows;
    for (int i = 1; i <= 100; ++i) rows.push_back({vb::Variant(double(i))});
    auto main = testing::MakeRepository({{"Width"}}, rows);
    struct Case {
        int32_t end;
        int32_t symbol;
        int32_t cursor;
    };
    // With 100 records and 21 in the chart, symbol 80 is cursor 80 - 79 = 1, and symbol 79 gives
    // 0, no record. An end of 90 leaves the cursor at 21, since symbols count from the total.
    for (const Case& c : {Case{100, 100, 21}, Case{100, 80, 1}, Case{100, 79, 0}, Case{90, 100, 21}}) {
        testing::SetRange(*main, 2, 1, c.end);
        auto chart = BuildTempRepository(*main, 1, RecentLimitPolicy::Summary);
        const int32_t cursor = SummarySymbolCursor(chart->RecordCount(), c.symbol, main->RecordCount());
        EXPECT_EQ(cursor, c.cursor) << c.end << "/" << c.symbol;
        if (cursor >= 1) {
            // Chart row 21 with end 90 is main record 90 - 21 + 21 = 90.
            EXPECT_EQ(chart->GetFormattedData(cursor, 1), main->GetFormattedData(c.end - 21 + cursor, 1));
        }
    }
}

}  // namespace
}  // namespace viewer
