#include "utilities/HeldSelection.h"

#include <utility>

#include "engine/JXaccess.h"
#include "select/JXselect.h"

namespace jxutil {
namespace {

constexpr const char* kDesignCaption = "Select";
constexpr const char* kDesignTooltip = "Select the current View";

}  // namespace

HeldSelection::HeldSelection(Handler open, Handler write, Handler close)
    : open_(std::move(open)), write_(std::move(write)), close_(std::move(close)) {}

HeldSelection::~HeldSelection() = default;

void HeldSelection::Create(const std::string& templatePath) {
    engine_.reset();
    engine_ = jxselect::JXselect::Create();
    engine_->OpenDataSource.Connect([this](bool& cancel) { open_(cancel); });
    engine_->WriteDataSource.Connect([this](bool& cancel) { write_(cancel); });
    engine_->CloseDataSource.Connect([this](bool& cancel) { close_(cancel); });
    engine_->setFilename(templatePath);
    try {
        engine_->Initialize(false);
    } catch (...) {
        // An engine without its application would answer every later run with error 81.
        engine_.reset();
        throw;
    }
}

// A move closes the engine's data file after its run; the view the engine holds is kept.
void HeldSelection::ReopenClosedFile() {
    jxaccess::JXaccess& access = *engine_->JXaccess();
    if (access.FileExists()) return;
    access.setOpenMode(jxaccess::FileUpdate);
    access.OpenFile(vb::Variant(engine_->Filename()));
}

jxselect::JXselect& HeldSelection::ForRun(const std::string& templatePath, const std::string& view) {
    if (beforeUse_) beforeUse_();
    if (!engine_ || !view.empty()) {
        Create(templatePath);
        if (view.empty())
            engine_->setFilterRangeType(0);
        else
            engine_->LoadView(view);
    } else {
        ReopenClosedFile();
    }
    return *engine_;
}

std::string HeldSelection::Design(const std::string& templatePath,
                                  std::shared_ptr<jxrep::JxRepository> repository) {
    if (!engine_ || engine_->Filename() != templatePath) {
        Create(templatePath);
        engine_->setFilterRangeType(0);
    } else {
        ReopenClosedFile();
    }
    engine_->setRunCaption(kDesignCaption);
    engine_->setRunTooltip(kDesignTooltip);
    engine_->Show(std::move(repository), 0);
    return engine_->CurrentViewName();
}

}  // namespace jxutil
