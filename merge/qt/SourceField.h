#pragma once
// The built-in Source variable, which names each record's source application in the merged data.
#include "platform/qt/KeyedNodes.h"

namespace jxmerge::qt {

// After IncludeSourceField changed: on, the Source variable is added and moved to position 3; off,
// it is removed and the later variables move down one place.
void SourceFieldChange(jxqt::KeyedNodes& sources, jxqt::KeyedNodes& target);

}  // namespace jxmerge::qt
