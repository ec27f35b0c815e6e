/*
 * Holds the one merge state of the process and the pointer to its main window in function-local
 * statics, created on first use. Other parts reach them through Merge and CurrentWindow; a
 * reference taken from Merge does not survive ResetMergeForTesting, which replaces the object.
 */
#include "merge/MergeState.h"

#include <memory>

#include "merge/MergeWindow.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Progress.h"
#include "platform/vb/Error.h"

namespace jxmerge {
namespace {

constexpr int kMergeStateSubscriptOutOfRange = 9;

std::unique_ptr<MergeState>& StateHolder() {
    static std::unique_ptr<MergeState> state = std::make_unique<MergeState>();
    return state;
}

MergeWindow*& WindowHolder() {
    static MergeWindow* window = nullptr;
    return window;
}

}  // namespace

jxaccess::FieldPtr& TargetFieldArray::operator()(int32_t index) {
    if (index < 1) throw vb::Error(kMergeStateSubscriptOutOfRange);
    // Reading index 5 of a two-element array grows it to five; 3 and 4 stay null until they are
    // read themselves.
    if (index > Size()) items_.resize(static_cast<size_t>(index));
    // Refers into the vector, so a later call that grows the array can invalidate it.
    jxaccess::FieldPtr& field = items_[static_cast<size_t>(index - 1)];
    if (!field) field = std::make_shared<jxaccess::Field>();
    return field;
}

void TargetFieldArray::Resize(int32_t count) {
    items_.resize(static_cast<size_t>(count < 0 ? 0 : count));
}

void TargetFieldArray::ResizeEmpty(int32_t count) {
    items_.clear();
    Resize(count);
}

MergeState& Merge() {
    return *StateHolder();
}

void ResetMergeForTesting() {
    StateHolder() = std::make_unique<MergeState>();
    WindowHolder() = nullptr;
    ui::InstallProgress(nullptr);
}

void TraceStart(const char* procedure, const std::string& message) {
    trace::DebugPrint(kTraceModule, procedure, message);
}

MergeWindow* CurrentWindow() {
    return WindowHolder();
}

void SetMergeWindow(MergeWindow* window) {
    WindowHolder() = window;
}

}  // namespace jxmerge
