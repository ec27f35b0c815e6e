#include "utilities/ApplicationCopy.h"

#include "engine/ApplicationSet.h"
#include "engine/FilteredScan.h"
#include "engine/JXaccess.h"
#include "engine/StoredRecalculation.h"
#include "platform/fs/FileInUse.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Variant.h"

namespace jxutil {
namespace {

constexpr const char* kTemporaryName = "$TEMP$";

}  // namespace

std::unique_ptr<jxaccess::JXaccess> CreateTemporary(jxaccess::JXaccess& source) {
    auto temporary = std::make_unique<jxaccess::JXaccess>();
    temporary->CopyTemplate(source);
    temporary->setOpenMode(jxaccess::FileCreate);
    temporary->OpenFile(vb::Variant(source.FilePath() + kTemporaryName));
    temporary->setCheckDatesBeforeWrite(false);
    temporary->setFlushBuffers(false);
    // The set is this run's alone: its records are held and written a block at a time until it
    // is closed.
    temporary->BeginAppendRun();
    return temporary;
}

bool TemporaryHeld(const std::string& folder) {
    const files::OpenFiles held;
    for (const std::string& extension : jxaccess::MemberExtensions(jxaccess::MemberScope::RecordFiles))
        if (held.Holds(folder + kTemporaryName + extension)) return true;
    return false;
}

bool LookBackSetUpOnce(jxaccess::JXaccess& application) {
    if (vb::CLng(application.ReCalcMaxBack()) <= 1) return true;
    const auto fields = application.Fields();
    for (int i = 1; i <= fields->Count(); ++i) {
        const std::string type = fields->Item(i)->FieldType();
        if (type == "P" || type == "L") return false;
    }
    return true;
}

void ForEachRecord(jxaccess::JXaccess& source, int32_t last,
                   const std::function<void(int32_t, jxaccess::RecordBytes)>& each) {
    if (last < 1) return;
    // The application has no filter of its own here: every record of the range passes.
    const std::unique_ptr<jxaccess::FilteredScan> scan = source.ScanFiltered(1, last);
    for (;;) {
        const jxaccess::FilteredScan::Window window = scan->Next();
        if (window.run.count == 0) return;
        for (size_t i = 0; i < window.run.count; ++i)
            each(window.first + static_cast<int32_t>(i), window.run.Record(i));
    }
}

void AppendCopy(jxaccess::RecordBytes record, jxaccess::JXaccess& target, bool setUp) {
    // The buffer is replaced whole; only a deleted mark left by a read of the target would reach the
    // appended record, and the initialisation clears it.
    if (target.Deleted()) target.InitRecord();
    target.setRecBuffer(std::vector<uint8_t>(record.begin(), record.end()));
    jxaccess::AppendRecalculated(target, setUp ? jxaccess::LookBack::SetUp : jxaccess::LookBack::MoveOn);
}

int32_t ProgressStep(int32_t records) {
    if (records <= 100) return 1;
    if (records <= 1000) return 10;
    return 100;
}

}  // namespace jxutil
