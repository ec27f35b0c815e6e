// "Import View...": copying views of an application of the same structure under new numbers.
#include <algorithm>

#include "platform/ui/Ui.h"
#include "platform/vb/Strings.h"
#include "select/ProgressWindow.h"
#include "select/ViewFiles.h"
#include "select/ViewPicker.h"
#include "select/WizardFlow.h"

namespace jxselect {
namespace {

constexpr std::string_view kImportTitle = "Import View";
constexpr std::string_view kReadOnly = "Error - Application Folder is ReadOnly - Can Not Import Views!";
constexpr std::string_view kOtherStructure =
    "Cannot Import View from an Application that is different in structure to the original!";
constexpr std::string_view kNoViews = "No Views found in Application!";

std::function<std::string()>& OtherApplicationPicker() {
    static std::function<std::string()> pick;
    return pick;
}

void WizardImportWarn(const std::string& message) {
    ui::MsgBox(message, ui::vbOKOnly | ui::vbExclamation, std::string(kImportTitle));
}

bool HasNamesake(const jxaccess::Views& views, const std::string& name) {
    const std::string wanted = vb::UCase(name);
    return std::any_of(views.begin(), views.end(),
                       [&](const jxaccess::ViewPtr& v) { return vb::UCase(v->Name()) == wanted; });
}

}  // namespace

void SetOtherApplicationPicker(std::function<std::string()> pick) {
    OtherApplicationPicker() = std::move(pick);
}

void WizardFlow::ImportViews() {
    if (FolderReadOnly()) return WizardImportWarn(std::string(kReadOnly));
    const std::string chosen = OtherApplicationPicker() ? OtherApplicationPicker()() : std::string();
    if (chosen.empty()) return;

    jxaccess::JXaccess& access = RequireAccess();
    jxaccess::JXaccess other;
    try {
        other.OpenFile(vb::Variant(chosen));
    } catch (const vb::Error&) {
        // Nothing opened: without variables the structure check below refuses it.
    }
    if (other.RecordLen() != access.RecordLen() || other.Fields()->Count() != access.Fields()->Count())
        return WizardImportWarn(std::string(kOtherStructure));
    other.LoadViewsDirectory();
    const std::shared_ptr<jxaccess::Views> theirs = other.Views();
    if (theirs->Count() == 0) return WizardImportWarn(std::string(kNoViews));

    const std::shared_ptr<jxaccess::Views> ours = access.Views();
    ViewPicker picker;
    for (const jxaccess::ViewPtr& view : *theirs)
        picker.Add(view->Name(), HasNamesake(*ours, view->Name()) ? int16_t{0} : view->No());
    picker.Display();
    if (picker.Cancel() || picker.ViewCount() == 0) return;

    int16_t next = 0;
    for (const jxaccess::ViewPtr& view : *ours) next = std::max(next, view->No());
    for (const ViewPicker::Entry& entry : picker.Entries()) {
        if (!entry.checked) continue;
        const std::string source = ViewFilePath(other.Filename(), entry.number);
        ++next;
        const std::string target = ViewFilePath(access.Filename(), next);
        ui::MsgBox("COPY " + source + " | " + target, ui::vbOKOnly, "");
        if (CopyFile(source, target)) {
            savedViews_.push_back(SavedViewEntry(entry.name, false));
            ours->Add(entry.name, next);
        } else {
            WizardImportWarn("Error copying view '" + source + "' to '" + target + "' ... skipping.");
        }
    }
    SaveDirectoryWhenWritable();
}

}  // namespace jxselect
