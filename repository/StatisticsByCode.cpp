/*
 * The constructor fills a table indexed by code with plain pointers that own nothing, and Number
 * reads through operator[], so the statistics must outlive this object.
 */
#include "repository/StatisticsByCode.h"

#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"

namespace jxrep {

StatisticsByCode::StatisticsByCode(const jxStatistics& statistics) {
    for (const jxStatisticPtr& statistic : statistics) {
        int32_t code = statistic->StatType();
        // The first statistic with a code keeps the slot and later duplicates are passed over. A
        // code outside 0 to 119 gets no slot, so looking it up fails just like a code that was not
        // there.
        if (code >= 0 && code <= LargestCode && !byCode_[code]) byCode_[code] = statistic.get();
    }
}

jxStatistic& StatisticsByCode::operator[](jxDataStatTypeConstants code) const {
    jxStatistic* statistic = code >= 0 && code <= LargestCode ? byCode_[code] : nullptr;
    if (!statistic) throw vb::Error(vb::err::InvalidProcedureCall);
    return *statistic;
}

double StatisticsByCode::Number(jxDataStatTypeConstants code) const {
    return vb::CDbl((*this)[code].Value());
}

std::string HighlightReasonFor(const jxStatProps& props, jxDataStatTypeConstants code,
                               std::string_view suffix) {
    return "The value for " + props.Item(code)->Abbreviation() + std::string(suffix);
}

void SetHighlight(jxStatistic& statistic, bool highlighted, std::string reason) {
    statistic.setHighlighted(highlighted);
    statistic.SetHighlightReason(std::move(reason));
}

}  // namespace jxrep
