#include "popup/Pacifier.h"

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

void InstallPacifier(std::shared_ptr<Pacifier> pacifier) {
    Installed() = pacifier ? std::move(pacifier) : std::make_shared<Pacifier>();
}

}  // namespace popup
