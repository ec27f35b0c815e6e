#include "utilities/MoveClass.h"

#include <optional>
#include <utility>

#include "engine/ApplicationSet.h"
#include "engine/FileHolders.h"
#include "engine/FileSetExchange.h"
#include "engine/FileSetExchangeJournal.h"
#include "engine/JXaccess.h"
#include "engine/Leftovers.h"
#include "engine/MemberTargets.h"
#include "engine/RewriteLocks.h"
#include "engine/TextConventions.h"
#include "engine/WaitBound.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/ui/Progress.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"
#include "platform/vb/Variant.h"
#include "repository/JxRepository.h"
#include "select/JXselect.h"
#include "utilities/ApplicationCopy.h"
#include "utilities/CommandLine.h"
#include "utilities/FileExchange.h"
#include "utilities/SourceStamp.h"

namespace jxutil {
namespace {

constexpr const char* kSameArchive = "Archive Template cannot be the same as Source Template.";
constexpr int kFileNotFound = 53;

// The template file an application name stands for, as the data-file engine derives it.
std::string TemplateFileOf(const std::string& name) {
    return files::resolve(jxaccess::ApplicationBaseOf(name) + ".jxt");
}

std::string ArchiveBaseOf(const std::string& archive) {
    const std::string archiveTemplate = TemplateFileOf(archive);
    return archiveTemplate.substr(0, archiveTemplate.size() - 4);
}

// The same template or data file on disk, whatever the spelling (case, relative path, a link, a
// hard link).
bool SameApplication(const std::string& a, const std::string& b) {
    return jxaccess::SameApplicationFiles(ArchiveBaseOf(a), ArchiveBaseOf(b));
}

void ShowProgress(ui::Progress& progress, const std::string& source, const std::string& counts,
                  int32_t position) {
    progress.SetCaption(source + ".jxt\n" + counts);
    progress.SetValue(position);
    ui::DoEvents();
}

std::string Counts(int32_t moved, int32_t kept) {
    return "Records Moved: " + std::to_string(moved) + ",  Kept: " + std::to_string(kept);
}

}  // namespace

MoveClass::MoveClass()
    : WizardOwner(UtilityWindow::Move),
      selection_([this](bool& cancel) { OpenDataSource(cancel); },
                 [this](bool& cancel) { WriteDataSource(cancel); },
                 [this](bool& cancel) { CloseDataSource(cancel); }) {}

MoveClass::~MoveClass() = default;

void MoveClass::Refuse(const std::string& warning) {
    recordsMoved_ = 0;
    recordsKept_ = 0;
    ui::MsgBox(warning, ui::vbExclamation, kProgramName);
}

jxaccess::FileHolders MoveClass::Refused(const std::string& warning) {
    Refuse(warning);
    return {};
}

void MoveClass::Execute() {
    // However many locks and exchanges of other programs it meets, the run waits one bound in all.
    const jxaccess::WaitBound wait;
    repository_ = std::make_shared<jxrep::JxRepository>();
    if (SameApplication(Archive, Template)) return Refuse(kSameArchive);
    // The archive is made under that name or appended to: no name of another application's
    // temporary set, which that one's rewrites remove.
    try {
        jxaccess::RefuseTemporarySetName(ArchiveBaseOf(Archive), kProgramName);
    } catch (const vb::Error& refused) {
        return Refuse(refused.Description());
    }
    for (;;) {
        std::string source;
        const jxaccess::FileHolders met = MoveOnce(source);
        if (met.empty()) return;
        // A reader opened the source during the copy: adds go on while it stays, and the move is
        // made again once it has gone.
        if (!jxaccess::WaitForHoldersToGo(source, met)) return Refuse(HeldOpenWarning(source, met));
    }
}

jxaccess::FileHolders MoveClass::MoveOnce(std::string& source) {
    recordsMoved_ = 0;
    recordsKept_ = 0;
    selectionOpened_ = false;
    // The source's and the archive's write locks are held from before the selection reads the
    // source's records, or the archive is looked at, until the exchange has ended; a missing archive
    // under the lock made for it, so that no other program makes it too. A missing source is the
    // selection's to report.
    const SourceLook look = LookAtSource(Template);
    jxaccess::RewriteLocks locks;
    jxaccess::JXaccess* from = nullptr;
    source = look.base;
    if (look.exists) {
        for (const std::string& written : {look.base, Archive})
            if (!CanWriteFolderOf(written)) return Refused(UnwritableFolderWarning(written));
        const std::string archiveBase = ArchiveBaseOf(Archive);
        // Both at once in the order of every program: a move the other way round waits, then runs.
        // The lock test, under the locks: writers wait for them holding nothing.
        if (const std::string refused = HoldAllForRewrite(locks, {look.base, archiveBase}, look.base);
            !refused.empty())
            return Refused(refused);
        if (!locks.Holds(look.base))
            return Refused(LockedWarning(look.base + ": the application cannot be written"));
        if (!locks.Holds(archiveBase))
            return Refused(LockedWarning(archiveBase + ": the archive cannot be written"));
        // Set aside by another program's exchange since the first look: nothing to copy from.
        from = locks.Opened(look.base);
        if (!from) throw vb::Error(kFileNotFound, kProgramName);
        // Another move of the application stages its set under the lock it waits for no longer.
        if (TemporaryHeld(look.base)) return Refused(kLockedWarning);
    }
    jxselect::JXselect& engine = selection_.ForRun(Template, View);
    engine.Refresh(repository_, true);
    engine.JXaccess()->CloseFile();
    // Without a selection (the view's hook skipped reading) the copy would lack records.
    if (!selectionOpened_) return {};
    if (!from) throw vb::Error(kFileNotFound, kProgramName);
    return MoveRecords(locks, *from);
}

std::string MoveClass::DesignView() {
    repository_ = std::make_shared<jxrep::JxRepository>();
    return selection_.Design(Template, repository_);
}

void MoveClass::ClearView() {
    selection_.Clear();
}

void MoveClass::OpenDataSource(bool&) {
    recordsMoved_ = 0;
    recordsKept_ = 0;
    sourceCount_ = selection_.Engine()->JXaccess()->RecordCount();
    selected_.assign(static_cast<size_t>(sourceCount_) + 1, false);
    selectionOpened_ = true;
}

void MoveClass::WriteDataSource(bool&) {
    const int32_t record = repository_->RowData(1);
    if (record > 0 && record <= sourceCount_) selected_[static_cast<size_t>(record)] = true;
}

void MoveClass::CloseDataSource(bool&) {}

jxaccess::FileHolders MoveClass::MoveRecords(jxaccess::RewriteLocks& locks, jxaccess::JXaccess& held) {
    const std::string source = held.Filename();
    const std::string archiveBase = ArchiveBaseOf(Archive);
    // A new archive is staged under a name of its own; a run staging the same archive holds it.
    const std::string staging = jxaccess::TemporarySetOf(archiveBase, jxaccess::kStagedArchivePrefix);
    if (files::lockedByAnother(files::resolve(staging + ".jxd"))) return Refused(kLockedWarning);

    std::unique_ptr<ui::ProgressShown> progress;
    // A new archive is written under its staged name and put in place with the source, so that a run
    // that fails leaves an existing archive as it was; an existing one gets a noted run of appends
    // that stays only once the source is replaced.
    // An exchange an earlier run left at the archive was finished under the lock, before this run
    // writes the temporary files that exchange names; one that cannot be finished stops the run.
    if (jxaccess::ExchangePending(archiveBase)) return Refused(kLockedWarning);
    jxaccess::JXaccess* existing = locks.Opened(archiveBase);
    const bool created = Action == 0 || !existing;
    jxaccess::JXaccess staged;
    jxaccess::JXaccess& archive = created ? staged : *existing;
    std::string stagedArchive;
    std::string temporary;
    SourceStamp copied;
    // Whenever the source is not replaced, the moved records leave the archive again.
    const auto takeBack = [&] {
        archive.EndNotedRun(false);
        if (!stagedArchive.empty())
            jxaccess::DeleteMembers(stagedArchive, jxaccess::MemberScope::RecordFiles);
    };
    const auto restore = [&](const char* warning) {
        takeBack();
        recordsMoved_ = 0;
        recordsKept_ = sourceCount_;
        ui::MsgBox(warning, ui::vbExclamation, kProgramName);
    };
    TemporarySet written(source);
    try {
        jxaccess::JXaccess from;
        OpenForCopy(from, source);
        copied = StampOf(source);
        const auto kept = CreateTemporary(from);
        kept->SetupReCalc(kept->RecordCount());
        if (created) {
            stagedArchive = jxaccess::FreeTemporarySet(archiveBase, jxaccess::kStagedArchivePrefix);
            archive.setOpenMode(jxaccess::FileCreate);
            archive.CopyTemplate(from);
            archive.OpenFile(vb::Variant(stagedArchive));
            archive.CloseFile();
            archive.setOpenMode(jxaccess::FileUpdate);
            archive.OpenFile(vb::Variant(stagedArchive));
        }
        if (!archive.FileExists()) throw vb::Error(kFileNotFound, kProgramName);
        archive.setFlushBuffers(false);
        archive.setCheckDatesBeforeWrite(true);
        // An archive this run made is its alone: its records are held and written a block at a time.
        if (created)
            archive.BeginAppendRun();
        else
            archive.BeginNotedRun(source);
        archive.SetupReCalc(archive.RecordCount());

        progress = std::make_unique<ui::ProgressShown>();
        (*progress)->SetTitle(kProgressLabel);
        const int32_t step = ProgressStep(sourceCount_);
        (*progress)->SetMaximum(sourceCount_);
        ShowProgress(**progress, source, "Moved: 0,  Kept: 0", 0);
        // A target set up at no record sets up its look-back anew from its written records at every
        // record; where that is what moving on from its first record gives, it is set up once there.
        bool setUpKept = LookBackSetUpOnce(*kept);
        bool setUpMoved = archive.RecordCount() == 0 && LookBackSetUpOnce(archive);
        // Records appended after the selection are not the view's to move: they stay.
        const int32_t last = from.RecordCount();
        ForEachRecord(from, last, [&](int32_t i, jxaccess::RecordBytes record) {
            if (i % step == 0) ShowProgress(**progress, source, Counts(recordsMoved_, recordsKept_), i);
            if (jxaccess::IsDeletedRecord(record)) return;
            const bool flagged = i <= sourceCount_ && selected_[static_cast<size_t>(i)];
            if (i > sourceCount_ || flagged == KeepSelected) {
                ++recordsKept_;
                AppendCopy(record, *kept, std::exchange(setUpKept, false));
            } else {
                ++recordsMoved_;
                AppendCopy(record, archive, std::exchange(setUpMoved, false));
            }
        });
        ShowProgress(**progress, source, Counts(recordsMoved_, recordsKept_), sourceCount_);
        temporary = kept->Filename();
        kept->CloseFile();
        // An existing archive stays open with its note until the exchange ends.
        if (created)
            archive.CloseFile();
        else
            archive.EndAppendRun();
    } catch (...) {
        takeBack();
        throw;
    }
    // The exchange would wait for a reader with the locks kept, and every writer with them.
    if (jxaccess::FileHolders staying = jxaccess::HoldersThatStay(source); !staying.empty()) {
        takeBack();
        written.Discard();
        return staying;
    }
    RunBeforeExchangeHook();
    // Every writer waits for the lock this run holds; one that does not is still caught here.
    if (StampOf(source) != copied) {
        written.Discard();
        restore(kChangedWarning);
        return {};
    }
    std::vector<SetReplacement> sets{{source, temporary}};
    if (!stagedArchive.empty()) sets.push_back({archiveBase, stagedArchive});
    // The archive's note goes with the exchange: a run ended on the way keeps the moved records in
    // the archive exactly when the source lost them.
    std::vector<std::string> discards, alsoJournaled;
    if (stagedArchive.empty()) discards.push_back(archive.NotePath());
    // The archive gets the exchange's journal too, so that the exchange finished from either side
    // removes its note: a journal acts only on the files of the applications it names.
    if (stagedArchive.empty()) alsoJournaled.push_back(archiveBase);
    written.HandOver();
    try {
        if (SwapApplicationFiles(
                locks, sets, [&] { restore(kRestoredWarning); }, discards, alsoJournaled))
            archive.EndNotedRun(true);
    } catch (...) {
        archive.EndNotedRun(false);
        throw;
    }
    return {};
}

}  // namespace jxutil
