// Object properties of the repository given Nothing by a script: the ones the charts read unchecked
// refuse it with 91 and keep their object; the others take it (their users check, or the next read
// makes a new one).
#include <gtest/gtest.h>

#include "platform/script/ScriptHost.h"
#include "platform/vb/Conversions.h"
#include "repository/tests/RepositoryTestSupport.h"

namespace jxrep::testing {
namespace {

class ScriptNothingTest : public RepositoryTest {};

TEST_F(ScriptNothingTest, PropertiesReadUncheckedRefuseNothing) {
    JxRepositoryPtr repository = WithNumericFields(1);
    const auto statProps = repository->StatProps();
    const auto limitProps = repository->LimitProps();
    script::ScriptHost host;
    host.AddObject("JXrep", repository);
    host.AddCode(
        "Function Drop(name)\n"
        " On Error Resume Next\n"
        " Select Case name\n"
        "  Case \"StatProps\": Set JXrep.StatProps = Nothing\n"
        "  Case \"LimitProps\": Set JXrep.LimitProps = Nothing\n"
        "  Case \"TibSelections\": Set JXrep.TibSelections = Nothing\n"
        "  Case \"ApplicationColors\": Set JXrep.ApplicationColors = Nothing\n"
        "  Case \"Fields\": Set JXrep.Fields = Nothing\n"
        "  Case \"Rules\": Set JXrep.Rules = Nothing\n"
        " End Select\n"
        " Drop = Err.Number\n"
        "End Function\n");
    struct Case {
        const char* property;
        int32_t error;
    };
    for (const Case& c : {Case{"StatProps", 91}, Case{"LimitProps", 91}, Case{"TibSelections", 0},
                          Case{"ApplicationColors", 0}, Case{"Fields", 0}, Case{"Rules", 0}}) {
        EXPECT_EQ(vb::CLng(host.Run("Drop", {vb::Variant(c.property)})), c.error) << c.property;
    }
    EXPECT_EQ(repository->StatProps(), statProps);
    EXPECT_EQ(repository->LimitProps(), limitProps);
    EXPECT_EQ(repository->TibSelections(), nullptr);
    EXPECT_EQ(repository->ApplicationColors(), nullptr);
    // Fields and Rules are made new, empty, at the next read.
    EXPECT_EQ(repository->Fields()->Count(), 0);
}

}  // namespace
}  // namespace jxrep::testing
