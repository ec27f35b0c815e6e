/*
 * Creates target variables from source variables, merges further references into them, and judges
 * which drags and drops may lead there. Add_Field is the entry: an empty target key makes new
 * variables, any other key extends the variable it names. Each use turns the source node plain,
 * and CanDrag reads that same boldness to refuse a second use. AcceptsDrop checks the
 * cross-reference that Add_Field builds up.
 */
#include "merge/qt/TargetOperations.h"

#include "merge/MergeState.h"
#include "merge/XRef.h"
#include "merge/qt/MergeTrees.h"
#include "platform/vb/Strings.h"

namespace jxmerge::qt {
namespace {

// Variable keys such as "2V5" or "P2V5" hold no "T"; "ROOT" does, so callers must rule the root
// out themselves.
bool IsApplicationKey(const std::string& key) {
    return key.find('T') != std::string::npos;
}

// The merged variables hold plain text or plain numbers.
std::string MergedType(const std::string& type) {
    // Case is ignored for the comparison, but an unlisted type is returned exactly as it came.
    const std::string letter = vb::UCase(type);
    if (letter == "L" || letter == "P" || letter == "T") return "T";
    if (letter == "A" || letter == "R" || letter == "N" || letter == "C") return "N";
    return type;
}

void NewTargetVariable(jxqt::KeyedNodes& sources, jxqt::KeyedNodes& target, int16_t sourceNo,
                       int32_t variableNo, const std::string& prefix) {
    MergeState& m = Merge();
    const int32_t position = ++m.TargetCount;
    m.TargetFields(position) = std::make_shared<jxaccess::Field>();
    jxaccess::Field& field = *m.TargetFields(position);
    // The copy comes first, because type, name, reference and file names are then overwritten for
    // the target.
    CopyDefinition(*m.Sources.Item(sourceNo)->Fields()->Item(variableNo), field);
    field.setFieldType(MergedType(field.FieldType()));
    field.setName(prefix + field.Name());
    const std::string item = ItemKey(sourceNo, variableNo);
    field.setXRef(item);
    field.setInputFile("");
    field.setOutputFile("");
    field.setHelpFile("");
    target.Add(&target.Item(kRootKey), item, TargetText(position, field.Name())).setTag(position);
    sources.Item(item).setBold(false);
}

}  // namespace

// The prefix is read from the text of the source's node, so that node must exist while AutoPrefix
// is on.
std::string Prefix(const jxqt::KeyedNodes& sources, int16_t sourceNo) {
    if (!Merge().AutoPrefix) return "";
    return sources.Item("T" + std::to_string(sourceNo)).Text() + "_";
}

// The target key is passed in and out: when a single variable becomes a merged one, the caller
// gets back its new key with the "P".
void Add_Field(jxqt::KeyedNodes& sources, jxqt::KeyedNodes& target, const std::string& sourceKey,
               std::string& targetKey) {
    TraceStart("Add_Field");
    MergeState& m = Merge();
    const int16_t sourceNo = IsApplicationKey(sourceKey)
                                 ? static_cast<int16_t>(std::stoi(sourceKey.substr(1)))
                                 : SourceNoOf(sourceKey);
    const std::string prefix = Prefix(sources, sourceNo);
    if (!targetKey.empty()) {
        m.CurrentTarget = static_cast<int16_t>(target.Item(targetKey).Tag());
        jxaccess::Field& field = *m.TargetFields(m.CurrentTarget);
        const jxqt::KeyedNode* parent = target.Item(targetKey).Parent();
        // The first child's key is its parent's without the "P", so "1V3" found below "P1V3" leads
        // back to the merged node.
        if (parent && vb::UCase(parent->Key()) != kRootKey) targetKey = "P" + targetKey;
        jxqt::KeyedNode& node = target.Item(targetKey);
        if (targetKey.find('P') != std::string::npos) {
            // A merged node has no children here when RebuildReferences is refilling it; its first
            // child is then made from its own key.
            if (node.Children().empty())
                target.Add(&node, targetKey.substr(1), field.Name()).setTag(m.CurrentTarget);
        } else if (node.Children().empty()) {
            // Adding "2V5" to the single variable "1V3" renames its node to "P1V3", which frees
            // "1V3" for the first child. "2V5" follows as the second, and the cross-reference
            // becomes "1V3,2V5".
            const std::string old = targetKey;
            node.setKey("P" + old);
            target.Add(&node, old, field.Name()).setTag(m.CurrentTarget);
            targetKey = "P" + old;
        }
        field.setXRef(field.XRef() + "," + sourceKey);
        const std::string name = m.Sources.Item(sourceNo)->Fields()->Item(XRefVariableNo(sourceKey))->Name();
        target.Add(&node, sourceKey, prefix + name).setTag(m.CurrentTarget);
        sources.Item(sourceKey).setBold(false);
        return;
    }
    if (IsApplicationKey(sourceKey)) {
        const int32_t count = m.Sources.Item(sourceNo)->Fields()->Count();
        // A whole application is added from its third variable on; with fewer than three, nothing
        // is added.
        for (int32_t f = 3; f <= count; ++f) NewTargetVariable(sources, target, sourceNo, f, prefix);
        return;
    }
    NewTargetVariable(sources, target, sourceNo, XRefVariableNo(sourceKey), prefix);
}

bool CanDrag(const jxqt::KeyedNode& node) {
    // The root's key holds a "T" too, but it is no source.
    if (!node.Parent()) return false;
    if (!IsApplicationKey(node.Key())) return node.Bold();
    // An application can be dragged as a whole if it has variables and none of them is in use.
    if (node.Children().empty()) return false;
    for (const auto& child : node.Children())
        if (!child->Bold()) return false;
    return true;
}

bool AcceptsDrop(const jxqt::KeyedNode& targetNode, const std::string& dragged) {
    if (IsApplicationKey(dragged)) return false;
    if (targetNode.Tag() <= Merge().FixedTargetCount) return false;
    if (!targetNode.Parent() || targetNode.Parent()->Key() != kRootKey) return false;
    const CountedList items = SplitXRef(Merge().TargetFields(targetNode.Tag())->XRef());
    // The built-in variable "0V0" cannot be merged with anything.
    if (SourceNoOf(items.Item(1)) <= 0) return false;
    const int16_t draggedSource = SourceNoOf(dragged);
    // A merged variable holds at most one variable per source: "1V3,2V5" refuses "2V7" but accepts
    // "3V1".
    for (int k = 1; k <= items.count; ++k)
        if (SourceNoOf(items.Item(k)) == draggedSource) return false;
    return true;
}

}  // namespace jxmerge::qt
