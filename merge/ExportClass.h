#pragma once
// Runs one view of a source application through the selection engine's export mode and writes
// every selected record into an application of its own, built from the view's columns.
#include <cstdint>
#include <memory>
#include <string>

#include "merge/BlankRecord.h"
#include "platform/vb/Variant.h"

namespace jxaccess {
class JXaccess;
}
namespace jxrep {
class JxRepository;
class jxRules;
}  // namespace jxrep
namespace jxselect {
class JXselect;
}

namespace jxmerge {

class ExportClass {
public:
    ExportClass();
    ~ExportClass();
    ExportClass(const ExportClass&) = delete;
    ExportClass& operator=(const ExportClass&) = delete;

    bool RunDirect = false;
    std::string Template;  // the source application
    std::string View;
    int32_t DBtype = 4;
    std::string Database;  // the target, ending in a four-character extension such as ".JXT"
    std::string Table;
    int32_t DBversion = 0;
    int32_t Action = 0;  // 1 appends to an existing target
    vb::Variant INIfilename = std::string();
    vb::Variant RecordsExported() const { return vb::Variant(recordsExported_); }

    // Whether the export ran to its close without a cancel. Errors of the selection engine (53 for a
    // missing source, a view that is not there) pass to the caller.
    bool Execute();
    void ClearView();
    // The tables of the database file at Database, joined by "|"; "" for a missing file.
    std::string GetTableNames();

    void mObjJXselect_OpenDataSource(bool& Cancel);
    void mObjJXselect_WriteDataSource(bool& Cancel);
    void mObjJXselect_CloseDataSource(bool& Cancel);

private:
    void OpenDataSourceJXT(bool& Cancel);
    void WriteDataSourceJXT(bool& Cancel);
    void CloseDataSourceJXT(bool& Cancel);
    void CreateJXT(const std::string& basePath);
    void Report(const char* what, bool& Cancel) const;

    int32_t recordsExported_ = 0;
    bool closed_ = false;
    bool bufferSetUp_ = false;
    BlankRecord blank_;
    std::shared_ptr<jxrep::JxRepository> repository_;
    std::unique_ptr<jxaccess::JXaccess> target_;
    std::shared_ptr<jxselect::JXselect> mObjJXselect;
};

// The keys of the rules in order, with no separator.
std::string JoinedRuleKeys(const jxrep::jxRules& rules);
std::string FieldTypeLetter(int32_t type);
std::string LimitFlagLetter(int32_t type);
bool PathExists(const std::string& path);

}  // namespace jxmerge
