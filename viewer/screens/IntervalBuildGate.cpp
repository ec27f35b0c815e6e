/*
 * Turns requests made during a build into further rounds of the outermost call's loop, so builds
 * run one after another.
 */
#include "viewer/screens/IntervalBuildGate.h"

namespace viewer {

void IntervalBuildGate::Request(const vb::Variant& Value, const Build& build) {
    if (running_) {
        held_ = Value;
        return;
    }
    running_ = true;
    std::optional<vb::Variant> next = Value;
    try {
        while (next) {
            const vb::Variant value = *next;
            // Emptied before the build, so a value found here afterwards arrived during it. That
            // value runs with the outer call's build function, not the one passed with it.
            held_.reset();
            build(value);
            next = held_;
        }
    } catch (...) {
        // Without this reset, later requests would be held and never run.
        running_ = false;
        held_.reset();
        throw;
    }
    running_ = false;
}

}  // namespace viewer
