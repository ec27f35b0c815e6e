#pragma once
// The record filter, statistics and summary intervals that SortFile and Filtered call on. They live
// in the formula and statistics library; until an application installs them, every record passes,
// no statistics are kept and no time interval is started.
#include <cstdint>

namespace jxaccess {

class JXaccess;

class SelectionHooks {
public:
    virtual ~SelectionHooks() = default;

    // The statistics and the summary state start afresh for a new selection. InitializeSummarized
    // returns the summary interval kind; below 1 groups by time.
    virtual void InitializeStatistics(JXaccess&) {}
    virtual void ClearStatistics(JXaccess&) {}
    virtual int InitializeSummarized(JXaccess&) { return 1; }
    // Whether the current record passes Filter.
    virtual bool IsRecordInFilter(JXaccess&) { return true; }
    // Statistics over the Sorted positions first to last.
    virtual void CalculateStatistics(JXaccess&, int32_t /*first*/, int32_t /*last*/) {}
    // Sets the first interval from the date number of the first selected record.
    virtual void GetFirstSummarizedInterval(JXaccess&, int /*intervalKind*/, double /*firstDate*/) {}
};

}  // namespace jxaccess
