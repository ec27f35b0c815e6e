// The programs beside a copy of the sample whose add note (Line1.jxp) is damaged, cut short or
// someone else's file: JXAdd adds its record or refuses naming the note, the viewer prints, neither
// ends by a signal, and a file that is no note of this system's stays as it was.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/JXaccess.h"
#include "engine/PendingAdd.h"
#include "platform/fs/File.h"
#include "testing/TempFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kGauge = "25.125";  // the Diameter the add reads from the gauge's value file
constexpr int kDiameter = 4;
constexpr size_t kStampLength = 16;  // the date and time bytes after a record's state byte
constexpr size_t kCutStep = 9;

struct ProgramEnd {
    bool signaled = false;
    int signal = 0;
    int status = -1;
    std::string output;  // standard output and standard error
};

// Runs the program in `folder` without a display, its output in a file beside the folder.
ProgramEnd RunProgram(const fs::path& folder, const std::vector<std::string>& arguments) {
    const std::string outputPath = folder.string() + ".out";
    const pid_t pid = fork();
    if (pid == 0) {
        const int out = ::open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (out < 0 || chdir(folder.c_str()) != 0) _exit(120);
        dup2(out, 1);
        dup2(out, 2);
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        std::vector<char*> argv;
        for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(121);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ProgramEnd end;
    end.signaled = WIFSIGNALED(status);
    end.signal = end.signaled ? WTERMSIG(status) : 0;
    end.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    end.output = files::ReadAllBytes(outputPath);
    return end;
}

struct Records {
    int32_t count = 0;
    int32_t recordLen = 0;
    std::string lastDiameter;
};

Records RecordsOf(const fs::path& base) {
    jxaccess::JXaccess a;
    a.OpenFile(vb::Variant(base.string()));
    Records r{a.RecordCount(), a.RecordLen(), {}};
    if (r.count > 0) {
        a.GetRecord(vb::Variant(r.count));
        const vb::Variant v = a.Value(vb::Variant(kDiameter));
        r.lastDiameter = v.IsNull() ? "<null>" : vb::CStr(v);
    }
    a.CloseFile();
    return r;
}

struct NoteCase {
    std::string name;
    std::string bytes;
    // Whether the programs are to take the file for someone else's; unset where the note's reader
    // decides (the cut and shuffled forms of a whole note).
    std::optional<bool> foreign;
};

class DamagedNoteTest : public ::testing::Test {
protected:
    // A fresh copy of the sample, with the gauge's value for the add.
    fs::path CopySample(const std::string& name) const {
        const fs::path folder = temp / name;
        fs::create_directories(folder);
        for (const char* extension : {".jxt", ".jxd", ".jxi"})
            fs::copy_file(fs::path(JX_SAMPLES) / (std::string("Line1") + extension),
                          folder / (std::string("Line1") + extension));
        files::WriteAllBytes((folder / "gauge.txt").string(),
                             std::string(kGauge) + ",\"2024-01-01\",\"00:00:00\"\r\n\x1A");
        return folder;
    }

    // The note a writer killed between noting its record's transaction line and appending it leaves
    // beside the sample: the last record is the noted one.
    std::string WholeNote() const {
        const fs::path folder = CopySample("whole");
        const Records r = RecordsOf(folder / "Line1");
        const std::string data = files::ReadAllBytes((folder / "Line1.jxd").string());
        jxaccess::PendingAdd note;
        note.application = "Line1";
        note.records = r.count - 1;
        note.recordLen = r.recordLen;
        note.stamp = data.substr(static_cast<size_t>(note.records) * r.recordLen + 1, kStampLength);
        note.transactionPath = (folder / "Line1.log").string();
        const std::string path = (folder / "Line1.jxp").string();
        jxaccess::WritePendingAdd(path, note);
        jxaccess::NotePendingLines(path, {"\"2026-12-15\",\"16:00:00\",\"ANNA\",  25.01,\"Line1\",\"A\""});
        return files::ReadAllBytes(path);
    }

    // As the earlier writers left it, the transaction file named against the folder JXAdd ran in.
    std::string EarlierNote() const {
        const Records r = RecordsOf(CopySample("earlier") / "Line1");
        return "RECORDS=" + std::to_string(r.count - 1) + "\r\nRECORDLEN=" + std::to_string(r.recordLen) +
               "\r\nLOG=Line1.log\r\nLOGSIZE=0\r\nLINE=\"2026-12-15\",\"16:00:00\"\r\nEND\r\n";
    }

    std::vector<NoteCase> Cases() const {
        const std::string whole = WholeNote();
        const std::vector<std::string> lines = files::SplitLines(whole);
        std::string lf;
        for (const std::string& line : lines) lf += line + "\n";
        std::vector<NoteCase> cases = {
            {"whole note", whole, false},
            {"emptied", "", false},
            {"one byte", "x", true},
            {"header without line end", "JXADDNOTE", true},
            {"LF line ends", lf, true},
            {"junk", std::string("\0\xFF\x1A\r\x80junk\n\xC3(", 13), true},
            {"earlier form", EarlierNote(), false},
        };
        for (size_t cut = kCutStep; cut < whole.size(); cut += kCutStep)
            cases.push_back({"cut at " + std::to_string(cut), whole.substr(0, cut), std::nullopt});
        for (size_t i = 0; i < lines.size(); ++i) {
            std::vector<std::string> repeated = lines, dropped = lines;
            repeated.insert(repeated.begin() + static_cast<std::ptrdiff_t>(i), lines[i]);
            dropped.erase(dropped.begin() + static_cast<std::ptrdiff_t>(i));
            cases.push_back(
                {"line " + std::to_string(i + 1) + " repeated", files::JoinLines(repeated), std::nullopt});
            cases.push_back(
                {"line " + std::to_string(i + 1) + " dropped", files::JoinLines(dropped), std::nullopt});
        }
        return cases;
    }

    jxtest::TempFolder temp;
};

TEST_F(DamagedNoteTest, JXAddAddsOrRefusesNamingTheNoteAndTheViewerPrints) {
    int n = 0;
    for (const NoteCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        const fs::path folder = CopySample("case" + std::to_string(++n));
        const std::string note = (folder / "Line1.jxp").string();
        files::WriteAllBytes(note, c.bytes);
        const bool foreign =
            c.foreign.value_or(jxaccess::ReadPendingAdd(note).kind == jxaccess::NoteKind::Foreign);
        const auto noteLeft = [&] { return files::exists(note) && files::ReadAllBytes(note) == c.bytes; };

#ifdef JX_VIEWER_PROGRAM
        const fs::path pdf = folder.string() + ".pdf";
        const ProgramEnd viewer =
            RunProgram(folder, {JX_VIEWER_PROGRAM, "--screen=Log", "--print=" + pdf.string(), "Line1.jxt"});
        EXPECT_FALSE(viewer.signaled) << "signal " << viewer.signal << "\n" << viewer.output;
        EXPECT_EQ(viewer.status, 0) << viewer.output;
        EXPECT_TRUE(fs::exists(pdf) && fs::file_size(pdf) > 0) << viewer.output;
        if (foreign) {
            EXPECT_TRUE(noteLeft()) << "the viewer changed the file";
        }
        files::WriteAllBytes(note, c.bytes);
#endif

        const ProgramEnd add = RunProgram(folder, {JXADD_PROGRAM, "Line1"});
        EXPECT_FALSE(add.signaled) << "signal " << add.signal << "\n" << add.output;
        const Records after = RecordsOf(folder / "Line1");
        if (add.status == 0) {
            EXPECT_EQ(after.lastDiameter, kGauge) << "the run's record is missing";
            EXPECT_FALSE(files::exists(note));
        } else {
            EXPECT_NE(add.output.find("Line1.jxp"), std::string::npos) << add.output;
            EXPECT_NE(after.lastDiameter, kGauge) << "a refused run left its record";
        }
        if (foreign) {
            EXPECT_NE(add.status, 0) << add.output;
            EXPECT_TRUE(noteLeft()) << "JXAdd changed the file";
        }
    }
}

// A note of the earlier form left by an add cut short after its append, naming the transaction file
// as the earlier writer was given it: not at all, by its name in the application's folder, or by its
// absolute path. JXAdd takes the cut record back, removes the note and adds its own record after the
// others; a note naming another folder's transaction file makes it refuse, naming the note, and
// leaves everything as it was.
TEST_F(DamagedNoteTest, JXAddTakesBackTheCutAddOfAnEarlierNoteNamingItsOwnTransactionFile) {
    const fs::path other = temp / "other";
    const struct Case {
        std::string name;
        std::string log;  // the LOG= value; "{folder}" stands for the application's folder
        bool own;
    } cases[] = {
        {"no transaction file", "", true},
        {"a name in the folder", "Line1.log", true},
        {"the absolute path", "{folder}/Line1.log", true},
        {"another folder's file, relative", "../other/Line1.log", false},
        {"another folder's file, absolute", (other / "Line1.log").string(), false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = CopySample("earlier" + std::to_string(++n));
        const Records before = RecordsOf(folder / "Line1");
        const std::string data = files::ReadAllBytes((folder / "Line1.jxd").string());
        std::string log = c.log;
        if (log.starts_with("{folder}")) log = folder.string() + log.substr(std::string("{folder}").size());
        // The sample's last record stands for the cut add's.
        const std::string note = "RECORDS=" + std::to_string(before.count - 1) +
                                 "\r\nRECORDLEN=" + std::to_string(before.recordLen) + "\r\nLOG=" + log +
                                 "\r\nLOGSIZE=0\r\n";
        const std::string notePath = (folder / "Line1.jxp").string();
        files::WriteAllBytes(notePath, note);

        const ProgramEnd add = RunProgram(folder, {JXADD_PROGRAM, "Line1"});
        ASSERT_FALSE(add.signaled) << "signal " << add.signal << "\n" << add.output;
        const std::string after = files::ReadAllBytes((folder / "Line1.jxd").string());
        const size_t kept = data.size() - static_cast<size_t>(before.recordLen);
        if (c.own) {
            EXPECT_EQ(add.status, 0) << add.output;
            EXPECT_FALSE(files::exists(notePath));
            ASSERT_EQ(after.size(), data.size()) << add.output;
            EXPECT_EQ(after.substr(0, kept), data.substr(0, kept));
            EXPECT_NE(after.substr(kept), data.substr(kept)) << "the cut record stayed";
            const Records r = RecordsOf(folder / "Line1");
            EXPECT_EQ(r.count, before.count);
            EXPECT_EQ(r.lastDiameter, kGauge);
            // The run's own line, once.
            const std::vector<std::string> lines =
                files::SplitLines(files::ReadAllBytes((folder / "Line1.log").string()));
            EXPECT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
        } else {
            EXPECT_NE(add.status, 0) << add.output;
            EXPECT_NE(add.output.find("Line1.jxp is the add note of another application"), std::string::npos)
                << add.output;
            EXPECT_EQ(after, data);
            EXPECT_EQ(files::ReadAllBytes(notePath), note);
            EXPECT_FALSE(files::exists((folder / "Line1.log").string()));
            EXPECT_FALSE(fs::exists(other));
        }
    }
}

}  // namespace
