/*
 * Drives the engine the way scripts do: VBScript and JScript functions create it by its class
 * name, open an application, write, filter and sort records, and return the results joined by bars
 * as one text. That text is compared whole, so a wrong default member, value conversion or error
 * inside the script shows up in it. One test checks the order of the published members instead.
 */
#include <gtest/gtest.h>

#include "engine/tests/RecordFixture.h"
#include "platform/com/ClassFactory.h"
#include "platform/script/ScriptHost.h"
#include "platform/vb/DateTime.h"

using namespace jxaccess;
using namespace enginetest;

namespace {

class ScriptTest : public RecordTest {};

}  // namespace

// Runs one record through its whole life in a script: InitRecord, two values, PutRecord 0, which
// appends, and GetRecord 1, which reads it back from the file. The count of 1 and the values L7
// and 2.5 in the result therefore come from the stored record.
TEST_F(ScriptTest, VBScriptCreatesTheObjectAndWritesARecord) {
    temp.Write("app/line.jxt", LineTemplate());
    script::ScriptHost host;
    host.AddCode(
        "Function Describe(path)\n"
        "  Dim a\n"
        "  Set a = CreateObject(\"JXaccessClass.JXaccess\")\n"
        "  a.OpenMode = 2\n"
        "  a.OpenFile path\n"
        "  a.InitRecord\n"
        "  a.Value(3) = \"L7\"\n"
        "  a.Value(4) = 2.5\n"
        "  a.PutRecord 0\n"
        "  a.GetRecord 1\n"
        "  Describe = a.Title & \"|\" & a.Fields.Count & \"|\" & a.Fields(3).Name & \"|\" & _\n"
        "             a.RecordCount & \"|\" & a.Value(3) & \"|\" & a.Value(4)\n"
        "  a.CloseFile\n"
        "End Function\n");
    EXPECT_EQ(vb::CStr(host.Run("Describe", {vb::Variant(Path("app/line"))})), "Line|5|Lot|1|L7|2.5");
}

TEST_F(ScriptTest, JScriptReadsTheApplication) {
    temp.Write("app/line.jxt", LineTemplate());
    // ActiveXObject finds the engine by its class name, so the classes are registered before the
    // script runs.
    RegisterClasses();
    script::ScriptHost host;
    host.setLanguage("JScript");
    host.AddCode(
        "function Describe(path) {\n"
        "  var a = new ActiveXObject(\"JXaccessClass.JXaccess\");\n"
        "  a.OpenFile(path);\n"
        "  return a.Title + \"|\" + a.Fields.Count + \"|\" + a.Fields(3).Name + \"|\" + a.Value(2);\n"
        "}\n");
    // A quarter of a day is 06:00:00, the value the Time field shows right after opening. The
    // clock setting is shared by the process and is put back at the end; EXPECT_EQ does not leave
    // the test, so that also happens after a mismatch.
    vb::SetClockForTesting(vb::DateSerial(2024, 5, 1) + 0.25);
    EXPECT_EQ(vb::CStr(host.Run("Describe", {vb::Variant(Path("app/line"))})), "Line|5|Lot|06:00:00");
    vb::SetClockForTesting(0);
}

TEST_F(ScriptTest, MembersFollowTheInterfaceOrder) {
    const std::vector<std::string> names = JXaccess::Members().Names();
    // Gives the position of a member, or the length of the list for a name that is not there; such
    // a name in the middle of the order then fails against its successor.
    auto at = [&](const std::string& name) {
        return std::find(names.begin(), names.end(), name) - names.begin();
    };
    const std::vector<std::string> order = {"CalcStatistics",
                                            "Fields",
                                            "Views",
                                            "SortFields",
                                            "Sorted",
                                            "Filter",
                                            "Statistics",
                                            "SummarizedFields",
                                            "Rules",
                                            "AttrKeys",
                                            "AttrKey",
                                            "AttrSeg",
                                            "HelpFile",
                                            "RecBuffer",
                                            "OpenMode",
                                            "Filtered",
                                            "FlushBuffers",
                                            "Value",
                                            "ReCalcMaxBack",
                                            "OpenFile",
                                            "SortFile",
                                            "GetNextSummarized",
                                            "ReCalcRecord",
                                            "CalculatePivotStatistics",
                                            "CheckJXTfile",
                                            "InsertRecord",
                                            "CheckDatesBeforeWrite",
                                            "EndDateRecord",
                                            "GetBegEndDateRecords"};
    // Compares neighbours only, so other members may stand between two listed ones.
    for (size_t i = 1; i < order.size(); ++i) EXPECT_LT(at(order[i - 1]), at(order[i])) << order[i];
    // The lower-case spelling shows that class names are found without regard to case.
    EXPECT_TRUE(com::IsClassRegistered("jxaccessclass.jxaccess"));
}

// The script writes lots A, B, A, A with values 1.5, 3, 4.5 and 6. Lot A and a value below 6 leave
// records 1 and 3, and sorting field 4 with code 2, descending, puts record 3 first. The mean is
// (1.5 + 4.5) / 2 = 3, so the result reads 2 sorted, record 3, mean 3, two values, and 1 for the
// joining code of the second condition. CalcStatistics is switched on before SortFile because the
// sort run fills the statistics.
TEST_F(ScriptTest, VBScriptFiltersSortsAndReadsAStatistic) {
    temp.Write("app/line.jxt", LineTemplate());
    script::ScriptHost host;
    host.AddCode(
        "Function MeanOfLotA(path)\n"
        "  Dim JXfile, i\n"
        "  Set JXfile = CreateObject(\"JXaccessClass.JXaccess\")\n"
        "  JXfile.OpenMode = 2\n"
        "  JXfile.OpenFile path\n"
        "  For i = 1 To 4\n"
        "    JXfile.InitRecord\n"
        "    JXfile.Value(3) = Mid(\"ABAA\", i, 1)\n"
        "    JXfile.Value(4) = i * 1.5\n"
        "    JXfile.PutRecord 0\n"
        "  Next\n"
        "  JXfile.Filter.Clear\n"
        "  JXfile.Filter.Add 0, \"\", 3, \"=\", \"A\"\n"
        "  JXfile.Filter.Add 1, \"\", 4, \"<\", \"6\"\n"
        "  JXfile.SortFields.Add 4, 2\n"
        "  JXfile.CalcStatistics = True\n"
        "  JXfile.SortFile\n"
        "  MeanOfLotA = JXfile.Sorted.Count & \"|\" & JXfile.Sorted(1).RecordNo & \"|\" & _\n"
        "               JXfile.Statistics(4).Mean & \"|\" & JXfile.Statistics.Item(4).N & \"|\" & "
        "JXfile.Filter(2).AndOr\n"
        "  JXfile.CloseFile\n"
        "End Function\n");
    EXPECT_EQ(vb::CStr(host.Run("MeanOfLotA", {vb::Variant(Path("app/line"))})), "2|3|3|2|1");
}

// The variable "first" holds the entry for record 1 from an ascending sort. The descending sort
// puts record 3 in first place, yet the held entry still says 1, and again 1 after the list is
// cleared. It can still be changed to 7 while the list stays empty, which gives 1|1|3|1|7|0.
TEST_F(ScriptTest, AHeldSortKeepsItsRecordAcrossAReSortAndAClear) {
    temp.Write("app/line.jxt", LineTemplate());
    script::ScriptHost host;
    host.AddCode(
        "Function HeldSort(path)\n"
        "  Dim JXfile, i, first, result\n"
        "  Set JXfile = CreateObject(\"JXaccessClass.JXaccess\")\n"
        "  JXfile.OpenMode = 2\n"
        "  JXfile.OpenFile path\n"
        "  For i = 1 To 3\n"
        "    JXfile.InitRecord\n"
        "    JXfile.Value(4) = i\n"
        "    JXfile.PutRecord 0\n"
        "  Next\n"
        "  JXfile.SortFields.Add 4, 1\n"
        "  JXfile.SortFile\n"
        "  Set first = JXfile.Sorted(1)\n"
        "  result = first.RecordNo\n"
        "  JXfile.SortFields.Clear\n"
        "  JXfile.SortFields.Add 4, 2\n"
        "  JXfile.SortFile\n"
        "  result = result & \"|\" & first.RecordNo & \"|\" & JXfile.Sorted(1).RecordNo\n"
        "  JXfile.Sorted.Clear\n"
        "  result = result & \"|\" & first.RecordNo\n"
        "  first.RecordNo = 7\n"
        "  HeldSort = result & \"|\" & first.RecordNo & \"|\" & JXfile.Sorted.Count\n"
        "  JXfile.CloseFile\n"
        "End Function\n");
    EXPECT_EQ(vb::CStr(host.Run("HeldSort", {vb::Variant(Path("app/line"))})), "1|1|3|1|7|0");
}
