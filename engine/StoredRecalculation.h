#pragma once
// Storing a record and recalculating it: the one protocol every writer of records follows. The
// record is stored first, because the look-back buffer loads it again from the data file; it is then
// recalculated as the record it became and stored again when that changed it.
#include <cstdint>
#include <functional>

namespace jxaccess {

class JXaccess;

// Whether a recalculation can change a record of the open application: only calculated (C), popup
// (P) and lookup (L) variables take values from it.
bool Recalculates(JXaccess& access);

enum class LookBack {
    SetUp,   // fill the look-back buffer at the stored record: a record on its own, or a run's first
    MoveOn,  // move the buffer on by one record: the records of a run after the one it was set up at
};

// For the n-th record of a run whose look-back starts at its first record.
inline LookBack LookBackInRun(int32_t n) {
    return n == 1 ? LookBack::SetUp : LookBack::MoveOn;
}

// What a writer adds to the protocol.
struct StoreSteps {
    // The append keeps the stamps in order (CheckDatesBeforeWrite) whatever the object's setting,
    // which is put back afterwards.
    bool checkDates = false;
    // Asked once the record is stored and recalculated, before it is stored again; it may change the
    // record buffer further, and false keeps the record as first stored. Unset: go on.
    std::function<bool(int32_t recordNo)> beforeRewrite;
};

struct StoredRecord {
    int32_t recordNo = 0;       // the record this call stored, whatever other writers add meanwhile
    bool recalculated = false;  // the application has variables a recalculation fills
    bool rewritten = false;     // the record changed after it was first stored, and was stored again
};

// Appends the record buffer (PutRecord(0)), recalculates it, and stores it again when that (or
// `beforeRewrite`) changed it.
// Every failure raises (vb::Error); what was appended stays, for the caller to take back.
StoredRecord AppendRecalculated(JXaccess& access, LookBack lookBack = LookBack::SetUp,
                                const StoreSteps& steps = {});

// The same for the record just stored (PutRecord or InsertRecord): the object's RecordNo.
StoredRecord RecalculateStored(JXaccess& access, LookBack lookBack = LookBack::SetUp,
                               const StoreSteps& steps = {});

// Where formulas look back (ReCalcMaxBack above 1), the records after `recordNo` that are not deleted
// are recalculated in order and stored again where that changed them. Returns how many changed.
int32_t RecalculateFollowing(JXaccess& access, int32_t recordNo);

}  // namespace jxaccess
