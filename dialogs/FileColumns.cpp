/*
 * Turns RecentFile entries into the texts a file list shows and picks the columns they stand in.
 * One table of column constants ties the parts together: ListColumnsFor hands out their keys,
 * ColumnText matches a key back to an entry's value, and PadNumericColumns finds the number
 * columns by the same keys. Padding comes after the texts of all rows are gathered, since it needs
 * the longest one. The field preview's two functions are a pair: one writes a numbered text, the
 * other reads the number back.
 */
#include "dialogs/FileColumns.h"

#include <algorithm>
#include <cstdio>

#include "dialogs/DialogTexts.h"
#include "dialogs/FileFacts.h"
#include "platform/fs/Path.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace jxdlg {
namespace {

const ListColumn kTitle{"Title", "Title"};
const ListColumn kName{"Name", "Name"};
const ListColumn kRecords{"Records", "Records", true};
const ListColumn kSize{"Size", "Size", true};
const ListColumn kModified{"Modified", "Data Last Modified"};
const ListColumn kLocation{"Location", "Location"};

bool IsNumericColumn(std::string_view key) {
    return files::EqualsIgnoreCase(key, kRecords.key) || files::EqualsIgnoreCase(key, kSize.key);
}

}  // namespace

const std::vector<ListColumn>& ListColumnsFor(bool showTemplateDetails, std::string_view tabKey) {
    static const std::vector<ListColumn> details{kTitle, kName, kRecords, kSize, kModified, kLocation};
    static const std::vector<ListColumn> dirTab{kTitle, kName, kLocation};
    static const std::vector<ListColumn> fileTabs{kName, kSize, kModified, kLocation};
    // The details setting wins over the tab, so the tab's key counts only without it.
    if (showTemplateDetails) return details;
    return files::EqualsIgnoreCase(tabKey, kTabDir) ? dirTab : fileTabs;
}

std::string ColumnText(const RecentFile& entry, std::string_view columnKey) {
    auto is = [&](const ListColumn& column) { return files::EqualsIgnoreCase(columnKey, column.key); };
    if (is(kTitle)) return entry.Title();
    if (is(kRecords)) return std::to_string(entry.RecordCount());
    if (is(kName)) {
        const std::string& fileName = entry.FileName();
        // GetFolderPart gives a name without a separator back whole, so the name text is then
        // empty; "C:\data\a.jxt" loses its first 8 characters and leaves "a.jxt".
        return fileName.substr(std::min(GetFolderPart(fileName).size(), fileName.size()));
    }
    if (is(kSize)) return std::to_string(entry.FileSize()) + " KB";
    if (is(kModified)) return entry.DateTime();
    if (is(kLocation)) return entry.PathName();
    return "";
}

void PadNumericColumns(const std::vector<ListColumn>& columns, std::vector<std::vector<std::string>>& rows) {
    for (size_t c = 0; c < columns.size(); ++c) {
        if (!IsNumericColumn(columns[c].key)) continue;
        size_t longest = 0;
        // Rows must hold a text for each column up to this one, as the index isn't checked.
        for (const auto& row : rows) longest = std::max(longest, row[c].size());
        if (longest == 0) continue;
        // With "120 KB" in the column, "5 KB" gets two spaces in front; the equal endings keep the
        // digits aligned.
        for (auto& row : rows) row[c].insert(0, longest - row[c].size(), ' ');
    }
}

std::string FieldItemText(int position, const std::string& fieldType, const std::string& name) {
    char number[16];
    std::snprintf(number, sizeof number, "%03d", position);
    return std::string(number) + ". " + fieldType + ". " + vb::Replace(name, "_", " ");
}

std::string FieldNumberOf(const std::string& itemText) {
    try {
        // Without a dot the whole text is converted; "007. N. Fill Weight" gives "007", then 7,
        // then "7".
        return std::to_string(vb::CLng(vb::Variant(itemText.substr(0, itemText.find('.')))));
    } catch (const vb::Error&) {
        return "";
    }
}

}  // namespace jxdlg
