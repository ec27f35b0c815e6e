#pragma once
// Like variables: the unused variables of the other sources that carry the name of a target
// variable's primary source variable, offered for merging into it or into every target variable.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/qt/KeyedNodes.h"

namespace jxmerge::qt {

struct LikeVariable {
    std::string key;   // the item "sVv"
    std::string text;  // alias + "_" + name
};
// The like variables of target variable `position`, by source and variable order.
std::vector<LikeVariable> LoadCopyLikeVars(const jxqt::KeyedNodes& sources, int32_t position);

// The chosen sources of "n|" entries, one per checked item.
std::set<int16_t> ChosenSources(const std::string& entries);
// Adds to every target variable from a source the unused like variables of the chosen sources.
void ApplytoMultiple(jxqt::KeyedNodes& sources, jxqt::KeyedNodes& target, const std::string& entries);

}  // namespace jxmerge::qt
