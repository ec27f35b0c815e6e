#pragma once
// Every writer of an application run as a program of its own, as at a plant: the add program, the
// export program (its procedure file run without a display), and the editor's save, the reorganise
// and the move in forked copies of the test, beside a reader that opens the applications read-only
// all the while and notes every time it sees something no whole set shows.
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/JXaccess.h"
#include "platform/fs/File.h"
#include "platform/fs/FileInUse.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "setup/appl/FileCommands.h"
#include "setup/appl/TemplateEngine.h"
#include "setup/appl/tests/SaveFixture.h"
#include "utilities/CommandLine.h"
#include "utilities/ExportClass.h"
#include "utilities/tests/RewriteFixture.h"

namespace jxutil::testing {

// What the reader holds for wrong in an application it polls.
struct ReaderRules {
    bool mayShrink = false;  // a writer replaces the records (Create New), or drops deleted ones
    bool uniqueTags = true;  // no tag is there twice
    // The reader shares one processor with a program that keeps it busy, as on a loaded machine:
    // it is stopped at any point of its open now and then.
    bool crowded = false;
};

// A reader that StartReader started: stopped by ExpectWholeSetsSeen, at the latest when it goes.
class ReaderRun {
public:
    ReaderRun(pid_t pid, std::string stop, std::string report)
        : pid_(pid), stop_(std::move(stop)), report_(std::move(report)) {}
    ReaderRun(ReaderRun&& other) noexcept
        : pid_(std::exchange(other.pid_, -1)),
          stop_(std::move(other.stop_)),
          report_(std::move(other.report_)) {}
    ReaderRun(const ReaderRun&) = delete;
    ReaderRun& operator=(const ReaderRun&) = delete;
    ReaderRun& operator=(ReaderRun&&) = delete;
    ~ReaderRun() { Stop(); }

    // Its exit status: 0 when it saw only whole sets; -1 when it was stopped before.
    int Stop() {
        if (pid_ < 0) return -1;
        std::ofstream(stop_) << "stop\n";
        const int status = WaitFor(pid_);
        pid_ = -1;
        return status;
    }
    std::string Report() const { return files::exists(report_) ? files::ReadAllBytes(report_) : ""; }

private:
    pid_t pid_;
    std::string stop_, report_;
};

// Where a forked writer stops for a moment: the first file step `step` on a path ending `pathEnd`.
struct Moment {
    const char* name;
    files::FileStep step;
    std::string pathEnd;
};

// The editor's window, which runs `named` when it asks whether the records go with a Save As: the
// new name is chosen then, and nothing is written yet. Asked what to do with files other programs
// hold (`held`), it answers once they have let them go, as a person would, not at once while a
// reader the scheduler stopped still holds them.
class NamingWindow : public jxappl::test::RecordingWindow {
public:
    NamingWindow(jxappl::EditorState& state, std::function<void()> named, std::vector<std::string> held)
        : RecordingWindow(state), named_(std::move(named)), held_(std::move(held)) {}
    void dlgDataSave(const std::string& label) override {
        if (named_) named_();
        RecordingWindow::dlgDataSave(label);
    }
    jxappl::SaveFailChoice dlgSaveFail(const jxappl::SaveFailForm& form) override {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < until && HeldByAnother())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return RecordingWindow::dlgSaveFail(form);
    }

private:
    bool HeldByAnother() const {
        const files::OpenFiles open(files::Holders::OtherProcesses);
        return std::any_of(held_.begin(), held_.end(),
                           [&](const std::string& path) { return open.Holds(path); });
    }

    std::function<void()> named_;
    std::vector<std::string> held_;
};

class WritersFixture : public RewriteFixture {
protected:
    using TagCounts = std::map<int, int>;
    static constexpr int32_t kCreateNew = 0;
    static constexpr int32_t kAppend = 1;
    static constexpr auto kPause = std::chrono::milliseconds(700);
    static constexpr int kRetries = 50;

    static TagCounts Each(const std::vector<int>& tags) {
        TagCounts each;
        for (int tag : tags) each[tag] = 1;
        return each;
    }
    // `count` tags from `first` on.
    static std::vector<int> Range(int first, int count) {
        std::vector<int> tags;
        for (int n = 0; n < count; ++n) tags.push_back(first + n);
        return tags;
    }
    static std::vector<int> Joined(std::vector<int> a, const std::vector<int>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
    // The files of the test's folder that only a run cut short or a failed one leaves: temporary
    // sets, journals, staged sets, making locks.
    std::vector<std::string> Leftovers() const {
        std::vector<std::string> left = jxappl::test::DollarFiles(temp.path());
        for (const auto& entry : std::filesystem::directory_iterator(temp.path())) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("JXE") || name.ends_with(".jxk") || name.ends_with(".jxj"))
                left.push_back(name);
        }
        return left;
    }

    // The program `arguments` with standard error to `errors`, started and not waited for; the display
    // variables removed, as a scheduler starts a program on a machine without one.
    static AddRun StartProgram(const std::vector<std::string>& arguments, const std::string& errors) {
        std::vector<char*> env;
        for (char** e = environ; *e; ++e)
            if (std::strncmp(*e, "DISPLAY=", 8) != 0 && std::strncmp(*e, "WAYLAND_DISPLAY=", 16) != 0 &&
                std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0)
                env.push_back(*e);
        env.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::vector<char*> argv;
        for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        AddRun run;
        run.errors = errors;
        if (posix_spawn(&run.pid, argv[0], &actions, nullptr, argv.data(), env.data()) != 0) run.pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        return run;
    }

    // The export of the view "ALL" of `source` into the application `target` (kCreateNew or kAppend)
    // by the export program, from a procedure file `label`.EXP; its standard error goes to
    // `label`.txt.
    AddRun StartExport(const std::string& source, const std::string& target, int32_t action,
                       const std::string& label) const {
        ExportClass procedure;
        procedure.Template = Path(source + ".jxt");
        procedure.View = "ALL";
        procedure.DBtype = kTargetApplication;
        procedure.Database = Path(target + ".jxt");
        procedure.Action = action;
        procedure.INIfilename = Path(label + ".EXP");
        procedure.SaveINIfile();
#ifdef JX_UTILITIES_PROGRAM
        return StartProgram({JX_UTILITIES_PROGRAM, kExportCommand, procedure.INIfilename},
                            Path(label + ".txt"));
#else
        // Built without the windows: the program's own headless run, in a forked copy.
        const std::string file = procedure.INIfilename;
        return {StartForked([file] {
                    return RunCommandLine(ParseCommandLine({kExportCommand, file}));
                }),
                Path(label + ".txt")};
#endif
    }

    // What a program said on standard error.
    static std::string Said(const AddRun& run) {
        return files::exists(run.errors) ? files::ReadAllBytes(run.errors) : std::string();
    }

    // `work` run in a forked copy, as a program of its own: its exit status is the result (8 for an
    // exception), and what it showed, with what it noted, goes to `label`.txt as a program's
    // standard error.
    AddRun StartWriter(const std::string& label, const std::function<int(std::string& noted)>& work) const {
        const std::string said = Path(label + ".txt");
        return {StartForked([=] {
                    ui::headless::Clear();
                    int result = 8;
                    std::string error;
                    try {
                        result = work(error);
                    } catch (const std::exception& e) {
                        error += e.what();
                    }
                    std::ofstream out(said);
                    for (const ui::Shown& shown : ui::headless::Log())
                        out << shown.kind << ": " << shown.prompt << "\n";
                    out << error;
                    return result;
                }),
                said};
    }

    // The editor's save of `name` with a variable Width added, held at the first step of its
    // journal, past its look for programs that hold the files: it makes `reached` there and goes on
    // once `release` is there.
    AddRun StartSaveHeldAtItsJournal(const std::string& name, const std::string& reached,
                                     const std::string& release) {
        return StartSave(
            name, [](jxappl::EditorState& s) { AddVariable(s, "Width"); }, {},
            [=] {
                files::SetFileStepHookForTesting([=](files::FileStep, const std::string& path) {
                    if (files::exists(reached) || path.find(name + ".jxj") == std::string::npos) return 0;
                    files::WriteAllBytes(reached, "reached");
                    WaitForFile(release);
                    return 0;
                });
            });
    }

    // An editor's save as a program of its own: `name` loaded, `edit` applied to it, then saved with
    // its records, each question answered Yes (a sort, dropped records); or, with `saveAs`, saved as
    // that new application with its records, where an application of that name that is there when
    // the name is chosen is not overwritten. `armed` runs just before the save, `named` once the
    // Save As name is chosen. Exit status 0: saved; 1: not saved, with a message; 3: not saved
    // without one.
    AddRun StartSave(const std::string& name, const std::function<void(jxappl::EditorState&)>& edit,
                     const std::string& saveAs = {}, const std::function<void()>& armed = {},
                     const std::function<void()>& named = {}) const {
        return StartWriter("save-" + name + "-" + std::to_string(++writers_), [=, this](std::string& noted) {
            jxappl::EditorState state;
            NamingWindow window{
                state, named, {Path(name + ".jxt"), Path(name + ".jxd"), Path(name + ".jxi")}};
            // The File Access Error dialog is answered Retry: a reader holds the files now and then.
            window.choices.assign(kRetries, jxappl::SaveFailChoice::Retry);
            jxappl::test::RecordingPages pages{state};
            jxappl::test::FixtureLocks fileLocks;
            jxappl::mJXT_Engine engine{state, pages, window, &fileLocks};
            jxappl::FileCommands commands{state, engine, nullptr};
            state.ApplicationFile = Path(name + ".jxt");
            state.ApplicationFolder = state.PopupFolder = temp.path().string() + "/";
            engine.Load_JXT();
            if (!state.objJXaccess->FileExists()) return 1;  // said so
            edit(state);
            if (saveAs.empty()) {
                for (int n = 0; n < 3; ++n) ui::headless::QueueAnswer(ui::Answer::Button(ui::vbYes));
            } else {
                // No to overwriting, then the name dialog cancelled.
                ui::headless::QueueAnswer(ui::Answer::Text(Path(saveAs)));
                ui::headless::QueueAnswer(ui::Answer::Button(ui::vbNo));
                ui::headless::QueueAnswer(ui::Answer::Text(std::nullopt));
            }
            if (armed) armed();
            const bool saved = saveAs.empty() ? commands.SaveApplication() : commands.SaveApplicationAs();
            for (const jxappl::SaveFailForm& form : window.forms)
                noted += "File Access Error: " + form.Message + "\n";
            if (saved) return 0;
            return ui::headless::Log().empty() && window.forms.empty() ? 3 : 1;
        });
    }

    // A reorganise of `name` as a program of its own, `armed` run before it. Exit status 0: the
    // files were reorganised (a question on the way, answered as a run without a display answers it,
    // apart); 1: not, with a message; 3: not, without one.
    AddRun StartReorganise(const std::string& name, const std::function<void()>& armed = {}) const {
        return StartWriter("reorganise-" + name + "-" + std::to_string(++writers_), [=, this](std::string&) {
            if (armed) armed();
            int32_t reorganised = 0;
            const int said = Reorganise(name, &reorganised);
            return reorganised > 0 ? 0 : said == 0 ? 3 : 1;
        });
    }

    // A move of every record of `name` into `archive` as a program of its own; exit status as for
    // the reorganise.
    AddRun StartMove(const std::string& name, const std::string& archive,
                     const std::function<void()>& armed = {}) const {
        return StartWriter("move-" + name + "-" + std::to_string(++writers_), [=, this](std::string&) {
            if (armed) armed();
            int32_t moved = 0;
            const int said = MoveEverything(name, archive, &moved);
            return moved > 0 ? 0 : said == 0 ? 3 : 1;
        });
    }

    // A variable added at the end: the records are rewritten in the new layout.
    static void AddVariable(jxappl::EditorState& state, const std::string& name) {
        auto field = std::make_shared<jxaccess::Field>();
        field->setName(name);
        field->setFieldType("N");
        field->setLength(6);
        state.arrVariables.push_back(field);
        state.StructureChanged = true;
    }

    // In a forked writer, before its work: at `moment` it makes the file `marker` and waits there
    // while the test starts another program: kPause, for it to reach what this writer holds, once
    // `begun` (when given) says that it has begun its run, which on a loaded machine may take longer
    // (at most 10 s).
    static void PauseAt(const Moment& moment, const std::string& marker,
                        const std::function<bool()>& begun = {}) {
        auto reached = std::make_shared<bool>(false);
        files::SetFileStepHookForTesting([=](files::FileStep step, const std::string& path) {
            if (*reached || step != moment.step || !path.ends_with(moment.pathEnd)) return 0;
            *reached = true;
            std::ofstream(marker) << "reached\n";
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (begun && !begun() && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            std::this_thread::sleep_for(kPause);
            return 0;
        });
    }
    // A sign for PauseAt: a program other than the writer has `path` open (an export its source).
    std::function<bool()> OpenedByAnother(const std::string& name) const {
        return [path = Path(name)] { return files::IsFileOpen(path, files::Holders::OtherProcesses); };
    }

    // True when the forked copy `pid` has ended (it stays a zombie until WaitFor takes it).
    static bool Ended(pid_t pid) {
        siginfo_t info{};
        return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0 ||
               info.si_pid == pid;
    }

    // True once `done` says so; false when it did not in 10 s.
    static bool WaitUntil(const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    static bool WaitForFile(const std::string& path) {
        return WaitUntil([&] { return files::exists(path); });
    }
    // True once the program `run` has made `path`; false when it ended without (it is not reaped).
    static bool WaitForFileOf(const AddRun& run, const std::string& path) {
        for (;;) {
            if (files::exists(path)) return true;
            siginfo_t ended{};
            if (waitid(P_PID, run.pid, &ended, WEXITED | WNOHANG | WNOWAIT) != 0 || ended.si_pid == run.pid)
                return files::exists(path);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // The names of the variables of `name`'s template, in order.
    std::vector<std::string> Variables(const std::string& name) const {
        jxaccess::JXaccess a;
        a.OpenFile(vb::Variant(Path(name)));
        std::vector<std::string> names;
        for (int16_t f = 1; f <= a.Fields()->Count(); ++f) names.push_back(a.Fields()->Item(f)->Name());
        return names;
    }

    // "<date> <time>" of each of `name`'s records, in record order.
    std::vector<std::string> Stamps(const std::string& name) const {
        jxaccess::JXaccess a;
        a.OpenFile(vb::Variant(Path(name)));
        std::vector<std::string> stamps;
        for (int32_t n = 1; n <= a.RecordCount(); ++n) {
            a.GetRecord(vb::Variant(n));
            stamps.push_back(vb::CStr(a.Value(vb::Variant(int16_t{1}))) + " " +
                             vb::CStr(a.Value(vb::Variant(int16_t{2}))));
        }
        return stamps;
    }

    // The tags of the records of every one of `names`, and how often each is there in all.
    TagCounts Union(const std::vector<std::string>& names) const {
        TagCounts all;
        for (const std::string& name : names)
            for (const auto& [tag, n] : Tags(name)) all[tag] += n;
        return all;
    }

    // A reader of `names`, in a forked copy, opening them one after another until it is stopped;
    // returned once it has looked at them all, so that it looks while the writers started next run.
    ReaderRun StartReader(const std::vector<std::string>& names, ReaderRules rules) const {
        const std::string number = std::to_string(++readers_);
        const std::string stop = Path("stop-reader-" + number), report = Path("reader-" + number + ".txt");
        const std::string looked = Path("reader-" + number + ".looked");
        const pid_t pid = StartForked([=, this] {
            // It goes with the test, however the test ends.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            return ReadUntilStopped(names, rules, looked, stop, report);
        });
        // A reader that ends before its first look says why when it is stopped.
        WaitUntil([&] { return files::exists(looked) || Ended(pid); });
        return ReaderRun(pid, stop, report);
    }

    // Stops the reader and fails the test with what it saw that no whole set shows.
    static void ExpectWholeSetsSeen(ReaderRun& reader) {
        EXPECT_EQ(reader.Stop(), 0) << "the reader saw:\n" << reader.Report();
    }

private:
    // Which file each of the set's names is, and how long: the same before and after a look when
    // no writer replaced or grew the files meanwhile.
    std::vector<std::pair<ino_t, off_t>> FilesOf(const std::string& name) const {
        std::vector<std::pair<ino_t, off_t>> files;
        for (const char* extension : {".jxt", ".jxd", ".jxi"}) {
            struct stat s {};
            if (stat(Path(name + extension).c_str(), &s) != 0) s = {};
            files.emplace_back(s.st_ino, s.st_size);
        }
        return files;
    }

    // "dddd-dd-dd" and "dd:dd:dd".
    static bool LooksLike(const std::string& text, const std::string& form) {
        if (text.size() != form.size()) return false;
        for (size_t i = 0; i < form.size(); ++i)
            if (form[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(text[i])) : text[i] != form[i])
                return false;
        return true;
    }

    // One look of the reader at `name`: what it found wrong, empty when the set was whole.
    std::string LookAt(const std::string& name, const ReaderRules& rules,
                       std::map<std::string, int32_t>& last) const {
        try {
            const auto filesBefore = FilesOf(name);
            jxaccess::JXaccess a;
            a.OpenFile(vb::Variant(Path(name)));
            if (!a.FileExists()) return last.count(name) ? "the template is missing" : "";
            if (a.Fields()->Count() < kTagField || a.Fields()->Item(kTagField)->Name() != "Tag")
                return "the template has no Tag variable";
            const int32_t count = a.RecordCount();
            std::set<int> seen;
            for (int32_t n = 1; n <= count; ++n) {
                a.GetRecord(vb::Variant(n));
                if (a.Deleted()) continue;
                const std::string where = "record " + std::to_string(n) + " of " + std::to_string(count) +
                                          " (record length " + std::to_string(a.RecordLen()) + ")";
                const double tag = vb::CDbl(a.Value(vb::Variant(int16_t{kTagField})));
                if (tag < 1 || tag > 1e7 || tag != std::floor(tag)) return where + " holds no tag";
                if (!LooksLike(vb::CStr(a.Value(vb::Variant(int16_t{1}))), "dddd-dd-dd") ||
                    !LooksLike(vb::CStr(a.Value(vb::Variant(int16_t{2}))), "dd:dd:dd"))
                    return where + " holds no date and time";
                if (rules.uniqueTags && !seen.insert(static_cast<int>(tag)).second)
                    return "tag " + std::to_string(static_cast<int>(tag)) + " is there twice";
            }
            // The index on disk says something of the set read only when no writer changed it meanwhile.
            const off_t index = filesBefore[2].second;
            if (FilesOf(name) == filesBefore &&
                index < static_cast<off_t>(count) * static_cast<off_t>(kIndexEntry))
                return std::to_string(count) + " records in an index of " + std::to_string(index) + " bytes";
            const auto before = last.find(name);
            if (!rules.mayShrink && before != last.end() && count < before->second)
                return "the records went from " + std::to_string(before->second) + " to " +
                       std::to_string(count);
            last[name] = count;
            return "";
        } catch (const vb::Error& e) {
            return "the open failed: error " + std::to_string(e.Number()) + " (" + e.Source() +
                   "): " + e.Description();
        } catch (const std::exception& e) {
            return std::string("the open failed: ") + e.what();
        }
    }

    inline static int writers_ = 0;
    inline static int readers_ = 0;

    // This process and a busy one, on the last processor this process may use.
    static pid_t Crowd() {
        cpu_set_t allowed;
        CPU_ZERO(&allowed);
        if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return -1;
        int last = -1;
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
            if (CPU_ISSET(cpu, &allowed)) last = cpu;
        if (last < 0) return -1;
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(last, &one);
        if (sched_setaffinity(0, sizeof one, &one) != 0) return -1;
        const pid_t busy = fork();
        if (busy != 0) return busy;
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        for (;;) std::atomic_signal_fence(std::memory_order_seq_cst);
    }

    // The reader's looks until `stop` is there, and at least kReaderLooks of them however soon it is
    // stopped; `looked` is made after the first.
    static constexpr int kReaderLooks = 3;
    int ReadUntilStopped(const std::vector<std::string>& names, const ReaderRules& rules,
                         const std::string& looked, const std::string& stop,
                         const std::string& report) const {
        const pid_t busy = rules.crowded ? Crowd() : -1;
        std::map<std::string, int32_t> last;
        std::vector<std::string> faults;
        // The last looks once asked to stop, when a loaded machine gave it no time for them while the
        // writers ran.
        int looks = 0;
        while (looks < kReaderLooks || !files::exists(stop)) {
            for (const std::string& name : names) {
                const std::string fault = LookAt(name, rules, last);
                if (!fault.empty() && faults.size() < 10) faults.push_back(name + ": " + fault);
            }
            if (++looks == 1) std::ofstream(looked) << "looked\n";
        }
        if (busy > 0) {
            kill(busy, SIGKILL);
            waitpid(busy, nullptr, 0);
        }
        std::ofstream out(report);
        for (const std::string& fault : faults) out << fault << "\n";
        return faults.empty() ? 0 : 1;
    }
};

}  // namespace jxutil::testing
