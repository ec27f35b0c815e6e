/*
 * Drives FileCommands through its questions about names, overwriting, data and unsaved changes,
 * with a RecordingEngine that notes the calls in place of a real template save. Each test puts the
 * shared EditorState into a starting condition, queues the user's answers in the order the dialogs
 * will come, runs one command and then checks the dialog log, the engine's calls and the state.
 * The queue and the log belong to the process, so loops over several cases clear them on each turn
 * where counts matter.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/ui/Ui.h"
#include "setup/appl/FileCommands.h"
#include "setup/appl/tests/AppFixture.h"
#include "testing/TempFolder.h"

namespace jxappl {
namespace {

// Members are declared in the order they depend on each other: `commands` comes last because it
// takes the state, the engine and a callback that fills saveEnabled.
class FileCommandsTest : public ::testing::Test {
protected:
    FileCommandsTest() {
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
        // The title appears in the questions and as the suggested name of a new application.
        state.objJXaccess->setTitle("Line 7");
        folder = (temp / "apps").string() + "/";
        std::filesystem::create_directories(folder);
    }
    ~FileCommandsTest() override {
        ui::headless::Clear();
        ui::headless::SetQuiet(false);
    }

    // Copies of the logged dialogs of one kind, in the order shown; the size tells how often the
    // user was asked.
    std::vector<ui::Shown> Shown(const std::string& kind) const {
        std::vector<ui::Shown> shown;
        for (const ui::Shown& s : ui::headless::Log())
            if (s.kind == kind) shown.push_back(s);
        return shown;
    }
    void NewApplicationInFolder() {
        state.IsNewApplication = true;
        state.ApplicationFolder = folder;
        // Goes through the command instead of setting IsDirty, so saveEnabled gets an entry as
        // well.
        commands.SetDirty(true);
    }
    // An application opened from a file whose data file holds `records` records.
    void OpenApplication(const std::string& name, int records) {
        std::string base = folder + name;
        // A record length of 10 makes the count follow from the file size: 3 records are 30 bytes.
        temp.Write("apps/" + name + ".JXT", "[GENERAL]\r\nTITLE=Line 7\r\n[SYSTEM]\r\nRECORDLEN=10\r\n");
        // With 0 records no data file is written at all, so that case covers a missing file, not
        // an empty one.
        if (records > 0)
            temp.Write("apps/" + name + ".JXD", std::string(static_cast<size_t>(records) * 10, 'x'));
        // Both names are set alike, as after a load; Save As changes the first and can still tell
        // which file the data came from.
        state.ApplicationFile = state.LoadedApplicationFile = base + ".JXT";
        state.ApplicationFolder = folder;
        commands.SetDirty(true);
    }

    jxtest::TempFolder temp;
    std::string folder;
    EditorState state;
    test::RecordingEngine engine{state};
    std::vector<bool> saveEnabled;
    FileCommands commands{state, engine, [this](bool enabled) { saveEnabled.push_back(enabled); }};
};

// The callback gets each value passed, in order, so the button cannot lag behind the flag.
TEST_F(FileCommandsTest, SetDirtyFollowsSaveButton) {
    commands.SetDirty(true);
    commands.SetDirty(false);
    EXPECT_EQ(saveEnabled, (std::vector<bool>{true, false}));
    EXPECT_FALSE(state.IsDirty);
}

// Without a file name a plain save turns into Save As, with the title as suggested name. The
// answer "x" is saved as "x.JXT", without data, since a new application has no records to keep.
TEST_F(FileCommandsTest, SaveOnNewApplicationAsksForNameWithTitleAndFolder) {
    NewApplicationInFolder();
    ui::headless::QueueAnswer(ui::Answer::Text(folder + "x"));
    EXPECT_TRUE(commands.SaveApplication());
    std::vector<ui::Shown> dialogs = Shown("SaveFile");
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].prompt, "Line 7");
    EXPECT_EQ(dialogs[0].title, "Save Jexline File As...");
    EXPECT_EQ(dialogs[0].folder, folder);
    EXPECT_EQ(state.ApplicationFile, folder + "x.JXT");
    EXPECT_FALSE(state.IsDirty);
    EXPECT_FALSE(state.IsNewApplication);
    EXPECT_EQ(engine.calls, (std::vector<std::string>{"Write_JXT " + folder + "x.JXT"}));
    EXPECT_EQ(engine.writtenWithData, (std::vector<bool>{false}));
}

TEST_F(FileCommandsTest, ChosenNamesGetTheTemplateExtensionOnce) {
    struct Case {
        std::string chosen, saved;
    };
    // The extension is recognised in either case and then left as typed; "x.jx" does not have it
    // and becomes "x.jx.JXT".
    for (const Case& c :
         std::vector<Case>{{"x", "x.JXT"}, {"x.jxt", "x.jxt"}, {"x.JXT", "x.JXT"}, {"x.jx", "x.jx.JXT"}}) {
        // Repeated on each turn because a successful save ends the new-application state; the file
        // name it left is cleared next.
        NewApplicationInFolder();
        state.ApplicationFile.clear();
        ui::headless::QueueAnswer(ui::Answer::Text(folder + c.chosen));
        EXPECT_TRUE(commands.SaveApplicationAs());
        EXPECT_EQ(state.ApplicationFile, folder + c.saved) << c.chosen;
    }
}

// Names are compared without regard to case, so "LINE1.jxt" is the open file: no overwrite
// question comes and the spelling "line1.JXT" stays. For an opened application the dialog suggests
// its file name, not its title.
TEST_F(FileCommandsTest, SameNameAsksNothingAndKeepsLoadedFile) {
    OpenApplication("line1", 0);
    ui::headless::QueueAnswer(ui::Answer::Text(folder + "LINE1.jxt"));
    EXPECT_TRUE(commands.SaveApplicationAs());
    EXPECT_TRUE(Shown("MsgBox").empty());
    EXPECT_EQ(state.ApplicationFile, folder + "line1.JXT");
    EXPECT_EQ(Shown("SaveFile")[0].prompt, "line1");
}

// What cannot take the template is named with what is wrong before anything is asked or written;
// the dialog then comes again.
TEST_F(FileCommandsTest, ATargetThatCannotTakeTheTemplateIsNamedBeforeAnyQuestion) {
    // A pipe exists as a name but is no regular file, and opening one for writing can block until
    // a reader comes, so it must be turned down beforehand.
    ASSERT_EQ(mkfifo((folder + "pipe.JXT").c_str(), 0600), 0);
    std::filesystem::create_directories(folder + "dir.JXT");
    // A regular file used as a folder in the last case, "plain/LINE2".
    temp.Write("apps/plain", "a file");
    const struct {
        std::string chosen, said;
    } cases[] = {
        {folder + "pipe",
         folder + "pipe.JXT is a FIFO, not a file: nothing is read from it or written to it"},
        {folder + "dir",
         folder + "dir.JXT is a folder, not a file: nothing is read from it or written to it"},
        {folder + "none/LINE2",
         "File " + folder + "none/LINE2.JXT cannot be saved: its folder " + folder + "none/ does not exist"},
        {folder + "plain/LINE2",
         "File " + folder + "plain/LINE2.JXT cannot be saved: " + folder + "plain/ is a file, not a folder"},
    };
    for (const auto& c : cases) {
        ui::headless::Clear();
        engine.calls.clear();
        // Three records, so the question about keeping data would be due and would show in
        // engine.calls if the check of the target came too late.
        OpenApplication("line1", 3);
        // Three answers for three dialogs: the bad name, OK to the message, and a cancel of the
        // dialog that comes again, which ends the command.
        ui::headless::QueueAnswer(ui::Answer::Text(c.chosen));
        ui::headless::QueueAnswer(ui::Answer::Button(ui::vbOK));
        ui::headless::QueueAnswer(ui::Answer::Text(std::nullopt));
        EXPECT_FALSE(commands.SaveApplicationAs()) << c.chosen;
        const std::vector<ui::Shown> told = Shown("MsgBox");
        ASSERT_EQ(told.size(), 1u) << c.chosen;
        EXPECT_EQ(told[0].prompt, c.said);
        EXPECT_EQ(Shown("SaveFile").size(), 2u) << c.chosen;
        EXPECT_TRUE(engine.calls.empty()) << c.chosen;
        EXPECT_EQ(state.ApplicationFile, folder + "line1.JXT");
        EXPECT_TRUE(state.IsDirty);
    }
    // The refusals leave the disk alone: the folder is not replaced and the missing one is not
    // created.
    EXPECT_TRUE(std::filesystem::is_directory(folder + "dir.JXT"));
    EXPECT_FALSE(std::filesystem::exists(folder + "none"));
}

// A name of another application's temporary set (the editor's own "$<name>", a reorganise's
// "$TEMP$<name>", an export's "$JXE$<name>") is refused with the reason, and the dialog comes again.
TEST_F(FileCommandsTest, ANameOfAnotherApplicationsTemporarySetIsRefused) {
    // The second column is the name as the message gives it, without the template extension:
    // "$JXE$line1.jxt" is reported as "$JXE$line1".
    const struct Row {
        const char* chosen;
        const char* name;
    } rows[] = {{"$line1", "$line1"},
                {"$TEMP$line1", "$TEMP$line1"},
                {"$JXE$line1.jxt", "$JXE$line1"},
                {"$sort$line1", "$sort$line1"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.chosen);
        ui::headless::Clear();
        OpenApplication("line1", 0);
        ui::headless::QueueAnswer(ui::Answer::Text(folder + row.chosen));
        ui::headless::QueueAnswer(ui::Answer::Button(ui::vbOK));
        ui::headless::QueueAnswer(ui::Answer::Text(std::nullopt));
        EXPECT_FALSE(commands.SaveApplicationAs());
        const std::vector<ui::Shown> refusals = Shown("MsgBox");
        ASSERT_EQ(refusals.size(), 1u);
        EXPECT_EQ(refusals[0].prompt, std::string("The name ") + row.name +
                                          " is that of a temporary set of the application line1 and no name "
                                          "for an application: nothing is written to it");
        // The second dialog is the one cancelled by the empty answer; a count of 1 would mean the
        // refusal ended the command.
        EXPECT_EQ(Shown("SaveFile").size(), 2u);
        EXPECT_EQ(state.ApplicationFile, folder + "line1.JXT");
        EXPECT_TRUE(engine.calls.empty());
    }
}

// No to overwriting leads back to the dialog and does not cancel the command; only the cancel
// there ends it. File, folder and the dirty flag must then be as before.
TEST_F(FileCommandsTest, ExistingOtherFileNoThenCancelChangesNothing) {
    OpenApplication("line1", 0);
    temp.Write("apps/other.JXT", "[GENERAL]\r\n");
    ui::headless::QueueAnswer(ui::Answer::Text(folder + "other"));
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbNo));
    ui::headless::QueueAnswer(ui::Answer::Text(std::nullopt));
    EXPECT_FALSE(commands.SaveApplicationAs());
    std::vector<ui::Shown> questions = Shown("MsgBox");
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].title, "Save As");
    EXPECT_EQ(questions[0].prompt,
              "File " + folder +
                  "other.JXT already exists. Continuing will overwrite all data associated "
                  "with the existing template.\r\nDo you wish to overwrite?");
    EXPECT_EQ(Shown("SaveFile").size(), 2u);
    EXPECT_EQ(state.ApplicationFile, folder + "line1.JXT");
    EXPECT_EQ(state.ApplicationFolder, folder);
    EXPECT_TRUE(state.IsDirty);
    EXPECT_TRUE(engine.calls.empty());
}

// The question comes only when the original has records, and its answer decides whether the write
// includes data. In the last case keepData is true, but with no records nothing is asked and the
// write goes without data.
TEST_F(FileCommandsTest, RecordsDetectedAskWhetherToKeepData) {
    struct Case {
        int records;
        bool keep;
        std::vector<std::string> calls;
        bool withData;
    };
    const std::vector<Case> cases = {
        {3, false, {"dlgDataSave 3 Records were detected in original application"}, false},
        {3, true, {"dlgDataSave 3 Records were detected in original application"}, true},
        {0, true, {}, false},
    };
    for (const Case& c : cases) {
        engine.calls.clear();
        engine.writtenWithData.clear();
        engine.keepData = c.keep;
        // Gives each case its own source, "rec3", "rec3k" and "rec0k", so that no data file of an
        // earlier turn is counted.
        OpenApplication("rec" + std::to_string(c.records) + (c.keep ? "k" : ""), c.records);
        std::string old = state.ApplicationFile;
        ui::headless::QueueAnswer(ui::Answer::Text(folder + "copy" + std::to_string(c.records)));
        EXPECT_TRUE(commands.SaveApplicationAs());
        std::vector<std::string> expected = c.calls;
        // Appended last because the question has to come before the write.
        expected.push_back("Write_JXT " + folder + "copy" + std::to_string(c.records) + ".JXT");
        EXPECT_EQ(engine.calls, expected) << c.records;
        EXPECT_EQ(engine.writtenWithData, std::vector<bool>{c.withData}) << c.records;
    }
}

TEST_F(FileCommandsTest, FailedWriteKeepsDirtyAndErrorsAreReported) {
    OpenApplication("line1", 0);
    engine.writeSucceeds = false;
    EXPECT_FALSE(commands.SaveApplication());
    EXPECT_TRUE(state.IsDirty);
    // A plain save of an opened application writes its data without asking, even though this write
    // then fails.
    EXPECT_EQ(engine.writtenWithData, std::vector<bool>{true});

    engine.writeError = vb::Error(76, "", "Path not found");
    // The open file's own name, so no overwrite question comes and the only message box is the
    // error report.
    ui::headless::QueueAnswer(ui::Answer::Text(folder + "line1"));
    EXPECT_FALSE(commands.SaveApplicationAs());
    ASSERT_EQ(Shown("MsgBox").size(), 1u);
    // Number and description are joined without a space between them.
    EXPECT_EQ(Shown("MsgBox")[0].prompt, "internal Error: 76Path not found :  Please Restart Software");

    // The error for a cancel is swallowed: the command fails, but the number of message boxes
    // stays at 1 because the log was not cleared.
    engine.writeError = vb::Error(32755, "", "Cancel");
    ui::headless::QueueAnswer(ui::Answer::Text(folder + "line1"));
    EXPECT_FALSE(commands.SaveApplicationAs());
    EXPECT_EQ(Shown("MsgBox").size(), 1u);

    // The plain save reports an error of the save the same way and keeps the window going.
    engine.writeError = vb::Error(61, "", "Disk full");
    EXPECT_FALSE(commands.SaveApplication());
    ASSERT_EQ(Shown("MsgBox").size(), 2u);
    EXPECT_EQ(Shown("MsgBox")[1].prompt, "internal Error: 61Disk full :  Please Restart Software");
    EXPECT_TRUE(state.IsDirty);
}

// Cancel keeps the edits and stops; No goes on and clears the dirty flag; Yes goes on only if the
// save itself succeeds.
TEST_F(FileCommandsTest, AbandonQuestion) {
    struct Case {
        int answer;
        std::optional<std::string> saveAsName;  // the new application's dialog; nullopt cancels
        bool goesOn;
        bool dirtyAfter;
    };
    const std::vector<Case> cases = {
        {ui::vbCancel, std::nullopt, false, true},
        {ui::vbNo, std::nullopt, true, false},
        {ui::vbYes, std::nullopt, false, true},  // a cancelled save stops New
        {ui::vbYes, std::string("saved"), true, false},
    };
    for (const Case& c : cases) {
        ui::headless::Clear();
        NewApplicationInFolder();
        ui::headless::QueueAnswer(ui::Answer::Button(c.answer));
        // Only Yes leads to the file dialog, so only then is an answer queued for it; an empty one
        // cancels.
        if (c.answer == ui::vbYes)
            ui::headless::QueueAnswer(ui::Answer::Text(c.saveAsName ? folder + *c.saveAsName : c.saveAsName));
        EXPECT_EQ(commands.ConfirmAbandon(), c.goesOn) << c.answer;
        EXPECT_EQ(state.IsDirty, c.dirtyAfter) << c.answer;
        EXPECT_EQ(Shown("MsgBox")[0].title, "JXSETUP - Abandon Changes?");
        EXPECT_EQ(Shown("MsgBox")[0].prompt, "Do you wish to save changes to Line 7?");
    }
}

// Closing needs each stage to agree. After Yes the current page must let go first and the write
// must succeed next; either refusal keeps the window open and the edits dirty. No closes without
// either stage.
TEST_F(FileCommandsTest, CloseQuestion) {
    struct Case {
        int answer;
        bool pageLeaves;
        bool writes;
        bool closes;
    };
    const std::vector<Case> cases = {
        {ui::vbCancel, true, true, false}, {ui::vbNo, true, true, true},  {ui::vbYes, false, true, false},
        {ui::vbYes, true, false, false},   {ui::vbYes, true, true, true},
    };
    for (const Case& c : cases) {
        ui::headless::Clear();
        OpenApplication("line1", 0);
        engine.writeSucceeds = c.writes;
        ui::headless::QueueAnswer(ui::Answer::Button(c.answer));
        int leaves = 0;
        EXPECT_EQ(commands.ConfirmClose([&] {
            ++leaves;
            return c.pageLeaves;
        }),
                  c.closes)
            << c.answer;
        // The page is asked exactly once after Yes and not at all after Cancel or No.
        EXPECT_EQ(leaves, c.answer == ui::vbYes ? 1 : 0);
        EXPECT_EQ(Shown("MsgBox")[0].title, "JXSETUP - Save Changes?");
        if (!c.closes) {
            EXPECT_TRUE(state.IsDirty);
        }
    }
    commands.SetDirty(false);
    ui::headless::Clear();
    // With nothing to save the callback's refusal has no effect: the window closes without a
    // question.
    EXPECT_TRUE(commands.ConfirmClose([] { return false; }));
    EXPECT_TRUE(Shown("MsgBox").empty());
}

}  // namespace
}  // namespace jxappl
