#pragma once
// Input masks of the grid's text editor: "0" stands for a digit, "\x" for the literal x, and any
// other character for itself, so "0000\-00\-00" takes a date written as 2024-05-31.
#include <string>

namespace jxgrid {

// Whether the whole text fits the mask (an empty mask takes anything).
bool MaskAccepts(const std::string& mask, const std::string& text);

}  // namespace jxgrid
