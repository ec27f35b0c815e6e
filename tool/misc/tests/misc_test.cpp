#include "tool/misc/Misc.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <tuple>

#include "platform/fs/PrivateTemp.h"
#include "platform/registry/Registry.h"
#include "platform/trace/Trace.h"
#include "platform/ui/EventLoop.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "repository/JxRepository.h"
#include "testing/TempFolder.h"
#include "tool/testing/ErrorNumber.h"

namespace {

namespace fs = std::filesystem;
using vb::Variant;

std::vector<std::string> Texts(const Variant& array) {
    std::vector<std::string> texts;
    for (const Variant& item : array.AsArray()->data) texts.push_back(vb::CStr(item));
    return texts;
}

// The text a member returned, which must be a String.
std::string Text(const Variant& value) {
    EXPECT_TRUE(value.holds<std::string>());
    return vb::CStr(value);
}

using jxtooltest::ErrorNumberOf;

class MiscTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("TMPDIR", (temp_ / "tmp").c_str(), 1);
        fs::create_directories(temp_ / "tmp");
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
    }
    void TearDown() override {
        unsetenv("TMPDIR");
        unsetenv("JX_TRACE");
        trace::ResetForTesting();
        ui::headless::Clear();
    }
    std::shared_ptr<jxtool::Misc> misc_ = std::make_shared<jxtool::Misc>();
    jxtest::TempFolder temp_;
};

TEST_F(MiscTest, MembersStandInSlotOrder) {
    const std::vector<std::string> expected{"GetFandT",
                                            "RepositoryData",
                                            "Format",
                                            "Sleep",
                                            "Yield",
                                            "DirFiles",
                                            "Exist",
                                            "LogMessage",
                                            "ShellAndWait",
                                            "NumLookup",
                                            "TxtLookup",
                                            "ExcelLookup",
                                            "Fraction",
                                            "ComputerName",
                                            "UserName",
                                            "DebugPrint",
                                            "GetUniqueFilename",
                                            "GetTempFolder",
                                            "Kill",
                                            "NameAs",
                                            "Shell",
                                            "JXInstallDir"};
    EXPECT_EQ(misc_->MemberNames(), expected);
}

TEST_F(MiscTest, RepositoryCellsThroughTheScriptObject) {
    auto repository = std::make_shared<jxrep::JxRepository>();
    repository->Fields()->Add("F1", jxrep::jxNumeric, 8, 2);
    repository->Fields()->Add("F2", jxrep::jxNumeric, 8, 2);
    jxrep::DataValueType marked{Variant(1.5), jxrep::jxAttribute_Highlight, true};
    repository->SetValue(1, 2, marked);
    Variant rep(std::static_pointer_cast<vb::Object>(repository));

    EXPECT_EQ(
        Text(com::GetProperty(*misc_, "RepositoryData", {rep, Variant(int32_t{1}), Variant(int32_t{2})})),
        "1.5");
    EXPECT_EQ(
        Text(com::GetProperty(*misc_, "RepositoryData", {rep, Variant(int32_t{9}), Variant(int32_t{1})})),
        "");

    // The let replaces the highlight and the exclusion too, and grows the grid.
    com::SetProperty(*misc_, "RepositoryData", Variant(std::string("7")),
                     {rep, Variant(int32_t{1}), Variant(int32_t{2})});
    jxrep::DataValueType cell;
    repository->GetValue(1, 2, cell);
    EXPECT_EQ(Text(cell.Value), "7");
    EXPECT_EQ(cell.Attribute, jxrep::jxAttribute_None);
    EXPECT_FALSE(cell.Excluded);
    com::SetProperty(*misc_, "RepositoryData", Variant(2.0), {rep, Variant(int32_t{3}), Variant(int32_t{1})});
    EXPECT_EQ(repository->RecordCount(), 3);

    for (auto [row, col] : {std::pair{0, 1}, {1, 0}, {1, 3}})
        EXPECT_EQ(ErrorNumberOf([&] {
                      com::SetProperty(*misc_, "RepositoryData", Variant(1.0),
                                       {rep, Variant(int32_t{row}), Variant(int32_t{col})});
                  }),
                  vb::err::SubscriptOutOfRange)
            << row << "," << col;
    EXPECT_EQ(ErrorNumberOf([&] {
                  com::GetProperty(*misc_, "RepositoryData",
                                   {Variant(1.0), Variant(int32_t{1}), Variant(int32_t{1})});
              }),
              vb::err::TypeMismatch);
}

TEST_F(MiscTest, GetFandTComparesSelectionsThreeAndFour) {
    auto repository = std::make_shared<jxrep::JxRepository>();
    repository->Fields()->Add("F1", jxrep::jxNumeric, 8, 2);
    const double values[] = {1, 2, 4, 3, 7, 11, 2};
    for (int32_t row = 1; row <= 7; ++row)
        repository->SetValue(row, 1, jxrep::DataValueType{Variant(values[row - 1])});
    for (auto [selection, start, end] : {std::tuple{3, 1, 3}, {4, 4, 7}}) {
        auto range = repository->TibSelections()->Item(Variant(int32_t{selection}));
        range->setStartIndex(start);
        range->setEndIndex(end);
        repository->CalcStatistics(1, static_cast<int16_t>(selection));
    }
    double expected[6] = {};
    repository->GetFandT(1, expected[0], expected[1], expected[2], expected[3], expected[4], expected[5]);
    ASSERT_NE(expected[1], 0.0);

    std::vector<Variant> values6{Variant(std::static_pointer_cast<vb::Object>(repository)),
                                 Variant(std::string("1"))};
    for (int i = 0; i < 6; ++i) values6.emplace_back(std::string("x"));
    com::Args args;
    for (Variant& v : values6) args.push_back(&v);
    com::CallMethodByRef(*misc_, "GetFandT", args);
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(values6[i + 2].holds<double>()) << i;
        EXPECT_EQ(values6[i + 2].get<double>(), expected[i]) << i;
    }
    // Selections never calculated: the repository's own error reaches the script.
    auto fresh = std::make_shared<jxrep::JxRepository>();
    fresh->Fields()->Add("F1", jxrep::jxNumeric, 8, 2);
    values6[0] = Variant(std::static_pointer_cast<vb::Object>(fresh));
    EXPECT_EQ(ErrorNumberOf([&] { com::CallMethodByRef(*misc_, "GetFandT", args); }), vb::err::Overflow);
}

TEST_F(MiscTest, DirFilesListsPlainFilesOnly) {
    temp_.Write("data/a.txt", "1");
    temp_.Write("data/B.TXT", "2");
    temp_.Write("data/.hidden.txt", "3");
    fs::create_directories(temp_ / "data" / "folder.txt");
    const std::string folder = (temp_ / "data").string();
    EXPECT_EQ(Texts(misc_->DirFiles(folder + "/*.txt")), (std::vector<std::string>{"2", "a.txt", "B.TXT"}));
    EXPECT_EQ(Texts(misc_->DirFiles(folder + "/*.none")), std::vector<std::string>{"0"});
    EXPECT_EQ(Texts(misc_->DirFiles((temp_ / "missing" / "*.*").string())), std::vector<std::string>{"0"});
}

TEST_F(MiscTest, LogMessageAppendsStampedLinesAndSwallowsFailures) {
    const std::string log = (temp_ / "run.log").string();
    misc_->LogMessage(Variant(log), Variant(std::string("first")));
    misc_->LogMessage(Variant(log), Variant(int32_t{2}));
    const std::string text = temp_.Read("run.log");
    EXPECT_TRUE(std::regex_match(text, std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d - first\r\n)"
                                                  R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d - 2\r\n)")))
        << text;
    misc_->LogMessage(Variant((temp_ / "no" / "folder" / "x.log").string()), Variant(std::string("lost")));
    misc_->LogMessage(Variant::Null(), Variant(std::string("lost")));
}

// A script's log line goes to no file of an application, whatever the name: the data file keeps its
// records and no member named file is made.
TEST_F(MiscTest, LogMessageWritesNoFileOfAnApplication) {
    temp_.Write("app/Line1.jxt", "[GENERAL]\r\nTITLE=Line\r\n");
    temp_.Write("app/Line1.jxd", "records");
    for (const char* name : {"app/Line1.jxd", "app/LINE1.JXD", "app/Line1.jxt", "app/Other.jxd"})
        misc_->LogMessage(Variant((temp_ / name).string()), Variant(std::string("lost")));
    EXPECT_EQ(temp_.Read("app/Line1.jxd"), "records");
    EXPECT_EQ(temp_.Read("app/Line1.jxt"), "[GENERAL]\r\nTITLE=Line\r\n");
    EXPECT_FALSE(std::filesystem::exists(temp_ / "app/Other.jxd"));
}

TEST_F(MiscTest, UniqueNamesLeaveNothingBehindInThePrivateFolder) {
    const std::string folder = misc_->GetTempFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    struct stat st {};
    ASSERT_EQ(lstat(folder.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 077, 0u);
    const std::string a = misc_->GetUniqueFilename("abcdef");
    const std::string b = misc_->GetUniqueFilename("abcdef");
    EXPECT_NE(a, b);
    EXPECT_TRUE(std::regex_match(fs::path(a).filename().string(), std::regex("abc[0-9A-F]+"))) << a;
    EXPECT_EQ(fs::path(a).parent_path().string() + "/", folder);
    EXPECT_FALSE(fs::exists(a + ".tmp"));
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(MiscTest, KillNameAsAndExist) {
    temp_.Write("k/one.tmp", "1");
    temp_.Write("k/two.TMP", "2");
    temp_.Write("k/keep.txt", "3");
    const std::string folder = (temp_ / "k").string() + "/";
    EXPECT_TRUE(misc_->Exist(folder + "ONE.tmp"));
    EXPECT_TRUE(misc_->Exist(folder));
    misc_->Kill(folder + "*.tmp");
    EXPECT_FALSE(misc_->Exist(folder + "one.tmp"));
    EXPECT_FALSE(misc_->Exist(folder + "two.TMP"));
    misc_->NameAs(folder + "keep.txt", folder + "moved.txt");
    EXPECT_TRUE(misc_->Exist(folder + "moved.txt"));
    misc_->NameAs(folder + "gone.txt", folder + "x.txt");
    misc_->Kill(folder + "none*.x");
    EXPECT_FALSE(misc_->Exist(""));
}

TEST_F(MiscTest, InstallDirFromTheSettingsStore) {
    const std::string key = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Tarvenic\\Products\\";
    registry::CreateKey(key + "JX50").SetString("InstallDir", "d:\\apps\\jx");
    registry::CreateKey(key + "Full").SetString("InstallDir", "e:\\jx\\");
    registry::CreateKey(key + "Empty").SetString("InstallDir", "");
    registry::CreateKey(key + "Long").SetString("InstallDir", std::string(300, 'x'));
    EXPECT_EQ(misc_->JXInstallDir("jx50"), "d:\\apps\\jx\\");
    EXPECT_EQ(misc_->JXInstallDir("Full"), "e:\\jx\\");
    for (const char* product : {"Empty", "Long", "Missing"})
        EXPECT_EQ(misc_->JXInstallDir(product), "c:\\Tarvenic\\JX50\\") << product;
}

// Yield runs the message loop once, and only when input waits for it: a due timer stands for the
// loop's other work.
TEST_F(MiscTest, YieldRunsTheLoopOnlyWhenInputWaits) {
    ui::headless::UseManualClock(true);
    int ticks = 0;
    const ui::TimerId timer = ui::StartTimer(10, [&ticks] { ++ticks; });
    ui::headless::AdvanceClock(20);
    misc_->Yield();
    EXPECT_EQ(ticks, 0) << "no input waits headless";
    bool waiting = true;
    ui::Hooks hooks;
    hooks.inputWaiting = [&waiting] { return waiting; };
    ui::InstallHooks(hooks);
    misc_->Yield();
    EXPECT_EQ(ticks, 1);
    waiting = false;
    ui::headless::AdvanceClock(20);
    misc_->Yield();
    EXPECT_EQ(ticks, 1);
    ui::RemoveHooks();
    ui::StopTimer(timer);
    ui::headless::UseManualClock(false);
}

TEST_F(MiscTest, ShellAndWaitWaitsAndReportsWhatCannotStart) {
    const std::string marker = (temp_ / "done").string();
    misc_->ShellAndWait("sh -c \"sleep 0.3; echo ok > '" + marker + "'\"");
    EXPECT_TRUE(fs::exists(marker));
    EXPECT_TRUE(ui::headless::Log().empty());

    misc_->ShellAndWait("no-such-program-here arg");
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    const ui::Shown& shown = ui::headless::Log().front();
    EXPECT_EQ(shown.prompt, "Error Executing the Following Statement:\r\n\r\nno-such-program-here arg");
    EXPECT_EQ(shown.title, "Jexline");
    EXPECT_EQ(shown.style, ui::vbExclamation);
}

TEST_F(MiscTest, ShellPassesArgumentsUninterpreted) {
    const std::string marker = (temp_ / "a;b").string();
    misc_->Shell("touch \"" + marker + "\"");
    for (int i = 0; i < 200 && !fs::exists(marker); ++i) ui::Sleep(10);
    EXPECT_TRUE(fs::exists(marker));
    EXPECT_EQ(ErrorNumberOf([&] { misc_->Shell("no-such-program-here"); }), vb::err::FileNotFound);
    EXPECT_EQ(ErrorNumberOf([&] { misc_->Shell("  "); }), vb::err::FileNotFound);
}

TEST_F(MiscTest, DebugPrintStopsForGoodWhenTheMonitorIsMissingAtFirst) {
    const std::string traceFile = (temp_ / "trace.txt").string();
    misc_->DebugPrint(Variant(std::string("M")), Variant(std::string("P")), std::nullopt);
    setenv("JX_TRACE", traceFile.c_str(), 1);
    misc_->DebugPrint(Variant(std::string("M")), Variant(std::string("P")), Variant(std::string("lost")));
    EXPECT_FALSE(fs::exists(traceFile));

    jxtool::Misc other;
    other.DebugPrint(Variant(std::string("Mod")), Variant(std::string("Proc")), Variant(std::string("sent")));
    std::ifstream in(traceFile);
    std::string line;
    std::getline(in, line);
    EXPECT_NE(line.find("\tJXtool\tMod\tProc\tsent"), std::string::npos) << line;
}

TEST_F(MiscTest, FormatSleepAndConversions) {
    EXPECT_EQ(Text(misc_->Format(Variant(1234.5), Variant(std::string("#,##0.00")))), "1,234.50");
    EXPECT_EQ(Text(misc_->Format(Variant::FromDate(45000.5), Variant(std::string("yyyy-mm-dd hh:mm:ss")))),
              "2023-03-15 12:00:00");
    EXPECT_EQ(ErrorNumberOf([&] { misc_->Sleep(Variant(std::string("soon"))); }), vb::err::TypeMismatch);
    misc_->Sleep(Variant(std::string("1")));
    EXPECT_FALSE(misc_->UserName().empty());
    EXPECT_FALSE(misc_->ComputerName().empty());
}

}  // namespace
