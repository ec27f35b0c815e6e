// Cloning: the whole definition of a variable of any application copied into the edited one.
#include "controls/varinfo/TextRoutines.h"
#include "controls/varinfo/VarInfoTrace.h"
#include "controls/varinfo/qt/ucVarInfo.h"
#include "dialogs/qt/OpenDialog.h"
#include "engine/JXaccess.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"

namespace jxvarinfo::qt {
namespace {

// Lets the user pick a variable from another application and copies its definition over
// sourceField_. The dialog yields a file and a field number, a read-only engine opens that file,
// and the picked field is checked before anything is overwritten. After the copy the file is
// closed, listeners get the old and new names, and the page is reloaded.
constexpr const char* kDateTimeRefusal =
    "Date and Time Variables (V1 and V2) must be Text Variables. Clone Variable type is invalid. Clone "
    "Operation "
    "Canceled.";

std::string Caption() {
    return "JX Setup " + std::to_string(JX_VERSION_MAJOR) + "." + std::to_string(JX_VERSION_MINOR);
}

}  // namespace

void ucVarInfo::Clone_Variable() {
    Trace("Clone_Variable", "Start");
    if (!sourceField_) return;
    auto engine = std::make_unique<jxaccess::JXaccess>();
    engine->setOpenMode(jxaccess::FileReadOnly);
    jxdlg::qt::OpenDialog dialog;
    // Folder and file are remembered between calls; the working folder serves only until a first
    // file is chosen.
    if (cloneFolder_.empty()) cloneFolder_ = workingFolder_;
    dialog.setWindowCaption(Caption());
    dialog.setInitialPath(cloneFolder_);
    dialog.setFileName(cloneFile_);
    dialog.setShowVariables(true);
    if (showCloneDialog_)
        showCloneDialog_(dialog);
    else
        dialog.ShowOpen();
    const std::string chosen = dialog.FileName();
    if (chosen.empty()) return;

    // Taken before the copy overwrites it, because NameChanged needs both names.
    std::string oldName = sourceField_->Name();
    cloneFolder_ = jxvarinfo::Get_Path(chosen);
    cloneFile_ = chosen;
    engine->OpenFile(vb::Variant(chosen));
    if (!engine->FileExists()) return;
    // Val reads the leading number, so "12 Width" gives 12, while text without one gives 0 and is
    // turned away below, as is a number above Count.
    const int n = dialog.SelectedField().empty() ? 0 : static_cast<int>(vb::Val(dialog.SelectedField()));
    if (n < 1 || n > engine->Fields()->Count()) {
        engine->CloseFile();
        return;
    }
    const jxaccess::FieldPtr picked = engine->Fields()->Item(n);
    const int16_t number = sourceField_->VariableNo();
    if ((number == 1 || number == 2) && picked->FieldType() != "T") {
        ui::MsgBox(kDateTimeRefusal);
        engine->CloseFile();
        return;
    }
    *sourceField_ = *picked;
    sourceField_->setVariableNo(0);
    engine->CloseFile();
    std::string newName = sourceField_->Name();
    emit NameChanged(oldName, newName);
    engine.reset();

    // Filling the page must not count as an edit by the user, so the flag is up during LoadPage
    // and the change is marked once afterwards.
    loadingField_ = true;
    LoadPage(sourceField_->FieldType());
    loadingField_ = false;
    MarkChanged();
    emit StructureChange();
    Trace("Clone_Variable", "Complete");
}

}  // namespace jxvarinfo::qt
