/*
 * Decides which names a target variable may take and applies those typed into the tree. Both ways
 * of renaming share one uniqueness check that ignores case. The label edit stores the name itself,
 * while RenameRefusals just reports and leaves the change to its caller.
 */
#include "merge/qt/TargetNames.h"

#include "merge/MergeState.h"
#include "merge/qt/MergeTrees.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Strings.h"

namespace jxmerge::qt {
namespace {

constexpr const char* kInvalidName = "Invalid Name. Name must be unique";
constexpr const char* kInvalidNameTitle = "Invalid Name";
constexpr const char* kNotUnique = "Name Not Unique. Please Enter a Unique Name";
constexpr const char* kHasQuotes = "Name Contains Quotes. Please Enter a Unique Name without quotes";

// The variable's own position is skipped, so it may keep its name or change the case.
bool NameTaken(int32_t position, const std::string& name) {
    MergeState& m = Merge();
    const std::string wanted = vb::UCase(name);
    for (int32_t i = 1; i <= m.TargetCount; ++i)
        if (i != position && vb::UCase(m.TargetFields(i)->Name()) == wanted) return true;
    return false;
}

// A label shows "V<t> - " before the name; typed again, it is not part of the name.
std::string WithoutNumberPrefix(int32_t position, const std::string& text) {
    // At position 3, "V3 - AGE" gives "AGE", while "V4 - AGE" is kept whole as a name.
    const std::string prefix = TargetText(position, "");
    return text.rfind(prefix, 0) == 0 ? text.substr(prefix.size()) : text;
}

}  // namespace

std::string LabelEditText(const jxqt::KeyedNode& node) {
    if (!node.Parent()) return Merge().TargetTitle;
    // A child's tag is its parent's position, so editing a child starts from the merged variable's
    // name.
    return Merge().TargetFields(node.Tag())->Name();
}

bool AfterTargetLabelEdit(const jxqt::KeyedNode& node, std::string& newText) {
    MergeState& m = Merge();
    if (!node.Parent()) {
        m.TargetTitle = newText;
        return false;
    }
    const int32_t t = node.Tag();
    const std::string name = WithoutNumberPrefix(t, newText);
    if (NameTaken(t, name)) {
        ui::MsgBox(kInvalidName, ui::vbOKOnly, kInvalidNameTitle);
        // The model and the typed text are left as they were.
        return true;
    }
    m.TargetFields(t)->setName(name);
    // The number is put back in front, whether or not it was typed.
    newText = TargetText(t, name);
    return false;
}

std::vector<std::string> RenameRefusals(int32_t position, const std::string& name) {
    // An empty result means the name is accepted; both refusals can apply at once.
    std::vector<std::string> refusals;
    if (NameTaken(position, name)) refusals.emplace_back(kNotUnique);
    if (vb::Trim(name).find('"') != std::string::npos) refusals.emplace_back(kHasQuotes);
    return refusals;
}

}  // namespace jxmerge::qt
