#include "utilities/ExportClass.h"

#include <exception>

#include "engine/ApplicationSet.h"
#include "engine/EngineError.h"
#include "engine/JXaccess.h"
#include "engine/MemberTargets.h"
#include "engine/TextConventions.h"
#include "engine/TransactionPath.h"
#include "engine/WaitBound.h"
#include "platform/fs/Path.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"
#include "repository/JxRepository.h"
#include "select/JXselect.h"
#include "tool/database/ConnectionString.h"
#include "utilities/ApplicationTarget.h"
#include "utilities/CommandLine.h"
#include "utilities/DatabaseTarget.h"
#include "utilities/TextTargets.h"
#include "utilities/WorkbookTarget.h"

namespace jxutil {
namespace {

constexpr const char* kMessageTitle = "EXPORT";
constexpr const char* kOpenFailed = "Error opening file '";
constexpr const char* kWriteFailed = "Error writing to file '";
constexpr const char* kCloseFailed = "Error closing file '";
constexpr const char* kTableListFailed = "Error Opening database";

// The base name of the application, cut at either separator.
std::string ApplicationName(const std::string& filename) {
    return files::FileNameOf(filename);
}

// What the message of a failed step says of its cause: the value a record could not hold, the
// setting the target refused, or the description the engine or the file layer gave its error (a
// program holding the file, a missing folder, a full disk); nothing for other failures.
std::string ReasonOf(const std::exception& failure) {
    if (dynamic_cast<const UnwritableValue*>(&failure) || dynamic_cast<const RefusedSetting*>(&failure))
        return failure.what();
    if (const auto* error = dynamic_cast<const vb::Error*>(&failure)) return error->Description();
    return "";
}

// The target as the messages name it: a connection string given for it shows no password.
std::string ShownTarget(const std::string& database) {
    return jxtool::IsConnectionString(database) ? jxtool::MaskedConnectionString(database) : database;
}

// A type outside the targets writes nothing, and every record still counts.
bool IsTarget(int32_t type) {
    return type >= kTargetCsv && type <= kTargetApplication;
}

// The file the target reaches is no file of an application (the source's or another's) nor of the
// system, and an application target is not the source itself; a transaction file appended to reads
// as one.
void RefuseTargetFile(int32_t type, const ExportJob& job, const std::string& sourceBase) {
    if (type == kTargetApplication) {
        // The engine names an application by its last name up to the first member's extension in
        // it: a target named "Line1.jxt.old" would reach another application than the one named,
        // the source among them.
        const std::string base = files::WithoutExtension(job.database);
        if (const std::string reached = jxaccess::ApplicationBaseOf(base); reached != base)
            throw vb::Error(vb::err::BadFileNameOrNumber, std::string(jxaccess::kErrorSource),
                            std::string(jxaccess::kExportTargetKey) + " names " + job.database +
                                ", which would reach the application " + reached + ": nothing is written");
        return jxaccess::RefuseSourceAsTarget(base, sourceBase);
    }
    const bool appendsLines = type == kTargetTransactions && job.action == 1;
    jxaccess::RefuseWriteTarget(jxaccess::kExportTargetKey, job.database,
                                appendsLines ? jxaccess::IsTransactionText : nullptr, sourceBase);
}

std::unique_ptr<ExportTarget> OpenTarget(int32_t type, const ExportJob& job,
                                         const jxaccess::JXaccess& source) {
    RefuseTargetFile(type, job, source.Filename());
    switch (type) {
        case kTargetCsv: return OpenCsvTarget(job);
        case kTargetTransactions: return OpenLogTarget(job);
        case kTargetWorkbook: return OpenWorkbookTarget(job);
        case kTargetDatabase: return OpenDatabaseTarget(job);
        default: return OpenApplicationTarget(job, source);
    }
}

}  // namespace

ExportClass::ExportClass()
    : WizardOwner(UtilityWindow::Export),
      selection_([this](bool& cancel) { OpenDataSource(cancel); },
                 [this](bool& cancel) { WriteDataSource(cancel); },
                 [this](bool& cancel) { CloseDataSource(cancel); }) {}
ExportClass::~ExportClass() = default;

bool ExportClass::Exist(const std::string& Filename) {
    return jxaccess::PathExists(Filename);
}

void ExportClass::Execute() {
    // However many locks and exchanges of other programs it meets, the run waits one bound in all.
    const jxaccess::WaitBound wait;
    repository_ = std::make_shared<jxrep::JxRepository>();
    jxselect::JXselect& engine = selection_.ForRun(Template, View);
    stepFailed_ = false;
    try {
        engine.Refresh(repository_, true);
    } catch (...) {
        // What was written before the error stays in the target; the error is the caller's.
        if (target_) {
            try {
                target_->Close();
            } catch (...) {
            }
            target_.reset();
        }
        throw;
    }
    // A cancelled run gets no close event: what was written before the failure is put in place.
    if (target_) {
        bool cancel = false;
        CloseDataSource(cancel);
    }
}

std::string ExportClass::DesignView() {
    repository_ = std::make_shared<jxrep::JxRepository>();
    return selection_.Design(Template, repository_);
}

std::string ExportClass::GetTableNames() {
    if ((DBtype != kTargetWorkbook && DBtype != kTargetDatabase) || !Exist(Database)) return "";
    try {
        return DBtype == kTargetWorkbook ? WorkbookSheetNames(Database) : DatabaseTableNames(Database);
    } catch (const std::exception&) {
        ui::MsgBox(kTableListFailed, ui::vbOKOnly, kProgramName);
        return "";
    }
}

void ExportClass::ClearView() {
    selection_.Clear();
}

void ExportClass::Report(const char* message, bool& Cancel, const std::string& detail) {
    stepFailed_ = true;
    ui::MsgBox(message + ShownTarget(Database) + "'" + (detail.empty() ? "" : "\r\n" + detail),
               ui::vbOKOnly | ui::vbExclamation, kMessageTitle);
    Cancel = true;
}

void ExportClass::OpenDataSource(bool& Cancel) {
    recordsExported_ = 0;
    target_.reset();
    if (!IsTarget(DBtype)) return;
    try {
        ExportJob job;
        job.database = Database;
        job.table = Table;
        job.action = Action;
        job.repository = repository_;
        const jxaccess::JXaccess& source = *selection_.Engine()->JXaccess();
        job.application = ApplicationName(source.Filename());
        target_ = OpenTarget(DBtype, job, source);
    } catch (const std::exception& e) {
        Report(kOpenFailed, Cancel, ReasonOf(e));
    }
}

void ExportClass::WriteDataSource(bool& Cancel) {
    if (!IsTarget(DBtype)) {
        ++recordsExported_;
        return;
    }
    if (!target_) return;
    try {
        target_->Write();
        ++recordsExported_;
    } catch (const std::exception& e) {
        recordsExported_ -= target_->Dropped();
        Report(kWriteFailed, Cancel, ReasonOf(e));
    }
}

void ExportClass::CloseDataSource(bool& Cancel) {
    if (!target_) return;
    const std::unique_ptr<ExportTarget> closing = std::move(target_);
    // The last block is a write like the others: its failure is a write error, and what the
    // blocks before it wrote is still put in place.
    try {
        closing->Flush();
    } catch (const std::exception& e) {
        recordsExported_ -= closing->Dropped();
        Report(kWriteFailed, Cancel, ReasonOf(e));
    }
    try {
        closing->Close();
    } catch (const std::exception& e) {
        recordsExported_ -= closing->Dropped();
        Report(kCloseFailed, Cancel, ReasonOf(e));
    }
}

}  // namespace jxutil
