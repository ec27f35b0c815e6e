#include "utilities/ApplicationTarget.h"

#include <stdexcept>

#include "engine/JXaccess.h"
#include "platform/fs/File.h"
#include "platform/vb/Variant.h"
#include "repository/JxRepository.h"
#include "repository/jxDataFields.h"
#include "select/ApplicationFromView.h"

namespace jxutil {
namespace {

constexpr size_t kExtensionLength = 4;
constexpr const char* kSetExtensions[] = {".jxt", ".jxd", ".jxi", ".jxa"};

class ApplicationTarget : public ExportTarget {
public:
    ApplicationTarget(const ExportJob& job, const jxaccess::JXaccess& source) : repository_(job.repository) {
        if (job.database.size() < kExtensionLength) throw std::runtime_error("no application name");
        const std::string base = job.database.substr(0, job.database.size() - kExtensionLength);
        if (job.action != 1 || !files::exists(base + ".jxt")) CreateJXT(base, source);
        target_.setOpenMode(jxaccess::FileUpdate);
        target_.OpenFile(vb::Variant(base));
        if (!target_.FileExists()) throw std::runtime_error("application not found");
        target_.setFlushBuffers(false);
        target_.setCheckDatesBeforeWrite(true);
        const int32_t last = target_.RecordCount();
        target_.GetRecord(vb::Variant(last));
        target_.SetupReCalc(last);
    }
    void Write() override {
        target_.InitRecord();
        const int32_t columns = repository_->Fields()->Count();
        for (int32_t c = 1; c <= columns; ++c)
            target_.setValue(vb::Variant(static_cast<int16_t>(c)),
                             vb::Variant(repository_->GetFormattedData(1, c)));
        target_.PutRecord(vb::Variant(int32_t{0}));
        const int32_t n = target_.RecordNo();
        target_.ReCalcRecord(n);
        target_.PutRecord(vb::Variant(n));
    }
    void Close() override {
        target_.setFlushBuffers(true);
        target_.CloseFile();
    }

private:
    void CreateJXT(const std::string& base, const jxaccess::JXaccess& source) {
        for (const char* extension : kSetExtensions)
            if (files::exists(base + extension)) files::deleteFile(base + extension);
        jxaccess::JXaccess created;
        jxselect::DescribeApplicationFromView(created, *repository_, source, source.History());
        created.setOpenMode(jxaccess::FileCreate);
        created.OpenFile(vb::Variant(base));
        created.CloseFile();
    }

    std::shared_ptr<jxrep::JxRepository> repository_;
    jxaccess::JXaccess target_;
};

}  // namespace

std::unique_ptr<ExportTarget> OpenApplicationTarget(const ExportJob& job, const jxaccess::JXaccess& source) {
    return std::make_unique<ApplicationTarget>(job, source);
}

}  // namespace jxutil
