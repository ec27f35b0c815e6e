/*
 * Turns the text of one transaction line into columns that fit the template's present field count.
 * SplitLogLine chooses the separator, cuts pieces with PieceEnd and cleans them with StripQuotes;
 * RealignColumns then fits the result to the template, and LineKey reads the search key from it.
 * Columns count from 1 throughout, with slot 0 as filler.
 */
#include "logview/LogLine.h"

namespace jxlogview {

namespace {

constexpr char kQuote = '"';
constexpr char kTab = '\t';
constexpr char kComma = ',';
// Transaction date, time, letter and the column before them always close a line.
constexpr int kTrailingColumns = 4;

bool HasTabOutsideQuotes(std::string_view line) {
    bool quoted = false;
    for (char c : line) {
        if (c == kQuote) quoted = !quoted;
        if (c == kTab && !quoted) return true;
    }
    return false;
}

// Where the piece that starts at `start` ends (the separator's position or the line's end).
size_t PieceEnd(std::string_view line, size_t start, char separator) {
    // With a comma separator, "Smith, J",5 ends its first piece at position 10, after the closing
    // quote. A quote that never closes falls through to the plain search.
    if (start < line.size() && line[start] == kQuote) {
        for (size_t q = line.find(kQuote, start + 1); q != std::string_view::npos;
             q = line.find(kQuote, q + 1))
            if (q + 1 == line.size() || line[q + 1] == separator) return q + 1;
    }
    const size_t end = line.find(separator, start);
    return end == std::string_view::npos ? line.size() : end;
}

}  // namespace

std::string StripQuotes(std::string_view text) {
    // Quotes go before spaces, so a space outside the quotes keeps them in the value.
    if (text.size() >= 2 && text.front() == kQuote && text.back() == kQuote) {
        text = text.substr(1, text.size() - 2);
    } else if (text.size() == 1 && text.front() == kQuote) {
        text = {};
    }
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

SplitLine SplitLogLine(std::string_view line) {
    const char separator = HasTabOutsideQuotes(line) ? kTab : kComma;
    SplitLine split;
    split.pieces.emplace_back();
    size_t start = 0;
    while (true) {
        const size_t end = PieceEnd(line, start, separator);
        split.pieces.push_back(StripQuotes(line.substr(start, end - start)));
        // A line ending in a separator goes round once more and gets an empty last piece.
        if (end >= line.size()) break;
        start = end + 1;
    }
    split.count = static_cast<int>(split.pieces.size()) - 1;
    return split;
}

std::vector<std::string> RealignColumns(SplitLine line, int fields) {
    const int c = fields + kTrailingColumns;
    const int n = line.count;
    std::vector<std::string>& a = line.pieces;
    if (n == c) return std::move(a);
    // Four pieces or fewer stay in front and are only padded.
    if (n < c && n <= kTrailingColumns) {
        a.resize(c + 1);
        return std::move(a);
    }
    // Copied out before clearing and resizing destroy them. With 3 fields (c = 7), a line of 6
    // moves pieces 3-6 to columns 4-7 and leaves column 3 empty; a line of 9 loses pieces 4 and 5.
    std::vector<std::string> last(a.begin() + (n - kTrailingColumns + 1), a.begin() + n + 1);
    if (n < c) {
        for (int i = n - kTrailingColumns + 1; i <= n; ++i) a[i].clear();
    }
    a.resize(c + 1);
    for (int i = 0; i < kTrailingColumns; ++i) a[c - kTrailingColumns + 1 + i] = std::move(last[i]);
    return std::move(a);
}

std::string LineKey(const std::vector<std::string>& columns, int keyColumn) {
    // Relies on RealignColumns, which returns at least five slots when fields is not negative.
    if (keyColumn == 0) return columns[1] + " " + columns[2];
    if (keyColumn < 0 || keyColumn >= static_cast<int>(columns.size())) return {};
    return columns[keyColumn];
}

}  // namespace jxlogview
