#pragma once
// The entry object of the data utilities: it owns the export, move and reorganise objects
// (each created on first use) and the utility menu.
#include <memory>

#include "utilities/ExportClass.h"
#include "utilities/MoveClass.h"
#include "utilities/ReorgClass.h"

namespace jxutil {

class UtilClass {
public:
    UtilClass() = default;
    // Releases the operations (each unloads its wizard), then unloads the menu.
    ~UtilClass();
    UtilClass(const UtilClass&) = delete;
    UtilClass& operator=(const UtilClass&) = delete;

    ExportClass& Export();
    MoveClass& Move();
    ReorgClass& Reorg();

    // The menu: loaded when needed and shown without blocking; hidden while a wizard is open.
    void Show();
    void Hide();
    // Unloads the menu and releases the program's entry object (this one, when it is that).
    void Quit();

private:
    std::unique_ptr<ExportClass> export_;
    std::unique_ptr<MoveClass> move_;
    std::unique_ptr<ReorgClass> reorg_;
};

// The program-wide entry object; empty before start-up and after Quit.
std::unique_ptr<UtilClass>& ProgramUtilities();

}  // namespace jxutil
