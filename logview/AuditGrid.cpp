/*
 * Turns records and their transaction lines into rows of text and colour, and derives header
 * texts, row tips and clipboard text from them. AddRecord appends a record row followed by its
 * older transactions, and the outline levels it sets are what IsHidden later reads to find a row's
 * parent. Rows must therefore stay in the order they were added. CopyText asks IsHidden, so it
 * copies what the outline shows.
 */
#include "logview/AuditGrid.h"

#include "platform/vb/Strings.h"

namespace jxlogview {

namespace {

constexpr const char* kLineBreak = "\r\n";
constexpr const char* kDateFormat = "yyyy-mm-dd";
constexpr const char* kTimeFormat = "hh:mm:ss";
constexpr const char* kNoHistory = "No Transaction History";

// Column N + 2, N + 3 and N + 4 of a transaction line.
constexpr int kDateAfterFields = 2, kTimeAfterFields = 3, kLetterAfterFields = 4;

// The letter must match exactly; an unknown one gives an empty word.
std::string ActionWord(const std::string& letter) {
    static const std::pair<const char*, const char*> kWords[] = {
        {"A", "Add"}, {"D", "Delete"}, {"E", "Edit"}, {"C", "Copy"}, {"I", "Insert"}, {"U", "Update"}};
    for (const auto& [code, word] : kWords)
        if (letter == code) return word;
    return {};
}

}  // namespace

AuditGrid::AuditGrid(int fields) : fields_(fields) {
    rows_.push_back(AuditRow{std::vector<AuditCell>(Columns(), AuditCell{"", kHeaderBack}), 0, false});
}

int AuditGrid::AddRecord(const std::vector<std::string>& values, bool deleted,
                         const std::vector<int>& variableNos,
                         const std::vector<std::shared_ptr<JXLogRecord>>& matches, int templateFields) {
    const int recordRow = static_cast<int>(rows_.size());
    AuditRow record{std::vector<AuditCell>(Columns()), 0, false};
    // A blank marks a record without history. TransactionDetail trims it and then reports that
    // there is none.
    record.cells[0].text = " ";
    for (int k = 1; k <= fields_ && k <= static_cast<int>(values.size()); ++k)
        record.cells[k].text = values[k - 1];
    if (deleted)
        for (AuditCell& cell : record.cells) cell.back = kDeletedBack;
    rows_.push_back(std::move(record));
    // Runs from newest to oldest. With three matches and record row 5, match 2 overwrites row 5,
    // match 1 becomes row 6 and match 0 row 7.
    for (int m = static_cast<int>(matches.size()) - 1; m >= 0; --m) {
        const JXLogRecord& match = *matches[m];
        int row = recordRow;
        if (m == static_cast<int>(matches.size()) - 1) {
            rows_[row].level = 1;
        } else {
            row = static_cast<int>(rows_.size());
            rows_.push_back(AuditRow{std::vector<AuditCell>(Columns()), 2, false});
            for (int c = 1; c < Columns(); ++c) rows_[row].cells[c].back = kOlderTransactionBack;
        }
        // Taken only after push_back, which may move the rows and would leave an earlier reference
        // dangling.
        std::vector<AuditCell>& cells = rows_[row].cells;
        for (int k = 1; k <= fields_; ++k) {
            const int column = k <= static_cast<int>(variableNos.size()) ? variableNos[k - 1] : 0;
            cells[k].text = match.Column(column);
            // A value is marked when it differs from the next older transaction, so the mark sits
            // on the row that brought the change. The oldest has nothing to compare with.
            if (m > 0 && cells[k].text != matches[m - 1]->Column(column)) cells[k].back = kChangedValueBack;
        }
        cells[fields_ + 1].text = match.Column(templateFields + kDateAfterFields);
        cells[fields_ + 2].text = match.Column(templateFields + kTimeAfterFields);
        cells[0].text = match.Column(templateFields + kLetterAfterFields);
        rows_[recordRow].collapsed = true;
    }
    return recordRow;
}

void AuditGrid::WhitenActionColumn() {
    for (size_t r = 1; r < rows_.size(); ++r) rows_[r].cells[0].back = kWhite;
}

// The nearest level-1 row above is the parent, and its collapsed flag decides. Header, record rows
// and rows without a level-1 row above are not hidden.
bool AuditGrid::IsHidden(int row) const {
    if (row <= 0 || rows_[row].level != 2) return false;
    for (int r = row - 1; r > 0; --r)
        if (rows_[r].level == 1) return rows_[r].collapsed;
    return false;
}

int CountParts(const std::string& text, const std::string& separator) {
    // An empty separator would be found at the same place again and again, and the loop would not
    // end.
    if (separator.empty()) return 1;
    int parts = 1;
    for (size_t at = text.find(separator); at != std::string::npos;
         at = text.find(separator, at + separator.size()))
        ++parts;
    return parts;
}

std::string BuildHeaderText(const std::string& text, int number, int lines, int fields) {
    const int parts = CountParts(text, "_");
    std::string header = vb::Replace(text, "_", kLineBreak);
    // "Start_Time" has 2 parts; with 4 lines one break is added, giving Start, Time, the format or
    // a blank line, and v with the number. A format gets its own line only if lines is at least
    // parts + 2.
    for (int i = 0; i < lines - 1 - parts; ++i) header += kLineBreak;
    if (number == 1 || number == fields + 1) header += kDateFormat;
    if (number == 2 || number == fields + 2) header += kTimeFormat;
    return header + kLineBreak + "v" + std::to_string(number);
}

std::string TransactionDetail(const AuditGrid& grid, int row, int userIdColumn, int autoNumberColumn) {
    const std::vector<AuditCell>& cells = grid.Rows()[row].cells;
    const std::string letter = vb::Trim(cells[0].text);
    if (letter.empty()) return kNoHistory;
    const int f = grid.Fields();
    std::string detail = "Action: " + ActionWord(cells[0].text) + kLineBreak +
                         "Tr-Date: " + cells[f + 1].text + kLineBreak + "Tr-Time: " + cells[f + 2].text;
    // The upper bound keeps a column number beyond the grid from indexing past the cells; 0 leaves
    // the line out.
    if (userIdColumn > 0 && userIdColumn < grid.Columns())
        detail += kLineBreak + std::string("UserID: ") + cells[userIdColumn].text;
    if (autoNumberColumn > 0 && autoNumberColumn < grid.Columns())
        detail += kLineBreak + std::string("AutoNumber: ") + cells[autoNumberColumn].text;
    return detail;
}

std::string CopyText(const AuditGrid& grid) {
    std::string text;
    const auto& rows = grid.Rows();
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        if (grid.IsHidden(r)) continue;
        // Trailing empty cells are dropped, while empty ones in between keep their TAB so that
        // columns stay aligned. A wholly empty row ends at -1 and gives just a line break.
        int last = grid.Columns() - 1;
        while (last >= 0 && rows[r].cells[last].text.empty()) --last;
        for (int c = 0; c <= last; ++c) {
            if (c > 0) text += '\t';
            // CR LF is replaced first so that the pair becomes one space; replacing "\n" first
            // would leave the "\r" behind.
            text += vb::Replace(vb::Replace(rows[r].cells[c].text, kLineBreak, " "), "\n", " ");
        }
        text += kLineBreak;
    }
    return text;
}

}  // namespace jxlogview
