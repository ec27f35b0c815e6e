// A transaction (audit-trail) file searched as the audit-trail viewer searches it: one record's
// lines by auto-number and by stamp, and the whole file grouped by key.
#include "fuzz/FuzzInput.h"
#include "logview/LogSearch.h"
#include "logview/TransactionFile.h"

namespace jxfuzz {
namespace {

// Matches the four values in each seed line that come before the file name, and is passed to both
// searches and the index so that all three split a line alike.
constexpr int kFields = 4;

// Fetches each item by its 1-based position and drops the result, so that every value a search
// returned is actually read.
void ReadEveryValue(const jxlogview::Records& records) {
    for (const auto& record : records.All()) {
        const auto items = record->ValueItems();
        for (int32_t i = 1; i <= items->Count(); ++i) items->Item(vb::Variant(i));
    }
}

}  // namespace

std::vector<std::string> Seeds() {
    using transactions::FieldValue;
    const std::vector<FieldValue> fields = {{'T', 10, 0, {}, "2004-05-06", ""},
                                            {'T', 8, 0, {}, "07:08:09", ""},
                                            {'N', 6, 2, 12.5, "", ""},
                                            {'T', 10, 0, {}, "Lot, \"A\"", ""}};
    // The serials 38113.3 and 38113.4 fall on 2004-05-06 at 07:12 and 09:36.
    return {transactions::BuildLine(fields, "C:\\Data\\Line1", 38113.3, "A") + "\r\n" +
            transactions::BuildLine(fields, "C:\\Data\\Line1", 38113.4, "E") + "\r\n" +
            "\"2004-05-06\"\t\"07:08:09\"\t12.50\t\"x\"\t\"Line1\"\t\"2004-05-07\"\t\"08:00:00\"\t\"D\"\r\n"};
}

void Feed(std::string_view bytes) {
    Put("app.log", bytes);
    const std::string path = InFolder("app.log");
    jxlogview::Records records;
    // Field 3 holds 12.5 with two decimals in the seeds, hence the key "12.50".
    jxlogview::SearchLogFile(records, path, 3, "12.50", kFields);
    ReadEveryValue(records);
    // With 0 in place of a field number, the key is the date and time of fields 1 and 2 joined by
    // a space.
    jxlogview::SearchLogFile(records, path, 0, "2004-05-06 07:08:09", kFields);
    ReadEveryValue(records);
    const jxlogview::TransactionIndex index(path, 3, kFields);
    index.Fill(records, "12.50");
    ReadEveryValue(records);
}

}  // namespace jxfuzz
