#include "utilities/ReorgClass.h"

#include <memory>
#include <optional>
#include <utility>

#include "engine/ApplicationSet.h"
#include "engine/FileHolders.h"
#include "engine/JXaccess.h"
#include "engine/RewriteLocks.h"
#include "engine/WaitBound.h"
#include "platform/ui/Progress.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Variant.h"
#include "utilities/ApplicationCopy.h"
#include "utilities/CommandLine.h"
#include "utilities/FileExchange.h"
#include "utilities/SourceStamp.h"

namespace jxutil {
namespace {

constexpr const char* kEmpty = "Template is empty ... Nothing to Reorg.";

void ShowReorgProgress(ui::Progress& progress, const std::string& source, int32_t record, int32_t position) {
    progress.SetCaption(source + ".jxt\nRecalculating Record " + std::to_string(record));
    progress.SetValue(position);
    ui::DoEvents();
}

}  // namespace

void ReorgClass::Refuse(const std::string& warning) {
    recordsIn_ = 0;
    recordsOut_ = 0;
    ui::MsgBox(warning, ui::vbExclamation, kProgramName);
}

void ReorgClass::Execute() {
    // However many locks and exchanges of other programs it meets, the run waits one bound in all.
    const jxaccess::WaitBound wait;
    const SourceLook look = LookAtSource(Template);
    if (look.records == 0) return Refuse(kEmpty);
    if (!CanWriteFolderOf(look.base)) return Refuse(UnwritableFolderWarning(look.base));
    for (;;) {
        jxaccess::JXaccess from;
        // The lock test, under the lock: writers wait for it holding nothing.
        std::optional<RewriteLock> lock;
        if (const std::string refused = LockForRewrite(from, Template, lock); !refused.empty())
            return Refuse(refused);
        // Under the lock: before it, another reorganise of the application may be writing the set.
        if (TemporaryHeld(look.base)) return Refuse(kLockedWarning);
        // An add that ended early has been finished or taken back under the lock.
        if (from.RecordCount() == 0) return Refuse(kEmpty);
        const jxaccess::FileHolders met = CopyAndExchange(from);
        if (met.empty()) return;
        // A reader opened the application during the copy: adds go on while it stays, and the copy
        // is made again once it has gone.
        lock.reset();
        from.CloseFile();
        if (!jxaccess::WaitForHoldersToGo(look.base, met)) return Refuse(HeldOpenWarning(look.base, met));
    }
}

jxaccess::FileHolders ReorgClass::CopyAndExchange(jxaccess::JXaccess& held) {
    const std::string source = held.Filename();
    jxaccess::JXaccess from;
    OpenForCopy(from, source);
    std::unique_ptr<ui::ProgressShown> progress;
    std::string temporary;
    const SourceStamp copied = StampOf(source);
    TemporarySet written(source);
    {
        const auto temporaryApplication = CreateTemporary(from);
        jxaccess::JXaccess& to = *temporaryApplication;

        progress = std::make_unique<ui::ProgressShown>();
        (*progress)->SetTitle(kProgressLabel);
        const int32_t n = from.RecordCount();
        const int32_t step = ProgressStep(n);
        (*progress)->SetMaximum(n);
        ShowReorgProgress(**progress, source, 0, 0);
        // Each record's recalculation sets up its look-back from the records written before it;
        // where that is what moving on from the first gives, it is set up once there.
        bool setUp = LookBackSetUpOnce(to);
        const int32_t last = from.RecordCount();
        ForEachRecord(from, last, [&](int32_t i, jxaccess::RecordBytes record) {
            if (i % step == 0) ShowReorgProgress(**progress, source, i, i);
            if (jxaccess::IsDeletedRecord(record)) return;
            AppendCopy(record, to, std::exchange(setUp, false));
        });
        ShowReorgProgress(**progress, source, from.RecordCount(), n);

        recordsIn_ = from.RecordCount();
        recordsOut_ = to.RecordCount();
        temporary = to.Filename();
        to.CloseFile();
    }
    // The exchange would wait for a reader with the lock kept, and every writer with it.
    if (jxaccess::FileHolders staying = jxaccess::HoldersThatStay(source); !staying.empty()) {
        written.Discard();
        recordsIn_ = 0;
        recordsOut_ = 0;
        return staying;
    }
    RunBeforeExchangeHook();
    // Every writer waits for the lock this run holds; one that does not is still caught here.
    if (StampOf(source) != copied) {
        written.Discard();
        Refuse(kChangedWarning);
        return {};
    }
    jxaccess::RewriteLocks locks;
    locks.Include(held);
    written.HandOver();
    SwapApplicationFiles(locks, source, temporary, [&] {
        recordsIn_ = 0;
        recordsOut_ = 0;
        ui::MsgBox(
            std::string(kRestoredWarning) + "\r\n\r\nFile '" + temporary + "' contains the Reorg'ed data.",
            ui::vbExclamation, kProgramName);
    });
    return {};
}

}  // namespace jxutil
