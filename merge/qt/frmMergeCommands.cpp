// The main window's commands of the popup menus and of Include Source Field: renaming, variable
// details, like variables, removal, a source's properties and the Source variable.
#include <QAction>
#include <QCoreApplication>

#include "merge/MergeModel.h"
#include "merge/MergeState.h"
#include "merge/XRef.h"
#include "merge/qt/LikeVariables.h"
#include "merge/qt/MergeTrees.h"
#include "merge/qt/SharedInput.h"
#include "merge/qt/SourceField.h"
#include "merge/qt/TargetNames.h"
#include "merge/qt/WindowTrace.h"
#include "merge/qt/frmMerge.h"
#include "merge/qt/frmMultiple.h"
#include "merge/qt/frmVarinfo.h"
#include "platform/fs/Path.h"
#include "platform/qt/KeyedTree.h"
#include "platform/qt/RunModal.h"
#include "platform/qt/Units.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Strings.h"

namespace jxmerge::qt {
namespace {

constexpr const char* kTitlePrompt = "Please Enter a Title for  this Application:";
constexpr const char* kTitleTitle = " VE Ruzuz 5.0 - Rename Application Title";
constexpr const char* kNamePrompt = "Please Enter a Unique Name for this Variable:";
constexpr const char* kNameTitle = " VE Ruzuz 5.0 - Rename Variable";

// The answer of the shared dialog, or nullopt for Cancel or a blank input.
std::optional<std::string> Answer(jxdlg::qt::InputDialog& input) {
    if (input.Cancel() || vb::Trim(input.InputText()).empty()) return std::nullopt;
    return input.InputText();
}

// A popup folder the details editor accepts: it refuses a blank one and ends it with its own
// separator, so a trailing "/" is left off.
std::string PopupFolder(std::string folder) {
    if (folder.empty()) folder = QCoreApplication::applicationDirPath().toStdString();
    if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

}  // namespace

void frmMerge::ShowInputDialog() {
    jxdlg::qt::InputDialog& input = SharedInputDialog();
    const QRect frame = geometry();
    input.ShowDialog(static_cast<float>(jxqt::PixelsToTwips(frame.left()) +
                                        (jxqt::PixelsToTwips(frame.width()) - input.Width()) / 2),
                     static_cast<float>(jxqt::PixelsToTwips(frame.top()) +
                                        (jxqt::PixelsToTwips(sources_->height()) - input.Height()) / 2));
}

void frmMerge::mnuRenameTarget_Click() {
    WindowTrace("mnuRenameTarget_Click");
    Merge().Changed = true;
    jxqt::KeyedNode* node = target_->Nodes().SelectedItem();
    if (!node) return;
    if (!node->Parent())
        RenameTitle();
    else
        RenameVariable(*node);
}

void frmMerge::RenameTitle() {
    MergeState& m = Merge();
    jxdlg::qt::InputDialog& input = SharedInputDialog();
    input.setPrompt(kTitlePrompt);
    input.setTitle(kTitleTitle);
    input.setShowOptions(false);
    input.setShowCancel(true);
    input.setDefaultText(m.TargetTitle);
    ShowInputDialog();
    const std::optional<std::string> title = Answer(input);
    if (!title) return;
    m.TargetTitle = *title;
    target_->Nodes().Item(kRootKey).setText(*title);
    setWindowTitle(QString::fromLatin1(kProgramTitle) + QStringLiteral(" - ") +
                   QString::fromLatin1(title->data(), static_cast<qsizetype>(title->size())));
}

void frmMerge::RenameVariable(jxqt::KeyedNode& node) {
    MergeState& m = Merge();
    const int32_t t = node.Tag();
    jxdlg::qt::InputDialog& input = SharedInputDialog();
    input.setPrompt(kNamePrompt);
    input.setTitle(kNameTitle);
    input.setShowOptions(false);
    input.setShowCancel(true);
    input.setDefaultText(m.TargetFields(t)->Name());
    for (;;) {
        ShowInputDialog();
        const std::optional<std::string> name = Answer(input);
        if (!name) return;
        const std::vector<std::string> refusals = RenameRefusals(t, *name);
        if (refusals.empty()) {
            m.TargetFields(t)->setName(*name);
            node.setText(TargetText(t, *name));
            return;
        }
        for (const std::string& refusal : refusals) ui::MsgBox(refusal, ui::vbOKOnly, kProgramTitle);
    }
}

void frmMerge::mnuEditDetails_Click() {
    WindowTrace("mnuEditDetails_Click");
    const jxqt::KeyedNode* node = target_->Nodes().SelectedItem();
    if (!node || !node->Parent()) return;
    frmVarinfo details(*this);
    details.ShowVariable(node->Tag(), Merge().TargetFields(node->Tag()), PopupFolder(Merge().MergeFolder));
    jxqt::RunModal(details);
}

void frmMerge::mnuVarDetailsSource_Click() {
    WindowTrace("mnuVarDetailsSource_Click");
    const jxqt::KeyedNode* node = sources_->Nodes().SelectedItem();
    if (!node || node->Key().find('V') == std::string::npos) return;
    const AccessInfoPtr source = Merge().Sources.Item(SourceNoOf(node->Key()));
    const int32_t v = XRefVariableNo(node->Key());
    frmVarinfo details(*this);
    // The editor looks for popup and help files in the source's own folder.
    details.ShowVariable(v, source->Fields()->Item(v), PopupFolder(files::FolderOf(source->Filename)));
    jxqt::RunModal(details);
}

void frmMerge::LoadCopyLikeVars() {
    WindowTrace("LoadCopyLikeVars");
    Enable_Save();
    const jxqt::KeyedNode* node = target_->Nodes().SelectedItem();
    if (!node || !node->Parent()) return;
    frmMultiple multiple(*this, sources_->Nodes(), target_->Nodes());
    multiple.Fill(jxmerge::qt::LoadCopyLikeVars(sources_->Nodes(), node->Tag()));
    jxqt::RunModal(multiple);
    if (multiple.result() == QDialog::Accepted) Enable_Save();
}

void frmMerge::mnuRemoveTarget_Click() {
    WindowTrace("mnuRemoveTarget");
    RemoveSelectedTarget();
}

void frmMerge::mnuProperties_Click() {
    const jxqt::KeyedNode* node = sources_->Nodes().SelectedItem();
    if (!node || !node->Parent() || node->Key().find('T') == std::string::npos) return;
    LoadProperties(static_cast<int16_t>(node->Tag()));
}

void frmMerge::mnuSource_Click() {
    MergeState& m = Merge();
    // The action has already flipped its check; while busy it is put back.
    if (busy_) {
        source_->setChecked(m.IncludeSourceField);
        return;
    }
    m.IncludeSourceField = source_->isChecked();
    SourceFieldChange(sources_->Nodes(), target_->Nodes());
    // Adding or removing the Source variable changes the merge to be saved.
    m.Changed = true;
    if (m.Sources.Count() > 0) Enable_Save();
}

}  // namespace jxmerge::qt
