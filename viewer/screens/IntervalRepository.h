#pragma once
// The Trieto screen's interval analysis without a window: one row per interval of the chosen kind
// over range 2 of the application's records, counting the records that carry the chosen value,
// with their units and weight.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/ui/Progress.h"
#include "platform/vb/Variant.h"
#include "viewer/screens/IntervalStarts.h"

namespace jxrep {
class JxRepository;
}

namespace viewer {

// The interval repository's columns.
enum IntervalColumn : int32_t {
    kDateStartColumn = 1,
    kDateEndColumn = 2,
    kFrequencyColumn = 3,
    kUnitsColumn = 4,
    kWeightColumn = 5,
    kCommentsColumn = 6,
};

inline constexpr const char* kBlankValue = "<<< Blank >>>";

struct IntervalRequest {
    vb::Variant Value;  // "" for the combined totals, kBlankValue for blank values
    IntervalKind Kind = IntervalKind::Shiftly;
    IntervalCalendar Calendar;
    int32_t DataFieldIndex = 0;  // the broken-down field
    int32_t AttrUnits = 0;       // 0: none
    int32_t AttrWeight = 0;
};

// Whether a record's value counts for Value: every record for "", blank values for kBlankValue,
// numbers by their value, else the trimmed record text against Value, ignoring case.
bool IntervalValueMatches(const vb::Variant& Value, const vb::Variant& recordValue);

// The interval repository for range 2 of `main` (its colour set shared). A build that other calls
// re-enter through the event loop is the caller's to hold off. Each stage and position goes to
// `progress`, and the event loop runs once after each.
std::shared_ptr<jxrep::JxRepository> BuildIntervalRepository(jxrep::JxRepository& main,
                                                             const IntervalRequest& request,
                                                             ui::Progress& progress);

// The interval chart's navigation caption of a count column.
std::string IntervalNavigationCaption(const std::string& fieldName, const vb::Variant& Value);

}  // namespace viewer
