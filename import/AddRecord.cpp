#include "import/AddRecord.h"

#include <iostream>
#include <memory>

#include "engine/FileSetExchange.h"
#include "engine/JXaccess.h"
#include "engine/MemberTargets.h"
#include "engine/StoredRecalculation.h"
#include "engine/WaitBound.h"
#include "import/AddScripts.h"

using jxaccess::JXaccess;
#include "import/CommandLine.h"
#include "import/Parms.h"
#include "liveserver/LiveAddress.h"
#include "liveserver/ValueFile.h"
#include "liveserver/jxCOMsrvClass.h"
#include "logview/TransactionFile.h"
#include "platform/com/ClassFactory.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/trace/Trace.h"
#include "platform/ui/EventLoop.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Format.h"

namespace jxadd {
namespace {

constexpr const char* kCancel = "CANCEL";
constexpr const char* kAction = "A";
constexpr int32_t kInvalidFileFormat = 81;
constexpr const char* kNoRecordLength = ": its RECORDLEN is no record length (a whole number above 0)";

bool IsNumericType(const std::string& type) {
    return type.size() == 1 && std::string("NARC").find(type) != std::string::npos;
}

std::string Text(const vb::Variant& v) {
    return v.IsNull() || v.IsEmpty() ? std::string() : vb::CStr(v);
}

// Why a run ends without its record, on standard error with the application's path, whether or not
// the program has a display: schedulers and instruments start it unattended and keep what it writes
// there.
void ReportFailure(const std::string& application, const std::string& reason) {
    SendTrace(reason);
    std::cerr << kProgramName << ": " << application << ": " << reason << std::endl;
}

// A record that went in while a file it writes beside it did not: said as a failure, never taken for
// a whole add. `what` is the part of the record the file lacks.
void ReportAddedWithout(const std::string& application, const std::string& step, const std::string& what,
                        const std::string& path) {
    ReportFailure(application,
                  step + ": the record was added, but its " + what + " could not be written to " + path);
}

// A failed step ends the run with a failure status, so nothing after it writes as if it had
// succeeded.
int Fail(const std::string& application, const std::string& step, const std::exception& e) {
    std::string text = step + ": ";
    if (auto* v = dynamic_cast<const vb::Error*>(&e))
        text += "Error " + std::to_string(v->Number()) + ": " + v->Description();
    else
        text += e.what();
    ReportFailure(application, text);
    return kFailed;
}

class Run {
public:
    Run(std::shared_ptr<JXaccess> file, std::shared_ptr<jxcom::jxCOMsrvClass> server,
        std::shared_ptr<Parms> parms)
        : file_(std::move(file)), server_(std::move(server)), parms_(std::move(parms)) {}

    int Go(const std::string& appFilename, double instant) {
        application_ = appFilename;
        // However many locks and exchanges of other programs it meets, the add waits one bound in all.
        const jxaccess::WaitBound wait;
        try {
            file_->setOpenMode(jxaccess::FileUpdate);
            file_->OpenFile(vb::Variant(appFilename));
        } catch (const std::exception& e) {
            return Fail("OpenFile", e);
        }
        if (!file_->Filename().empty()) application_ = file_->Filename();
        if (!file_->FileExists()) {
            // The open waited a bounded time for another program's exchange of the files.
            const bool exchanging = jxaccess::ExchangePending(application_);
            ReportFailure(application_,
                          "Application not found: no template " + application_ + ".jxt" +
                              (exchanging ? ": another program's exchange of its files did not end" : ""));
            return kNoApplication;
        }
        // The engine opens an application it may not write read-only, and a read-only PutRecord
        // only moves its record state: the record would be lost without a word.
        if (file_->OpenMode() != jxaccess::FileUpdate)
            return Fail("OpenFile", vb::Error(vb::err::PermissionDenied, kProgramName));
        // A template without a record length would have every write refused, for no reason given.
        if (file_->RecordLen() <= 0)
            return Fail("OpenFile",
                        vb::Error(kInvalidFileFormat, kProgramName,
                                  "Invalid file format: " + file_->Filename() + ".jxt" + kNoRecordLength));
        try {
            CheckWholeEntries(file_->Filename() + ".jxd", file_->RecordLen());
        } catch (const std::exception& e) {
            return Fail("OpenFile", e);
        }
        // Hooks may fill the record: without the scripts the run would store something else.
        if (!scripts_.LoadScripts(file_->GetSystemDir(), file_->Filename(), file_, parms_)) {
            ReportFailure(application_, "LoadScripts: the application's scripts could not be loaded");
            return kFailed;
        }
        try {
            file_->InitRecord();
            file_->setValue(1, vb::Variant(vb::Format(vb::Variant::FromDate(instant), "yyyy-mm-dd")));
            file_->setValue(2, vb::Variant(vb::Format(vb::Variant::FromDate(instant), "hh:mm:ss")));
        } catch (const std::exception& e) {
            return Fail("InitRecord", e);
        }
        if (Hook("JXADD_Initialize")) return kAdded;
        try {
            ReadInputs();
        } catch (const std::exception& e) {
            return Fail("ReadInputFile", e);
        }
        if (Hook("JXADD_BeforeUpdate")) return kAdded;
        bool cancelled = false;
        try {
            RefuseMemberOutputs();
            // From here to its transaction line the add is noted beside the data file: a run that
            // ends on the way leaves a record that the next writer or open takes back out. A
            // transaction file of an application's set is refused here.
            file_->BeginRecordAdd(TransactionPath());
            // The look-back starts at this run's record, whatever other writers add to the file at
            // the same time. A cancel in the hook keeps the record as first appended; it gets no
            // outputs and no "A" line.
            jxaccess::AppendRecalculated(*file_, jxaccess::LookBack::MoveOn,
                                         {true, [&](int32_t) {
                                              cancelled = Hook("JXADD_DuringUpdate");
                                              return !cancelled;
                                          }});
        } catch (const std::exception& e) {
            return Abandon("PutRecord", e);
        }
        if (cancelled) {
            file_->CommitRecordAdd({});
            return kAdded;
        }
        std::vector<std::string> lines, unwritten;
        try {
            unwritten = WriteOutputs();
            lines = TransactionLines();
        } catch (const std::exception& e) {
            return Abandon("WriteTransaction", e);
        }
        // The record stays; a line or a value lost is said as a failure.
        const bool committed = file_->CommitRecordAdd(lines);
        if (!committed)
            ReportAddedWithout(application_, "WriteTransaction", "transaction line", TransactionPath());
        for (const std::string& output : unwritten)
            ReportAddedWithout(application_, "WriteOutputFile", "output value", output);
        if (!committed || !unwritten.empty()) return kFailed;
        Hook("JXADD_AfterUpdate");
        return kAdded;
    }

private:
    // A data or index file cut inside an entry (a torn copy or write): the append would overwrite
    // the partial entry, so the run stops before anything is written.
    static void CheckWholeEntries(const std::string& path, int64_t entryLength) {
        if (entryLength <= 0 || !files::exists(path) || files::isFolder(path)) return;
        if (files::fileSize(path) % entryLength != 0)
            throw vb::Error(kInvalidFileFormat, kProgramName, "Invalid file format: " + path);
    }

    int Fail(const std::string& step, const std::exception& e) const {
        return jxadd::Fail(application_, step, e);
    }

    // A step after the append failed: the record comes back out, so that no record stands without
    // its transaction line.
    int Abandon(const std::string& step, const std::exception& e) {
        file_->AbandonRecordAdd();
        return Fail(step, e);
    }

    // True when the hook answered "CANCEL" (exactly, in capitals).
    bool Hook(const char* name) { return scripts_.RunHook(name, kAction) == kCancel; }

    void ReadInputs() {
        auto fields = file_->Fields();
        for (int32_t i = 1; i <= fields->Count(); ++i) {
            auto field = fields->Item(i);
            if (field->InputFile().empty()) continue;
            server_->setSilent(true);
            std::string v = server_->ReadInputFile(field->InputFile());
            SendTrace("JXDDE: COMsrv: " + field->InputFile());
            SendTrace("JXDDE: COMsrv: Value: " + v);
            SendTrace(std::string("JXDDE: COMsrv: Success: ") + (server_->Success() ? "True" : "False"));
            if (!server_->Success()) v.clear();
            if (IsNumericType(field->FieldType())) {
                vb::Variant text(v);
                file_->setValue(
                    i, !v.empty() && vb::IsNumeric(text) ? vb::Variant(vb::CDbl(text)) : vb::Variant::Null());
            } else {
                file_->setValue(i, vb::Variant(v));
            }
            SendTrace("JXDDE: COMsrv: Stored: " + Text(file_->Value(i)));
        }
    }

    // An output file of an application's set stops the add before its record goes in, and, should a
    // hook have named one since, before the first output.
    void RefuseMemberOutput(const jxaccess::Field& field) const {
        if (jxcom::KindOf(field.OutputFile()) == jxcom::AddressKind::File)
            jxcom::RefuseValueFileTarget(field.OutputFile(), file_->Filename());
    }

    void RefuseMemberOutputs() {
        auto fields = file_->Fields();
        for (int32_t i = 1; i <= fields->Count(); ++i) RefuseMemberOutput(*fields->Item(i));
    }

    // The outputs that could not be written.
    std::vector<std::string> WriteOutputs() {
        RefuseMemberOutputs();
        std::vector<std::string> unwritten;
        auto fields = file_->Fields();
        for (int32_t i = 1; i <= fields->Count(); ++i) {
            auto field = fields->Item(i);
            if (field->OutputFile().empty()) continue;
            server_->setSilent(true);
            std::string v = Text(file_->Value(i));
            if (v.empty()) continue;
            server_->WriteOutputFile(field->OutputFile(), v);
            if (!server_->Success()) unwritten.push_back(field->OutputFile());
        }
        return unwritten;
    }

    std::string TransactionPath() const {
        return transactions::TransactionFilePath(file_->LogFile(), files::FolderOf(file_->Filename()));
    }

    // The record's transaction line; none when the template names no transaction file.
    std::vector<std::string> TransactionLines() {
        if (TransactionPath().empty()) return {};
        std::vector<transactions::FieldValue> values;
        auto fields = file_->Fields();
        for (int32_t i = 1; i <= fields->Count(); ++i) {
            auto field = fields->Item(i);
            transactions::FieldValue f;
            f.type = field->FieldType().empty() ? 'T' : field->FieldType()[0];
            f.length = field->Length();
            f.decimals = field->Decimals();
            vb::Variant value = file_->Value(i);
            if (i > 2 && !transactions::IsTextType(f.type)) {
                // A damaged template may give a field a numeric letter that the engine stores as text.
                if (!value.IsNull() && !value.IsEmpty() && vb::IsNumeric(value)) f.number = vb::CDbl(value);
            } else {
                f.text = Text(value);
            }
            values.push_back(std::move(f));
        }
        return transactions::TransactionLines(values, files::FileNameOf(file_->Filename()), kAction,
                                              vb::Now());
    }

    std::shared_ptr<JXaccess> file_;
    std::shared_ptr<jxcom::jxCOMsrvClass> server_;
    std::shared_ptr<Parms> parms_;
    AddScripts scripts_;
    std::string application_;
};

}  // namespace

void SendTrace(const std::string& message) {
    double seconds = static_cast<double>(static_cast<int32_t>(ui::TickCount())) / 1000.0;
    trace::DebugPrint(kProgramName, "modJXAdd", "SendTrace",
                      vb::Format(vb::Variant(seconds), "0.000") + " - " + kProgramName + ": " + message);
}

int AddRecord(const std::string& appFilename, const std::vector<std::string>& parms) {
    double instant = vb::Now();
    std::shared_ptr<JXaccess> file;
    std::shared_ptr<jxcom::jxCOMsrvClass> server;
    auto parameters = std::make_shared<Parms>();
    try {
        file = std::make_shared<JXaccess>();
        jxcom::RegisterLiveServerClass();
        server = std::dynamic_pointer_cast<jxcom::jxCOMsrvClass>(com::CreateObject(jxcom::kProgId));
        if (!server) throw vb::Error(vb::err::CantCreateObject);
    } catch (const vb::Error& e) {
        ui::MsgBox("Error " + std::to_string(e.Number()) + ": " + e.Description(), ui::vbCritical,
                   kProgramName);
        return kFailed;
    }
    for (const std::string& p : parms) parameters->Add(vb::Variant(p));
    Run run(file, server, parameters);
    int status = run.Go(appFilename, instant);
    const std::string application = file->Filename().empty() ? appFilename : file->Filename();
    try {
        file->CloseFile();
    } catch (const std::exception& e) {
        return Fail(application, "CloseFile", e);
    }
    return status;
}

}  // namespace jxadd
