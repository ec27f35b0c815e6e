#include "engine/PendingAdd.h"

#include <charconv>

#include "platform/fs/File.h"

namespace jxaccess {
namespace {

constexpr std::string_view kRecords = "RECORDS=";
constexpr std::string_view kRecordLen = "RECORDLEN=";
constexpr std::string_view kTransactionPath = "LOG=";
constexpr std::string_view kTransactionSize = "LOGSIZE=";
constexpr std::string_view kLine = "LINE=";
// Ends the lines: without it they were cut short.
constexpr std::string_view kLinesEnd = "END";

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

}  // namespace

void WritePendingAdd(std::string_view path, const PendingAdd& note) {
    std::vector<std::string> lines = {
        std::string(kRecords) + std::to_string(note.records),
        std::string(kRecordLen) + std::to_string(note.recordLen),
        std::string(kTransactionPath) + note.transactionPath,
        std::string(kTransactionSize) + std::to_string(note.transactionSize),
    };
    files::WriteAllBytes(path, files::JoinLines(lines) + (note.lines.empty() ? "" : LinesText(note.lines)));
}

void NotePendingLines(std::string_view path, const std::vector<std::string>& lines) {
    files::AppendAllBytes(path, LinesText(lines));
}

std::optional<PendingAdd> ReadPendingAdd(std::string_view path) {
    std::string text;
    try {
        if (!files::exists(path)) return std::nullopt;
        text = files::ReadAllBytes(path);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    PendingAdd note;
    std::vector<std::string> lines;
    int found = 0;
    for (const std::string& line : files::SplitLines(text)) {
        const std::string_view l(line);
        if (l.starts_with(kRecords))
            found += ReadNumber(l.substr(kRecords.size()), note.records);
        else if (l.starts_with(kRecordLen))
            found += ReadNumber(l.substr(kRecordLen.size()), note.recordLen);
        else if (l.starts_with(kTransactionPath))
            note.transactionPath = l.substr(kTransactionPath.size()), ++found;
        else if (l.starts_with(kTransactionSize))
            found += ReadNumber(l.substr(kTransactionSize.size()), note.transactionSize);
        else if (l.starts_with(kLine))
            lines.emplace_back(l.substr(kLine.size()));
        else if (l == kLinesEnd)
            note.lines = lines;
    }
    if (found != 4 || note.recordLen <= 0 || note.records < 0) return std::nullopt;
    return note;
}

}  // namespace jxaccess
