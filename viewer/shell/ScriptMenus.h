#pragma once
// The Macros menu's entries: the script procedures whose names start with "MENU".
#include <string>
#include <vector>

#include "platform/vb/Variant.h"

namespace viewer {

struct ScriptMenuEntry {
    // The name from its sixth character on, trimmed.
    std::string caption;
    // The procedure the entry runs, kept whole: the caption alone cannot name it again.
    std::string procedure;
};

// `modules` as the selection engine lists them: element 0 the count n, elements 1..n the names.
std::vector<ScriptMenuEntry> ScriptMenuEntries(const vb::Variant& modules);

}  // namespace viewer
