/*
 * Drives the installed progress object, which a shared pointer keeps and which starts as a
 * headless one. The combined calls go through the virtual setters, so an overriding window sees
 * each value.
 */
#include "platform/ui/Progress.h"

#include "platform/ui/Ui.h"

namespace ui {
namespace {

std::shared_ptr<Progress>& Installed() {
    static std::shared_ptr<Progress> progress = std::make_shared<Progress>();
    return progress;
}

}  // namespace

void Progress::SetRange(std::string_view caption, int32_t minimum, int32_t maximum) {
    SetCaption(caption);
    SetMinimum(minimum);
    SetMaximum(maximum);
}

void Progress::ShowRange(std::string_view caption, int32_t minimum, int32_t maximum) {
    SetRange(caption, minimum, maximum);
    SetValue(minimum);
    Show();
}

void Progress::Step(int32_t value) {
    SetValue(value);
    DoEvents();
}

Progress& CurrentProgress() {
    return *Installed();
}

void InstallProgress(std::shared_ptr<Progress> progress) {
    Installed() = progress ? std::move(progress) : std::make_shared<Progress>();
}

// Holding its own share means the destructor unloads the very object shown here, even if another
// is installed meanwhile.
ProgressShown::ProgressShown() : progress_(Installed()) {
    progress_->Show();
}

ProgressShown::~ProgressShown() {
    progress_->Unload();
}

}  // namespace ui
