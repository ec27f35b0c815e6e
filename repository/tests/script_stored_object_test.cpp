// An object one hook's script leaves in a repository cell, called by the next hook after the first
// hook's host was discarded: a script error, never freed memory (the sanitizer build checks).
#include <gtest/gtest.h>

#include "platform/script/ScriptHost.h"
#include "platform/vb/Conversions.h"
#include "repository/tests/RepositoryTestSupport.h"

namespace jxrep::testing {
namespace {

class ScriptStoredObjectTest : public RepositoryTest {};

TEST_F(ScriptStoredObjectTest, ObjectOfADiscardedHostInACellRaisesAScriptError) {
    JxRepositoryPtr repository = WithNumericFields(1);
    {
        script::ScriptHost first;
        first.AddObject("JXrep", repository);
        first.AddCode(
            "Class Keeper\n Public Function Ping()\n  Ping = \"pong\"\n End Function\nEnd Class\n"
            "Set k = New Keeper\n"
            "JXrep.SetValue 1, 1, Array(k, 0, False)\n"
            "JXrep.GetValue 1, 1, cell\n"
            "answer = cell(0).Ping()\n");
        EXPECT_EQ(vb::CStr(first.Eval("answer")), "pong");
    }
    script::ScriptHost second;
    second.AddObject("JXrep", repository);
    second.AddCode(
        "Function Later()\n"
        " JXrep.GetValue 1, 1, cell\n"
        " On Error Resume Next\n"
        " x = cell(0).Ping()\n"
        " Later = Err.Number\n"
        "End Function\n");
    EXPECT_EQ(vb::CLng(second.Run("Later")), script::kScriptObjectGone);
}

}  // namespace
}  // namespace jxrep::testing
