// The journal (.jxj) an exchange of application files leaves beside each application, met as an
// open for update meets it: the journal is read, and the exchange it speaks of finished or undone
// before the add that follows. The journal names files by paths; the open acts only on the members
// of the applications whose journals belong to the exchange and on their runs' temporary files: the
// application of another folder (`two`, whose own journal is missing), the neighbour in the same
// folder and the user's note there stay as they were, and so does a journal that names any of them.
// A link or a FIFO under a name of the set's own is never moved in as one of its members.
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "engine/ApplicationSet.h"
#include "engine/FileSetExchange.h"
#include "engine/FileSetExchangeJournal.h"
#include "engine/Leftovers.h"
#include "fuzz/Application.h"
#include "fuzz/DamagedText.h"
#include "fuzz/FuzzInput.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"

namespace jxfuzz {
namespace {

namespace fs = std::filesystem;

// The opened application `app`, in `one`, with its neighbour `other` and a user's note; another
// `app` in `two`. Each application has a new set of its files written beside it, as a reorganise
// writes it.
constexpr const char* kOne = "one";
constexpr const char* kTwo = "two";
constexpr const char* kExtensions[] = {".jxt", ".jxd", ".jxi", ".jxa", ".jxn"};
constexpr const char* kNote = "notes.txt";
constexpr int kReadLimit = 64;
constexpr size_t kCutStep = 23;

using Files = std::map<std::string, std::string>;  // name in the fuzz folder -> bytes

std::string Base(const char* folder, const char* name = "app") {
    return InFolder(std::string(folder) + "/" + name);
}

std::string NewSet(const char* folder, const char* name = "app") {
    return jxaccess::TemporarySetOf(Base(folder, name), jxaccess::kRewrittenSetPrefix);
}

std::string JournalPath() {
    return Base(kOne) + ".jxj";
}

// The name a file of the fuzz folder is put under.
std::string Name(const std::string& path) {
    return path.substr(Folder().size() + 1);
}

const Files& Written() {
    static const Files written = [] {
        const std::string base = MakeApplication({}, std::string(kOne) + "/app");
        Files files;
        for (const char* e : kExtensions) {
            if (!files::exists(base + e)) continue;
            const std::string bytes = files::ReadAllBytes(base + e);
            for (const char* folder : {kOne, kTwo}) {
                files[Name(Base(folder) + e)] = bytes;
                files[Name(NewSet(folder) + e)] = bytes;
            }
            files[Name(Base(kOne, "other") + e)] = bytes;
            files[Name(NewSet(kOne, "other") + e)] = bytes;
        }
        files[std::string(kOne) + "/" + kNote] = "the user's note";
        return files;
    }();
    return written;
}

// The opened application's own files: its members at their own and their aside names, and its
// runs' temporary files; the journal is one of them.
bool OwnFile(const std::string& name) {
    const std::string path = InFolder(std::string(kOne) + "/" + name);
    if (files::StartsWithIgnoreCase(name, "app.")) return true;
    for (const std::string& set : jxaccess::TemporarySetsOf(Base(kOne)))
        if (files::StartsWithIgnoreCase(path, set + ".")) return true;
    return false;
}

// What is in a folder of the fuzz folder, by name.
Files InFolderNow(const char* folder) {
    Files now;
    std::error_code error;
    for (const fs::directory_entry& e : fs::directory_iterator(InFolder(folder), error))
        now[e.path().filename().string()] =
            e.is_regular_file() ? files::ReadAllBytes(e.path().string()) : "<folder>";
    return now;
}

jxaccess::ExchangeJournal Exchange(const std::vector<const char*>& folders) {
    jxaccess::ExchangeJournal j;
    j.id = jxaccess::NewExchangeId();
    for (const char* folder : folders) {
        j.applications.push_back(Base(folder));
        for (const char* e : kExtensions) {
            const std::string target = Base(folder) + e;
            j.entries.push_back({true, target, jxaccess::AsideNameOf(target), NewSet(folder) + e});
        }
    }
    return j;
}

std::string Text(const jxaccess::ExchangeJournal& j) {
    return jxaccess::JournalText(j, InFolder(kOne));
}

// As earlier versions wrote it: no identity, every path absolute.
std::string EarlierText(const jxaccess::ExchangeJournal& j) {
    std::string text =
        "JXEXCHANGE\r\nSTATE=" + std::string(1, static_cast<char>(j.state)) + "\r\nREPLACED=DELETE\r\n";
    for (const std::string& application : j.applications) text += "APP=" + WithToken(application) + "\r\n";
    for (const jxaccess::JournalEntry& e : j.entries)
        text += "FILE=" + std::string(e.hadOld ? "1" : "0") + "\t" + WithToken(e.target) + "\t" +
                WithToken(e.aside) + "\t" + WithToken(e.incoming) + "\r\n";
    return text + "END\r\n";
}

// Every path the journal names lies in one of the two applications' folders, so that whatever the
// open does with it stays in this process's folder.
bool NamesOnlyTheTwoFolders(const jxaccess::ExchangeJournal& j) {
    const auto inside = [](const std::string& path) {
        return path.empty() || Inside(path, InFolder(kOne)) || Inside(path, InFolder(kTwo));
    };
    for (const std::string& path : j.applications)
        if (!inside(path)) return false;
    for (const std::string& path : j.discards)
        if (!inside(path)) return false;
    for (const jxaccess::JournalEntry& e : j.entries)
        if (!inside(e.target) || !inside(e.aside) || !inside(e.incoming)) return false;
    return true;
}

// By the input's length, one in three inputs meets a link to the other folder's data file under the
// name the data file waits under, and one in three a FIFO under the name its new file comes in by:
// no recovery moves either into the set, and none waits on the FIFO.
void PlaceLinkOrFifo(size_t inputLength) {
    std::error_code error;
    if (inputLength % 3 == 1)
        fs::create_symlink(Base(kTwo) + ".jxd", jxaccess::AsideNameOf(Base(kOne) + ".jxd"), error);
    if (inputLength % 3 == 2) {
        fs::remove(NewSet(kOne) + ".jxd", error);
        mkfifo((NewSet(kOne) + ".jxd").c_str(), 0600);
    }
}

}  // namespace

std::vector<std::string> Seeds() {
    std::vector<std::string> seeds;
    for (const std::vector<const char*>& folders : {std::vector<const char*>{kOne}, {kOne, kTwo}}) {
        jxaccess::ExchangeJournal j = Exchange(folders);
        for (const jxaccess::ExchangeState state :
             {jxaccess::ExchangeState::Forward, jxaccess::ExchangeState::Back,
              jxaccess::ExchangeState::Done}) {
            j.state = state;
            seeds.push_back(Text(j));
            seeds.push_back(EarlierText(j));
        }
        j.state = jxaccess::ExchangeState::Forward;
        j.recycle = true;
        j.discards = {Base(kOne) + ".jxp", NewSet(kOne) + ".yvm"};
        seeds.push_back(Text(j));
    }
    // Journals that name files none of the application's: the neighbour's, the user's note, the
    // other folder's, as targets, asides, incoming files and files to go, in both forms.
    const std::string other = Base(kOne, "other"), note = InFolder(std::string(kOne) + "/" + kNote);
    const std::vector<std::string> strangers = {
        other + ".jxt", other + ".jxd",      NewSet(kOne, "other") + ".jxd",
        note,           Base(kTwo) + ".jxd", NewSet(kTwo) + ".jxi"};
    for (const std::string& stranger : strangers) {
        for (size_t place = 0; place < 4; ++place) {
            jxaccess::ExchangeJournal j = Exchange({kOne});
            jxaccess::JournalEntry& e = j.entries[1];
            if (place == 0) e.target = stranger;
            if (place == 1) e.aside = stranger;
            if (place == 2) e.incoming = stranger;
            if (place == 3) j.discards = {stranger};
            for (const jxaccess::ExchangeState state :
                 {jxaccess::ExchangeState::Forward, jxaccess::ExchangeState::Done}) {
                j.state = state;
                seeds.push_back(Text(j));
                seeds.push_back(EarlierText(j));
            }
        }
    }
    // Another application named beside this one, its own journal missing.
    jxaccess::ExchangeJournal both = Exchange({kOne, kTwo});
    both.applications.push_back(Base(kOne, "other"));
    both.entries.push_back({true, other + ".jxd", other + ".bwd", NewSet(kOne, "other") + ".jxd"});
    for (const jxaccess::ExchangeState state :
         {jxaccess::ExchangeState::Forward, jxaccess::ExchangeState::Done}) {
        both.state = state;
        seeds.push_back(Text(both));
        seeds.push_back(EarlierText(both));
    }
    for (const std::string& d : Damaged(Text(Exchange({kOne})), kCutStep)) seeds.push_back(d);
    return seeds;
}

void Feed(std::string_view bytes) {
    for (const char* folder : {kOne, kTwo, "home"}) {
        fs::remove_all(InFolder(folder));
        fs::create_directories(InFolder(folder));
    }
    for (const auto& [name, content] : Written()) Put(name, content);
    PlaceLinkOrFifo(bytes.size());
    const std::string text = WithFolder(bytes);
    files::WriteAllBytes(JournalPath(), text);
    const std::optional<jxaccess::ExchangeJournal> journal = jxaccess::ParseJournal(text, InFolder(kOne));
    if (journal && !NamesOnlyTheTwoFolders(*journal)) return;
    const bool foreign = !jxaccess::ForeignJournalMessage(Base(kOne)).empty();
    Files before = InFolderNow(kOne), two = InFolderNow(kTwo);
    std::erase_if(before, [](const auto& file) { return OwnFile(file.first); });
    try {
        ReadAndAppend(Base(kOne), kReadLimit);
    } catch (const std::exception&) {
        // The open or the add refused with its error; the other files are checked all the same.
    }
    Files after = InFolderNow(kOne);
    std::erase_if(after, [](const auto& file) { return OwnFile(file.first); });
    bool changed = false;
    const auto compare = [&](const char* folder, const Files& was, const Files& now) {
        for (const auto& [name, content] : was)
            if (!now.contains(name) || now.at(name) != content) {
                std::fprintf(stderr, "Changed or gone: %s/%s\n", folder, name.c_str());
                changed = true;
            }
        for (const auto& [name, content] : now)
            if (!was.contains(name)) {
                std::fprintf(stderr, "New: %s/%s\n", folder, name.c_str());
                changed = true;
            }
    };
    compare(kOne, before, after);
    compare(kTwo, two, InFolderNow(kTwo));
    if (foreign && (!files::exists(JournalPath()) || files::ReadAllBytes(JournalPath()) != text)) {
        std::fprintf(stderr, "A journal naming files none of its own was changed or removed\n");
        changed = true;
    }
    if (!changed) return;
    std::fprintf(stderr, "The journal's recovery touched a file outside the application's set\n");
    std::abort();
}

}  // namespace jxfuzz
