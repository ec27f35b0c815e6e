#pragma once
// The statistics of one selection by code, found once per calculation instead of by key at every
// read, and the highlight texts that name a statistic.
#include <array>
#include <string>
#include <string_view>

#include "repository/jxStatProps.h"
#include "repository/jxStatistics.h"

namespace jxrep {

class StatisticsByCode {
public:
    explicit StatisticsByCode(const jxStatistics& statistics);
    // A code the selection does not hold raises 5, as the collection does.
    jxStatistic& operator[](jxDataStatTypeConstants code) const;
    // The value as a double (13 for a text that is no number).
    double Number(jxDataStatTypeConstants code) const;

private:
    static constexpr int32_t LargestCode = 119;
    std::array<jxStatistic*, LargestCode + 1> byCode_{};
};

// "The value for " + the statistic's abbreviation + suffix; an undefined code raises 5.
std::string HighlightReasonFor(const jxStatProps& props, jxDataStatTypeConstants code,
                               std::string_view suffix);

void SetHighlight(jxStatistic& statistic, bool highlighted, std::string reason = {});

}  // namespace jxrep
