#pragma once
// The one settings file of this process, kept in memory and in step with the disk.
#include <functional>
#include <string>

#include "platform/registry/Tree.h"

namespace registry {

// The tree as the file holds it now (read again when the file changed since the last look).
const Tree& CurrentTree();

// Applies one change to the file's latest content and writes the file when `change` returns true.
// Other processes' changes made meanwhile are kept: the file is read again under a lock first.
bool ChangeTree(const std::function<bool(Tree&)>& change);

}  // namespace registry
