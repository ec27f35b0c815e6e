#include "tool/Registration.h"

#include <gtest/gtest.h>

#include "platform/com/ClassFactory.h"
#include "platform/qt/tests/QtTestApp.h"
#include "platform/script/ScriptHost.h"
#include "platform/script/vbs/VBScriptEngine.h"
#include "platform/vb/Conversions.h"
#include "testing/TempFolder.h"

namespace {

TEST(ToolRegistration, EveryClassCreatableInAnyLetterCase) {
    qttest::App();
    jxtest::TempFolder temp;
    jxtool::RegisterClasses();
    for (const std::string& progId : jxtool::ClassProgIds()) {
        std::string upper = progId;
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_TRUE(com::CreateObject(progId)) << progId;
        EXPECT_TRUE(com::CreateObject(upper)) << upper;
    }
}

TEST(ToolRegistration, ScriptsUseTheClassesByName) {
    qttest::App();
    jxtest::TempFolder temp;
    jxtool::RegisterClasses();
    vbs::RegisterVBScript();
    temp.Write("grades.tbl", "1,Low\r\n2>9,High\r\n");
    script::ScriptHost host;
    host.AddCode(
        "Function Use(table)\n"
        "  Dim m, c, d\n"
        "  Set m = CreateObject(\"JXtool.Misc\")\n"
        "  Set c = CreateObject(\"JXTOOL.CLIPBOARD\")\n"
        "  c.SetText m.NumLookup(table, \"5\")\n"
        "  d = m.DirFiles(Left(table, Len(table) - 10) & \"*.tbl\")\n"
        "  Use = c.GetText() & \"|\" & m.Fraction(\"-1 1/2\") & \"|\" & d(0) & \"|\" & d(1)\n"
        "End Function\n");
    EXPECT_EQ(vb::CStr(host.Run("Use", {vb::Variant((temp / "grades.tbl").string())})),
              "High|-1.5|1|grades.tbl");
}

TEST(ToolRegistration, ScriptsSetUpACaptureButNeverCreateAFieldThemselves) {
    qttest::App();
    jxtest::TempFolder temp;
    jxtool::RegisterClasses();
    vbs::RegisterVBScript();
    script::ScriptHost host;
    host.AddCode(
        "Function SetUp()\n"
        "  Dim cap, list\n"
        "  Set cap = CreateObject(\"JXTool.RS232\")\n"
        "  Set list = CreateObject(\"JXtool.Fields\")\n"
        "  list.Add \"Weight\", \"N\", \"ST,\", 1, 3, 8\n"
        "  Set cap.Fields = list\n"
        "  cap.Fields.Add \"Unit\", \"T\"\n"
        "  SetUp = cap.Fields.Count & \"|\" & cap.Fields(2).FieldType & \"|\" & list.Item(\"1\").Length\n"
        "End Function\n");
    EXPECT_EQ(vb::CStr(host.Run("SetUp")), "2|T|8");
    try {
        com::CreateObject("JXtool.Field");
        ADD_FAILURE() << "a Field was created by its program id";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), vb::err::CantCreateObject);
    }
}

}  // namespace
