#include "utilities/UtilClass.h"

namespace jxutil {

UtilClass::~UtilClass() {
    export_.reset();
    move_.reset();
    reorg_.reset();
    UnloadWindow(UtilityWindow::Menu);
}

// Export and Move each hold a selection engine, and the engine keeps one state per process: each
// releases the other's before it creates or uses its own.
ExportClass& UtilClass::Export() {
    if (!export_) {
        export_ = std::make_unique<ExportClass>();
        export_->setShowMenu([this] { Show(); });
        export_->setBeforeEngineUse([this] {
            if (move_) move_->ClearView();
        });
    }
    return *export_;
}

MoveClass& UtilClass::Move() {
    if (!move_) {
        move_ = std::make_unique<MoveClass>();
        move_->setShowMenu([this] { Show(); });
        move_->setBeforeEngineUse([this] {
            if (export_) export_->ClearView();
        });
    }
    return *move_;
}

ReorgClass& UtilClass::Reorg() {
    if (!reorg_) {
        reorg_ = std::make_unique<ReorgClass>();
        reorg_->setShowMenu([this] { Show(); });
    }
    return *reorg_;
}

void UtilClass::Show() {
    ShowWindow(UtilityWindow::Menu);
}

void UtilClass::Hide() {
    HideWindow(UtilityWindow::Menu);
}

void UtilClass::Quit() {
    if (ProgramUtilities().get() != this) return UnloadWindow(UtilityWindow::Menu);
    // Destroys this object, which unloads the menu: nothing may follow.
    ProgramUtilities().reset();
}

std::unique_ptr<UtilClass>& ProgramUtilities() {
    static std::unique_ptr<UtilClass> utilities;
    return utilities;
}

}  // namespace jxutil
