/*
 * Runs saves of an application through the editor's state and compares what ends up on disk with
 * what stays in memory. A typical test creates the LINE1 set in a temporary folder, loads it,
 * edits `state` or `window`, saves, and then compares folder snapshots and records read back.
 * Failures come from a file step hook, where an errno such as EACCES refuses a chosen step and 0
 * lets it go on, while the test window supplies the answers to the failure dialog. Names starting
 * with `$` belong to temporary sets: a completed save leaves none behind, and a refused one must
 * leave the application's own files as they were.
 */
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "engine/Leftovers.h"
#include "engine/RewriteLocks.h"
#include "platform/fs/File.h"
#include "platform/script/ScriptFiles.h"
#include "setup/appl/SaveCommit.h"
#include "setup/appl/tests/SaveFixture.h"
#include "testing/ForkedProcess.h"

namespace jxappl::test {
namespace {

// The cast to unsigned char matters: `toupper` is undefined for negative values, which a plain
// `char` above 127 can hold.
std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Sorts again after the case change because the map's order belongs to the original spelling: "B"
// comes before "a" there, but "A" before "B" here. The result compares equal whatever case the
// save gave its extensions.
std::vector<std::string> UpperNames(const std::map<std::string, std::string>& files) {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : files) names.push_back(Upper(name));
    std::sort(names.begin(), names.end());
    return names;
}

class SaveTest : public SaveFixture {};

TEST_F(SaveTest, FirstSaveOfANewApplicationWritesTheSetThenCommitsIt) {
    engine.Create_New_JXT();
    EXPECT_TRUE(state.IsNewApplication);
    EXPECT_TRUE(window.dirty);
    ASSERT_EQ(UBound(state.arrVariables), 2);
    EXPECT_EQ(Variable(2).Name(), "Time");
    EXPECT_EQ(Variable(2).Length(), 8);

    state.ApplicationFolder = folder;
    state.ApplicationFile = folder + "LINE1.JXT";
    // Filled from inside the save, since the temporary set exists just between its writing and the
    // commit and cannot be seen from outside.
    std::vector<std::string> beforeCommit;
    // The commit's first step forces the new files to disk: the temporary set is whole by then.
    files::SetFileStepHookForTesting([&](files::FileStep step, const std::string& path) {
        // The `empty()` test keeps the first snapshot, so later flushes in the same commit cannot
        // replace it with a half-moved folder.
        if (step == files::FileStep::Flush && beforeCommit.empty() &&
            files::FileNameOf(path).starts_with("$"))
            beforeCommit = UpperNames(FolderFiles(temp / "apps"));
        return 0;
    });
    state.SaveDataWithTemplate = false;
    ASSERT_TRUE(engine.Write_JXT(state.ApplicationFile));
    // Beside them, the marks of the editor's sets and the lock of the application being made, which
    // go with the save.
    EXPECT_EQ(beforeCommit, (std::vector<std::string>{"$LINE1.JXD", "$LINE1.JXI", "$LINE1.JXO", "$LINE1.JXT",
                                                      "$SORT$LINE1.JXO", "LINE1.JXK"}));
    // The temporary set had a JXD, yet none remains here: with `SaveDataWithTemplate` off, a first
    // save ends with the template and the index.
    EXPECT_EQ(UpperNames(FolderFiles(temp / "apps")), (std::vector<std::string>{"LINE1.JXI", "LINE1.JXT"}));
    EXPECT_EQ(state.LoadedApplicationFile, state.ApplicationFile);
    // The busy state is switched on once and off once, so the window is not left busy when the
    // save returns.
    EXPECT_EQ(window.busy, (std::vector<bool>{true, false}));
}

// A new application has no previous folder: its references are kept as they name their files, a
// relative one inside the folder it is saved to, an absolute one unchanged.
TEST_F(SaveTest, FirstSaveOfANewApplicationKeepsItsReferencesInsideItsFolder) {
    engine.Create_New_JXT();
    state.objJXaccess->setLogFile(folder + "trail.log");
    state.objJXaccess->setHelpFile("line.hlp");
    Variable(2).setInputFile(folder + "in.txt");
    state.ApplicationFolder = folder;
    state.ApplicationFile = folder + "LINE1.JXT";
    state.SaveDataWithTemplate = false;
    ASSERT_TRUE(engine.Write_JXT(state.ApplicationFile));
    // Reads the template back through a second object, so the checks see the stored values and not
    // those still held in `state`.
    jxaccess::JXaccess saved;
    saved.OpenFile(vb::Variant(state.ApplicationFile));
    EXPECT_EQ(saved.LogFile(), folder + "trail.log");
    EXPECT_EQ(saved.HelpFile(), folder + "line.hlp");
    EXPECT_EQ(saved.Fields()->Item(vb::Variant(2))->InputFile(), folder + "in.txt");
}

// An edit of the title changes no field, so data and index must come through unconverted.
// Comparing bytes and not just records would also reveal a needless rewrite of the data.
TEST_F(SaveTest, PlainSaveKeepsDataAndIndexByteForByte) {
    CreateLine1(kThreeRows);
    Open();
    ASSERT_EQ(UBound(state.arrVariables), 5);
    const auto before = FolderFiles(temp / "apps");
    state.objJXaccess->setTitle("Line One");
    ASSERT_TRUE(Save());
    const auto after = FolderFiles(temp / "apps");
    EXPECT_EQ(after.at("LINE1.JXD"), before.at("LINE1.JXD"));
    EXPECT_EQ(after.at("LINE1.JXI"), before.at("LINE1.JXI"));
    EXPECT_TRUE(DollarFiles(temp / "apps").empty());
    // 5.003 is the version before any structure step, so this shows that none was taken. The
    // tolerance is needed because 5.003 has no exact binary form.
    EXPECT_NEAR(state.objJXaccess->Version(), 5.003, 1e-9);
    EXPECT_EQ(state.objJXaccess->Title(), "Line One");
    EXPECT_EQ(Records(folder + "line1.jxt").size(), 3u);
}

// Swapping variables 3 and 4 changes the record layout, so the save has to convert the data and
// raise the version from 5.003 to 5.004.
TEST_F(SaveTest, MovedVariablesStepTheVersionAndKeepTheirValues) {
    CreateLine1(kThreeRows);
    Open();
    MoveVariable(3, 4);
    ASSERT_TRUE(Save());
    EXPECT_NEAR(state.objJXaccess->Version(), 5.004, 1e-9);
    // A completed save clears the flag; left set, it would mark the next plain save as a structure
    // change too.
    EXPECT_FALSE(state.StructureChanged);
    EXPECT_EQ(Variable(3).Name(), "B");
    EXPECT_EQ(Variable(3).VariableNo(), 3);
    const auto rows = Records(folder + "line1.jxt");
    ASSERT_EQ(rows.size(), 3u);
    // Row columns count from 0, so column 2 is variable 3. Record 1 held A=1.5 and B=2.5; with B
    // now third, 2.5 is expected here and 1.5 in the next column.
    EXPECT_EQ(rows[0][2], "2.5");
    EXPECT_EQ(rows[0][3], "1.5");
    EXPECT_EQ(rows[0][4], "first");
    EXPECT_TRUE(DollarFiles(temp / "apps").empty());
}

// A number is stored as its text and, after it, its binary value: a conversion keeps both of a
// variable whose definition stayed, in every record.
TEST_F(SaveTest, MovedNumbersKeepTheirBinaryValues) {
    CreateLine1(kThreeRows);
    Open();
    MoveVariable(3, 4);
    ASSERT_TRUE(Save());
    jxaccess::JXaccess a;
    a.OpenFile(vb::Variant(folder + "line1.jxt"));
    // One row per record, with A in column 0 and B in column 1, regardless of the order the fields
    // have after the move.
    const double expected[][2] = {{1.5, 2.5}, {3, 4}, {-1.25, 0}};
    for (int32_t r = 1; r <= 3; ++r) {
        a.GetRecord(vb::Variant(r));
        for (int16_t f : {3, 4}) {
            const jxaccess::FieldLayoutEntry& field = a.Layout().at(static_cast<size_t>(f));
            double stored = 0;
            // `Pos` counts from 1, hence the `- 1`, and the double starts directly after the text.
            // With a Pos of 17 and a Length of 8, the text takes offsets 16 to 23 and the double
            // starts at 24. `memcpy` is used because that offset need not be aligned for a double.
            std::memcpy(&stored, a.RecBuffer().data() + field.Pos - 1 + field.Length, sizeof stored);
            // Picks the column by field name because the move changed the positions: field 3 is
            // now B, so record 1 expects 2.5 there.
            const int variable = a.Fields()->Item(f)->Name() == "A" ? 0 : 1;
            // Exact comparison is right here, as each expected value has an exact binary form and
            // the conversion has to carry the bytes over without going through the text.
            EXPECT_EQ(stored, expected[r - 1][variable]) << "record " << r << " field " << f;
        }
    }
}

// The type and length are changed directly on the variable, without `MoveVariable`. The save has
// to notice the difference itself and convert the records, while the version stays at 5.003.
TEST_F(SaveTest, TypeChangeFoundAtTheLayoutCheckConvertsWithoutVersionStep) {
    CreateLine1(kThreeRows);
    Open();
    Variable(5).setFieldType("N");
    Variable(5).setLength(6);
    ASSERT_TRUE(Save());
    EXPECT_NEAR(state.objJXaccess->Version(), 5.003, 1e-9);
    const auto rows = Records(folder + "line1.jxt");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][4], "-");  // "first" is no number
    EXPECT_EQ(rows[0][2], "1.5");
}

// References that point into the old folder follow the application to the new one, while a path
// elsewhere, such as D:\Other, stays as it is. Data, index and attribute file are copied byte for
// byte, and the source set must remain untouched.
TEST_F(SaveTest, SaveAsElsewhereRebasesReferencesAndCopiesTheData) {
    CreateLine1(kThreeRows, 3);
    Open();
    Variable(3).setInputFile(folder + "in.txt");
    Variable(4).setOutputFile("D:\\Other\\out.txt");
    state.objJXaccess->setLogFile(folder + "trail.log");
    state.objJXaccess->setHelpFile(folder + "line.hlp");
    const auto before = FolderFiles(temp / "apps");
    std::filesystem::create_directories(temp / "new");
    // The trailing slash is needed because paths are built by plain concatenation of folder and
    // file name.
    const std::string newFolder = (temp / "new").string() + "/";
    // The old path must be stored before `ApplicationFile` is overwritten: a difference between
    // the two is what makes the next save a Save As with a source to copy from.
    state.LoadedApplicationFile = state.ApplicationFile;
    state.ApplicationFile = newFolder + "LINE2.JXT";
    state.ApplicationFolder = newFolder;
    ASSERT_TRUE(Save());
    EXPECT_EQ(Variable(3).InputFile(), newFolder + "in.txt");
    EXPECT_EQ(Variable(4).OutputFile(), "D:\\Other\\out.txt");
    EXPECT_EQ(state.objJXaccess->LogFile(), newFolder + "trail.log");
    EXPECT_EQ(state.objJXaccess->HelpFile(), newFolder + "line.hlp");
    const auto copied = FolderFiles(temp / "new");
    // The copies carry the chosen base name with lower-case extensions, and the map lookup is
    // case-sensitive, so the spelling counts here.
    EXPECT_EQ(copied.at("LINE2.jxd"), before.at("LINE1.JXD"));
    EXPECT_EQ(copied.at("LINE2.jxi"), before.at("LINE1.JXI"));
    EXPECT_EQ(copied.at("LINE2.jxa"), before.at("LINE1.JXA"));
    EXPECT_EQ(FolderFiles(temp / "apps"), before);
    EXPECT_TRUE(DollarFiles(temp / "new").empty());
}

// A Save As onto the same application named through a linked folder holds its lock once: it saves
// at once, and the records stay.
TEST_F(SaveTest, SaveAsOntoTheSameApplicationThroughALinkedFolderSavesAtOnce) {
    CreateLine1(kThreeRows);
    Open();
    const auto records = Records(folder + "line1.jxt");
    // Gives the same files a second path. Comparing path strings would see two applications, and a
    // lock requested once for each path would make the save wait for itself.
    std::filesystem::create_directory_symlink(temp / "apps", temp / "link");
    const std::string linked = (temp / "link").string() + "/";
    state.LoadedApplicationFile = state.ApplicationFile;
    state.ApplicationFile = linked + "line1.jxt";
    state.ApplicationFolder = linked;
    const auto started = std::chrono::steady_clock::now();
    EXPECT_TRUE(Save());
    // The limit is wide enough for a slow machine, yet still tells a save that runs through from
    // one that waits on its own lock.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
    EXPECT_TRUE(window.forms.empty());
    EXPECT_EQ(Records(folder + "line1.jxt"), records);
    EXPECT_TRUE(DollarFiles(temp / "apps").empty());
}

TEST_F(SaveTest, CommitRulesForScriptAttributeFileAndAnotherApplication) {
    CreateLine1(kThreeRows, 0);
    temp.Write("apps/LINE1.jxx", "old script\r\n");
    temp.Write("apps/LINE1.jxa", "kept");
    Open();
    EXPECT_EQ(window.script, "old script\r\n");
    // A script of nothing but blanks counts as no script: the save removes the script file and
    // empties the window's text, while the attribute file beside it is kept.
    window.script = "   ";
    ASSERT_TRUE(Save());
    const auto after = FolderFiles(temp / "apps");
    EXPECT_FALSE(after.contains("LINE1.jxx"));
    EXPECT_EQ(after.at("LINE1.jxa"), "kept");
    EXPECT_EQ(window.script, "");

    // Save As over another application without data: its records go to the recycle bin.
    temp.Write("apps/OTHER.JXT", "[GENERAL]\r\nTITLE=Other\r\n");
    // Filler that must not be taken for records of the new application; the size of 0 checked
    // after the save shows that it was not carried over.
    temp.Write("apps/OTHER.JXD", std::string(64, 'x'));
    state.LoadedApplicationFile = state.ApplicationFile;
    state.ApplicationFile = folder + "OTHER.JXT";
    state.SaveDataWithTemplate = false;
    ASSERT_TRUE(engine.Write_JXT(state.ApplicationFile));
    EXPECT_EQ(files::fileSize(folder + "OTHER.jxd"), 0);
    EXPECT_TRUE(DollarFiles(temp / "apps").empty());
}

// The save adds the missing line end to the file and puts the same text back into the window, so
// "abc" becomes "abc\r\n" in both and the script reader returns exactly what the editor shows.
TEST_F(SaveTest, ScriptIsStoredWithLineEndAndReadsBackThroughTheHosts) {
    CreateLine1(kThreeRows);
    Open();
    window.script = "abc";
    ASSERT_TRUE(Save());
    EXPECT_EQ(files::ReadAllBytes(folder + "LINE1.jxx"), "abc\r\n");
    EXPECT_EQ(window.script, "abc\r\n");
    EXPECT_EQ(script::ReadScriptFile(folder + "LINE1.jxx"), window.script);
}

TEST_F(SaveTest, ScriptThatCannotBeWrittenFailsTheSaveAndKeepsTheOldScript) {
    CreateLine1(kThreeRows);
    temp.Write("apps/LINE1.jxx", "old script\r\n");
    Open();
    const auto before = FolderFiles(temp / "apps");
    // A directory under the name of the temporary script makes opening that name for writing fail,
    // even for a user whom file permissions would not stop.
    std::filesystem::create_directories(temp / "apps" / "$line1.jxx");  // nothing can be written there
    window.script = "new script";
    EXPECT_FALSE(Save());
    EXPECT_EQ(
        ui::headless::Log().back().prompt,
        "You do not have Write Permission to this file. Please contact your system administrator to fix the "
        "problem.");
    EXPECT_EQ(FolderFiles(temp / "apps"), before);
    // The edited script stays in the window after the failure, so the user's text is not lost.
    EXPECT_EQ(window.script, "new script");
}

TEST_F(SaveTest, RefusedRenameNamesTheStepAndChangesNothing) {
    CreateLine1(kThreeRows);
    // Nothing in this test creates LINE4, so loading it must leave no variables; the plain `Open`
    // that follows then loads LINE1 for the actual checks.
    Open("LINE4.JXT");
    EXPECT_TRUE(state.arrVariables.empty() || UBound(state.arrVariables) == 0);
    Open();
    const auto before = FolderFiles(temp / "apps");
    MoveVariable(3, 4);
    // Pairs the extension whose rename is refused with the path the save should report. The data
    // file and the template are refused in turn, so rollback is checked at two points of the
    // commit.
    const struct {
        const char* suffix;
        std::string expected;
    } cases[] = {{".jxd", folder + "line1.jxd"}, {".jxt", folder + "line1.jxt"}};
    for (const auto& c : cases) {
        files::SetFileStepHookForTesting([&](files::FileStep step, const std::string& path) {
            // `$` names are excluded so that the refusal hits the application's own file and not
            // its temporary one. The `substr` needs a path of at least four characters, which the
            // full paths used here satisfy.
            return step == files::FileStep::Rename &&
                           files::EqualsIgnoreCase(path.substr(path.size() - 4), c.suffix) &&
                           !files::FileNameOf(path).starts_with("$")
                       ? EACCES
                       : 0;
        });
        window.choices = {SaveFailChoice::Cancel};
        window.forms.clear();
        EXPECT_FALSE(Save());
        EXPECT_EQ(state.CommitFileName, c.expected);
        EXPECT_EQ(FolderFiles(temp / "apps"), before) << c.suffix;
        // The flag must survive a failed save, because the structure change is still unsaved. The
        // second round also depends on it, as it saves again without another `MoveVariable`.
        EXPECT_TRUE(state.StructureChanged);
    }
}

TEST_F(SaveTest, UnexplainedFailureClosesTheDialogOnceThenShowsIt) {
    CreateLine1(kThreeRows);
    Open();
    const auto before = FolderFiles(temp / "apps");
    state.objJXaccess->setTitle("Edited");
    // Counts attempts across both saves of this test. The increment stands last in the condition,
    // so a rename of another file does not advance it.
    int refused = 0;
    files::SetFileStepHookForTesting([&](files::FileStep step, const std::string& path) {
        return step == files::FileStep::Rename && files::FileNameOf(path) == "line1.jxt" && ++refused <= 3
                   ? EACCES
                   : 0;
    });
    window.choices = {SaveFailChoice::Cancel};
    EXPECT_FALSE(Save());
    ASSERT_EQ(window.forms.size(), 1u);
    // Two refusals but one form: after the first refusal the save tries again by itself, and it
    // shows the dialog when the second attempt fails as well.
    EXPECT_EQ(refused, 2);
    EXPECT_EQ(window.forms[0].Columns, (std::vector<std::string>{"Error Information"}));
    EXPECT_EQ(window.forms[0].HeightTwips, 5000);
    EXPECT_EQ(FolderFiles(temp / "apps"), before);
    EXPECT_TRUE(DollarFiles(temp / "apps").empty());
    // Cancel discards nothing in memory; the edited title is still there for the save that
    // follows.
    EXPECT_EQ(state.objJXaccess->Title(), "Edited");

    window.choices = {SaveFailChoice::Retry};
    window.forms.clear();
    EXPECT_TRUE(Save());  // the third refusal, then the retry goes through
    EXPECT_EQ(state.objJXaccess->Title(), "Edited");
}

// The File Access Error question is asked holding no lock: another program's add goes in at once
// while it is open, and the save the answer begins again carries that record.
TEST_F(SaveTest, TheFailureQuestionHoldsNoLockAndARecordAddedMeanwhileIsKept) {
    CreateLine1(kThreeRows);
    Open();
    state.objJXaccess->setTitle("Edited");
    // Two refusals use up the first attempt and the save's own second try, so the question opens.
    // The Retry answer then starts the third attempt, which is let through.
    int refused = 0;
    files::SetFileStepHookForTesting([&](files::FileStep step, const std::string& path) {
        return step == files::FileStep::Rename && files::FileNameOf(path) == "line1.jxt" && ++refused <= 2
                   ? EACCES
                   : 0;
    });
    // Runs while the question is open. It first probes the lock and then adds a record as a
    // separate program would, which must not block.
    window.whileAsked = [&] {
        // Another program's look at the lock, on a file description of its own.
        jxtest::Forked other([&](const std::function<void()>&) {
            // A `flock` lock belongs to the open file description, so the child opens the file
            // anew instead of using an inherited one. `LOCK_NB` turns a held lock into exit code 1
            // instead of a hang, and the child's exit releases the lock it took.
            const int fd = ::open((folder + "LINE1.JXD").c_str(), O_RDWR);
            return fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 0 : 1;
        });
        EXPECT_EQ(other.Wait(), 0) << "the data file's lock is held while the question is open";
        jxaccess::JXaccess add;
        add.setOpenMode(jxaccess::FileUpdate);
        add.OpenFile(vb::Variant(folder + "line1"));
        add.InitRecord();
        add.setValue(vb::Variant(1), vb::Variant(std::string("2024-03-03")));
        add.setValue(vb::Variant(2), vb::Variant(std::string("10:00:00")));
        add.setValue(vb::Variant(5), vb::Variant(std::string("meanwhile")));
        // Record number 0 adds a new record at the end, which is why it is expected as the fourth
        // one below.
        add.PutRecord(vb::Variant(0));
        add.CloseFile();
    };
    window.choices = {SaveFailChoice::Retry};
    ASSERT_TRUE(Save());
    EXPECT_EQ(window.forms.size(), 1u);
    const auto records = Records(folder + "line1.jxt");
    // Three original records plus the one added. A retry that reused the temporary data written
    // before the question would end with three.
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[3][4], "meanwhile");
    jxaccess::JXaccess saved;
    saved.OpenFile(vb::Variant(folder + "line1"));
    EXPECT_EQ(saved.Title(), "Edited");
}

TEST_F(SaveTest, SaveAsInTheFailureDialogCommitsUnderTheChosenPath) {
    CreateLine1(kThreeRows);
    Open();
    const auto before = FolderFiles(temp / "apps");
    std::filesystem::create_directories(temp / "other");
    const std::string otherFolder = (temp / "other").string() + "/";
    files::SetFileStepHookForTesting([&](files::FileStep step, const std::string& path) {
        // Refuses without a limit, so a retry under the old name could not succeed; the names of
        // the newly chosen path do not match and go through.
        return step == files::FileStep::Rename && files::FileNameOf(path) == "line1.jxt" ? EACCES : 0;
    });
    window.saveAs = [&] {
        // The answer has to be queued before the call that asks for it. It is typed without an
        // extension, and the save adds `.JXT`.
        ui::headless::QueueAnswer(ui::Answer::Text(otherFolder + "moved"));
        // A failed ASSERT leaves just this lambda, not the test, so the save would carry on and
        // fail its own check below.
        ASSERT_TRUE(SaveFailSaveAs(state, 0));
    };
    window.choices = {SaveFailChoice::SaveAs};
    ASSERT_TRUE(Save());
    EXPECT_EQ(state.ApplicationFile, otherFolder + "moved.JXT");
    EXPECT_EQ(state.ApplicationFolder, otherFolder);
    EXPECT_EQ(Records(otherFolder + "moved.JXT").size(), 3u);
    EXPECT_EQ(FolderFiles(temp / "apps"), before);
    EXPECT_TRUE(DollarFiles(temp / "other").empty());
}

TEST_F(SaveTest, OldTemplateVersionIsShownAndSavedAsFive) {
    {
        // Lives in a block of its own, so the object that created the file is destroyed before the
        // editor opens it.
        jxaccess::JXaccess old;
        old.setVersion(4.2);
        old.Fields()->Add("Date", "T", 8);
        old.Fields()->Add("Time", "T", 8);
        old.setOpenMode(jxaccess::FileCreate);
        old.OpenFile(vb::Variant(folder + "line1"));
        old.CloseFile();
    }
    Open();
    // Loading already shows version 5 in place of 4.2, before anything is saved. An exact match is
    // possible because 5, unlike 5.003, has an exact binary form.
    EXPECT_DOUBLE_EQ(state.objJXaccess->Version(), 5);
    EXPECT_EQ(window.caption, "JX Setup - Applications - Untitled");
    EXPECT_EQ(state.LoadedApplicationFile, folder + "line1.jxt");
    ASSERT_TRUE(Save());
    jxaccess::JXaccess saved;
    saved.OpenFile(vb::Variant(folder + "line1"));
    EXPECT_DOUBLE_EQ(saved.Version(), 5);
}

// Calls the commit directly with a temporary data file but no temporary template. The commit must
// refuse before it moves anything, since going on would replace the data of a template that has no
// successor.
TEST_F(SaveTest, CommitWithoutItsTemplateRemovesNothing) {
    CreateLine1(kThreeRows);
    const auto before = FolderFiles(temp / "apps");
    temp.Write("apps/$line1.jxd", "");
    CommitSettings settings{
        folder + "line1.jxt", folder + "$line1", folder, folder + "line1.jxt", true, true, 0};
    std::string commitFile;
    jxaccess::RewriteLocks held;
    // The commit is handed locks that are already held, so the application's lock is taken before
    // the call.
    held.Hold(settings.TemplatePath);
    CommitFailure failure;
    EXPECT_FALSE(Save_Close(settings, held, commitFile, failure));
    // The path reported is the final one, not that of the missing `$` file, so a message can name
    // the file the user knows.
    EXPECT_EQ(commitFile, folder + "line1.jxt");
    EXPECT_FALSE(failure.heldByAnother);  // a missing template is nobody's hold: no wait for it
    // Taken out by the test because the earlier snapshot does not contain it; the comparison then
    // covers just the application's own files.
    std::filesystem::remove(temp / "apps" / "$line1.jxd");
    EXPECT_EQ(FolderFiles(temp / "apps"), before);
}

TEST_F(SaveTest, ACommitCutShortIsFinishedByTheNextLoad) {
    CreateLine1(kThreeRows);
    Open();
    state.objJXaccess->setTitle("Finished");
    // The child inherits the loaded and edited state, so it can save at once, and the hook it
    // installs does not reach the parent. SIGKILL cannot be caught, so no destructor tidies up,
    // much as in a power cut.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Killed as the template is to be set aside, the journal naming every move.
        files::SetFileStepHookForTesting([](files::FileStep step, const std::string& path) {
            if (step == files::FileStep::Rename && files::FileNameOf(path) == "line1.jxt")
                kill(getpid(), SIGKILL);
            return 0;
        });
        // `_exit` skips the test framework's teardown, which in the child would act on the folder
        // the parent still needs. If this point is reached, the kill did not happen and the signal
        // check below fails.
        _exit(Save() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    // The journal left on disk is what allows the next load to finish the moves the killed process
    // had begun.
    EXPECT_TRUE(files::exists(folder + "line1.jxj"));
    Open();
    EXPECT_EQ(state.objJXaccess->Title(), "Finished");
    EXPECT_EQ(Records(folder + "line1.jxt").size(), 3u);
    // The marks of the killed save's sets stay until the next save, which holds the lock.
    for (const std::string& name : DollarFiles(temp / "apps")) EXPECT_TRUE(name.ends_with(".jxo")) << name;
    ASSERT_TRUE(Save());
    EXPECT_TRUE(DollarFiles(temp / "apps").empty());
    for (const auto& [name, bytes] : FolderFiles(temp / "apps"))
        EXPECT_FALSE(name.ends_with(".jxj") || name.find(".bw") != std::string::npos) << name;
}

// An application under the name of the editor's set of Line1 ("$line1", made by hand or by an
// earlier build) is no set of the save's: the save refuses, telling why, and keeps it whole; a set
// an earlier save left, marked as its own, goes.
TEST_F(SaveTest, AnApplicationUnderTheNameOfTheEditorsSetIsKeptWhole) {
    struct Case {
        const char* name;
        const char* prefix;
        bool marked;
        bool saved;
        const char* usersMark = nullptr;  // a file of the user's under the mark's name
    };
    // What decides is a mark made by the save's own code. A user's file under the mark's name does
    // not count, whether it has text or is empty, so just the last case may save.
    for (const Case c :
         {Case{"$line1 unmarked", "$", false, false}, Case{"$sort$line1 unmarked", "$sort$", false, false},
          Case{"$line1 beside a user's file named as the mark", "$", false, false, "notes of my own\r\n"},
          Case{"$line1 beside an empty file named as the mark", "$", false, false, ""},
          Case{"$line1 left by an earlier save", "$", true, true}}) {
        SCOPED_TRACE(c.name);
        // Each round starts with an empty folder and an empty message log; otherwise files of the
        // previous case would trigger a refusal, and the count of one message would be wrong.
        std::filesystem::remove_all(temp / "apps");
        std::filesystem::create_directories(temp / "apps");
        ui::headless::Clear();
        CreateLine1(kThreeRows);
        // Marks the name before files are written under it, leaving the state an interrupted
        // earlier save would have left.
        if (c.marked) jxaccess::FreeTemporarySet(folder + "line1", c.prefix);
        const std::string set = std::string(c.prefix) + "line1";
        // Tests the pointer, not the text: null writes no file, while "" writes an empty one,
        // which is a case of its own.
        if (c.usersMark)
            temp.Write("apps/" + set + std::string(jxaccess::kTemporarySetMarkExtension), c.usersMark);
        for (const char* extension : {".jxt", ".jxd", ".jxi", ".jxx"})
            temp.Write("apps/" + set + extension, std::string(extension) + " of an application of its own");
        const std::map<std::string, std::string> before = FolderFiles(temp / "apps");
        Open();
        ASSERT_EQ(Save(), c.saved);
        const std::map<std::string, std::string> after = FolderFiles(temp / "apps");
        if (c.saved) {
            EXPECT_TRUE(DollarFiles(temp / "apps").empty());
            EXPECT_EQ(Records(folder + "line1.jxt").size(), kThreeRows.size());
            continue;
        }
        // The comparison includes the `$` files, so it proves that the foreign set was neither
        // overwritten nor removed.
        EXPECT_EQ(after, before);
        const std::vector<ui::Shown>& shown = ui::headless::Log();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].prompt, folder + set +
                                       " is an application of its own under the name of a "
                                       "temporary set of " +
                                       folder + "line1: nothing is written over it");
    }
}

}  // namespace
}  // namespace jxappl::test
