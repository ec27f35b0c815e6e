/*
 * Turns the repository's fields into navigation entries and recalculates one field's statistics on
 * demand; the index in an entry is the one the recalculation takes.
 */
#include "viewer/shell/VariableInfo.h"

#include "platform/vb/Strings.h"
#include "repository/JxRepository.h"

namespace viewer {
namespace {

constexpr int16_t kShownRange = 2;

}  // namespace

std::vector<VariableEntry> VariableEntries(jxrep::JxRepository& repository) {
    std::vector<VariableEntry> entries;
    // Index 3 with the name Oven_Temp gives key "v3" and caption "Oven Temp".
    for (const jxrep::jxDataFieldPtr& field : *repository.Fields())
        entries.push_back({"v" + std::to_string(field->Index()), vb::Replace(field->FieldName(), "_", " "),
                           static_cast<int16_t>(field->Index())});
    return entries;
}

void BringStatisticsUpToDate(jxrep::JxRepository& repository, int32_t field) {
    // This one flag guards both calculations, so valid statistics also skip the range statistics.
    if (!repository.Fields()->Item(field)->Selections()->Item(kShownRange)->Statistics()->StatsInvalid())
        return;
    repository.CalcStatistics(static_cast<int16_t>(field), kShownRange);
    repository.CalcRangeStats(static_cast<int16_t>(field), kShownRange);
}

}  // namespace viewer
