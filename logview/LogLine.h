#pragma once
// Reading one line of a transaction file into columns: split, unquoted, and brought to the
// template's present column count.
#include <string>
#include <string_view>
#include <vector>

namespace jxlogview {

// One pair of enclosing double quotes, then leading and trailing spaces, removed. A lone double
// quote is an empty value.
std::string StripQuotes(std::string_view text);

// The pieces of a line after StripQuotes. The separator is TAB when a TAB stands outside double quotes, else
// the comma. A piece that begins with a double quote runs to the next double quote followed by the separator
// or the line's end, so a separator inside a quoted value stays in it.
struct SplitLine {
    int count = 0;                    // pieces before any realignment
    std::vector<std::string> pieces;  // pieces[0] unused; pieces[1..count]
};
SplitLine SplitLogLine(std::string_view line);

// Columns 1..C (C = fields + 4) of a split line, index 0 unused: the last four pieces always land
// in the last four columns, missing value columns stay empty, extra ones are dropped.
std::vector<std::string> RealignColumns(SplitLine line, int fields);

// The text a record's lines are found under: column `keyColumn`, or with key column 0 the date and
// time joined by one space.
std::string LineKey(const std::vector<std::string>& columns, int keyColumn);

}  // namespace jxlogview
