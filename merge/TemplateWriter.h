#pragma once
// The target template: the target variables, with their cross-reference lists, written at
// TemplateFile with an empty data file.
#include <cstdint>

namespace jxmerge {

// Widens (or narrows) the source variable to the longest alias, in the model too. An engine error
// passes to the caller.
void WriteNewTemplate();
// The most characters of any source's alias; 0 with no source.
int16_t LongestAliasLength();

}  // namespace jxmerge
