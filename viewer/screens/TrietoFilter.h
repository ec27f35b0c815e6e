#pragma once
// The Trieto screen's Show and Hide: a filter row of the view for a record value, and the filter
// of the application's records by it.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/vb/Variant.h"

namespace jxrep {
class JxRepository;
}
namespace jxselect {
class WhereTypes;
}

namespace viewer {

struct TrietoFilterRow {
    int32_t AndOr = 0;
    std::string Par1;
    int16_t Variable = 0;  // the data file's variable number of the field
    std::string Condition;
    std::string Value;
    std::string Par2;
    bool operator==(const TrietoFilterRow&) const = default;
};
TrietoFilterRow TrietoFilterRowOf(jxrep::JxRepository& repository, int32_t SourceField,
                                  const vb::Variant& SourceValue, bool Include);

// The view's engine reads a value beginning with "@" as a live-value address and "?" as a prompt,
// so such a record value can never become a filter row.
bool TrietoFilterValueRefused(const std::string& valueText);

// Adds the row to the view's filter and filters the records (`filter`, the application's Filter).
// A refused value shows its message and changes nothing; a filter that removed no record takes its
// row out again, as the view keeps one row per counted filter. Answers whether records went.
bool ApplyTrietoFilter(jxselect::WhereTypes& where, jxrep::JxRepository& repository, int32_t SourceField,
                       const vb::Variant& SourceValue, bool Include, const std::function<void()>& filter);

}  // namespace viewer
