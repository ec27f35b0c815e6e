#pragma once
// Damaged copies of a text file of CR LF lines, as a reader meets them after a write cut short, a
// copy by hand or a file of another program under the name.
#include <string>
#include <string_view>
#include <vector>

namespace jxfuzz {

// One byte; the first line alone without its line end; the lines with LF ends; the text cut after
// every `step` bytes; each line repeated; each line left out; nothing; junk bytes.
std::vector<std::string> Damaged(std::string_view whole, size_t step);

}  // namespace jxfuzz
