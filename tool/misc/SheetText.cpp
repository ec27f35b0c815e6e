#include "tool/misc/SheetText.h"

#include <freexl.h>

#include <algorithm>
#include <cstdio>

#include "platform/fs/Encoding.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/xlsx/Workbook.h"

namespace jxtool {
namespace {

constexpr const char* kSheetTextSource = "DAO.Database";
// The database engine's numbers for a workbook it cannot open and a table it cannot find.
constexpr int32_t kCannotOpenWorkbook = 3024;
constexpr int32_t kTableNotFound = 3011;

using Rows = std::vector<std::vector<std::string>>;

[[noreturn]] void RaiseNoWorkbook(const std::string& workbook) {
    throw vb::Error(kCannotOpenWorkbook, kSheetTextSource, "Could not find file '" + workbook + "'.");
}
[[noreturn]] void RaiseNoSheet(const std::string& sheet) {
    throw vb::Error(kTableNotFound, kSheetTextSource,
                    "The database engine could not find the object '" + sheet + "$'.");
}

void SquareOff(Rows& rows) {
    size_t width = 0;
    for (const auto& row : rows) width = std::max(width, row.size());
    for (auto& row : rows) row.resize(width);
}

Rows ReadPackage(const std::string& path, const std::string& workbook, const std::string& sheet) {
    xlsx::Workbook book;
    try {
        book = xlsx::ReadWorkbook(path);
    } catch (const vb::Error&) {
        RaiseNoWorkbook(workbook);
    }
    for (const xlsx::Sheet& s : book.sheets) {
        if (s.kind != xlsx::SheetKind::Worksheet || !files::EqualsIgnoreCase(s.name, sheet)) continue;
        Rows rows;
        for (const auto& cells : s.cells) {
            std::vector<std::string> row;
            for (const vb::Variant& cell : cells)
                row.push_back(cell.IsEmpty() ? std::string() : vb::CStr(cell));
            rows.push_back(std::move(row));
        }
        SquareOff(rows);
        return rows;
    }
    RaiseNoSheet(sheet);
}

std::string CellText(const FreeXL_CellValue& cell) {
    switch (cell.type) {
        case FREEXL_CELL_INT: return vb::CStr(vb::Variant(static_cast<int32_t>(cell.value.int_value)));
        case FREEXL_CELL_DOUBLE: return vb::CStr(vb::Variant(cell.value.double_value));
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
        case FREEXL_CELL_TIME:
            return cell.value.text_value ? files::Utf8ToWindows1252(cell.value.text_value) : std::string();
        default: return {};
    }
}

class XlsHandle {
public:
    explicit XlsHandle(const std::string& path) {
        if (freexl_open(path.c_str(), &handle_) != FREEXL_OK) handle_ = nullptr;
    }
    ~XlsHandle() {
        if (handle_) freexl_close(handle_);
    }
    XlsHandle(const XlsHandle&) = delete;
    XlsHandle& operator=(const XlsHandle&) = delete;
    const void* get() const { return handle_; }

private:
    const void* handle_ = nullptr;
};

Rows ReadBiff(const std::string& path, const std::string& workbook, const std::string& sheet) {
    XlsHandle xls(path);
    if (!xls.get()) RaiseNoWorkbook(workbook);
    unsigned int count = 0;
    if (freexl_get_info(xls.get(), FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK) RaiseNoWorkbook(workbook);
    for (unsigned short index = 0; index < count; ++index) {
        const char* name = nullptr;
        if (freexl_get_worksheet_name(xls.get(), index, &name) != FREEXL_OK || !name ||
            !files::EqualsIgnoreCase(files::Utf8ToWindows1252(name), sheet))
            continue;
        unsigned int rowCount = 0;
        unsigned short columnCount = 0;
        if (freexl_select_active_worksheet(xls.get(), index) != FREEXL_OK ||
            freexl_worksheet_dimensions(xls.get(), &rowCount, &columnCount) != FREEXL_OK)
            RaiseNoWorkbook(workbook);
        Rows rows(rowCount, std::vector<std::string>(columnCount));
        for (unsigned int r = 0; r < rowCount; ++r) {
            for (unsigned short c = 0; c < columnCount; ++c) {
                FreeXL_CellValue cell{};
                if (freexl_get_cell_value(xls.get(), r, c, &cell) == FREEXL_OK) rows[r][c] = CellText(cell);
            }
        }
        return rows;
    }
    RaiseNoSheet(sheet);
}

bool StartsWith(const std::string& path, std::string_view signature) {
    return files::ReadFirstBytes(path, signature.size()) == signature;
}

}  // namespace

Rows ReadSheetText(const std::string& workbook, const std::string& sheet) {
    static constexpr std::string_view kZip("PK\x03\x04", 4);
    static constexpr std::string_view kCompoundFile("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    const std::string path = files::resolve(files::NativePath(workbook));
    if (workbook.empty() || !files::exists(path) || files::isFolder(path)) RaiseNoWorkbook(workbook);
    if (StartsWith(path, kZip)) return ReadPackage(path, workbook, sheet);
    if (StartsWith(path, kCompoundFile)) return ReadBiff(path, workbook, sheet);
    RaiseNoWorkbook(workbook);
}

}  // namespace jxtool
