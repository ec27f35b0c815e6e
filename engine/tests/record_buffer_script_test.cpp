// A script sees the record buffer as a byte array numbered from 1, one byte a record position.
#include <gtest/gtest.h>

#include "engine/tests/RecordFixture.h"
#include "platform/script/ScriptHost.h"

using namespace enginetest;

namespace {

class RecordBufferScriptTest : public RecordTest {};

TEST_F(RecordBufferScriptTest, BufferIsNumberedFromOneAndGoesBackUnchanged) {
    temp.Write("app/line.jxt", LineTemplate());
    // CreateObject finds the class by its registered name, so registration comes before the script
    // runs.
    jxaccess::RegisterClasses();
    script::ScriptHost host;
    // The second InitRecord blanks field 3, so the L7 read at the end comes from the array handed
    // back. Mid counts from 1: position 18 is the first after the mark and the 16 stamp
    // characters.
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

// Texts a script gives a numeric field are numbers as the script language reads them, rounded by
// the field; a number the field cannot hold is an overflow, and the field stays blank.
TEST_F(RecordBufferScriptTest, TextsGivenToANumericFieldAreReadAsTheLanguageReadsNumbers) {
    std::string eightTwo = LineTemplate();
    // Width and record length must grow together, 7 to 8 and 48 to 49. If either text were absent
    // from the template, find would return npos and replace would throw.
    eightTwo.replace(eightTwo.find("LENGTH=7"), 8, "LENGTH=8");
    eightTwo.replace(eightTwo.find("RECORDLEN=48"), 12, "RECORDLEN=49");
    temp.Write("app/line.jxt", eightTwo);
    jxaccess::RegisterClasses();
    script::ScriptHost host;
    // Resume Next covers just the assignment, and its error number is saved before the record is
    // stored. PutRecord 0 appends, so records pile up from one text to the next and RecordCount
    // names the newest.
    host.AddCode(
        "Function Put(path, v)\n"
        "  Set a = CreateObject(\"JXaccessClass.JXaccess\")\n"
        "  a.OpenMode = 2\n"
        "  a.OpenFile path\n"
        "  a.InitRecord\n"
        "  On Error Resume Next\n"
        "  a.Value(4) = v\n"
        "  failure = Err.Number\n"
        "  On Error GoTo 0\n"
        "  a.PutRecord 0\n"
        "  a.GetRecord a.RecordCount\n"
        "  Put = \"[\" & Mid(CStr(a.RecBuffer), 23, 8) & \"] \" & a.Value(4) & \" \" & failure\n"
        "  a.CloseFile\n"
        "End Function\n");
    // Eight places with two decimals hold up to 99999.99; 100000 would need nine characters and
    // gives error 6. The field then reads as missing, which joins as empty text and leaves two
    // blanks before the number. 0.125 rounds up to .13.
    const struct Case {
        const char* text;
        const char* stored;
    } cases[] = {
        {".5", "[     .50] 0.5 0"},     {"0.125", "[     .13] 0.13 0"}, {"2 ", "[    2.00] 2 0"},
        {" -3.5", "[   -3.50] -3.5 0"}, {"1e3", "[ 1000.00] 1000 0"},   {"99999.99", "[99999.99] 99999.99 0"},
        {"100000", "[        ]  6"},    {"1e308", "[        ]  6"},     {"", "[        ]  0"},
        {"none", "[        ]  0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            vb::CStr(host.Run("Put", {vb::Variant(Path("app/line")), vb::Variant(std::string(c.text))})),
            c.stored)
            << c.text;
}

}  // namespace
