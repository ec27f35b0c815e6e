#pragma once
// The commit journal: which device record files reached which data file, so that a record is added
// once whatever fails between the insert and the removal of its device file. One line per step,
// appended under the journal's own lock and forced to disk; a torn or damaged line is ignored. It lies
// in the system folder, which every program folder of the suite shares, so that programs of any
// program folder committing into one application see each other's commits.
#include <cstdint>
#include <string>
#include <string_view>

namespace jxsync {

inline constexpr std::string_view kJournalFileName = "PocketJXSync.jnl";
inline constexpr double kJournalKeptDays = 90;

// A device record file: its path and the bytes the scan read.
struct RecordIdentity {
    std::string devicePath;
    int64_t length = 0;
    std::string hash;
};
std::string HashRecordBytes(std::string_view bytes);

enum class JournalState { None, Begun, Done };

struct JournalEntry {
    JournalState state = JournalState::None;
    std::string templatePath;
    std::string stamp;  // the date and time fields the record is written with
};

class CommitJournal {
public:
    // PocketJXSync.jnl in the system folder.
    static std::string DefaultPath();
    // PocketJXSync.jnl in the program folder, where earlier versions kept the journal.
    static std::string EarlierPath();
    // `earlierPath`: a journal only read, for the files it has an entry for and `path` has not.
    explicit CommitJournal(std::string path = DefaultPath(), std::string earlierPath = EarlierPath())
        : path_(std::move(path)), earlierPath_(std::move(earlierPath)) {}

    // The last state written for the file.
    JournalEntry Find(const RecordIdentity& record) const;
    // Each raises when the line could not be forced to disk.
    void Begin(const RecordIdentity& record, const std::string& templatePath, const std::string& stamp);
    void Done(const RecordIdentity& record, const std::string& templatePath, const std::string& stamp);
    // Withdraws a begin whose insert the engine undid.
    void Drop(const RecordIdentity& record);
    // Rewrites the journal without the entries older than kJournalKeptDays before `now`.
    void Prune(double now);

    // Test hook: the next line of that state ('B' begin, 'D' done) fails to be written.
    static void FailNextWriteForTesting(char state);

private:
    void Append(char state, const RecordIdentity& record, const std::string& templatePath,
                const std::string& stamp);

    std::string path_;
    std::string earlierPath_;
};

}  // namespace jxsync
