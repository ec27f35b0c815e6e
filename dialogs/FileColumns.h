#pragma once
// What the file list shows: its columns for each tab and details setting, the text of an entry in
// each column, the padding that makes the number columns sort by value, and the field preview's
// item texts.
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/RecentFiles.h"

namespace jxdlg {

struct ListColumn {
    std::string_view key;
    std::string_view caption;
    bool rightAligned = false;
};

const std::vector<ListColumn>& ListColumnsFor(bool showTemplateDetails, std::string_view tabKey);

// The text of the entry in the column of that key (keys compared ignoring case).
std::string ColumnText(const RecentFile& entry, std::string_view columnKey);

// Right-justifies, with leading spaces, the texts of the Records and Size columns of every row to
// the longest text of that column, so that sorting by text sorts them by value.
void PadNumericColumns(const std::vector<ListColumn>& columns, std::vector<std::vector<std::string>>& rows);

// "007. N. Fill Weight" for the seventh field, of type N, named Fill_Weight.
std::string FieldItemText(int position, const std::string& fieldType, const std::string& name);
// The field number an item text begins with, as "7"; "" when it begins with no number.
std::string FieldNumberOf(const std::string& itemText);

}  // namespace jxdlg
