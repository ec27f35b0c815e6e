// A collection property of the engine object given Nothing by a script raises 91 and keeps its
// collection; an object of another kind stays a type mismatch.
#include <gtest/gtest.h>

#include "engine/JXaccess.h"
#include "platform/script/ScriptHost.h"
#include "platform/vb/Conversions.h"

namespace {

TEST(EngineScriptNothingTest, CollectionPropertyRefusesNothing) {
    auto access = std::make_shared<jxaccess::JXaccess>();
    const auto fields = access->Fields();
    script::ScriptHost host;
    host.AddObject("JXfile", access);
    host.AddCode(
        "Function Assign(kind)\n"
        " On Error Resume Next\n"
        " If kind = 1 Then Set JXfile.Fields = Nothing Else Set JXfile.Fields = JXfile.Views\n"
        " Assign = Err.Number\n"
        "End Function\n");
    EXPECT_EQ(vb::CLng(host.Run("Assign", {vb::Variant(1)})), 91);
    EXPECT_EQ(vb::CLng(host.Run("Assign", {vb::Variant(2)})), 13);
    EXPECT_EQ(access->Fields(), fields);
}

}  // namespace
