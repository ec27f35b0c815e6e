#include "tool/misc/WorksheetLookup.h"

#include <optional>
#include <vector>

#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "tool/misc/SheetText.h"

namespace jxtool {
namespace {

constexpr const char* kWorksheetLookupElseKey = "ELSE";
constexpr int32_t kItemNotFound = 3265;
constexpr const char* kItemNotFoundText = "Item not found in this collection.";

using Row = std::vector<std::string>;

std::string KeyOf(const std::string& text) {
    return vb::UCase(vb::Trim(text));
}

// One or two letters as the spreadsheet numbers its columns.
std::optional<int32_t> ColumnOfLetters(const std::string& name) {
    const std::string letters = KeyOf(name);
    if (letters.empty() || letters.size() > 2) return std::nullopt;
    int32_t column = 0;
    for (char c : letters) {
        if (c < 'A' || c > 'Z') return std::nullopt;
        column = column * 26 + (c - 'A' + 1);
    }
    return column;
}

// The 1-based key column, or nothing when the lookup finds no row.
std::optional<int32_t> KeyColumn(const vb::Variant& fieldName, const Row& names) {
    const int32_t columns = static_cast<int32_t>(names.size());
    if (fieldName.IsNull()) return std::nullopt;
    std::optional<int32_t> column;
    if (vb::IsNumeric(fieldName)) {
        column = vb::CLng(fieldName);
        if (*column < 1) throw vb::Error(kItemNotFound, "DAO.Fields", kItemNotFoundText);
    } else {
        const std::string name = vb::CStr(fieldName);
        column = ColumnOfLetters(name);
        if (!column) {
            for (int32_t i = 0; i < columns && !column; ++i)
                if (vb::UCase(names[i]) == vb::UCase(name)) column = i + 1;
        }
    }
    if (column && *column > columns) return std::nullopt;
    return column;
}

vb::Variant RowArray(const Row& row) {
    std::vector<vb::Variant> items{vb::Variant(static_cast<int32_t>(row.size()))};
    for (const std::string& text : row) items.emplace_back(text);
    return vb::Variant::MakeArray(std::move(items));
}

}  // namespace

vb::Variant WorksheetLookup(const std::string& workbook, const std::string& sheet,
                            const vb::Variant& fieldName, const std::string& value,
                            const std::function<void()>& betweenRows) {
    const std::vector<Row> rows = ReadSheetText(workbook, sheet);
    const Row noNames;
    const std::optional<int32_t> column = KeyColumn(fieldName, rows.empty() ? noNames : rows.front());
    const Row* found = nullptr;
    if (column) {
        const std::string sought = KeyOf(value);
        for (size_t r = 1; r < rows.size(); ++r) {
            const std::string cell = KeyOf(rows[r][*column - 1]);
            const bool exact = !cell.empty() && cell == sought;
            if (exact || cell == kWorksheetLookupElseKey) found = &rows[r];
            if (betweenRows) betweenRows();
            if (exact) break;
        }
    }
    return found ? RowArray(*found) : vb::Variant::MakeArray({vb::Variant(int32_t{0})});
}

}  // namespace jxtool
