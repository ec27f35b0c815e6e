#pragma once
// The transaction (audit-trail) file of an application: one line per written record, appended.
// Every writer and reader of these files uses this one format:
//   "yyyy-mm-dd","hh:mm:ss",<fields 3..N>,"<application>","<date written>","<time written>","<letter>"
// Text fields (T, P, L) are padded or cut to their length and quoted; other fields are numbers laid
// out in their column without quotes, blanks for a missing value.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace transactions {

// One field of the record as stored, with what the entry screen opened with (for moved edits).
struct FieldValue {
    char type = 'T';
    int length = 0;
    int decimals = 0;
    std::optional<double> number;  // numeric types: nullopt is a missing value
    std::string text;              // text types, and fields 1 and 2 ("yyyy-mm-dd", "hh:mm:ss")
    std::string oldText;           // the value as the entry screen opened it, for a "D" line
};

bool IsTextType(char type);

// The column of a numeric field: `length` characters with `decimals` decimals rounded half up; a
// field not wider than its decimals gets decimals + 1; a wider number keeps its last characters.
std::string NumberColumn(double value, int length, int decimals);

// One ordinary line (without its CR LF) with the action letter.
std::string BuildLine(const std::vector<FieldValue>& fields, std::string_view application, double writtenAt,
                      std::string_view letter);
// The old-state line of an edit that moved the record's date or time: letter "D", values as the
// screen opened them, texts trimmed and quoted, numbers plain, nothing padded.
std::string BuildOldStateLine(const std::vector<FieldValue>& fields, std::string_view application,
                              double writtenAt);

// Where the file lies: the template's LOGFILE value, a name without folder taken in the
// application's folder; "" when the value is blank (no transaction file).
std::string TransactionFilePath(std::string_view logFile, std::string_view applicationFolder);

// The lines (without line ends) for one written record, as WriteTransaction appends them.
std::vector<std::string> TransactionLines(const std::vector<FieldValue>& fields, std::string_view application,
                                          std::string_view action, double writtenAt);

// Appends the lines for one written record ("A", "E", "I", "C", "D", or "R" for a record rewritten
// by a recalculation, written as "E"). An "E" whose date or time moved writes the old state as "D"
// and the new one as "A". Each line is one append, so writers sharing the file never overwrite
// each other. Returns false when nothing could be written (no file configured counts as success).
bool WriteTransaction(std::string_view path, const std::vector<FieldValue>& fields,
                      std::string_view application, std::string_view action, double writtenAt);

}  // namespace transactions
