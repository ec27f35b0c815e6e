// The built JXAdd on a template whose transaction file (LOGFILE) or a field's output file (OUTPUT)
// names a file of an application's set: its own, another's in its folder, another's in another
// folder. The add is refused with the key and the file named, and no file of any set changes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/JXaccess.h"
#include "import/AddRecord.h"
#include "import/tests/AddProgramRun.h"
#include "platform/fs/File.h"
#include "testing/MemberFiles.h"
#include "testing/TempFolder.h"

namespace membertargettest {

using jxaccess::JXaccess;

using addtest::Result;

// The application app/line1 with one record: a Weight read from inputs/weight.txt, written to its
// output file, and its transaction file, beside every member of app/other and of victim/real.
class JXAddMemberTargetTest : public ::testing::Test {
protected:
    void SetUp() override {
        files::createFolder(Path("app"));
        JXaccess a;
        a.setTitle("Line 1");
        a.setLogFile(Path("app/line1.log"));
        auto fields = a.Fields();
        fields->Add("Date", "T", 8);
        fields->Add("Time", "T", 8);
        auto weight = fields->Add("Weight", "N", 7, 2);
        weight->setInputFile(Path("inputs/weight.txt"));
        weight->setOutputFile(Path("app/out.txt"));
        a.setOpenMode(jxaccess::FileCreate);
        a.OpenFile(vb::Variant(Path("app/line1.jxt")));
        a.InitRecord();
        a.setValue(vb::Variant(1), vb::Variant("2024-01-01"));
        a.setValue(vb::Variant(2), vb::Variant("08:00:00"));
        a.setValue(vb::Variant(3), vb::Variant(1.5));
        a.PutRecord(vb::Variant(0));
        a.CloseFile();
        temp.Write("inputs/weight.txt", "12.5,\"2024-01-01\",\"00:00:00\"\r\n\x1A");
        jxtest::WriteEveryMember(temp, "app/other");
        jxtest::WriteEveryMember(temp, "victim/real");
        template_ = temp.Read("app/line1.jxt");
    }

    std::string Path(const std::string& relative) const { return (temp / relative).string(); }

    // The template with `target` (as a template holds it: relative to the application's folder) for
    // the plain file of the key.
    void Name(const std::string& key, const std::string& target) const {
        const std::string plain = key == "LOGFILE" ? "line1.log" : "out.txt";
        std::string text = template_;
        const size_t at = text.find(plain);
        ASSERT_NE(at, std::string::npos) << text;
        text.replace(at, plain.size(), target);
        temp.Write("app/line1.jxt", text);
    }

    Result Run() const {
        return addtest::RunInFolder(temp.path(), std::string(JXADD_PROGRAM) + " app/line1");
    }
    // The same, ended after a time no add needs: a run that waits fails with kTimedOut.
    static constexpr int kTimedOut = 124;
    Result RunWithin() const {
        return addtest::RunInFolder(temp.path(), "timeout 20 " + std::string(JXADD_PROGRAM) + " app/line1");
    }

    // The files of every set, and of everything else in their folders.
    std::map<std::string, std::string> Files() const {
        auto files = jxtest::FilesBelow(temp / "app");
        for (auto& [name, bytes] : jxtest::FilesBelow(temp / "victim")) files["victim/" + name] = bytes;
        return files;
    }

    // The add with the key naming `target` is refused, names both, and changes no file.
    void ExpectRefused(const std::string& key, const std::string& target) const {
        SCOPED_TRACE(key + " = " + target);
        Name(key, target);
        const auto before = Files();
        const Result r = Run();
        EXPECT_EQ(r.status, jxadd::kFailed) << r.output;
        EXPECT_NE(r.output.find(key + " names "), std::string::npos) << r.output;
        EXPECT_NE(r.output.find(target), std::string::npos) << r.output;
        EXPECT_EQ(jxtest::ChangedFiles(before, Files()), std::vector<std::string>{});
    }

    jxtest::TempFolder temp;
    std::string template_;
};

struct Owner {
    const char* key;
    const char* base;  // relative to the application's folder
    const char* name;
    friend void PrintTo(const Owner& o, std::ostream* out) { *out << o.key << " " << o.base; }
};

class EveryMemberOf : public JXAddMemberTargetTest, public ::testing::WithParamInterface<Owner> {};

TEST_P(EveryMemberOf, IsRefusedAndNoFileChanges) {
    for (const std::string& extension : jxtest::kEveryMemberExtension)
        ExpectRefused(GetParam().key, GetParam().base + extension);
}

INSTANTIATE_TEST_SUITE_P(
    Sets, EveryMemberOf,
    ::testing::Values(Owner{"LOGFILE", "line1", "Own"}, Owner{"LOGFILE", "other", "SameFolder"},
                      Owner{"LOGFILE", "../victim/real", "OtherFolder"}, Owner{"OUTPUT", "line1", "Own"},
                      Owner{"OUTPUT", "other", "SameFolder"},
                      Owner{"OUTPUT", "../victim/real", "OtherFolder"}),
    [](const auto& info) { return std::string(info.param.key) + "_" + info.param.name; });

// Spelled in another letter case, or reached through a link to the file or to its folder.
TEST_F(JXAddMemberTargetTest, AMemberInAnyCaseOrThroughALinkIsRefused) {
    std::filesystem::create_symlink("../victim/real.jxd", temp / "app/audit.log");
    std::filesystem::create_directory_symlink("../victim", temp / "app/elsewhere");
    for (const char* key : {"LOGFILE", "OUTPUT"})
        for (const char* target :
             {"../VICTIM/Real.JXD", "LINE1.JXD", "Other.v1", "audit.log", "elsewhere/real.jxi"})
            ExpectRefused(key, target);
}

// A hook that names a file of a set once the record is in: the record comes back out, no output
// or line is written, and the run fails naming the file.
TEST_F(JXAddMemberTargetTest, AMemberNamedByAHookTakesTheRecordBackOut) {
    const std::string victim = Path("victim/real.jxd");
    temp.Write("app/line1.jxx", "Function JXADD_DuringUpdate(a)\r\n  JXfile.Fields.Item(3).OutputFile = \"" +
                                    victim + "\"\r\nEnd Function\r\n");
    const auto victimBefore = jxtest::FilesBelow(temp / "victim");
    const std::string records = temp.Read("app/line1.jxd");
    const Result r = Run();
    EXPECT_EQ(r.status, jxadd::kFailed) << r.output;
    EXPECT_NE(r.output.find("OUTPUT names " + victim), std::string::npos) << r.output;
    EXPECT_EQ(jxtest::ChangedFiles(victimBefore, jxtest::FilesBelow(temp / "victim")),
              std::vector<std::string>{});
    EXPECT_EQ(temp.Read("app/line1.jxd"), records);
    EXPECT_FALSE(files::exists(Path("app/line1.log")));
    EXPECT_FALSE(files::exists(Path("app/out.txt")));
}

// Files that are no application's member by name but reach one, or are of another kind, or are no
// file at all: a hard link and a link to another application's data file, a data file whose
// template lies elsewhere, a file of a temporary set, a popup table, the settings store and a link to
// it, a FIFO, a folder and a device. Each is refused at once, naming the file, with no file changed;
// the run never waits on the FIFO (a run cut by the time limit fails).
TEST_F(JXAddMemberTargetTest, WhatANameReachesDecidesAndNothingWaits) {
    temp.Write("victim/lone.jxd", std::string(40, ' '));
    temp.Write("victim/tbl.ypd", std::string(40, '\x03'));
    temp.Write("registry.txt", "[HKEY_CURRENT_USER]\r\n");
    temp.Write("app/notes.txt", "my notes\r\n");
    std::filesystem::create_hard_link(temp / "victim/real.jxd", temp / "app/hard.log");
    std::filesystem::create_symlink("../victim/real.jxd", temp / "app/soft.log");
    std::filesystem::create_symlink("../registry.txt", temp / "app/store.log");
    ASSERT_EQ(mkfifo(Path("app/pipe").c_str(), 0600), 0);
    std::filesystem::create_directory(temp / "app/folder");
    for (const char* key : {"LOGFILE", "OUTPUT"})
        for (const std::string target :
             {"hard.log", "soft.log", "../victim/lone.jxd", "$TEMP$line1.jxd", "../victim/tbl.ypd",
              "../registry.txt", "store.log", "pipe", "folder", "/dev/full", "notes.txt"}) {
            if (std::string(key) == "LOGFILE" && target == "notes.txt") continue;  // text lines: a log
            SCOPED_TRACE(std::string(key) + " = " + target);
            Name(key, target);
            const auto before = Files();
            const auto beside = jxtest::FilesBelow(temp.path());
            const Result r = RunWithin();
            EXPECT_EQ(r.status, jxadd::kFailed) << r.output;
            EXPECT_NE(r.output.find(key + std::string(" names ")), std::string::npos) << r.output;
            EXPECT_NE(r.output.find(target), std::string::npos) << r.output;
            EXPECT_EQ(jxtest::ChangedFiles(before, Files()), std::vector<std::string>{});
            EXPECT_EQ(jxtest::ChangedFiles(beside, jxtest::FilesBelow(temp.path())),
                      std::vector<std::string>{});
        }
}

// A FIFO read as a field's input or included by the application's script holds nothing the run
// waits for: the add ends at once.
TEST_F(JXAddMemberTargetTest, AFifoReadAsInputOrIncludedNeverHoldsTheRun) {
    ASSERT_EQ(mkfifo(Path("app/pipe").c_str(), 0600), 0);
    std::string text = template_;
    const size_t input = text.find("inputs/weight.txt");
    ASSERT_NE(input, std::string::npos) << text;
    text.replace(input, std::string("inputs/weight.txt").size(), "app/pipe");
    temp.Write("app/line1.jxt", text);
    temp.Write("app/line1.jxx", "$INCLUDE pipe\r\nFunction JXADD_Initialize(a)\r\nEnd Function\r\n");
    const Result r = RunWithin();
    EXPECT_NE(r.status, kTimedOut) << r.output;
    EXPECT_EQ(r.status, jxadd::kAdded) << r.output;
}

// Files that are no member of a set keep working: a plain file, a member's name with an extension
// after it.
TEST_F(JXAddMemberTargetTest, AnyOtherFileIsWritten) {
    struct Row {
        const char* logFile;
        const char* output;
    };
    const Row rows[] = {{"line1.log", "out.txt"}, {"line1.jxd.log", "other.jxt.txt"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.logFile) + ", " + row.output);
        std::string text = template_;
        text.replace(text.find("line1.log"), 9, row.logFile);
        text.replace(text.find("out.txt"), 7, row.output);
        temp.Write("app/line1.jxt", text);
        const std::string logFile = Path(std::string("app/") + row.logFile);
        const std::string output = Path(std::string("app/") + row.output);
        const size_t linesBefore =
            files::exists(logFile) ? files::SplitLines(files::ReadAllBytes(logFile)).size() : 0;
        const Result r = Run();
        ASSERT_EQ(r.status, jxadd::kAdded) << r.output;
        EXPECT_EQ(files::SplitLines(files::ReadAllBytes(logFile)).size(), linesBefore + 1);
        EXPECT_EQ(files::ReadAllBytes(output).substr(0, 5), "12.5,");
    }
    JXaccess a;
    a.setOpenMode(jxaccess::FileReadOnly);
    a.OpenFile(vb::Variant(Path("app/line1")));
    EXPECT_EQ(a.RecordCount(), 1 + 2);
    a.CloseFile();
}

// The data file of an application whose template is not beside it (what a killed rename or a moved
// template leaves) is still that application's, whatever its records read as.
TEST_F(JXAddMemberTargetTest, ALogFileOntoADataFileLeftWithoutItsTemplateIsRefused) {
    // Records whose bytes read as lines of text, as a transaction file's do.
    temp.Write("victim/Lone.jxd",
               "\"2024-01-01\",\"08:00:00\",\"LOT 7\"\r\n\"2024-01-01\",\"09:00:00\",\"LOT 8\"\r\n");
    ExpectRefused("LOGFILE", "../victim/Lone.jxd");
    Name("LOGFILE", "../victim/Lone.jxd");
    EXPECT_NE(Run().output.find("Error 75"), std::string::npos);
    // A new file named so would pass for one: no transaction or value file takes such a name.
    for (const char* key : {"LOGFILE", "OUTPUT"}) ExpectRefused(key, "../victim/New.jxd");
    EXPECT_FALSE(std::filesystem::exists(temp / "victim/New.jxd"));
}

// A field's output value that cannot be written (its folder missing, a full disk): the record is
// in and its transaction line written, the run fails saying so, and a value file there before keeps
// its value.
TEST_F(JXAddMemberTargetTest, AnOutputValueThatCannotBeWrittenFailsTheAddAndSaysSo) {
    const auto records = [&] {
        JXaccess a;
        a.setOpenMode(jxaccess::FileReadOnly);
        a.OpenFile(vb::Variant(Path("app/line1")));
        const int32_t count = a.RecordCount();
        a.CloseFile();
        return count;
    };
    const auto lines = [&] {
        return files::exists(Path("app/line1.log")) ? files::SplitLines(temp.Read("app/line1.log")).size()
                                                    : 0u;
    };
    Name("OUTPUT", "missing/out.txt");
    Result r = Run();
    EXPECT_EQ(r.status, jxadd::kFailed) << r.output;
    EXPECT_NE(r.output.find("WriteOutputFile: the record was added, but its output value could not be "
                            "written to "),
              std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("missing/out.txt"), std::string::npos) << r.output;
    EXPECT_EQ(records(), 2);
    EXPECT_EQ(lines(), 1u);
    EXPECT_FALSE(std::filesystem::exists(temp / "app/missing"));
}

// A folder on a small file system of its own, filled up: a full disk for the files written there
// only. Mounted where this user may mount (else the test that needs it is skipped).
class FullDisk {
public:
    explicit FullDisk(const std::filesystem::path& folder) : folder_(folder) {
        std::filesystem::create_directories(folder_);
        mounted_ =
            std::system(("mount -t tmpfs -o size=64k tmpfs " + folder_.string() + " 2>/dev/null").c_str()) ==
            0;
    }
    ~FullDisk() {
        if (mounted_) (void)std::system(("umount " + folder_.string()).c_str());
    }
    bool Mounted() const { return mounted_; }
    // Fills what is left with one file.
    void Fill() const {
        FILE* filler = std::fopen((folder_ / "filler").c_str(), "wb");
        const std::string block(4096, 'x');
        while (filler && std::fwrite(block.data(), 1, block.size(), filler) == block.size() &&
               std::fflush(filler) == 0) {
        }
        if (filler) std::fclose(filler);
    }

private:
    std::filesystem::path folder_;
    bool mounted_ = false;
};

TEST_F(JXAddMemberTargetTest, AnOutputValueOnAFullDiskFailsTheAddAndKeepsTheValueThere) {
    const FullDisk disk(temp / "disk");
    if (!disk.Mounted()) GTEST_SKIP() << "no file system of its own can be mounted here";
    const std::string out = Path("disk/out.txt");
    Name("OUTPUT", out);
    ASSERT_EQ(Run().status, jxadd::kAdded);
    const std::string value = temp.Read("disk/out.txt");
    ASSERT_EQ(value.size(), 128u);
    disk.Fill();
    const Result r = Run();
    EXPECT_EQ(r.status, jxadd::kFailed) << r.output;
    EXPECT_NE(r.output.find("WriteOutputFile: the record was added, but its output value could not be "
                            "written to " +
                            out),
              std::string::npos)
        << r.output;
    EXPECT_EQ(temp.Read("disk/out.txt"), value);
    JXaccess a;
    a.setOpenMode(jxaccess::FileReadOnly);
    a.OpenFile(vb::Variant(Path("app/line1")));
    EXPECT_EQ(a.RecordCount(), 3);
    a.CloseFile();
    EXPECT_EQ(files::SplitLines(temp.Read("app/line1.log")).size(), 2u);
    for (const auto& [name, bytes] : jxtest::FilesBelow(temp / "disk"))
        EXPECT_TRUE(name == "out.txt" || name == "filler") << name;
    // A new value file there is not left empty.
    Name("OUTPUT", Path("disk/new.txt"));
    EXPECT_EQ(Run().status, jxadd::kFailed);
    EXPECT_FALSE(std::filesystem::exists(temp / "disk/new.txt"));
}

}  // namespace membertargettest
