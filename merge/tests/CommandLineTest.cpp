/*
 * Runs merges from a command line, within the test process through CommandLineOf,
 * LoadCommandLineEngine and Main, and, where the build names the program, as a child process.
 * CreateMerge saves a merge over two small sources and then resets the shared merge state, so the
 * run under test has to read everything back from its files. The tests compare records, exit
 * status, prompts and the folder's bytes before and after. Hooks on single file steps delay or
 * kill a merge halfway, to check that its target files change as one set.
 */
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <map>
#include <thread>

#include "engine/FileSetExchange.h"
#include "merge/MergeFile.h"
#include "merge/MergeModel.h"
#include "merge/Startup.h"
#include "merge/TemplateWriter.h"
#include "merge/qt/MergeSettings.h"
#include "merge/tests/MergeFixture.h"
#include "platform/registry/Registry.h"
#include "platform/vb/Strings.h"
#include "testing/FileStepFaults.h"

// POSIX leaves this declaration to the program. The child processes get their environment from it.
extern char** environ;

namespace jxmerge::testing {
namespace {

const std::vector<Variable> kTemp = {{"Temp", "N", 6, 2}};

class CommandLineTest : public MergeFixture {
protected:
    // Line.mrg and Line.jxt in `folder` over two sources, as a saved merge leaves them.
    void CreateMerge(const std::string& folder, bool duplicate = false) {
        std::filesystem::create_directories(folder);
        const std::string l1 = CreateApplication("l1", "L1", kTemp, {{"2005-01-02", "08:00:00", {5.0}}});
        const std::string l2 = CreateApplication("l2", "L2", kTemp, {{"2005-01-02", "08:00:00", {7.0}}});
        MergeState& m = Merge();
        m.MergeFile = folder + "/Line.mrg";
        m.TemplateFile = folder + "/Line.jxt";
        for (const auto& [path, alias] : {std::pair{l1, "L1"}, std::pair{l2, "L2"}}) {
            AccessInfoPtr source = m.Sources.Add(path, "");
            source->TemplateAlias = alias;
            source->Version = 5;
        }
        // Date and Time come first, so Source is target variable 3 and Temp is 4. In the two
        // sources Temp is variable 3, hence "1V3,2V3".
        SetTargets({{{"Source", "T", 8}, "0V0"}, {{"Temp", "N", 6, 2}, "1V3,2V3"}});
        if (duplicate) {
            *m.TargetFields(++m.TargetCount) = *m.TargetFields(4);
            // The copy of Temp gets a name of its own, so the two variables share only their
            // references, "1V3,2V3".
            m.TargetFields(m.TargetCount)->setName("Again");
        }
        WriteNewTemplate();
        ASSERT_TRUE(WriteMergeFile());
        // The run under test must find the merge in the files; nothing of it may be left in
        // memory.
        ResetMergeForTesting();
    }
    // Maps file names to whole contents, so comparing two of these maps also shows a file that was
    // added or lost.
    std::map<std::string, std::string> Contents(const std::string& folder) {
        std::map<std::string, std::string> contents;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            contents[entry.path().filename().string()] = files::ReadAllBytes(entry.path().string());
        return contents;
    }
    std::vector<std::string> Prompts() {
        std::vector<std::string> prompts;
        for (const ui::Shown& shown : ui::headless::Log()) prompts.push_back(shown.prompt);
        return prompts;
    }
};

TEST_F(CommandLineTest, TheCommandLineIsJoinedTrimmedAndUnquoted) {
    struct Case {
        std::vector<std::string> arguments;
        std::string line;
    };
    // The arguments are joined with one blank and trimmed, then one pair of quotes around the
    // whole is taken off. Of two pairs the inner one stays, and a quote without its partner is
    // kept.
    for (const Case& c : {Case{{}, ""}, Case{{"C:\\My", "Merges\\Line.mrg"}, "C:\\My Merges\\Line.mrg"},
                          Case{{"\"C:\\M\\Line.mrg\""}, "C:\\M\\Line.mrg"}, Case{{"  ", "a  "}, "a"},
                          Case{{"\"\"a\"\""}, "\"a\""}, Case{{"\"a"}, "\"a"}}) {
        EXPECT_EQ(CommandLineOf(c.arguments), c.line);
    }
}

TEST_F(CommandLineTest, AnyFileNamesTheMergeOfItsFolderAndName) {
    CreateMerge(Path("m"));
    // An empty file that is no merge file: only its folder and its name without the extension
    // count, and the Line.mrg beside it is read.
    files::WriteAllBytes(Path("m/Line.txt"), "");
    EXPECT_EQ(LoadCommandLineEngine(Path("m/Line.txt")), kMergedStatus);
    EXPECT_EQ(Merge().MergeName, "Line");
    EXPECT_EQ(Merge().MergeFolder, Path("m/"));
    EXPECT_EQ(Merge().MergeFile, Path("m/Line.mrg"));
    // The two source records have the same date and time, and both are kept, L1 before L2 as in
    // the merge file. The third column is the Source variable with the alias.
    EXPECT_EQ(Records(Path("m/Line.jxt")),
              (std::vector<std::string>{"05-01-02|08:00:00|L1|5.00", "05-01-02|08:00:00|L2|7.00"}));
    EXPECT_TRUE(Prompts().empty());
    EXPECT_TRUE(TmpFiles().empty());
}

TEST_F(CommandLineTest, PathsThatDoNotMergeEndWithStatusOne) {
    CreateMerge(Path("m"));
    const auto before = Contents(Path("m"));
    struct Case {
        std::string name;
        std::function<void()> arrange;
        std::string path, prompt;
    };
    // Solo.mrg has no Solo.jxt beside it, which makes the second case. The third moves l2.jxt away
    // for good and therefore has to come last.
    for (const Case& c : {
             Case{"missing path", [] {}, Path("m/None.mrg"), "The Jexline Merge File does not exist"},
             Case{"missing template", [this] { files::copyFile(Path("m/Line.mrg"), Path("m/Solo.mrg")); },
                  Path("m/Solo.mrg"), "The Jexline Merge Template does not exist"},
             Case{"missing source", [this] { std::filesystem::rename(Path("l2.jxt"), Path("l2.gone")); },
                  Path("m/Line.mrg"), "File L2 moved or Deleted."},
         }) {
        ResetMergeForTesting();
        ui::headless::Clear();
        c.arrange();
        EXPECT_EQ(LoadCommandLineEngine(c.path), kNotMergedStatus) << c.name;
        ASSERT_EQ(Prompts().size(), 1u) << c.name;
        // Only the beginning is compared, so a prompt may go on after it.
        EXPECT_EQ(Prompts()[0].substr(0, c.prompt.size()), c.prompt) << c.name;
        // The case added this file itself; left in place it would make the folder differ from
        // `before`.
        if (files::exists(Path("m/Solo.mrg"))) files::deleteFile(Path("m/Solo.mrg"));
        EXPECT_TRUE(Contents(Path("m")) == before) << c.name;
    }
}

TEST_F(CommandLineTest, ADuplicateCrossReferenceEndsWithoutWriting) {
    CreateMerge(Path("m"), true);
    const auto before = Contents(Path("m"));
    // Two target variables refer to "1V3,2V3". The merge must stop at that before it touches a
    // file, so the folder is compared byte for byte.
    EXPECT_EQ(LoadCommandLineEngine(Path("m/Line.mrg")), kNotMergedStatus);
    EXPECT_TRUE(Contents(Path("m")) == before);
}

TEST_F(CommandLineTest, AMergeFromTheCommandLineWritesItsMergeFileAgainInTheWritersLayout) {
    CreateMerge(Path("m"));
    const std::string written = files::ReadAllBytes(Path("m/Line.mrg"));
    // The same sources by hand: no indent, no blanks around "=", a comment and a stray line.
    std::string byHand = "; kept by hand\r\n";
    for (std::string line : files::SplitLines(written)) {
        line = vb::Trim(line);
        // Only the first "=" divides key from value, so a value with another one stays whole. "
        // ALIAS        = L1" becomes "ALIAS=L1".
        if (const size_t equals = line.find('='); equals != std::string::npos)
            line = vb::Trim(line.substr(0, equals)) + "=" + vb::Trim(line.substr(equals + 1));
        byHand += line + "\r\nnot a key line\r\n";
    }
    files::WriteAllBytes(Path("m/Line.mrg"), byHand);
    EXPECT_EQ(LoadCommandLineEngine(Path("m/Line.mrg")), kMergedStatus);
    EXPECT_EQ(Records(Path("m/Line.jxt")).size(), 2u);
    // The comment, the stray lines and the missing blanks must all be gone: the file is again,
    // byte for byte, what the writer made.
    EXPECT_EQ(files::ReadAllBytes(Path("m/Line.mrg")), written);
}

TEST_F(CommandLineTest, WindowModeWithoutTheWindowLayerEndsWithStatusOne) {
    StartupEnvironment environment;
    environment.programFolder = Path("prog");
    // No arguments mean window mode. The status is 1 as no layer is set, but the mode and both
    // folders are already filled in by then.
    EXPECT_EQ(Main(environment), kNotMergedStatus);
    EXPECT_TRUE(Merge().Interactive);
    EXPECT_EQ(Merge().MergeFolder, Path("prog"));
    EXPECT_EQ(Merge().InstallFolder, Path("prog"));
    int entered = 0;
    // What the layer returns becomes Main's status. A second call would return 1 and leave
    // `entered` at 2, so either check would show it.
    SetWindowLayer([&entered] { return ++entered == 1 ? 0 : 1; });
    EXPECT_EQ(Main(environment), 0);
    // The layer refers to the local `entered` and must be taken away before the test ends.
    SetWindowLayer(nullptr);
    EXPECT_EQ(entered, 1);
}

TEST_F(CommandLineTest, TheMergeTracesItsSteps) {
    CreateMerge(Path("m"));
    // The variable is set before the one reset and removed before the other, so that tracing
    // starts over each time with the environment as it then is.
    setenv("JX_TRACE", Path("trace.txt").c_str(), 1);
    trace::ResetForTesting();
    trace::SetProgramName(kProgramName);
    StartupEnvironment environment;
    environment.arguments = {Path("m/Line.mrg")};
    const int status = Main(environment);
    // Called by hand, since the merge from the command line does not trace this step itself; its
    // line therefore comes last.
    mAddTemplate(Path("l1.jxt"), "");
    unsetenv("JX_TRACE");
    trace::ResetForTesting();
    EXPECT_EQ(status, kMergedStatus);
    std::vector<std::string> lines;
    // Keeps the lines of three modules and cuts off what stands before the first tab, which is not
    // compared.
    for (const std::string& line : files::ReadLines(Path("trace.txt")))
        if (line.find("\tmMain\t") != std::string::npos || line.find("\tmJXMerge\t") != std::string::npos ||
            line.find("\tmINIParser\t") != std::string::npos)
            lines.push_back(line.substr(line.find('\t') + 1));
    // Equal neighbours are folded into one, so the list below fixes the order of the steps but not
    // how often one repeats in a row.
    std::vector<std::string> distinct;
    for (const std::string& line : lines)
        if (distinct.empty() || distinct.back() != line) distinct.push_back(line);
    EXPECT_EQ(distinct, (std::vector<std::string>{
                            "jxMerge\tmMain\tMain\tApp Start",
                            "jxMerge\tmJXMerge\tLoadCommandLineEngine\tStart",
                            "jxMerge\tmINIParser\tReadMergeFile\tStart",
                            "jxMerge\tmJXMerge\tLoadMergeFields\tStart",
                            "jxMerge\tmJXMerge\tLoadAccessInfo\tStart",
                            "jxMerge\tmJXMerge\tWriteNEwMErgeApplication\tStart",
                            "jxMerge\tmJXMerge\tWriteNewTemplate\tStart",
                            "jxMerge\tmJXMerge\tWriteNewDataFile\tStart",
                            "jxMerge\tmJXMerge\tWriteNewDataFile\tExporting Views",
                            "jxMerge\tmJXMerge\tWriteNewDataFile\tMerging Data",
                            "jxMerge\tmJXMerge\tWriteNewDataFile\tRecalc",
                            "jxMerge\tmJXMerge\tWriteNewDataFile\tClosing References",
                            "jxMerge\tmINIParser\tWriteMergeFile\tStart",
                            "jxMerge\tmJXMerge\tmAddTemplate\tStart : " + Path("l1.jxt") + " | ",
                            "jxMerge\tmJXMerge\tLoadAccessInfo\tStart",
                        }));
}

#ifdef JX_MERGE_PROGRAM
// The built program, run with no display and no Qt platform named: its exit status and standard error.
struct ProgramRun {
    // Stays -1 if the program did not start or was ended by a signal; an exit status is never
    // negative.
    int status = -1;
    std::string errors;
};

// Starts the program, waits for its end and only then reads the file that took its standard error.
// No shell is involved, so blanks, semicolons and quotes in an argument arrive as they are.
ProgramRun RunMerge(const std::vector<std::string>& arguments, const std::string& errorsFile,
                    const std::vector<std::string>& extraEnvironment = {}) {
    std::vector<std::string> environment = extraEnvironment;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        if (name != "QT_QPA_PLATFORM" && name != "DISPLAY" && name != "WAYLAND_DISPLAY")
            environment.push_back(entry);
    }
    // These arrays point into the strings of `environment`, `program` and `args`. They are filled
    // only when those are complete, as a growing vector would move its strings, and each ends with
    // the null pointer that the call needs.
    std::vector<char*> envp, argv;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string program = JX_MERGE_PROGRAM;
    std::vector<std::string> args = arguments;
    argv.push_back(program.data());
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child, descriptor 2 is standard error. The file is truncated at the start, so it
    // holds the text of this run alone.
    posix_spawn_file_actions_addopen(&actions, 2, errorsFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    ProgramRun run;
    // posix_spawn returns an error number rather than -1, so 0 is the one result that means a
    // child to wait for.
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    run.errors = files::ReadAllBytes(errorsFile);
    return run;
}

TEST_F(CommandLineTest, TheProgramMergesWithoutADisplay) {
    struct Case {
        std::string folder;
        std::vector<std::string> arguments;
    };
    // The cases are another file beside the merge file, a folder with blanks and a semicolon, and
    // quotes that are part of the argument and have to be taken off by the program.
    for (const Case& c : {Case{"plain", {Path("plain/Line.txt")}},
                          Case{"with blanks; and", {Path("with blanks; and/Line.mrg")}},
                          Case{"quoted", {"\"" + Path("quoted/Line.mrg") + "\""}}}) {
        CreateMerge(Path(c.folder));
        files::WriteAllBytes(Path(c.folder + "/Line.txt"), "");
        // Deleted first, so that the data file found below can only come from this run.
        files::deleteFile(Path(c.folder + "/Line.jxd"));
        const ProgramRun run = RunMerge(c.arguments, Path("errors.txt"));
        EXPECT_EQ(run.status, 0) << c.folder << ": " << run.errors;
        EXPECT_EQ(Records(Path(c.folder + "/Line.jxt")).size(), 2u) << c.folder;
        EXPECT_TRUE(files::exists(Path(c.folder + "/Line.jxd")));
        EXPECT_TRUE(files::exists(Path(c.folder + "/Line.mrg")));
    }
}

// A merge file whose one source is the application of its own name, however the name reaches it
// (the same name, another letter case, a linked folder): the program names the source, ends with
// status 1 and leaves the template, the data file and the merge file as they were.
TEST_F(CommandLineTest, TheProgramMergesNoApplicationOntoItself) {
    struct Case {
        std::string name, mergeFile;
    };
    const Case cases[] = {
        {"the same name", "own/Line1.mrg"},
        {"another letter case", "own/LINE1.mrg"},
        {"a linked folder", "linked/Line1.mrg"},
    };
    std::filesystem::create_directories(Path("own"));
    const std::string source = CreateApplication(
        "own/Line1", "Line1", kTemp, {{"2005-01-02", "08:00:00", {5.0}}, {"2005-01-02", "09:00:00", {6.5}}});
    // The merge file in "linked" is one in "own" under another path, so comparing the path texts
    // would not show that target and source are the same.
    std::filesystem::create_directory_symlink(Path("own"), Path("linked"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string mergeFile = Path(c.mergeFile);
        // The merge file's own name gives the target, Line1 or LINE1, and its one entry names
        // Line1 as the source.
        files::WriteAllBytes(mergeFile, "[APPLICATION]\r\n   FILEPATH     = " + source +
                                            "\r\n   ALIAS        = L1\r\n   VERSION      = 5\r\n");
        // Taken after the merge file is written, so that file is among those that must not change.
        const auto before = Contents(Path("own"));
        const ProgramRun run = RunMerge({mergeFile}, Path("errors.txt"));
        EXPECT_EQ(run.status, 1) << run.errors;
        EXPECT_NE(run.errors.find("is its own source " + source + ": nothing is written"), std::string::npos)
            << run.errors;
        EXPECT_TRUE(Contents(Path("own")) == before);
        EXPECT_EQ(Records(source),
                  (std::vector<std::string>{"05-01-02|08:00:00|5.00", "05-01-02|09:00:00|6.50"}));
        // The next case must find only the source's files in the folder. Through the link, too,
        // this removes the file in "own".
        std::filesystem::remove(mergeFile);
    }
}

// The add program adding a record to the target while a command-line merge writes the target's new
// set: it waits for the merge's exchange and adds to the files put in place, or says why not; never
// a success with its record gone. The merge also stays a while with the new data file in place and
// the new template not yet: the add, waiting all the while, waits for the set to be whole.
TEST_F(CommandLineTest, ARecordAddedToTheTargetDuringTheMergeLandsInTheMergedTarget) {
    for (const bool heldBeforeTheTemplate : {false, true}) {
        const std::string folder = heldBeforeTheTemplate ? "held" : "m";
        SCOPED_TRACE(folder);
        CreateMerge(Path(folder));
        // A first merge puts a whole target in place, which the add program can open while the
        // second merge is writing.
        ASSERT_EQ(LoadCommandLineEngine(Path(folder + "/Line.mrg")), kMergedStatus);
        ResetMergeForTesting();
        // Negative until the add program runs. The hook checks it, so the program is started once
        // although many writes follow.
        pid_t add = -1;
        const std::string errors = Path(folder + "-add-errors.txt");
        files::SetFileStepHookForTesting([&](files::FileStep step, const std::string& path) {
            // The first write to a "$JXM$" file of this folder: the merge is making its new set
            // then and has not yet put it in place.
            if (add < 0 && step == files::FileStep::Write &&
                path.find("/" + folder + "/$JXM$") != std::string::npos) {
                posix_spawn_file_actions_t actions;
                posix_spawn_file_actions_init(&actions);
                posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                                 0644);
                std::string program = JXADD_PROGRAM, target = Path(folder + "/Line.jxt");
                char* argv[] = {program.data(), target.data(), nullptr};
                // A failed start sets the value back to -1, so the next write tries again, and
                // ASSERT_GT below fails if none succeeds.
                if (posix_spawn(&add, program.c_str(), &actions, nullptr, argv, environ) != 0) add = -1;
                posix_spawn_file_actions_destroy(&actions);
                // The hook runs inside the merge's own step, so the merge stands still here while
                // the add program gets 1.5 seconds to reach the target.
                std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            }
            if (heldBeforeTheTemplate && step == files::FileStep::Rename && path.ends_with("/$JXM$Line.jxt"))
                std::this_thread::sleep_for(std::chrono::milliseconds(1000));
            return 0;
        });
        const int merged = LoadCommandLineEngine(Path(folder + "/Line.mrg"));
        // The hook refers to locals of this turn and must be gone before they are.
        files::SetFileStepHookForTesting({});
        ASSERT_GT(add, 0);
        int status = 0;
        // Waited for only after the merge has returned. Inside the hook this would never end, with
        // the add program waiting for the merge and the merge for it.
        waitpid(add, &status, 0);
        const int added = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        EXPECT_EQ(merged, kMergedStatus);
        const std::vector<std::string> records = Records(Path(folder + "/Line.jxt"));
        // Two merged records and the added one make 3. If the add program reported a failure, its
        // record must not be there either.
        EXPECT_EQ(records.size(), added == 0 ? 3u : 2u) << files::ReadAllBytes(errors);
        EXPECT_EQ(added, 0) << files::ReadAllBytes(errors);
        ResetMergeForTesting();
        ui::headless::Clear();
    }
}

// The target's own files: template, data file and index.
std::map<std::string, std::string> TargetFiles(const std::map<std::string, std::string>& contents) {
    std::map<std::string, std::string> target;
    // A file that is not there gets a text in place of its bytes, so a lost file makes two maps
    // differ instead of dropping out of the comparison.
    for (const char* name : {"Line.jxt", "Line.jxd", "Line.jxi"})
        target[name] = contents.count(name) ? contents.at(name) : "(missing)";
    return target;
}

// A command-line merge killed at each of its file steps: a reader right after it (one that can
// write the folder finishes what the merge left) finds the target whole, as it was or as the merge
// makes it, never missing; the program run again then merges as one clean run does.
TEST_F(CommandLineTest, AMergeKilledAtEachStepLeavesTheTargetWholeAndTheNextRunMerges) {
    CreateMerge(Path("m"));
    ASSERT_EQ(LoadCommandLineEngine(Path("m/Line.mrg")), kMergedStatus);
    const auto before = Contents(Path("m"));
    {
        // A third record in the first source makes the next merge differ from the one in `before`,
        // so the old and the new target can be told apart after a kill. Putting to record 0 adds
        // it.
        jxaccess::JXaccess l1;
        l1.setOpenMode(jxaccess::FileUpdate);
        l1.OpenFile(vb::Variant(Path("l1.jxt")));
        l1.InitRecord();
        l1.setValue(vb::Variant(int16_t{1}), vb::Variant(std::string("2005-01-03")));
        l1.setValue(vb::Variant(int16_t{2}), vb::Variant(std::string("09:00:00")));
        l1.setValue(vb::Variant(int16_t{3}), vb::Variant(6.0));
        l1.PutRecord(vb::Variant(int32_t{0}));
    }
    ResetMergeForTesting();
    ASSERT_EQ(LoadCommandLineEngine(Path("m/Line.mrg")), kMergedStatus);
    const auto merged = TargetFiles(Contents(Path("m")));
    // With equal targets the checks below would pass whatever a killed merge had left.
    ASSERT_NE(merged, TargetFiles(before));
    // Removes the folder first, so that files of an interrupted run do not stay beside the ones
    // written back.
    const auto restore = [&](const std::map<std::string, std::string>& contents) {
        std::filesystem::remove_all(Path("m"));
        std::filesystem::create_directories(Path("m"));
        for (const auto& [name, bytes] : contents) files::WriteAllBytes(Path("m/" + name), bytes);
    };
    restore(before);
    int killed = 0, leftNew = 0;
    // The first function is the merge to be killed at one step after another, the second looks at
    // what that left. The merge starts from `before` each time, as the second puts it back at its
    // end.
    const int steps = jxtest::ForEachStep(
        jxtest::StepFault::Kill, 0,
        [this] {
            ResetMergeForTesting();
            ui::headless::Clear();
            return LoadCommandLineEngine(Path("m/Line.mrg"));
        },
        [&](int k, const jxtest::ChildEnd& end) {
            SCOPED_TRACE("killed at step " + std::to_string(k));
            // A run that came to its end has left nothing half done to look at.
            if (!end.killed) return;
            ++killed;
            // Kept before the recovery changes the folder, so that the program below meets the
            // same files as the reader did.
            const auto left = Contents(Path("m"));
            jxaccess::RecoverFileSetExchange(Path("m/Line"));
            const std::vector<std::string> records = Records(Path("m/Line.jxt"));
            const auto found = TargetFiles(Contents(Path("m")));
            EXPECT_TRUE(found == merged || found == TargetFiles(before));
            // The new target has 3 records and the old one 2. A mix of old and new files already
            // fails the check above.
            EXPECT_EQ(records.size(), found == merged ? 3u : 2u);
            leftNew += found == merged;
            // The program meets what the kill left, as the reader did.
            restore(left);
            // A process of its own, which knows of the killed merge only what lies in the folder.
            const ProgramRun again = RunMerge({Path("m/Line.mrg")}, Path("errors.txt"));
            EXPECT_EQ(again.status, 0) << again.errors;
            EXPECT_EQ(TargetFiles(Contents(Path("m"))), merged);
            // Nothing of the killed run's files stays: its merged set, its files' replacements.
            for (const auto& [name, bytes] : Contents(Path("m")))
                EXPECT_FALSE(name.starts_with("$JXM$") || name.starts_with("JXM") ||
                             name.starts_with(files::kWholeFileTempPrefix))
                    << name;
            restore(before);
        });
    // Keeps the test from passing on too little: more than ten steps must have been killed, and at
    // least one kill must have come late enough to leave the new target.
    EXPECT_GT(killed, 10) << steps;
    EXPECT_GT(leftNew, 0);
}

TEST_F(CommandLineTest, TheProgramReportsWhatItCouldNotMerge) {
    // Here not even the folder exists. The text that a prompt shows inside the test process is
    // looked for on standard error.
    const ProgramRun missing = RunMerge({Path("none/Line.mrg")}, Path("errors.txt"));
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.errors.find("The Jexline Merge File does not exist"), std::string::npos)
        << missing.errors;
    CreateMerge(Path("dup"), true);
    const auto before = Contents(Path("dup"));
    const ProgramRun duplicate = RunMerge({Path("dup/Line.mrg")}, Path("errors.txt"));
    EXPECT_EQ(duplicate.status, 1);
    EXPECT_NE(duplicate.errors.find("Duplicate Xref Detected"), std::string::npos) << duplicate.errors;
    EXPECT_TRUE(Contents(Path("dup")) == before);
}

// With no file the window opens without a display too, and closes at once: nobody could close it.
// Without the installation's key it says so and ends; it never waits for an answer.
TEST_F(CommandLineTest, TheProgramOpensAndClosesItsWindowWithoutADisplay) {
    const std::string traceFile = Path("trace.txt");
    const ProgramRun refused = RunMerge({}, Path("errors.txt"), {"JX_TRACE=" + traceFile});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.errors.find("Failed Installation! Please Re-Install Jexline"), std::string::npos)
        << refused.errors;
    EXPECT_EQ(refused.errors.find("not available"), std::string::npos) << refused.errors;

    // The key is made in this process and read by the child, so both have to work on the same
    // registry.
    registry::CreateKey(qt::kProgramKey);
    // The refused run was given the same trace file; it is deleted so that the entries below come
    // from the second run.
    files::deleteFile(traceFile);
    const ProgramRun window = RunMerge({}, Path("errors.txt"), {"JX_TRACE=" + traceFile});
    EXPECT_EQ(window.status, 0) << window.errors;
    const std::string trace = files::ReadAllBytes(traceFile);
    // With no display the trace is the evidence: the first entry shows that the window got through
    // its start, the second that it closed without anyone's help.
    EXPECT_NE(trace.find("frmMerge\tCreateNewApplication"), std::string::npos) << trace;
    EXPECT_NE(trace.find("frmMerge\tForm_Unload\tUnloaded"), std::string::npos) << trace;
}
// A merge file larger than any the system writes (sparse: nothing is written) ends the merge with
// its name and what is wrong, nothing merged.
TEST_F(CommandLineTest, AHugeMergeFileIsNamedAsTooLarge) {
    const std::string merge = Path("huge/Line.mrg");
    std::filesystem::create_directories(Path("huge"));
    files::WriteAllBytes(merge, "");
    // 6 * 2^30 is 6,442,450,944 bytes, more than 32 bits can count. The shift is done in int64_t
    // because the value would not fit an int.
    std::filesystem::resize_file(merge, int64_t{6} << 30);
    const ProgramRun run = RunMerge({merge}, Path("errors.txt"));
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.errors.find(merge + " is too large to read"), std::string::npos) << run.errors;
    // The size has to be checked before the file is read: the run must end with the message above,
    // not with a failed allocation.
    EXPECT_EQ(run.errors.find("bad_alloc"), std::string::npos) << run.errors;
    EXPECT_FALSE(files::exists(Path("huge/Line.jxt")));
}
#endif

}  // namespace
}  // namespace jxmerge::testing
