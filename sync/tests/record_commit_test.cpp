/*
 * Tests the commit of device records into the desktop application's data files and the journal
 * that keeps a record from being stored twice. A record is first listed under its template, by
 * Pending or by parsing its text, and then given to CommitDeviceRecord. The commit writes a begin
 * entry to the journal, inserts the record and writes a done entry; the tests interrupt it at each
 * of these points and commit again. Stored() and DataFiles() show what reached the data files,
 * JournalStateOf() what the journal holds. Prompts and log lines show what the user is told.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/JXaccess.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceFixture.h"
#include "platform/fs/File.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Strings.h"
#include "sync/CommitJournal.h"
#include "sync/DeviceDateTime.h"
#include "sync/DeviceFileInfo.h"
#include "sync/DeviceFiles.h"
#include "sync/RecordCommit.h"
#include "sync/SyncState.h"
#include "sync/tests/CommitFixture.h"
#include "testing/ForkedProcess.h"
#include "testing/TempFolder.h"

namespace jxsync {
namespace {

using jxaccess::JXaccess;
using test::kTemplateKey;
using test::Row;

using CommitTest = test::CommitFixture;

TEST_F(CommitTest, ConflictQuestionAndNoLeavesEverythingAsItWas) {
    // Taken before the attempt, so that a refusal can be shown to have changed nothing in the data
    // files.
    const std::string before = DataFiles();
    // Any time other than that of the desktop file makes the commit ask before it goes on.
    SyncState::Instance().DeviceInfo->Templates().Item(kTemplateKey)->DateTime = "2005-07-01 10:00:00";
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbNo));
    const std::string key = Pending("20050708080000", "V3 = 1\r\n");
    EXPECT_FALSE(CommitDeviceRecord(kTemplateKey, key));
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    const ui::Shown& asked = ui::headless::Log()[0];
    EXPECT_EQ(asked.title, "JX Application Template Date-Time Conflict");
    EXPECT_EQ(asked.style, ui::vbYesNo);
    // The prompt gives the file's own last write time in the device's format, so it is worked out
    // here and not fixed in the text.
    const std::string desktop = FormatDeviceDateTime(files::lastWriteTime(AppPath() + ".jxt"));
    EXPECT_EQ(
        asked.prompt,
        "The date and time of the JX Application Template [ " + desktop +
            " ] on your computer is different than the date and time of PocketJX Application Template [ "
            "2005-07-01 10:00:00 ] on the Pocket PC device. This means the JX Application Template has "
            "changed since the Application Template was transferred to PocketJX on the Pocket PC device\r\n"
            "\r\nWarning: Proceeding may result in unpredictable results!\r\nAnswering No will skip the "
            "update of the JX application will leave the data on the Pocket PC device.\r\n\r\nDo You Wish to "
            "Continue?");
    EXPECT_EQ(DataFiles(), before);
    // The question comes before the journal is touched. After a No the same record can be
    // committed later as if it had never been tried.
    EXPECT_EQ(JournalStateOf(key), JournalState::None);

    // Yes goes ahead.
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbYes));
    // The very same pending record is used, which shows that the refusal left it in the list.
    EXPECT_TRUE(CommitDeviceRecord(kTemplateKey, key));
    EXPECT_EQ(Stored().size(), 1u);
}

TEST_F(CommitTest, RecordTakesItsStampPlaceAndLaterRecordsAreRecalculated) {
    ASSERT_TRUE(CommitNew("20050708080000", "V1 = 2005-07-08\r\nV2 = 08:00:00\r\nV3 = 1\r\n"));
    ASSERT_TRUE(CommitNew("20050708090000", "V1 = 2005-07-08\r\nV2 = 09:00:00\r\nV3 = 2\r\n"));
    ASSERT_TRUE(CommitNew("20050708093000", "V1 = 2005-07-08\r\nV2 = 09:30:00\r\nV3 = 50\r\n"));
    ASSERT_TRUE(CommitNew("20050708100000", "V1 = 2005-07-08\r\nV2 = 10:00:00\r\nV3 = 4\r\n"));
    {
        // The inner block ends the life of this object before the next commit opens the same
        // files.
        JXaccess a;
        a.setOpenMode(jxaccess::FileUpdate);
        a.OpenFile(vb::Variant(AppPath()));
        // Record 3 is the 09:30 one at this point; the insertion below moves it to fourth place.
        a.GetRecord(vb::Variant(3));
        a.setDeleted(true);
        a.PutRecord(vb::Variant(3));
    }
    ASSERT_TRUE(CommitNew("20050708083000", "V1 = 2005-07-08\r\nV2 = 08:30:00\r\nV3 = 3\r\n"));
    // The last number is the average of a record's V3 and that of the live record before it. The
    // new 08:30 record gets (1 + 3) / 2 = 2, and 09:00 changes from 1.5 to (3 + 2) / 2 = 2.5. The
    // deleted record is passed over, so 10:00 goes from (50 + 4) / 2 = 27 to (2 + 4) / 2 = 3.
    const std::vector<Row> expected = {
        {"2005-07-08", "08:00:00", "1", "", "1"},
        {"2005-07-08", "08:30:00", "3", "", "2"},
        {"2005-07-08", "09:00:00", "2", "", "2.5"},
        {"2005-07-08", "09:30:00", "50", "", "26", "*"},  // deleted: left as it was
        {"2005-07-08", "10:00:00", "4", "", "3"},
    };
    EXPECT_EQ(Stored(), expected);
    EXPECT_NE(
        Log().find("Record 2005-07-08 08:30:00 was added to the " + vb::UCase(AppPath()) + ".JXT template"),
        std::string::npos);
}

TEST_F(CommitTest, QuestionMarkStoresMissingValues) {
    // Both forms count as missing: the bare question mark and the popup placeholder that begins
    // with two.
    ASSERT_TRUE(CommitNew("20050708080000", "V3 = ?\r\nV4 = ?\?-Popup Not Found\r\n"));
    JXaccess a;
    a.OpenFile(vb::Variant(AppPath()));
    a.GetRecord(vb::Variant(1));
    // A null value and the number -9999 are accepted alike as the mark of a missing number.
    EXPECT_EQ(vb::CDbl(a.GetTypedValue(3).IsNull() ? vb::Variant(-9999.0) : a.GetTypedValue(3)), -9999.0);
    EXPECT_EQ(vb::CStr(a.GetFieldText(4)), "      ");
    // A record naming no date and time is stamped with the moment of the commit.
    EXPECT_EQ(vb::CStr(a.Value(vb::Variant(1))), "2005-07-09");
    // The time is not taken from the 08:00:00 in the device file's name.
    EXPECT_EQ(vb::CStr(a.Value(vb::Variant(2))), "12:00:00");
}

// A record is refused as a whole. In the last case V3 is valid and comes first, yet it is not
// stored either.
TEST_F(CommitTest, RefusedRecordsAreNotAdded) {
    struct Case {
        const char* why;
        std::string recordLines;
        std::string message;
    };
    const std::string other = (temp / "app" / "other.jxt").string();
    const Case cases[] = {
        {"PATH of another template", "[GENERAL]\r\nPATH = " + other + "\r\n[VALUES]\r\nV3 = 1\r\n",
         "Record 2005-07-08 08:00:00 names the " + other + " template, not the " + vb::UCase(AppPath()) +
             ".JXT template it was sent for. It was not added."},
        {"variable 0", "V0 = 1\r\n",
         "Record 2005-07-08 08:00:00 holds the variable V0, which the " + vb::UCase(AppPath()) +
             ".JXT template does not have. It was not added."},
        {"variable 999", "V3 = 1\r\nV999 = 1\r\n",
         "Record 2005-07-08 08:00:00 holds the variable V999, which the " + vb::UCase(AppPath()) +
             ".JXT template does not have. It was not added."},
    };
    for (const Case& c : cases) {
        // Empties the prompts, so that the comparison with a single message holds for each case.
        ui::headless::Clear();
        // Lists the template afresh, because each case adds a record under the same file name.
        ListTemplate(AppPath() + ".JXT");
        SyncState::Instance().CurrentTemplateKey = kTemplateKey;
        AddDeviceRecord("\\Templates\\line1[Main]\\20050708080000.OUT");
        // rfind with position 0 tests for a prefix: a text with its own [GENERAL] part is used as
        // it is, and bare value lines get the two headings put in front.
        ParseRecordText(c.recordLines.rfind("[GENERAL]", 0) == 0
                            ? c.recordLines
                            : "[GENERAL]\r\n[VALUES]\r\n" + c.recordLines);
        EXPECT_FALSE(CommitDeviceRecord(kTemplateKey, SyncState::Instance().CurrentRecordKey)) << c.why;
        EXPECT_EQ(Prompts(), std::vector<std::string>{c.message}) << c.why;
        EXPECT_NE(Log().find(c.message), std::string::npos) << c.why;
        EXPECT_TRUE(Stored().empty()) << c.why;
    }
}

TEST_F(CommitTest, MissingTemplateTakesTheFailurePath) {
    const std::string missing = (temp / "app" / "gone.jxt").string();
    ListTemplate(missing);
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbYes));  // its time reads as the zero date
    const std::string key = Pending("20050708080000", "V3 = 1\r\n");
    EXPECT_FALSE(CommitDeviceRecord(kTemplateKey, key));
    const std::string path = vb::UCase(missing);
    ASSERT_EQ(ui::headless::Log().size(), 2u);
    // The missing file's time reads as the zero date, which differs from the listed one. The
    // conflict question is therefore asked first, and the failure is reported only after the Yes.
    EXPECT_NE(ui::headless::Log()[0].prompt.find("[ 1899-12-30 00:00:00 ]"), std::string::npos);
    EXPECT_EQ(ui::headless::Log()[1].prompt,
              "PocketJXSync failed to open the " + path +
                  " template please make sure the file exists and that you have "
                  "write access.");
    EXPECT_EQ(ui::headless::Log()[1].title, "PocketJXSync");
    EXPECT_NE(Log().find("Error Occured opening the " + path + " template."), std::string::npos);
}

TEST_F(CommitTest, AValueItsFieldCannotHoldAddsNothing) {
    const std::string before = DataFiles();
    // The number is too wide for its field. The commit has to notice this without leaving a partly
    // written record behind.
    EXPECT_FALSE(CommitNew("20050708080000", "V3 = 123456789\r\n"));
    EXPECT_EQ(DataFiles(), before);
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    // Only the beginning is compared; the message is the same as for a template that cannot be
    // opened.
    EXPECT_EQ(ui::headless::Log()[0].prompt.rfind("PocketJXSync failed to open the ", 0), 0u);
}

TEST_F(CommitTest, ARecordReadInPartIsNeverCommitted) {
    SyncState::Instance().CurrentTemplateKey = kTemplateKey;
    AddDeviceRecord("\\Templates\\line1[Main]\\20050708080000.OUT");
    // VX is no variable number, so parsing throws after V3 has already been taken in. The entry
    // stays in the list, but as an incomplete one that the commit turns down.
    EXPECT_ANY_THROW(ParseRecordText("[GENERAL]\r\n[VALUES]\r\nV3 = 1\r\nVX = 2\r\n"));
    EXPECT_FALSE(CommitDeviceRecord(kTemplateKey, SyncState::Instance().CurrentRecordKey));
    EXPECT_TRUE(Stored().empty());
}

// A template no one may write, the administrator included (immutable), until the test ends.
class Unwritable {
public:
    // The mode is changed first, since an immutable file no longer accepts chmod. Mode 0444 alone
    // would not stop the administrator.
    explicit Unwritable(std::string path) : path_(std::move(path)) {
        chmod(path_.c_str(), 0444);
        Immutable(true);
    }
    // Runs in the reverse order for the same reason: the flag has to go before the mode can be set
    // back and the file deleted.
    ~Unwritable() {
        Immutable(false);
        chmod(path_.c_str(), 0644);
    }

private:
    // Failures are passed over silently, as not every file system knows the flag and setting it
    // needs privileges. Whoever uses the class must check whether the file is really locked.
    void Immutable(bool on) const {
        const int fd = open(path_.c_str(), O_RDONLY);
        if (fd < 0) return;
        int flags = 0;
        // The present flags are read first, so that only the immutable bit changes and the others
        // are kept.
        if (ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0)
            ioctl(fd, FS_IOC_SETFLAGS, &(flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL));
        close(fd);
    }
    std::string path_;
};

TEST_F(CommitTest, ReadOnlyTemplateTakesTheFailurePath) {
    const std::string before = DataFiles();
    // Lives until the end of the test body, so the file can be deleted again when the fixture
    // clears its folder.
    const Unwritable locked(AppPath() + ".jxt");
    // Without a working lock the commit would succeed and the test would fail for the wrong
    // reason, so it is skipped.
    if (files::File::CanOpenForWriting(AppPath() + ".jxt"))
        GTEST_SKIP() << "this file system cannot lock a file";
    EXPECT_FALSE(CommitNew("20050708080000", "V3 = 1\r\n"));
    const std::string path = vb::UCase(AppPath()) + ".JXT";
    EXPECT_EQ(Prompts(),
              std::vector<std::string>{"PocketJXSync failed to open the " + path +
                                       " template please make sure the file exists and that you have "
                                       "write access."});
    EXPECT_NE(Log().find("Error Occured opening the " + path + " template."), std::string::npos);
    EXPECT_EQ(DataFiles(), before);
}

// Each case ends with the data file holding the record once.
TEST_F(CommitTest, TheSameDeviceFileCommittedAgainAddsNothing) {
    const std::string lines = "V2 = 08:00:00\r\nV3 = 1\r\n";
    ASSERT_TRUE(CommitNew("20050708080000", lines));
    // The device file could not be deleted: the next scan lists it again.
    ListTemplate(AppPath() + ".JXT");
    // The answer is true although nothing is added: the record is stored, and the caller may
    // delete the device file.
    EXPECT_TRUE(CommitNew("20050708080000", lines));
    EXPECT_EQ(Stored().size(), 1u);
    EXPECT_NE(Log().find("Record 2005-07-08 08:00:00 was already added to the " + vb::UCase(AppPath()) +
                         ".JXT template"),
              std::string::npos);
}

TEST_F(CommitTest, DeviceFilesThatCannotBeDeletedAreNotCommittedTwice) {
    const device::DeviceFixture fixture(temp / "device");
    SyncState::Instance().ProbePath = "\\Windows\\*.*";
    const std::string folder = "\\Program Files\\PocketJX\\Templates\\line1[Main]";
    ASSERT_TRUE(device::CreateDirectory(folder));
    // The template file carries the desktop file's own time, so no conflict question gets in the
    // way.
    ASSERT_TRUE(WriteDeviceFile(
        folder + "\\line1[Main].JXT",
        "[GENERAL]\r\n  DATETIME     = " + FormatDeviceDateTime(files::lastWriteTime(AppPath() + ".jxt")) +
            "\r\n  PATH         = " + AppPath() + ".jxt\r\n"));
    const std::string recordFile = folder + "\\20050708080000.OUT";
    ASSERT_TRUE(WriteDeviceFile(recordFile, "[GENERAL]\r\n[VALUES]\r\nV2 = 08:00:00\r\nV3 = 1\r\n"));
    // One round of a sync: a new empty list, a scan of both files, the commit, and the removal
    // only if the commit succeeded.
    auto scanAndCommit = [&] {
        SyncState::Instance().DeviceInfo = std::make_shared<PPCINFO>();
        ReadTemplateInfo(folder + "\\line1[Main].JXT");
        EXPECT_TRUE(ReadRecordInfo(recordFile));
        if (!CommitDeviceRecord(kTemplateKey, "R - 20050708080000")) return false;
        RemoveDeviceRecord(kTemplateKey, "R - 20050708080000");
        return true;
    };
    device::SetDeleteFailsForTesting(true);
    EXPECT_TRUE(scanAndCommit());
    // The record is stored but its file is still there, just as the next sync would find it.
    EXPECT_TRUE(DeviceFileExists(recordFile));
    device::SetDeleteFailsForTesting(false);
    // The second round adds nothing, yet still reports success, and that is what lets the file be
    // deleted at last.
    EXPECT_TRUE(scanAndCommit());
    EXPECT_FALSE(DeviceFileExists(recordFile));
    EXPECT_EQ(Stored().size(), 1u);
    EXPECT_NE(Log().find("could not be removed from the device"), std::string::npos);
    EXPECT_NE(Log().find("was already added to the"), std::string::npos);
}

// In the first pass all writes fail, so not even the begin entry is written. In the second pass
// one write goes through and the next fails, so a begin entry exists and has to be withdrawn.
TEST_F(CommitTest, AFailedWriteLeavesTheFilesAndNoJournalEntry) {
    for (const bool atTheInsert : {false, true}) {
        const std::string before = DataFiles();
        if (atTheInsert)
            files::FailOneWriteForTesting(ENOSPC, 1);  // the journal's begin goes through
        else
            files::SetWriteFaultForTesting(ENOSPC);
        // A different stamp in each pass keeps the two pending records apart in the list.
        const std::string key = Pending(atTheInsert ? "20050708080000" : "20050708090000", "V3 = 1\r\n");
        EXPECT_FALSE(CommitDeviceRecord(kTemplateKey, key)) << atTheInsert;
        // Ends the fault before anything else is looked at; the retry at the end also depends on
        // it.
        files::SetWriteFaultForTesting(0);
        EXPECT_EQ(DataFiles(), before) << atTheInsert;
        // A begin entry left here would wrongly suggest that the record might be in the data file.
        EXPECT_EQ(JournalStateOf(key), JournalState::None);
        // The log file took no writes either; the message tells.
        ASSERT_FALSE(ui::headless::Log().empty());
        EXPECT_EQ(ui::headless::Log().back().prompt.rfind("PocketJXSync failed to open the ", 0), 0u);
    }
    // Once the disk takes writes again the record goes in.
    EXPECT_TRUE(CommitDeviceRecord(kTemplateKey, SyncState::Instance().CurrentRecordKey));
    EXPECT_EQ(Stored().size(), 1u);
}

TEST_F(CommitTest, AFailedDoneLineIsSettledThroughTheDataFile) {
    // The value is rounded and the text cut as the data file keeps them.
    const std::string lines = "V2 = 08:00:00\r\nV3 = 1.234\r\nV4 = abcdefgh\r\n";
    // Makes the journal's done entry fail, which comes after the record has been inserted.
    CommitJournal::FailNextWriteForTesting('D');
    // The commit reports failure although the record is in the data file; only its begin entry
    // tells of it.
    EXPECT_FALSE(CommitNew("20050708080000", lines));
    EXPECT_EQ(Stored().size(), 1u);
    ListTemplate(AppPath() + ".JXT");
    // The begin entry leads to a search of the data file, where the record is found and not added
    // again. The comparison has to use the stored form, as V3 was rounded and V4 cut.
    EXPECT_TRUE(CommitNew("20050708080000", lines));
    EXPECT_EQ(Stored().size(), 1u);
    ListTemplate(AppPath() + ".JXT");
    // A third commit must also find the record settled.
    EXPECT_TRUE(CommitNew("20050708080000", lines));
    EXPECT_EQ(Stored().size(), 1u);
}

TEST_F(CommitTest, ABeginWithoutTheRecordCommitsOnceWithTheJournalsStamp) {
    const std::string key = Pending("20050708080000", "V3 = 1\r\n");
    const PPCRecords& r =
        *SyncState::Instance().DeviceInfo->Templates().Item(kTemplateKey)->Records().Item(key);
    // Stands for a program that stopped between the begin entry and the insert. The file is
    // identified by path, length and hash, and the entry carries the date and time the record is
    // to get.
    CommitJournal().Begin({r.PPCPath, r.FileLength, r.FileHash}, r.TemplatePath, "2005-07-08|07:15:00");
    EXPECT_TRUE(CommitDeviceRecord(kTemplateKey, key));
    // The time is the journal's 07:15:00, neither the 08:00:00 of the file name nor the moment of
    // this commit. A retry thus stores the same stamp that a search would look for.
    EXPECT_EQ(Stored(), (std::vector<Row>{{"2005-07-08", "07:15:00", "1", "", "1"}}));
    EXPECT_EQ(JournalStateOf(key), JournalState::Done);
    // Now the done entry answers, and the count stays at one.
    EXPECT_TRUE(CommitDeviceRecord(kTemplateKey, key));
    EXPECT_EQ(Stored().size(), 1u);
}

// One record committed by two programs at once, the first held once its journal's begin is on
// disk: the second waits for the first's commit, finds it and adds nothing, whether the two run from
// one program folder or from two installations' own.
TEST_F(CommitTest, ARecordCommittedByTwoProgramsAtOnceIsStoredOnce) {
    for (const char* firstsProgramFolder : {"program", "other installation"}) {
        CreateApplication();
        const std::string key = Pending("20050708080000", "V3 = 1\r\n");
        jxtest::Forked first([&](const std::function<void()>& ready) {
            // Set in the forked process only, so in the second pass the two programs have
            // different program folders.
            setenv("JX_PROGRAM_DIR", (temp / firstsProgramFolder).c_str(), 1);
            // Waits for the flush of the journal file, the moment its begin entry is on disk, and
            // lets other steps pass by returning 0.
            files::SetFileStepHookForTesting([&](files::FileStep step, const std::string& path) {
                if (step != files::FileStep::Flush || !path.ends_with(std::string(kJournalFileName)))
                    return 0;
                files::SetFileStepHookForTesting({});
                ready();
                // Holds the first program between begin and insert, long enough for the second one
                // to start its own commit.
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
                return 0;
            });
            return CommitDeviceRecord(kTemplateKey, key) ? 0 : 1;
        });
        // The second commit may only start after this, or the two might not overlap at all.
        ASSERT_TRUE(first.Ready()) << firstsProgramFolder;
        EXPECT_TRUE(CommitDeviceRecord(kTemplateKey, key)) << firstsProgramFolder;
        // The forked process exits with 0 only if its own commit succeeded; both programs have to
        // report success.
        EXPECT_EQ(first.Wait(), 0) << firstsProgramFolder;
        EXPECT_EQ(Stored().size(), 1u) << firstsProgramFolder;
        EXPECT_EQ(JournalStateOf(key), JournalState::Done) << firstsProgramFolder;
        // The next pass commits the same file name, which the old journal would call already done.
        std::filesystem::remove(CommitJournal::DefaultPath());
    }
}

// A journal an earlier version left in the program folder still counts: a record it holds as
// committed, or as begun and found in the data file, is not added again.
TEST_F(CommitTest, AJournalLeftInTheProgramFolderIsHonoured) {
    for (const bool itsDoneFailed : {false, true}) {
        CreateApplication();
        const std::string lines = "V2 = 08:00:00\r\nV3 = 1\r\n";
        if (itsDoneFailed) CommitJournal::FailNextWriteForTesting('D');
        // With the done entry failing, the commit reports false, but the record is stored in
        // either case.
        EXPECT_EQ(CommitNew("20050708080000", lines), !itsDoneFailed) << itsDoneFailed;
        ASSERT_EQ(Stored().size(), 1u) << itsDoneFailed;
        // Leaves no journal at the default place, so the second commit can know of the record only
        // from the other path.
        std::filesystem::rename(CommitJournal::DefaultPath(), CommitJournal::EarlierPath());
        // Removes the log of the first commit, so that the line looked for below must come from
        // the second.
        std::filesystem::remove(temp / "program" / "PocketJXSync.log");
        ListTemplate(AppPath() + ".JXT");
        EXPECT_TRUE(CommitNew("20050708080000", lines)) << itsDoneFailed;
        EXPECT_EQ(Stored().size(), 1u) << itsDoneFailed;
        EXPECT_NE(Log().find("was already added to the"), std::string::npos) << itsDoneFailed;
        // Both journals go, because the second pass uses the same record again and must start
        // without any entry for it.
        std::filesystem::remove(CommitJournal::DefaultPath());
        std::filesystem::remove(CommitJournal::EarlierPath());
    }
}

}  // namespace
}  // namespace jxsync
