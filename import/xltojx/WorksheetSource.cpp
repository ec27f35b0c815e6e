/*
 * Gives the importer its workbook, either read from a file or held in memory, and answers
 * questions about it. For a file, Connect must come first: it loads the book that the name lookup
 * then searches. Both sources share one lookup for defined names.
 */
#include "import/xltojx/WorksheetSource.h"

#include "platform/fs/Path.h"
#include "platform/vb/Error.h"

namespace xltojx {

SourceState WorkbookFileSource::Connect() {
    try {
        book_ = xlsx::ReadWorkbook(path_, {.typedCells = true});
    } catch (const vb::Error&) {
        return SourceState::NoWorkbook;
    }
    // Checked before ActiveSheet is used, which needs at least one sheet.
    if (book_.sheets.empty()) return SourceState::NoWorkbook;
    return ActiveSheet().kind == xlsx::SheetKind::Worksheet ? SourceState::Ready : SourceState::NoWorksheet;
}

std::string WorkbookFileSource::WorkbookName() const {
    return files::FileNameOf(path_);
}

std::optional<std::string> WorkbookFileSource::NameRefersTo(const std::string& name) const {
    return LookUpName(book_, name);
}

std::optional<std::string> MemoryWorksheetSource::NameRefersTo(const std::string& name) const {
    return LookUpName(book_, name);
}

std::optional<std::string> LookUpName(const xlsx::Workbook& book, const std::string& name) {
    const int32_t active = static_cast<int32_t>(book.activeSheet);
    // Names scoped to the active sheet are searched first and so win over those with scope -1;
    // letter case is ignored.
    for (const int32_t scope : {active, -1}) {
        for (const auto& defined : book.names)
            if (defined.localSheet == scope && files::EqualsIgnoreCase(defined.name, name))
                return defined.refersTo;
    }
    return std::nullopt;
}

// Rows and cells beyond the stored ones count as empty. Only Empty values are left out, so a cell
// holding an empty string is counted.
int64_t CountA(const xlsx::Sheet& sheet, int32_t r1, int32_t c1, int32_t r2, int32_t c2) {
    int64_t count = 0;
    for (int32_t r = std::max(r1, 1); r <= r2 && static_cast<size_t>(r) <= sheet.cells.size(); ++r) {
        const auto& cells = sheet.cells[static_cast<size_t>(r) - 1];
        for (int32_t c = std::max(c1, 1); c <= c2 && static_cast<size_t>(c) <= cells.size(); ++c)
            if (!cells[static_cast<size_t>(c) - 1].IsEmpty()) ++count;
    }
    return count;
}

}  // namespace xltojx
