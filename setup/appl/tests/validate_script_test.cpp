/*
 * Covers what happens around saving an application: the checks before the file is written, the
 * script stored beside it, and the dialog shown when a save fails. PostValidate works on the
 * variable array in the shared state, reports through message boxes and leaves the number of the
 * offending variable in InvalidVar, which the save then uses to show that variable. The script
 * tests pass text between the window's script box and files in a temporary folder. The failure
 * form is built from a fake lock service, and its Save As is driven by queued answers.
 */
#include "platform/fs/File.h"
#include "platform/script/ScriptFiles.h"
#include "setup/appl/PostValidate.h"
#include "setup/appl/SaveFailForm.h"
#include "setup/appl/ScriptFile.h"
#include "setup/appl/tests/SaveFixture.h"

namespace jxappl::test {
namespace {

class PostValidateTest : public SaveFixture {
protected:
    // Rebuilds the array with an empty slot 0, so that an index equals the variable's number in
    // messages and in InvalidVar. Both folders point at the temporary one, where the popup
    // templates are written.
    void Variables(const std::vector<std::pair<std::string, std::string>>& kinds) {
        state.arrVariables = {nullptr};
        for (const auto& [name, type] : kinds) {
            auto field = std::make_shared<jxaccess::Field>();
            field->setName(name);
            field->setFieldType(type);
            state.arrVariables.push_back(field);
        }
        state.ApplicationFolder = state.PopupFolder = folder;
    }
    // Joins title and prompt with "|" so that one comparison checks both, along with the number
    // and order of the boxes.
    std::vector<std::string> Messages() const {
        std::vector<std::string> shown;
        for (const ui::Shown& s : ui::headless::Log()) shown.push_back(s.title + "|" + s.prompt);
        return shown;
    }
};

TEST_F(PostValidateTest, NamesMustDifferIgnoringCaseButNotBlanks) {
    // "SPEED" at position 5 clashes with "Speed" at 2, and the later of the two is reported.
    // "Speed " with a trailing blank counts as a different name and passes.
    const struct {
        std::vector<std::pair<std::string, std::string>> kinds;
        bool valid;
        int16_t invalid;
    } cases[] = {
        {{{"Date", "T"}, {"Speed", "N"}, {"A", "N"}, {"B", "N"}, {"SPEED", "N"}}, false, 5},
        {{{"Date", "T"}, {"Speed", "N"}, {"Speed ", "N"}}, true, 0},
    };
    for (const auto& c : cases) {
        ui::headless::Clear();
        Variables(c.kinds);
        // InvalidVar is reset so that a number left by the previous row cannot satisfy the check.
        state.InvalidVar = 0;
        EXPECT_EQ(PostValidate(state), c.valid);
        EXPECT_EQ(state.InvalidVar, c.invalid);
        EXPECT_EQ(Messages().size(), c.valid ? 0u : 1u);
    }
    EXPECT_EQ(Messages(), std::vector<std::string>{});
}

TEST_F(PostValidateTest, PopupTemplateCountsLimitKeyAndData) {
    // Title, 3 levels, their lines, 4 data fields.
    temp.Write("apps/PARTS.ypt", "Parts\r\n3\r\nL1\r\nL2\r\nL3\r\n4\r\n");
    // This template announces three levels but ends after the first, so even key 1 with data 1
    // must be refused.
    temp.Write("apps/SHORT.ypt", "Short\r\n3\r\nL1\r\n");
    // PARTS has 3 levels and 4 data fields, so key 3 with data 4 is the highest pair accepted; key
    // 4 or data 5 is one too many. A full path inside the application folder is shortened to the
    // bare name. With no popup named, the numbers are not checked, so 9 and 9 pass.
    const struct {
        std::string popup;
        int16_t keyId, compData;
        bool valid;
        std::string stored;
    } cases[] = {
        {"PARTS", 3, 4, true, "PARTS"},
        {"PARTS", 4, 1, false, "PARTS"},
        {"PARTS", 1, 5, false, "PARTS"},
        {folder + "PARTS.ypt", 1, 1, true, "PARTS"},
        {"", 9, 9, true, ""},
        {"SHORT", 1, 1, false, "SHORT"},
    };
    for (const auto& c : cases) {
        ui::headless::Clear();
        Variables(
            {{"Date", "T"}, {"Time", "T"}, {"A", "N"}, {"B", "N"}, {"C", "N"}, {"D", "N"}, {"Part", "P"}});
        Variable(7).setPopup(c.popup);
        Variable(7).setKeyID(c.keyId);
        Variable(7).setCompData(c.compData);
        EXPECT_EQ(PostValidate(state), c.valid) << c.popup << " " << c.keyId << " " << c.compData;
        EXPECT_EQ(Variable(7).Popup(), c.stored);
        if (!c.valid) {
            EXPECT_EQ(
                Messages(),
                (std::vector<std::string>{"Invalid Popup Data|Variable V7 has invalid Popup Information."}));
            EXPECT_EQ(state.InvalidVar, 7);
        }
    }
    // Just ApplicationFolder changes here; PopupFolder still names the temporary folder holding
    // PARTS.ypt. The stored path is cut against the first, while the template can still be found
    // through the second. Key and data are still 1 and 1 from the last row.
    state.ApplicationFolder = "C:\\Apps\\";
    Variable(7).setPopup("C:\\Apps\\PARTS.ypt");
    EXPECT_TRUE(PostValidate(state));
    EXPECT_EQ(Variable(7).Popup(), "PARTS");
}

TEST_F(PostValidateTest, GeneratedNamesAskInTurn) {
    Variables({{"Date", "T"}, {"NewVariable1", "N"}, {"newvariable3", "N"}, {"NewVariable2", "N"}});
    // Yes on V2 lets the check go on, and No on V4 ends it with InvalidVar at 4. V3 raises no
    // question because "newvariable3" differs in case from the generated form, so two answers are
    // enough.
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbYes));
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbNo));
    EXPECT_FALSE(PostValidate(state));
    EXPECT_EQ(state.InvalidVar, 4);
    EXPECT_EQ(
        Messages(),
        (std::vector<std::string>{
            "Variable not named|Variable V2 has not been named. Do you Wish to Save Changes anyways?",
            "Variable not named|Variable V4 has not been named. Do you Wish to Save Changes anyways?"}));
}

TEST_F(PostValidateTest, RefusedSaveShowsTheVariableOnTheVariableView) {
    engine.Create_New_JXT();
    state.ApplicationFolder = folder;
    state.ApplicationFile = folder + "LINE1.JXT";
    Variable(2).setName("DATE");
    // The window starts on another page, so the switch to the variable page must come from the
    // refused save.
    window.page = kScriptPage;
    EXPECT_FALSE(engine.Write_JXT(state.ApplicationFile));
    EXPECT_EQ(window.page, kVariablePage);
    // Rows count from 0 and variables from 1, so variable 2 is selected as row 1.
    EXPECT_EQ(pages.rows, std::vector<int>{1});
    EXPECT_EQ(pages.displayed, std::vector<int>{2});
    // The check runs before anything is written, so a refused save leaves no file behind.
    EXPECT_TRUE(FolderFiles(temp / "apps").empty());
}

TEST_F(PostValidateTest, CopyFieldCarriesEveryProperty) {
    jxaccess::Field source, target;
    source.setName("Width");
    source.setUSL(4.5);
    source.setVariableNo(7);
    source.setPos(12);
    Copy_JX_Field(*state.objJXaccess, source, target);
    // Walking the property table means a property added to it is compared here without changing
    // the test.
    for (const auto& p : jxaccess::Field::Properties())
        EXPECT_TRUE(p.get(target).storage() == p.get(source).storage()) << p.name;
    // Source and target may be the same object; the copy must not clear values before reading
    // them.
    Copy_JX_Field(*state.objJXaccess, target, target);
    EXPECT_EQ(target.Name(), "Width");
}

class ScriptFileTest : public SaveFixture {};

TEST_F(ScriptFileTest, WrittenScriptEndsWithLineEndAndBlankOnesAreNotStored) {
    state.ApplicationFolder = folder;
    // The rows share one target and their order matters: the first two create the file, so the
    // blank box in the third must also remove it. A missing line end is added once, and an
    // existing one is not doubled.
    const struct {
        std::string box;
        std::optional<std::string> stored;
    } cases[] = {{"abc", "abc\r\n"}, {"abc\r\n", "abc\r\n"}, {"   ", std::nullopt}, {"", std::nullopt}};
    for (const auto& c : cases) {
        window.script = c.box;
        WriteScript(state, window, folder + "LINE1.JXT");
        const std::string target = folder + "$LINE1.jxx";
        ASSERT_EQ(files::exists(target), c.stored.has_value()) << c.box;
        if (c.stored) {
            EXPECT_EQ(files::ReadAllBytes(target), *c.stored);
            EXPECT_EQ(script::ReadScriptFile(target), *c.stored);
        }
    }
}

TEST_F(ScriptFileTest, DefaultScriptIsAppendedOnlyToASavedApplication) {
    temp.Write("system/jxscript.sys", "Sub JX_Initialize()\r\nEnd Sub\r\n");
    state.ApplicationFolder = folder;
    window.script = "X";
    // Without an ApplicationFile the call leaves both the text and the dirty flag alone.
    AppendDefaultScript(state, window);
    EXPECT_EQ(window.script, "X");
    EXPECT_FALSE(window.dirty);
    EXPECT_FALSE(state.LoadingScript);

    state.ApplicationFile = folder + "LINE1.JXT";
    AppendDefaultScript(state, window);
    // A line end separates the existing "X" from the added script; the empty box below gets none
    // in front.
    EXPECT_EQ(window.script, "X\r\nSub JX_Initialize()\r\nEnd Sub\r\n");
    EXPECT_TRUE(window.dirty);
    window.script.clear();
    AppendDefaultScript(state, window);
    EXPECT_EQ(window.script, "Sub JX_Initialize()\r\nEnd Sub\r\n");

    std::filesystem::remove(temp / "system" / "jxscript.sys");
    AppendDefaultScript(state, window);
    EXPECT_EQ(
        ui::headless::Log().back().prompt,
        "Default Script File was not found. Please contact Technical Support for Help or Reinstall Jexline");
    // LoadingScript must be down again even when the default script is missing, not just after a
    // successful append.
    EXPECT_FALSE(state.LoadingScript);
    // The length of 5 keeps the null and the bytes behind it in the string; without it the literal
    // would already end at "ab" and prove nothing.
    EXPECT_EQ(TrimAtNull(std::string("ab\0cd", 5)), "ab");
}

// Replies straight from its public fields, so a test can change the lock situation between two
// calls. The error text contains the code passed in, which lets a row such as "system text 5" show
// that the right code was looked up.
class FakeLocks : public FileLockService {
public:
    bool IsFileOpen(const std::string&) override { return open; }
    int32_t GetFileLockInfo(const std::string&) override { return code; }
    std::string GetExtendedError(int32_t c) override { return "system text " + std::to_string(c); }
    std::vector<LockUser> LockUsers() override { return users; }
    bool open = true;
    int32_t code = 0;
    std::vector<LockUser> users;
};

TEST(SaveFailFormTest, ThreeFormsAndTheSelfClosingOne) {
    FakeLocks locks;
    locks.code = 5;
    SaveFailForm form = BuildSaveFailForm("C:\\apps\\LINE4.JXT", &locks, 1, "");
    EXPECT_EQ(form.HeightTwips, 5000);
    EXPECT_EQ(form.Columns, std::vector<std::string>{"Error Information"});
    EXPECT_EQ(form.Rows, (std::vector<std::vector<std::string>>{{"system text 5"}}));
    EXPECT_TRUE(
        form.Message.starts_with("Access has been denied to the application's (C:\\apps\\LINE4.JXT) data"));

    // With no error code, the users holding the file fill the list instead, in two columns.
    locks.code = 0;
    locks.users = {{"ann", "PC1"}, {"bob", "PC2"}};
    form = BuildSaveFailForm("C:\\apps\\LINE4.JXT", &locks, 1, "");
    EXPECT_EQ(form.Columns, (std::vector<std::string>{"USER", "Computer"}));
    EXPECT_EQ(form.Rows, (std::vector<std::vector<std::string>>{{"ann", "on PC1"}, {"bob", "on PC2"}}));
    EXPECT_EQ(form.HeightTwips, 5000);

    // With neither code nor users there is nothing to list, and the form shrinks from 5000 to
    // 3400.
    locks.users.clear();
    form = BuildSaveFailForm("C:\\apps\\LINE4.JXT", &locks, 1, "");
    EXPECT_FALSE(form.ShowsList);
    EXPECT_EQ(form.HeightTwips, 3400);
    EXPECT_TRUE(form.Message.starts_with("The application 's (C:\\apps\\LINE4.JXT) data file"));
    EXPECT_FALSE(BuildSaveFailForm("x", nullptr, 1, "").ClosesItself);

    // The file is no longer locked. With 1 as third argument the form closes itself; with 2 it
    // stays open and lists the error text it was given.
    locks.open = false;
    EXPECT_TRUE(BuildSaveFailForm("x", &locks, 1, "Permission denied").ClosesItself);
    form = BuildSaveFailForm("x", &locks, 2, "Permission denied");
    EXPECT_FALSE(form.ClosesItself);
    EXPECT_EQ(form.Rows, (std::vector<std::vector<std::string>>{{"Permission denied"}}));
}

TEST_F(ScriptFileTest, SaveAsOfTheFailureDialogTakesTheFullPath) {
    temp.Write("apps/TAKEN.JXT", "x");
    state.ApplicationFile = folder + "LINE1.JXT";
    // "TAKEN" has no extension, so it becomes TAKEN.JXT, which exists. Answering No to overwriting
    // brings the file dialog back, and the third answer ends the loop. "fresh.jxt" keeps its own
    // extension as typed.
    ui::headless::QueueAnswer(ui::Answer::Text(folder + "TAKEN"));
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbNo));
    ui::headless::QueueAnswer(ui::Answer::Text(folder + "fresh.jxt"));
    ASSERT_TRUE(SaveFailSaveAs(state, 0));
    EXPECT_EQ(state.ApplicationFile, folder + "fresh.jxt");
    EXPECT_EQ(state.ApplicationFolder, folder);
    std::vector<std::string> questions;
    // File dialogs are logged too, so the list is narrowed to message boxes.
    for (const ui::Shown& s : ui::headless::Log())
        if (s.kind == "MsgBox") questions.push_back(s.title + "|" + s.prompt);
    EXPECT_EQ(questions,
              (std::vector<std::string>{"Save As|File " + folder +
                                        "TAKEN.JXT already exists. \r\nDo you wish to overwrite?"}));
    ui::headless::QueueAnswer(ui::Answer::Text(std::nullopt));
    EXPECT_FALSE(SaveFailSaveAs(state, 0));
}

// A folder chosen in the failure dialog's Save As is named before any question, and the dialog
// comes again.
TEST_F(ScriptFileTest, SaveAsOfTheFailureDialogRefusesAFolderByName) {
    // The folder bears the extension on purpose: the typed "dir" is completed to dir.JXT before it
    // is looked up.
    std::filesystem::create_directories(folder + "dir.JXT");
    state.ApplicationFile = folder + "LINE1.JXT";
    ui::headless::QueueAnswer(ui::Answer::Text(folder + "dir"));
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbOK));
    ui::headless::QueueAnswer(ui::Answer::Text(std::nullopt));
    EXPECT_FALSE(SaveFailSaveAs(state, 0));
    std::vector<std::string> told;
    for (const ui::Shown& s : ui::headless::Log())
        if (s.kind == "MsgBox") told.push_back(s.prompt);
    EXPECT_EQ(told,
              (std::vector<std::string>{folder + "dir.JXT is a folder, not a file: nothing is read from "
                                                 "it or written to it"}));
    // Cancelling after the refusal leaves the application's file name as it was.
    EXPECT_EQ(state.ApplicationFile, folder + "LINE1.JXT");
}

}  // namespace
}  // namespace jxappl::test
