#include "utilities/ApplicationTarget.h"

#include "engine/FileSetExchange.h"
#include "engine/JXaccess.h"
#include "engine/Leftovers.h"
#include "engine/RewriteLocks.h"
#include "engine/StoredRecalculation.h"
#include "platform/fs/Path.h"
#include "platform/vb/Error.h"
#include "platform/vb/Variant.h"
#include "repository/JxRepository.h"
#include "repository/jxDataFields.h"
#include "select/ApplicationFromView.h"

namespace jxutil {
namespace {

constexpr const char* kSource = "ExportClass";
constexpr int32_t kPathFileAccessError = 75;

// The new application's set, beside the target and named for it: what an export that ended on the
// way left of it the next holder of the target's lock removes.
std::string StagedBaseBeside(const std::string& base) {
    return jxaccess::FreeTemporarySet(base, jxaccess::kExportedSetPrefix);
}

class ApplicationTarget : public ExportTarget {
public:
    ApplicationTarget(const ExportJob& job, const jxaccess::JXaccess& source) : repository_(job.repository) {
        // The application's files take the name less its extension; a name without one is all base.
        base_ = files::WithoutExtension(job.database);
        if (files::FileNameOf(base_).empty()) throw vb::Error(vb::err::BadFileNameOrNumber, kSource);
        // The target's write lock is held from before the look whether it exists until its new files
        // are in place or its appended run has ended; a missing target's lock is made for it, so
        // that two programs making it meet there.
        locks_.Hold(base_);
        if (!locks_.Holds(base_))
            throw vb::Error(kPathFileAccessError, kSource, base_ + ": the application cannot be written");
        jxaccess::JXaccess* existing = locks_.Opened(base_);
        // "Create New" builds the application under a name of its own and puts it in place on
        // Close, so that a run that fails leaves the old one as it was.
        if (job.action != 1 || !existing) {
            jxaccess::RefuseTemporarySetName(base_, kSource);
            staged_ = StagedBaseBeside(base_);
            CreateJXT(staged_, source);
            stagedTarget_.setOpenMode(jxaccess::FileUpdate);
            stagedTarget_.OpenFile(vb::Variant(staged_));
            if (!stagedTarget_.FileExists()) throw vb::Error(vb::err::FileNotFound, kSource);
        }
        target_ = staged_.empty() ? existing : &stagedTarget_;
        target_->setFlushBuffers(false);
        target_->setCheckDatesBeforeWrite(true);
        const int32_t last = target_->RecordCount();
        target_->GetRecord(vb::Variant(last));
        target_->SetupReCalc(last);
    }
    ~ApplicationTarget() override {
        if (staged_.empty()) return;
        try {
            stagedTarget_.CloseFile();
        } catch (const std::exception&) {
            // Its files go below all the same.
        }
        jxaccess::DeleteMembers(staged_, jxaccess::MemberScope::RecordFiles);
    }
    void Write() override {
        try {
            // Appended to an existing application, the run is noted from its first record: a run
            // that does not reach its close, however it ends, is taken back, by the engine or by
            // the next writer; a run with nothing to write writes nothing.
            if (staged_.empty() && !noted_) {
                target_->BeginNotedRun();
                noted_ = true;
            }
            target_->InitRecord();
            const int32_t columns = repository_->Fields()->Count();
            for (int32_t c = 1; c <= columns; ++c) PutColumn(c);
            // The look-back goes on from the last record already there, set up at the open.
            jxaccess::AppendRecalculated(*target_, jxaccess::LookBack::MoveOn);
            ++written_;
        } catch (...) {
            failed_ = true;
            throw;
        }
    }
    void Close() override {
        try {
            if (staged_.empty()) target_->EndNotedRun(!failed_);
            target_->setFlushBuffers(true);
            target_->CloseFile();
        } catch (...) {
            failed_ = true;
            throw;
        }
        // A new application that lost records on the way is not put in place; the old one stays.
        if (staged_.empty() || failed_) return;
        const jxaccess::ExchangeResult result = jxaccess::ExchangeFiles(
            jxaccess::PlanSetExchange(base_, staged_, jxaccess::MemberScope::RecordFiles), locks_);
        if (!result.done) {
            failed_ = true;
            throw vb::Error(kPathFileAccessError, kSource, result.failure.description);
        }
        staged_.clear();
    }
    // A new application that is not put in place, or a run appended that is taken back, loses every
    // record written to it, counted once.
    int32_t Dropped() const override {
        if (!failed_) return 0;
        const int32_t dropped = written_ - dropped_;
        dropped_ = written_;
        return dropped;
    }

private:
    void PutColumn(int32_t c) {
        const std::string text = repository_->GetFormattedData(1, c);
        try {
            target_->setValue(vb::Variant(static_cast<int16_t>(c)), vb::Variant(text));
        } catch (const vb::Error& e) {
            const jxaccess::FieldPtr field = target_->Fields()->Item(static_cast<int16_t>(c));
            throw UnwritableValue("Record " + std::to_string(written_ + 1) + " (" +
                                  repository_->GetFormattedData(1, 1) + " " +
                                  repository_->GetFormattedData(1, 2) + "), field " +
                                  (field ? field->Name() : std::to_string(c)) + ": " + text +
                                  " cannot be written (" + e.Description() + ")");
        }
    }
    void CreateJXT(const std::string& base, const jxaccess::JXaccess& source) {
        jxaccess::JXaccess created;
        jxselect::DescribeApplicationFromView(created, *repository_, source, source.History());
        created.setOpenMode(jxaccess::FileCreate);
        created.OpenFile(vb::Variant(base));
        created.CloseFile();
    }

    std::shared_ptr<jxrep::JxRepository> repository_;
    jxaccess::RewriteLocks locks_;
    jxaccess::JXaccess stagedTarget_;
    jxaccess::JXaccess* target_ = nullptr;  // the staged set, or the existing application held
    std::string base_, staged_;
    int32_t written_ = 0;
    bool noted_ = false;
    mutable int32_t dropped_ = 0;
    bool failed_ = false;
};

}  // namespace

std::unique_ptr<ExportTarget> OpenApplicationTarget(const ExportJob& job, const jxaccess::JXaccess& source) {
    return std::make_unique<ApplicationTarget>(job, source);
}

}  // namespace jxutil
