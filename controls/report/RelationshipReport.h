#pragma once
// How strongly each chartable variable correlates with the repository's current variable over
// record range 2, the significant ones first.
#include <cstdint>
#include <string>
#include <vector>

#include "controls/report/ReportSheet.h"
#include "repository/JxRepository.h"
#include "select/JXselect.h"

namespace jxreport {

struct RelationshipResult {
    int32_t RelatedField = 0;
    bool Significant = false;
    std::string Label;
    double RValue = 0;
    double TValue = 0;
    // False for the variables a failed build left without a result.
    bool Computed = true;
};

// Shows the error of a failed correlation (OK only, no title) and keeps what was found before it:
// the remaining rows name the related variables not yet reached, without results.
std::vector<RelationshipResult> BuildRelationshipResults(jxrep::JxRepository& rep, int32_t primary,
                                                         const std::vector<int32_t>& related);

void ShowRelationshipReport(ReportSheet& sheet, ReportState& state, std::vector<RelationshipResult>& results,
                            jxrep::JxRepository& rep, jxselect::JXselect& select);

}  // namespace jxreport
