// Scripts reading and changing the current view through JXselect: its filter rows, result columns and
// report statistics; object properties given Nothing; the end of a JXselect.
#include <gtest/gtest.h>

#include "platform/script/ScriptHost.h"
#include "platform/vb/Error.h"
#include "select/ViewState.h"
#include "select/tests/ScriptFixture.h"

namespace jxselect::testing {
namespace {

// Runs scripts against a small application and checks what they did to the engine. A test writes
// records and a script, opens the application, lets a procedure or hook run, and then reads the
// engine's lists, the repository and the logged messages. A script's error arrives as a message
// and not as a C++ exception, so an empty first message means that the script succeeded. The
// current view is shared by every JXselect in the program, which is why ending one object in the
// later tests can empty the view another is using.
class ViewScriptTest : public ScriptFixture {
protected:
    std::vector<std::string> RepositoryColumns() const {
        std::vector<std::string> names;
        for (const auto& field : *repository->Fields()) names.push_back(field->FieldName());
        return names;
    }
    // Output rows count from 1, and RowData gives the number of the source record behind a row.
    // The hourly records start at midnight, so record 1 is 00:00 and record 5 is 04:00.
    std::vector<int32_t> RecordNumbers() const {
        std::vector<int32_t> numbers;
        for (int32_t r = 1; r <= repository->RecordCount(); ++r) numbers.push_back(repository->RowData(r));
        return numbers;
    }
    // Gives an empty text when nothing was logged, so comparing with "" checks that no error was
    // shown.
    std::string FirstMessage() const { return Messages().empty() ? "" : Messages()[0].prompt; }
};

// Every TEST_P below runs once for each language, picking its text from the pair in Code: VBScript
// first, JScript second.
INSTANTIATE_TEST_SUITE_P(Languages, ViewScriptTest, ::testing::Values(Language::VBScript, Language::JScript),
                         LanguageName);

// A menu procedure that narrows the view and runs it: the columns Date, Time, Diameter and Operator of
// the default view lose Diameter, Operator moves before Time, a copy of Diameter is added, and a
// filter row keeps the records from 04:00 on.
const Code kNarrowTheView = {
    "Sub MENU_Narrow()\r\n"
    "  Dim c, r, notes\r\n"
    "  notes = JXselect.ResultField.Count & \":\" & JXselect.ResultField.Item(3).JXfield.Name & \":\" & "
    "JXselect.ResultField(2).RawField\r\n"
    "  JXselect.ResultField.Remove 3\r\n"
    "  JXselect.ResultField.Swap 3, 2\r\n"
    "  Set c = JXselect.ResultField.Add(0, 3, 0, \"Dia2\")\r\n"
    "  notes = notes & \":\" & c.JXfield.FieldType & c.JXfield.Length\r\n"
    "  For Each c In JXselect.ResultField\r\n"
    "    notes = notes & \"|\" & c.JXfield.Name\r\n"
    "  Next\r\n"
    "  JXselect.Where.Add 1, \"\", 2, \">=\", \"03:00:00\", \"\"\r\n"
    "  Set r = JXselect.Where(1)\r\n"
    "  r.Value = \"04:00:00\"\r\n"
    "  notes = notes & \"|\" & JXselect.Where.Count & r.Condition & JXselect.Where.Item(1).Value\r\n"
    "  JXselect.RunCaption = notes\r\n"
    "  JXselect.Refresh JXrep\r\n"
    "End Sub\r\n",
    "// JScript\r\n"
    "function MENU_Narrow() {\r\n"
    "  var columns = JXselect.ResultField;\r\n"
    "  var notes = columns.Count + ':' + columns.Item(3).JXfield.Name + ':' + columns(2).RawField;\r\n"
    "  columns.Remove(3);\r\n"
    "  columns.Swap(3, 2);\r\n"
    "  var c = columns.Add(0, 3, 0, 'Dia2');\r\n"
    "  notes += ':' + c.JXfield.FieldType + c.JXfield.Length;\r\n"
    "  for (var e = new Enumerator(columns); !e.atEnd(); e.moveNext()) notes += '|' + "
    "e.item().JXfield.Name;\r\n"
    "  JXselect.Where.Add(1, '', 2, '>=', '03:00:00', '');\r\n"
    "  var r = JXselect.Where(1);\r\n"
    "  r.Value = '04:00:00';\r\n"
    "  notes += '|' + JXselect.Where.Count + r.Condition + JXselect.Where.Item(1).Value;\r\n"
    "  JXselect.RunCaption = notes;\r\n"
    "  JXselect.Refresh(JXrep);\r\n"
    "}\r\n"};

TEST_P(ViewScriptTest, MenuProcedureChangesFilterRowsAndColumnsAndRunsTheView) {
    CreateApplication(HourlyRecords(6));
    WriteApplication(kNarrowTheView);
    Open();
    // The two objects passed here are the ones the script sees as JXselect and JXrep.
    select->ExecuteScriptModule("MENU_Narrow", select, repository);
    EXPECT_EQ(FirstMessage(), "");
    // The caption traces the script: four columns, the third being Diameter, the second with raw
    // field 2; a new column of type N and length 8; then the order after the changes. Removing the
    // third leaves Date, Time, Operator, and Swap 3, 2 puts Operator before Time. The last part is
    // the row count, condition and value of the filter.
    EXPECT_EQ(select->RunCaption(), "4:Diameter:2:N8|Date|Operator|Time|Dia2|1>=04:00:00");
    EXPECT_EQ(RepositoryColumns(), (std::vector<std::string>{"Date", "Operator", "Time", "Dia2"}));
    // The row was added with 03:00:00 and changed through the variable r. If r were a copy, record
    // 4 would be here as well.
    EXPECT_EQ(RecordNumbers(), (std::vector<int32_t>{5, 6}));
    // The script changed the engine's own lists.
    ASSERT_EQ(select->Where()->Count(), 1);
    EXPECT_EQ(select->Where()->Item(1)->Value, "04:00:00");
    EXPECT_EQ(select->ResultField()->Item(2)->RawField, 4);
}

// A hook leaves a filter row for the next execution and reads the report statistics.
const Code kFilterForTheNextRun = {
    "Sub JX_AfterOpenView()\r\n"
    "  Dim s, n\r\n"
    "  For Each s In JXselect.ReportStatistics\r\n"
    "    If s.Selected Then n = n + 1\r\n"
    "  Next\r\n"
    "  JXselect.RunCaption = JXselect.ReportStatistics.Count & \"/\" & n & \"/\" & "
    "JXselect.ReportStatistics(1).Description\r\n"
    "  If JXselect.Where.Count = 0 Then JXselect.Where.Add 1, \"\", 2, \"<\", \"02:00:00\", \"\"\r\n"
    "End Sub\r\n",
    "// JScript\r\n"
    "function JX_AfterOpenView() {\r\n"
    "  var n = 0, stats = JXselect.ReportStatistics;\r\n"
    "  for (var e = new Enumerator(stats); !e.atEnd(); e.moveNext()) if (e.item().Selected) n++;\r\n"
    "  JXselect.RunCaption = stats.Count + '/' + n + '/' + stats(1).Description;\r\n"
    "  if (JXselect.Where.Count == 0) JXselect.Where.Add(1, '', 2, '<', '02:00:00', '');\r\n"
    "}\r\n"};

TEST_P(ViewScriptTest, HookLeavesAFilterRowThatTheNextExecutionApplies) {
    CreateApplication(HourlyRecords(6));
    WriteApplication(kFilterForTheNextRun);
    Open(true);
    select->Refresh(repository);
    // All six records come through, so the hook's filter row arrives too late for the run that
    // triggers it.
    EXPECT_EQ(repository->RecordCount(), 6);
    // A new repository keeps the second run's rows apart from the first's.
    repository = std::make_shared<jxrep::JxRepository>();
    select->Refresh(repository);
    // Only 00:00 and 01:00 lie before 02:00. The hook adds its row only when the list is empty, so
    // this second run does not add another.
    EXPECT_EQ(RecordNumbers(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(FirstMessage(), "");

    const StatTypes& stats = *select->ReportStatistics();
    // The expected caption is worked out from the list itself, so it does not depend on which
    // statistics are there by default. At least one must be selected: the VBScript counter starts
    // Empty and would show as nothing, not as 0.
    int selected = 0;
    for (const StatTypePtr& s : stats) selected += s->Selected ? 1 : 0;
    EXPECT_EQ(select->RunCaption(), std::to_string(stats.Count()) + "/" + std::to_string(selected) + "/" +
                                        stats.Item(1)->Description);
}

TEST_P(ViewScriptTest, MembersConvertAndPositionsFailAsTheListsDo) {
    CreateApplication(HourlyRecords(1));
    // The values are given in unfitting types on purpose: the text "3" for a variable number, 2.5
    // which rounds to 2, and the number 7 for a text. Position "2" and position 2.5 must reach the
    // same statistic. In JScript the empty string forces joining; without it 2 and 2 would be
    // added. The final read of column 9 fails in both languages.
    WriteApplication(
        {"Function Probe()\r\n"
         "  Dim w\r\n"
         "  Set w = JXselect.Where.Add(2, \"(\", \"3\", \"=\", 7, \")\")\r\n"
         "  w.Variable = 2.5\r\n"
         "  JXselect.ReportStatistics(\"2\").Selected = 1\r\n"
         "  Probe = TypeName(w) & w.Variable & w.AndOr & w.Value & TypeName(JXselect.ResultField) & "
         "JXselect.ReportStatistics.Item(2.5).Selected\r\n"
         "  JXselect.ResultField.Item 9\r\n"
         "End Function\r\n",
         "// JScript\r\n"
         "function Probe() {\r\n"
         "  var w = JXselect.Where.Add(2, '(', '3', '=', 7, ')');\r\n"
         "  w.Variable = 2.5;\r\n"
         "  JXselect.ReportStatistics('2').Selected = 1;\r\n"
         "  JXselect.RunCaption = w.Variable + '' + w.AndOr + w.Value + "
         "JXselect.ReportStatistics.Item(2.5).Selected;\r\n"
         "  return JXselect.ResultField.Item(9);\r\n"
         "}\r\n"});
    Open();
    // The result is empty although the VBScript function had already assigned one: an error
    // discards it.
    EXPECT_EQ(Run("Probe"), "");
    ASSERT_EQ(Messages().size(), 1u);
    // rfind with position 0 matches only at the start of the text, so this tests a prefix and
    // leaves the rest of the message open.
    EXPECT_EQ(FirstMessage().rfind("Error 9: Subscript out of range", 0), 0u) << FirstMessage();
    ASSERT_EQ(select->Where()->Count(), 1);
    // What the script did before its error stays done.
    EXPECT_EQ(select->Where()->Item(1)->Variable, 2);
    EXPECT_TRUE(select->ReportStatistics()->Item(2)->Selected);
    // Only the JScript version puts its notes in the caption; the VBScript one puts them in the
    // lost result. The text reads variable 2, link 2, value 7 and selected true.
    if (!IsVBScript()) {
        EXPECT_EQ(select->RunCaption(), "227true");
    }
}

// Object properties scripts may set: the view's lists and the data-file engine object refuse Nothing
// and stay as they were; DataSource takes it. JScript's null is no object at all: every object
// property refuses it as a type mismatch.
struct NothingCase {
    const char* name;
    Code statement;
    // Says whether VBScript's Nothing is refused. JScript's null is refused in every case, so the
    // test does not ask this flag there.
    bool refused;
};

const std::vector<NothingCase>& NothingCases() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<NothingCase> cases = {
        {"Where", {"Set JXselect.Where = Nothing", "JXselect.Where = null;"}, true},
        {"ResultField", {"Set JXselect.ResultField = Nothing", "JXselect.ResultField = null;"}, true},
        {"ReportStatistics",
         {"Set JXselect.ReportStatistics = Nothing", "JXselect.ReportStatistics = null;"},
         true},
        {"JXaccess", {"Set JXselect.JXaccess = Nothing", "JXselect.JXaccess = null;"}, true},
        {"RefreshIntoNothing", {"JXselect.Refresh Nothing", "JXselect.Refresh(null);"}, true},
        {"DataSource", {"Set JXselect.DataSource = Nothing", "JXselect.DataSource = null;"}, false},
        // A column's field may be dropped: the next read gives a new empty one.
        {"ColumnField",
         {"Set JXselect.ResultField(1).JXfield = Nothing", "JXselect.ResultField(1).JXfield = null;"},
         false},
    };
    return cases;
}

TEST_P(ViewScriptTest, NothingForAnObjectTheViewNeedsIsAScriptError) {
    CreateApplication(HourlyRecords(3));
    for (const NothingCase& c : NothingCases()) {
        SCOPED_TRACE(c.name);
        WriteApplication({"Sub MENU_Drop()\r\n  " + c.statement.vbs + "\r\nEnd Sub\r\n",
                          "// JScript\r\nfunction MENU_Drop() {\r\n  " + c.statement.js + "\r\n}\r\n"});
        // The application is opened anew for each case, with that case's script. The log is
        // cleared afterwards so that only messages of the procedure are counted.
        Open();
        ui::headless::Clear();
        // The copy holds the same shared pointers as the view, so the comparisons below ask
        // whether the very same list objects are still in place, not whether their contents are
        // equal.
        const ViewState before = CurrentView();
        // Gives the DataSource case an object to drop.
        select->setDataSource(repository);
        select->ExecuteScriptModule("MENU_Drop", select, repository);
        // DataSource, for example, gives no message in VBScript but one in JScript.
        const bool refused = c.refused || !IsVBScript();
        const std::string error =
            IsVBScript() ? "Error 91: Object variable not set" : "Error 13: Type mismatch";
        EXPECT_EQ(Messages().size(), refused ? 1u : 0u);
        if (refused) {
            EXPECT_EQ(FirstMessage().rfind(error, 0), 0u) << FirstMessage();
        }
        EXPECT_EQ(select->Where(), before.Where);
        EXPECT_EQ(select->ResultField(), before.ResultField);
        EXPECT_EQ(select->ReportStatistics(), before.ReportStatistics);
        EXPECT_EQ(select->JXaccess(), before.Access);
        // The view still runs.
        auto next = std::make_shared<jxrep::JxRepository>();
        select->Refresh(next);
        EXPECT_EQ(next->RecordCount(), 3);
    }
}

TEST_P(ViewScriptTest, DroppingTheEngineObjectWhileTheApplicationOpensIsReportedAndOpeningGoesOn) {
    CreateApplication(HourlyRecords(2));
    WriteApplication({"Sub JX_AfterOpenFile()\r\n  Set JXselect.JXaccess = Nothing\r\nEnd Sub\r\n",
                      "// JScript\r\nfunction JX_AfterOpenFile() { JXselect.JXaccess = null; }\r\n"});
    Open(true);
    ASSERT_EQ(Messages().size(), 1u);
    // The error number depends on the language, so only the name of the failing procedure is
    // checked.
    EXPECT_NE(FirstMessage().find("Procedure: JX_AfterOpenFile"), std::string::npos) << FirstMessage();
    // The test stops here if the engine object is gone, since the next line reads through it.
    ASSERT_NE(select->JXaccess(), nullptr);
    EXPECT_EQ(select->JXaccess()->Title(), "Line 1");
    // The four default columns are built after the hook has run, which shows that opening went on
    // to its end.
    EXPECT_EQ(select->ResultField()->Count(), 4);
    select->Refresh(repository);
    EXPECT_EQ(repository->RecordCount(), 2);
}

// A hook that ends a JXselect other than the current one drops the shared view while the
// application opens: the opening stops with 91 and the engine then asks for Initialize.
TEST_P(ViewScriptTest, HookEndingAnotherJXselectLeavesTheEngineUnopened) {
    // Makes the class known by name, which CreateObject and ActiveXObject in the script need.
    RegisterJXselect();
    CreateApplication(HourlyRecords(2));
    WriteApplication(
        {"Sub JX_AfterOpenFile()\r\n"
         "  Dim a, b\r\n"
         "  Set a = CreateObject(\"JXselect.JXselect\")\r\n"
         "  Set b = CreateObject(\"JXselect.JXselect\")\r\n"
         "  Set a = Nothing\r\n"
         "End Sub\r\n",
         "// JScript\r\n"
         "function JX_AfterOpenFile() {\r\n"
         "  var a = new ActiveXObject('JXselect.JXselect');\r\n"
         "  var b = new ActiveXObject('JXselect.JXselect');\r\n"
         "  a = null;\r\n"
         "}\r\n"});
    // The object is made and initialized by hand because Initialize is expected to throw and the
    // test must catch it.
    select = JXselect::Create();
    select->setFilename(Base());
    try {
        // In the hook, creating b makes b the current object, so releasing a ends one that is not
        // current, and that empties the shared view in the middle of Initialize.
        select->Initialize(true);
        // ADD_FAILURE records the failure and lets the remaining checks run, where FAIL would
        // leave the test.
        ADD_FAILURE() << "Initialize went on without its data-file engine object";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), vb::err::ObjectVariableNotSet);
    }
    EXPECT_EQ(CurrentView().Access, nullptr);
    EXPECT_EQ(CurrentView().Where, nullptr);
    try {
        select->Refresh(repository);
        ADD_FAILURE() << "Refresh ran without an application";
    } catch (const vb::Error& refused) {
        // Refresh answers with an error of its own, 81, and not with the 91 that using a missing
        // object gives.
        EXPECT_EQ(refused.Number(), 81);
    }
    // The default view needs the lists the ended object dropped.
    select->setJXaccess(std::make_shared<jxaccess::JXaccess>());
    try {
        select->LoadView("Any");
        ADD_FAILURE() << "LoadView built a view without its lists";
    } catch (const vb::Error& e) {
        // The engine object has just been supplied, so this 91 comes from the missing lists.
        EXPECT_EQ(e.Number(), vb::err::ObjectVariableNotSet);
    }
    // The hook itself ended without a script error; the failures above were raised by the engine's
    // own code.
    EXPECT_EQ(FirstMessage(), "");
}

// The end of a JXselect drops the security host while its JX_Security runs: the running call keeps
// it and answers.
TEST_P(ViewScriptTest, SecurityHookEndingAJXselectStillAnswers) {
    RegisterJXselect();
    CreateApplication(HourlyRecords(1));
    WriteSecurity(
        {"Function JX_Security(request)\r\n"
         "  Dim a, b\r\n"
         "  Set a = CreateObject(\"JXselect.JXselect\")\r\n"
         "  Set b = CreateObject(\"JXselect.JXselect\")\r\n"
         "  Set a = Nothing\r\n"
         "  JX_Security = \"op\"\r\n"
         "End Function\r\n",
         "// JScript\r\n"
         "function JX_Security(request) {\r\n"
         "  var a = new ActiveXObject('JXselect.JXselect');\r\n"
         "  var b = new ActiveXObject('JXselect.JXselect');\r\n"
         "  a = null;\r\n"
         "  return 'op';\r\n"
         "}\r\n"});
    Open();
    // The engine object is still here after Open, so the hook has not run yet: its release of a
    // would have emptied the view. It first runs inside the CheckSecurity call below.
    select->JXaccess()->setSecLevel("T");
    EXPECT_TRUE(select->CheckSecurity("T"));
    // The text returned by the hook becomes the user's identification, even though the host that
    // ran it has left the view by then.
    EXPECT_EQ(select->UserIdentification(), "op");
    EXPECT_EQ(CurrentView().SecurityHost, nullptr);
    EXPECT_EQ(FirstMessage(), "");
}

// Runs once and not per language, since it uses the plain fixture and a fixed JScript security
// script.
TEST_F(AppFixture, EndOfAJXselectResetsAndDropsTheSecurityHost) {
    CreateApplication(HourlyRecords(1));
    temp.Write("system/jxsecure.jxx", "// JScript\r\nfunction JX_Security(request) { return 'op'; }\r\n");
    Open();
    // This second reference keeps the host alive after the view lets go of it, so that its state
    // can still be read below.
    const std::shared_ptr<script::ScriptHost> host = CurrentView().SecurityHost;
    ASSERT_NE(host, nullptr);
    ASSERT_EQ(host->Procedures().Count(), 1);
    EXPECT_EQ(host->Language(), "JScript");

    // The first object is no longer current, so releasing it ends it.
    const std::shared_ptr<JXselect> next = JXselect::Create();
    // The fixture's reference is the last one, so the object ends here. The new object must stay
    // alive in next, or the first would not be the one that is no longer current.
    select.reset();
    EXPECT_EQ(CurrentView().SecurityHost, nullptr);
    // No procedures and the language back at VBScript show that the host was reset, not merely
    // dropped from the view.
    EXPECT_EQ(host->Procedures().Count(), 0);
    EXPECT_EQ(host->Language(), "VBScript");
    EXPECT_EQ(CurrentView().Access, nullptr);
    // Nothing answers for the user until the next Initialize loads the script again.
    EXPECT_EQ(RunSecurityProcedure("JX_Security", "T,x"), "");
}

}  // namespace
}  // namespace jxselect::testing
