// The journal (.jxj) an exchange of application files leaves beside each application, met as an
// open for update meets it: the journal is read, and the exchange it speaks of finished or undone
// before the add that follows. The journal names files by paths; the open acts only on the files of
// the applications whose journals belong to the exchange, so another application's folder (`two`,
// whose own journal is missing) stays as it was, unless an earlier version's journal names an
// application there.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "engine/ApplicationSet.h"
#include "engine/FileSetExchangeJournal.h"
#include "fuzz/Application.h"
#include "fuzz/DamagedText.h"
#include "fuzz/FuzzInput.h"
#include "platform/fs/File.h"

namespace jxfuzz {
namespace {

namespace fs = std::filesystem;

// The opened application, in `one`, and another in `two`, each with a new set of its files written
// beside it.
constexpr const char* kOne = "one";
constexpr const char* kTwo = "two";
constexpr const char* kExtensions[] = {".jxt", ".jxd", ".jxi", ".jxa", ".jxn"};
constexpr int kReadLimit = 64;
constexpr size_t kCutStep = 23;

using Files = std::map<std::string, std::string>;  // name in the fuzz folder -> bytes

std::string Base(const char* folder, const char* name = "app") {
    return InFolder(std::string(folder) + "/" + name);
}

std::string JournalPath() {
    return Base(kOne) + ".jxj";
}

const Files& Written() {
    static const Files written = [] {
        const std::string base = MakeApplication({}, std::string(kOne) + "/app");
        Files files;
        for (const char* e : kExtensions) {
            if (!files::exists(base + e)) continue;
            const std::string bytes = files::ReadAllBytes(base + e);
            for (const char* name : {"one/app", "one/new", "two/app", "two/new"})
                files[name + std::string(e)] = bytes;
        }
        return files;
    }();
    return written;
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
            j.entries.push_back({true, target, jxaccess::AsideNameOf(target), Base(folder, "new") + e});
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

// An earlier version's journal is trusted for every application it names, and with each the files of
// its folder.
bool NamesTwoByAbsolutePath(const jxaccess::ExchangeJournal& j) {
    if (!j.absolute) return false;
    for (const std::string& application : j.applications)
        if (Inside(application, InFolder(kTwo))) return true;
    return false;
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
        j.discards = {Base(kOne, "new") + ".jxp"};
        seeds.push_back(Text(j));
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
    const std::string text = WithFolder(bytes);
    files::WriteAllBytes(JournalPath(), text);
    const std::optional<jxaccess::ExchangeJournal> journal = jxaccess::ParseJournal(text, InFolder(kOne));
    if (journal && !NamesOnlyTheTwoFolders(*journal)) return;
    const Files two = InFolderNow(kTwo);
    try {
        ReadAndAppend(Base(kOne), kReadLimit);
    } catch (const std::exception&) {
        // The open or the add refused with its error; the other folder is checked all the same.
    }
    if (journal && NamesTwoByAbsolutePath(*journal)) return;
    const Files after = InFolderNow(kTwo);
    if (after == two) return;
    for (const auto& [name, content] : two)
        if (!after.contains(name) || after.at(name) != content)
            std::fprintf(stderr, "Changed or gone: two/%s\n", name.c_str());
    for (const auto& [name, content] : after)
        if (!two.contains(name)) std::fprintf(stderr, "New: two/%s\n", name.c_str());
    std::fprintf(stderr, "The journal's recovery touched another application's folder\n");
    std::abort();
}

}  // namespace jxfuzz
