/*
 * Checks that a request made during a running build waits until that build returns, that a later
 * waiting request replaces an earlier one, and that a throwing build leaves the gate ready for the
 * next request.
 */
#include "viewer/screens/IntervalBuildGate.h"

#include <gtest/gtest.h>

#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"

namespace viewer {
namespace {

TEST(IntervalBuildGate, RequestsDuringABuildRunOnceAfterIt) {
    IntervalBuildGate gate;
    std::vector<std::string> built;
    IntervalBuildGate::Build build = [&](const vb::Variant& value) {
        built.push_back(vb::CStr(value));
        // The size check confines the nested requests to A's build; otherwise C's build would
        // request again and the chain would not end.
        if (built.size() == 1) {
            // Two requests arrive while the first build lets the event loop run.
            gate.Request(vb::Variant("B"), build);
            gate.Request(vb::Variant("C"), build);
            EXPECT_EQ(built.size(), 1u);
        }
    };
    gate.Request(vb::Variant("A"), build);
    EXPECT_EQ(built, (std::vector<std::string>{"A", "C"}));
    EXPECT_FALSE(gate.Running());
    gate.Request(vb::Variant("D"), build);
    EXPECT_EQ(built.back(), "D");
}

TEST(IntervalBuildGate, AFailedBuildLeavesTheGateOpen) {
    IntervalBuildGate gate;
    EXPECT_THROW(gate.Request(vb::Variant("A"), [](const vb::Variant&) { throw vb::Error(5); }), vb::Error);
    EXPECT_FALSE(gate.Running());
    int runs = 0;
    gate.Request(vb::Variant("B"), [&](const vb::Variant&) { ++runs; });
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace viewer
