// A JXAdd hook creates the core classes by program id and uses them, as a user's script does.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <cstdlib>

#include "engine/Field.h"
#include "engine/JXaccess.h"
#include "platform/vb/Conversions.h"
#include "testing/TempFolder.h"

namespace {

using jxaccess::JXaccess;

// Makes the application `name`: the date, the time and the given text fields.
void MakeApplication(const std::string& name, const std::vector<std::pair<std::string, int>>& textFields) {
    JXaccess a;
    a.setTitle("Line 1");
    auto fields = a.Fields();
    fields->Add("Date", "T", 8);
    fields->Add("Time", "T", 8);
    for (const auto& [field, length] : textFields) fields->Add(field, "T", length);
    a.setOpenMode(jxaccess::FileCreate);
    a.OpenFile(vb::Variant(name));
    a.CloseFile();
}

// Runs JXAdd on the application in `folder`; its standard output and error go to output.txt.
int RunJXAdd(const jxtest::TempFolder& folder, const std::string& arguments) {
    const std::string command = "cd " + folder.path().string() + " && QT_QPA_PLATFORM=offscreen " +
                                JXADD_PROGRAM + " " + arguments + " >output.txt 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string FirstRecordValue(const std::string& application, int32_t field) {
    JXaccess a;
    a.setOpenMode(jxaccess::FileReadOnly);
    a.OpenFile(vb::Variant(application));
    if (a.RecordCount() != 1) return "<" + std::to_string(a.RecordCount()) + " records>";
    a.GetRecord(vb::Variant(int32_t{1}));
    const vb::Variant v = a.Value(vb::Variant(field));
    return v.IsNull() ? std::string("<null>") : vb::CStr(v);
}

// The database helper needs no window, so the add's scripts query a database; the classes that are
// windows are not created in a program without a display and give error 429.
TEST(JXAddCatalogueTest, HookQueriesADatabaseAndTheWindowClassesGiveError429) {
#ifndef JX_TOOL_DATABASE
    GTEST_SKIP() << "built without Qt's database drivers";
#endif
    jxtest::TempFolder temp;
    const std::string database = (temp / "plant.db").string();
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open(database.c_str(), &handle), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(
                  handle, "CREATE TABLE readings(Name TEXT, Reading); INSERT INTO readings VALUES('A', 7.5);",
                  nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(handle);
    const std::string app = (temp / "line1.jxt").string();
    MakeApplication(app, {{"Reading", 10}, {"Html", 10}, {"Timer", 10}, {"Form", 10}});
    temp.Write("line1.jxx",
               "Function JXADD_BeforeUpdate(a)\r\n"
               "  Dim db, ids, i, o\r\n"
               "  Set db = CreateObject(\"JXtool.Database\")\r\n"
               "  If db.OpenDatabase(\"Driver={SQLite3};Database=\" & Parms(1), \"SELECT Reading FROM "
               "readings\") Then\r\n"
               "    JXfile.Value(3) = db.Recordset.Fields(\"Reading\").Value\r\n"
               "  Else\r\n"
               "    JXfile.Value(3) = Left(db.LastErrorMessage, 10)\r\n"
               "  End If\r\n"
               "  db.CloseDatabase\r\n"
               "  ids = Array(\"JXtool.Html\", \"JXtool.Timer\", \"JXtool.Form\")\r\n"
               "  On Error Resume Next\r\n"
               "  For i = 0 To 2\r\n"
               "    Err.Clear\r\n"
               "    Set o = CreateObject(ids(i))\r\n"
               "    JXfile.Value(4 + i) = CStr(Err.Number)\r\n"
               "  Next\r\n"
               "End Function\r\n");
    ASSERT_EQ(RunJXAdd(temp, "line1," + database), 0) << temp.Read("output.txt");
    EXPECT_EQ(temp.Read("output.txt"), "");
    EXPECT_EQ(FirstRecordValue(app, 3), "7.5");
    for (int32_t field : {4, 5, 6}) EXPECT_EQ(FirstRecordValue(app, field), "429") << field;
}

TEST(JXAddCatalogueTest, BeforeUpdateHookCreatesTheCoreClassesByProgramId) {
    jxtest::TempFolder temp;
    const std::string app = (temp / "line1.jxt").string();
    {
        JXaccess a;
        a.setTitle("Line 1");
        auto fields = a.Fields();
        fields->Add("Date", "T", 8);
        fields->Add("Time", "T", 8);
        fields->Add("Mean", "N", 7, 2);
        fields->Add("Title", "T", 10);
        fields->Add("Tail", "N", 5, 2);
        a.setOpenMode(jxaccess::FileCreate);
        a.OpenFile(vb::Variant(app));
        a.CloseFile();
    }
    temp.Write("line1.jxx",
               "Function JXADD_BeforeUpdate(a)\r\n"
               "  Dim rep, sel, acc, m, i\r\n"
               "  Set rep = CreateObject(\"JxRep.JxRepository\")\r\n"
               "  rep.Fields.Add \"Weight\", 4, 7, 2\r\n"
               "  For i = 1 To 4\r\n"
               "    rep.SetValue i, 1, Array(i * 2, 0, False)\r\n"
               "  Next\r\n"
               "  rep.CalcStatistics 1, 1\r\n"
               "  JXfile.Value(3) = rep.Fields(1).Selections(1).Statistics(11).Value\r\n"
               "  Set acc = CreateObject(\"JXaccessClass.JXaccess\")\r\n"
               "  acc.Title = \"Copy\"\r\n"
               "  Set sel = CreateObject(\"JXselect.JXselect\")\r\n"
               "  Set sel.JXaccess = acc\r\n"
               "  JXfile.Value(4) = sel.JXaccess.Title\r\n"
               "  Set m = CreateObject(\"JXMath.JXMathClass\")\r\n"
               "  JXfile.Value(5) = m.GetTableZ(0)\r\n"
               "End Function\r\n");
    ASSERT_EQ(RunJXAdd(temp, "line1"), 0) << temp.Read("output.txt");
    EXPECT_EQ(temp.Read("output.txt"), "");
    EXPECT_EQ(FirstRecordValue(app, 3), "5");
    EXPECT_EQ(FirstRecordValue(app, 4), "Copy");
    EXPECT_EQ(FirstRecordValue(app, 5), "0.5");
}

}  // namespace
