#pragma once
// An interval build lets the event loop run, so the user can ask for another build (a new value,
// kind or field) before the running one ends. Such a request is held and only the latest one runs,
// once, after the running build.
#include <functional>
#include <optional>

#include "platform/vb/Variant.h"

namespace viewer {

class IntervalBuildGate {
public:
    using Build = std::function<void(const vb::Variant& Value)>;
    // Runs the build now, or holds Value while a build runs.
    void Request(const vb::Variant& Value, const Build& build);
    bool Running() const { return running_; }

private:
    bool running_ = false;
    std::optional<vb::Variant> held_;
};

}  // namespace viewer
