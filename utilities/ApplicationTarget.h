#pragma once
// The application target: the view written into a new application built from its columns, or
// appended to an existing one, each record recalculated as it is stored.
#include <memory>

#include "utilities/ExportTarget.h"

namespace jxaccess {
class JXaccess;
}

namespace jxutil {

// `source` is the application the view runs on: the new template takes its History and limit
// settings.
std::unique_ptr<ExportTarget> OpenApplicationTarget(const ExportJob& job, const jxaccess::JXaccess& source);

}  // namespace jxutil
