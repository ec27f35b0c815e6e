/*
 * Adds or removes the target variable "0V0" to match IncludeSourceField, which the caller has
 * already set. Adding appends it and moves it up; removing deletes its node and closes the gap.
 */
#include "merge/qt/SourceField.h"

#include <memory>

#include "merge/MergeState.h"
#include "merge/qt/MergeTrees.h"
#include "merge/qt/TargetEditing.h"
#include "merge/qt/WindowTrace.h"

namespace jxmerge::qt {
namespace {

constexpr const char* kSourceItem = "0V0";
constexpr const char* kSourceName = "Source";
constexpr int32_t kSourcePosition = 3;

void AddSourceVariable(jxqt::KeyedNodes& sources, jxqt::KeyedNodes& target) {
    MergeState& m = Merge();
    const int32_t position = ++m.TargetCount;
    m.TargetFields(position) = std::make_shared<jxaccess::Field>();
    jxaccess::Field& field = *m.TargetFields(position);
    field.setName(kSourceName);
    field.setFieldType("T");
    field.setLength(8);
    field.setXRef(kSourceItem);
    // With five variables before it, the new one starts at 6 and moves up three times. Each move
    // hands the key to the neighbouring node, so the node is looked up anew every round.
    target.Add(&target.Item(kRootKey), kSourceItem, kSourceName).setTag(position);
    while (target.Item(kSourceItem).Tag() > kSourcePosition) Move_Field_Up(sources, target, kSourceItem);
}

void RemoveSourceVariable(jxqt::KeyedNodes& target) {
    jxqt::KeyedNode& node = target.Item(kSourceItem);
    // Read before the node is removed, because ClosePosition needs the position afterwards.
    const int32_t position = node.Tag();
    target.Remove(node);
    ClosePosition(target, position);
}

}  // namespace

void SourceFieldChange(jxqt::KeyedNodes& sources, jxqt::KeyedNodes& target) {
    WindowTrace("SourceFieldChange");
    if (Merge().IncludeSourceField)
        AddSourceVariable(sources, target);
    else
        RemoveSourceVariable(target);
}

}  // namespace jxmerge::qt
