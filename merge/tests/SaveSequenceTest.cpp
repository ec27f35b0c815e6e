/*
 * Saves a merge over an earlier application and checks that the target ends up wholly old or
 * wholly new. The fixture gives two sources of one record each and a target named Line;
 * WriteOldTarget lays down the earlier merge, and Contents or TargetSet takes the bytes to
 * compare. Trouble comes as a single failing write, as a file step that fails or kills a child
 * process, or as a target name the save must refuse. Injected faults and hooks outlive the call
 * they are meant for, so the tests clear them before going on.
 */
#include <cerrno>
#include <map>

#include "engine/DataFileLock.h"
#include "merge/MergeFile.h"
#include "merge/SaveSequence.h"
#include "merge/tests/MergeFixture.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/registry/Registry.h"
#include "platform/ui/Progress.h"
#include "testing/FileStepFaults.h"
#include "testing/ForkedProcess.h"
#include "testing/MemberFiles.h"

namespace jxmerge::testing {
namespace {

const std::vector<Variable> kTemp = {{"Temp", "N", 6, 2}};

class SaveSequenceTest : public MergeFixture {
protected:
    void SetUp() override {
        MergeFixture::SetUp();
        MergeState& m = Merge();
        m.MergeFolder = temp.path().string() + "/";
        m.MergeName = "Line";
        m.MergeFile = m.MergeFolder + "Line.mrg";
        m.TemplateFile = m.MergeFolder + "Line.jxt";
        AddSource(CreateApplication("l1", "L1", kTemp, {{"2005-01-02", "08:00:00", {5.0}}}), "L1");
        AddSource(CreateApplication("l2", "L2", kTemp, {{"2005-01-02", "09:00:00", {6.0}}}), "L2");
        // One slot fed by both sources: 1V3 is variable 3 of source 1 and 2V3 that of source 2.
        // Each source record becomes one target record.
        SetTargets({{{"Temp", "N", 6, 2}, "1V3,2V3"}});
    }
    // An earlier merge's files, with views and an attribute file.
    void WriteOldTarget() {
        CreateApplication("Line", "Old", {{"Old", "N", 6}}, {{"2004-01-01", "07:00:00", {1.0}}});
        files::WriteAllBytes(Path("Line.jxa"), "attributes");
        files::WriteAllBytes(Path("Line.mrg"), "old merge file\r\n");
        files::WriteAllBytes(Path("Line.yvm"), "[VIEWS]\r\n");
        files::WriteAllBytes(Path("Line.V1"), "view");
    }
    // Covers the whole folder by file name, sources included, so a comparison also notices a file
    // that was added or lost.
    std::map<std::string, std::string> Contents() {
        std::map<std::string, std::string> contents;
        for (const std::string& name : FolderFiles()) contents[name] = files::ReadAllBytes(Path(name));
        return contents;
    }
};

TEST_F(SaveSequenceTest, SavingReplacesTheTargetAndKeepsItsViews) {
    WriteOldTarget();
    ASSERT_TRUE(WriteNEwMErgeApplication());
    EXPECT_EQ(Records(Path("Line.jxt")),
              (std::vector<std::string>{"05-01-02|08:00:00|5.00", "05-01-02|09:00:00|6.00"}));
    // The full list shows three things at once: the old Line.jxa is gone, the view files stay, and
    // no temporary file is left.
    EXPECT_EQ(FolderFiles(),
              (std::vector<std::string>{"Line.V1", "Line.jxd", "Line.jxi", "Line.jxt", "Line.mrg", "Line.yvm",
                                        "l1.jxd", "l1.jxi", "l1.jxt", "l2.jxd", "l2.jxi", "l2.jxt"}));
    EXPECT_EQ(files::ReadAllBytes(Path("Line.V1")), "view");
    EXPECT_EQ(files::ReadAllBytes(Path("Line.mrg"))
                  .rfind("[APPLICATION]\r\n   FILEPATH     = " + Path("l1.jxt"), 0),
              0u);
    EXPECT_EQ(Merge().TemplateFile, Path("Line.jxt"));
    EXPECT_FALSE(ui::CurrentProgress().Shown());
    EXPECT_TRUE(ui::headless::Log().empty());
}

TEST_F(SaveSequenceTest, TheTemplateOnlySaveLeavesNoRecords) {
    WriteOldTarget();
    ASSERT_TRUE(WriteTemplateOnlyApplication());
    jxaccess::JXaccess a;
    a.OpenFile(vb::Variant(Path("Line")));
    // Three variables are the date, the time and Temp; the old application's variable Old is gone.
    EXPECT_EQ(a.Fields()->Count(), 3);
    EXPECT_EQ(a.RecordCount(), 0);
    EXPECT_NE(files::ReadAllBytes(Path("Line.mrg")), "old merge file\r\n");
}

TEST_F(SaveSequenceTest, AWriteFaultKeepsTheOldApplicationByteForByte) {
    WriteOldTarget();
    const auto before = Contents();
    int failed = 0;
    // Each write of the save in turn: the template, the data, the merge file.
    for (int writesBefore : {0, 1, 2, 3, 4, 6, 12, 24}) {
        ui::headless::Clear();
        // Lets writesBefore writes through and fails the next one: 0 fails the first write, 6 the
        // seventh.
        files::FailOneWriteForTesting(EIO, writesBefore);
        const bool saved = WriteNEwMErgeApplication();
        // Cleared at once, or a fault not yet used up would hit the next WriteOldTarget.
        ClearWriteFaults();
        if (saved) continue;
        // The merge file comes after the renames; its own failure is reported on its own.
        if (!ui::headless::Log().empty() &&
            ui::headless::Log().back().prompt.rfind("The merge file ", 0) == 0) {
            // The target is already the new one here, so the old files are put back for the next
            // round's comparison with before.
            WriteOldTarget();
            continue;
        }
        ++failed;
        EXPECT_TRUE(Contents() == before) << writesBefore;
        ASSERT_EQ(ui::headless::Log().size(), 1u);
        EXPECT_EQ(ui::headless::Log()[0].title, "VE Ruzuz");
        EXPECT_EQ(Merge().TemplateFile, Path("Line.jxt"));
        EXPECT_TRUE(TmpFiles().empty());
        // A later save goes through.
        WriteOldTarget();
    }
    // Without this the test would pass even if no round had reached the checks above.
    EXPECT_GT(failed, 0);
}

// The target's record files as the next open for writing finds them.
std::map<std::string, std::string> TargetSet(const std::string& base) {
    jxaccess::JXaccess a;
    a.setOpenMode(jxaccess::FileUpdate);
    a.OpenFile(vb::Variant(base));
    // Opening for update may itself change the files, so the bytes are read only after the open
    // and close.
    a.CloseFile();
    std::map<std::string, std::string> set;
    // A file that does not exist gets no entry, so two sets also differ when one has a file the
    // other lacks.
    for (const char* extension : {".jxt", ".jxd", ".jxi", ".jxa", ".jxj", ".bwt", ".bwd", ".bwi", ".bwa"})
        if (files::exists(base + extension)) set[extension] = files::ReadAllBytes(base + extension);
    return set;
}

// The save killed at each file step, or that step failing: the target opens as the old or the new
// application, and a save that said it went through left the new one.
TEST_F(SaveSequenceTest, InterruptedAtEachStepTheTargetIsOldOrNew) {
    WriteOldTarget();
    const auto start = Contents();
    const std::string base = Path("Line");
    const auto before = TargetSet(base);
    ASSERT_TRUE(WriteNEwMErgeApplication());
    const auto after = TargetSet(base);
    // If both sets were equal, "old or new" would prove nothing and the two counters below could
    // not tell them apart.
    ASSERT_NE(before, after);
    const auto restart = [&] {
        // Everything is deleted first, because an interrupted save may leave files that start does
        // not hold and that writing start back would not remove.
        for (const std::string& name : FolderFiles()) files::deleteFile(Path(name));
        for (const auto& [name, bytes] : start) files::WriteAllBytes(Path(name), bytes);
        ui::headless::Clear();
    };
    restart();
    for (const auto& [fault, error] :
         {std::pair{jxtest::StepFault::Kill, 0}, std::pair{jxtest::StepFault::Fail, ENOSPC},
          std::pair{jxtest::StepFault::Fail, EIO}}) {
        int old = 0, replaced = 0;
        // The save runs in a child process, which a kill can end without ending the test. It exits
        // with 0 only if the save reported success; the parent then examines the files left
        // behind.
        const int steps = jxtest::ForEachStep(
            fault, error, [] { return WriteNEwMErgeApplication() ? 0 : 1; },
            [&](int k, const jxtest::ChildEnd& end) {
                const auto found = TargetSet(base);
                EXPECT_TRUE(found == before || found == after) << k << " " << error;
                // Only a reported success fixes the outcome. A child that was killed or reported
                // failure may leave either set, depending on how far it got.
                if (end.result == 0) {
                    EXPECT_TRUE(found == after) << k;
                }
                old += found == before;
                replaced += found == after;
                // The next step's child must start from the old application again, not from what
                // this one left.
                restart();
            });
        EXPECT_GT(steps, 10);
        // Both outcomes must turn up, which shows that the interrupted steps lie on both sides of
        // the switch from old to new.
        EXPECT_GT(old, 0);
        EXPECT_GT(replaced, 0);
    }
}

TEST_F(SaveSequenceTest, AFailedExportStopsTheSave) {
    WriteOldTarget();
    const std::string viewed = CreateApplication("l3", "L3", kTemp, {{"2005-01-02", "10:00:00", {7.0}}});
    CreateView(viewed, "SHIFT A", {1, 2, 3});
    // This source is read through a view, so the save has to export it first; that export is the
    // extra stage a write fault can hit.
    AddSource(viewed, "L3", 0, "SHIFT A");
    const auto before = Contents();
    int stopped = 0;
    // Moves the fault one write further each round, until a save goes through or only the merge
    // file fails. 60 is just an upper bound.
    for (int writesBefore = 0; writesBefore < 60; ++writesBefore) {
        ui::headless::Clear();
        files::FailOneWriteForTesting(EIO, writesBefore);
        const bool saved = WriteNEwMErgeApplication();
        ClearWriteFaults();
        if (saved) break;
        const std::vector<ui::Shown>& log = ui::headless::Log();
        // The merge file comes after the renames; its own failure is reported on its own.
        if (!log.empty() && log.back().prompt.rfind("The merge file ", 0) == 0) break;
        // Nothing is restored between rounds: this same check proves that each failed save left
        // the folder ready for the next.
        EXPECT_TRUE(Contents() == before) << writesBefore;
        EXPECT_TRUE(TmpFiles().empty()) << writesBefore;
        // An export failure gives two messages, the export's own and then the one that stops the
        // merge. Faults in other writes give a different log and are not counted.
        if (log.size() != 2 || log[0].title != "EXPORT") continue;
        ++stopped;
        EXPECT_EQ(log[1].prompt, "The merge was stopped: the view SHIFT A of L3 could not be exported.");
    }
    EXPECT_GT(stopped, 0);
}

TEST_F(SaveSequenceTest, WindowModeDisablesTheWindowWhileItWrites) {
    RecordingWindow window;
    SetMergeWindow(&window);
    Merge().Interactive = true;
    // Writes into the window's own call list, so the order between progress and window calls can
    // be compared, not just the order within each.
    struct Watch : ui::Progress {
        explicit Watch(RecordingWindow& w) : window(w) {}
        void Show() override {
            window.calls.push_back("Progress shown");
            Progress::Show();
        }
        void Unload() override {
            window.calls.push_back("Progress unloaded");
            Progress::Unload();
        }
        RecordingWindow& window;
    };
    ui::InstallProgress(std::make_shared<Watch>(window));
    ASSERT_TRUE(WriteNEwMErgeApplication());
    // The window is disabled only once the progress is shown, and enabled again only after the
    // progress is gone.
    EXPECT_EQ(window.calls,
              (std::vector<std::string>{"Progress shown", "Disable", "Progress unloaded", "Enable"}));
}

// Saving a merge under the name of one of its sources, however the name reaches it, or with a merge
// file that is a file of an application or of the system: the message names it and no file changes.
TEST_F(SaveSequenceTest, ATargetThatIsASourceOrAMergeFileOfTheSystemIsRefusedWithNothingWritten) {
    // The link leads back to the same folder, so linked/l2.jxt and l2.jxt are one file under two
    // names.
    std::filesystem::create_directory_symlink(temp.path(), temp / "linked");
    // sub must exist for sub/../l2.jxt to resolve to l2.jxt.
    std::filesystem::create_directory(temp / "sub");
    const std::string store = registry::StoreFile();
    files::WriteAllBytes(store, "[HKEY_CURRENT_USER]\r\n");
    // The name ends in .mrg like any merge file, but the link leads to the settings store; a check
    // of the name alone would let it pass.
    std::filesystem::create_symlink(store, temp / "Store.mrg");
    files::WriteAllBytes(Path("tbl.ypd"), std::string(40, '\x03'));
    struct Case {
        std::string templateFile, mergeFile, shown;
    };
    // The first four cases reach a source by its own name, by other letter case, through a link
    // and through "..". The next three have a harmless target but a merge file that belongs to
    // something else. The last four have names that stand for temporary sets.
    const Case cases[] = {
        {Path("l1.jxt"), Path("l1.mrg"),
         "The merge target " + Path("l1.jxt") + " is its own source " + Path("l1.jxt")},
        {Path("L1.JXT"), Path("L1.mrg"),
         "The merge target " + Path("L1.JXT") + " is its own source " + Path("l1.jxt")},
        {Path("linked/l2.jxt"), Path("linked/l2.mrg"), "is its own source " + Path("l2.jxt")},
        {Path("sub/../l2.jxt"), Path("sub/../l2.mrg"), "is its own source " + Path("l2.jxt")},
        {Path("Line.jxt"), Path("Store.mrg"),
         "Merge file names " + Path("Store.mrg") + ", the settings store"},
        {Path("Line.jxt"), Path("tbl.ypd"), "Merge file names " + Path("tbl.ypd") + ", a popup table"},
        {Path("Line.jxt"), Path("l1.jxd"),
         "Merge file names " + Path("l1.jxd") + ", a file of the application"},
        {Path("$TEMP$l1.jxt"), Path("Line.mrg"),
         "The name $TEMP$l1 is that of a temporary set of the application l1"},
        {Path("$jxm$Line.jxt"), Path("Line.mrg"),
         "The name $jxm$Line is that of a temporary set of the application Line"},
        {Path("$l2.jxt"), Path("Line.mrg"), "The name $l2 is that of a temporary set of the application l2"},
        {Path("$sort$l2.jxt"), Path("Line.mrg"),
         "The name $sort$l2 is that of a temporary set of the application l2"},
    };
    // Taken after the links, the store and the table are made, so that only changes by the saves
    // can show up.
    const auto before = jxtest::FilesBelow(temp.path());
    Merge().Interactive = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templateFile + " " + c.mergeFile);
        ui::headless::Clear();
        Merge().TemplateFile = c.templateFile;
        Merge().MergeFile = c.mergeFile;
        EXPECT_FALSE(WriteNEwMErgeApplication());
        const auto& log = ui::headless::Log();
        ASSERT_EQ(log.size(), 1u);
        // Searches within the message, since some cases give only its end, without the spelling of
        // the path that led there.
        EXPECT_NE(log[0].prompt.find(c.shown), std::string::npos) << log[0].prompt;
        EXPECT_EQ(jxtest::ChangedFiles(before, jxtest::FilesBelow(temp.path())), std::vector<std::string>{});
    }
}

// A save that fails removes its staged set while it still holds the target's lock: another
// program's writer of the target never runs beside the removal.
TEST_F(SaveSequenceTest, AFailedSaveRemovesItsStagedSetUnderTheTargetsLock) {
    WriteOldTarget();
    const std::string data = files::resolve(Path("Line.jxd"));
    int removals = 0, freeAtARemoval = 0;
    files::SetFileStepHookForTesting([&](files::FileStep step, const std::string& path) {
        // Looks only at deletions of files whose names begin with $JXM$, the staged set; other
        // steps pass without a lock attempt.
        if (step != files::FileStep::Delete || files::FileNameOf(path).rfind("$JXM$", 0) != 0) return 0;
        ++removals;
        // The attempt comes from a second process, as another program's would. It returns 1 only
        // if it got the lock, which would mean the save had let go of it too early.
        jxtest::Forked other([&](const std::function<void()>&) {
            jxaccess::DataFileLock lock;
            return lock.Open(data) && lock.TryAcquire() ? 1 : 0;
        });
        if (other.Wait() != 0) ++freeAtARemoval;
        return 0;
    });
    for (int writesBefore : {1, 2, 4}) {
        ui::headless::Clear();
        files::FailOneWriteForTesting(EIO, writesBefore);
        EXPECT_FALSE(WriteNEwMErgeApplication()) << writesBefore;
        ClearWriteFaults();
    }
    // The hook refers to local variables of this test, so it must be gone before they are.
    files::SetFileStepHookForTesting({});
    // The zero below counts only if removals were really seen.
    EXPECT_GT(removals, 0);
    EXPECT_EQ(freeAtARemoval, 0);
    EXPECT_TRUE(TmpFiles().empty());
}

}  // namespace
}  // namespace jxmerge::testing
