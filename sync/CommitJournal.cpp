#include "sync/CommitJournal.h"

#include <cstdio>
#include <filesystem>
#include <unordered_map>
#include <vector>

#include "engine/DataFileLock.h"
#include "platform/fs/File.h"
#include "platform/fs/Folders.h"
#include "platform/fs/Path.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "sync/DeviceDateTime.h"

namespace jxsync {

namespace {
constexpr std::string_view kSource = "CommitJournal";
constexpr char kBegin = 'B', kDone = 'D', kDropped = 'X';
constexpr size_t kFieldCount = 8;  // written, state, path, length, hash, template, stamp, check

char& FailingState() {
    static char state = 0;
    return state;
}

uint64_t Fnv1a(std::string_view bytes) {
    uint64_t hash = 1469598103934665603ull;
    for (const unsigned char c : bytes) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string Hex(uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

// Fields are separated by tabs, so tabs, line ends and "%" inside them are written as %XX.
std::string Escape(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '\t' || c == '\r' || c == '\n' || c == '%') {
            char code[4];
            std::snprintf(code, sizeof code, "%%%02X", static_cast<unsigned char>(c));
            out += code;
        } else {
            out += c;
        }
    }
    return out;
}

std::string Unescape(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned code = 0;
        if (text[i] == '%' && i + 2 < text.size() &&
            std::sscanf(std::string(text.substr(i + 1, 2)).c_str(), "%2x", &code) == 1) {
            out += static_cast<char>(code);
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

struct Line {
    std::vector<std::string> fields;  // unescaped, without the check
    std::string text;                 // as stored, without its line end
};

// The whole lines whose check matches; a torn last line or a damaged one is left out.
std::vector<Line> ReadLines(const std::string& path) {
    std::vector<Line> lines;
    if (!files::exists(path)) return lines;
    const std::string bytes = files::ReadAllBytes(path, kSource);
    size_t from = 0;
    for (size_t end = bytes.find('\n'); end != std::string::npos; end = bytes.find('\n', from)) {
        const std::string text = bytes.substr(from, end - from);
        from = end + 1;
        const std::vector<std::string> parts = vb::Split(text, "\t");
        if (parts.size() != kFieldCount) continue;
        const size_t checkAt = text.rfind('\t');
        if (Hex(Fnv1a(std::string_view(text).substr(0, checkAt))) != parts.back()) continue;
        Line line{{}, text};
        for (size_t i = 0; i + 1 < parts.size(); ++i) line.fields.push_back(Unescape(parts[i]));
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string KeyOf(const std::string& path, const std::string& length, const std::string& hash) {
    return path + '\0' + length + '\0' + hash;
}
std::string KeyOf(const RecordIdentity& record) {
    return KeyOf(record.devicePath, std::to_string(record.length), record.hash);
}

JournalState StateOf(char state) {
    return state == kBegin ? JournalState::Begun : state == kDone ? JournalState::Done : JournalState::None;
}

// The last entry of every file, as read from a journal at its last known size: a commit run reads
// each journal once, not once per record.
struct Version {
    int64_t size = -1;
    std::filesystem::file_time_type changed{};
    bool operator==(const Version&) const = default;
};
struct Cache {
    Version version;
    std::unordered_map<std::string, JournalEntry> entries;
};
Cache& Cached(const std::string& path) {
    static std::unordered_map<std::string, Cache> caches;
    return caches[path];
}

// Size and change time to the nanosecond, so that a change by anyone else reloads the journal.
Version VersionOf(const std::string& path) {
    std::error_code error;
    const std::filesystem::path native = files::resolve(path);
    const auto size = std::filesystem::file_size(native, error);
    if (error) return Version{0, {}};
    return Version{static_cast<int64_t>(size), std::filesystem::last_write_time(native, error)};
}

const Cache& Loaded(const std::string& path) {
    Cache& cache = Cached(path);
    const Version version = VersionOf(path);
    if (cache.version == version) return cache;
    cache = Cache{version, {}};
    for (const Line& line : ReadLines(path)) {
        const char state = line.fields[1].empty() ? 0 : line.fields[1][0];
        cache.entries[KeyOf(line.fields[2], line.fields[3], line.fields[4])] =
            JournalEntry{StateOf(state), line.fields[5], line.fields[6]};
    }
    return cache;
}
// Takes the journal's lock, making the journal when missing. Programs committing into other
// applications append to it at the same time, and a prune puts a new file in its place: the lock is
// taken on the file the name holds once it is had.
void LockJournal(const std::string& path, jxaccess::DataFileLock& lock) {
    for (;;) {
        files::File::Open(path, files::OpenMode::ReadWrite, kSource).Close();
        if (!lock.Open(files::resolve(path)) || !lock.Acquire())
            throw vb::Error(vb::err::DeviceIOError, std::string(kSource));
        if (lock.NamesFile()) return;
        lock.Close();
    }
}
}  // namespace

std::string HashRecordBytes(std::string_view bytes) {
    return Hex(Fnv1a(bytes));
}

std::string CommitJournal::DefaultPath() {
    return files::SystemDirectory() + "/" + std::string(kJournalFileName);
}

std::string CommitJournal::EarlierPath() {
    return files::ProgramDirectory() + "/" + std::string(kJournalFileName);
}

JournalEntry CommitJournal::Find(const RecordIdentity& record) const {
    const std::string key = KeyOf(record);
    for (const std::string* path : {&path_, &earlierPath_}) {
        if (path->empty()) continue;
        const Cache& cache = Loaded(*path);
        if (const auto found = cache.entries.find(key); found != cache.entries.end()) return found->second;
    }
    return {};
}

void CommitJournal::Begin(const RecordIdentity& record, const std::string& templatePath,
                          const std::string& stamp) {
    Append(kBegin, record, templatePath, stamp);
}

void CommitJournal::Done(const RecordIdentity& record, const std::string& templatePath,
                         const std::string& stamp) {
    Append(kDone, record, templatePath, stamp);
}

void CommitJournal::Drop(const RecordIdentity& record) {
    Append(kDropped, record, "", "");
}

void CommitJournal::Append(char state, const RecordIdentity& record, const std::string& templatePath,
                           const std::string& stamp) {
    if (FailingState() == state) {
        FailingState() = 0;
        throw vb::Error(vb::err::DeviceIOError, std::string(kSource));
    }
    std::string text = Escape(FormatDeviceDateTime(vb::Now())) + "\t" + std::string(1, state) + "\t" +
                       Escape(record.devicePath) + "\t" + std::to_string(record.length) + "\t" +
                       Escape(record.hash) + "\t" + Escape(templatePath) + "\t" + Escape(stamp);
    text += "\t" + Hex(Fnv1a(text)) + "\n";
    jxaccess::DataFileLock lock;
    LockJournal(path_, lock);
    Cache& cache = Cached(path_);
    files::File file = files::File::Open(path_, files::OpenMode::ReadWrite, kSource);
    const int64_t size = file.Size();
    const bool current = cache.version == VersionOf(path_);
    cache.version = Version{};  // until the line is on disk
    // A torn last line must not swallow the new one.
    if (size > 0 && file.ReadAt(size - 1, 1) != "\n") text.insert(0, "\n");
    file.WriteAt(size, text);
    file.Flush();
    file.Close();
    if (!current) return;
    cache.entries[KeyOf(record)] = JournalEntry{StateOf(state), templatePath, stamp};
    cache.version = VersionOf(path_);
}

void CommitJournal::Prune(double now) {
    if (!files::exists(path_)) return;
    jxaccess::DataFileLock lock;
    LockJournal(path_, lock);
    std::string kept;
    for (const Line& line : ReadLines(path_)) {
        double written = 0;
        if (vb::TryParseDate(line.fields[0], written) && now - written > kJournalKeptDays) continue;
        kept += line.text + "\n";
    }
    Cached(path_).version = Version{};
    files::replaceFile(path_, kept, kSource);
}

void CommitJournal::FailNextWriteForTesting(char state) {
    FailingState() = state;
}

}  // namespace jxsync
