#pragma once
// The capture window's view of one reception: a column per received character with a ruler above
// it, the character as it can be shown, and its two hexadecimal digits; the characters of each
// field marked.
#include <string>
#include <vector>

#include "tool/capture/CaptureText.h"

namespace jxgrid {
class Grid;
}

namespace jxtool::qt {

void ShowDebugView(jxgrid::Grid& grid, const std::string& received,
                   const std::vector<CaptureFieldRules>& fields);

}  // namespace jxtool::qt
