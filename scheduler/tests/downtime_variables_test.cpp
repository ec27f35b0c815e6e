// Which template variables a downtime task can write to.
#include <gtest/gtest.h>

#include "scheduler/DowntimeVariables.h"

namespace {

TEST(DowntimeVariables, AnInputOtherThanALiveAddressCounts) {
    struct Case {
        const char* input;
        bool counts;
    };
    const Case cases[] = {
        {"", false},          {"DDE:S|T!X", false},     {"dde:s|t!x", false}, {"OPC:Srv.Item", false},
        {"oPc:", false},      {"C:\\data\\m.io", true}, {"m.io", true},       {"DDE", true},
        {"TCP:host:1", true}, {" DDE:S|T!X", true},
    };
    for (const Case& c : cases) EXPECT_EQ(sched::IsDowntimeInput(c.input), c.counts) << c.input;
}

}  // namespace
