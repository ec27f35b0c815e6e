#pragma once
// Adding source variables to the target (as new target variables or as further references of a
// merged one) and the rules of dragging source nodes onto the target tree. No widget is needed.
#include <cstdint>
#include <string>

#include "platform/qt/KeyedNodes.h"

namespace jxmerge::qt {

// Adds the source variable `sourceKey` ("sVf"), or variables 3 on of a whole source ("Ts"), as
// new target variables when `targetKey` is empty; otherwise adds it as one more reference of the
// target variable that `targetKey` names, and `targetKey` becomes that variable's "P" key.
void Add_Field(jxqt::KeyedNodes& sources, jxqt::KeyedNodes& target, const std::string& sourceKey,
               std::string& targetKey);
// The alias of source `sourceNo` and "_" while AutoPrefix is on, else "".
std::string Prefix(const jxqt::KeyedNodes& sources, int16_t sourceNo);

// A source variable may be dragged while no target variable uses it; a whole source while none of
// its variables is used.
bool CanDrag(const jxqt::KeyedNode& node);
// Whether `dragged` (a source variable key) may become one more reference of the target node.
bool AcceptsDrop(const jxqt::KeyedNode& targetNode, const std::string& dragged);

}  // namespace jxmerge::qt
