#pragma once
// Where the importer reads its worksheet: the spreadsheet it attaches to, its active workbook and
// the workbook's active sheet. A workbook file stands in for the running spreadsheet program; an
// in-memory source serves tests.
#include <memory>
#include <optional>
#include <string>

#include "platform/xlsx/Workbook.h"

namespace xltojx {

enum class SourceState { NoApplication, NoWorkbook, NoWorksheet, Ready };

class WorksheetSource {
public:
    virtual ~WorksheetSource() = default;
    virtual SourceState Connect() = 0;
    // Read only after Connect answered Ready.
    virtual std::string WorkbookName() const = 0;
    virtual const xlsx::Sheet& ActiveSheet() const = 0;
    // The reference text of a defined name as this sheet sees it (its own name before the
    // workbook's), nullopt when neither defines it; names compare without regard to case.
    virtual std::optional<std::string> NameRefersTo(const std::string& name) const = 0;
};

// A workbook file; the active sheet is the one shown when it was saved. A file that is no readable
// workbook answers NoWorkbook.
class WorkbookFileSource : public WorksheetSource {
public:
    explicit WorkbookFileSource(std::string path) : path_(std::move(path)) {}
    SourceState Connect() override;
    std::string WorkbookName() const override;
    const xlsx::Sheet& ActiveSheet() const override { return book_.sheets[book_.activeSheet]; }
    std::optional<std::string> NameRefersTo(const std::string& name) const override;

private:
    std::string path_;
    xlsx::Workbook book_;
};

class MemoryWorksheetSource : public WorksheetSource {
public:
    MemoryWorksheetSource(std::string workbookName, xlsx::Workbook book,
                          SourceState state = SourceState::Ready)
        : name_(std::move(workbookName)), book_(std::move(book)), state_(state) {}
    SourceState Connect() override { return state_; }
    std::string WorkbookName() const override { return name_; }
    const xlsx::Sheet& ActiveSheet() const override { return book_.sheets[book_.activeSheet]; }
    std::optional<std::string> NameRefersTo(const std::string& name) const override;

private:
    std::string name_;
    xlsx::Workbook book_;
    SourceState state_;
};

// The lookup both sources share.
std::optional<std::string> LookUpName(const xlsx::Workbook& book, const std::string& name);

// The sheet function CountA over rows r1..r2 and columns c1..c2 (1-based): cells holding a value.
int64_t CountA(const xlsx::Sheet& sheet, int32_t r1, int32_t c1, int32_t r2, int32_t c2);

}  // namespace xltojx
