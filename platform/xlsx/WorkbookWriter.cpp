#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>

#include "platform/fs/Encoding.h"
#include "platform/fs/File.h"
#include "platform/fs/StagedReplacement.h"
#include "platform/vb/Error.h"
#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/WriteFailure.h"

namespace xlsx {

void WriteWorkbook(std::string_view path, const std::vector<std::vector<std::string>>& cells) {
    // Written whole beside the name before it takes it: a failed or killed export leaves the old
    // file as it was.
    files::StagedReplacement written(path, kErrorSource);
    {
        lxw_workbook* workbook = workbook_new(written.NativePath().c_str());
        if (!workbook) throw vb::Error(vb::err::PathFileAccessError, kErrorSource);
        lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
        lxw_format* text = workbook_add_format(workbook);
        format_set_num_format(text, "@");
        std::vector<size_t> widths;
        for (size_t r = 0; r < cells.size(); ++r) {
            for (size_t c = 0; c < cells[r].size(); ++c) {
                if (widths.size() <= c) widths.resize(c + 1, 0);
                widths[c] = std::max(widths[c], cells[r][c].size());
                if (cells[r][c].empty()) continue;
                worksheet_write_string(sheet, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c),
                                       files::Windows1252ToUtf8(cells[r][c]).c_str(), text);
            }
        }
        for (size_t c = 0; c < widths.size(); ++c) {
            worksheet_set_column(sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                                 static_cast<double>(std::max<size_t>(widths[c], 1)) + 1, text);
        }
        const QuietLibrary quiet;
        // The library keeps the system's reason for a failed write (a full disk) in errno only.
        errno = 0;
        const lxw_error closed = workbook_close(workbook);
        if (closed != LXW_NO_ERROR) FailWriting(lxw_strerror(closed), errno, written.Target());
    }
    written.Place();
}

}  // namespace xlsx
