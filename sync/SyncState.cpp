/*
 * Holds the one SyncState as a function-local static, so each caller works on the same object.
 */
#include "sync/SyncState.h"

namespace jxsync {

SyncState& SyncState::Instance() {
    static SyncState state;
    return state;
}

}  // namespace jxsync
