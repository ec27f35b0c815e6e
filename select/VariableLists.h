#pragma once
// The variable lists of "@POP[...]" and "@XBAR[...]" calculations ("V" and a field number).
#include <string>
#include <string_view>
#include <vector>

namespace jxselect {

// "@POP[V1..V3,V7]" -> V1, V2, V3, V7; nothing for a text of another form. 13 for a range whose
// bounds are no whole numbers.
std::vector<std::string> ExpandVariableList(std::string_view text);
// Ascending by the number after the first character; equal numbers keep their order.
std::vector<std::string> SortVariableList(std::vector<std::string> list);
// The canonical form: sorted, runs written as ranges ("@POP[V3..V5,V9]"); a text of another form
// comes back unchanged.
std::string BuildVariableListName(std::string_view text);
// The number written after an entry's first character ("V12" -> 12).
int NumberAfterFirst(std::string_view entry);

}  // namespace jxselect
