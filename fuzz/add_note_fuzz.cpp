// The add note (.jxp) beside an application's data file, in this system's form and the earlier one,
// met as JXAdd meets it: the open for update finishes or takes back what the note speaks of, and the
// noted add that follows writes a note of its own. A file under the note's name that is no note of
// this system's stays as it was. A run's note names the application whose exchange decides it: an
// exchange of another application (the neighbour in the same folder, or one of another folder, each
// with an unfinished exchange of its own) is not finished from here, and its files stay as they were.
// A note's transaction file that reaches another file (a hard link or a link to the other folder's
// data file) or is a FIFO gets no line, and the run never waits on it.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "engine/ApplicationSet.h"
#include "engine/FileSetExchangeJournal.h"
#include "engine/JXaccess.h"
#include "engine/Leftovers.h"
#include "engine/PendingAdd.h"
#include "fuzz/Application.h"
#include "fuzz/DamagedText.h"
#include "fuzz/FuzzInput.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"

namespace jxfuzz {
namespace {

constexpr const char* kSet = "set";
constexpr const char* kTwo = "two";
constexpr const char* kFiles[] = {".jxt", ".jxd", ".jxi", ".jxa", ".jxn", ".log"};
constexpr const char* kMembers[] = {".jxt", ".jxd", ".jxi", ".jxa", ".jxn"};
constexpr int kReadLimit = 64;
constexpr size_t kStampLength = 16;  // the date and time bytes after a record's state byte
constexpr size_t kCutStep = 7;

using Files = std::map<std::string, std::string>;  // name in its folder -> bytes

// The application's files as a writer killed between noting its record's transaction line and
// appending it leaves them: five records, the fifth the noted one, its line not yet in the file.
// Beside them, the neighbour's and the other folder's files with their unfinished exchanges.
struct Written {
    Files files;
    jxaccess::PendingAdd noted;  // what that writer's note says
    Files others;                // name in the fuzz folder -> bytes
};

std::string Base() {
    return InFolder(std::string(kSet) + "/app");
}

std::string Neighbour() {
    return InFolder(std::string(kSet) + "/other");
}

std::string OtherFolders() {
    return InFolder(std::string(kTwo) + "/app");
}

// An application at `base` with an exchange of its files killed after its journal was written: its
// files, the new set beside them and the journal, by name in the fuzz folder.
void AddPendingExchange(const std::string& base, Files& files) {
    const std::string made = MakeApplication({}, base.substr(Folder().size() + 1));
    const std::string incoming = jxaccess::TemporarySetOf(made, jxaccess::kRewrittenSetPrefix);
    jxaccess::ExchangeJournal journal;
    journal.id = jxaccess::NewExchangeId();
    journal.applications = {made};
    for (const char* e : kMembers) {
        if (!files::exists(made + e)) continue;
        const std::string bytes = files::ReadAllBytes(made + e);
        files[(made + e).substr(Folder().size() + 1)] = bytes;
        files[(incoming + e).substr(Folder().size() + 1)] = "new " + bytes;
        journal.entries.push_back({true, made + e, jxaccess::AsideNameOf(made + e), incoming + e});
    }
    files[(made + ".jxj").substr(Folder().size() + 1)] =
        jxaccess::JournalText(journal, files::FolderOf(made));
}

// What is now where the neighbour's and the other folder's files were put, and whatever is new there.
Files OthersNow() {
    Files now;
    std::error_code error;
    for (const char* folder : {kSet, kTwo})
        for (const std::filesystem::directory_entry& e :
             std::filesystem::directory_iterator(InFolder(folder), error)) {
            const std::string name = std::string(folder) + "/" + e.path().filename().string();
            if (std::string_view(folder) == kSet &&
                files::StartsWithIgnoreCase(e.path().filename().string(), "app."))
                continue;
            now[name] = e.is_regular_file() ? files::ReadAllBytes(e.path().string()) : "<folder>";
        }
    return now;
}

std::string NotePath() {
    return Base() + ".jxp";
}

// Beside the application, names that reach what is no transaction file of it: a hard link and a
// link to the other folder's data file, and a FIFO. A note may name them for its lines; none of them
// may change, and nothing may wait on the FIFO.
constexpr const char* kHardLinkLog = "set/hard.log";
constexpr const char* kLinkLog = "set/soft.log";
constexpr const char* kFifoLog = "set/pipe.log";

void PlaceLinksAndFifo() {
    const std::string data = OtherFolders() + ".jxd";
    std::error_code error;
    std::filesystem::create_hard_link(data, InFolder(kHardLinkLog), error);
    std::filesystem::create_symlink(data, InFolder(kLinkLog), error);
    mkfifo(InFolder(kFifoLog).c_str(), 0600);
}

// What OthersNow finds when nothing changed: the other files as written, and the names above.
Files OthersUnchanged(const Files& others) {
    Files expected = others;
    const std::string data = (OtherFolders() + ".jxd").substr(Folder().size() + 1);
    expected[kHardLinkLog] = others.at(data);
    expected[kLinkLog] = others.at(data);
    expected[kFifoLog] = "<folder>";
    return expected;
}

std::string Bytes(const std::string& path) {
    return files::exists(path) ? files::ReadAllBytes(path) : std::string();
}

const Written& App() {
    static const Written written = [] {
        const std::string base = MakeApplication({}, std::string(kSet) + "/app");
        jxaccess::JXaccess a;
        a.setOpenMode(jxaccess::FileUpdate);
        a.OpenFile(vb::Variant(base));
        a.setLogFile("app.log");
        a.UpdateJXT();
        const int32_t recordLen = a.RecordLen();
        a.CloseFile();
        ReadAndAppend(base, 0, true);
        const std::string logBefore = Bytes(base + ".log");
        ReadAndAppend(base, 0, true);
        Written w;
        for (const char* e : kFiles) w.files[e] = Bytes(base + e);
        const std::string& data = w.files[".jxd"];
        const std::string& log = w.files[".log"];
        jxaccess::PendingAdd& n = w.noted;
        n.application = "app";
        n.recordLen = recordLen;
        n.records = static_cast<int32_t>(data.size() / static_cast<size_t>(recordLen)) - 1;
        n.stamp = data.substr(static_cast<size_t>(n.records) * recordLen + 1,
                              std::min(kStampLength, static_cast<size_t>(recordLen - 1)));
        n.transactionPath = base + ".log";
        n.transactionSize = static_cast<int64_t>(logBefore.size());
        n.lines = files::SplitLines(log.substr(logBefore.size()));
        w.files[".log"] = logBefore;
        AddPendingExchange(Neighbour(), w.others);
        AddPendingExchange(OtherFolders(), w.others);
        return w;
    }();
    return written;
}

std::string Note(const jxaccess::PendingAdd& note, bool withLines) {
    jxaccess::PendingAdd noted = note;
    noted.lines.clear();
    jxaccess::WritePendingAdd(NotePath(), noted);
    if (withLines) jxaccess::NotePendingLines(NotePath(), note.lines);
    return files::ReadAllBytes(NotePath());
}

// As the earlier writers left it: the transaction file by an absolute path.
std::string EarlierNote(const jxaccess::PendingAdd& note, bool withLines) {
    std::vector<std::string> lines = {
        "RECORDS=" + std::to_string(note.records), "RECORDLEN=" + std::to_string(note.recordLen),
        "LOG=" + WithToken(note.transactionPath), "LOGSIZE=" + std::to_string(note.transactionSize)};
    if (withLines) {
        for (const std::string& line : note.lines) lines.push_back("LINE=" + line);
        lines.emplace_back("END");
    }
    return files::JoinLines(lines);
}

// A note names the transaction file the open appends the noted lines to and the application whose
// exchange it waits for: one that names a place outside the application's folder is only read, as
// acting on it could touch any file.
bool ActsInsideTheSet(const jxaccess::NoteFound& found) {
    const std::string set = InFolder(kSet);
    const jxaccess::PendingAdd& n = found.note;
    return (n.transactionPath.empty() || Inside(n.transactionPath, set)) &&
           (n.exchange.empty() || Inside(n.exchange, set) || Inside(n.exchange, InFolder(kTwo)));
}

}  // namespace

std::vector<std::string> Seeds() {
    const jxaccess::PendingAdd& record = App().noted;
    jxaccess::PendingAdd run = record;
    run.run = true;
    run.stamp.clear();
    run.transactionPath.clear();
    run.lines.clear();
    run.records -= 1;  // the last two records are the run's
    jxaccess::PendingAdd exchangeRun = run;
    exchangeRun.exchange = Base();
    jxaccess::PendingAdd another = record;
    another.application = "other";
    // Runs whose note names another application's unfinished exchange.
    jxaccess::PendingAdd neighboursRun = run, otherFoldersRun = run;
    neighboursRun.exchange = Neighbour();
    otherFoldersRun.exchange = OtherFolders();
    std::vector<std::string> seeds = {
        Note(record, false),       Note(record, true),         Note(run, false),
        Note(exchangeRun, false),  Note(another, true),        EarlierNote(record, false),
        EarlierNote(record, true), Note(neighboursRun, false), Note(otherFoldersRun, false),
    };
    for (const char* name : {kHardLinkLog, kLinkLog, kFifoLog}) {
        jxaccess::PendingAdd elsewhere = record;
        elsewhere.transactionPath = InFolder(name);
        seeds.push_back(Note(elsewhere, true));
    }
    for (const std::string& d : Damaged(Note(record, true), kCutStep)) seeds.push_back(d);
    for (const std::string& d : Damaged(EarlierNote(record, true), kCutStep)) seeds.push_back(d);
    std::filesystem::remove(NotePath());
    return seeds;
}

void Feed(std::string_view bytes) {
    const Written& app = App();
    for (const char* folder : {kSet, kTwo}) {
        std::filesystem::remove_all(InFolder(folder));
        std::filesystem::create_directories(InFolder(folder));
    }
    for (const auto& [extension, content] : app.files) Put(std::string(kSet) + "/app" + extension, content);
    for (const auto& [name, content] : app.others) Put(name, content);
    PlaceLinksAndFifo();
    const Files unchanged = OthersUnchanged(app.others);
    const std::string note = WithFolder(bytes);
    files::WriteAllBytes(NotePath(), note);
    const jxaccess::NoteFound found = jxaccess::ReadPendingAdd(NotePath());
    if (!ActsInsideTheSet(found)) return;
    try {
        ReadAndAppend(Base(), kReadLimit, true);
    } catch (const std::exception&) {
        // The add refused the note with its error; the note is checked below all the same.
    }
    if (found.kind == jxaccess::NoteKind::Foreign && Bytes(NotePath()) != note) {
        std::fprintf(stderr, "A file under the add note's name that is no note was changed\n");
        std::abort();
    }
    const Files others = OthersNow();
    if (others == unchanged) return;
    for (const auto& [name, content] : unchanged)
        if (!others.contains(name) || others.at(name) != content)
            std::fprintf(stderr, "Changed or gone: %s\n", name.c_str());
    for (const auto& [name, content] : others)
        if (!unchanged.contains(name)) std::fprintf(stderr, "New: %s\n", name.c_str());
    std::fprintf(stderr, "The note's run wrote outside the application's set\n");
    std::abort();
}

}  // namespace jxfuzz
