#pragma once
// Rewrites an application without its deleted records, every kept record recalculated, and puts
// the rewritten files in place of the old ones through the file-set exchange.
#include <cstdint>
#include <string>

#include "engine/FileHolders.h"
#include "utilities/WizardOwner.h"

namespace jxaccess {
class JXaccess;
}

namespace jxutil {

class ReorgClass : public WizardOwner {
public:
    ReorgClass() : WizardOwner(UtilityWindow::Reorg) {}

    std::string Template;  // any name the data-file engine opens, normally the .jxt path
    std::string INIfilename;
    // Records of the source at the start of the last run (deleted ones included), and records
    // written by it; both 0 after a refusal or a restore.
    int32_t RecordsReorgedIn() const { return recordsIn_; }
    int32_t RecordsReorgedOut() const { return recordsOut_; }

    // Errors of the data-file and formula engines pass to the caller; the source is then unchanged.
    void Execute();
    void LoadINIfile();
    void SaveINIfile();

private:
    // Copies the kept records of `held` (held under its write lock) into the temporary application
    // and exchanges the files. The programs that kept the files open past a passing moment after the
    // copy, when the exchange was not begun for them (the copy discarded); none once the run ended.
    jxaccess::FileHolders CopyAndExchange(jxaccess::JXaccess& held);
    void Refuse(const std::string& warning);

    int32_t recordsIn_ = 0;
    int32_t recordsOut_ = 0;
};

}  // namespace jxutil
