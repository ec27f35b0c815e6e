#pragma once
// Splits an application's records by a view: one part is appended to an archive application, the
// other stays in the source, which is rewritten and put in place through the file-set exchange.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/FileHolders.h"
#include "utilities/HeldSelection.h"
#include "utilities/WizardOwner.h"

namespace jxaccess {
class JXaccess;
class RewriteLocks;
}  // namespace jxaccess
namespace jxrep {
class JxRepository;
}

namespace jxutil {

class MoveClass : public WizardOwner {
public:
    MoveClass();
    ~MoveClass();
    MoveClass(const MoveClass&) = delete;
    MoveClass& operator=(const MoveClass&) = delete;

    std::string Template;
    std::string View;  // empty: the view the held engine has, or the default view
    std::string Archive;
    bool KeepSelected = true;  // true: the view's records stay and the others move
    int32_t Action = 0;        // 0 Create New, 1 Append to Existing (the archive)
    std::string INIfilename;
    int32_t RecordsMoved() const { return recordsMoved_; }
    int32_t RecordsKept() const { return recordsKept_; }

    // Errors of the selection and data-file engines pass to the caller; the source is then unchanged
    // and the archive as before the run.
    void Execute();
    std::string DesignView();
    void ClearView();
    void setBeforeEngineUse(std::function<void()> beforeUse) {
        selection_.setBeforeUse(std::move(beforeUse));
    }
    void LoadINIfile();
    void SaveINIfile();

    void OpenDataSource(bool& Cancel);
    void WriteDataSource(bool& Cancel);
    void CloseDataSource(bool& Cancel);

private:
    // One try of the move: the locks, the selection, the copy and the exchange; `source` gets the
    // source's base name. The programs that kept the source's files open past a passing moment
    // after the copy, when the exchange was not begun for them (the copy taken back); none once the
    // run ended.
    jxaccess::FileHolders MoveOnce(std::string& source);
    // The copy and the exchange, with `locks` holding the source (`held`, open for writing) and the
    // archive; what it answers as MoveOnce.
    jxaccess::FileHolders MoveRecords(jxaccess::RewriteLocks& locks, jxaccess::JXaccess& held);
    void Refuse(const std::string& warning);
    jxaccess::FileHolders Refused(const std::string& warning);

    int32_t recordsMoved_ = 0;
    int32_t recordsKept_ = 0;
    int32_t sourceCount_ = 0;     // N: the source's records when the selection began
    std::vector<bool> selected_;  // by record number 0 to N
    bool selectionOpened_ = false;
    std::shared_ptr<jxrep::JxRepository> repository_;
    HeldSelection selection_;
};

}  // namespace jxutil
