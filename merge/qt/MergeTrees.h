#pragma once
// The source and target trees as keyed nodes over the merge model: loading them and renumbering
// their keys after a source left the model. No widget is needed; the window shows the nodes.
#include <cstdint>
#include <string>

#include "platform/qt/KeyedNodes.h"

namespace jxmerge::qt {

inline constexpr const char* kRootKey = "ROOT";
inline constexpr const char* kSourceRootText = "Source Templates";
inline constexpr const char* kNewSourceRootText = "Source Applications";

// Rebuilds the source tree from the sources. A source whose variables cannot be read shows its
// message and resets the merge; false then.
bool LoadSourceTree(jxqt::KeyedNodes& sources);
// Rebuilds the target tree from the target variables and makes every referenced source variable
// plain; sets IncludeSourceField when the Source variable is among them.
void LoadTargetTree(jxqt::KeyedNodes& target, jxqt::KeyedNodes& sources);
// After source `removed` left the model: the keys and source tags above it move down by one.
void ReorderTvSourcesPTRS(jxqt::KeyedNodes& sources, int16_t removed);
void ReorderTVTargetPTRS(jxqt::KeyedNodes& target, int16_t removed);

// The item and key "sVf" of variable f of source s.
std::string ItemKey(int32_t sourceNo, int32_t variableNo);
// "V" + position + " - " + name, the text of a top-level target node.
std::string TargetText(int32_t position, const std::string& name);

}  // namespace jxmerge::qt
