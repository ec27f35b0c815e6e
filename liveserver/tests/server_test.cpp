/*
 * Runs jxCOMsrvClass against a temporary server.ini that plays the DDE, OPC and DNA servers, and
 * against real files in a temporary folder. The fixture sets the environment variable, providers,
 * clock and form answers before each test, because they live outside the fixture and would carry
 * over from one test to the next. Tests then read, write or start an asynchronous read, and judge
 * by the return value, Success(), the Form() left behind, the windows shown and the milliseconds
 * slept. Window answers have to be queued before the call that uses them, since a synchronous call
 * goes through its retries before it returns.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "liveserver/COMform.h"
#include "liveserver/jxCOMsrvClass.h"
#include "platform/com/ClassFactory.h"
#include "platform/fs/File.h"
#include "platform/live/LiveProviders.h"
#include "platform/ui/EventLoop.h"
#include "platform/ui/Ui.h"
#include "platform/vb/DateTime.h"
#include "testing/MemberFiles.h"
#include "testing/TempFolder.h"

namespace {

using jxcom::FormAnswer;
using jxcom::FormButton;

class LiveServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("JX_LIVE_SERVER", (temp_ / "server.ini").c_str(), 1);
        // Sections are named by kind and topic or server, and their keys are the items. A node is
        // part of the section name, so Tag1 on plant7 (43) is another item than the local Tag1
        // (42). A value that starts with !ERROR makes the item fail with that number and text.
        temp_.Write(
            "server.ini",
            "[DDE:Excel|Sheet1]\r\nR1C1=12.5\r\nEmpty=\r\nBad=Server error: no sheet\r\n"
            "[OPC:Vendor.Server]\r\nTag1=42\r\nRefused=!ERROR -1073479674 The item is write protected.\r\n"
            "Unsigned=!ERROR 3221487622 Locked.\r\nHuge=!ERROR 3333333333333333333333 Too big.\r\n"
            "[OPC://plant7/Vendor.Server]\r\nTag1=43\r\n"
            "[DNA]\r\nSITE.SVC.PT=3.5\r\nSITE.SVC.EMPTY=\r\n");
        // Each test has its own folder, so the providers are reset once the variable names the new
        // server.ini.
        live::ResetProviders();
        // Waits are counted on the manual clock and read through SleptMs(). Tests that compare the
        // count with 0 rely on it starting at 0 here.
        ui::headless::UseManualClock(true);
        jxcom::headless::ClearFormAnswers();
        // Day 45000 at noon, so records written by a test carry a fixed date and time.
        vb::SetClockForTesting(45000.5);
    }
    void TearDown() override {
        unsetenv("JX_LIVE_SERVER");
        ui::headless::UseManualClock(false);
        jxcom::headless::ClearFormAnswers();
        vb::ResetClockForTesting();
    }
    std::string Server() const { return temp_.Read("server.ini"); }

    // Declared before server_ and therefore destroyed after it: the folder outlives the object
    // that works on its files.
    jxtest::TempFolder temp_;
    jxcom::jxCOMsrvClass server_;
};

TEST_F(LiveServerTest, ReadsEveryKindOfAddress) {
    server_.setSilent(true);
    temp_.Write("value.txt", "7.25,\"2023-01-01\",\"10:00:00\"\r\n\x1A");
    struct Case {
        std::string address;
        const char* value;
    };
    // The second address differs from the first only in case and must reach the same section and
    // item.
    const Case cases[] = {
        {"DDE:Excel|Sheet1!R1C1", "12.5"}, {"dde:excel|sheet1!r1c1", "12.5"},
        {"OPC:/Vendor.Server/Tag1", "42"}, {"OPC://plant7/Vendor.Server/Tag1", "43"},
        {"DNA:SITE.SVC.PT", "3.5"},        {(temp_ / "value.txt").string(), "7.25"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(server_.ReadInputFile(c.address), c.value) << c.address;
        EXPECT_TRUE(server_.Success()) << c.address;
    }
}

TEST_F(LiveServerTest, FailedReadsCarryTheMessageOfTheirKind) {
    server_.setSilent(true);
    struct Case {
        const char* address;
        std::string message;
    };
    // "Bad" fails although the server replied, because its reply is itself an error text.
    // "Missing" has a known topic but no such item (285), while "Word|Doc" has no topic at all
    // (282). "Unsigned" gives its code as an unsigned 32-bit number, reported as signed:
    // 3221487622 - 4294967296 = -1073479674. "Huge" does not fit 32 bits at all and is reported
    // with number 6.
    const Case cases[] = {
        {"DDE:Excel|Sheet1", "Invalid DDE address specified"},
        {"DDE:", "Invalid DDE address specified"},
        {"DDE:Excel|Sheet1!Bad", "Server Error"},
        {"DDE:Excel|Sheet1!Missing",
         "Error during DDE communication\r\n\r\nError 285: Foreign application won't perform DDE method or "
         "operation."},
        {"DDE:Word|Doc!x",
         "Error during DDE communication\r\n\r\nError 282: No foreign application responded to a DDE "
         "initiate."},
        {"OPC:", "No OPC address specified"},
        {"OPC://plant7", "Invalid OPC address specified"},
        {"OPC:/Vendor.Server/Missing", "Error -1073479673: OPC AddItem Failed"},
        {"OPC:/Vendor.Server/Refused",
         "Error -1073479674: OPC Read Failed\r\n\r\nThe item is write protected."},
        {"OPC:/Vendor.Server/Unsigned", "Error -1073479674: OPC Read Failed\r\n\r\nLocked."},
        {"OPC:/Vendor.Server/Huge", "Error 6: OPC Read Failed\r\n\r\nToo big."},
        {"OPC:/No.Server/Tag1",
         "Error during OPC communication\r\n\r\nError -2147221005: Invalid class string."},
        {"DNA:NO.SUCH.POINT", "Error during DNA communication\r\n\r\nUnknown Error"},
    };
    for (const Case& c : cases) {
        // In silent mode a failed read returns an empty string, just as an empty value does, so
        // callers have to ask Success() to tell them apart.
        EXPECT_EQ(server_.ReadInputFile(c.address), "") << c.address;
        EXPECT_FALSE(server_.Success()) << c.address;
        EXPECT_EQ(server_.Form().lblErrorMsg, c.message) << c.address;
        EXPECT_EQ(server_.Form().Status, -1) << c.address;
    }
}

// With AllowNulls off an empty answer is asked for again, 30 waits of 100 ms or 3000 ms in all. It
// is then accepted as an empty value and not turned into a failure.
TEST_F(LiveServerTest, EmptyAnswersWithoutAllowNullsAreAskedThirtyTimes) {
    server_.setSilent(true);
    server_.setAllowNulls(false);
    for (const char* address : {"DDE:Excel|Sheet1!Empty", "DNA:SITE.SVC.EMPTY"}) {
        int64_t before = ui::headless::SleptMs();
        EXPECT_EQ(server_.ReadInputFile(address), "");
        EXPECT_TRUE(server_.Success()) << address;
        EXPECT_EQ(ui::headless::SleptMs() - before, 30 * 100) << address;
    }
    // With AllowNulls on, the first empty answer is final and nothing is slept.
    server_.setAllowNulls(true);
    int64_t before = ui::headless::SleptMs();
    EXPECT_EQ(server_.ReadInputFile("DDE:Excel|Sheet1!Empty"), "");
    EXPECT_EQ(ui::headless::SleptMs(), before);
}

// Waits lie between attempts only: 0 retries give one attempt and no wait, 3 retries give four
// attempts and 3000 ms.
TEST_F(LiveServerTest, SilentRetriesMakeRetriesPlusOneAttemptsAboutASecondApart) {
    server_.setSilent(true);
    for (int16_t retries : {0, 3}) {
        server_.setRetries(retries);
        int64_t before = ui::headless::SleptMs();
        server_.ReadInputFile("OPC:/Vendor.Server/Missing");
        EXPECT_EQ(ui::headless::SleptMs() - before, retries * 1000) << retries;
        EXPECT_EQ(jxcom::headless::FormShownCount(), 0);
    }
}

// For a read the close box does not give up: after Retry and CloseBox a third window still
// appears, and its Accept supplies the result. The typed text then replaces the server's value and
// the read counts as successful.
TEST_F(LiveServerTest, FailureWindowAnswersOfARead) {
    jxcom::headless::QueueFormAnswer({FormButton::Retry, std::nullopt});
    jxcom::headless::QueueFormAnswer({FormButton::CloseBox, std::nullopt});
    jxcom::headless::QueueFormAnswer({FormButton::Accept, std::string("typed 9")});
    EXPECT_EQ(server_.ReadInputFile("DDE:Excel|Sheet1!Missing"), "typed 9");
    EXPECT_TRUE(server_.Success());
    EXPECT_EQ(jxcom::headless::FormShownCount(), 3);
    EXPECT_EQ(server_.Form().lblCOMaddress, "GetDDE: Excel|Sheet1!Missing");

    jxcom::headless::ClearFormAnswers();
    // An accepted empty text is still an answer, so Success() is true, unlike after Cancel, which
    // returns the same empty string.
    jxcom::headless::QueueFormAnswer({FormButton::Accept, std::string("")});
    EXPECT_EQ(server_.ReadInputFile("OPC:/Vendor.Server/Missing"), "");
    EXPECT_TRUE(server_.Success());

    jxcom::headless::QueueFormAnswer({FormButton::Cancel, std::nullopt});
    EXPECT_EQ(server_.ReadInputFile("OPC:/Vendor.Server/Missing"), "");
    EXPECT_FALSE(server_.Success());
    // Cancel leaves Status at 1, whereas a read that failed silently leaves -1.
    EXPECT_EQ(server_.Form().Status, 1);
}

// Silent is off by default, so the failure asks for a window. With no answer queued the headless
// window answers Cancel, which keeps an unattended run from retrying for ever.
TEST_F(LiveServerTest, UnattendedWindowWithoutAnswersCancels) {
    EXPECT_EQ(server_.ReadInputFile("DNA:NO.SUCH.POINT"), "");
    EXPECT_FALSE(server_.Success());
    EXPECT_EQ(jxcom::headless::FormShownCount(), 1);
}

TEST_F(LiveServerTest, WritesReachTheServerAndLeaveTheCallersValue) {
    server_.setSilent(true);
    // The blanks and quotes are removed from what is sent, not from the caller's string.
    std::string value = " \"17\" ";
    server_.WriteOutputFile("DDE:Excel|Sheet1!R1C1", value);
    EXPECT_TRUE(server_.Success());
    EXPECT_EQ(value, " \"17\" ");
    std::string opc = "99";
    server_.WriteOutputFile("OPC:/Vendor.Server/Tag1", opc);
    EXPECT_TRUE(server_.Success());
    std::string dna = "\"2.5\"";
    server_.WriteOutputFile("DNA:SITE.SVC.NEW", dna);
    EXPECT_TRUE(server_.Success());
    // Historian points take numbers, so text without one is stored as 0.
    std::string notNumber = "abc";
    server_.WriteOutputFile("DNA:SITE.SVC.TEXT", notNumber);
    std::string text = Server();
    // The line end belongs to the search text; without it "R1C1=17" would also match a longer
    // value such as 175.
    EXPECT_NE(text.find("R1C1=17\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Tag1=99\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("SITE.SVC.NEW=2.5\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("SITE.SVC.TEXT=0\r\n"), std::string::npos) << text;
}

// A write has no value to type in, so its window shows the value read-only and hides Accept. Retry
// brings a second window, and Cancel ends the write.
TEST_F(LiveServerTest, FailedWriteOffersNoAcceptAndCancelLeavesSuccessFalse) {
    std::string value = "1";
    jxcom::headless::QueueFormAnswer({FormButton::Retry, std::nullopt});
    jxcom::headless::QueueFormAnswer({FormButton::Cancel, std::nullopt});
    server_.WriteOutputFile("OPC:/Vendor.Server/Refused", value);
    EXPECT_FALSE(server_.Success());
    EXPECT_EQ(jxcom::headless::FormShownCount(), 2);
    EXPECT_FALSE(server_.Form().acceptVisible);
    EXPECT_TRUE(server_.Form().resultReadOnly);
}

TEST_F(LiveServerTest, ValueFilesRoundTripAndKeepTheirLength) {
    std::string path = (temp_ / "out" / "value.txt").string();
    files::createFolder((temp_ / "out").string());
    std::string v = "12.5";
    server_.WriteOutputFile(path, v);
    EXPECT_TRUE(server_.Success());
    EXPECT_EQ(files::fileSize(path), 128);
    EXPECT_EQ(server_.ReadInputFile(path), "12.5");

    // A file longer than the record keeps its 300 bytes: the record is written over the start and
    // the file is not shortened. Reading stops at the first field, so the old tail does not show.
    temp_.Write("long.txt", std::string(300, 'z'));
    std::string longPath = (temp_ / "long.txt").string();
    // The quotes have to reach the file. Without them the read would end at the comma and return
    // "a".
    std::string quoted = "\"a,b\"";
    server_.WriteOutputFile(longPath, quoted);
    EXPECT_EQ(files::fileSize(longPath), 300);
    EXPECT_EQ(server_.ReadInputFile(longPath), "a,b");
}

// A file of an application's set, as a field's OUTPUT may name it, is no value file: the write fails
// at once, without a window or a retry, and the file keeps its bytes.
TEST_F(LiveServerTest, FileOfAnApplicationIsNeverWritten) {
    server_.setRetries(3);
    // Written as "line1" but addressed below as "Line1": the refusal has to hold when the name
    // differs from the file on disk in case.
    jxtest::WriteEveryMember(temp_, "app/line1");
    const auto before = jxtest::FilesBelow(temp_ / "app");
    // Both modes matter: a silent failure would otherwise retry and sleep, a failure that is not
    // silent would open a window. The two zero counts at the end cover one each.
    for (const bool silent : {true, false}) {
        server_.setSilent(silent);
        for (const std::string& extension : jxtest::kEveryMemberExtension) {
            std::string v = "12.5";
            server_.WriteOutputFile((temp_ / ("app/Line1" + extension)).string(), v);
            EXPECT_FALSE(server_.Success()) << extension;
        }
    }
    EXPECT_EQ(jxtest::ChangedFiles(before, jxtest::FilesBelow(temp_ / "app")), std::vector<std::string>{});
    EXPECT_EQ(jxcom::headless::FormShownCount(), 0);
    EXPECT_EQ(ui::headless::SleptMs(), 0);
}

// A value record goes only where the name reaches a new file or a value file: a hard link or a link
// to another application's data file, the settings store, a transaction file, a FIFO, a folder or a
// device is refused at once (no window, no retry, no wait), and every file keeps its bytes.
TEST_F(LiveServerTest, AValueGoesOnlyToAValueFile) {
    server_.setRetries(3);
    server_.setSilent(true);
    jxtest::WriteEveryMember(temp_, "victim/Real");
    temp_.Write("registry.txt", "[HKEY_CURRENT_USER]\r\n\"x\"=\"1\"\r\n");
    temp_.Write("app/audit.log", "\"2024-01-01\",\"08:00:00\",\"line\",\"A\"\r\n");
    temp_.Write("app/value.txt", "7,\"2024-01-01\",\"08:00:00\"\r\n\x1A");
    // Both links end in .txt but lead to the data of Real.jxd, so the extension alone cannot
    // decide. The symbolic link's target is relative to the folder of the link, hence "../victim".
    std::filesystem::create_hard_link(temp_ / "victim/Real.jxd", temp_ / "app/hard.txt");
    std::filesystem::create_symlink("../victim/Real.jxd", temp_ / "app/soft.txt");
    ASSERT_EQ(mkfifo((temp_ / "app/pipe").c_str(), 0600), 0);
    std::filesystem::create_directory(temp_ / "app/folder");
    // Opening a FIFO for writing can block until a reader appears. The alarm then ends the process
    // after 30 seconds, so the run cannot hang; alarm(0) below calls it off.
    alarm(30);
    for (const std::string name : {"app/hard.txt", "app/soft.txt", "registry.txt", "app/audit.log",
                                   "app/pipe", "app/folder", "/dev/full"}) {
        const std::string path = name.front() == '/' ? name : (temp_ / name).string();
        // Taken anew for each name, so a changed file is reported with the write that changed it.
        const auto before = jxtest::FilesBelow(temp_.path());
        std::string v = "12.5";
        server_.WriteOutputFile(path, v);
        EXPECT_FALSE(server_.Success()) << name;
        EXPECT_EQ(jxtest::ChangedFiles(before, jxtest::FilesBelow(temp_.path())), std::vector<std::string>{})
            << name;
    }
    alarm(0);
    std::string v = "12.5";
    // The counterpart to the refusals: an existing value file in the same folder is still
    // accepted.
    server_.WriteOutputFile((temp_ / "app/value.txt").string(), v);
    EXPECT_TRUE(server_.Success());
    EXPECT_EQ(server_.ReadInputFile((temp_ / "app/value.txt").string()), "12.5");
    EXPECT_EQ(jxcom::headless::FormShownCount(), 0);
    EXPECT_EQ(ui::headless::SleptMs(), 0);
}

// A missing file is final. Three silent retries would have slept 3000 ms, and the count stays at
// 0. An empty address counts as a file name and fails too.
TEST_F(LiveServerTest, MissingValueFileFailsAtOnceWithoutWindowOrRetry) {
    server_.setRetries(3);
    server_.setSilent(true);
    EXPECT_EQ(server_.ReadInputFile((temp_ / "none.txt").string()), "");
    EXPECT_FALSE(server_.Success());
    EXPECT_EQ(ui::headless::SleptMs(), 0);
    EXPECT_EQ(server_.ReadInputFile(""), "");
    EXPECT_FALSE(server_.Success());
}

// Unlike in a read, the close box ends a file write: one window is shown and no second attempt
// asks again. The missing folder does open a window, in contrast to a refused file, but its
// message stays empty.
TEST_F(LiveServerTest, FileWriteClosedWithTheCloseBoxEndsLikeCancel) {
    jxcom::headless::QueueFormAnswer({FormButton::CloseBox, std::nullopt});
    std::string v = "1";
    server_.WriteOutputFile((temp_ / "no" / "folder" / "v.txt").string(), v);
    EXPECT_FALSE(server_.Success());
    EXPECT_EQ(jxcom::headless::FormShownCount(), 1);
    EXPECT_EQ(server_.Form().lblErrorMsg, "");
}

// The second call at 5 ms replaces the first address and restarts the 10 ms interval, so the read
// is due at 15 ms. At 10 ms nothing has come; at 15 ms the one event arrives. The "42" proves that
// the last address was read, since the first would have given an empty string.
TEST_F(LiveServerTest, AsyncReadRaisesOneEventForTheLastAddress) {
    server_.setSilent(true);
    std::vector<std::string> results;
    bool inProgressInHandler = false;
    bool successInHandler = false;
    server_.OnAsyncReturn.Connect([&](const std::string& v) {
        results.push_back(v);
        inProgressInHandler = server_.AsyncInProgress();
        successInHandler = server_.Success();
    });
    server_.AsyncReadInputFile("DDE:Excel|Sheet1!Missing");
    ui::headless::AdvanceClock(5);
    server_.AsyncReadInputFile("OPC:/Vendor.Server/Tag1");
    EXPECT_TRUE(server_.AsyncInProgress());
    ui::headless::AdvanceClock(5);
    ui::DoEvents();
    EXPECT_TRUE(results.empty());  // the second call restarted the 10 ms interval
    ui::headless::AdvanceClock(5);
    ui::DoEvents();
    // A further 100 ms shows that the timer fires once and does not repeat.
    ui::headless::AdvanceClock(100);
    ui::DoEvents();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], "42");
    // During the event the read still counts as in progress, while Success() already holds its
    // result. The flag drops only after the handler returns.
    EXPECT_TRUE(inProgressInHandler);
    EXPECT_TRUE(successInHandler);
    EXPECT_FALSE(server_.AsyncInProgress());
}

TEST_F(LiveServerTest, CreatedByProgIdAndDrivenByName) {
    // The class has to be registered before CreateObject can find its program id.
    jxcom::RegisterLiveServerClass();
    com::DispatchPtr obj = com::CreateObject("JXCOMSRV.jxCOMsrvClass");
    ASSERT_TRUE(obj);
    com::SetProperty(*obj, "Silent", vb::Variant(true));
    EXPECT_EQ(vb::CStr(com::CallMethod(*obj, "ReadInputFile", {vb::Variant("OPC:/Vendor.Server/Tag1")})),
              "42");
    EXPECT_TRUE(vb::CBool(com::GetProperty(*obj, "Success")));
    vb::Variant value("5");
    // Args holds plain pointers. The address is allocated here and deleted after the call, while
    // value lives on the stack, so only args[0] may be deleted. Passing by reference would let the
    // method change value, and the check below shows that it does not.
    com::Args args{new vb::Variant("DDE:Excel|Sheet1!R1C1"), &value};
    com::CallMethodByRef(*obj, "WriteOutputFile", args);
    delete args[0];
    EXPECT_EQ(vb::CStr(value), "5");
    // Neither property was set, so these are the defaults: no retries, and empty answers allowed.
    EXPECT_EQ(vb::CStr(com::GetProperty(*obj, "Retries")), "0");
    EXPECT_TRUE(vb::CBool(com::GetProperty(*obj, "AllowNulls")));
}

}  // namespace
