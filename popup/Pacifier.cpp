/*
 * Passes progress reports to the one window held for the calling thread, whichever is installed at
 * the moment of each call. PacifierShown therefore unloads the window current at its end, not
 * necessarily the one it showed.
 */
#include "popup/Pacifier.h"

#include "platform/ui/Ui.h"

namespace popup {
namespace {

std::shared_ptr<Pacifier>& Installed() {
    thread_local std::shared_ptr<Pacifier> pacifier = std::make_shared<Pacifier>();
    return pacifier;
}

}  // namespace

Pacifier& CurrentPacifier() {
    return *Installed();
}

PacifierShown::PacifierShown() {
    CurrentPacifier().Show();
}

PacifierShown::~PacifierShown() {
    CurrentPacifier().Unload();
}

void ProgressRange(std::string_view status, int32_t minimum, int32_t maximum) {
    Pacifier& pacifier = CurrentPacifier();
    pacifier.SetStatus(std::string(status));
    pacifier.SetMinimum(minimum);
    pacifier.SetMaximum(maximum);
}

void ProgressStep(int32_t value) {
    CurrentPacifier().SetValue(value);
    ui::DoEvents();
}

void InstallPacifier(std::shared_ptr<Pacifier> pacifier) {
    // A null pointer is replaced by a fresh headless window because CurrentPacifier dereferences
    // the slot unchecked.
    Installed() = pacifier ? std::move(pacifier) : std::make_shared<Pacifier>();
}

}  // namespace popup
