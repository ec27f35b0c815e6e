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

    // Copied and listed under the lock, numbered from the directory as it is then; what the copies
    // have to say is shown once the lock is let go.
    std::vector<std::pair<bool, std::string>> said;  // a warning, or the note of a copy
    ChangeViews(kImportTitle, [&](jxaccess::JXaccess& target) {
        jxaccess::Views& views = *target.Views();
        int16_t next = 0;
        for (const jxaccess::ViewPtr& view : views) next = std::max(next, view->No());
        bool added = false;
        for (const ViewPicker::Entry& entry : picker.Entries()) {
            if (!entry.checked || HasNamesake(views, entry.name)) continue;
            const std::string source = ViewFilePath(other.Filename(), entry.number);
            ++next;
            const std::string copy = ViewFilePath(target.Filename(), next);
            said.emplace_back(false, "COPY " + source + " | " + copy);
            if (CopyFile(source, copy)) {
                views.Add(entry.name, next);
                added = true;
            } else {
                said.emplace_back(true,
                                  "Error copying view '" + source + "' to '" + copy + "' ... skipping.");
            }
        }
        return added;
    });
    for (const auto& [warning, text] : said) {
        if (warning)
            WizardImportWarn(text);
        else
            ui::MsgBox(text, ui::vbOKOnly, "");
    }
}

}  // namespace jxselect
