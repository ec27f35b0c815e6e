#pragma once
// Finding the transaction lines of data-file records: one record at a time, or every line of the
// file grouped by key once so that a span of records reads the file only once.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "logview/LogRecords.h"

namespace jxlogview {

// Replaces `records` with the lines of `path` whose key column (0: date and time) equals `key`,
// in file order, each as `fields` + 4 columns. An unreadable file raises and leaves `records` as
// it was.
void SearchLogFile(Records& records, std::string_view path, int keyColumn, const std::string& key,
                   int fields);

// Every line of a transaction file under its key, in file order.
class TransactionIndex {
public:
    TransactionIndex(std::string_view path, int keyColumn, int fields);
    // The same matches, in the same order, as SearchLogFile with that key.
    void Fill(Records& records, const std::string& key) const;

private:
    std::unordered_map<std::string, std::vector<std::vector<std::string>>> lines_;
};

}  // namespace jxlogview
