// A user script creates the library's objects by program id and walks the results.
#include <gtest/gtest.h>

#include "platform/script/ScriptHost.h"
#include "platform/vb/Conversions.h"
#include "testing/TempFolder.h"
#include "text/jxText.h"

namespace jxtext::testing {
namespace {

TEST(jxTextScript, LoadsProcessesAndWalksWords) {
    // CreateObject finds a class by its registered program id, so this must come before the script
    // runs.
    RegisterjxTextClasses();
    jxtest::TempFolder dir;
    const std::string path = dir.Write("k.txt", "Oil leak\r\nPump = pump* +motor -test\r\n").string();
    script::ScriptHost host;
    host.AddCode(
        "Function Run(path)\n"
        " Dim t, w, s\n"
        " Set t = CreateObject(\"jxTextClass.jxText\")\n"
        " t.LoadKeywordFile path\n"
        " t.ProcessText \"Motor pumping\"\n"
        " For Each w In t.Words\n"
        "  s = s & w.Value & \"=\" & w.Frequency & \";\"\n"
        " Next\n"
        " s = s & t.TotalFrequency & \";\" & t.KeyWords(2).Value & \";\" & "
        "t.KeyWords.Item(\"3\").IncExcFlag\n"
        " Run = s\n"
        "End Function\n"
        "Function Collections()\n"
        " Dim w\n"
        " Set w = CreateObject(\"jxTextClass.Words\")\n"
        " w.Add \"a\"\n"
        " Collections = w.Count & TypeName(CreateObject(\"jxTextClass.KeyWords\"))\n"
        "End Function\n");
    // "pump*" matches "pumping", "motor" is there and "test" is not, so the Pump group alone
    // counts and the total is 1. t.KeyWords(2) yields PUMP, as OIL LEAK is keyword 1; item "3" is
    // MOTOR, whose "+" gives flag 1.
    EXPECT_EQ(vb::CStr(host.Run("Run", {vb::Variant(path)})), "Oil leak=0;Pump=1;1;PUMP;1");
    // The digit is the count after one Add, joined to the type name.
    EXPECT_EQ(vb::CStr(host.Run("Collections")), "1KeyWords");
}

}  // namespace
}  // namespace jxtext::testing
