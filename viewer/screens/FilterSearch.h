#pragma once
// The filter dialog's search over the listed variables (numeric with a limit) and its OK rule.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace jxrep {
class JxRepository;
}

namespace viewer {

class FilterClass;

// The look-in choices, by entry index: 0 the field name, 1 the category, 2 the unit.
inline constexpr const char* kFilterLookInEntries[] = {"Variable Name", "Category", "Unit of Measure"};

struct FilterMatch {
    std::string Caption;  // the field name with "_" shown as blanks
    int32_t Index = 0;    // the field's Index
};
// The listed variables, in field order, whose chosen attribute holds the text, ignoring case. An
// empty text matches every non-empty attribute; an empty attribute matches nothing.
std::vector<FilterMatch> SearchFilterVariables(jxrep::JxRepository& repository, int16_t lookIn,
                                               const std::string& lookFor);

// OK refuses an empty result list and a list without a check: the message to show, or none.
std::optional<std::string> FilterOkRefusal(std::size_t entries, std::size_t checked);
// A confirmed choice replaces the filter's contents (the checked indexes in list order).
void StoreFilterChoice(FilterClass& filter, int16_t lookIn, const std::string& lookFor,
                       const std::vector<int32_t>& checkedIndexes);

// The field indexes the Prioritize list ranks: every field, or the filter's list in its order,
// keeping only listed variables.
std::vector<int32_t> PrioritizeFieldIndexes(jxrep::JxRepository& repository, const FilterClass* filter);

}  // namespace viewer
