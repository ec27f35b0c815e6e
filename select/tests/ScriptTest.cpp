// User scripts of the selection engine: the hooks and their objects, includes, the script menu, the
// error report and the security check, in both script languages.
#include <gtest/gtest.h>

#include "platform/vb/Conversions.h"
#include "select/tests/ScriptFixture.h"
#include "testing/ScriptNumberTexts.h"

namespace jxselect::testing {
namespace {

// Runs user scripts through the selection engine and reads back the traces they leave. A test
// writes script texts into a temporary folder, opens the application, then reaches the scripts
// through Refresh, Run, the script menu or CheckSecurity. The scripts append to RunCaption, set a
// repository title or return an answer, and the test compares these with the message boxes logged
// by the headless user interface. Tests declared with TEST_P run once for each language through
// Pick, while those on AppFixture fix one language or need none. Files are written before Open,
// because a loaded script is kept until the next Initialize.
class ScriptTest : public ScriptFixture {
protected:
    // Turns the script menu's array into plain names. Element 0 holds the count as an Integer and
    // the names follow, so two procedures arrive as 2, "MENU_Global", "MENU_Report". The count is
    // checked against the names found, and an empty menu still needs its element 0.
    std::vector<std::string> Procedures() {
        const vb::Variant list = select->GetScriptModules();
        const vb::SafeArray* array = list.AsArray();
        EXPECT_EQ(array->bounds.at(0).lower, 0);
        // at() throws on an array without elements, so a list lacking its count fails the test
        // here instead of being read past its end.
        EXPECT_EQ(array->data.at(0).Type(), vb::VarType::Integer);
        std::vector<std::string> names;
        for (size_t i = 1; i < array->data.size(); ++i) names.push_back(vb::CStr(array->data[i]));
        EXPECT_EQ(vb::CLng(array->data[0]), static_cast<int32_t>(names.size()));
        return names;
    }
};

// Gives each TEST_P two runs, and LanguageName ends the test's name with VBScript or JScript, so a
// failure tells which text of a Code was used.
INSTANTIATE_TEST_SUITE_P(Languages, ScriptTest, ::testing::Values(Language::VBScript, Language::JScript),
                         LanguageName);

// Each hook appends its mark to RunCaption instead of replacing it, so the caption records which
// hooks ran, in what order, and how many records the repository held at that moment.
// JX_BeforeOpenView returns no answer here, so the reading goes ahead. The title set at the end
// shows that a change made by a script reaches the caller's repository.
const Code kHookNotes = {
    "Sub JX_AfterOpenFile()\r\n"
    "  JXselect.RunCaption = JXselect.RunCaption & \"|file:\" & JXfile.Title & \":\" & JXrep.RecordCount\r\n"
    "End Sub\r\n"
    "Function JX_BeforeOpenView()\r\n"
    "  JXselect.RunCaption = JXselect.RunCaption & \"|before\"\r\n"
    "End Function\r\n"
    "Sub JX_AfterOpenView()\r\n"
    "  JXselect.RunCaption = JXselect.RunCaption & \"|after:\" & JXrep.RecordCount\r\n"
    "  JXrep.Title = \"seen\"\r\n"
    "End Sub\r\n",
    "// JScript\r\n"
    "function JX_AfterOpenFile() {\r\n"
    "  JXselect.RunCaption = JXselect.RunCaption + '|file:' + JXfile.Title + ':' + JXrep.RecordCount;\r\n"
    "}\r\n"
    "function JX_BeforeOpenView() { JXselect.RunCaption = JXselect.RunCaption + '|before'; }\r\n"
    "function JX_AfterOpenView() {\r\n"
    "  JXselect.RunCaption = JXselect.RunCaption + '|after:' + JXrep.RecordCount;\r\n"
    "  JXrep.Title = 'seen';\r\n"
    "}\r\n"};

// Follows the three hooks through one opening and two refreshes, using the caption as a log.
TEST_P(ScriptTest, HooksRunWithTheOpenApplicationTheEngineAndTheRepository) {
    CreateApplication(HourlyRecords(5));
    WriteApplication(kHookNotes);
    Open(true);
    // Only the file hook has run by now, and its count is 0 because opening the application has
    // read no records into a repository yet.
    EXPECT_EQ(select->RunCaption(), "Run|file:Line 1:0");
    select->Refresh(repository);
    // The hook's count is compared with the repository passed to Refresh, which shows that JXrep
    // is that object and that it is already filled when the closing hook runs.
    EXPECT_EQ(select->RunCaption(),
              "Run|file:Line 1:0|before|after:" + std::to_string(repository->RecordCount()));
    EXPECT_GT(repository->RecordCount(), 0);
    EXPECT_EQ(repository->Title(), "seen");
    // A template changed since the last execution is opened again, and its hook runs again.
    select->setLastJXTdateTime(0);
    select->Refresh(repository);
    const std::string caption = select->RunCaption();
    // The inner search finds the first "|after:", and the outer one looks for "|file:" from there
    // on. The mark left by the first opening therefore doesn't count. Without any "|after:" the
    // outer search starts at npos and fails as well.
    EXPECT_NE(caption.find("|file:", caption.find("|after:")), std::string::npos) << caption;
    EXPECT_TRUE(Messages().empty());
}

// Uses the same scripts and the same refresh as the test before, with just the argument of Open
// changed. A caption of exactly "Run" means that none of the three hooks added its mark.
TEST_P(ScriptTest, HooksStayQuietUnlessOpenedFromTheViewer) {
    CreateApplication(HourlyRecords(5));
    WriteApplication(kHookNotes);
    Open(false);
    select->Refresh(repository);
    EXPECT_EQ(select->RunCaption(), "Run");
}

// The answer is compared without regard to case: "skipread" and "SKIPREAD" leave the repository
// empty, while another word or an empty answer lets the records be read.
TEST_P(ScriptTest, SkipReadAnswerSkipsTheReading) {
    CreateApplication(HourlyRecords(5));
    for (const auto& [answer, skipped] : std::vector<std::pair<std::string, bool>>{
             {"skipread", true}, {"SKIPREAD", true}, {"read", false}, {"", false}}) {
        // The answer is pasted into both texts. VBScript returns a value by assigning it to the
        // function's own name, JScript by a return statement.
        WriteApplication({"Function JX_BeforeOpenView()\r\n  JX_BeforeOpenView = \"" + answer +
                              "\"\r\nEnd Function\r\n"
                              "Sub JX_AfterOpenView()\r\n  JXselect.RunCaption = \"after\"\r\nEnd Sub\r\n",
                          "// JScript\r\nfunction JX_BeforeOpenView() { return '" + answer +
                              "'; }\r\nfunction JX_AfterOpenView() { JXselect.RunCaption = 'after'; }\r\n"});
        Open(true);
        // A new repository for each round keeps records read in an earlier round from being
        // counted in this one.
        repository = std::make_shared<jxrep::JxRepository>();
        select->Refresh(repository);
        EXPECT_EQ(repository->RecordCount() == 0, skipped) << answer;
        EXPECT_EQ(select->RunCaption(), "after") << answer;  // the closing hook runs either way
    }
}

// A script procedure that changes records: record n gets text n of the table in Diameter (N 6.2)
// and is written again. Each record holds the number the language reads in its text; the one no
// field holds fails with an overflow and the procedure goes on.
TEST_P(ScriptTest, AProcedureGivesANumericFieldTheLanguagesNumberOfAText) {
    const size_t count = jxtest::kScriptNumberTexts.size();
    // One record for each text, so that every result can be read back from a record of its own.
    CreateApplication(HourlyRecords(static_cast<int>(count)));
    // On Error Resume Next lets the VBScript procedure go on after a failed assignment. The
    // JScript text gets the same effect from a try block around each assignment.
    std::string vbs = "Function Rewrite()\r\n  Dim errors\r\n  On Error Resume Next\r\n";
    std::string js = "// JScript\r\nfunction Rewrite() {\r\n  var errors = '';\r\n";
    for (size_t i = 0; i < count; ++i) {
        const std::string n = std::to_string(i + 1);
        // The text is put between the quotes unchanged, so a table entry must not hold a quote, a
        // backslash or a line break, which would alter the script itself.
        const std::string text = jxtest::kScriptNumberTexts[i].text;
        // The error number is noted straight after the assignment and then cleared, otherwise one
        // overflow would be noted again for the texts after it. PutRecord runs after a failure
        // too.
        vbs += "  JXfile.GetRecord " + n + "\r\n  JXfile.Value(3) = \"" + text + "\"\r\n" +
               "  errors = errors & Err.Number & \" \"\r\n  Err.Clear\r\n  JXfile.PutRecord " + n + "\r\n";
        // JScript accepts a call on the left of an assignment, which is how a property that takes
        // an argument is set from it.
        js += "  JXfile.GetRecord(" + n + ");\r\n  try { JXfile.Value(3) = '" + text +
              "'; errors += '0 '; } catch (e) { errors += e.number + ' '; }\r\n  JXfile.PutRecord(" + n +
              ");\r\n";
    }
    WriteApplication({vbs + "  Rewrite = errors\r\nEnd Function\r\n", js + "  return errors;\r\n}\r\n"});
    Open();

    std::string errors;
    // Builds the list the procedure should return, one number and a blank for each text. An
    // overflow between two readable texts gives "0 6 0 ", the same from both languages.
    for (const jxtest::ScriptNumberText& c : jxtest::kScriptNumberTexts) errors += c.overflow ? "6 " : "0 ";
    EXPECT_EQ(Run("Rewrite"), errors);
    // A separate JXaccess opens the file again, so the values compared are those PutRecord stored
    // and not ones still held by the engine.
    jxaccess::JXaccess a;
    a.OpenFile(vb::Variant(Base()));
    for (size_t i = 0; i < count; ++i) {
        const jxtest::ScriptNumberText& c = jxtest::kScriptNumberTexts[i];
        // Records count from 1 and the table from 0, so entry 0 is found in record 1.
        a.GetRecord(vb::Variant(static_cast<int32_t>(i + 1)));
        EXPECT_EQ(vb::Trim(vb::CStr(a.GetFieldText(3))), c.shown) << "[" << c.text << "]";
    }
    a.CloseFile();
}

// Lookup ignores case even for JScript, whose own names are case-sensitive. A name that no script
// defines gives an empty answer and no message, so a caller may ask for a hook without knowing
// whether it exists.
TEST_P(ScriptTest, ProceduresAreFoundWithoutRegardToCase) {
    CreateApplication(HourlyRecords(1));
    WriteApplication(
        {"Function JX_BeforeOpenView()\r\n  JX_BeforeOpenView = \"SKIPREAD\"\r\nEnd Function\r\n",
         "// JScript\r\nfunction JX_BeforeOpenView() { return 'SKIPREAD'; }\r\n"});
    Open();
    EXPECT_EQ(Run("jx_beforeopenview"), "SKIPREAD");
    EXPECT_EQ(Run("JX_NoSuchHook"), "");
    EXPECT_TRUE(Messages().empty());
}

TEST_P(ScriptTest, IncludesExpandRelativeAbsoluteAndCutCycles) {
    CreateApplication(HourlyRecords(1));
    const std::string extra = (temp / "lib/extra.jxx").string();
    // common.jxx includes the application script back: that cycle adds nothing.
    temp.Write("common.jxx", Pick({"Sub MENU_Common()\r\nEnd Sub\r\n$INCLUDE line1.jxx\r\n",
                                   "function MENU_Common() {}\r\n$INCLUDE line1.jxx\r\n"}));
    // The included files carry no language line of their own. The JScript application script names
    // the language on its first line, ahead of the includes.
    temp.Write("lib/extra.jxx", Pick({"Sub MENU_Extra()\r\nEnd Sub\r\n", "function MENU_Extra() {}\r\n"}));
    WriteApplication(
        {"$INCLUDE common.jxx\r\n$INCLUDE " + extra + "\r\nSub MENU_App()\r\nEnd Sub\r\n",
         "// JScript\r\n$INCLUDE common.jxx\r\n$INCLUDE " + extra + "\r\nfunction MENU_App() {}\r\n"});
    Open();
    // Each include is expanded where it stands, so the names come in the order common, extra,
    // application. MENU_App appears once although common.jxx includes the application script
    // again.
    EXPECT_EQ(Procedures(), (std::vector<std::string>{"MENU_Common", "MENU_Extra", "MENU_App"}));
    EXPECT_TRUE(Messages().empty());
}

// The JScript application text has no language line because the global script comes first and
// names the language for both.
TEST_P(ScriptTest, ScriptMenuListsGlobalThenApplicationProceduresAndRunsOne) {
    CreateApplication(HourlyRecords(1));
    WriteGlobal({"Sub MENU_Global()\r\nEnd Sub\r\n", "// JScript\r\nfunction MENU_Global() {}\r\n"});
    WriteApplication(
        {"Sub MENU_Report()\r\n  JXrep.Title = JXfile.Title & \"/\" & JXselect.RunCaption\r\nEnd Sub\r\n",
         "function MENU_Report() { JXrep.Title = JXfile.Title + '/' + JXselect.RunCaption; }\r\n"});
    Open();
    EXPECT_EQ(Procedures(), (std::vector<std::string>{"MENU_Global", "MENU_Report"}));
    auto menuRepository = std::make_shared<jxrep::JxRepository>();
    // The name is given in lower case and still finds MENU_Report. The title must land in the
    // repository passed here, not in the fixture's own.
    select->ExecuteScriptModule("menu_report", select, menuRepository);
    EXPECT_EQ(menuRepository->Title(), "Line 1/Run");
    // The viewer's menu reaches the same through the object's members.
    auto another = std::make_shared<jxrep::JxRepository>();
    // Calls the member by its name with Variant arguments. The second new repository starts
    // without the title, so the check below can't pass on the result of the direct call.
    com::CallMethod(*select, "ExecuteScriptModule",
                    {vb::Variant("MENU_Report"), vb::Variant(vb::ObjectPtr(select)),
                     vb::Variant(vb::ObjectPtr(another))});
    EXPECT_EQ(another->Title(), "Line 1/Run");
}

// The application's failing line, counted over the global script and the application script.
TEST_P(ScriptTest, RunTimeErrorReportsProcedureAndLineOfTheCombinedText) {
    CreateApplication(HourlyRecords(1));
    WriteGlobal({"' shared\r\nSub Helper()\r\nEnd Sub\r\n", "// JScript\r\nfunction Helper() {}\r\n\r\n"});
    const Code failing = {
        "Sub JX_AfterOpenView()\r\n  JXselect.RunCaption = \"x\"\r\n  JXselect.LoadView \"Missing\"\r\nEnd "
        "Sub\r\n",
        "function JX_AfterOpenView() {\r\n  JXselect.RunCaption = 'x';\r\n  "
        "JXselect.LoadView('Missing');\r\n}\r\n"};
    WriteApplication(failing);
    Open();
    // A procedure that fails gives an empty answer, and the error reaches the user as one message
    // box.
    EXPECT_EQ(Run("JX_AfterOpenView"), "");
    ASSERT_EQ(Messages().size(), 1u);
    // The report quotes the line as written, including its two leading blanks.
    const std::string failingLine = GetParam() == Language::VBScript ? "  JXselect.LoadView \"Missing\""
                                                                     : "  JXselect.LoadView('Missing');";
    EXPECT_EQ(
        Messages()[0].prompt,
        "Error -2147221503: Error - View 'Missing' not found!\r\n\r\nProcedure: JX_AfterOpenView\r\n\r\n"
        "Line 6: " +
            failingLine);
    EXPECT_EQ(Messages()[0].title, "JXSelect");
    EXPECT_EQ(Messages()[0].style, ui::vbOKOnly);
}

TEST_P(ScriptTest, SyntaxErrorIsReportedAsLoadingAndRunsNothing) {
    CreateApplication(HourlyRecords(1));
    WriteGlobal({"' shared\r\n", "// JScript\r\n"});
    WriteApplication({"Sub JX_AfterOpenView()\r\n  JXselect.RunCaption = \"ran\"\r\nEnd Sub\r\nIf Then\r\n",
                      "function JX_AfterOpenView() {\r\n  JXselect.RunCaption = 'ran';\r\n}\r\nif ) {\r\n"});
    Open();
    EXPECT_EQ(Run("JX_AfterOpenView"), "");
    // The assignment in the procedure stands before the faulty line, yet the caption is unchanged:
    // a text that doesn't compile runs none of its procedures.
    EXPECT_EQ(select->RunCaption(), "Run");
    ASSERT_EQ(Messages().size(), 1u);
    const std::string& prompt = Messages()[0].prompt;
    // Searching backwards from position 0 can match only at the start, so this checks the prefix.
    // The error's number and description are left out of the comparison; just the beginning and
    // the end are fixed.
    EXPECT_EQ(prompt.rfind("Error ", 0), 0u) << prompt;
    const std::string expectedEnd = "\r\n\r\nProcedure: Loading Script ...\r\n\r\nLine 5: " +
                                    std::string(GetParam() == Language::VBScript ? "If Then" : "if ) {");
    // Stops the test when the prompt is too short, since the unsigned subtraction below would wrap
    // round to a huge position.
    ASSERT_GE(prompt.size(), expectedEnd.size());
    EXPECT_EQ(prompt.substr(prompt.size() - expectedEnd.size()), expectedEnd);

    // The menu list then holds nothing, and the failure already shown is not shown again before
    // the next Initialize.
    ui::headless::Clear();
    EXPECT_TRUE(Procedures().empty());
    EXPECT_TRUE(Messages().empty());
}

// Without scripts a hook call gives an empty answer, and the list still holds its count, a single
// Integer 0. Callers can therefore read element 0 without checking for an empty list.
TEST_F(AppFixture, NoScriptsRunNothingAndListNothing) {
    CreateApplication(HourlyRecords(1));
    Open(true);
    auto repository = std::make_shared<jxrep::JxRepository>();
    EXPECT_EQ(RunScriptProcedure("JX_AfterOpenView", select, repository), "");
    const std::vector<vb::Variant> list = ListScriptProcedures();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Type(), vb::VarType::Integer);
    EXPECT_EQ(vb::CLng(list[0]), 0);
    EXPECT_TRUE(ui::headless::Log().empty());
}

TEST_F(AppFixture, ErrorWithoutALineShowsNoLine) {
    CreateApplication(HourlyRecords(1));
    // Hooks are called without arguments: a hook that wants one fails before any of its lines runs.
    files::WriteAllBytes(Base() + ".jxx", "Sub JX_AfterOpenView(a)\r\nEnd Sub\r\n");
    Open();
    EXPECT_EQ(RunScriptProcedure("JX_AfterOpenView", select, std::make_shared<jxrep::JxRepository>()), "");
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    const std::string& prompt = ui::headless::Log()[0].prompt;
    // Cuts off the error number and description before the first blank line, leaving the procedure
    // and line to compare. A prompt without that separator would make substr throw.
    EXPECT_EQ(prompt.substr(prompt.find("\r\n\r\n")),
              "\r\n\r\nProcedure: JX_AfterOpenView\r\n\r\nLine 0: No Line");
}

// VBScript allows Option Explicit only ahead of other statements. The application's text follows
// the global one, so its own Option Explicit would come after "Dim shared" and stop the combined
// text from compiling. The answer and the empty log show that it loads.
TEST_F(AppFixture, OptionExplicitOfTheApplicationYieldsToTheGlobalOne) {
    CreateApplication(HourlyRecords(1));
    temp.Write("system/JXscript.jxx", "Option Explicit\r\nDim shared\r\n");
    files::WriteAllBytes(
        Base() + ".jxx",
        "Option Explicit\r\nFunction JX_BeforeOpenView()\r\n  JX_BeforeOpenView = \"SKIPREAD\"\r\n"
        "End Function\r\n");
    Open();
    EXPECT_EQ(RunScriptProcedure("JX_BeforeOpenView", select, std::make_shared<jxrep::JxRepository>()),
              "SKIPREAD");
    EXPECT_TRUE(ui::headless::Log().empty());
}

// The word jscript is recognised inside a longer first comment and in lower case. The application
// script has no language line and calls a function of the global one, so "js" and "!" joined prove
// that both were loaded together as JScript.
TEST_F(AppFixture, GlobalScriptNamingJScriptSetsTheLanguageOfBoth) {
    CreateApplication(HourlyRecords(1));
    temp.Write("system/JXscript.jxx", "// helpers in jscript\r\nfunction Shared() { return 'js'; }\r\n");
    files::WriteAllBytes(Base() + ".jxx", "function JX_BeforeOpenView() { return Shared() + '!'; }\r\n");
    Open();
    EXPECT_EQ(RunScriptProcedure("JX_BeforeOpenView", select, std::make_shared<jxrep::JxRepository>()),
              "js!");
}

// The security script's answers.
struct SecurityCase {
    const char* name;
    // Letters set on the opened application: the levels that are under security.
    std::string secLevel;
    // Letters handed to CheckSecurity, in either case and any order.
    std::string asked;
    std::optional<Code> script;  // none: no security script
    bool allowed;
    // The user identification expected after the check. It is also set on refusal, to the blank
    // answer or to an empty text.
    std::string user;
    size_t messages;
};

// Answers "operator1" to any request, so an empty identification in a case using it shows that the
// hook wasn't asked.
const Code kAnswersOperator = {
    "Function JX_Security(request)\r\n  JX_Security = \"operator1\"\r\nEnd Function\r\n",
    "// JScript\r\nfunction JX_Security(request) { return 'operator1'; }\r\n"};

// The hook is asked when a requested letter is among the levels, or when nothing is requested but
// levels exist. Asking "AE" under "E" shares E and reaches the hook; asking "V" under "T" shares
// nothing and is allowed with an empty identification. Once asked, the hook must return something
// other than blanks. No script, no hook, no answer or an error all refuse, and the two error cases
// also show one message.
const std::vector<SecurityCase>& SecurityCases() {
    static const std::vector<SecurityCase> cases = {
        {"AskedLetterUnderSecurity", "T", "t", kAnswersOperator, true, "operator1", 0},
        {"LettersAskedTogetherInAnotherOrder", "TA", "AT", kAnswersOperator, true, "operator1", 0},
        {"OneOfTheAskedLettersUnderSecurity", "E", "AE", kAnswersOperator, true, "operator1", 0},
        {"LetterNotUnderSecuritySkipsTheHook", "T", "V", kAnswersOperator, true, "", 0},
        {"NothingAskedWithoutLevels", "", "", kAnswersOperator, true, "", 0},
        {"NothingAskedUnderAnyLevel", "T", "", kAnswersOperator, true, "operator1", 0},
        {"BlankAnswerRefuses", "T", "T",
         Code{"Function JX_Security(request)\r\n  JX_Security = \"   \"\r\nEnd Function\r\n",
              "// JScript\r\nfunction JX_Security(request) { return '   '; }\r\n"},
         false, "   ", 0},
        {"NoAnswerRefuses", "T", "T",
         Code{"Sub JX_Security(request)\r\nEnd Sub\r\n",
              "// JScript\r\nfunction JX_Security(request) {}\r\n"},
         false, "", 0},
        {"MissingScriptRefuses", "T", "T", std::nullopt, false, "", 0},
        {"ScriptWithoutTheHookRefuses", "T", "T",
         Code{"Function Other(request)\r\n  Other = \"operator1\"\r\nEnd Function\r\n",
              "// JScript\r\nfunction Other(request) { return 'operator1'; }\r\n"},
         false, "", 0},
        {"FailingHookRefuses", "T", "T",
         Code{"Function JX_Security(request)\r\n  JX_Security = \"operator1\"\r\n  Err.Raise 5000, \"sec\", "
              "\"refused\"\r\n"
              "End Function\r\n",
              "// JScript\r\nfunction JX_Security(request) {\r\n  var e = new Error('refused'); e.number = "
              "5000; throw e;\r\n}\r\n"},
         false, "", 1},
        // The hook compiles before the failing top-level line, but a script that failed to load answers
        // nothing.
        {"ScriptFailingToLoadRefuses", "T", "T",
         Code{kAnswersOperator.vbs + "Err.Raise 5001, \"sec\", \"broken\"\r\n",
              kAnswersOperator.js + "var e = new Error('broken'); e.number = 5001; throw e;\r\n"},
         false, "", 1},
    };
    return cases;
}

TEST_P(ScriptTest, SecurityCheckAsksTheHookAndTakesItsAnswer) {
    CreateApplication(HourlyRecords(1));
    for (const SecurityCase& c : SecurityCases()) {
        SCOPED_TRACE(c.name);
        // Removes the script of the round before, so the case without a script finds none.
        // Removing a file that isn't there is no error.
        std::filesystem::remove(temp / "system/jxsecure.jxx");
        if (c.script) WriteSecurity(*c.script);
        ui::headless::Clear();
        Open();
        select->JXaccess()->setSecLevel(c.secLevel);
        // No case expects "before", so a check that left the old identification in place would
        // fail.
        select->setUserIdentification("before");
        EXPECT_EQ(select->CheckSecurity(c.asked), c.allowed);
        EXPECT_EQ(select->UserIdentification(), c.user);
        EXPECT_EQ(Messages().size(), c.messages);
    }
}

TEST_P(ScriptTest, SecurityHookIsGivenTheLettersAndTheApplication) {
    CreateApplication(HourlyRecords(1));
    WriteSecurity({"Function JX_Security(request)\r\n  JX_Security = request\r\nEnd Function\r\n",
                   "// JScript\r\nfunction JX_Security(request) { return request; }\r\n"});
    Open();
    select->JXaccess()->setSecLevel("TV");
    EXPECT_TRUE(select->CheckSecurity("v"));
    // The request is the asked letters as typed, a comma and the file name. It starts with "v" and
    // not with the levels "TV".
    EXPECT_EQ(select->UserIdentification(), "v," + select->JXaccess()->Filename());
}

TEST_P(ScriptTest, SecurityScriptStaysLoadedUntilTheNextInitialize) {
    CreateApplication(HourlyRecords(1));
    // The counter lives in the script's own global variable, so loading the script again would
    // restart it at "call 1".
    const Code counting = {
        "Dim calls\r\nFunction JX_Security(request)\r\n  calls = calls + 1\r\n"
        "  JX_Security = \"call \" & calls\r\nEnd Function\r\n",
        "// JScript\r\nvar calls = 0;\r\nfunction JX_Security(request) { calls++; return 'call ' + calls; "
        "}\r\n"};
    WriteSecurity(counting);
    Open();
    select->JXaccess()->setSecLevel("T");
    select->CheckSecurity("T");
    select->CheckSecurity("T");
    EXPECT_EQ(select->UserIdentification(), "call 2");
    // A changed file counts only from the next Initialize on.
    std::filesystem::remove(temp / "system/jxsecure.jxx");
    // The file is gone, yet the loaded script still answers.
    EXPECT_TRUE(select->CheckSecurity("T"));
    select->Initialize();
    // Sets the level again for the newly initialized application. Without it the letter T wouldn't
    // be under security, and the check would be allowed without asking the hook.
    select->JXaccess()->setSecLevel("T");
    EXPECT_FALSE(select->CheckSecurity("T"));
}

TEST_P(ScriptTest, SecurityErrorReportWithholdsTheScriptLine) {
    CreateApplication(HourlyRecords(1));
    WriteSecurity(
        {"Function JX_Security(request)\r\n  Dim secret: secret = \"pw\"\r\n  Err.Raise 5000, \"sec\", "
         "\"refused\"\r\n"
         "End Function\r\n",
         "// JScript\r\nfunction JX_Security(request) {\r\n  var secret = 'pw'; var e = new "
         "Error('refused'); "
         "e.number = 5000; throw e;\r\n}\r\n"});
    Open();
    select->JXaccess()->setSecLevel("T");
    EXPECT_FALSE(select->CheckSecurity("T"));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].prompt, "Error 5000: refused\r\n\r\nProcedure: JX_Security\r\n\r\nLine 3");
}

}  // namespace
}  // namespace jxselect::testing
