#include "logview/LogSearch.h"

#include "logview/LogLine.h"
#include "platform/fs/File.h"

namespace jxlogview {

namespace {

// Calls `visit(columns)` for every line of the file; the file is read whole and closed first.
template <class Visit>
void ForEachLine(std::string_view path, int fields, Visit&& visit) {
    const std::string text = files::ReadAllBytes(path);
    for (const std::string& line : files::SplitLines(text, files::LineEnds::AnyLineEnd))
        visit(RealignColumns(SplitLogLine(line), fields));
}

// A key column beyond the line's columns names no value, so no line matches under it.
bool KeyColumnInRange(int keyColumn, int fields) {
    return keyColumn >= 0 && keyColumn <= fields + 4;
}

}  // namespace

void SearchLogFile(Records& records, std::string_view path, int keyColumn, const std::string& key,
                   int fields) {
    std::vector<std::vector<std::string>> matches;
    ForEachLine(path, fields, [&](std::vector<std::string>&& columns) {
        if (KeyColumnInRange(keyColumn, fields) && LineKey(columns, keyColumn) == key)
            matches.push_back(std::move(columns));
    });
    records.ClearRecords();
    for (auto& columns : matches) records.Add(std::move(columns));
}

TransactionIndex::TransactionIndex(std::string_view path, int keyColumn, int fields) {
    ForEachLine(path, fields, [&](std::vector<std::string>&& columns) {
        if (!KeyColumnInRange(keyColumn, fields)) return;
        std::string key = LineKey(columns, keyColumn);
        lines_[std::move(key)].push_back(std::move(columns));
    });
}

void TransactionIndex::Fill(Records& records, const std::string& key) const {
    records.ClearRecords();
    const auto found = lines_.find(key);
    if (found == lines_.end()) return;
    for (const auto& columns : found->second) records.Add(columns);
}

}  // namespace jxlogview
