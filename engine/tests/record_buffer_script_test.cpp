// A script sees the record buffer as a byte array numbered from 1, one byte a record position.
#include <gtest/gtest.h>

#include "engine/tests/RecordFixture.h"
#include "platform/script/ScriptHost.h"

using namespace enginetest;

namespace {

class RecordBufferScriptTest : public RecordTest {};

TEST_F(RecordBufferScriptTest, BufferIsNumberedFromOneAndGoesBackUnchanged) {
    temp.Write("app/line.jxt", LineTemplate());
    jxaccess::RegisterClasses();
    script::ScriptHost host;
    host.AddCode(
        "Function Bounds(path)\n"
        "  Set a = CreateObject(\"JXaccessClass.JXaccess\")\n"
        "  a.OpenMode = 2\n"
        "  a.OpenFile path\n"
        "  a.InitRecord\n"
        "  a.Value(3) = \"L7\"\n"
        "  b = a.RecBuffer\n"
        "  Bounds = LBound(b) & \" \" & UBound(b) & \" \" & LenB(b) & \" [\" & Mid(CStr(b), 18, 5) & \"]\"\n"
        "  a.InitRecord\n"
        "  a.RecBuffer = b\n"
        "  Bounds = Bounds & \" \" & a.Value(3)\n"
        "  a.CloseFile\n"
        "End Function\n");
    EXPECT_EQ(vb::CStr(host.Run("Bounds", {vb::Variant(Path("app/line"))})),
              "1 " + std::to_string(kLineRecordLen) + " " + std::to_string(kLineRecordLen) + " [L7   ] L7");
}

}  // namespace
