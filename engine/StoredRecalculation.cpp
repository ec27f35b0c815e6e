/*
 * Recalculates a record that has just been stored, and writes it again only if its bytes changed.
 * The steps share the access object's single record buffer and current record number, so their
 * order matters: look-back set-up, copy of the stored bytes, recalculation, the caller's check,
 * comparison, rewrite.
 */
#include "engine/StoredRecalculation.h"

#include <algorithm>
#include <vector>

#include "engine/JXaccess.h"
#include "platform/vb/Conversions.h"

namespace jxaccess {
namespace {

// Puts the object's CheckDatesBeforeWrite back however the append ends.
class CheckDatesScope {
public:
    // The old setting is saved before it is changed. With `check` false nothing is switched, and
    // the destructor merely sets the same value again.
    CheckDatesScope(JXaccess& access, bool check) : access_(access), before_(access.CheckDatesBeforeWrite()) {
        if (check) access_.setCheckDatesBeforeWrite(true);
    }
    ~CheckDatesScope() { access_.setCheckDatesBeforeWrite(before_); }
    CheckDatesScope(const CheckDatesScope&) = delete;
    CheckDatesScope& operator=(const CheckDatesScope&) = delete;

private:
    JXaccess& access_;
    bool before_;
};

}  // namespace

bool Recalculates(JXaccess& access) {
    const FieldLayout& layout = access.Layout();
    const size_t count = static_cast<size_t>(std::max(access.Fields()->Count(), 0));
    // Entry 0 is skipped because variables count from 1. Both limits are needed, as the layout's
    // size and the field count are separate values.
    for (size_t i = 1; i < layout.size() && i <= count; ++i) {
        const std::string& type = layout[i].Type;
        if (type == "C" || type == "P" || type == "L") return true;
    }
    return false;
}

StoredRecord AppendRecalculated(JXaccess& access, LookBack lookBack, const StoreSteps& steps) {
    {
        // The scope closes right after the append, so the rewrite in RecalculateStored runs under
        // the object's own setting.
        const CheckDatesScope dates(access, steps.checkDates);
        access.PutRecord(vb::Variant(int32_t{0}));
    }
    return RecalculateStored(access, lookBack, steps);
}

StoredRecord RecalculateStored(JXaccess& access, LookBack lookBack, const StoreSteps& steps) {
    StoredRecord stored;
    stored.recordNo = access.RecordNo();
    stored.recalculated = Recalculates(access);
    if (stored.recalculated && lookBack == LookBack::SetUp) access.SetupReCalc(stored.recordNo);
    // The record as stored: the look-back loads it again from the data file.
    const std::vector<uint8_t> before = access.RecBuffer();
    if (stored.recalculated) access.ReCalcRecord(stored.recordNo);
    // On false, the buffer keeps the recalculated values although the file does not have them.
    if (steps.beforeRewrite && !steps.beforeRewrite(stored.recordNo)) return stored;
    // The same bytes again would only cost a write.
    if (access.RecBuffer() == before) return stored;
    access.PutRecord(vb::Variant(stored.recordNo));
    stored.rewritten = true;
    return stored;
}

// Relies on the look-back having been set up earlier, since it only ever moves on. With `recordNo`
// 5 and 8 records it goes through 6, 7 and 8.
int32_t RecalculateFollowing(JXaccess& access, int32_t recordNo) {
    int32_t changed = 0;
    if (vb::CLng(access.ReCalcMaxBack()) <= 1) return changed;
    // Read once, so records appended during the loop are not visited.
    const int32_t count = access.RecordCount();
    for (int32_t later = recordNo + 1; later <= count; ++later) {
        // RecalculateStored takes its record from the object's current number and buffer, so each
        // one is loaded first.
        access.GetRecord(vb::Variant(later));
        if (access.Deleted()) continue;
        if (RecalculateStored(access, LookBack::MoveOn).rewritten) ++changed;
    }
    return changed;
}

}  // namespace jxaccess
