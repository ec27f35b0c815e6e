#include "engine/PendingAdd.h"

#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <utility>

#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/vb/Error.h"

namespace jxaccess {
namespace {

constexpr std::string_view kHeader = "JXADDNOTE";
constexpr std::string_view kApplication = "APP=";
constexpr std::string_view kRecords = "RECORDS=";
constexpr std::string_view kRecordLen = "RECORDLEN=";
constexpr std::string_view kRun = "RUN";
constexpr std::string_view kStamp = "STAMP=";
constexpr std::string_view kExchange = "EXCHANGE=";
constexpr std::string_view kTransactionPath = "LOG=";
constexpr std::string_view kTransactionSize = "LOGSIZE=";
constexpr std::string_view kNoteEnd = "NOTED";
constexpr std::string_view kLine = "LINE=";
// Ends the lines: without it they were cut short.
constexpr std::string_view kLinesEnd = "END";
constexpr std::string_view kHexDigits = "0123456789ABCDEF";
// A run's change: "CHANGE=<count>,<kind>,<place>", after NOTED.
constexpr std::string_view kChange = "CHANGE=";
constexpr std::string_view kOwnChange = "RUN";
constexpr std::pair<RecordChange::Kind, std::string_view> kChangeKinds[] = {
    {RecordChange::Kind::Append, "APPEND"},
    {RecordChange::Kind::Insert, "INSERT"},
    {RecordChange::Kind::Remove, "REMOVE"},
};

std::string ChangeLine(const NotedChange& noted) {
    std::string_view kind = kOwnChange;
    for (const auto& [k, name] : kChangeKinds)
        if (!noted.own && k == noted.change.kind) kind = name;
    return std::string(kChange) + std::to_string(noted.count) + "," + std::string(kind) + "," +
           std::to_string(noted.own ? 0 : noted.change.place);
}

std::string LinesText(const std::vector<std::string>& lines) {
    std::vector<std::string> noted;
    for (const std::string& line : lines) noted.push_back(std::string(kLine) + line);
    noted.emplace_back(kLinesEnd);
    return files::JoinLines(noted);
}

template <typename Number>
bool ReadNumber(std::string_view text, Number& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

bool ReadChange(std::string_view text, NotedChange& noted) {
    const size_t first = text.find(','), second = text.rfind(',');
    if (first == std::string_view::npos || first == second) return false;
    const std::string_view kind = text.substr(first + 1, second - first - 1);
    if (!ReadNumber(text.substr(0, first), noted.count) ||
        !ReadNumber(text.substr(second + 1), noted.change.place) || noted.count < 0)
        return false;
    noted.own = kind == kOwnChange;
    for (const auto& [k, name] : kChangeKinds)
        if (kind == name) {
            noted.change.kind = k;
            return noted.change.place >= 1;
        }
    return noted.own;
}

// The stamp may hold any byte: it is noted in hexadecimal, so that the note stays lines of text.
std::string Hex(std::string_view bytes) {
    std::string hex;
    for (unsigned char c : bytes) hex += {kHexDigits[c >> 4], kHexDigits[c & 15]};
    return hex;
}

bool FromHex(std::string_view hex, std::string& bytes) {
    if (hex.size() % 2 != 0) return false;
    for (size_t i = 0; i < hex.size(); i += 2) {
        const size_t high = kHexDigits.find(hex[i]), low = kHexDigits.find(hex[i + 1]);
        if (high == std::string_view::npos || low == std::string_view::npos) return false;
        bytes += static_cast<char>(high * 16 + low);
    }
    return true;
}

// Paths are noted relative to the note's folder and read back against it. Both sides are made
// whole paths of this machine first: a system path ("C:\app\A.log") or one against the working
// folder would otherwise have no path relative to the other.
std::filesystem::path FullPath(std::string_view path) {
    std::error_code error;
    const std::filesystem::path native(files::NativePath(path));
    const std::filesystem::path full =
        native.empty() ? std::filesystem::current_path(error) : std::filesystem::absolute(native, error);
    return (error ? native : full).lexically_normal();
}

std::string Relative(std::string_view notePath, const std::string& path) {
    if (path.empty()) return path;
    const std::filesystem::path relative =
        FullPath(path).lexically_relative(FullPath(files::FolderOf(notePath)));
    return relative.empty() ? FullPath(path).string() : relative.generic_string();
}

std::string Absolute(std::string_view notePath, std::string_view path) {
    if (path.empty() || files::IsAbsolute(path)) return std::string(path);
    return (FullPath(files::FolderOf(notePath)) / files::NativePath(path)).lexically_normal().string();
}

// The earlier form: no header, application or stamp, the four values in this order, then the lines
// as now. Anything else in the file makes it no note of the earlier form.
constexpr std::string_view kEarlierHead[] = {kRecords, kRecordLen, kTransactionPath, kTransactionSize};

NoteFound ReadEarlierForm(const std::vector<std::string>& all, std::string_view notePath) {
    const NoteFound foreign{NoteKind::Foreign, {}};
    if (all.size() < std::size(kEarlierHead)) return foreign;
    for (size_t i = 0; i < std::size(kEarlierHead); ++i)
        if (!all[i].starts_with(kEarlierHead[i])) return foreign;
    NoteFound found{NoteKind::Note, {}};
    PendingAdd& note = found.note;
    const auto value = [&all](size_t i) { return std::string_view(all[i]).substr(kEarlierHead[i].size()); };
    if (!ReadNumber(value(0), note.records) || !ReadNumber(value(1), note.recordLen) ||
        !ReadNumber(value(3), note.transactionSize) || note.recordLen <= 0 || note.records < 0)
        return foreign;
    // Written as its writer was given it: empty for an application without a transaction file, an
    // absolute path, or one against the application's folder, where the note lies.
    note.transactionPath = Absolute(notePath, value(2));
    // It lies beside the data file it speaks of, under the same name.
    note.application = std::filesystem::path(notePath).stem().string();
    note.stamped = false;
    std::vector<std::string> lines;
    for (size_t i = std::size(kEarlierHead); i < all.size(); ++i) {
        const std::string_view l(all[i]);
        const bool last = i + 1 == all.size();
        if (l.starts_with(kLine))
            lines.emplace_back(l.substr(kLine.size()));
        else if (l == kLinesEnd && last)
            note.lines = lines;
        else if (!(last && (kLine.starts_with(l) || kLinesEnd.starts_with(l))))
            return foreign;  // a last line cut short while it was written is no more than that
    }
    // Lines go to a transaction file: lines without one are no note this system writes.
    if (!note.lines.empty() && note.transactionPath.empty()) return foreign;
    return found;
}

}  // namespace

void WritePendingAdd(std::string_view path, const PendingAdd& note) {
    std::vector<std::string> lines = {
        std::string(kHeader),
        std::string(kApplication) + note.application,
        std::string(kRecords) + std::to_string(note.records),
        std::string(kRecordLen) + std::to_string(note.recordLen),
        note.run ? std::string(kRun) : std::string(kStamp) + Hex(note.stamp),
    };
    if (!note.exchange.empty()) lines.push_back(std::string(kExchange) + Relative(path, note.exchange));
    if (!note.transactionPath.empty()) {
        lines.push_back(std::string(kTransactionPath) + Relative(path, note.transactionPath));
        lines.push_back(std::string(kTransactionSize) + std::to_string(note.transactionSize));
    }
    lines.emplace_back(kNoteEnd);
    for (const NotedChange& change : note.changes) lines.push_back(ChangeLine(change));
    // As spelled: a user's file whose name differs in letter case stays as it is.
    files::File file = files::File::OpenAsSpelled(path, files::OpenMode::CreateTruncate);
    try {
        file.WriteAt(0, files::JoinLines(lines) + (note.lines.empty() ? "" : LinesText(note.lines)));
        file.Close();
    } catch (const vb::Error& e) {
        // Nothing was written under the note yet: a note cut short (a full disk) goes, and the
        // failure names it.
        (void)std::remove(std::string(path).c_str());
        throw vb::Error(e.Number(), e.Source(), e.Description() + ": " + std::string(path));
    }
}

void NotePendingLines(std::string_view path, const std::vector<std::string>& lines) {
    files::AppendAllBytes(path, LinesText(lines));
}

void NoteRunChange(std::string_view path, const NotedChange& change) {
    try {
        // Only to the note there: one gone is not made anew from a line that is no note.
        files::File file = files::File::OpenAsSpelled(path, files::OpenMode::ReadWriteExisting);
        file.WriteAt(file.Size(), files::JoinLines({ChangeLine(change)}));
        file.Close();
    } catch (const vb::Error& e) {
        throw vb::Error(e.Number(), e.Source(), e.Description() + ": the run's note " + std::string(path));
    }
}

std::vector<int32_t> RunRecordPlaces(const PendingAdd& note, int32_t count) {
    // Whose each record is, in file order: true for the run's.
    std::vector<bool> runs(static_cast<size_t>(std::max(note.records, 0)), false);
    // Settles what came after `last` (none: the note's beginning), now that the file holds `now`
    // records. After the run's own line, or from the beginning, only the run changed the file: the
    // records past those known are its appends (fewer: it cut its own off the end). After another's
    // change, nothing else came before the next line: an append or an insert was made when the file
    // grew, a removal when it shrank; a change the file does not show was never made, or was put
    // back when it failed.
    const auto settle = [&runs](const NotedChange* last, int32_t now) {
        const auto size = static_cast<int32_t>(runs.size());
        if (!last || last->own) {
            runs.resize(static_cast<size_t>(std::max(now, 0)), true);
            return;
        }
        const int32_t place = last->change.place;
        switch (last->change.kind) {
            case RecordChange::Kind::Append:
                if (now > last->count) runs.push_back(false);
                break;
            case RecordChange::Kind::Insert:
                if (now > last->count) runs.insert(runs.begin() + std::clamp(place - 1, 0, size), false);
                break;
            case RecordChange::Kind::Remove:
                if (now < last->count && place <= size) runs.erase(runs.begin() + (place - 1));
                break;
        }
    };
    const NotedChange* last = nullptr;
    for (const NotedChange& change : note.changes) {
        settle(last, change.count);
        last = &change;
    }
    settle(last, count);
    // A file changed otherwise than its note says keeps the records the note cannot tell.
    runs.resize(static_cast<size_t>(std::max(count, 0)), false);
    std::vector<int32_t> places;
    for (size_t i = 0; i < runs.size(); ++i)
        if (runs[i]) places.push_back(static_cast<int32_t>(i + 1));
    return places;
}

NoteFound ReadPendingAdd(std::string_view path) {
    std::string text;
    try {
        // Looked for as spelled, once per write: a search in other letter cases would list the folder.
        struct stat st;
        if (::stat(std::string(path).c_str(), &st) != 0) return {};
        text = files::ReadAllBytes(path);
    } catch (const std::exception&) {
        return {NoteKind::Foreign, {}};
    }
    // Emptied: its writer ended while noting, before anything was appended.
    if (text.empty()) return {NoteKind::Torn, {}};
    // Not one whole line: damaged, or someone else's file, and left as it is.
    const std::vector<std::string> all = files::SplitLines(text);
    if (all.empty()) return {NoteKind::Foreign, {}};
    if (all.front() != kHeader) return ReadEarlierForm(all, path);
    NoteFound found{NoteKind::Torn, {}};
    PendingAdd& note = found.note;
    std::vector<std::string> lines;
    bool records = false, recordLen = false, kind = false, whole = true, changes = true;
    for (size_t i = 1; i < all.size(); ++i) {
        const std::string_view l(all[i]);
        if (found.kind == NoteKind::Note) {
            if (l.starts_with(kLine))
                lines.emplace_back(l.substr(kLine.size()));
            else if (l == kLinesEnd)
                note.lines = lines;
            else if (l.starts_with(kChange))
                changes = ReadChange(l.substr(kChange.size()), note.changes.emplace_back()) && changes;
        } else if (l.starts_with(kApplication)) {
            note.application = l.substr(kApplication.size());
        } else if (l.starts_with(kRecords)) {
            records = ReadNumber(l.substr(kRecords.size()), note.records);
        } else if (l.starts_with(kRecordLen)) {
            recordLen = ReadNumber(l.substr(kRecordLen.size()), note.recordLen);
        } else if (l == kRun) {
            note.run = kind = true;
        } else if (l.starts_with(kStamp)) {
            kind = FromHex(l.substr(kStamp.size()), note.stamp);
        } else if (l.starts_with(kExchange)) {
            note.exchange = Absolute(path, l.substr(kExchange.size()));
        } else if (l.starts_with(kTransactionPath)) {
            note.transactionPath = Absolute(path, l.substr(kTransactionPath.size()));
        } else if (l.starts_with(kTransactionSize)) {
            whole = whole && ReadNumber(l.substr(kTransactionSize.size()), note.transactionSize);
        } else if (l == kNoteEnd) {
            found.kind = NoteKind::Note;
        }
    }
    // This system's header over a body it would not write: not its note after all.
    // Lines go to a transaction file: lines without one are no note this system writes.
    // Changes are noted by runs only.
    const bool sound = records && recordLen && kind && whole && !note.application.empty() && changes &&
                       (note.changes.empty() || note.run) && note.recordLen > 0 && note.records >= 0 &&
                       (note.lines.empty() || !note.transactionPath.empty());
    if (found.kind == NoteKind::Note && !sound) found.kind = NoteKind::Foreign;
    return found;
}

}  // namespace jxaccess
