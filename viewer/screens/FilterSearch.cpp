/*
 * Finds chartable fields by name, category or unit, decides whether the dialog's choice can be
 * accepted, stores it in a FilterClass and later turns it into the fields to rank. Search and
 * ranking use the same test for a listed variable, so a stored index is tested again when it is
 * used.
 */
#include "viewer/screens/FilterSearch.h"

#include "charts/chart_module/Scale.h"
#include "platform/vb/Strings.h"
#include "repository/JxRepository.h"
#include "viewer/screens/FilterClass.h"

namespace viewer {
namespace {

constexpr const char* kNoResults = "The filter criteria did not return any results.";
constexpr const char* kNothingChecked =
    "No variables have been selected from the list of filtered variables.";

bool IsListedVariable(jxrep::jxDataField& field) {
    return jxcharts::IsChartable(field.FieldType(), field.Limits());
}

std::string Attribute(const jxrep::jxDataField& field, int16_t lookIn) {
    switch (lookIn) {
        case 1: return field.Category();
        case 2: return field.Units();
        // Entry 0 and unknown values both end up at the field name.
        default: return field.FieldName();
    }
}

}  // namespace

std::vector<FilterMatch> SearchFilterVariables(jxrep::JxRepository& repository, int16_t lookIn,
                                               const std::string& lookFor) {
    std::vector<FilterMatch> matches;
    const std::string wanted = vb::UCase(lookFor);
    for (const jxrep::jxDataFieldPtr& field : *repository.Fields()) {
        if (!IsListedVariable(*field)) continue;
        const std::string attribute = vb::UCase(Attribute(*field, lookIn));
        // The match runs on the raw attribute: "temp" and "oven_t" both find "Oven_Temp", and
        // underscores become blanks only in the caption. The separate test for an empty attribute
        // is needed because an empty search text is found in any string.
        if (attribute.empty() || attribute.find(wanted) == std::string::npos) continue;
        matches.push_back({vb::Replace(field->FieldName(), "_", " "), field->Index()});
    }
    return matches;
}

std::optional<std::string> FilterOkRefusal(std::size_t entries, std::size_t checked) {
    // Must come first: without entries nothing can be checked either, and the second message would
    // hide the real reason.
    if (entries == 0) return kNoResults;
    if (checked == 0) return kNothingChecked;
    return std::nullopt;
}

void StoreFilterChoice(FilterClass& filter, int16_t lookIn, const std::string& lookFor,
                       const std::vector<int32_t>& checkedIndexes) {
    // Without this the new picks would be appended to those of the previous choice.
    filter.Clear();
    filter.setFilterOption(lookIn);
    filter.setCriteria(lookFor);
    for (int32_t index : checkedIndexes) filter.AddItem(static_cast<int16_t>(index));
}

std::vector<int32_t> PrioritizeFieldIndexes(jxrep::JxRepository& repository, const FilterClass* filter) {
    std::vector<int32_t> candidates;
    // Null means no filter, so every field is a candidate; a filter that exists but is empty gives
    // an empty result.
    if (filter) {
        for (int16_t i = 1; i <= filter->ItemCount(); ++i) candidates.push_back(filter->List(i));
    } else {
        for (const jxrep::jxDataFieldPtr& field : *repository.Fields()) candidates.push_back(field->Index());
    }
    std::vector<int32_t> listed;
    const int32_t fieldCount = repository.Fields()->Count();
    // A stored index may lie outside the present fields, so the range is tested before FieldAt is
    // called.
    for (int32_t index : candidates)
        if (index >= 1 && index <= fieldCount && IsListedVariable(*repository.FieldAt(index)))
            listed.push_back(index);
    return listed;
}

}  // namespace viewer
