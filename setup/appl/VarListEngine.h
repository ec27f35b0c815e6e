#pragma once
// The working list of variables and every structural change to it: insert, append, copy, delete and
// move, each followed by renumbering the references so that they keep naming the same variables.
#include <functional>
#include <string>

#include "setup/appl/EditorState.h"

namespace jxappl {

// Entries become the template's own Field objects: an edit through one is an edit of the other.
void Load_Array(EditorState& state);
void Insert_in_Array(EditorState& state, int16_t position);
void Append_in_Array(EditorState& state);
// A copy of entry `position` placed after it, with a unique name and no column in the stored data.
void CopyInsert_in_Array(EditorState& state, int16_t position);
void Delete_in_Array(EditorState& state, int16_t position);
// Exchanges `position` with its neighbour below (down) or above and renumbers the references.
void Re_order(EditorState& state, int16_t position, bool down);
void ReorderInsert(EditorState& state, int16_t position);
void ReorderDelete(EditorState& state, int16_t position);

// Every "V" token (and, with `lowerToo`, "v") followed by digits whose number `rule` maps elsewhere
// rewritten with the new number; the rest of the text stays as it is.
std::string RenumberTokens(std::string text, const std::function<long(long)>& rule, bool lowerToo);

}  // namespace jxappl
